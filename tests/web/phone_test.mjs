// The browser on a phone: a tap that just misses a target lands on the one the finger meant, a name typed with
// the phone's own keyboard stays in the table, a press made during a roll keeps its place when the phone turns,
// a die dragged off the canvas and back by mouse and by finger is kept, and a mouse still misses where it misses.
// Run by scripts/web-test.
// Usage: node phone_test.mjs URL SHOTS-FOLDER [DESKTOP-GAME]
import * as W from './lib.mjs';

const [url] = process.argv.slice(2);
const L = W.L;
const P = L.press;
const row = (n) => [L.rowPress.x, L.rowPress.y[n]];
const PHONE = { width: 844, height: 390, touch: true }; // held sideways
const ROOMY = { width: 1000, height: 600 };             // room beside the canvas to drag into

async function act(page, how, at) {
    await how(page, at);
    await W.waitStill(page);
    return W.canvasPicture(page);
}

const onGame = (screen) => W.rollsLeft(screen) !== null;
const onMenu = (screen) => W.switchOn(screen, 0) !== null && W.switchOn(screen, 1) !== null;
const onTable = (screen) => typeof W.tableRow(screen, 0).score === 'number';
const sheet = (screen, empty) => [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13].map((n) => W.rowValue(screen, empty, n));
const sameScreen = (a, b) => a.data.equals(b.data);

// ---- where a tap 45 % of the way to the next target lies

// A target's box at fractions of pixels: its hit test takes left to right and top to bottom, edges included.
const box = ({ name, area: [l, t, r, b] }) => ({ name, l, t, r: r + 1, b: b + 1, cx: (l + r + 1) / 2, cy: (t + b + 1) / 2 });

// For every target of a screen and each direction, the next target in line (the nearest that its middle's line
// meets beyond it), and the point 45 % of the way from its middle to that one's, as [{target, dir, toward, at}].
function aims(targets) {
    const boxes = targets.map(box);
    const found = [];
    for (const a of boxes) {
        for (const [dir, dx, dy] of [['right', 1, 0], ['left', -1, 0], ['down', 0, 1], ['up', 0, -1]]) {
            const ahead = boxes.filter((b) => b !== a && (dx
                ? a.cy >= b.t && a.cy < b.b && (dx > 0 ? b.l >= a.r : b.r <= a.l)
                : a.cx >= b.l && a.cx < b.r && (dy > 0 ? b.t >= a.b : b.b <= a.t)));
            if (!ahead.length) continue;
            const gap = (b) => Math.abs(dx ? b.cx - a.cx : b.cy - a.cy);
            const next = ahead.reduce((m, b) => (gap(b) < gap(m) ? b : m));
            const g = gap(next);
            found.push({ target: a.name, dir, toward: next.name, at: [a.cx + dx * 0.45 * g, a.cy + dy * 0.45 * g] });
        }
    }
    return found;
}

// The game screen's targets in line with each other: the toolbar and the sheet's rows. The tray, with the cup
// and the dice, is a part of the screen of its own.
const lined = [...aims(L.targets.game.filter((t) => !['tray', 'cup'].includes(t.name))), ...aims(L.targets.menu), ...aims(L.targets.table)];

