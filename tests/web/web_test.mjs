// The browser tests of the web build: a whole game by mouse, the name entry and what a reload keeps, a game by
// touch, the end page, the sound output while silent, the pauses, and the screens that must look as on the
// desktop. Run by scripts/web-test.
// Usage: node web_test.mjs URL SHOTS-FOLDER [DESKTOP-GAME]
import fs from 'node:fs';
import path from 'node:path';
import { spawnSync } from 'node:child_process';
import * as W from './lib.mjs';

const [url, shots, desktopGame] = process.argv.slice(2);
const L = W.L;
const P = L.press;
const row = (n) => [L.rowPress.x, L.rowPress.y[n]];
const canvasShots = path.join(shots, 'canvas');
fs.mkdirSync(canvasShots, { recursive: true });

const DEFAULTS = fs.readFileSync(path.join(W.ROOT, 'tests/data/defaults.conf'));
const R = L.record;

// A page screenshot for people (the whole page, as a visitor sees it) and the canvas's own pixels. A note of the
// page's (as that the game is ready offline, on a first visit) is cleared first: the pictures show the game.
async function shoot(page, name, { canvas = true } = {}) {
    await page.evaluate(() => { if (window.Module && Module.onNote) Module.onNote(''); });
    await page.screenshot({ path: path.join(shots, `${name}.png`) });
    if (canvas) W.writePng(path.join(canvasShots, `${name}.png`), await W.canvasPicture(page));
}

async function act(page, how, at) {
    await how(page, at);
    await W.waitStill(page);
    return W.canvasPicture(page);
}

// Reads the five dice where a roll lands them; a kept die is looked for at `kept` ([x, y] or nothing).
function diceAfterRoll(screen, kept = {}) {
    return L.die.landings.map((at, i) => W.dieValue(screen, kept[i + 1] || at));
}

// The sheet's rows and totals as shown, and whether the totals add up: subtotal = upper rows, bonus 35 from a
// subtotal of 63, upper total = subtotal + bonus, grand total = all rows + bonus; a total stays empty until a
// row of its part has points.
function sheetAddsUp(screen, empty) {
    const rows = [0];
    for (let n = 1; n <= 13; n++) rows.push(W.rowValue(screen, empty, n));
    const t = Object.fromEntries(['subtotal', 'bonus', 'upper', 'grand'].map((k) => [k, W.totalValue(screen, empty, k)]));
    const used = (from, to) => rows.slice(from, to + 1).filter((v) => v !== '');
    const sum = (vs) => vs.reduce((a, b) => a + b, 0);
    const upper = used(1, 6);
    const sub = upper.length ? sum(upper) : '';
    const bonus = sub !== '' && sub >= 63 ? 35 : '';
    const want = {
        subtotal: sub,
        bonus,
        upper: sub === '' ? '' : sub + (bonus || 0),
        grand: used(1, 13).length ? sum(used(1, 13)) + (bonus || 0) : '',
    };
    const wrong = Object.keys(want).filter((k) => t[k] !== want[k]);
    return { rows, totals: t, ok: !rows.includes(null) && wrong.length === 0, wrong: wrong.map((k) => `${k} shows ${t[k]}, not ${want[k]}`) };
}

// The default record with a new score in row 0 (entering it blanks the row's moved name cells; the fresh rows
// below are all alike, so moving them down leaves their bytes as they were), a name and the sound switch.
function record({ score, name = [], sound = 1 }) {
    const r = Buffer.from(DEFAULTS);
    if (score !== undefined) {
        r.writeInt32BE(score, R.scoresAt);
        for (let c = 0; c < R.movedCells; c++) r.writeInt32BE(26, R.namesAt + R.intBytes * c);
    }
    name.forEach((code, c) => r.writeInt32BE(code, R.namesAt + R.intBytes * c));
    r.writeInt32BE(sound, R.soundAt);
    return r;
}

// The start of a game as the canvas shows it: the dice standing at their starts, three rolls, an empty sheet.
function isStartScreen(screen, empty) {
    const dice = L.die.starts.map((at) => W.dieValue(screen, at));
    const sheet = sheetAddsUp(screen, empty);
    return dice.every((d) => d !== null) && W.rollsLeft(screen) === 3 && sheet.rows.slice(1).every((v) => v === '') &&
        Object.values(sheet.totals).every((v) => v === '');
}

