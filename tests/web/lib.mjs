// What the browser tests and the web figures share: the browser, the page's contract, pressing and tapping in
// the game's coordinates, reading the canvas, and recognising the game's pictures on it.
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

export const ROOT = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../..');
export const L = JSON.parse(fs.readFileSync(path.join(ROOT, 'tests/web/layout.json'), 'utf8'));
const [W, H] = L.screen;

// ---- checks, counted like scripts/lib.sh's check and summary

let passed = 0;
let failed = 0;
export function check(what, ok, detail = '') {
    if (ok) passed++; else failed++;
    console.log(`${ok ? 'ok' : 'FAILED'}: ${what}${detail ? ` (${detail})` : ''}`);
    return ok;
}
// The check that a page had no page errors and no console errors (openPage gathers them).
export function errorsCheck(what, errors) {
    return check(`${what}: no page errors and no console errors`, errors.length === 0, errors.slice(0, 5).join('; '));
}
export function summary(what) {
    console.log(`${what}: ${passed} passed, ${failed} failed`);
    return failed === 0;
}

// ---- the browser: a new empty profile for each browser, removed when it closes

export async function launch({ width = W, height = H, touch = false } = {}) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'wuxal-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
        headless: true,
        defaultViewport: { width, height, hasTouch: touch },
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
            '--disable-component-update', '--disable-sync'],
    });
    browser.profile = profile;
    return browser;
}

// Closes the browser and removes its profile.
export async function close(browser) {
    await browser.close();
    fs.rmSync(browser.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 100 });
}

// A page that records every page error and console error, for the check that there are none.
export async function openPage(browser, errors) {
    const page = (await browser.pages())[0] || await browser.newPage();
    page.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
    page.on('console', (m) => { if (m.type() === 'error') errors.push(`console: ${m.text()}`); });
    page.on('requestfailed', (r) => errors.push(`request failed: ${r.url()} ${r.failure()?.errorText}`));
    return page;
}

// Loads (or reloads) the game and waits until its first frame is on the canvas.
export async function startGame(page, url) {
    if (url) await page.goto(url, { waitUntil: 'load' }); else await page.reload({ waitUntil: 'load' });
    await waitRunning(page);
}

// Waits until the page runs the game and its first picture is complete.
export async function waitRunning(page) {
    await page.waitForFunction(() => document.body.dataset.state === 'running', { timeout: 30000 });
    await waitStill(page);
}

export const state = (page) => page.evaluate(() => document.body.dataset.state);
export const saves = (page) => page.evaluate(() => window.wuxalSaves);

// Waits until the page has finished more saves than `before`.
export async function waitSaves(page, before, timeout = 10000) {
    await page.waitForFunction((n) => window.wuxalSaves > n, { timeout }, before);
}

// ---- where a point of the game's screen lies on the page, whatever the CSS size of the canvas

export async function pageXY(page, [x, y]) {
    const r = await page.evaluate(() => {
        const b = document.getElementById('canvas').getBoundingClientRect();
        return [b.left, b.top, b.width, b.height];
    });
    return [r[0] + (x + 0.5) * r[2] / W, r[1] + (y + 0.5) * r[3] / H];
}

// Where a point of the game's screen lies on the page, at fractions of the game's pixels: [0, 0] is the canvas's
// corner, where pageXY's [0, 0] is the middle of its first pixel.
export async function pagePoint(page, [x, y]) {
    return pageXY(page, [x - 0.5, y - 0.5]);
}

// A tap at a point of the game's screen given at fractions of its pixels (pagePoint's).
export async function tapPoint(page, at) {
    const [x, y] = await pagePoint(page, at);
    await page.touchscreen.tap(x, y);
}

export async function press(page, at) {
    await pressPage(page, await pageXY(page, at));
}

// A press at a point of the page (pageXY's answer).
export async function pressPage(page, [x, y]) {
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.up();
}

export async function tap(page, at) {
    const [x, y] = await pageXY(page, at);
    await page.touchscreen.tap(x, y);
}

