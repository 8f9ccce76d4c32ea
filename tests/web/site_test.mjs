// The browser tests of the page around the game: the loading bar on a slow line, a file that does not come
// and the retry, the offline copy (a reload with the server stopped, the bytes of a first visit, a new version
// only between games), installability and the manifest, the hint to turn a phone held upright, the note to the
// player, and even pixels at scales that are no whole multiple. Run by scripts/web-test.
// Usage: node site_test.mjs URL SHOTS-FOLDER [DESKTOP-GAME]
import crypto from 'node:crypto';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';
import * as W from './lib.mjs';

const [url, shots] = process.argv.slice(2);
const P = W.L.press;
fs.mkdirSync(path.join(shots, 'canvas'), { recursive: true });

// ---- a server of the test's own: the site (read from URL) in a folder of its own below the root, as on any
// static host, counting the bytes it sends; it can answer a file with an error status, serve a changed file,
// and stop.

async function siteServer({ folder = '/games/wuxal/', port = 0 } = {}) {
    const files = new Map();
    const modified = new Date(Date.now() - 3600e3).toUTCString();
    const server = http.createServer(async (request, response) => {
        const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
        if (!name.startsWith(folder)) { response.writeHead(404).end(); return; }
        const file = name.slice(folder.length) || 'index.html';
        if (server.fail[file]) { response.writeHead(server.fail[file], { 'Content-Type': 'text/plain' }).end('failed on purpose'); return; }
        if (!files.has(file)) {
            const r = await fetch(new URL(file, url));
            files.set(file, r.ok ? { body: Buffer.from(await r.arrayBuffer()), type: r.headers.get('Content-Type') } : null);
        }
        const found = files.get(file);
        if (!found) { response.writeHead(404).end(); return; }
        const body = server.change[file] ? Buffer.from(server.change[file](found.body.toString('utf8'))) : found.body;
        // Validators as a static host sends them, so that the browser can revalidate what it holds.
        const tag = `"${crypto.createHash('sha1').update(body).digest('hex')}"`;
        if (request.headers['if-none-match'] === tag) { response.writeHead(304, { ETag: tag }).end(); return; }
        server.sent.push(file);
        response.writeHead(200, { 'Content-Type': found.type || 'application/octet-stream', 'Content-Length': body.length, ETag: tag, 'Last-Modified': modified });
        response.end(body);
    });
    server.fail = {};
    server.change = {};
    server.sent = [];   // the files sent whole (not answered 304)
    const sockets = new Set();
    let closedBytes = 0;
    server.on('connection', (socket) => {
        sockets.add(socket);
        socket.on('close', () => { closedBytes += socket.bytesWritten; sockets.delete(socket); });
    });
    server.bytes = () => closedBytes + [...sockets].reduce((n, s) => n + s.bytesWritten, 0);
    server.stop = () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); });
    await new Promise((resolve) => server.listen(port, '127.0.0.1', resolve));
    server.url = `http://127.0.0.1:${server.address().port}${folder}`;
    return server;
}

// Page errors, console errors and failed requests; but the line Chromium itself logs for a file that the server
// answered with an error status (`expected`, the file failed on purpose) is the browser's, not the page's.
function watch(page, expected = () => false) {
    const errors = [];
    page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
    page.on('console', (m) => {
        if (m.type() !== 'error') return;
        const at = m.location()?.url || '';
        if (m.text().startsWith('Failed to load resource') && expected(at)) return;
        errors.push(`console: ${m.text()} ${at}`);
    });
    page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
    return errors;
}
const errorsOf = (errors) => (errors.length ? errors.slice(0, 4).join('; ') : '');

async function firstPage(browser) {
    return (await browser.pages())[0] || browser.newPage();
}

const shot = (page, name) => page.screenshot({ path: path.join(shots, `${name}.png`) });

// ---- the loading bar, from the first moment, on a line of 1.5 Mbit/s

