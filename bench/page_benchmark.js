// SPDX-License-Identifier: MIT
// The browser edition's page against an empty page holding one button, both
// opened from disk in headless Chromium, each load in a fresh browser
// context, interleaved: the file's size, load to ready (the first frame
// painted once the focus is in the voltage field, or on the button), and
// for the page to its first press answered ("Calcola" clicked as soon as it
// is ready); at full speed and with the processor slowed four times, as on
// a slow phone; then "Calcola" with its drawing and "Cosa comprare" over a
// grid of supplies, without a regulator and with one; and on a phone, slowed four times, the first press after
// the page was left idle, and the grid's presses. Medians, and the longest
// press.
//
// usage: node page_benchmark.js PAGE [LOADS]
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');

const page = path.resolve(process.argv[2]);
const loads = Number(process.argv[3] || 21);

const emptyPage = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'page-benchmark-')), 'button.html');
fs.writeFileSync(emptyPage, '<!DOCTYPE html><html lang="it"><head><meta charset="utf-8"><title>Vuota</title></head>'
    + '<body><button autofocus>OK</button></body></html>');

// In each page before its own scripts: when something takes the focus, and
// when the first frame with content is painted. Ready is the first frame
// painted with the focus in place: the later of the two. In the program's
// page, "Calcola" is clicked the moment it is ready, with 12 V, 1 A and
// 10 % typed in, and its answer timed: the window no longer busy.
function watchReady() {
    const whenReady = () => {
        if (window.focusAt === undefined || window.paintedAt === undefined || window.clicked)
            return;
        window.clicked = true;
        const calcola = document.getElementById('Command1');
        if (!calcola) {
            window.answeredAt = null;
            return;
        }
        for (const [index, text] of ['12', '1', '10'].entries())
            document.getElementById(`Text1(${index})`).value = text;
        const form = document.getElementById('Main_form');
        const watch = new MutationObserver(() => {
            if (!form.hasAttribute('aria-busy')) {
                watch.disconnect();
                window.answeredAt = performance.now();
            }
        });
        watch.observe(form, { attributes: true });
        calcola.click();
    };
    document.addEventListener('focusin', () => {
        window.focusAt = performance.now();
        setTimeout(whenReady, 0);
    }, { once: true, capture: true });
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
            if (entry.name === 'first-contentful-paint') {
                window.paintedAt = entry.startTime;
                setTimeout(whenReady, 0);
            }
    }).observe({ type: 'paint', buffered: true });
}

async function loadToReady(browser, file, slowdown) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: 1400, height: 720 });
    await tab.emulateCPUThrottling(slowdown);
    await tab.evaluateOnNewDocument(watchReady);
    await tab.goto(`file://${file}`, { waitUntil: 'load' });
    await tab.waitForFunction(() => window.answeredAt !== undefined);
    const times = await tab.evaluate(() => ({ ready: Math.max(window.focusAt, window.paintedAt),
        answered: window.answeredAt }));
    await context.close();
    return times;
}

// The grid of supplies: 5 to 300 V, 0.1 to 5 A, 1 to 40 %, 50 and 60 Hz,
// each as the fields' texts and the frequency's option.
const grid = [];
for (const volts of ['5', '12', '48', '300'])
    for (const amperes of ['0,1', '1', '5'])
        for (const ripple of ['1', '5', '10', '20', '40'])
            for (const hertz of ['Option1', 'Option2'])
                grid.push([volts, amperes, ripple, hertz]);

// One press after another, for every supply of the grid in turn, each timed
// from the click to the results, the drawing and "Cosa comprare" shown (the
// window no longer busy); where `regulated`, each feeding an LM317 at 0.6
// times the voltage, up to 57 V, as the desktop's grid does.
async function presses(browser, count, regulated = false) {
    const tab = await browser.newPage();
    await tab.goto(`file://${page}`, { waitUntil: 'load' });
    return tab.evaluate(async (count, grid, regulated) => {
        const form = document.getElementById('Main_form');
        const button = document.getElementById('Command1');
        const lm317 = 3;  // in the list of kinds
        const set = ([volts, amperes, ripple, hertz]) => {
            for (const [index, text] of [volts, amperes, ripple].entries())
                document.getElementById(`Text1(${index})`).value = text;
            document.querySelector(`[id="${hertz}"] input`).checked = true;
            if (regulated) {
                document.getElementById('regulator_kind').selectedIndex = lm317;
                document.getElementById('regulator_0').value = String(Math.min(Math.trunc(0.6 * Number(volts)), 57));
            }
        };
        set(grid[0]);
        const pressed = () => new Promise((resolve) => {
            const watch = new MutationObserver(() => {
                if (!form.hasAttribute('aria-busy')) {
                    watch.disconnect();
                    resolve();
                }
            });
            watch.observe(form, { attributes: true });
        });
        await (async () => { const done = pressed(); button.click(); await done; })();  // the core compiled
        const times = [];
        for (let press = 0; press < count; ++press) {
            set(grid[press % grid.length]);
            const done = pressed();
            const start = performance.now();
            button.click();
            await done;
            times.push(performance.now() - start);
        }
        return times;
    }, count, grid, regulated);
}

