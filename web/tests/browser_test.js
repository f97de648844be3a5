// SPDX-License-Identifier: MIT
// The browser edition as a user meets it: the built page opened from disk in
// Debian's Chromium, headless, driven by puppeteer-core. One browser speaks
// Italian, one English; each test opens the page afresh. Firefox ESR, also
// Debian's, opens it at a phone's width.
//
// usage: node browser_test.js PAGE DIAGRAM_PIXELS_JS SCREENSHOT PHONE_SCREENSHOT
'use strict';

const assert = require('assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const puppeteer = require('puppeteer-core');
const axeSource = require('fs').readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

const [pagePath, diagramPixelsTool, screenshotPath, phoneScreenshotPath] = process.argv.slice(2);
const pageUrl = `file://${path.resolve(pagePath)}`;

const byId = (id) => `[id="${id}"]`;
const field = (index) => byId(`Text1(${index})`);
const red = [255, 0, 0];

// The controls' names for screen readers, as the desktop's.
const accessibleNames = [
    'Immettere valore di tensione (V)', 'Immettere valore di corrente (A)', 'Immettere % ondulazione (%)',
    'Valore del condensatore (uF)', 'Tensione secondario trasf. (Veff)', 'Frequenza di rete 50 Hz',
    'Frequenza di rete 60 Hz', 'Calcola', 'Esci', "Schema dell'alimentatore",
    // and beside "Cosa comprare" its line's two buttons, the user's own
    // transformer's fields, the mains' and the user's regulator's
    'Tutto il pannello', 'Stampa', 'Veff a pieno carico', 'VA', 'Veff a vuoto', 'Veff di rete', 'Tipo',
    "Tensione d'uscita (V)", 'Aria intorno (°C)',
];

// The pixels one press draws, from the core built for Node.
function diagramPixels(voltage, current, ripple, hertz) {
    return JSON.parse(execFileSync(process.execPath, [diagramPixelsTool, voltage, current, ripple, hertz],
        { encoding: 'utf8' }));
}

const browsers = {};
const unexpected = [];  // requests beyond the page itself, and policy violations

async function launch(language) {
    const args = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', `--accept-lang=${language}`, `--lang=${language}`];
    if (process.getuid() === 0)
        args.push('--no-sandbox');
    return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });
}

async function openPage({ language = 'it-IT', width = 1400, height = 720, ratio = 1, scheme = 'light', phone = false,
    auditor = null, neverIdle = false, fragment = '' } = {}) {
    const page = await browsers[language].newPage();
    // A browser busy from the start, which never finds idle time.
    if (neverIdle)
        await page.evaluateOnNewDocument(() => { window.requestIdleCallback = () => 0; });
    await page.setViewport({ width, height, deviceScaleFactor: ratio, isMobile: phone, hasTouch: phone });
    // The audit's own script is injected, which the page's policy forbids.
    if (auditor)
        await page.setBypassCSP(true);
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    page.on('request', (request) => {
        if (request.url().split('#')[0] !== pageUrl && !request.url().startsWith('data:'))
            unexpected.push(`request for ${request.url()}`);
    });
    page.on('pageerror', (error) => unexpected.push(`page error: ${error.message}`));
    await page.evaluateOnNewDocument(() => {
        document.addEventListener('securitypolicyviolation',
            (event) => console.error(`policy violation: ${event.violatedDirective} ${event.blockedURI}`));
    });
    page.on('console', (message) => {
        if (message.type() === 'error')
            unexpected.push(message.text());
    });
    await page.goto(pageUrl + fragment, { waitUntil: 'load' });
    if (auditor)
        await page.addScriptTag({ content: auditor });
    return page;
}

// Types into a field as a user does, over what it holds.
async function type(page, index, text) {
    await page.click(field(index), { clickCount: 3 });
    await page.keyboard.type(text);
}

async function fill(page, voltage, current, ripple) {
    await type(page, 0, voltage);
    await type(page, 1, current);
    await type(page, 2, ripple);
}

const value = (page, index) => page.$eval(field(index), (input) => input.value);
const activeName = (page) => page.evaluate(() => {
    const active = document.activeElement;
    return active.type === 'radio' ? active.parentElement.id : active.id;
});

// Presses "Calcola" and returns the failure box's two lines, or null.
async function calcola(page) {
    await page.click(byId('Command1'));
    return pressDone(page);
}

// The press is done once the window is no longer busy: results shown, or
// the failure box open.
async function pressDone(page) {
    await page.waitForFunction(() => !document.getElementById('Main_form').hasAttribute('aria-busy'));
    return page.evaluate(() => {
        const box = document.getElementById('failure');
        if (!box.open)
            return null;
        return [document.getElementById('failure_error').textContent,
            document.getElementById('failure_cause').textContent];
    });
}

// Every device pixel of the canvas against the core's pixels drawn in
// order: each logical pixel a crisp block, red or the page's text colour;
// nothing anywhere else. Returns how many device pixels differ. Logical
// pixel x of n covers the device pixels from floor(x N / n) up to
// floor((x + 1) N / n) for N of them: device pixel c is logical pixel
// floor(((c + 1) n - 1) / N).
async function differingPixels(page, pressesPixels) {
    return page.evaluate((presses, extent) => {
        const canvas = document.getElementById('diagram');
        const logicalWidth = extent.right - extent.left + 1;
        const logicalHeight = extent.bottom - extent.top + 1;
        const logicalOf = (device, logicals, devices) => Math.floor(((device + 1) * logicals - 1) / devices);
        const foreground = getComputedStyle(document.body).color.match(/\d+/g).map(Number);
        const expected = new Map();
        for (const pixels of presses)
            for (const [x, y, isRed] of pixels)
                expected.set((y - extent.top) * 10000 + (x - extent.left), isRed ? [255, 0, 0] : foreground);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let differing = 0;
        for (let row = 0; row < canvas.height; ++row) {
            for (let column = 0; column < canvas.width; ++column) {
                const logical = logicalOf(row, logicalHeight, canvas.height) * 10000
                    + logicalOf(column, logicalWidth, canvas.width);
                const colour = expected.get(logical);
                const at = (row * canvas.width + column) * 4;
                const shown = colour ? data[at] === colour[0] && data[at + 1] === colour[1]
                    && data[at + 2] === colour[2] && data[at + 3] === 255 : data[at + 3] === 0;
                differing += !shown;
            }
        }
        return differing;
    }, pressesPixels, { left: 90, top: 300, right: 1350, bottom: 660 });
}

// WCAG's contrast ratio of two CSS colours.
function contrast(first, second) {
    const luminance = (css) => {
        const [r, g, b] = css.match(/\d+/g).map(Number).map((channel) => {
            const c = channel / 255;
            return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
        });
        return 0.2126 * r + 0.7152 * g + 0.0722 * b;
    };
    const [dark, light] = [luminance(first), luminance(second)].sort((a, b) => a - b);
    return (light + 0.05) / (dark + 0.05);
}