// A finger put down at `from`, moved in steps to `to` and lifted.
export async function drag(page, from, to, steps = 12) {
    const [x0, y0] = await pageXY(page, from);
    const [x1, y1] = await pageXY(page, to);
    await page.touchscreen.touchStart(x0, y0);
    for (let i = 1; i <= steps; i++) {
        await page.touchscreen.touchMove(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
        await sleep(20);
    }
    await page.touchscreen.touchEnd();
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// ---- the canvas

// Runs in the page: the canvas's backing store as RGBA, copied through a 2D canvas whatever context the game
// draws with; as [width, height, base64 of the bytes], or only as a hash of them when `hashOnly`.
function readCanvas(hashOnly) {
    const c = document.getElementById('canvas');
    const s = document.createElement('canvas');
    s.width = c.width;
    s.height = c.height;
    const g = s.getContext('2d', { willReadFrequently: true });
    g.drawImage(c, 0, 0);
    const d = g.getImageData(0, 0, s.width, s.height).data;
    if (hashOnly) {
        const words = new Uint32Array(d.buffer);
        let h = 2166136261;
        for (let i = 0; i < words.length; i++) h = Math.imul(h ^ words[i], 16777619);
        return h;
    }
    let text = '';
    for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return [s.width, s.height, btoa(text)];
}

export async function canvasPicture(page) {
    const b64 = await page.evaluate(readCanvas, false);
    return { w: b64[0], h: b64[1], channels: 4, data: Buffer.from(b64[2], 'base64') };
}

// Waits until the canvas has not changed for `quiet` ms: a roll, a pick's counting or a fade is over. The
// longest still moment inside an animation, the roll's lying still (pauses.lie in layout.json), is shorter.
export async function waitStill(page, { quiet = 700, timeout = 30000 } = {}) {
    const hash = () => page.evaluate(readCanvas, true);
    const end = Date.now() + timeout;
    let last = await hash();
    let since = Date.now();
    while (Date.now() < end) {
        await sleep(100);
        const now = await hash();
        if (now !== last) { last = now; since = Date.now(); } else if (Date.now() - since >= quiet) return true;
    }
    throw new Error('the canvas did not come to rest');
}

// ---- pictures: a small PNG reader (8-bit grey, RGB, RGBA; what the game's images, Chromium's screenshots and
// ImageMagick's PNG24 are) and a writer for the canvas pictures

export function readPng(file) {
    const buf = fs.readFileSync(file);
    let at = 8;
    let w = 0; let h = 0; let type = 0;
    const idat = [];
    while (at < buf.length) {
        const n = buf.readUInt32BE(at);
        const kind = buf.toString('latin1', at + 4, at + 8);
        const body = buf.subarray(at + 8, at + 8 + n);
        if (kind === 'IHDR') {
            w = body.readUInt32BE(0); h = body.readUInt32BE(4); type = body[9];
            if (body[8] !== 8 || body[12] !== 0 || ![0, 2, 4, 6].includes(type)) throw new Error(`${file}: unsupported PNG`);
        } else if (kind === 'IDAT') idat.push(body);
        at += 12 + n;
    }
    const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[type];
    const raw = zlib.inflateSync(Buffer.concat(idat));
    const stride = w * channels;
    const out = Buffer.alloc(w * h * 4);
    const line = Buffer.alloc(stride);
    const prev = Buffer.alloc(stride);
    for (let y = 0; y < h; y++) {
        const f = raw[y * (stride + 1)];
        raw.copy(line, 0, y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let i = 0; i < stride; i++) {
            const a = i >= channels ? line[i - channels] : 0;
            const b = prev[i];
            const c = i >= channels ? prev[i - channels] : 0;
            let p = 0;
            if (f === 1) p = a; else if (f === 2) p = b; else if (f === 3) p = (a + b) >> 1;
            else if (f === 4) { const q = a + b - c; const pa = Math.abs(q - a); const pb = Math.abs(q - b); const pc = Math.abs(q - c); p = pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
            line[i] = (line[i] + p) & 255;
        }
        line.copy(prev);
        for (let x = 0; x < w; x++) {
            const s = x * channels; const d = (y * w + x) * 4;
            if (channels <= 2) { out[d] = out[d + 1] = out[d + 2] = line[s]; out[d + 3] = channels === 2 ? line[s + 1] : 255; } else {
                out[d] = line[s]; out[d + 1] = line[s + 1]; out[d + 2] = line[s + 2]; out[d + 3] = channels === 4 ? line[s + 3] : 255;
            }
        }
    }
    return { w, h, channels: 4, data: out };
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
});
function chunk(kind, body) {
    const head = Buffer.alloc(8);
    head.writeUInt32BE(body.length, 0);
    head.write(kind, 4, 'latin1');
    let c = 0xffffffff;
    for (const b of Buffer.concat([head.subarray(4), body])) c = crcTable[(c ^ b) & 255] ^ (c >>> 8);
    const tail = Buffer.alloc(4);
    tail.writeUInt32BE((c ^ 0xffffffff) >>> 0, 0);
    return Buffer.concat([head, body, tail]);
}

// Writes a picture as an RGB PNG (the canvas is opaque).
export function writePng(file, pic) {
    const rows = Buffer.alloc((pic.w * 3 + 1) * pic.h);
    for (let y = 0; y < pic.h; y++) {
        for (let x = 0; x < pic.w; x++) {
            const s = (y * pic.w + x) * 4; const d = y * (pic.w * 3 + 1) + 1 + x * 3;
            rows[d] = pic.data[s]; rows[d + 1] = pic.data[s + 1]; rows[d + 2] = pic.data[s + 2];
        }
    }
    const ihdr = Buffer.alloc(13);
    ihdr.writeUInt32BE(pic.w, 0); ihdr.writeUInt32BE(pic.h, 4); ihdr[8] = 8; ihdr[9] = 2;
    fs.mkdirSync(path.dirname(file), { recursive: true });
    fs.writeFileSync(file, Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', ihdr),
        chunk('IDAT', zlib.deflateSync(rows)), chunk('IEND', Buffer.alloc(0))]));
}