// ---- taps 45 % of the way to the next target on a phone held sideways: on every row, toolbar field, menu
// entry and table button, each in every direction where another lies in line
async function nearMisses() {
    const errors = [];
    const browser = await W.launch(PHONE);
    const tapped = new Set();
    const faults = { rows: [], toolbar: [], menu: [], table: [] };
    // Taps 45 % of the way from target's middle toward the next target in `dir`; the screen after it.
    const aim = async (page, target, dir) => {
        const a = lined.find((x) => x.target === target && x.dir === dir);
        if (!a) throw new Error(`nothing lies in line ${dir} of ${target}`);
        tapped.add(a);
        await W.tapPoint(page, a.at);
        await W.waitStill(page);
        return { screen: await W.canvasPicture(page), what: `${target} ${dir} at (${a.at.map((v) => v.toFixed(1))})` };
    };
    const expect = (group, ok, what, saw) => { if (!ok) faults[group].push(`${what}: ${saw}`); };
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        const empty = await W.canvasPicture(page);

        // The rows, no roll made: a row entered shows 0. First each row toward the one below it, the last
        // toward the one above, which ends the game; then, in a new game, each toward the one above it.
        let before = sheet(empty, empty);
        for (let n = 1; n <= 13; n++) {
            const { screen, what } = await aim(page, `row ${n}`, n < 13 ? 'down' : 'up');
            if (n === 13) {
                expect('rows', onTable(screen), what, 'the game did not end on the table');
                break;
            }
            const now = sheet(screen, empty);
            const changed = now.map((v, i) => (v !== before[i] ? i + 1 : 0)).filter((i) => i);
            expect('rows', changed.length === 1 && changed[0] === n && now[n - 1] === 0, what, `rows changed: ${changed.join(', ') || 'none'}`);
            before = now;
        }
        let got = await aim(page, 'table New game', 'right');
        expect('table', onGame(got.screen) && sheet(got.screen, empty).every((v) => v === ''), got.what, 'no new game');
        before = sheet(got.screen, empty);
        for (let n = 1; n <= 12; n++) {
            const { screen, what } = await aim(page, `row ${n}`, 'up');
            const now = sheet(screen, empty);
            const changed = now.map((v, i) => (v !== before[i] ? i + 1 : 0)).filter((i) => i);
            expect('rows', changed.length === 1 && changed[0] === n && now[n - 1] === 0, what, `rows changed: ${changed.join(', ') || 'none'}`);
            before = now;
        }

        // The toolbar's new game, from below and from its left, each from a sheet with rows entered.
        const fresh = (screen) => onGame(screen) && sheet(screen, empty).every((v) => v === '');
        got = await aim(page, 'toolbar New game', 'down');
        expect('toolbar', fresh(got.screen), got.what, 'no new game');
        await act(page, W.tap, row(1));
        got = await aim(page, 'toolbar New game', 'left');
        expect('toolbar', fresh(got.screen), got.what, 'no new game');
        got = await aim(page, 'toolbar Menu', 'left');
        expect('toolbar', onMenu(got.screen), got.what, 'no menu');

        // The menu: the switches turn, the table and the manual page open and the new game starts.
        const switches = (screen) => [W.switchOn(screen, 0), W.switchOn(screen, 1)];
        for (const [target, dir, n] of [['menu Sound effects', 'up', 0], ['menu Sound effects', 'down', 0],
            ['menu Music', 'up', 1], ['menu Music', 'down', 1]]) {
            const was = switches(await W.canvasPicture(page));
            got = await aim(page, target, dir);
            const now = switches(got.screen);
            expect('menu', onMenu(got.screen) && now[n] === !was[n] && now[1 - n] === was[1 - n], got.what, `switches ${was} then ${now}`);
        }
        got = await aim(page, 'menu High scores', 'up');
        expect('menu', onTable(got.screen), got.what, 'no table');
        got = await aim(page, 'table Menu', 'left');
        expect('table', onMenu(got.screen), got.what, 'no menu');
        got = await aim(page, 'menu High scores', 'down');
        expect('menu', onTable(got.screen), got.what, 'no table');
        await act(page, W.tap, P.tableMenu);
        const manual = await act(page, W.tap, P.menuManual);
        await act(page, W.tap, P.manualBack);
        for (const dir of ['up', 'down']) {
            got = await aim(page, 'menu Manual', dir);
            expect('menu', sameScreen(got.screen, manual), got.what, 'not the manual page');
            await act(page, W.tap, P.manualBack);
        }
        got = await aim(page, 'menu New game', 'down');
        expect('menu', fresh(got.screen), got.what, 'no new game');
        got = await aim(page, 'toolbar Menu', 'right');
        expect('toolbar', onMenu(got.screen), got.what, 'no menu');

        // Quitting, from the menu and from the toolbar.
        const ended = () => page.waitForFunction(() => document.body.dataset.state === 'ended', { timeout: 5000 }).then(() => true, () => false);
        let what = (await aim(page, 'menu Quit', 'up')).what;
        expect('menu', await ended(), what, 'the game did not end');
        await W.startGame(page);
        what = (await aim(page, 'toolbar Quit', 'right')).what;
        expect('toolbar', await ended(), what, 'the game did not end');

        W.check(`on an ${PHONE.width} x ${PHONE.height} phone a tap 45 % of the way from a row's middle to the next row's (or the toolbar's) lands on the row`,
            faults.rows.length === 0, faults.rows.slice(0, 4).join('; '));
        for (const [group, what] of [['toolbar', 'toolbar field'], ['menu', 'menu entry'], ['table', 'table button']]) {
            W.check(`a tap 45 % of the way from a ${what}'s middle to the next target's lands on the ${what}`,
                faults[group].length === 0, faults[group].slice(0, 4).join('; '));
        }
        const missed = lined.filter((a) => !tapped.has(a)).map((a) => `${a.target} ${a.dir}`);
        W.check('every row, toolbar field, menu entry and table button was tapped toward each target in line with it',
            missed.length === 0, `${tapped.size} taps; not tapped: ${missed.join(', ')}`);
    } catch (e) {
        W.check('the near misses run to their end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('near misses', errors);
        await W.close(browser);
    }
}

