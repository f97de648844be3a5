// SPDX-License-Identifier: MIT
// Builds the browser edition's one file from the window's design: the
// controls as HTML at the design's places, the page's styles, the schematic
// and the icon as data, the core (compiled to WebAssembly, inline) and the
// page's script. The core's WebAssembly stands gzipped (by zopfli, which
// packs closest), as base64, in a data block, which the browser keeps as
// text and never runs; the page's script stands minified by terser. A
// Content-Security-Policy
// lets the page run its own inline code and nothing else: no network, no
// other origin.
//
// usage: node assemble_page.js DESIGN_PROGRAM CORE_SCRIPT CORE_WASM PAGE_SCRIPT PAGE_STYLE SCHEMATIC ICON OUTPUT
'use strict';

const { execFileSync } = require('child_process');
const crypto = require('crypto');
const fs = require('fs');
const { minify } = require('terser');

const [designProgram, coreScript, coreWasm, pageScript, pageStyle, schematic, icon, output] = process.argv.slice(2);
const design = JSON.parse(execFileSync(process.execPath, [designProgram], { encoding: 'utf8' }));

const html = (text) => text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
const selector = (name) => '#' + name.replace(/[()]/g, (c) => '\\' + c);
const dataUrl = (file, type) => `data:${type};base64,${fs.readFileSync(file).toString('base64')}`;

const byName = new Map(design.controls.map((control) => [control.name, control]));
const extent = design.extent;

// The colours the design leaves to the desktop, as CSS names them.
const desktopColour = { button_face: 'ButtonFace', button_text: 'ButtonText' };
const { colours, bevel } = design;

// What the design fixes for the whole window and for each kind of control.
const designStyles = `body { background: ${desktopColour[colours.windowFace]}; color: ${desktopColour[colours.diagramForeground]}; }
#Main_form > *, .option_button { scroll-margin: ${design.scrollMargin}px; }
.text_box { border: 1px solid ${colours.textBoxFrame}; }
.frame { border: 1px solid ${colours.frameLine}; }
.image_box { background: ${colours.picturePaper}; }
.push_button { border-width: ${bevel.width}px; border-color: ${bevel.light} ${bevel.shade} ${bevel.shade} ${bevel.light}; }
.push_button:active { border-color: ${bevel.shade} ${bevel.light} ${bevel.light} ${bevel.shade}; }
`;

// A design's font, as the rules of a CSS block.
const fontRules = (font) => `font-family: "${font.family}", "${font.standIn}"; font-size: ${font.points}pt`;

// Each control's place, size and font; and the design's fixed colours with
// dark ink on them.
function style(control) {
    const rules = [`left: ${control.left}px`, `top: ${control.top}px`];
    if (control.width)
        rules.push(`width: ${control.width}px`, `height: ${control.height}px`);
    if (control.font)
        rules.push(fontRules(control.font));
    if (control.background)
        rules.push(`background: ${control.background}`, `color: ${colours.ink}`);
    if (control.kind === 'option_button')
        rules.push(`color: ${colours.ink}`);
    let css = `${selector(control.name)} { ${rules.join('; ')}; }\n`;
    if (control.kind === 'frame')
        css += `${selector(control.name)} legend { ${fontRules(control.font)}; }\n`;
    return css;
}

// At start the focus is in the first control of the tab order.
const startsWithFocus = (control) => (control.name === design.tabOrder[0] ? ' autofocus' : '');

// What the page's script finds its controls by: a field by its name, the
// 50 Hz option and the two commands by their roles.
const drivenRoles = new Set(['frequency_50hz', 'calcola', 'esci']);
function role(control) {
    if (control.role === 'field')
        return ` data-field="${control.row}"`;
    return drivenRoles.has(control.role) ? ` data-role="${control.role}"` : '';
}

// A phone shows a decimal keypad for the fields the user types numbers into,
// and none for the results, which the program writes and the user only
// selects and copies.
const isResult = (control) => control.role === 'field' && !design.inputFields.includes(control.row);
const inputMode = (control) => (isResult(control) ? ' inputmode="none"' : ' inputmode="decimal"');

function markup(control) {
    const id = html(control.name);
    const name = html(control.accessibleName);
    switch (control.kind) {
    case 'image_box':
        return `<div id="${id}" class="image_box" tabindex="0" role="img" aria-label="${name}"><img src="${dataUrl(schematic, 'image/png')}" alt=""></div>`;
    case 'label':
        return `<span id="${id}" class="label">${html(control.caption)}</span>`;
    case 'text_box':
        return `<input id="${id}" class="text_box${isResult(control) ? ' result' : ''}" type="text" value="${html(control.caption)}" aria-label="${name}" autocomplete="off" spellcheck="false"${inputMode(control)}${role(control)}${startsWithFocus(control)}>`;
    case 'option_button':
        return `<label id="${id}" class="option_button"><input type="radio" name="${html(control.parent)}" aria-label="${name}"${role(control)}${control.selected ? ' checked' : ''}>${html(control.caption)}</label>`;
    case 'push_button':
        return `<button id="${id}" class="push_button" type="button"${role(control)}>${html(control.caption)}</button>`;
    }
    throw new Error(`no markup for ${control.kind}`);
}