export const image = (name) => readPng(path.join(ROOT, 'images', name));

// The mean difference per pixel and channel between the screen's (sx, sy, w, h) and the picture's (px, py),
// over the picture's opaque pixels only (a die's see-through corners show the tray).
export function difference(screen, sx, sy, pic, px, py, w, h) {
    let sum = 0; let n = 0;
    for (let y = 0; y < h; y++) {
        for (let x = 0; x < w; x++) {
            const p = ((py + y) * pic.w + px + x) * 4;
            if (pic.data[p + 3] < 255) continue;
            const s = ((sy + y) * screen.w + sx + x) * 4;
            for (let c = 0; c < 3; c++) sum += Math.abs(screen.data[s + c] - pic.data[p + c]);
            n++;
        }
    }
    return n ? sum / (3 * n) : Infinity;
}

// A cut (x, y, w, h) of a picture, to serve as a candidate at (0, 0).
export function cut(pic, x, y, w, h) {
    const data = Buffer.alloc(w * h * 4);
    for (let r = 0; r < h; r++) pic.data.copy(data, r * w * 4, ((y + r) * pic.w + x) * 4, ((y + r) * pic.w + x + w) * 4);
    return { w, h, channels: 4, data };
}

// The best of the candidates ({name, pic}) for the screen's cell at (x, y), or null when even the best is far
// off: the cell shows none of them. The pictures are blitted unchanged, so a shown one matches within the
// rounding of a 16-bit screen (under 8 per channel).
export function recognise(screen, x, y, candidates, w, h, within = 8) {
    let best = null;
    for (const c of candidates) {
        const d = difference(screen, x, y, c.pic, 0, 0, w ?? c.pic.w, h ?? c.pic.h);
        if (!best || d < best.d) best = { name: c.name, d };
    }
    return best && best.d <= within ? best.name : null;
}

// ---- what the game shows

let pictures = null;
function gamePictures() {
    if (pictures) return pictures;
    const F = L.field;
    const sheet = image('int.png');
    const plate = image('int1.png');
    const [gw, gh] = L.table.glyph;
    const small = image('kabc.png');
    const big = image('gabc.png');
    const glyphs = [];
    const letters = 'abcdefghijklmnopqrstuvwxyz ._';
    for (let n = 0; n < letters.length; n++) {
        glyphs.push({ name: letters[n], pic: cut(small, n * gw, 0, gw, gh) });
        glyphs.push({ name: letters[n].toUpperCase(), pic: cut(big, n * gw, 0, gw, gh) });
    }
    pictures = {
        sheetDigits: Array.from({ length: 10 }, (_, d) => ({ name: String(d), pic: cut(sheet, F.digitPitch * d, 0, F.digit[0], F.digit[1]) })),
        plateDigits: Array.from({ length: 10 }, (_, d) => ({ name: String(d), pic: cut(plate, L.plateDigit * d, 0, L.plateDigit, L.plateDigit) })),
        // w1.gif is the blank die (value 0), w1.png to w6.png the faces; their corners are see-through.
        dice: [{ name: 0, pic: gifAsPng('w1.gif') }].concat([1, 2, 3, 4, 5, 6].map((v) => ({ name: v, pic: image(`w${v}.png`) }))),
        glyphs,
        switches: image('menu6.png'),
        tableBackground: image('highscore.png'),
    };
    return pictures;
}