async function slowLine() {
    const server = await siteServer();
    const browser = await W.launch();
    try {
        const page = await firstPage(browser);
        const errors = watch(page);
        const cdp = await page.createCDPSession();
        await cdp.send('Network.enable');
        const rate = 1.5e6 / 8;
        await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: rate, uploadThroughput: rate });
        await page.goto(server.url, { waitUntil: 'domcontentloaded' });
        await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, { timeout: 10000 });
        const paint = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime);
        // The bar once the sizes are known: lit on the screenshot, its share below 100 and growing.
        await page.waitForFunction(() => /\d+ %/.test(document.getElementById('share').textContent), { timeout: 10000 });
        const first = Number(await page.$eval('#loading', (e) => e.getAttribute('aria-valuenow')));
        await W.sleep(1500);
        await shot(page, 'loading');
        const later = Number(await page.$eval('#loading', (e) => e.getAttribute('aria-valuenow')));
        const bar = await page.$eval('#bar', (e) => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.width, r.height]; });
        const pic = W.readPng(path.join(shots, 'loading.png'));
        let lit = 0;
        for (let y = Math.ceil(bar[1]); y < bar[1] + bar[3]; y++) {
            for (let x = Math.ceil(bar[0]); x < bar[0] + bar[2]; x++) {
                const i = (y * pic.w + x) * 4;
                if (pic.data[i] + pic.data[i + 1] + pic.data[i + 2] > 150) lit++;
            }
        }
        // The time of the first paint is a figure (scripts/bench-web has it against its goal), not a check.
        W.check('at 1.5 Mbit/s the loading bar is painted while the game comes in and shows the share coming in',
            lit > 0 && later > first && later < 100 && errors.length === 0,
            `first paint at ${paint.toFixed(0)} ms, ${lit} bright pixels on the bar, ${first} % then ${later} % 1.5 s later ${errorsOf(errors)}`);
    } finally {
        await W.close(browser);
        await server.stop();
    }
}

// ---- a file that does not come: named, with a retry that then works

async function missingFiles() {
    const server = await siteServer();
    try {
        for (const [file, status] of [['wuxal.js', 404], ['wuxal.wasm', 404], ['wuxal.data', 404], ['wuxal.js', 500], ['wuxal.wasm', 500], ['wuxal.data', 500]]) {
            const browser = await W.launch();
            try {
                const page = await firstPage(browser);
                const errors = watch(page, (at) => at.endsWith(`/${file}`));
                server.fail = { [file]: status };
                await page.goto(server.url, { waitUntil: 'load' });
                await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
                const text = await page.$eval('#problem-text', (e) => e.textContent);
                const blamesBrowser = /browser/i.test(text);
                server.fail = {};
                await page.click('#retry');
                await W.waitRunning(page);
                W.check(`${file} answered ${status}: the page names it, blames no browser, and "Try again" starts the game`,
                    text.includes(file) && text.includes(String(status)) && !blamesBrowser && errors.length === 0,
                    `"${text}" ${errorsOf(errors)}`);
            } finally {
                await W.close(browser);
            }
        }
        // A browser without WebAssembly: that, and only that, is the browser's fault.
        const browser = await W.launch();
        try {
            const page = await firstPage(browser);
            const errors = watch(page);
            await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
            await page.goto(server.url, { waitUntil: 'load' });
            await page.waitForSelector('#problem:not([hidden])', { timeout: 10000 });
            const text = await page.$eval('#problem-text', (e) => e.textContent);
            W.check('a browser without WebAssembly is told what it lacks', /WebAssembly/.test(text) && /browser/.test(text) &&
                errors.length === 0, `"${text}" ${errorsOf(errors)}`);
        } finally {
            await W.close(browser);
        }
    } finally {
        await server.stop();
    }
}

// ---- offline: the first visit's bytes, the note, a reload with the server stopped, a new version between games

const cacheNames = (page) => page.evaluate(() => caches.keys());

