// The browser tests of what the page keeps and when: a store that fails is told and tried again, a browser
// whose storage fails still plays, a reload keeps the game in its tab, a hidden page lets an animation run out.
// Run by scripts/web-test.
// Usage: node storage_test.mjs URL SHOTS-FOLDER [DESKTOP-GAME]
import * as W from './lib.mjs';

const [url] = process.argv.slice(2);
const L = W.L;
const P = L.press;
const R = L.record;

// Keeps every note the page is given, with its time, in window.wuxalNotes (the page shows them as it likes).
async function recordNotes(page) {
    await page.evaluateOnNewDocument(() => {
        window.wuxalNotes = [];
        let module;
        Object.defineProperty(window, 'Module', {
            configurable: true,
            get: () => module,
            set: (m) => {
                if (m === module) return;  // wuxal.js takes over the page's Module as it is
                const shown = m.onNote;
                m.onNote = (text) => {
                    window.wuxalNotes.push({ text, at: performance.now() });
                    if (shown) shown(text);
                };
                module = m;
            },
        });
    });
}
const notes = (page) => page.evaluate(() => window.wuxalNotes.filter((n) => n.text).map((n) => n.text));

async function settle(page, how, at) {
    await how(page, at);
    await W.waitStill(page);
}

// The quota runs out between two saves: the player hears of it within 2 s, and once there is room again the
// next save brings IndexedDB the whole record, the save that failed included. Chromium's quota override
// (Storage.overrideQuotaForOrigin) does not hold IndexedDB's writes back (measured: 5 MB stored under a quota
// of 1 byte), so the page's writes are aborted here as a full quota aborts them.
async function quotaExhausted() {
    const errors = [];
    const browser = await W.launch();
    try {
        const page = await W.openPage(browser, errors);
        await recordNotes(page);
        await page.evaluateOnNewDocument(() => {
            window.wuxalQuotaFull = false;
            const put = IDBObjectStore.prototype.put;
            IDBObjectStore.prototype.put = function (...args) {
                const request = put.apply(this, args);
                if (window.wuxalQuotaFull) this.transaction.abort();
                return request;
            };
        });
        await W.startGame(page, url);
        await W.waitSaves(page, 0);
        await settle(page, W.press, P.toolbarMenu);

        await page.evaluate(() => { window.wuxalQuotaFull = true; });
        let saved = await W.saves(page);
        const pressed = await page.evaluate(() => performance.now());
        await settle(page, W.press, P.menuSoundEffects);
        await page.waitForFunction((since) => window.wuxalNotes.some((n) => n.text && n.at > since), { timeout: 5000 }, pressed)
            .catch(() => {});
        const told = await page.evaluate((since) => window.wuxalNotes.filter((n) => n.text && n.at > since).map((n) => n.at - since), pressed);
        const kept = await W.storedRecord(page);
        W.check('with the quota exhausted, a failed store is told and is not counted as saved',
            told.length === 1 && (await W.saves(page)) === saved && kept && kept.readInt32BE(R.soundAt) === 1,
            `notes after ${told.map(Math.round)} ms, saves ${saved} then ${await W.saves(page)}`);

        await page.evaluate(() => { window.wuxalQuotaFull = false; });
        saved = await W.saves(page);
        await settle(page, W.press, P.menuMusic);
        await W.waitSaves(page, saved);
        const stored = await W.storedRecord(page);
        W.check('with room again, the next save stores both switches, the one that failed included',
            stored && stored.readInt32BE(R.soundAt) === 0 && stored.readInt32BE(R.musicAt) === 0,
            stored ? `sound ${stored.readInt32BE(R.soundAt)}, music ${stored.readInt32BE(R.musicAt)}` : 'no record');
        W.errorsCheck('a store refused for its quota', errors);
    } finally {
        await W.close(browser);
    }
}