// The focus goes round the controls in the order of the page: first what
// takes no focus, then the design's tab order; the option buttons within
// their frame, where the first of them stands in that order.
const focusable = new Set(design.tabOrder);
const body = [];
for (const control of design.controls)
    if (!focusable.has(control.name) && !control.parent && control.kind !== 'frame')
        body.push(markup(control));
const width = extent.right - extent.left + 1;
const height = extent.bottom - extent.top + 1;
body.push(`<canvas id="diagram" width="${width}" height="${height}" aria-hidden="true"></canvas>`);
const framesDone = new Set();
const { buyingPanel } = design;
for (const name of design.tabOrder) {
    const control = byName.get(name);
    if (!control.parent) {
        body.push(markup(control));
    } else if (!framesDone.has(control.parent)) {
        framesDone.add(control.parent);
        const frame = byName.get(control.parent);
        const options = design.controls.filter((each) => each.parent === frame.name).map(markup);
        body.push(`<fieldset id="${html(frame.name)}" class="frame"><legend>${html(frame.caption)}</legend>${options.join('')}</fieldset>`);
    }
}
// After the design's last stop, the user's own transformer's fields and the
// mains' voltage's, then the user's regulator's, each named by its label,
// then "Cosa comprare", which the page's script fills.
const numberField = (id, label, placeholder) => `<label for="${id}">${html(label)}</label>`
    + `<input id="${id}" type="text" autocomplete="off" spellcheck="false" inputmode="decimal"`
    + `${placeholder === undefined ? '' : ` placeholder="${html(String(placeholder))}"`}>`;
// The mains' voltage last, for the primary's fuse: blank, the usual, which it shows.
const ownFields = [...buyingPanel.ownFields.map((label, index) => numberField(`own_transformer_${index}`, label)),
    numberField('mains_volts', buyingPanel.mainsField, buyingPanel.defaultMainsVolts)];
// The regulator's kind first, "nessuno" until one is picked; the air blank
// for inside a box, which it shows.
const regulatorFields = ['<label for="regulator_kind">'
    + `${html(buyingPanel.regulatorKindField)}</label><select id="regulator_kind">`
    + `${buyingPanel.regulatorKinds.map((kind, index) => `<option value="${index}">${html(kind)}</option>`).join('')}</select>`,
...buyingPanel.regulatorFields.map((label, index) => numberField(`regulator_${index}`, label,
    index === 1 ? buyingPanel.defaultAirCelsius : undefined))];
// Its line first: one step to the whole panel, one to print it, and what
// the panel holds or will hold. The print waits for a press. Where the line
// stands apart from the panel, the panel too says what it will hold.
body.push('<div id="buying_column"><div id="buying_bar">'
    + `<button id="show_all" type="button">${html(buyingPanel.showAll)}</button>`
    + `<button id="print" type="button" disabled>${html(buyingPanel.print)}</button>`
    + `<p id="buying_line">${html(buyingPanel.beforeFirstPress)}</p></div>`
    + '<div id="side_fields"><fieldset>'
    + `<legend>${html(buyingPanel.ownHeading)}</legend>${ownFields.join('')}</fieldset>`
    + `<fieldset><legend>${html(buyingPanel.regulatorHeading)}</legend>${regulatorFields.join('')}</fieldset></div>`
    + '<section id="buying" tabindex="0" aria-labelledby="buying_title">'
    + `<h2 id="buying_title">${html(buyingPanel.title)}</h2>`
    + `<p id="buying_stale" class="stale" hidden>${html(buyingPanel.stale)}</p>`
    + `<p id="buying_inputs"></p><p id="buying_verdict"></p><p id="buying_relation"></p>`
    + `<p id="buying_before">${html(buyingPanel.beforeFirstPress)}</p><p id="buying_notice"></p>`
    + '<table id="buying_rows"></table></section></div>');