const tests = [];
const test = (name, body) => tests.push({ name, body });

test('opens with its title, the focus in the voltage field, and goes round in the design\'s tab order', async () => {
    const page = await openPage();
    assert.equal(await page.title(), 'Calcolo Condensatore di filtro.');
    assert.equal(await activeName(page), 'Text1(0)');
    for (const index of [0, 1, 2, 3, 4])
        assert.equal(await value(page, index), ' ');
    assert.equal(await page.$eval(`${byId('Option1')} input`, (input) => input.checked), true);
    const visited = [];
    for (let stop = 0; stop < 17; ++stop) {
        await page.keyboard.press('Tab');
        visited.push(await activeName(page));
    }
    // After the design's last stop: the whole panel's button (the print waits
    // for a press), the user's transformer, the mains, the user's regulator
    // and "Cosa comprare".
    assert.deepEqual(visited, ['Text1(1)', 'Text1(2)', 'Command1', 'Text1(3)', 'Text1(4)', 'Option1', 'Command2',
        'Picture1', 'show_all', 'own_transformer_0', 'own_transformer_1', 'own_transformer_2', 'mains_volts',
        'regulator_kind', 'regulator_0', 'regulator_1', 'buying']);
});

test('shows what to buy beside the design where the page is wide enough, below it otherwise, leaving the design\'s pixels as they are', async () => {
    const design = { x: 0, y: 0, width: 1351, height: 661 };
    for (const [width, beside] of [[1920, true], [1400, false]]) {
        const page = await openPage({ width, height: 1000 });
        await fill(page, '12', '1', '10');
        assert.equal(await calcola(page), null);
        const place = await page.$eval('#buying', (section) => section.getBoundingClientRect().toJSON());
        assert.equal(place.left >= design.width, beside, `at ${width} px from ${place.left}`);
        assert.equal(place.top >= design.height, !beside, `at ${width} px from ${place.top}`);
        const text = await page.$eval('#buying', (section) => section.innerText);
        assert.match(text, /Per 12\sV, 1\sA, 10\s% di ondulazione, 50\sHz:/);
        assert.match(text, /Condensatore per un resistore\s+10000\suF \(E12\)\s+almeno 8468\suF nominali \(-20\s%\)/);
        const shown = await page.screenshot({ clip: design });
        await page.$eval('#buying', (section) => { section.style.display = 'none'; });
        assert.ok(shown.equals(await page.screenshot({ clip: design })), `the design's pixels at ${width} px`);
        await page.$eval('#buying', (section) => { section.style.display = ''; });

        // A failure empties it; a current beyond the diodes' models says so.
        await fill(page, '12', 'uno', '10');
        assert.notEqual(await calcola(page), null);
        assert.doesNotMatch(await page.$eval('#buying', (section) => section.innerText), /Per 12|uF/);
        await page.click('#failure_ok');
        await fill(page, '12', '7', '10');
        assert.equal(await calcola(page), null);
        assert.match(await page.$eval('#buying', (section) => section.innerText), /Nessun consiglio: oltre 6 A/);
        await page.close();
    }
});

test('answers for the user\'s own transformer above "Cosa comprare", outside the design, and names a field it cannot take', async () => {
    const design = { x: 0, y: 0, width: 1351, height: 661 };
    for (const [width, beside] of [[1920, true], [1400, false]]) {
        const page = await openPage({ width, height: 1000 });
        const [fields, panel] = await page.evaluate(() => ['side_fields', 'buying'].map(
            (id) => document.getElementById(id).getBoundingClientRect().toJSON()));
        assert.ok(fields.bottom <= panel.top, `the fields above the panel at ${width} px`);
        assert.equal(fields.left >= design.width, beside, `at ${width} px from ${fields.left}`);
        assert.equal(fields.top >= design.height, !beside, `at ${width} px from ${fields.top}`);
        const before = await page.screenshot({ clip: design });
        await fill(page, '12', '1', '10');
        for (const [index, text] of [[0, '12'], [1, '30']])
            await page.type(byId(`own_transformer_${index}`), text);
        assert.equal(await calcola(page), null);
        const text = await page.$eval('#buying', (section) => section.innerText);
        assert.match(text, /50\sHz, con il tuo trasformatore:/);
        assert.match(text, /Il tuo trasformatore \(12\sVeff, 30\sVA\) basta per 1\sA: 1\.93\sA eff\. su 2\.50 nominali\./);
        assert.equal(await value(page, 3), ' 6773.84');
        await page.$eval(byId('own_transformer_1'), (input) => { input.value = 'trenta'; });
        assert.equal(await calcola(page), null);
        assert.match(await page.$eval('#buying', (section) => section.innerText),
            /Il tuo trasformatore: VA «trenta» non è un numero\. La risposta è per quello che il pannello trova: 10\.8\sVeff, 2\.29\sA, 24\.6\sVA\./);
        // The primary's fuse at 230 V where the mains' field is blank, as it shows, or at the voltage typed.
        assert.equal(await page.$eval(byId('mains_volts'), (input) => input.placeholder), '230');
        assert.match(await page.$eval('#buying', (section) => section.innerText),
            /Fusibile sul primario\s+T\s315\smA, 5×20\smm, 250\sV\s+primario 0\.107\sA eff\. a 230\sV/);
        await page.type(byId('mains_volts'), '120');
        assert.equal(await calcola(page), null);
        assert.match(await page.$eval('#buying', (section) => section.innerText),
            /Fusibile sul primario\s+T\s250\smA, 5×20\smm, 250\sV\s+primario 0\.205\sA eff\. a 120\sV/);
        // The design's pixels with the fields hidden are those with them shown.
        const shown = await page.screenshot({ clip: design });
        await page.$eval('#buying_column', (column) => { column.style.visibility = 'hidden'; });
        assert.ok(shown.equals(await page.screenshot({ clip: design })), `the design's pixels at ${width} px`);
        assert.ok(!before.equals(shown), 'the press drew');
        await page.close();
    }
});