// ---- a name typed with the phone's own keyboard: what an input method sends, kept after a saving tap and a
// reload
async function phoneKeyboard() {
    const errors = [];
    const browser = await W.launch(PHONE);
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        // Thirteen turns of one roll each; the chance row alone makes the score enter the fresh table.
        for (let n = 1; n <= 13; n++) {
            await act(page, W.tap, P.cup);
            if (n < 13) await act(page, W.tap, row(n));
        }
        const saved = await W.saves(page);
        await W.tap(page, row(13));
        await W.waitSaves(page, saved, 30000);
        await W.waitStill(page);
        const editable = await page.evaluate(() => {
            const e = document.activeElement;
            return !!e && (e.isContentEditable || ['INPUT', 'TEXTAREA'].includes(e.tagName));
        });

        // Text inserted as a phone's keyboard inserts it, a letter that no cell holds, the Backspace key, and
        // a letter an input method composes before it commits it.
        const cdp = await page.target().createCDPSession();
        await cdp.send('Input.insertText', { text: 'Wu9' });
        await cdp.send('Input.insertText', { text: 'x' });
        await page.keyboard.press('Backspace');
        await cdp.send('Input.insertText', { text: 'X.A' });
        await cdp.send('Input.imeSetComposition', { text: 'l', selectionStart: 1, selectionEnd: 1 });
        await cdp.send('Input.insertText', { text: 'l' });
        await W.waitStill(page);
        const shown = W.tableRow(await W.canvasPicture(page), 0).name;
        const before = await W.saves(page);
        await act(page, W.tap, P.tableElsewhere);
        await W.waitSaves(page, before);
        const record = await W.storedRecord(page);
        const R = L.record;
        const codes = record ? [0, 1, 2, 3, 4, 5].map((c) => record.readInt32BE(R.namesAt + R.intBytes * c)) : [];
        W.check('when the name entry begins an editable element has the focus; what the phone\'s keyboard types shows and a tap saves it',
            editable && shown === 'WuX.Al' && codes.join() === '122,20,123,27,100,11', `focus on an editable element: ${editable}, row 0 shows "${shown}", stored ${codes}`);

        await W.startGame(page);
        await act(page, W.tap, P.toolbarMenu);
        const kept = W.tableRow(await act(page, W.tap, P.menuHighScores), 0);
        W.check('after a reload the table shows the name typed with the phone\'s keyboard', kept.name === 'WuX.Al', JSON.stringify(kept));
    } catch (e) {
        W.check('the phone\'s keyboard game runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('phone keyboard', errors);
        await W.close(browser);
    }
}