// Where the design's width does not fit, the controls go down the page in
// the design's tab order, so that the focus moves down it too, each row's
// prompt above its field and unit; the diagram follows the results. Where
// there is room for two columns (a tablet, a phone held sideways), the
// schematic and the diagram stand on the left, the controls on the right;
// narrower (a phone), everything in one column, the schematic last, as the
// focus reaches it. Each scaled to its column where it is wider.
const gridArea = (name) => name.replace(/[()]/g, '_');
const withRole = (role, row) => design.controls.find((c) => c.role === role && (!row || c.row === row)).name;
const picture = byName.get(withRole('schematic'));
const pictureFile = fs.readFileSync(schematic);
const pictureWidth = pictureFile.readUInt32BE(16);  // the PNG's own size, from its header
const lastResult = design.tabOrder.filter((name) => isResult(byName.get(name))).pop();
// The rows of the controls' column, each [left, right] of its two cells.
const controlRows = [];
const framesPlaced = new Set();
for (const name of design.tabOrder) {
    const control = byName.get(name);
    if (control.role === 'field') {
        const [prompt, unit] = ['prompt', 'unit'].map((role) => withRole(role, control.row));
        controlRows.push([prompt, prompt], [name, unit]);
        // The panel's line in sight right after the results, then the
        // diagram, then the panel's fields and the panel.
        if (name === lastResult)
            controlRows.push(['buying_bar', 'buying_bar'], ['diagram', 'diagram'],
                ['side_fields', 'side_fields'], ['buying', 'buying']);
    } else if (control.parent) {
        if (!framesPlaced.has(control.parent))
            controlRows.push([control.parent, control.parent]);
        framesPlaced.add(control.parent);
    } else if (control.kind === 'push_button') {
        controlRows.push([name, '.']);
    } else {
        controlRows.push([name, name]);
    }
}
// Mains' frequency stands with the inputs, before "Calcola", so that it is
// seen before the press.
const frameRow = controlRows.findIndex(([left]) => left === byName.get(withRole('frequency_50hz')).parent);
controlRows.splice(controlRows.findIndex(([left]) => left === withRole('calcola')), 0,
    ...controlRows.splice(frameRow, 1));
const areas = (rows) => rows.map((cells) => `"${cells.map((name) => (name === '.' ? name : gridArea(name))).join(' ')}"`)
    .join(' ');
const oneColumnAreas = areas(controlRows.map(([left, right]) => [left, right, left === right ? left : '.']));
// Two columns: the schematic beside the rows up to "Calcola", the diagram
// beside the rest up to the panel's line; the panel's fields and the panel
// across both, below them; then what follows, "Esci", in the controls'
// column.
const acrossBoth = ['side_fields', 'buying'];
const panelEnd = controlRows.findIndex(([left]) => left === 'buying') + 1;
const besideControls = controlRows.slice(0, panelEnd)
    .filter(([left]) => ![...acrossBoth, 'diagram', picture.name].includes(left));
const calcolaRow = besideControls.findIndex(([left]) => left === withRole('calcola'));
const afterPanel = controlRows.slice(panelEnd).filter(([left]) => left !== picture.name);
const twoColumnAreas = areas([...besideControls.map(([left, right], row) =>
    [row < calcolaRow ? picture.name : 'diagram', left, right]), ...acrossBoth.map((name) => [name, name, name]),
...afterPanel.map(([left, right]) => ['.', left, right])]);
// The page's sheet names these conditions as custom media queries. A print
// takes the design's places, whatever the paper's width.
const narrowerThanTheDesign = `screen and (max-width: ${design.clientSize.width - 0.02}px)`;
const twoColumnsAtLeast = 700;
const tooNarrowForTwoColumns = `screen and (max-width: ${twoColumnsAtLeast - 0.02}px)`;
const compactStyles = `@media ${narrowerThanTheDesign} {
#Main_form { grid-template-areas: ${twoColumnAreas}; }
${[...design.controls.filter((c) => !c.parent).map((c) => c.name), 'diagram']
        .map((name) => `${selector(name)} { grid-area: ${gridArea(name)}; }`).join('\n')}
#buying_bar { grid-area: buying_bar; }
#side_fields { grid-area: side_fields; }
#buying { grid-area: buying; }
#Main_form #diagram { max-width: ${width}px; aspect-ratio: ${width} / ${height}; }
#Main_form .image_box { max-width: ${picture.width}px; aspect-ratio: ${picture.width} / ${picture.height}; }
#Main_form .image_box img { width: ${(100 * pictureWidth / picture.width).toFixed(4)}%; }
#Main_form #buying_bar, #Main_form #side_fields, #Main_form #buying { font-size: ${byName.get(withRole('prompt', 'voltage')).font.points}pt; }
}
@media ${tooNarrowForTwoColumns} {
#Main_form { grid-template-areas: ${oneColumnAreas}; }
}
`;

