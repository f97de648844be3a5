// SPDX-License-Identifier: MIT
// The browser edition's page against an empty page holding one button, both
// opened from disk in headless Chromium, each load in a fresh browser
// context, interleaved: the file's size, load to ready (the first frame
// painted once the focus is in the voltage field, or on the button), and
// one "Calcola" with its drawing. Medians.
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
// painted with the focus in place: the later of the two.
function watchReady() {
    document.addEventListener('focusin', () => {
        window.focusAt = performance.now();
    }, { once: true, capture: true });
    new PerformanceObserver((list) => {
        for (const entry of list.getEntries())
            if (entry.name === 'first-contentful-paint')
                window.paintedAt = entry.startTime;
    }).observe({ type: 'paint', buffered: true });
}

async function loadToReady(browser, file) {
    const context = await browser.createBrowserContext();
    const tab = await context.newPage();
    await tab.setViewport({ width: 1400, height: 720 });
    await tab.evaluateOnNewDocument(watchReady);
    await tab.goto(`file://${file}`, { waitUntil: 'load' });
    await tab.waitForFunction(() => window.focusAt !== undefined && window.paintedAt !== undefined);
    const ready = await tab.evaluate(() => Math.max(window.focusAt, window.paintedAt));
    await context.close();
    return ready;
}

// One press after another, each timed from the click to the results and
// the drawing shown (the window no longer busy).
async function presses(browser, count) {
    const tab = await browser.newPage();
    await tab.goto(`file://${page}`, { waitUntil: 'load' });
    for (const [index, text] of ['12', '1', '10'].entries())
        await tab.$eval(`[id="Text1(${index})"]`, (input, value) => { input.value = value; }, text);
    return tab.evaluate(async (count) => {
        const form = document.getElementById('Main_form');
        const button = document.getElementById('Command1');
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
            const done = pressed();
            const start = performance.now();
            button.click();
            await done;
            times.push(performance.now() - start);
        }
        return times;
    }, count);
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

    const ready = { button: [], page: [] };
    for (let load = 0; load < loads; ++load) {
        ready.button.push(await loadToReady(browser, emptyPage));
        ready.page.push(await loadToReady(browser, page));
    }
    const [button, calcolo] = [median(ready.button), median(ready.page)];
    console.log(`load to ready, median of ${loads}: empty page ${button.toFixed(1)} ms, `
        + `page ${calcolo.toFixed(1)} ms, ratio ${(calcolo / button).toFixed(2)}`);

    const times = await presses(browser, 200);
    console.log(`one "Calcola" with its drawing, median of ${times.length}: ${median(times).toFixed(3)} ms`);
    await browser.close();
})();