test('answers for the user\'s regulator in rows of its own, keeps it in the link, and names a field it cannot take', async () => {
    const page = await openPage({ width: 1920, height: 1080 });
    await fill(page, '12', '1', '10');
    assert.equal(await page.$eval('#regulator_kind', (select) => select.selectedOptions[0].textContent), 'nessuno');
    assert.equal(await page.$eval(byId('regulator_1'), (input) => input.placeholder), '45');
    await page.select('#regulator_kind', '1');
    await page.type(byId('regulator_0'), '12');
    assert.equal(await calcola(page), null);
    const panel = await page.$eval('#buying', (section) => section.innerText);
    assert.match(panel, /50\sHz, con il tuo 7812 a 12\sV:/);
    assert.match(panel, /Regolatore: margine\s+mancano 4\.48\sV: non basta; scrivi almeno 17\.9\sV/);
    assert.equal(await page.$$eval('#buying_rows tr', (rows) => rows.length), 21);
    // The link opens the same regulator.
    const link = await page.evaluate(() => location.hash);
    assert.match(link, /regolatore=1/);
    const opened = await openPage({ width: 1920, height: 1080, fragment: link });
    await pressDone(opened);
    await opened.waitForFunction(() => document.getElementById('buying_inputs').textContent !== '');
    assert.equal(await opened.$eval('#buying', (section) => section.innerText), panel);
    await opened.close();
    // Its kind changed, the answer is stale; a field it cannot take is
    // named, the panel answered without it.
    await page.select('#regulator_kind', '2');
    assert.equal(await page.$eval('#buying_stale', (line) => line.hidden), false);
    await page.$eval(byId('regulator_0'), (input) => { input.value = 'dodici'; });
    assert.equal(await calcola(page), null);
    const without = await page.$eval('#buying', (section) => section.innerText);
    assert.match(without, /Il tuo regolatore: Tensione d'uscita \(V\) «dodici» non è un numero\. La risposta è senza regolatore\./);
    assert.doesNotMatch(without, /Regolatore: margine/);
    assert.equal(await value(page, 3), ' 6773.84');
    await page.close();
});

test('names its controls for screen readers as the desktop does', async () => {
    const page = await openPage();
    const names = [];
    const walk = (node) => {
        if (['textbox', 'radio', 'button', 'image', 'combobox'].includes(node.role))
            names.push(node.name);
        for (const child of node.children || [])
            walk(child);
    };
    walk(await page.accessibility.snapshot());
    assert.deepEqual([...names].sort(), [...accessibleNames].sort());
});

test('shows the results of the worked examples, at 50 and 60 Hz', async () => {
    const page = await openPage();
    const rows = [
        ['12', '1', '10', '50', ' 6773.84', ' 9.52'],
        ['12', '1', '10', '60', ' 5644.77', ' 9.52'],
        ['10', '0,001', '10', '50', ' 8.13', ' 8.1'],
        ['10', '0,001', '10', '60', ' 6.77', ' 8.1'],
    ];
    for (const [voltage, current, ripple, hertz, capacitance, secondary] of rows) {
        await fill(page, voltage, current, ripple);
        await page.click(`${byId(hertz === '50' ? 'Option1' : 'Option2')} input`);
        assert.equal(await calcola(page), null);
        assert.deepEqual([await value(page, 3), await value(page, 4)], [capacitance, secondary], `${voltage} V ${current} A ${ripple} % ${hertz} Hz`);
    }
});

test('draws exactly the core\'s pixels, each press over the earlier ones', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    await fill(page, '12', '1', '40');
    await page.click(`${byId('Option2')} input`);
    assert.equal(await calcola(page), null);
    const presses = [diagramPixels('12', '1', '10', '50'), diagramPixels('12', '1', '40', '60')];
    assert.equal(await differingPixels(page, presses), 0);
    await page.screenshot({ path: screenshotPath });
});

// While it waits for the user the page readies the core with a press of
// its own (12 V, 1 A at 10 % and 1 %, 50 Hz), which nobody may see.
test('shows nothing of the press it makes while it waits for the user', async () => {
    const page = await openPage();
    const results = async () => [await value(page, 3), await value(page, 4)];
    const asOpened = await results();
    await page.evaluate(() => new Promise((resolve) => setTimeout(resolve, 1500)));
    assert.deepEqual(await results(), asOpened);
    await fill(page, '12', '1', '40');
    await page.click(`${byId('Option2')} input`);
    assert.equal(await calcola(page), null);
    assert.equal(await differingPixels(page, [diagramPixels('12', '1', '40', '60')]), 0);
});

test('draws crisp two-by-two pixels at a device pixel ratio of 2', async () => {
    const page = await openPage({ ratio: 2 });
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    assert.equal(await page.$eval('#diagram', (canvas) => canvas.width), 2 * 1261);
    assert.equal(await differingPixels(page, [diagramPixels('12', '1', '10', '50')]), 0);
});

test('reports each failure in a modal box, and goes on with the focus in the field', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    const calculation = 'Il calcolo non è possibile con i valori immessi.';
    const rows = [
        [' ', '1', '10', 'Tipo non corrispondente.', 0, 'Il valore di tensione non è un numero.'],
        ['12', '1x', '10', 'Tipo non corrispondente.', 1, 'Il valore di corrente non è un numero.'],
        ['12', '1', '1.5', 'Tipo non corrispondente.', 2,
            'Il valore di ondulazione non è un numero. Come separatore decimale si usa la virgola, non il punto.'],
        ['1e400', '1', '10', 'Overflow.', 0, "Il valore di tensione è fuori dall'intervallo dei numeri ammessi."],
        ['12', '1', '0', 'Divisione per zero.', -1, calculation],
        ['12', '1', '100', 'Argomento non valido.', -1, calculation],
        ['12', '0', '250', 'Argomento non valido.', -1, calculation],
        ['0', '0', '10', 'Overflow.', -1, calculation],
    ];
    for (const [voltage, current, ripple, error, unreadable, cause] of rows) {
        await fill(page, voltage, current, ripple);
        assert.deepEqual(await calcola(page), [error, cause]);
        await page.click('#failure_ok');
        assert.equal(await page.$eval('#failure', (box) => box.open), false);
        // The results of the last good press stay; the page goes on.
        assert.deepEqual([await value(page, 3), await value(page, 4)], [' 6773.84', ' 9.52']);
        if (unreadable >= 0) {
            // The box closes, then the focus goes to the field.
            await page.waitForFunction((id) => document.activeElement.id === id, { timeout: 2000 },
                `Text1(${unreadable})`).catch(() => {});
            assert.equal(await activeName(page), `Text1(${unreadable})`);
            assert.equal(await page.evaluate(() => {
                const input = document.activeElement;
                return input.selectionStart === 0 && input.selectionEnd === input.value.length;
            }), true);
        }
    }
    // The axes come first: drawn even by a failing press.
    const fresh = await openPage();
    assert.deepEqual(await calcola(fresh), ['Tipo non corrispondente.', 'Il valore di tensione non è un numero.']);
    assert.equal(await fresh.$eval('#diagram', (canvas) => {
        const [r, g, b, a] = canvas.getContext('2d').getImageData(500 - 90, 650 - 300, 1, 1).data;
        return a;
    }), 255);
});