// "Cosa comprare" beside the design where the page is wide enough for both,
// in the design's width for it; below it otherwise, its line right under
// the design and as wide. Printed, the design at the paper's width (190 mm,
// A4's less its margins) and the rest below it at its own size, on one sheet.
const { gap, barGap, width: buyingWidth } = buyingPanel;
const printWidth = (190 / 25.4) * 96;
const printZoom = (printWidth / design.clientSize.width).toFixed(4);
const buyingStyles = `#buying_column { left: ${design.clientSize.width + gap}px; top: ${gap}px; width: ${buyingWidth}px; `
    + `${fontRules(buyingPanel.font)}; }
#side_fields { margin-bottom: ${gap}px; }
#buying_bar { margin-bottom: ${gap / 2}px; }
@media (max-width: ${design.clientSize.width + 2 * gap + buyingWidth - 0.02}px) {
#buying_column { left: ${gap}px; top: ${design.clientSize.height + barGap}px; width: ${design.clientSize.width - 2 * gap}px; }
#side_fields, #buying { width: ${buyingWidth}px; }
}
@media print {
@page { size: A4; margin: 10mm; }
#Main_form > :not(#buying_column) { zoom: ${printZoom}; }
#Main_form { width: ${printWidth.toFixed(2)}px; height: ${(design.clientSize.height * printZoom).toFixed(2)}px; }
#buying_column { left: 0; top: ${(design.clientSize.height * printZoom + barGap).toFixed(2)}px; width: ${printWidth.toFixed(2)}px; `
    + `font-size: ${buyingPanel.font.points - 1}pt; }
#side_fields, #buying { width: auto; }
}
`;

// The design's places first, then the page's own sheet, whose one-column
// layout overrides them where the design does not fit.
const styles = designStyles
    + `#Main_form { width: ${design.clientSize.width}px; height: ${design.clientSize.height}px; }\n`
    + `#diagram { left: ${extent.left}px; top: ${extent.top}px; width: ${width}px; height: ${height}px; }\n`
    + design.controls.map(style).join('')
    + buyingStyles
    + fs.readFileSync(pageStyle, 'utf8').replaceAll('(--narrower-than-the-design)', narrowerThanTheDesign)
        .replaceAll('(--too-narrow-for-two-columns)', tooNarrowForTwoColumns)
    + compactStyles;

// The rest waits on terser, whose minifying answers with a promise.
async function main() {
    const scripts = [fs.readFileSync(coreScript, 'utf8'), (await minify(fs.readFileSync(pageScript, 'utf8'))).code];
    if (scripts.some((script) => /<\/script/i.test(script)))
        throw new Error('a script would end its own element');
    const coreGzipped = execFileSync('zopfli', ['--gzip', '-c', coreWasm], { maxBuffer: 64 << 20 });

    const hash = (text) => `'sha256-${crypto.createHash('sha256').update(text, 'utf8').digest('base64')}'`;
    // 'wasm-unsafe-eval' lets the core compile its WebAssembly, and nothing else.
    const policy = [
        "default-src 'none'",
        `script-src ${scripts.map(hash).join(' ')} 'wasm-unsafe-eval'`,
        `style-src ${hash(styles)}`,
        'img-src data:',
        "base-uri 'none'",
        "form-action 'none'",
    ].join('; ');

    const page = `<!DOCTYPE html>
<html lang="it">
<head>
<meta charset="utf-8">
<meta http-equiv="Content-Security-Policy" content="${policy}">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="${html(design.words.description)}">
<title>${html(design.title)}</title>
<link rel="icon" href="${dataUrl(icon, 'image/png')}">
<style>${styles}</style>
</head>
<body>
<header><h1 class="visually_hidden">${html(design.title)}</h1></header>
<main id="Main_form" data-compact-media="${html(narrowerThanTheDesign)}">
${body.join('\n')}
</main>
<p id="announcement" class="visually_hidden" aria-live="polite"></p>
<dialog id="failure" aria-labelledby="failure_error" aria-describedby="failure_cause">
<p>${html(design.title)}</p>
<p id="failure_error" class="error"></p>
<p id="failure_cause"></p>
<form><button id="failure_ok" type="button">${html(design.words.dismiss)}</button></form>
</dialog>
<template id="ended" data-title="${html(design.title + design.words.titleOnceEnded)}"><p class="ended">${html(design.words.programEnded)}</p></template>
<script id="core_webassembly" type="application/gzip;base64">${coreGzipped.toString('base64')}</script>
${scripts.map((script) => `<script>${script}</script>`).join('\n')}
</body>
</html>
`;
    fs.writeFileSync(output, page);
}

main().catch((error) => {
    console.error(error);
    process.exit(1);
});