// The blank die is a GIF; the tests read it through ImageMagick's PNG output, made once per run.
function gifAsPng(name) {
    const out = path.join(os.tmpdir(), `wuxal-web-${process.pid}-${name}.png`);
    if (!fs.existsSync(out)) {
        const r = spawnSync('convert', [path.join(ROOT, 'images', name), `PNG32:${out}`]);
        if (r.status !== 0) throw new Error(`convert ${name}: ${r.stderr}`);
    }
    const pic = readPng(out);
    fs.rmSync(out, { force: true });
    return pic;
}
// The number in a sheet field whose top is at y: its three digit cells read against the digits and against
// the same cells of the empty field (`empty`, the canvas at the start of a game). Returns the number, '' for an
// empty field, or null when a cell shows something else.
export function fieldValue(screen, empty, y) {
    const F = L.field;
    const cells = F.digitX.map((dx) => {
        const x = F.x + dx; const yy = y + F.digitY;
        const blank = { name: '', pic: cut(empty, x, yy, F.digit[0], F.digit[1]) };
        return recognise(screen, x, yy, [blank, ...gamePictures().sheetDigits]);
    });
    if (cells.includes(null)) return null;
    const text = cells.join('');
    return text === '' ? '' : Number(text);
}

export const rowValue = (screen, empty, n) => fieldValue(screen, empty, L.field.rowY[n]);
export const totalValue = (screen, empty, which) => fieldValue(screen, empty, L.field.totalY[which]);

// The value a die shows with its top-left corner at (x, y), or null.
export function dieValue(screen, [x, y]) {
    return recognise(screen, x, y, gamePictures().dice);
}

// The rolls left, from the digit above the tray.
// A die near `at` (within 4 pixels: the finger's last move is rounded to the game's pixels): its place and value.
export function findDie(screen, [x, y]) {
    for (let r = 0; r <= 4; r++) {
        for (let dy = -r; dy <= r; dy++) {
            for (let dx = -r; dx <= r; dx++) {
                const v = dieValue(screen, [x + dx, y + dy]);
                if (v !== null) return { at: [x + dx, y + dy], value: v };
            }
        }
    }
    return null;
}

export function rollsLeft(screen) {
    const r = recognise(screen, L.rollsDigitAt[0], L.rollsDigitAt[1], gamePictures().plateDigits);
    return r === null ? null : Number(r);
}

// Row r of the high-score table: its name (trailing blanks cut) and score, as drawn. The score's digit cells
// overlap (they stand closer than a cell is wide) and are drawn hundreds first, so only the part of a cell that
// the next one leaves uncovered is compared.
export function tableRow(screen, r) {
    const T = L.table; const p = gamePictures();
    const y = T.rowY[r];
    let name = '';
    for (let c = 0; c < T.nameCells; c++) {
        const g = recognise(screen, T.nameX + c * T.glyph[0], y, p.glyphs);
        name += g === null ? '?' : g;
    }
    let score = '';
    for (let i = 0; i < 3; i++) {
        const x = T.digitX[i];
        const w = i < 2 ? T.digitX[i + 1] - x : L.plateDigit;
        const blank = { name: '', pic: cut(p.tableBackground, x, y, w, L.plateDigit) };
        const d = recognise(screen, x, y, [blank, ...p.plateDigits], w, L.plateDigit);
        score += d === null ? '?' : d;
    }
    return { name: name.replace(/[ _]+$/, ''), score: /^\d+$/.test(score) ? Number(score) : score };
}

// Whether the menu's switch n (0 sound effects, 1 music) shows on (true), off (false) or neither (null).
export function switchOn(screen, n) {
    const S = L.switches; const pic = gamePictures().switches;
    const [x, y] = S.at[n];
    const on = { name: true, pic: cut(pic, 0, 0, S.width, pic.h) };
    const off = { name: false, pic: cut(pic, S.offX, 0, S.width, pic.h) };
    return recognise(screen, x, y, [on, off]);
}

// ---- the record in IndexedDB