test('reads numbers with the separator of the browser\'s language', async () => {
    const italian = await openPage();
    await fill(italian, '12,5', '1', '10');
    assert.equal(await calcola(italian), null);
    assert.equal(await value(italian, 4), ' 9.87');

    const english = await openPage({ language: 'en-GB' });
    await fill(english, '12.5', '1', '10');
    assert.equal(await calcola(english), null);
    assert.equal(await value(english, 4), ' 9.87');
    await fill(english, '12,5', '1', '10');
    assert.deepEqual(await calcola(english), ['Tipo non corrispondente.',
        'Il valore di tensione non è un numero. Come separatore decimale si usa il punto, non la virgola.']);

    // The separator is looked up while the page is idle, or at the first
    // press if that comes first.
    const busy = await openPage({ neverIdle: true });
    await fill(busy, '12,5', '1', '10');
    assert.equal(await calcola(busy), null);
    assert.equal(await value(busy, 4), ' 9.87');
});

test('presses nothing on Enter or Escape in a field; Enter or Space presses the focused button', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    for (const key of ['Enter', 'Escape'])
        await page.keyboard.press(key);
    await page.focus(byId('Command1'));
    await page.keyboard.press('Escape');
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await value(page, 3), ' ');
    for (const key of ['Enter', 'Space']) {
        await page.$eval(field(3), (input) => { input.value = ' '; });
        await page.focus(byId('Command1'));
        await page.keyboard.press(key);
        assert.equal(await pressDone(page), null);
        assert.equal(await value(page, 3), ' 6773.84', key);
    }
    await page.focus(byId('Command2'));
    await page.keyboard.press('Enter');
    assert.match(await page.$eval('body', (body) => body.textContent), /Il programma è terminato/);
});

test('shows a long result from its first digit, whole in its tooltip', async () => {
    const page = await openPage();
    await fill(page, '12', '100', '0,1');
    assert.equal(await calcola(page), null);
    const shown = await page.$eval(field(3), (input) => ({
        value: input.value, title: input.title, scrollLeft: input.scrollLeft,
        overflows: input.scrollWidth > input.clientWidth,
    }));
    assert.deepEqual(shown, { value: ' 82105883.21', title: ' 82105883.21', scrollLeft: 0, overflows: true });
    // Cut with an ellipsis while it has not the focus: the field's pixels
    // differ from the same field merely clipped.
    const pixels = async () => page.screenshot({ clip: await page.$eval(field(3),
        (input) => input.getBoundingClientRect().toJSON()), encoding: 'base64' });
    const withSign = await pixels();
    await page.$eval(field(3), (input) => { input.style.textOverflow = 'clip'; });
    assert.notEqual(withSign, await pixels());
    // The short one fits, and shows whole.
    assert.equal(await page.$eval(field(4), (input) => input.scrollWidth <= input.clientWidth), true);
});

test('tells a screen reader the results, and search engines what the page is', async () => {
    const page = await openPage();
    const region = await page.$eval('#announcement', (element) => element.getAttribute('aria-live'));
    assert.equal(region, 'polite');
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    assert.equal(await page.$eval('#announcement', (element) => element.textContent),
        'Valore del condensatore (uF): 6773.84; Tensione secondario trasf. (Veff): 9.52; '
        + 'Cosa comprare: Da comprare: condensatore 10000\u00A0uF 25\u00A0V \u00B7 ponte da 2\u00A0A 50\u00A0V \u00B7 '
        + 'trasformatore 10.8\u00A0Veff 2.29\u00A0A 24.6\u00A0VA, resistente al cortocircuito \u00B7 fusibile T\u00A0315\u00A0mA');
    // A negative voltage: its results, and the panel's notice.
    await fill(page, '-12', '1', '10');
    assert.equal(await calcola(page), null);
    assert.match(await page.$eval('#announcement', (element) => element.textContent),
        /^Valore del condensatore \(uF\): -6773\.84; .*; Cosa comprare: Nessun consiglio: /);
    assert.match(await page.$eval('meta[name="description"]', (meta) => meta.content), /condensatore di filtro/);
});

test('selects "Cosa comprare" alone when all is selected within it', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    await page.focus('#buying');
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    const [selected, panel, announced] = await page.evaluate(() => [getSelection().toString(),
        document.getElementById('buying').innerText, document.getElementById('announcement').textContent]);
    const lines = (text) => text.replace(/\n+/g, '\n').trim();
    assert.equal(lines(selected), lines(panel));
    assert.ok(!selected.includes(announced), 'the hidden announcement is not selected');
    assert.match(selected, /Condensatore per un resistore\t10000\suF/);
});

// What is in sight of an element: its box within the viewport's.
const inSight = (page, selector) => page.$eval(selector, (element) => {
    const box = element.getBoundingClientRect();
    return box.top >= 0 && box.left >= 0 && box.bottom <= innerHeight && box.right <= innerWidth && box.height > 0;
});

// Laptops' screens, a browser's window on one (its toolbars take the rest),
// a tablet's, and phones'.
const screens = [[1366, 768], [1280, 720], [1536, 864], [1920, 1080], [1366, 657], [1024, 640],
    [360, 740, true], [390, 844, true], [430, 932, true]];

test('after a press, shows what to buy in sight at every screen\'s size, outside the design, one step from the whole panel', async () => {
    const design = { width: 1351, height: 661 };
    for (const [width, height, phone = false] of screens) {
        const page = await openPage({ width, height, phone, ratio: phone ? 3 : 1 });
        const at = `at ${width} x ${height}`;
        assert.match(await page.$eval('#buying_line', (line) => line.textContent), /^Premi «Calcola»: qui compaiono/, at);
        await fill(page, '12', '1', '10');
        await page.type(byId('own_transformer_0'), '12');
        await page.type(byId('own_transformer_1'), '20');
        await page.evaluate(() => window.scrollTo(0, 0));
        assert.equal(await calcola(page), null);
        assert.match(await page.$eval('#buying_line', (line) => line.textContent),
            /^Da comprare: condensatore 10000\suF 35\sV · ponte da 2\sA 50\sV · il tuo trasformatore non basta: uno da 10\.8\sVeff 2\.29\sA/,
            at);
        assert.ok(await inSight(page, '#buying_line'), `the line in sight ${at}`);
        assert.ok(await inSight(page, field(3)), `the capacitance in sight ${at}`);
        if (width >= design.width) {
            const line = await page.$eval('#buying_line', (element) => element.getBoundingClientRect().toJSON());
            const [left, top] = await page.evaluate(() => [scrollX, scrollY]);
            assert.ok(line.top + top >= design.height || line.left + left >= design.width, `the line over the design ${at}`);
        }
        if (width === 1366 && height === 768)
            await page.screenshot({ path: screenshotPath });
        // One step to the whole panel: its top in sight, the verdict first.
        await page.click('#show_all');
        const panelTop = await page.$eval('#buying', (panel) => panel.getBoundingClientRect().top);
        assert.ok(panelTop > -1 && panelTop < height / 2, `the panel's top at ${panelTop} ${at}`);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'buying');
        assert.match(await page.$eval('#buying', (panel) => panel.innerText),
            /Cosa comprare\s+Per 12\sV, 1\sA, 10\s% di ondulazione, 50\sHz, con il tuo trasformatore:\s+Il tuo trasformatore \(12\sVeff, 20\sVA\) non basta per 1\sA: 1\.77\sA eff\. su 1\.66 nominali\. Basta uno da 10\.8\sVeff, 2\.29\sA, 24\.6\sVA\./);
        await page.close();
    }
});