async function offline() {
    let server = await siteServer();
    const browser = await W.launch();
    try {
        const page = await firstPage(browser);
        const errors = watch(page);
        await W.startGame(page, server.url);
        await page.waitForFunction(() => /offline/.test(document.getElementById('word').textContent) &&
            !document.getElementById('word').classList.contains('gone'), { timeout: 15000 });
        await shot(page, 'offline');
        await page.evaluate(() => navigator.serviceWorker.ready);
        const bytes = server.bytes();
        const twice = server.sent.filter((f, i) => server.sent.indexOf(f) !== i);
        W.check('the first visit, offline copy included, stays within 3 MB and sends no file twice',
            bytes <= 3e6 && twice.length === 0, `${bytes} bytes sent; sent twice: ${twice.join(', ') || 'none'}`);
        const gone = await page.waitForFunction(() => document.getElementById('word').classList.contains('gone'), { timeout: 10000 }).then(() => true, () => false);
        W.check('the page says once, for a few seconds, that it is ready offline', gone);

        const port = server.address().port;
        await server.stop();
        await W.startGame(page);
        const again = await page.evaluate(() => document.getElementById('word').textContent);
        W.check('with the server stopped a reload plays, and says nothing of offline again',
            (await W.state(page)) === 'running' && again === '' && errors.length === 0, errorsOf(errors));

        // A new version of the site (its worker changed) arrives while a game runs: it waits, and takes over
        // once the game has ended.
        server = await siteServer({ port });
        server.change['service-worker.js'] = (text) => text.replace(/const VERSION = '[^']*'/, "const VERSION = 'next'");
        await W.startGame(page);
        await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
        await page.waitForFunction(() => navigator.serviceWorker.getRegistration().then((r) => !!r.waiting), { timeout: 15000 });
        await W.sleep(500);
        const during = await cacheNames(page);
        const oldStays = during.length === 2 && during.some((n) => n.endsWith(' next'));
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 10000 });
        await page.waitForFunction(() => caches.keys().then((names) => names.length === 1 && names[0].endsWith(' next')), { timeout: 10000 })
            .catch(() => {});
        const after = await cacheNames(page);
        W.check('a new version waits while a game runs and takes over when it has ended',
            oldStays && after.length === 1 && after[0].endsWith(' next') && errors.length === 0,
            `during the game ${JSON.stringify(during)}, after it ${JSON.stringify(after)} ${errorsOf(errors)}`);
    } finally {
        await W.close(browser);
        await server.stop();
    }
}

// ---- installable, with a manifest that has what an installed game needs

function pngSize(bytes) {
    return bytes.toString('latin1', 1, 4) === 'PNG' ? [bytes.readUInt32BE(16), bytes.readUInt32BE(20)] : null;
}

