// SPDX-License-Identifier: MIT
// The page's two commands, "Calcola" and "Esci", on the core compiled to
// WebAssembly (create_core). The core does what one press does, in the
// window's order, and draws the diagram into its retained image; this script
// hands it the fields' texts and shows what it returns:
//     fields -> core -> result fields, image -> canvas.
'use strict';

(() => {
    const byId = (id) => document.getElementById(id);
    const form = document.querySelector('main');
    const field = (name) => document.querySelector(`[data-field="${name}"]`);
    const option1 = document.querySelector('[data-role="frequency_50hz"]');
    const calcolaButton = document.querySelector('[data-role="calcola"]');
    const esciButton = document.querySelector('[data-role="esci"]');
    const firstFocus = document.querySelector('[autofocus]');
    const announcement = byId('announcement');
    const canvas = byId('diagram');
    const failure = byId('failure');

    // The core. Its WebAssembly is decoded and compiled once the page has
    // painted its first frame with the focus in the voltage field: the form
    // is usable before the core is, and a press waits only for what is left
    // of the compiling.
    const decoded = (base64) => (Uint8Array.fromBase64 ? Uint8Array.fromBase64(base64)
        : Uint8Array.from(atob(base64), (character) => character.charCodeAt(0)));
    async function startEngine() {
        const gzipped = decoded(byId('core_webassembly').textContent);
        const inflated = new Blob([gzipped]).stream().pipeThrough(new DecompressionStream('gzip'));
        const core = await create_core({ wasmBinary: new Uint8Array(await new Response(inflated).arrayBuffer()) });
        takeLegibleFace(core);
        return core;
    }
    const engine = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))).then(startEngine);
    // While the user reads the form, a press nobody sees readies the core's
    // code for the first one they make, and the canvas takes its device
    // pixels and shows the core's drawing, empty until a press.
    const whenIdle = window.requestIdleCallback ?? setTimeout;
    engine.then((core) => whenIdle(() => {
        core._warm_up(...canvasDevicePixels(), devicePixelRatio);
        drawn = core;
        showDiagram();
    }));

    // The user's decimal separator, from the browser's language. Asking for
    // it first loads the browser's locale data, which on a slow phone takes
    // as long as compiling the core: it is asked while the page is idle, or
    // at the first press if that comes first.
    let decimalSeparator = null;
    const userDecimalSeparator = () => {
        decimalSeparator ??= new Intl.NumberFormat(navigator.language).formatToParts(1.5)
            .find((part) => part.type === 'decimal').value;
        return decimalSeparator;
    };

    // A colour of the page as 0xRRGGBB.
    const rgb = (css) => {
        const [red, green, blue] = css.match(/\d+/g).map(Number);
        return (red << 16) | (green << 8) | blue;
    };
    const foreground = () => rgb(getComputedStyle(document.body).color);

    // The colour scheme's face, unless the diagram would not stand out on it.
    function takeLegibleFace(core) {
        document.body.style.backgroundColor = '';
        const face = core._legible_face(rgb(getComputedStyle(document.body).backgroundColor), foreground());
        document.body.style.backgroundColor = `#${face.toString(16).padStart(6, '0')}`;
    }
    // A change of colour scheme changes the face and the ink: every diagram
    // drawn so far is shown again in the new ink.
    matchMedia('(prefers-color-scheme: dark)').addEventListener('change', async () => {
        takeLegibleFace(await engine);
        showDiagram();
    });

    // The canvas's size in device pixels: its CSS size at the pixel ratio,
    // or exactly as the browser rounds it, where it reports that. (An
    // emulated pixel ratio is reported in CSS pixels: such a report is
    // passed over.)
    let devicePixelSize = null;
    function canvasDevicePixels() {
        const box = canvas.getBoundingClientRect();
        const estimate = [Math.round(box.width * devicePixelRatio), Math.round(box.height * devicePixelRatio)];
        if (devicePixelSize && devicePixelSize.every((size, axis) => Math.abs(size - estimate[axis]) <= 1))
            return devicePixelSize;
        return estimate;
    }

    // Every diagram drawn so far onto the canvas, one canvas pixel to each
    // device pixel, so that it stays crisp at any size and pixel ratio.
    let drawn = null;
    function showDiagram() {
        if (!drawn)
            return;
        const [width, height] = canvasDevicePixels();
        if (width <= 0 || height <= 0)
            return;
        const pixels = drawn._shown_pixels(width, height, devicePixelRatio, foreground());
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
        canvas.getContext('2d').putImageData(
            new ImageData(new Uint8ClampedArray(drawn.HEAPU8.buffer, pixels, width * height * 4), width, height), 0, 0);
    }
    // Drawn again whenever the canvas's device pixels change: a zoom, a
    // move to another screen, a narrower or wider window. Browsers tell of
    // these in different ways: each is listened to.
    function showDiagramIfResized() {
        const [width, height] = canvasDevicePixels();
        if (width !== canvas.width || height !== canvas.height)
            showDiagram();
    }
    new ResizeObserver((entries) => {
        const size = entries[0].devicePixelContentBoxSize;
        devicePixelSize = size ? [size[0].inlineSize, size[0].blockSize] : null;
        showDiagramIfResized();
    }).observe(canvas, { box: 'device-pixel-content-box' });
    addEventListener('resize', showDiagramIfResized);
    // (The query is kept: a list nothing holds may be collected, listener and all.)
    let pixelRatioQuery;
    (function watchPixelRatio() {
        pixelRatioQuery = matchMedia(`(resolution: ${devicePixelRatio}dppx)`);
        pixelRatioQuery.addEventListener('change', () => {
            showDiagramIfResized();
            watchPixelRatio();
        }, { once: true });
    })();

    // From its first character, as a text box shows a text just set; the
    // tooltip holds it whole.
    function showResult(box, text) {
        box.value = text;
        box.title = text;
        box.setSelectionRange(0, 0);
        box.scrollLeft = 0;
    }

    // The report, in a modal box; once it is dismissed the focus is back in
    // the field that is not a number, its text selected.
    function report(instance) {
        byId('failure_error').textContent = instance.UTF8ToString(instance._failure_error());
        byId('failure_cause').textContent = instance.UTF8ToString(instance._failure_cause());
        const unreadable = field(instance.UTF8ToString(instance._unreadable_field()));
        failure.addEventListener('close', () => {
            if (unreadable) {
                unreadable.focus();
                unreadable.select();
            }
        }, { once: true });
        failure.showModal();
    }

    // "Cosa comprare" as the last press left it: the inputs it describes, the
    // user's transformer's verdict, how the design's figures lead to its
    // own, then a row a label, a figure and why; or the reason there are
    // none; after a failure nothing but its title. Its line says what to
    // buy, or the notice, or, after a failure, what a press will show.
    const buyingLine = byId('buying_line');
    const beforeFirstPress = buyingLine.textContent;
    const printButton = byId('print');
    let stale = false;
    function showBuying(instance) {
        const text = (pointer) => instance.UTF8ToString(pointer);
        for (const part of ['inputs', 'verdict', 'relation', 'notice'])
            byId(`buying_${part}`).textContent = text(instance[`_buying_${part}`]());
        const rows = Array.from({ length: instance._buying_row_count() }, (_, row) => {
            const line = document.createElement('tr');
            const header = document.createElement('th');
            header.scope = 'row';
            header.textContent = text(instance._buying_row_label(row));
            const cell = document.createElement('td');
            cell.textContent = text(instance._buying_row_value(row));
            const why = text(instance._buying_row_why(row));
            if (why) {
                const lighter = document.createElement('span');
                lighter.className = 'why';
                lighter.textContent = why;
                cell.append(lighter);
            }
            line.append(header, cell);
            return line;
        });
        byId('buying_rows').replaceChildren(...rows);
        buyingLine.textContent = text(instance._buying_shopping()) || text(instance._buying_notice()) || beforeFirstPress;
        printButton.disabled = rows.length === 0;
        stale = false;
        byId('buying_before').hidden = true;
        buyingLine.style.minHeight = '';
        byId('buying_stale').hidden = true;
    }
    // Once a field changes after a press, until the next, the line and the
    // panel say that its answer is for the values before.
    function markStale() {
        if (stale || printButton.disabled)
            return;
        stale = true;
        // At the height it had: what the user types into, below it, stays put.
        buyingLine.style.minHeight = `${buyingLine.getBoundingClientRect().height}px`;
        buyingLine.textContent = byId('buying_stale').textContent;
        byId('buying_stale').hidden = false;
    }

    // The core reads each text from its own memory, copied there for the
    // call: a text of any length, pasted or from a link, fits.
    function withTexts(instance, texts, call) {
        const pointers = texts.map((text) => {
            const size = instance.lengthBytesUTF8(text) + 1;
            const pointer = instance._malloc(size);
            instance.stringToUTF8(text, pointer, size);
            return pointer;
        });
        try {
            return call(...pointers);
        } finally {
            pointers.forEach((pointer) => instance._free(pointer));
        }
    }

    // The fields a press reads, but for the 50 Hz option, by the names a
    // link gives them.
    const sideFields = [0, 1, 2].map((index) => byId(`own_transformer_${index}`)).concat(byId('mains_volts'));
    const regulatorKind = byId('regulator_kind');
    const regulatorFields = [0, 1].map((index) => byId(`regulator_${index}`));
    const linked = [['tensione', field('voltage')], ['corrente', field('current')], ['ondulazione', field('ripple')],
        ['veff', sideFields[0]], ['va', sideFields[1]], ['veff_vuoto', sideFields[2]], ['rete', sideFields[3]],
        ['uscita', regulatorFields[0]], ['aria', regulatorFields[1]]];

    // While a press waits for the core (on the page's first press, the core
    // may still be compiling) the window is busy.
    async function calcola() {
        form.setAttribute('aria-busy', 'true');
        const instance = await engine;
        const ready = withTexts(instance, [field('voltage').value, field('current').value, field('ripple').value,
            userDecimalSeparator(), ...sideFields.map((each) => each.value), ...regulatorFields.map((each) => each.value)],
        (voltage, current, ripple, separator, volts, va, noLoad, mains, output, air) =>
            instance._page_press_calcola(voltage, current, ripple, option1.checked ? 1 : 0, separator, volts, va,
                noLoad, mains, regulatorKind.selectedIndex, output, air));
        // Texts and drawing are shown in one go: the browser paints them together.
        drawn = instance;
        showDiagram();
        showBuying(instance);
        keepInAddress();
        if (ready) {
            const results = [[field('capacitance'), instance._capacitance_text()],
                [field('secondary_voltage'), instance._secondary_text()]];
            for (const [box, text] of results)
                showResult(box, instance.UTF8ToString(text));
            // The line in sight, and the results, where a large zoom or a
            // short screen has them above or below it: the results win where
            // not both fit. Read out by a screen reader, by their names, with
            // what "Cosa comprare" says first.
            buyingLine.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            for (const [box] of results)
                box.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            announcement.textContent = [...results.map(([box]) => `${box.getAttribute('aria-label')}: ${box.value.trim()}`),
                instance.UTF8ToString(instance._buying_announcement())].join('; ');
        } else {
            report(instance);
        }
        form.removeAttribute('aria-busy');
    }

    // After a press the page's address carries what was pressed, in its
    // fragment, so that a copied link opens the same supply: each text as
    // typed, the decimal separator it was typed with, the mains' frequency
    // and the regulator's kind, by its place in the list. Nothing is added
    // to the history.
    function keepInAddress() {
        const pressed = new URLSearchParams(linked.filter(([, box]) => box.value !== '')
            .map(([name, box]) => [name, box.value]));
        if (regulatorKind.selectedIndex > 0)
            pressed.set('regolatore', String(regulatorKind.selectedIndex));
        pressed.set('separatore', userDecimalSeparator());
        pressed.set('hz', option1.checked ? '50' : '60');
        history.replaceState(null, '', `#${pressed}`);
    }
    // A link's texts are what a user would type: they go into the fields
    // as text, never as markup, and a press reads them as it reads any.
    // Typed with another decimal separator, the separators are swapped, so
    // that the fields read as this user writes them.
    function openLink() {
        const given = new URLSearchParams(location.hash.slice(1));
        if (!linked.some(([name]) => given.has(name)))
            return false;
        const theirs = given.get('separatore') ?? '';
        const ours = userDecimalSeparator();
        const swapped = (text) => ([...theirs].length !== 1 || theirs === ours ? text
            : [...text].map((c) => (c === theirs ? ours : c === ours ? theirs : c)).join(''));
        for (const [name, box] of linked)
            box.value = swapped(given.get(name) ?? '');
        const kind = Number(given.get('regolatore'));
        regulatorKind.selectedIndex = Number.isInteger(kind) && kind > 0 && kind < regulatorKind.length ? kind : 0;
        const sixty = given.get('hz') === '60';
        option1.checked = !sixty;
        document.querySelector(`input[type="radio"][name="${option1.name}"]:not([data-role])`).checked = sixty;
        calcola();
        return true;
    }

    // The focus follows the page down in the compact layouts, where the
    // mains' frequency stands before "Calcola" and the panel's column comes
    // after the results; elsewhere it takes the design's tab order.
    const compactLayout = matchMedia(form.dataset.compactMedia);
    const frequencyFrame = option1.closest('fieldset');
    const afterFrequencyFrame = frequencyFrame.nextElementSibling;
    const buyingColumn = byId('buying_column');
    function followLayout() {
        const focused = document.activeElement;
        if (compactLayout.matches) {
            calcolaButton.before(frequencyFrame);
            field('secondary_voltage').after(buyingColumn);
        } else {
            afterFrequencyFrame.before(frequencyFrame);
            form.append(buyingColumn);
        }
        if (document.activeElement !== focused)
            focused.focus({ preventScroll: true });
    }
    followLayout();
    compactLayout.addEventListener('change', followLayout);

    // The browser closes only a page a script opened; any other shows that
    // the program has ended, and reloading starts it afresh.
    function esci() {
        window.close();
        const ended = byId('ended');
        document.body.replaceChildren(ended.content);
        document.title = ended.dataset.title;
    }

    byId('failure_ok').addEventListener('click', () => failure.close());
    // Whatever the keyboard moves the focus to is scrolled into view, whole,
    // as on the desktop. (Not what a tap or a click focuses: it is in view,
    // and scrolling between a press and its release would lose the click.)
    form.addEventListener('focusin', (event) => {
        if (event.target.matches(':focus-visible'))
            event.target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    });
    // Select all, within "Cosa comprare", selects the panel alone.
    const buying = byId('buying');
    buying.addEventListener('keydown', (event) => {
        if (event.key.toLowerCase() === 'a' && (event.ctrlKey || event.metaKey) && !event.altKey) {
            event.preventDefault();
            getSelection().selectAllChildren(buying);
        }
    });
    calcolaButton.addEventListener('click', calcola);
    esciButton.addEventListener('click', esci);
    // Any change to what a press reads leaves the panel's answer stale.
    for (const box of [field('voltage'), field('current'), field('ripple'), ...sideFields, ...regulatorFields])
        box.addEventListener('input', markStale);
    regulatorKind.addEventListener('change', markStale);
    for (const option of document.querySelectorAll(`input[name="${option1.name}"]`))
        option.addEventListener('change', markStale);
    // One step to the whole panel: to its top, with the focus, whose keys
    // scroll and select it.
    byId('show_all').addEventListener('click', () => {
        buying.scrollIntoView({ block: 'start', inline: 'nearest' });
        buying.focus({ preventScroll: true });
    });
    printButton.addEventListener('click', () => window.print());
    // A link pasted into the address of an open page.
    addEventListener('hashchange', openLink);
    // The voltage field has the focus at start: autofocus gives it for the
    // first frame where the browser allows, this on every other load. The
    // page opens at its top left, whatever the zoom; from a link, with its
    // supply filled in and pressed.
    firstFocus.focus({ preventScroll: true });
    window.scrollTo(0, 0);
    if (!openLink())
        whenIdle(userDecimalSeparator);
})();