test('says at once that its answer is stale when a field changes after a press, until the next', async () => {
    const page = await openPage({ width: 1920, height: 1080 });
    const stale = /^I valori sono cambiati: questa risposta è per quelli di prima\./;
    // Nothing is stale before a press.
    await page.type(byId('own_transformer_0'), '1');
    assert.match(await page.$eval('#buying_line', (line) => line.textContent), /^Premi/);
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    for (const change of [() => page.type(byId('own_transformer_1'), '0'), () => page.type(byId('mains_volts'), '1'),
        () => type(page, 2, '5'), () => page.click(`${byId('Option2')} input`)]) {
        assert.equal(await calcola(page), null);
        assert.doesNotMatch(await page.$eval('#buying', (panel) => panel.innerText), /I valori sono cambiati/);
        await change();
        assert.match(await page.$eval('#buying_line', (line) => line.textContent), stale);
        assert.match(await page.$eval('#buying', (panel) => panel.innerText), /Cosa comprare\s+I valori sono cambiati/);
    }
    await page.close();
});

test('names a side field\'s decimal point where a comma is expected, and the transformer it answers for', async () => {
    for (const [language, typed, said] of [['it-IT', '14.5', 'la virgola, non il punto'],
        ['en-GB', '14,5', 'il punto, non la virgola']]) {
        const page = await openPage({ language, width: 1920, height: 1080 });
        await fill(page, '12', '1', '10');
        await page.type(byId('own_transformer_0'), typed);
        await page.type(byId('own_transformer_1'), '30');
        assert.equal(await calcola(page), null);
        const text = await page.$eval('#buying', (panel) => panel.innerText);
        assert.ok(text.includes(`Il tuo trasformatore: Veff a pieno carico «${typed}» non è un numero. `
            + `Come separatore decimale si usa ${said}. La risposta è per quello che il pannello trova:`),
        text.split('\n').slice(0, 4).join(' | '));
        await page.close();
    }
});

test('keeps a press in its address, whose link opens the same supply pressed, its texts never run', async () => {
    const page = await openPage({ width: 1920, height: 1080 });
    const [hash, entries] = await page.evaluate(() => [location.hash, history.length]);
    assert.equal(hash, '');
    await fill(page, '12', '1,5', '10');
    await page.type(byId('own_transformer_0'), '12');
    await page.type(byId('own_transformer_1'), '30');
    await page.click(`${byId('Option2')} input`);
    assert.equal(await calcola(page), null);
    const link = await page.evaluate(() => location.hash);
    const [capacitance, panel] = [await value(page, 3), await page.$eval('#buying', (section) => section.innerText)];
    assert.equal(await page.evaluate(() => history.length), entries, 'a press adds nothing to the history');
    await page.close();
    // Opened in the same language, and in one that writes a point.
    for (const [language, current] of [['it-IT', '1,5'], ['en-GB', '1.5']]) {
        const opened = await openPage({ language, width: 1920, height: 1080, fragment: link });
        await pressDone(opened);
        await opened.waitForFunction(() => document.querySelector('[data-field="capacitance"]').value.trim() !== '');
        assert.deepEqual(await Promise.all([0, 1, 2].map((index) => value(opened, index))), ['12', current, '10']);
        assert.equal(await opened.$eval(`${byId('Option2')} input`, (input) => input.checked), true);
        assert.equal(await value(opened, 3), capacitance);
        assert.equal(await opened.$eval('#buying', (section) => section.innerText), panel);
        await opened.close();
    }
    // Hostile links: their texts shown as texts, refused as typed ones
    // would be, the 50 Hz option kept where the frequency is not 60.
    const markup = '<img src=x onerror="document.title=1">';
    for (const texts of [[markup, '1', '10', '<b>'], ['9'.repeat(300000), '1', '10', ''], ['12', '1', '10', markup]]) {
        const linked = new URLSearchParams([['tensione', texts[0]], ['corrente', texts[1]], ['ondulazione', texts[2]],
            ['veff', texts[3]], ['hz', '70']]);
        const hostile = await openPage({ fragment: `#${linked}` });
        const shown = await pressDone(hostile);
        const panelShown = await hostile.$eval('#buying', (section) => section.innerText);
        assert.deepEqual(await Promise.all([0, 1, 2].map((index) => value(hostile, index))), texts.slice(0, 3));
        assert.equal(await hostile.evaluate(() => document.querySelectorAll('img, b').length), 1, 'the schematic alone');
        assert.equal(await hostile.title(), 'Calcolo Condensatore di filtro.');
        assert.equal(await hostile.$eval(`${byId('Option1')} input`, (input) => input.checked), true);
        await hostile.close();
        const typed = await openPage();
        await typed.evaluate((given) => {
            given.forEach((text, index) => { document.getElementById(`Text1(${index})`).value = text; });
            document.getElementById('own_transformer_0').value = given[3];
        }, texts);
        await typed.click(byId('Command1'));
        assert.deepEqual(shown, await pressDone(typed));
        assert.equal(panelShown, await typed.$eval('#buying', (section) => section.innerText));
        await typed.close();
    }
    // Without a link, the design's start: nothing pressed.
    const plain = await openPage({ fragment: '#' });
    assert.equal(await value(plain, 3), ' ');
    assert.equal(await activeName(plain), 'Text1(0)');
    await plain.close();
});

test('prints the design, its line and the whole panel on one A4 page', async () => {
    for (const fragment of ['#tensione=12&corrente=1&ondulazione=10&veff=12&va=20&separatore=.&hz=50',
        '#tensione=48&corrente=6&ondulazione=5&veff=40&va=300&veff_vuoto=x&rete=14.5&separatore=.&hz=60']) {
        const page = await openPage({ width: 1366, height: 768, fragment });
        await page.waitForFunction(() => document.querySelector('[data-field="capacitance"]').value.trim() !== '');
        assert.equal(await page.$eval('#print', (button) => button.disabled), false);
        const pdf = Buffer.from(await page.pdf({ format: 'A4', preferCSSPageSize: true })).toString('latin1');
        assert.equal(pdf.match(/\/Type\s*\/Pages[^>]*\/Count (\d+)/)?.[1], '1', fragment);
        await page.emulateMediaType('print');
        assert.equal(await page.$eval('#show_all', (button) => getComputedStyle(button).display), 'none');
        await page.close();
    }
});