// ---- the whole game by mouse, the name, the switch and the reload; and the desktop's pictures of the same
async function mouseGame() {
    const errors = [];
    const browser = await W.launch();
    let final = null;
    try {
        const page = await W.openPage(browser, errors);
        // Counts the page's requests that the browser keep its storage (navigator.storage.persist).
        await page.evaluateOnNewDocument(() => {
            window.wuxalPersistAsked = 0;
            const persist = StorageManager.prototype.persist;
            StorageManager.prototype.persist = function () { window.wuxalPersistAsked++; return persist.call(this); };
        });
        await page.goto(url, { waitUntil: 'domcontentloaded' });
        const early = await W.state(page);
        await W.waitRunning(page);
        const mark = await page.evaluate(() => performance.getEntriesByName('wuxal-first-frame').length);
        W.check('the page loads, says loading, then running, and marks its first frame',
            ['loading', 'running'].includes(early) && mark === 1, `state at first ${early}, marks ${mark}`);

        await W.waitSaves(page, 0);
        const first = await W.storedRecord(page);
        W.check('the first start stores the default record byte for byte', first && first.equals(DEFAULTS),
            first ? `${first.length} bytes` : 'no single wuxal.conf in IndexedDB');

        const empty = await W.canvasPicture(page);
        W.check('the start screen: dice at their starts, three rolls left, an empty sheet', isStartScreen(empty, empty));
        await shoot(page, 'start');

        // The menu: both switches on; the sound switch turned off is saved.
        let screen = await act(page, W.press, P.toolbarMenu);
        await shoot(page, 'menu');
        const before = [W.switchOn(screen, 0), W.switchOn(screen, 1)];
        let saved = await W.saves(page);
        screen = await act(page, W.press, P.menuSoundEffects);
        await W.waitSaves(page, saved);
        const after = [W.switchOn(screen, 0), W.switchOn(screen, 1)];
        const off = await W.storedRecord(page);
        W.check('the menu turns the sound switch off and saves it', String(before) === 'true,true' &&
            String(after) === 'false,true' && off && off.equals(record({ sound: 0 })), `switches ${before} then ${after}`);

        await act(page, W.press, P.menuManual);
        await shoot(page, 'manual');
        await act(page, W.press, P.manualBack);
        screen = await act(page, W.press, P.menuNewGame);
        W.check('the menu starts a new game', isStartScreen(screen, empty));

        // Thirteen turns: one roll, then row n in turn n.
        const faults = [];
        let grand = 0;
        let lastDice = [];
        let askedBefore = null;
        for (let n = 1; n <= 13; n++) {
            screen = await act(page, W.press, P.cup);
            const dice = diceAfterRoll(screen);
            if (dice.includes(null) || W.rollsLeft(screen) !== 2) faults.push(`turn ${n}: dice ${dice}, rolls left ${W.rollsLeft(screen)}`);
            lastDice = dice;
            if (n === 7) await shoot(page, 'game');
            if (n === 13) {
                saved = await W.saves(page);
                askedBefore = await page.evaluate(() => window.wuxalPersistAsked);
                await W.press(page, row(n));
                break;
            }
            screen = await act(page, W.press, row(n));
            const sheet = sheetAddsUp(screen, empty);
            const want = dice.includes(null) ? null : W.points(n, dice);
            if (sheet.rows[n] !== want) faults.push(`turn ${n}: dice ${dice} give ${want} in row ${n}, the row shows ${sheet.rows[n]}`);
            if (!sheet.ok) faults.push(`turn ${n}: ${sheet.wrong.join(', ') || 'a field cannot be read'}`);
            if (W.rollsLeft(screen) !== 3) faults.push(`turn ${n + 1} starts with ${W.rollsLeft(screen)} rolls`);
            grand = sheet.totals.grand;
        }
        W.check('thirteen turns by mouse: every row gets the points of the dice shown, the totals add up',
            faults.length === 0, faults.slice(0, 4).join('; '));

        // Game over: the table with the new score in row 0, saved with a blank name.
        await W.waitSaves(page, saved, 30000);
        await W.waitStill(page);
        final = grand + W.points(13, lastDice);
        screen = await W.canvasPicture(page);
        let top = W.tableRow(screen, 0);
        W.check('the game ends on the table with the final score in row 0, saved', top.score === final &&
            (await W.storedRecord(page))?.equals(record({ score: final, sound: 0 })), `row 0 shows ${JSON.stringify(top)}, the sheet made ${final}`);
        const asked = await page.evaluate(() => window.wuxalPersistAsked);
        W.check('the page asks the browser to keep its storage once a score has entered the table, and only then',
            askedBefore === 0 && asked === 1, `asked ${askedBefore} times before the game over, ${asked} after`);

        // The name: W, u, X typed; a press beside the buttons saves it.
        await page.keyboard.down('Shift');
        await page.keyboard.press('KeyW');
        await page.keyboard.up('Shift');
        await page.keyboard.press('KeyU');
        await page.keyboard.down('Shift');
        await page.keyboard.press('KeyX');
        await page.keyboard.up('Shift');
        await W.waitStill(page);
        await shoot(page, 'name-entry');
        top = W.tableRow(await W.canvasPicture(page), 0);
        saved = await W.saves(page);
        await act(page, W.press, P.tableElsewhere);
        await W.waitSaves(page, saved);
        const named = await W.storedRecord(page);
        W.check('a typed name shows in the table and a press saves it byte for byte', top.name === 'WuX' &&
            named && named.equals(record({ score: final, name: [122, 20, 123], sound: 0 })), `row 0 shows "${top.name}"`);
        fs.writeFileSync(path.join(shots, 'wuxal.conf'), named || Buffer.alloc(0));

        // A reload keeps the table and the switch; the way there is the one the desktop's pictures take.
        await W.startGame(page);
        await shoot(page, 'reloaded-start');
        screen = await act(page, W.press, P.toolbarMenu);
        W.writePng(path.join(canvasShots, 'reloaded-menu.png'), screen);
        W.check('after a reload the sound switch is still off, the music switch on',
            W.switchOn(screen, 0) === false && W.switchOn(screen, 1) === true);
        await act(page, W.press, P.menuManual);
        W.writePng(path.join(canvasShots, 'reloaded-manual.png'), await W.canvasPicture(page));
        await act(page, W.press, P.manualBack);
        screen = await act(page, W.press, P.menuHighScores);
        await shoot(page, 'highscores');
        W.writePng(path.join(canvasShots, 'reloaded-table.png'), screen);
        const kept = W.tableRow(screen, 0);
        const rest = [1, 2, 3, 4, 5, 6, 7, 8].map((r) => W.tableRow(screen, r));
        W.check('after a reload the table shows the typed name and the score above eight fresh rows',
            kept.name === 'WuX' && kept.score === final && rest.every((r) => r.name === '...' && r.score === 0),
            `row 0 ${JSON.stringify(kept)}`);

        // Escape ends the game: the end page, whose button starts a new one.
        await page.keyboard.press('Escape');
        await page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 10000 });
        const shown = await page.$eval('#again', (b) => !b.hidden && getComputedStyle(b).display !== 'none' && b.getBoundingClientRect().width > 0);
        await shoot(page, 'ended', { canvas: false });
        await page.click('#again');
        await W.waitRunning(page);
        W.check('Escape ends the game on a page whose "again" button starts a new game', shown &&
            isStartScreen(await W.canvasPicture(page), empty));
    } catch (e) {
        W.check('the mouse game runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('mouse game', errors);
        await W.close(browser);
    }
    return final;
}