// On a phone (360 x 640, touch, the processor slowed four times), the page
// opened and left alone for three seconds, as a user reads the form before
// typing: the first press of "Calcola" with 12 V, 1 A and 10 %, tapped, from
// the tap to the frame that shows its answer; then the grid's supplies press
// by press, timed so too.
async function phonePresses(browser, count) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: 360, height: 640, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await tab.emulateCPUThrottling(4);
    await tab.goto(`file://${page}`, { waitUntil: 'load' });
    await new Promise((resolve) => setTimeout(resolve, 3000));
    const pressed = (supply) => tab.evaluate((supply) => new Promise((resolve) => {
        const form = document.getElementById('Main_form');
        for (const [index, text] of supply.slice(0, 3).entries())
            document.getElementById(`Text1(${index})`).value = text;
        document.querySelector(`[id="${supply[3]}"] input`).checked = true;
        const watch = new MutationObserver(() => {
            if (!form.hasAttribute('aria-busy')) {
                watch.disconnect();
                requestAnimationFrame(() => resolve(performance.now() - start));
            }
        });
        watch.observe(form, { attributes: true });
        const start = performance.now();
        document.getElementById('Command1').click();
    }), supply);
    const first = await pressed(['12', '1', '10', 'Option1']);
    const times = [];
    for (let press = 0; press < count; ++press)
        times.push(await pressed(grid[press % grid.length]));
    await context.close();
    return { first, times };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

(async () => {
    const args = ['--headless=new', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
        '--disable-sync', '--no-first-run', '--accept-lang=it-IT'];
    if (process.getuid() === 0)
        args.push('--no-sandbox');
    const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args });

    const bytes = fs.readFileSync(page);
    console.log(`file: ${bytes.length} bytes raw, ${zlib.gzipSync(bytes, { level: 9 }).length} bytes gzip-compressed`);

    for (const slowdown of [1, 4]) {
        const button = [];
        const ready = [];
        const answered = [];
        for (let load = 0; load < loads; ++load) {
            button.push((await loadToReady(browser, emptyPage, slowdown)).ready);
            const calcolo = await loadToReady(browser, page, slowdown);
            ready.push(calcolo.ready);
            answered.push(calcolo.answered);
        }
        const empty = median(button);
        console.log(`processor ${slowdown} x slower, medians of ${loads}: empty page ready ${empty.toFixed(1)} ms; `
            + `page ready ${median(ready).toFixed(1)} ms (ratio ${(median(ready) / empty).toFixed(2)}), `
            + `its first press answered ${median(answered).toFixed(1)} ms (ratio ${(median(answered) / empty).toFixed(2)})`);
    }

    const times = await presses(browser, 240);
    console.log(`one "Calcola" with its drawing and "Cosa comprare", over a grid of supplies, median of `
        + `${times.length}: ${median(times).toFixed(3)} ms, longest ${Math.max(...times).toFixed(3)} ms`);
    const regulated = await presses(browser, 240, true);
    console.log(`the same with an LM317 at 0.6 times the voltage, median of ${regulated.length}: `
        + `${median(regulated).toFixed(3)} ms, longest ${Math.max(...regulated).toFixed(3)} ms`);

    const phone = await phonePresses(browser, 120);
    console.log(`on a phone, processor 4 x slower, after 3 s idle: first press painted ${phone.first.toFixed(1)} ms; `
        + `then over the grid, median of ${phone.times.length}: ${median(phone.times).toFixed(1)} ms, `
        + `longest ${Math.max(...phone.times).toFixed(1)} ms`);
    await browser.close();
})();