test('draws every diagram again in the new ink when the colour scheme changes', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    const presses = [diagramPixels('12', '1', '10', '50')];
    for (const scheme of ['dark', 'light']) {
        await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
        await new Promise((resolve) => setTimeout(resolve, 200));
        assert.equal(await differingPixels(page, presses), 0, scheme);
    }
});

test('rings the focused control in two pixels that stand out on its face', async () => {
    const page = await openPage();
    await page.keyboard.press('Tab');  // from the voltage field: the focus is the keyboard's from here on
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    const rings = [];
    for (let stop = 0; stop < 9; ++stop) {
        rings.push(await page.evaluate(() => {
            const focused = document.activeElement;
            const style = getComputedStyle(focused);
            const faceOf = (node) => {
                const background = getComputedStyle(node).backgroundColor;
                return background === 'rgba(0, 0, 0, 0)' ? faceOf(node.parentElement) : background;
            };
            return [focused.id || focused.parentElement.id, parseFloat(style.outlineWidth), style.outlineStyle,
                style.outlineColor, faceOf(focused)];
        }));
        await page.keyboard.press('Tab');
    }
    for (const [name, width, lineStyle, colour, face] of rings) {
        assert.ok(width >= 2 && lineStyle !== 'none', `${name}: ${width} px ${lineStyle}`);
        assert.ok(contrast(colour, face) >= 3, `${name}: ${colour} on ${face}`);
    }
});

// Every control the user reaches, by its selector.
const controls = ['Picture1', 'Text1(0)', 'Text1(1)', 'Text1(2)', 'Text1(3)', 'Text1(4)', 'Option1', 'Option2',
    'Command1', 'Command2'].map(byId);

// Taps, as a finger does, on each of the three fields before typing.
async function tapFill(page, voltage, current, ripple) {
    for (const [index, text] of [[0, voltage], [1, current], [2, ripple]]) {
        await page.tap(field(index));
        await page.$eval(field(index), (input) => input.select());
        await page.keyboard.type(text);
    }
}

for (const [width, height] of [[390, 844], [360, 740]]) {
    test(`fits a ${width} x ${height} phone in one column, every control in reach of a tap`, async () => {
        const page = await openPage({ width, height, ratio: 3, phone: true });
        // A phone's browser widens its layout to overflowing content: the
        // page must not overflow the device's width.
        assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), width);
        const boxes = await page.evaluate((selectors) => selectors.map((selector) => {
            const box = document.querySelector(selector).getBoundingClientRect();
            return [selector, box.left, box.right, box.width, box.height];
        }), controls);
        for (const [selector, left, right, boxWidth, boxHeight] of boxes) {
            assert.ok(left >= 0 && right <= width, `${selector} from ${left} to ${right}`);
            assert.ok(boxWidth >= 24 && boxHeight >= 24, `${selector} is ${boxWidth} x ${boxHeight}`);
        }
        // Texts no smaller than the design's: 12 points, 16 CSS pixels.
        const smallest = await page.evaluate(() => Math.min(...[...document.querySelectorAll('#Main_form *')]
            .filter((element) => element.textContent.trim() && element.children.length === 0)
            .map((element) => parseFloat(getComputedStyle(element).fontSize))));
        assert.ok(smallest >= 16, `text of ${smallest} px`);
        // The three input fields ask for a decimal keypad; the results for none.
        assert.deepEqual(await page.evaluate(() => [0, 1, 2, 3, 4].map(
            (index) => document.getElementById(`Text1(${index})`).getAttribute('inputmode'))),
        ['decimal', 'decimal', 'decimal', 'none', 'none']);
        // The mains' frequency before "Calcola", seen before the press.
        const [frequencyBox, calcolaTop] = await page.evaluate(() => [
            document.getElementById('Frame1').getBoundingClientRect().bottom,
            document.getElementById('Command1').getBoundingClientRect().top]);
        assert.ok(frequencyBox <= calcolaTop, `the frequency down to ${frequencyBox}, "Calcola" from ${calcolaTop}`);
        // "Calcola" and "Esci" well apart.
        const [calcolaBox, esciBox] = await page.evaluate(() => ['Command1', 'Command2'].map(
            (id) => document.getElementById(id).getBoundingClientRect().toJSON()));
        const apart = Math.max(esciBox.top - calcolaBox.bottom, calcolaBox.top - esciBox.bottom,
            esciBox.left - calcolaBox.right, calcolaBox.left - esciBox.right);
        assert.ok(apart >= 24, `"Calcola" and "Esci" ${apart} px apart`);

        await tapFill(page, '12', '1', '10');
        await page.tap(`${byId('Option2')} input`);
        await page.tap(`${byId('Option1')} input`);
        await page.tap(byId('Command1'));
        assert.equal(await pressDone(page), null);
        assert.equal(await value(page, 3), ' 6773.84');
        assert.equal(await value(page, 4), ' 9.52');
        // "Cosa comprare", filled, below the diagram and within the width.
        const [buying, diagramBottom] = await page.evaluate(() => [
            document.getElementById('buying').getBoundingClientRect().toJSON(),
            document.getElementById('diagram').getBoundingClientRect().bottom]);
        assert.ok(buying.left >= 0 && buying.right <= width, `"Cosa comprare" from ${buying.left} to ${buying.right}`);
        assert.ok(buying.top >= diagramBottom, '"Cosa comprare" below the diagram');
        assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), width);
        assert.match(await page.$eval('#buying', (section) => section.textContent), /10000\suF \(E12\)/);
        // The user's transformer's and regulator's fields, within the
        // width, ask for a decimal keypad and take a finger; so does the
        // regulator's kind.
        const ownFields = await page.evaluate(() => ['own_transformer_0', 'own_transformer_1', 'own_transformer_2',
            'mains_volts', 'regulator_0', 'regulator_1'].map((id) => {
            const input = document.getElementById(id);
            const box = input.getBoundingClientRect();
            return { mode: input.getAttribute('inputmode'), left: box.left, right: box.right, height: box.height };
        }));
        for (const own of ownFields) {
            assert.equal(own.mode, 'decimal');
            assert.ok(own.left >= 0 && own.right <= width && own.height >= 44, JSON.stringify(own));
        }
        const kind = await page.$eval('#regulator_kind', (select) => select.getBoundingClientRect().toJSON());
        assert.ok(kind.left >= 0 && kind.right <= width && kind.height >= 44, JSON.stringify(kind));
        await page.tap(byId('own_transformer_0'));
        await page.keyboard.type('12');
        await page.tap(byId('own_transformer_1'));
        await page.keyboard.type('30');
        await page.tap(byId('Command1'));
        assert.equal(await pressDone(page), null);
        assert.match(await page.$eval('#buying', (section) => section.textContent), /con il tuo trasformatore/);
        assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), width);
        // The diagram, scaled to the width, on screen once scrolled to, with
        // its red curve drawn in pure red.
        const diagram = await page.$eval('#diagram', (canvas) => {
            canvas.scrollIntoView();
            const box = canvas.getBoundingClientRect();
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let red = 0;
            for (let at = 0; at < data.length; at += 4)
                red += data[at] === 255 && data[at + 1] === 0 && data[at + 2] === 0 && data[at + 3] === 255;
            return { left: box.left, right: box.right, top: box.top, bottom: box.bottom, red };
        });
        assert.ok(diagram.left >= 0 && diagram.right <= width && diagram.top >= 0 && diagram.bottom <= height,
            JSON.stringify(diagram));
        assert.ok(diagram.red > 300, `${diagram.red} red pixels`);
        // Its lines at least a CSS pixel wide: the red curve, where it runs
        // nearly level, three device pixels high in every column it crosses.
        const thinnest = await page.$eval('#diagram', (canvas) => {
            const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
            let thinnest = Infinity;
            for (let column = Math.round(canvas.width * 0.3); column < canvas.width * 0.5; ++column) {
                let run = 0;
                for (let row = 0; row < canvas.height; ++row) {
                    const at = (row * canvas.width + column) * 4;
                    run += data[at] === 255 && data[at + 1] === 0 && data[at + 3] === 255;
                }
                if (run)
                    thinnest = Math.min(thinnest, run);
            }
            return thinnest;
        });
        assert.ok(thinnest >= 3 && thinnest < Infinity, `red ${thinnest} device pixels high`);
        if (width === 390) {
            await page.evaluate(() => window.scrollTo(0, 0));
            await page.screenshot({ path: phoneScreenshotPath, fullPage: true });
        }

        // A failure's box lies wholly inside the screen; OK gives the focus back.
        await page.$eval(field(1), (input) => { input.value = '1x'; });
        await page.tap(byId('Command1'));
        const report = await pressDone(page);
        assert.deepEqual(report, ['Tipo non corrispondente.', 'Il valore di corrente non è un numero.']);
        const box = await page.$eval('#failure', (dialog) => {
            const rect = dialog.getBoundingClientRect();
            return [rect.left, rect.top, rect.right, rect.bottom];
        });
        assert.ok(box[0] >= 8 && box[1] >= 8 && box[2] <= width - 8 && box[3] <= height - 8, `the box at ${box}`);
        const ok = await page.$eval('#failure_ok', (button) => button.getBoundingClientRect().toJSON());
        assert.ok(ok.width >= 44 && ok.height >= 44, `OK is ${ok.width} x ${ok.height}`);
        await page.tap('#failure_ok');
        await page.waitForFunction(() => document.activeElement.id === 'Text1(1)', { timeout: 2000 }).catch(() => {});
        assert.equal(await activeName(page), 'Text1(1)');
    });
}

