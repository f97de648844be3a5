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
    const fields = [0, 1, 2, 3, 4].map((index) => document.querySelector(`[data-field="${index}"]`));
    const option1 = document.querySelector('[data-option1]');
    const calcolaButton = document.querySelector('[data-command="calcola"]');
    const esciButton = document.querySelector('[data-command="esci"]');
    const canvas = byId('diagram');
    const failure = byId('failure');

    // The core, and the user's decimal separator from the browser's language,
    // are made once the page has painted its first frame with the focus in
    // the voltage field: the window shows before its engine starts.
    const engine = new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0))).then(async () => {
        const decimalSeparator = new Intl.NumberFormat(navigator.language)
            .formatToParts(1.5)
            .find((part) => part.type === 'decimal').value;
        const text = atob(byId('core_webassembly').textContent);
        const bytes = new Uint8Array(text.length);
        for (let at = 0; at < text.length; ++at)
            bytes[at] = text.charCodeAt(at);
        return { decimalSeparator, core: await create_core({ wasmBinary: bytes }) };
    });

    // The page's text colour, for the diagram's foreground, as 0xRRGGBB.
    function textColour() {
        const [red, green, blue] = getComputedStyle(document.body).color.match(/\d+/g).map(Number);
        return (red << 16) | (green << 8) | blue;
    }

    // The core's image of the diagram onto the canvas, one device pixel to
    // one canvas pixel.
    function showDiagram(instance) {
        const width = instance._surface_width();
        const height = instance._surface_height();
        if (canvas.width !== width || canvas.height !== height) {
            canvas.width = width;
            canvas.height = height;
        }
        const pixels = new Uint8ClampedArray(instance.HEAPU8.buffer, instance._surface_pixels(), width * height * 4);
        canvas.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0);
    }

    // From its first character, as a text box shows a text just set; the
    // tooltip holds it whole.
    function showResult(field, text) {
        field.value = text;
        field.title = text;
        field.setSelectionRange(0, 0);
        field.scrollLeft = 0;
    }

    // The report, in a modal box; once it is dismissed the focus is back in
    // the field that is not a number, its text selected.
    function report(instance) {
        byId('failure_error').textContent = instance.UTF8ToString(instance._failure_error());
        byId('failure_cause').textContent = instance.UTF8ToString(instance._failure_cause());
        const field = fields[instance._unreadable_field()];
        failure.addEventListener('close', () => {
            if (field) {
                field.focus();
                field.select();
            }
        }, { once: true });
        failure.showModal();
    }

    // While a press waits for the core (on the page's first press, the core
    // may still be compiling) the window is busy.
    async function calcola() {
        form.setAttribute('aria-busy', 'true');
        const { decimalSeparator, core: instance } = await engine;
        const ready = instance.ccall('page_press_calcola', 'number',
            ['string', 'string', 'string', 'number', 'string', 'number', 'number'],
            [fields[0].value, fields[1].value, fields[2].value, option1.checked ? 1 : 0, decimalSeparator,
                textColour(), window.devicePixelRatio || 1]);
        // Texts and drawing are shown in one go: the browser paints them together.
        showDiagram(instance);
        if (ready) {
            showResult(fields[3], instance.UTF8ToString(instance._capacitance_text()));
            showResult(fields[4], instance.UTF8ToString(instance._secondary_text()));
        } else {
            report(instance);
        }
        form.removeAttribute('aria-busy');
    }

    // The browser closes only a page a script opened; any other shows that
    // the program has ended, and reloading starts it afresh.
    function esci() {
        window.close();
        document.body.replaceChildren();
        const ended = document.createElement('p');
        ended.className = 'ended';
        ended.textContent = 'Il programma è terminato. Ricaricare la pagina per avviarlo di nuovo.';
        document.body.append(ended);
        document.title = `${document.title} (terminato)`;
    }

    byId('failure_ok').addEventListener('click', () => failure.close());
    // Whatever takes the focus is scrolled into view, whole, as on the desktop.
    form.addEventListener('focusin', (event) => {
        event.target.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    });
    calcolaButton.addEventListener('click', calcola);
    esciButton.addEventListener('click', esci);
    // The voltage field has the focus at start: autofocus gives it for the
    // first frame where the browser allows, this on every other load.
    fields[0].focus();
    // Neither button is the window's default: Enter triggers nothing (Space does).
    for (const button of [calcolaButton, esciButton]) {
        button.addEventListener('keydown', (event) => {
            if (event.key === 'Enter')
                event.preventDefault();
        });
    }
})();