// ---- a game by touch on a larger page: taps, and a die dragged into the upper part that a roll leaves alone
async function touchGame() {
    const errors = [];
    const browser = await W.launch({ width: 900, height: 700, touch: true });
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        const empty = await W.canvasPicture(page);

        let screen = await act(page, W.tap, P.cup);
        const first = diceAfterRoll(screen);
        // Die 1 is held at its middle and lifted 125 pixels; a dragged die's corner follows the pointer 10
        // pixels up and left of it, so its top edge ends well inside the upper part.
        const [x, y] = L.die.landings[0];
        const grip = [x + L.die.size / 2, y + L.die.size / 2];
        const to = [grip[0], grip[1] - 125];
        const keptAt = [to[0] - 10, to[1] - 10];
        await W.drag(page, grip, to);
        await W.waitStill(page);
        screen = await W.canvasPicture(page);
        const lifted = W.findDie(screen, keptAt);
        screen = await act(page, W.tap, P.cup);
        const stays = W.findDie(screen, keptAt);
        const second = diceAfterRoll(screen, { 1: stays ? stays.at : keptAt });
        W.check('a die dragged by finger into the upper part keeps its face through the next roll',
            first[0] !== null && lifted && stays && lifted.value === first[0] && stays.value === first[0] &&
            W.rollsLeft(screen) === 1 && !second.includes(null),
            `die 1 showed ${first[0]}, lifted ${JSON.stringify(lifted)}, after the roll ${JSON.stringify(stays)}`);

        const faults = [];
        let dice = second;
        for (let n = 1; n <= 13; n++) {
            if (n > 1) {
                screen = await act(page, W.tap, P.cup);
                dice = diceAfterRoll(screen);
            }
            if (n === 13) {
                const saved = await W.saves(page);
                await W.tap(page, row(n));
                await W.waitSaves(page, saved, 30000); // the game over saves the score on the table
                break;
            }
            screen = await act(page, W.tap, row(n));
            const sheet = sheetAddsUp(screen, empty);
            if (dice.includes(null) || sheet.rows[n] !== W.points(n, dice) || !sheet.ok) {
                faults.push(`turn ${n}: dice ${dice}, row shows ${sheet.rows[n]} ${sheet.wrong.join(', ')}`);
            }
        }
        await W.waitStill(page);
        screen = await W.canvasPicture(page);
        const top = W.tableRow(screen, 0);
        W.check('thirteen turns by tapping: every row gets the points of the dice shown, the game ends on the table',
            faults.length === 0 && typeof top.score === 'number', faults.slice(0, 3).join('; ') + ` row 0 ${JSON.stringify(top)}`);

        screen = await act(page, W.tap, P.tableNewGame);
        const fresh = isStartScreen(screen, empty);
        await W.tap(page, P.toolbarQuit);
        await page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 10000 });
        await page.tap('#again');
        await W.waitRunning(page);
        W.check('by tapping: the table starts a new game, the quit field ends it, "again" starts the next',
            fresh && isStartScreen(await W.canvasPicture(page), empty));
    } catch (e) {
        W.check('the touch game runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('touch game', errors);
        await W.close(browser);
    }
}