test('opens at its top left at 200 % zoom, the focus in the voltage field', async () => {
    // 960 x 540 CSS pixels on a 1920 x 1080 screen: the one column.
    const page = await openPage({ width: 960, height: 540, ratio: 2 });
    assert.deepEqual(await page.evaluate(() => [scrollX, scrollY]), [0, 0]);
    assert.equal(await activeName(page), 'Text1(0)');
    const picture = await page.$eval(byId('Picture1'), (element) => element.getBoundingClientRect().toJSON());
    assert.ok(picture.left >= 0 && picture.top >= 0 && picture.top < 540, JSON.stringify(picture));
    assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), 960);
});

test('in one column, the focus goes down the page, and a press brings the results into view', async () => {
    for (const [width, height, ratio] of [[360, 740, 3], [480, 270, 4]]) {
        const page = await openPage({ width, height, ratio, phone: ratio === 3 });
        const tops = [];
        for (let stop = 0; stop < 9; ++stop) {
            tops.push(await page.evaluate(() => {
                const focused = document.activeElement;
                return [focused.id || focused.parentElement.id, focused.getBoundingClientRect().top + scrollY];
            }));
            await page.keyboard.press('Tab');
        }
        for (let stop = 1; stop < tops.length; ++stop)
            assert.ok(tops[stop][1] >= tops[stop - 1][1], `${tops[stop][0]} above ${tops[stop - 1][0]} at ${width}`);
        await fill(page, '12', '1', '10');
        await page.evaluate(() => window.scrollTo(0, 0));
        await page.focus(byId('Command1'));
        await page.keyboard.press('Enter');
        assert.equal(await pressDone(page), null);
        const result = await page.$eval(field(3), (input) => input.getBoundingClientRect().toJSON());
        assert.ok(result.top >= 0 && result.bottom <= height, `the capacitance at ${result.top} to ${result.bottom}`);
    }
});

for (const [width, height, ratio] of [[844, 390, 3], [768, 1024, 2], [1024, 768, 2]]) {
    test(`uses the width of a ${width} x ${height} screen: the pictures beside the controls, "Calcola" in the first screen`,
        async () => {
            const page = await openPage({ width, height, ratio, phone: true });
            assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth), width);
            const [picture, voltage, calcolaBox, diagram] = await page.evaluate(() => ['Picture1', 'Text1(0)', 'Command1',
                'diagram'].map((id) => document.getElementById(id).getBoundingClientRect().toJSON()));
            assert.ok(picture.right <= voltage.left && diagram.right <= voltage.left,
                `the schematic to ${picture.right}, the diagram to ${diagram.right}, the fields from ${voltage.left}`);
            assert.ok(calcolaBox.bottom <= height, `"Calcola" down to ${calcolaBox.bottom}`);
            assert.ok(picture.width >= 0.3 * width, `the schematic ${picture.width} wide`);
        });
}

test('draws every press again, crisp, when the pixel ratio changes', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    await type(page, 2, '40');
    assert.equal(await calcola(page), null);
    const presses = [diagramPixels('12', '1', '10', '50'), diagramPixels('12', '1', '40', '50')];
    // As a zoom does, the ratio changes and with it the window's size in
    // CSS pixels.
    for (const [ratio, width] of [[2, 1401], [1.5, 1400], [1, 1401]]) {
        await page.setViewport({ width, height: 720, deviceScaleFactor: ratio });
        await page.waitForFunction((expected) => document.getElementById('diagram').width === expected, {},
            Math.round(1261 * ratio));
        assert.equal(await differingPixels(page, presses), 0, `at ${ratio}`);
    }
});