// ---- a press during a roll, and the phone turned upright before the roll ends: the press enters the row
// that was pressed
async function turnedDuringRoll() {
    const errors = [];
    const browser = await W.launch(PHONE);
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        const empty = await W.canvasPicture(page);
        const start = Date.now();
        await W.tap(page, P.cup);
        await W.sleep(200);
        await W.tap(page, row(13));
        await page.setViewport({ width: PHONE.height, height: PHONE.width, hasTouch: true });
        const turned = Date.now() - start;
        await W.waitStill(page);
        // The entry ends the turn, which puts the dice back blank: chance shows the sum of five faces.
        const rows = sheet(await W.canvasPicture(page), empty);
        const entered = rows.map((v, i) => (v !== '' ? i + 1 : 0)).filter((i) => i);
        W.check('a press on chance made during a roll, the phone turned upright before the roll ends, enters chance alone',
            turned < L.pauses.roll && entered.join() === '13' && rows[12] >= 5 && rows[12] <= 30,
            `turned ${turned} ms after the roll began (it lasts ${L.pauses.roll}), rows entered ${entered.join(', ') || 'none'}, chance shows ${rows[12]}`);
    } catch (e) {
        W.check('the turned phone runs to its end', false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck('turned phone', errors);
        await W.close(browser);
    }
}

// ---- a die dragged off the canvas and back, by mouse and by finger, follows the pointer and is kept; and at
// the same points a few pixels beside a target the mouse misses while the finger hits

// A pointer (the mouse's or a finger's) put down at `from`, moved right off the canvas in steps of 2 of the
// game's pixels (slow enough for the play field to follow), held there, brought back to `to` and lifted;
// `away` looks at the screen while the pointer is off the canvas.
async function dragOffAndBack(page, finger, from, to, away) {
    const [x0, y0] = await W.pageXY(page, from);
    const [x1, y1] = await W.pageXY(page, to);
    const b = await page.evaluate(() => {
        const r = document.getElementById('canvas').getBoundingClientRect();
        return { right: r.right, scale: r.width / 640 };
    });
    // The mouse comes to rest over the die before it presses, as a hand's would, from a pixel up and left.
    const down = finger ? (x, y) => page.touchscreen.touchStart(x, y) : async (x, y) => {
        await page.mouse.move(x - b.scale, y - b.scale);
        await page.mouse.move(x, y);
        await page.mouse.down();
    };
    const move = finger ? (x, y) => page.touchscreen.touchMove(x, y) : (x, y) => page.mouse.move(x, y);
    const up = finger ? () => page.touchscreen.touchEnd() : () => page.mouse.up();
    await down(x0, y0);
    const off = b.right + 40;
    for (let x = x0; x < off; x += 2 * b.scale) {
        await move(x, y0);
        await W.sleep(20);
    }
    await move(off, y0);
    await W.waitStill(page);
    const seen = await away();
    for (let i = 1; i <= 12; i++) {
        await move(off + (x1 - off) * i / 12, y0 + (y1 - y0) * i / 12);
        await W.sleep(20);
    }
    await up();
    await W.waitStill(page);
    return seen;
}

// A die dragged by mouse or finger from `from` to `to`, in steps the play field follows; the die is taken by
// the first step, which must still be on it.
async function dragDie(page, finger, from, to, steps = 40) {
    if (finger) {
        await W.drag(page, from, to, steps);
    } else {
        const [x0, y0] = await W.pageXY(page, from);
        const [x1, y1] = await W.pageXY(page, to);
        await page.mouse.move(x0 - 1, y0 - 1);
        await page.mouse.move(x0, y0);
        await page.mouse.down();
        for (let i = 1; i <= steps; i++) {
            await page.mouse.move(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps);
            await W.sleep(20);
        }
        await page.mouse.up();
    }
    await W.waitStill(page);
}