// Every file the page keeps in IndexedDB whose path ends with `name`, as [database, store, key, value]; the
// value is emscripten's IDBFS entry ({timestamp, mode, contents}).
export async function storedFiles(page, name) {
    return page.evaluate(async (name) => {
        const found = [];
        const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
        for (const info of await indexedDB.databases()) {
            const db = await request(indexedDB.open(info.name));
            for (const store of db.objectStoreNames) {
                const t = db.transaction(store, 'readonly').objectStore(store);
                const keys = await request(t.getAllKeys());
                for (const key of keys) {
                    if (typeof key !== 'string' || !key.endsWith(name)) continue;
                    const value = await request(db.transaction(store, 'readonly').objectStore(store).get(key));
                    if (value && value.contents) found.push([info.name, store, key, Array.from(value.contents, (b) => b & 255)]);
                }
            }
            db.close();
        }
        return found;
    }, name);
}

// The bytes of the stored wuxal.conf, or null when there is not exactly one.
export async function storedRecord(page) {
    const files = await storedFiles(page, '/wuxal.conf');
    return files.length === 1 ? Buffer.from(files[0][3]) : null;
}

// Puts `bytes` into the stored wuxal.conf in place of what is there, keeping the entry's other fields.
export async function replaceRecord(page, bytes) {
    return page.evaluate(async (bytes) => {
        const request = (r) => new Promise((resolve, reject) => { r.onsuccess = () => resolve(r.result); r.onerror = () => reject(r.error); });
        let replaced = 0;
        for (const info of await indexedDB.databases()) {
            const db = await request(indexedDB.open(info.name));
            for (const store of db.objectStoreNames) {
                const keys = await request(db.transaction(store, 'readonly').objectStore(store).getAllKeys());
                for (const key of keys) {
                    if (typeof key !== 'string' || !key.endsWith('/wuxal.conf')) continue;
                    const t = db.transaction(store, 'readwrite').objectStore(store);
                    const value = await request(t.get(key));
                    value.contents = new value.contents.constructor(bytes);
                    value.timestamp = new Date();
                    await request(db.transaction(store, 'readwrite').objectStore(store).put(value, key));
                    replaced++;
                }
            }
            db.close();
        }
        return replaced;
    }, Array.from(bytes));
}

// ---- the rules of the sheet's categories, to check the points a row received against the dice shown

export function points(row, dice) {
    const count = [0, 0, 0, 0, 0, 0, 0];
    for (const d of dice) count[d]++;
    const sum = dice.reduce((a, b) => a + b, 0);
    const most = Math.max(...count.slice(1));
    const same = Math.max(...count); // blank dice count as equal values here
    const run = (n) => [1, 2, 3].slice(0, 7 - n).some((s) => [...Array(n).keys()].every((k) => count[s + k] > 0));
    switch (row) {
    case 7: return same >= 3 ? sum : 0;
    case 8: return same >= 4 ? sum : 0;
    case 9: return count[0] === 0 && (most === 5 || (count.includes(3) && count.includes(2))) ? 25 : 0;
    case 10: return run(4) ? 30 : 0;
    case 11: return run(5) ? 40 : 0;
    case 12: return count[0] === 0 && most === 5 ? 50 : 0;
    case 13: return sum;
    default: return count[row] * row;
    }
}

// ---- comparing two pictures of a screen

// The named places of a screen ('start' or another game screen, 'menu', 'table'), to say where two pictures
// of it differ.
function places(screen) {
    const F = L.field; const T = L.table; const S = L.switches; const d = L.die.size; const B = L.label;
    const list = [];
    const switchHeight = gamePictures().switches.h;
    if (screen === 'menu') S.at.forEach(([x, y], i) => list.push([i ? 'music switch' : 'sound switch', x, y, S.width, switchHeight]));
    if (screen === 'table') {
        T.rowY.forEach((y, r) => {
            list.push([`table row ${r} name`, T.nameX, y, T.nameCells * T.glyph[0], T.glyph[1]]);
            list.push([`table row ${r} score`, T.digitX[0], y, T.digitX[2] + L.plateDigit - T.digitX[0], L.plateDigit]);
        });
    }
    if (screen === 'start' || screen === 'game') {
        L.die.starts.forEach(([x, y], i) => list.push([`die ${i + 1}`, x, y, d, d]));
        list.push(['rolls-left digit', ...L.rollsDigitAt, L.plateDigit, L.plateDigit]);
        list.push(['cup', ...L.cup.at, ...L.cup.size]);
        // a row's label (from the lower rows' labels, the leftmost) and its field
        const left = Math.min(B.upperX, B.lowerX);
        const rowHeight = Math.max(B.upperSize[1], B.lowerSize[1]);
        for (let n = 1; n <= 13; n++) list.push([`sheet row ${n}`, left, F.rowY[n], F.x + F.size[0] - left, rowHeight]);
        for (const [k, y] of Object.entries(F.totalY)) list.push([`${k} field`, F.x, y, ...F.size]);
    }
    return list;
}