test('keeps the diagram legible in a dark colour scheme', async () => {
    const page = await openPage({ scheme: 'dark' });
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    // Measured on the screen: the face beside the diagram, its red and its
    // foreground (the time axis).
    const shot = await page.screenshot({ clip: { x: 40, y: 340, width: 720, height: 320 }, encoding: 'base64' });
    const [face, red, axis] = await page.evaluate(async (png) => {
        const image = new Image();
        image.src = `data:image/png;base64,${png}`;
        await image.decode();
        const canvas = new OffscreenCanvas(image.width, image.height);
        const context = canvas.getContext('2d');
        context.drawImage(image, 0, 0);
        const at = (x, y) => `rgb(${[...context.getImageData(x - 40, y - 340, 1, 1).data.slice(0, 3)].join(', ')})`;
        return [at(50, 500), at(400, 350), at(500, 650)];
    }, shot);
    assert.equal(red, 'rgb(255, 0, 0)');
    assert.ok(contrast(red, face) >= 3, `red on ${face}: ${contrast(red, face)}`);
    assert.ok(contrast(axis, face) >= 4.5, `${axis} on ${face}: ${contrast(axis, face)}`);
});

test('has a level-one heading, and an accessibility audit finds nothing', async () => {
    const page = await openPage({ auditor: axeSource });
    assert.equal(await page.$eval('h1', (heading) => heading.textContent), 'Calcolo Condensatore di filtro.');
    const violations = await page.evaluate(async () => (await axe.run()).violations
        .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target).join(', ')}`));
    assert.deepEqual(violations, []);
});

test('keeps dark text on the design\'s light faces in a dark theme', async () => {
    const page = await openPage({ scheme: 'dark' });
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    const colours = await page.evaluate(() => [
        '[id="Text1(0)"]', '[id="Text1(3)"]', '[id="Frame1"] legend', '[id="Option1"]', '[id="Option2"]',
        '[id="Command1"]', '[id="Command2"]',
    ].map((selector) => {
        const element = document.querySelector(selector);
        const faceOf = (node) => {
            const background = getComputedStyle(node).backgroundColor;
            return background === 'rgba(0, 0, 0, 0)' ? faceOf(node.parentElement) : background;
        };
        return [selector, getComputedStyle(element).color, faceOf(element)];
    }));
    for (const [selector, text, face] of colours)
        assert.ok(contrast(text, face) >= 4.5, `${selector}: ${text} on ${face}`);
    // The window's own face and the diagram follow the theme.
    const page_colours = await page.evaluate(() => [getComputedStyle(document.body).color,
        getComputedStyle(document.body).backgroundColor]);
    assert.ok(contrast(...page_colours) >= 4.5, page_colours.join(' on '));
    assert.equal(await differingPixels(page, [diagramPixels('12', '1', '10', '50')]), 0);
});

test('ends with "Esci", and starts afresh on reloading', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    await page.click(byId('Command2'));
    assert.match(await page.$eval('body', (body) => body.textContent), /Il programma è terminato/);
    assert.equal(await page.$(byId('Command1')), null);
    await page.reload({ waitUntil: 'load' });
    assert.equal(await activeName(page), 'Text1(0)');
    assert.equal(await value(page, 0), ' ');
});

test('in Firefox at a phone\'s width, shows every prompt whole, above its field, and calculates', async () => {
    const page = await browsers.firefox.newPage();
    await page.setViewport({ width: 360, height: 740, deviceScaleFactor: 3 });
    await page.goto(pageUrl, { waitUntil: 'load' });
    // (Firefox's scroll bar takes its share of the width.)
    assert.ok(await page.evaluate(() => document.scrollingElement.scrollWidth <= 360));
    const prompts = await page.evaluate(() => [...document.querySelectorAll('.label')]
        .filter((label) => label.textContent.includes('='))
        .map((label) => {
            const box = label.getBoundingClientRect();
            const next = document.getElementById(label.id.replace('Label1', 'Text1'));
            return [label.textContent, label.scrollWidth <= label.clientWidth && label.scrollHeight <= label.clientHeight,
                box.right <= 360, box.bottom];
        }));
    assert.equal(prompts.length, 5);
    for (const [caption, whole, inside] of prompts)
        assert.ok(whole && inside, `"${caption}" cut`);
    const fieldsTop = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('.text_box')]
        .map((input) => [input.getAttribute('aria-label'), input.getBoundingClientRect().top])));
    for (const [caption, , , bottom] of prompts) {
        const name = `${caption.replace(/\s*=\s*$/, '').replace(/\s+/g, ' ')}`;
        const top = Object.entries(fieldsTop).find(([label]) => label.startsWith(name))[1];
        assert.ok(bottom <= top, `"${caption}" reaches ${bottom}, its field starts at ${top}`);
    }
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    assert.deepEqual([await value(page, 3), await value(page, 4)], [' 6773.84', ' 9.52']);
    assert.ok(await inSight(page, '#buying_line'), 'the line in sight on the phone');
    // And in a 1366 x 768 window, its toolbars taking their share: the line
    // in sight after a press, and its link's supply pressed on opening.
    await page.setViewport({ width: 1366, height: 657 });
    await page.goto(pageUrl, { waitUntil: 'load' });
    await fill(page, '12', '1', '10');
    assert.equal(await calcola(page), null);
    assert.ok(await inSight(page, '#buying_line'), 'the line in sight in the window');
    assert.match(await page.$eval('#buying_line', (line) => line.textContent), /^Da comprare: condensatore 10000/);
    await page.goto(pageUrl + await page.evaluate(() => location.hash), { waitUntil: 'load' });
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.querySelector('[data-field="capacitance"]').value.trim() !== '');
    assert.equal(await value(page, 3), ' 6773.84');
    await page.close();
});

(async () => {
    browsers.firefox = await puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr',
        headless: true, extraPrefsFirefox: { 'intl.accept_languages': 'it-IT' } });
    browsers['it-IT'] = await launch('it-IT');
    browsers['en-GB'] = await launch('en-GB');
    let failed = 0;
    for (const { name, body } of tests) {
        try {
            await body();
            console.log(`PASS  ${name}`);
        } catch (error) {
            ++failed;
            console.log(`FAIL  ${name}\n      ${error.message.split('\n').join('\n      ')}`);
        }
    }
    if (unexpected.length) {
        ++failed;
        console.log(`FAIL  the page fetched nothing and broke no policy:\n      ${[...new Set(unexpected)].join('\n      ')}`);
    } else {
        console.log('PASS  the page fetched nothing and broke no policy');
    }
    await Promise.all(Object.values(browsers).map((browser) => browser.close()));
    console.log(`${tests.length + 1 - failed} passed, ${failed} failed`);
    process.exit(failed ? 1 : 0);
})();