async function dragAway(finger) {
    const errors = [];
    const browser = await W.launch({ ...ROOMY, touch: finger });
    const how = finger ? 'finger' : 'mouse';
    const pressed = finger ? W.tap : W.press;
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        const empty = await W.canvasPicture(page);
        let screen = await act(page, pressed, P.cup);
        const first = W.dieValue(screen, L.die.landings[0]);
        // Die 1 held at its middle; off the canvas its corner stays on the right edge of where a die may go,
        // at the height the pointer left. Back on the canvas it is put down 125 pixels above where it lay,
        // in the upper part; its corner follows the pointer 10 pixels up and left of it.
        const [x, y] = L.die.landings[0];
        const grip = [x + L.die.size / 2, y + L.die.size / 2];
        const to = [grip[0], grip[1] - 125];
        const keptAt = [to[0] - 10, to[1] - 10];
        const edge = [L.die.corners[2], grip[1] - 10];
        const atEdge = await dragOffAndBack(page, finger, grip, to, async () => W.findDie(await W.canvasPicture(page), edge));
        screen = await W.canvasPicture(page);
        const put = W.findDie(screen, keptAt);
        screen = await act(page, pressed, P.cup);
        const stays = W.findDie(screen, keptAt);
        W.check(`a die dragged by ${how} off the canvas follows to its edge, comes back and is kept through the next roll`,
            first !== null && atEdge?.value === first && put?.value === first && stays?.value === first,
            `die 1 showed ${first}; off the canvas ${JSON.stringify(atEdge)}, put down ${JSON.stringify(put)}, after the roll ${JSON.stringify(stays)}`);

        // A few pixels beside a target, where the nearest target is only that one: the mouse misses it, the
        // finger's touch lands on it. On the tray, the dice all kept, in line with row 10 and the cup and nearer
        // the row, a touch stays on the tray, where it presses nothing.
        const area = (name) => L.targets.game.find((t) => t.name === name).area;
        const [upper, cup, tray, lower] = ['row 3', 'cup', 'tray', 'row 10'].map(area);
        const unchanged = (was, now) => sameScreen(now, was);
        // Dice 2 to 5 lifted into the upper part side by side, each to the left of where it lies or less than
        // 3 pixels a step to the right of it (a faster move to the right is not followed).
        const keepAll = async () => {
            for (const [i, x] of [[2, 350], [5, 400], [3, 450], [4, 500]]) {
                const [dx, dy] = L.die.landings[i - 1];
                await dragDie(page, finger, [dx + L.die.size / 2, dy + L.die.size / 2], [x, 140]);
            }
        };
        const beside = [
            ['4 pixels below the cup', [(cup[0] + cup[2]) >> 1, cup[3] + 4], (was, now) => W.rollsLeft(now) === 0],
            ['on the tray beside row 10, the dice kept', [tray[0] + 7, (lower[1] + lower[3]) >> 1], unchanged, keepAll],
            ['4 pixels left of row 3', [upper[0] - 4, (upper[1] + upper[3]) >> 1], (was, now) => sheet(now, empty)[2] !== ''],
        ];
        const faults = [];
        for (const [what, at, fingerSees, before] of beside) {
            if (before) await before();
            const was = await W.canvasPicture(page);
            const now = await act(page, pressed, at);
            if (!(finger ? fingerSees : unchanged)(was, now)) faults.push(`${what}: not what the ${how} should do there`);
        }
        W.check(finger ? 'a finger a few pixels beside a row or the cup presses it, and one on the tray beside a row does not' :
            'a mouse a few pixels beside a row or the cup misses it, as designed', faults.length === 0, faults.join('; '));
    } catch (e) {
        W.check(`the drag by ${how} runs to its end`, false, e.message.split('\n')[0]);
    } finally {
        W.errorsCheck(`drag by ${how}`, errors);
        await W.close(browser);
    }
}

await nearMisses();
await phoneKeyboard();
await turnedDuringRoll();
await dragAway(false);
await dragAway(true);
process.exit(W.summary('phone tests') ? 0 : 1);