async function installable() {
    const server = await siteServer();
    const browser = await W.launch();
    try {
        const page = await firstPage(browser);
        await W.startGame(page, server.url);
        const cdp = await page.createCDPSession();
        const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
        W.check('Chromium finds the page installable', installabilityErrors.length === 0, JSON.stringify(installabilityErrors));

        const href = await page.$eval('link[rel=manifest]', (l) => l.href);
        const m = await (await fetch(href)).json();
        const sizeOf = async (src) => pngSize(Buffer.from(await (await fetch(new URL(src, href))).arrayBuffer()));
        const wrong = [];
        if (m.name !== 'Wuxal' || !m.short_name) wrong.push(`name ${m.name}, short name ${m.short_name}`);
        if (!['fullscreen', 'standalone'].includes(m.display) || m.orientation !== 'landscape') wrong.push(`display ${m.display}, orientation ${m.orientation}`);
        if (!/^#[0-9a-f]{6}$/i.test(m.theme_color) || !/^#[0-9a-f]{6}$/i.test(m.background_color)) wrong.push('colours');
        // Relative addresses only: the site works from any folder.
        const addresses = [m.start_url, m.scope, ...m.icons.map((i) => i.src)];
        if (addresses.some((a) => /^(\/|[a-z]+:)/i.test(a))) wrong.push(`addresses ${addresses}`);
        for (const [size, purpose] of [[192, 'any'], [512, 'any'], [512, 'maskable']]) {
            const icon = m.icons.find((i) => i.sizes === `${size}x${size}` && (i.purpose || 'any').split(' ').includes(purpose));
            const real = icon && await sizeOf(icon.src);
            if (!real || real[0] !== size || real[1] !== size) wrong.push(`${purpose} icon of ${size}: ${icon ? real : 'none'}`);
        }
        const apple = await page.$eval('link[rel=apple-touch-icon]', (l) => [l.href, l.getAttribute('sizes')]);
        const appleSize = await sizeOf(apple[0]);
        if (apple[1] !== '180x180' || !appleSize || appleSize[0] !== 180 || appleSize[1] !== 180) wrong.push(`apple-touch-icon ${apple[1]} ${appleSize}`);
        W.check('the manifest: name, display, landscape, colours, relative addresses, icons of the sizes it names',
            wrong.length === 0, wrong.join('; '));
    } finally {
        await W.close(browser);
        await server.stop();
    }
}

// ---- a phone: the hint to turn it when upright, none sideways; the first tap asks for the whole screen

async function phone() {
    const hint = (page) => page.$eval('#turn', (e) => {
        const r = e.getBoundingClientRect();
        const c = document.getElementById('canvas').getBoundingClientRect();
        const style = getComputedStyle(e);
        return { shown: style.display !== 'none' && r.height > 0, text: e.textContent.trim(), passes: style.pointerEvents === 'none',
            clear: r.bottom <= c.top || r.top >= c.bottom };
    });
    const browser = await W.launch({ width: 390, height: 844, touch: true });
    try {
        const page = await firstPage(browser);
        const errors = watch(page);
        await W.startGame(page, url);
        const upright = await hint(page);
        const before = await W.canvasPicture(page);
        await W.tap(page, P.cup);
        await W.waitStill(page);
        const rolled = !(await W.canvasPicture(page)).data.equals(before.data);
        const whole = await page.evaluate(() => document.fullscreenElement === document.documentElement);
        // The picture without the note that the page is ready offline.
        await page.evaluate(() => Module.onNote(''));
        await W.sleep(500);
        await shot(page, 'phone-upright');
        W.check('a phone upright: a hint to turn it, clear of the game, which plays on under it',
            upright.shown && /turn/i.test(upright.text) && upright.passes && upright.clear && rolled, JSON.stringify(upright));
        W.check('on a phone the first tap asks for the whole screen', whole && errors.length === 0, errorsOf(errors));

        await page.setViewport({ width: 844, height: 390, hasTouch: true });
        await W.waitStill(page);
        const sideways = await hint(page);
        const box = await page.$eval('#canvas', (c) => { const r = c.getBoundingClientRect(); return [r.width, r.height]; });
        await shot(page, 'phone-sideways');
        W.check('a phone sideways: no hint, the game in the largest 4:3 box', !sideways.shown && box[0] === 520 && box[1] === 390,
            `box ${box}`);
    } finally {
        await W.close(browser);
    }
    // A window taller than wide on a computer is no phone held upright.
    const desktop = await W.launch({ width: 600, height: 900 });
    try {
        const page = await firstPage(desktop);
        await W.startGame(page, url);
        W.check('a tall window with a mouse shows no hint to turn', !(await hint(page)).shown);
    } finally {
        await W.close(desktop);
    }
}

// ---- notes to the player (Module.onNote): over the game, letting presses through, gone after a few seconds

async function notes() {
    const browser = await W.launch();
    try {
        const page = await firstPage(browser);
        const errors = watch(page);
        await W.startGame(page, url);
        const seen = () => page.$eval('#word', (e) => {
            const r = e.getBoundingClientRect();
            const hit = document.elementFromPoint(r.left + r.width / 2, r.top + r.height / 2);
            return { text: e.textContent, shown: !e.classList.contains('gone'), through: hit && hit.id === 'canvas' };
        });
        await page.evaluate(() => Module.onNote('Scores cannot be kept this time.'));
        await W.sleep(500);
        const one = await seen();
        await page.evaluate(() => Module.onNote('Your scores could not be stored; the next save tries again.'));
        const two = await seen();
        await page.evaluate(() => Module.onNote(''));
        const cleared = await seen();
        await page.evaluate(() => Module.onNote('Scores cannot be kept this time.'));
        const fades = await page.waitForFunction(() => document.getElementById('word').classList.contains('gone'), { timeout: 10000 }).then(() => true, () => false);
        W.check('a note shows over the game, lets presses through to it, gives way to the next, clears on "" and goes by itself',
            one.shown && one.through && one.text.startsWith('Scores cannot') && two.shown && two.text.startsWith('Your scores') &&
            !cleared.shown && fades && errors.length === 0, `${JSON.stringify([one, two, cleared])} ${errorsOf(errors)}`);
    } finally {
        await W.close(browser);
    }
}

// ---- even pixels: a fixture of single white columns, every seventh, drawn into the game's canvas; on the
// screenshot each white column's light (its screen pixels' brightness summed over its stretch, in game pixels)
// should be the same at any scale. Seven game pixels are no whole number of screen pixels at these scales, so
// the columns fall at every offset to the screen's pixels. Nearest-neighbour scaling at 1.6 draws some one
// screen pixel wide and some two, a spread of 2; at 2.25 a spread of 1.5; at 0.8125 it drops columns.

async function evenPixels() {
    const browser = await W.launch();
    try {
        const page = await firstPage(browser);
        await W.startGame(page, url);
        for (const [w, h, whole] of [[1366, 768, false], [1920, 1080, false], [844, 390, false], [1280, 960, true]]) {
            await page.setViewport({ width: w, height: h });
            await W.sleep(300);
            const r = await page.evaluate(() => {
                const c = document.getElementById('canvas');
                const g = c.getContext('2d');
                const d = g.createImageData(c.width, c.height);
                for (let i = 0; i < d.data.length; i += 4) {
                    const v = ((i / 4) % c.width) % 7 === 0 ? 255 : 0;
                    d.data[i] = d.data[i + 1] = d.data[i + 2] = v; d.data[i + 3] = 255;
                }
                g.putImageData(d, 0, 0);
                const b = c.getBoundingClientRect();
                const s = getComputedStyle(c);
                return { box: [b.left, b.top, b.width, b.height], bare: s.borderLeftWidth === '0px' && s.paddingLeft === '0px' };
            });
            await W.sleep(200);
            const file = path.join(shots, 'canvas', `pixels-${w}x${h}.png`);
            await page.screenshot({ path: file });
            const pic = W.readPng(file);
            const [left, top, bw, bh] = r.box;
            const s = bw / 640;
            const y = Math.floor(top + bh / 2);
            const lights = [];
            let grey = 0;
            for (let gx = 7; gx < 630; gx += 7) {
                const a = left + (gx - 3) * s; const e = left + (gx + 4) * s;
                let light = 0;
                for (let x = Math.floor(a); x < Math.ceil(e); x++) {
                    const v = pic.data[(y * pic.w + x) * 4] / 255;
                    light += v * (Math.min(e, x + 1) - Math.max(a, x));
                    if (v > 0.1 && v < 0.9) grey++;
                }
                lights.push(light / s);
            }
            const spread = Math.max(...lights) / Math.min(...lights);
            const fits = Math.abs(bw - Math.min(w, h * 4 / 3)) < 1 && Math.abs(bh - Math.min(h, w * 3 / 4)) < 1;
            const even = whole ? spread < 1.02 && grey === 0 : spread < 1.42;
            W.check(`${w} x ${h} (scale ${s.toFixed(4)}): the largest 4:3 box, no border or padding, every game column as bright as the next${whole ? ', sharp' : ''}`,
                fits && r.bare && even, `light per column ${Math.min(...lights).toFixed(3)} to ${Math.max(...lights).toFixed(3)} (spread ${spread.toFixed(3)}), ${grey} grey screen pixels`);
        }
    } finally {
        await W.close(browser);
    }
}

const parts = [slowLine, missingFiles, offline, installable, phone, notes, evenPixels];
for (const part of parts) {
    try {
        await part();
    } catch (e) {
        W.check(`${part.name} ran to its end`, false, e.stack || String(e));
    }
}
process.exit(W.summary('site test') ? 0 : 1);