// How two pictures of one screen differ: the pixels that differ at all (`exact`), those that differ by more
// than `near` in a channel (`far`: more than the rounding of two ways of blending a see-through edge; where
// `darker` is given, a channel of b may also be that much further below a's), the largest difference in a
// channel (`most`), and where the differing pixels lie: by the named places of the screen, the rest as boxes
// of neighbouring 16-pixel tiles.
export function compare(a, b, screen, near = 2, darker = 0) {
    if (a.w !== b.w || a.h !== b.h) return { exact: a.w * a.h, far: a.w * a.h, most: 255, areas: [`sizes ${a.w}x${a.h} and ${b.w}x${b.h}`] };
    const named = places(screen);
    const byPlace = new Map();
    const tile = 16; const tw = Math.ceil(a.w / tile); const th = Math.ceil(a.h / tile);
    const box = new Map();
    let exact = 0; let far = 0; let most = 0;
    for (let y = 0; y < a.h; y++) {
        for (let x = 0; x < a.w; x++) {
            const i = (y * a.w + x) * 4;
            let step = 0;
            let beyond = false;
            for (let c = 0; c < 3; c++) {
                const d = a.data[i + c] - b.data[i + c];
                step = Math.max(step, Math.abs(d));
                if (d > near + darker || -d > near) beyond = true;
            }
            if (step === 0) continue;
            exact++;
            if (beyond) far++;
            most = Math.max(most, step);
            const place = named.find(([, px, py, w, h]) => x >= px && x < px + w && y >= py && y < py + h);
            if (place) {
                const p = byPlace.get(place[0]) || { n: 0, most: 0 };
                p.n++; p.most = Math.max(p.most, step);
                byPlace.set(place[0], p);
                continue;
            }
            const t = Math.floor(y / tile) * tw + Math.floor(x / tile);
            const bx = box.get(t) || { x0: x, y0: y, x1: x, y1: y, n: 0, most: 0 };
            bx.x0 = Math.min(bx.x0, x); bx.y0 = Math.min(bx.y0, y); bx.x1 = Math.max(bx.x1, x); bx.y1 = Math.max(bx.y1, y);
            bx.n++; bx.most = Math.max(bx.most, step);
            box.set(t, bx);
        }
    }
    const areas = [...byPlace].map(([name, p]) => `${name}: ${p.n} pixels, up to ${p.most} apart`);
    // Neighbouring tiles with differences make one box.
    const seen = new Set();
    for (const start of box.keys()) {
        if (seen.has(start)) continue;
        const area = { x0: Infinity, y0: Infinity, x1: -1, y1: -1, n: 0, most: 0 };
        const todo = [start]; seen.add(start);
        while (todo.length) {
            const t = todo.pop(); const bx = box.get(t);
            area.x0 = Math.min(area.x0, bx.x0); area.y0 = Math.min(area.y0, bx.y0); area.x1 = Math.max(area.x1, bx.x1); area.y1 = Math.max(area.y1, bx.y1);
            area.n += bx.n; area.most = Math.max(area.most, bx.most);
            const tx = t % tw; const ty = Math.floor(t / tw);
            for (let dy = -1; dy <= 1; dy++) {
                for (let dx = -1; dx <= 1; dx++) {
                    const nx = tx + dx; const ny = ty + dy; const nt = ny * tw + nx;
                    if (nx >= 0 && ny >= 0 && nx < tw && ny < th && box.has(nt) && !seen.has(nt)) { seen.add(nt); todo.push(nt); }
                }
            }
        }
        areas.push(`(${area.x0}, ${area.y0})..(${area.x1}, ${area.y1}): ${area.n} pixels, up to ${area.most} apart`);
    }
    return { exact, far, most, areas };
}
