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

    // "Cosa comprare" as the last press left it: the inputs it describes,
    // then a row a label and a value, or the reason there are none; after a
    // failure nothing but its title.
    function showBuying(instance) {
        const [inputs, notice, ...rows] = instance.UTF8ToString(instance._buying_panel_text()).split('\n');
        byId('buying_inputs').textContent = inputs;
        byId('buying_notice').textContent = notice;
        byId('buying_rows').replaceChildren(...rows.map((row) => {
            const line = document.createElement('tr');
            const [label, value] = row.split('\t');
            const header = document.createElement('th');
            header.scope = 'row';
            header.textContent = label;
            const cell = document.createElement('td');
            cell.textContent = value;
            line.append(header, cell);
            return line;
        }));
    }

    // While a press waits for the core (on the page's first press, the core
    // may still be compiling) the window is busy.
    async function calcola() {
        form.setAttribute('aria-busy', 'true');
        const instance = await engine;
        const own = [0, 1, 2].map((index) => byId(`own_transformer_${index}`).value);
        const ready = instance.ccall('page_press_calcola', 'number',
            ['string', 'string', 'string', 'number', 'string', 'string', 'string', 'string', 'string'],
            [field('voltage').value, field('current').value, field('ripple').value, option1.checked ? 1 : 0,
                userDecimalSeparator(), ...own, byId('mains_volts').value]);
        // Texts and drawing are shown in one go: the browser paints them together.
        drawn = instance;
        showDiagram();
        showBuying(instance);
        if (ready) {
            const results = [[field('capacitance'), instance._capacitance_text()],
                [field('secondary_voltage'), instance._secondary_text()]];
            for (const [box, text] of results)
                showResult(box, instance.UTF8ToString(text));
            // In view, where a large zoom has them above or below the screen;
            // and read out by a screen reader, by their names, with what
            // "Cosa comprare" says first.
            for (const [box] of results)
                box.scrollIntoView({ block: 'nearest', inline: 'nearest' });
            announcement.textContent = [...results.map(([box]) => `${box.getAttribute('aria-label')}: ${box.value.trim()}`),
                instance.UTF8ToString(instance._buying_announcement())].join('; ');
        } else {
            report(instance);
        }
        form.removeAttribute('aria-busy');
    }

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
    // The voltage field has the focus at start: autofocus gives it for the
    // first frame where the browser allows, this on every other load. The
    // page opens at its top left, whatever the zoom.
    firstFocus.focus({ preventScroll: true });
    window.scrollTo(0, 0);
    whenIdle(userDecimalSeparator);
})();