// ---- sound: the output opens at the player's first gesture, with the tune and the effects, and the music
// switch keeps the tune alone from sounding
async function soundOutput() {
    const errors = [];
    const browser = await W.launch();
    try {
        const page = await W.openPage(browser, errors);
        // The page's audio contexts, and how many sounds were started in them.
        await page.evaluateOnNewDocument(() => {
            window.sound = { contexts: [], starts: 0 };
            const Context = window.AudioContext;
            window.AudioContext = class extends Context {
                constructor(...args) { super(...args); window.sound.contexts.push(this); }
            };
            const start = AudioBufferSourceNode.prototype.start;
            AudioBufferSourceNode.prototype.start = function (...args) {
                if (!(this.context instanceof OfflineAudioContext)) window.sound.starts++;
                return start.apply(this, args);
            };
        });
        const output = () => page.evaluate(() => ({ states: window.sound.contexts.map((c) => c.state).join(), starts: window.sound.starts }));
        await W.startGame(page, url);

        // The first press starts the tune and the roll's effect.
        await act(page, W.press, P.cup);
        const first = await output();
        // The music off, back on the game screen: a roll still starts its effect.
        for (const at of [P.toolbarMenu, P.menuMusic, P.menuNewGame]) await act(page, W.press, at);
        const before = await output();
        await act(page, W.press, P.cup);
        const roll = await output();
        W.check('the first press opens the sound output and starts the tune and the roll\'s effect; with the music off a roll starts its effect',
            first.states === 'running' && first.starts >= 2 && roll.starts > before.starts,
            `first press ${JSON.stringify(first)}, before a roll ${JSON.stringify(before)}, after it ${JSON.stringify(roll)}`);

        // The music on again: the tune plays.
        await act(page, W.press, P.toolbarMenu);
        await W.sleep(1500);
        const menu = await output();
        await act(page, W.press, P.menuMusic);
        await W.sleep(3000);
        const tune = await output();
        W.check('with the music switched on again the tune plays',
            tune.states === 'running' && tune.starts > menu.starts, `in the menu ${JSON.stringify(menu)}, 3 s after the switch ${JSON.stringify(tune)}`);
    } catch (e) {
        W.check('the sound game runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('sound', errors);
        await W.close(browser);
    }
}

// ---- the pictures a player sees: the canvas read at every refresh of the display while the game animates

// Runs in the page: from the next refresh on, every picture of the canvas's part `region` ({x, y, w, h}) that
// differs from the one before, with the refresh's time; `keep` keeps the pixels too. stopRecording() ends it
// and hands over what was seen, with the time of the last press.
function startRecording(region, keep) {
    const c = document.getElementById('canvas');
    const s = document.createElement('canvas');
    s.width = region.w;
    s.height = region.h;
    const g = s.getContext('2d', { willReadFrequently: true });
    const seen = [];
    let last = null;
    let pressed = null;
    const press = (event) => { pressed = event.timeStamp; };
    window.addEventListener('mousedown', press, true);
    let on = true;
    const look = (t) => {
        if (!on) return;
        g.drawImage(c, region.x, region.y, region.w, region.h, 0, 0, region.w, region.h);
        const d = g.getImageData(0, 0, region.w, region.h).data;
        const words = new Uint32Array(d.buffer);
        let h = 2166136261;
        for (let i = 0; i < words.length; i++) h = Math.imul(h ^ words[i], 16777619);
        if (h !== last) {
            let light = 0;
            for (let i = 0; i < d.length; i += 4) light += d[i] + d[i + 1] + d[i + 2];
            const picture = { t, h, light };
            if (keep) {
                let text = '';
                for (let i = 0; i < d.length; i += 0x8000) text += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
                picture.pixels = btoa(text);
            }
            seen.push(picture);
            last = h;
        }
        requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    window.stopRecording = () => {
        on = false;
        window.removeEventListener('mousedown', press, true);
        return { seen, pressed };
    };
}

// The pictures an action shows: recorded from before the press until the canvas is still again. The first
// picture is the one before the press.
async function picturesOf(page, at, region = { x: 0, y: 0, w: L.screen[0], h: L.screen[1] }, keep = false) {
    await page.evaluate(startRecording, region, keep);
    await W.sleep(100);
    await W.press(page, at);
    await W.waitStill(page);
    return page.evaluate(() => window.stopRecording());
}

async function pictures() {
    const errors = [];
    const browser = await W.launch();
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        const rate = await page.evaluate(() => new Promise((done) => {
            const times = [];
            const tick = (t) => { times.push(t); if (times.length < 31) requestAnimationFrame(tick); else done(30000 / (t - times[0])); };
            requestAnimationFrame(tick);
        }));
        const T = L.pauses;

        // A roll: the shaking cup in every position it takes, the falling dice step by step, then still.
        const roll = await picturesOf(page, P.cup);
        const shown = roll.seen.slice(1);
        const lasted = shown.length ? shown[shown.length - 1].t - roll.pressed : 0;
        const shakeMs = T.shake * T.shakeRounds * T.shakeFrames * 2;
        const shaking = new Set(shown.filter((p) => p.t - shown[0].t < shakeMs - 10).map((p) => p.h));
        // A roll lasts its pauses and the drawing between them: how much beyond the pauses is a figure of the
        // machine's load (1380 ms here on a shared machine), not a check.
        W.check(`a roll shows at least 50 pictures and at least 6 of the cup's positions, and holds its pauses of ${T.roll} ms (display at ${Math.round(rate)} Hz)`,
            shown.length >= 50 && shaking.size >= 6 && lasted >= T.roll - 2,
            `${shown.length} pictures, ${shaking.size} while shaking, ${Math.round(lasted)} ms from the press to the last`);

        // The counting of a row's points: every number from the first to the last.
        const before = await W.canvasPicture(page);
        const y = L.field.rowY[13];
        const field = { x: L.field.x, y, w: L.field.size[0], h: L.field.size[1] };
        const count = await picturesOf(page, [L.rowPress.x, L.rowPress.y[13]], field, true);
        const values = count.seen.map((p) => {
            const screen = { ...before, data: Buffer.from(before.data) };
            const part = Buffer.from(p.pixels, 'base64');
            for (let row = 0; row < field.h; row++)
                part.copy(screen.data, ((field.y + row) * screen.w + field.x) * 4, row * field.w * 4, (row + 1) * field.w * 4);
            return W.fieldValue(screen, before, y);
        }).filter((v) => v !== '');
        const points = values[values.length - 1];
        const everyNumber = values.length > 1 && values.every((v, i) => i === 0 || v === values[i - 1] + 1) && values[0] <= 1;
        W.check('the counting of a row shows every number from the first to the last', everyNumber && typeof points === 'number',
            `shown: ${values.join(' ')}`);

        // A change of screen: the fade out darkens the game screen, the fade in brightens the menu from black.
        const change = await picturesOf(page, P.toolbarMenu);
        const lights = change.seen.map((p) => p.light);
        const darkest = lights.indexOf(Math.min(...lights));
        const out = darkest;           // pictures after the one before the press, up to the darkest
        const into = lights.length - 1 - darkest;
        W.check('a change of screen shows at least 4 pictures of its fade out and at least 8 of its fade in',
            out >= 4 && into >= 8, `fade out ${out}, fade in ${into} pictures`);
    } catch (e) {
        W.check('the pictures game runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('pictures', errors);
        await W.close(browser);
    }
}

// ---- the pictures the desktop shows of the same screens
function compareWithDesktop() {
    const desk = path.join(shots, 'desktop');
    const conf = path.join(shots, 'wuxal.conf');
    if (!desktopGame || !fs.existsSync(conf) || fs.statSync(conf).size === 0) {
        W.check('the desktop game took its pictures', false, desktopGame ? 'no saved record from the mouse game' : 'no desktop game given');
        return;
    }
    const run = spawnSync(path.join(W.ROOT, 'tests/web/desktop_shots.sh'), [desktopGame, conf, desk], { encoding: 'utf8', timeout: 120000 });
    if (!W.check('the desktop game took its pictures', run.status === 0, (run.stderr || '').trim().split('\n').pop())) return;
    // The desktop's SDL 1.2 is the classic library, or sdl12-compat on top of SDL2 (Debian 13 on), as
    // scripts/web-test finds it (sdl12_in_use, in WUXAL_DESKTOP_SDL); an SDL that is not named counts as the
    // classic one, which is the stricter comparison. sdl12-compat blends the see-through pictures of the start
    // screen (the sheet's rows and fields, the cup, the dice) 1 or 2 darker in a channel than the classic
    // library: on Debian 12, the same game with each, 6099 of the start screen's pixels differ, 11419 channels
    // by 1 and 4341 by 2, all darker with sdl12-compat; the menu, the manual page and the table are the same to
    // the bit. Against sdl12-compat the start screen's pixels may so be up to 2 further above the desktop's
    // (the canvas came out 1 to 3 above it there, 8 pixels by 3, on the dice's edges); everything else is as
    // strict as against the classic library.
    const compat = (process.env.WUXAL_DESKTOP_SDL || '').startsWith('sdl12-compat');
    console.log(`  the desktop game runs on ${compat ? process.env.WUXAL_DESKTOP_SDL : 'the classic SDL 1.2'}`);
    for (const [screen, web] of [['start', 'reloaded-start'], ['menu', 'reloaded-menu'], ['manual', 'reloaded-manual'], ['table', 'reloaded-table']]) {
        const a = W.readPng(path.join(canvasShots, `${web}.png`));
        const b = W.readPng(path.join(desk, `${screen}.png`));
        const darker = compat && screen === 'start' ? 2 : 0;
        const d = W.compare(a, b, screen, 2, darker);
        const limit = darker ? `more than 2, or the desktop's darker by more than ${2 + darker}` : 'more than 2';
        console.log(`  ${screen}: ${d.exact} pixels differ${d.exact ? `, ${d.far} of them by ${limit}, the most by ${d.most}` : ''}`);
        for (const area of d.areas) console.log(`    ${area}`);
        W.check(`the ${screen} screen is the desktop's picture, but for the rounding of blended edges${darker ? ' and sdl12-compat\'s darker blending' : ''}`,
            d.far === 0, `${d.far} pixels differ by ${limit}`);
    }
}

const final = await mouseGame();
await touchGame();
await soundOutput();
await pictures();
compareWithDesktop();
if (final !== null) console.log(`  (the mouse game scored ${final})`);
process.exit(W.summary('web tests') ? 0 : 1);
