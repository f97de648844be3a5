// SPDX-License-Identifier: MIT
// The browser edition as a user meets it: the built page opened from disk in
// Debian's Chromium, headless, driven by puppeteer-core. One browser speaks
// Italian, one English; each test opens the page afresh.
//
// usage: node browser_test.js PAGE DIAGRAM_PIXELS_JS SCREENSHOT
'use strict';

const assert = require('assert/strict');
const { execFileSync } = require('child_process');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [pagePath, diagramPixelsTool, screenshotPath] = process.argv.slice(2);
const pageUrl = `file://${path.resolve(pagePath)}`;

const byId = (id) => `[id="${id}"]`;
const field = (index) => byId(`Text1(${index})`);
const red = [255, 0, 0];

// The controls' names for screen readers, as the desktop's.
const accessibleNames = [
    'Immettere valore di tensione (V)', 'Immettere valore di corrente (A)', 'Immettere % ondulazione (%)',
    'Valore del condensatore (uF)', 'Tensione secondario trasf. (Veff)', 'Frequenza di rete 50 Hz',
    'Frequenza di rete 60 Hz', 'Calcola', 'Esci', "Schema dell'alimentatore",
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

async function openPage({ language = 'it-IT', width = 1400, height = 720, ratio = 1, scheme = 'light' } = {}) {
    const page = await browsers[language].newPage();
    await page.setViewport({ width, height, deviceScaleFactor: ratio });
    await page.emulateMediaFeatures([{ name: 'prefers-color-scheme', value: scheme }]);
    page.on('request', (request) => {
        if (request.url() !== pageUrl && !request.url().startsWith('data:'))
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
    await page.goto(pageUrl, { waitUntil: 'load' });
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
// nothing anywhere else. Returns how many device pixels differ.
async function differingPixels(page, pressesPixels) {
    return page.evaluate((presses, extent) => {
        const canvas = document.getElementById('diagram');
        const ratio = canvas.width / (extent.right - extent.left + 1);
        const foreground = getComputedStyle(document.body).color.match(/\d+/g).map(Number);
        const expected = new Map();
        for (const pixels of presses)
            for (const [x, y, isRed] of pixels)
                expected.set((y - extent.top) * 10000 + (x - extent.left), isRed ? [255, 0, 0] : foreground);
        const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
        let differing = 0;
        for (let row = 0; row < canvas.height; ++row) {
            for (let column = 0; column < canvas.width; ++column) {
                const logical = Math.floor(row / ratio) * 10000 + Math.floor(column / ratio);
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
    for (let stop = 0; stop < 8; ++stop) {
        await page.keyboard.press('Tab');
        visited.push(await activeName(page));
    }
    assert.deepEqual(visited, ['Text1(1)', 'Text1(2)', 'Command1', 'Text1(3)', 'Text1(4)', 'Option1', 'Command2',
        'Picture1']);
});

test('names its controls for screen readers as the desktop does', async () => {
    const page = await openPage();
    const names = [];
    const walk = (node) => {
        if (['textbox', 'radio', 'button', 'image'].includes(node.role))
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
});

test('triggers nothing on Enter or Escape; Space on "Calcola" computes', async () => {
    const page = await openPage();
    await fill(page, '12', '1', '10');
    for (const key of ['Enter', 'Escape'])
        await page.keyboard.press(key);
    await page.focus(byId('Command1'));
    for (const key of ['Enter', 'Escape'])
        await page.keyboard.press(key);
    await new Promise((resolve) => setTimeout(resolve, 100));
    assert.equal(await value(page, 3), ' ');
    await page.keyboard.press('Space');
    assert.equal(await pressDone(page), null);
    assert.equal(await value(page, 3), ' 6773.84');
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
});

test('scrolls a viewport smaller than the design, Tab bringing each control into view', async () => {
    const page = await openPage({ width: 1024, height: 600 });
    assert.equal(await page.evaluate(() => document.scrollingElement.scrollWidth > innerWidth
        && document.scrollingElement.scrollHeight > innerHeight), true);
    for (let stop = 0; stop < 8; ++stop) {
        await page.keyboard.press('Tab');
        const inView = await page.evaluate(() => {
            const box = document.activeElement.getBoundingClientRect();
            return box.left >= 0 && box.top >= 0 && box.right <= innerWidth && box.bottom <= innerHeight;
        });
        assert.equal(inView, true, await activeName(page));
    }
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

(async () => {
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