// IndexedDB missing, refusing, or never answering: the game starts and plays, and says once that it keeps
// nothing this time.
async function storageFails() {
    const cases = [
        ['no IndexedDB at all', () => { Object.defineProperty(window, 'indexedDB', { value: undefined }); }],
        ['indexedDB.open throwing', () => { IDBFactory.prototype.open = () => { throw new DOMException('refused', 'UnknownError'); }; }],
        ['indexedDB.open never answering', () => { IDBFactory.prototype.open = () => ({}); }],
    ];
    for (const [what, breakIt] of cases) {
        const errors = [];
        const browser = await W.launch();
        try {
            const page = await W.openPage(browser, errors);
            await recordNotes(page);
            await page.evaluateOnNewDocument(breakIt);
            await W.startGame(page, url);
            await settle(page, W.press, P.toolbarMenu);
            const before = await W.canvasPicture(page);
            await settle(page, W.press, P.menuSoundEffects);
            const after = await W.canvasPicture(page);
            const said = await notes(page);
            W.check(`${what}: the game plays (the sound switch turns off) and says once that scores are not kept`,
                W.switchOn(before, 0) && !W.switchOn(after, 0) && said.length === 1 && /not kept/.test(said[0]),
                `switch ${W.switchOn(before, 0)} then ${W.switchOn(after, 0)}, notes ${JSON.stringify(said)}`);
            W.errorsCheck(what, errors);
        } finally {
            await W.close(browser);
        }
    }
}

// Two tabs of one browser: the second waits while the first plays; the first reloaded plays on, the second
// still waits; once the first game ends, the second starts.
async function twoTabs() {
    const errors = [];
    const browser = await W.launch();
    try {
        const first = await W.openPage(browser, errors);
        await W.startGame(first, url);
        const second = await browser.newPage();
        second.on('pageerror', (e) => errors.push(`pageerror: ${e.message}`));
        await second.goto(url, { waitUntil: 'load' });
        await W.sleep(1000);
        const waiting = await W.state(second);
        await first.bringToFront();
        await W.startGame(first);
        await W.sleep(1500);
        const states = [await W.state(first), await W.state(second)];
        W.check('a reload of the tab that plays keeps the game there, the other tab waiting',
            waiting === 'loading' && states[0] === 'running' && states[1] === 'loading',
            `second at first ${waiting}; after the reload ${states}`);

        await settle(first, W.press, P.toolbarQuit);
        await second.bringToFront();
        await W.waitRunning(second);
        W.check('the waiting tab starts once the game in the other has ended', (await W.state(first)) === 'ended');
        W.errorsCheck('two tabs', errors);
    } finally {
        await W.close(browser);
    }
}

// A roll under way when the page is hidden is over while the page is hidden (its pauses skipped); in view
// again, the next roll takes its designed time. Times here only tell "at once" from "throttled for a minute".
async function hiddenPage() {
    const errors = [];
    const browser = await W.launch();
    try {
        const page = await W.openPage(browser, errors);
        await W.startGame(page, url);
        await W.press(page, P.cup);
        await W.sleep(100);
        const other = await browser.newPage();
        await other.bringToFront();
        const hidden = await page.evaluate(() => document.hidden);
        let over = false;
        for (let i = 0; i < 50 && !over; i++) {
            await W.sleep(100);
            over = W.rollsLeft(await W.canvasPicture(page)) === 2;
        }
        const screen = await W.canvasPicture(page);
        const dice = L.die.landings.map((at) => W.dieValue(screen, at));
        W.check('a roll under way when the page is hidden runs out while it is hidden',
            hidden && over && !dice.includes(null), `hidden ${hidden}, rolls left ${W.rollsLeft(screen)}, dice ${dice}`);

        await page.bringToFront();
        await other.close();
        const start = await page.evaluate(() => performance.now());
        await W.press(page, P.cup);
        await W.waitStill(page, { quiet: 700 });
        const took = (await page.evaluate(() => performance.now())) - start - 700;
        W.check('in view again, a roll keeps its pauses', took >= L.pauses.roll * 0.9, `${Math.round(took)} ms`);
        W.errorsCheck('a hidden page', errors);
    } finally {
        await W.close(browser);
    }
}

await quotaExhausted();
await storageFails();
await twoTabs();
await hiddenPage();
process.exit(W.summary('storage tests') ? 0 : 1);
