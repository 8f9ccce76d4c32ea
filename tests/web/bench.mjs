// The web build's figures: what a first visit downloads, the time to the first frame and to the first paint on
// a slow line, the CPU time of a roll and of a change of screen beyond their pauses, and the page's CPU and
// wake-ups while idle. Prints tables, judges nothing. Run by scripts/bench-web.
// Usage: node bench.mjs URL SITE-FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as W from './lib.mjs';

const [url, site] = process.argv.slice(2);
const L = W.L;
const P = L.press;
const LOADS = 7;
const SLOW_LOADS = 3;
const ROLLS = 6;
const CHANGES = 4;
const IDLE_S = 10;
// The pauses the game is designed to hold (layout.json's pauses): a roll's shaking, falling and lying still; a
// change of screen's fade out and fade in.
const ROLL_PAUSES = W.L.pauses.roll;
const CHANGE_PAUSES = W.L.pauses.change;

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const f1 = (x) => x.toFixed(1);
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);

// ---- the processes of a browser and their threads, from /proc

function processesBelow(pid) {
    const parent = new Map();
    for (const p of fs.readdirSync('/proc').filter((n) => /^\d+$/.test(n))) {
        try {
            const stat = fs.readFileSync(`/proc/${p}/stat`, 'utf8');
            parent.set(p, stat.slice(stat.lastIndexOf(')') + 2).split(' ')[1]);
        } catch { /* gone meanwhile */ }
    }
    const below = new Set([String(pid)]);
    for (let grown = true; grown;) {
        grown = false;
        for (const [p, pp] of parent) if (!below.has(p) && below.has(pp)) { below.add(p); grown = true; }
    }
    return [...below];
}

// A process's kind by its --type (Chromium rewrites its children's command lines as one line); the renderer of
// Chromium's own pages counts apart from the renderers of web pages.
function kind(pid) {
    const cmd = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').replace(/\0/g, ' ');
    const type = cmd.match(/--type=(\S+)/);
    if (!type) return 'browser';
    return type[1] === 'renderer' && cmd.includes('--top-chrome-webui') ? 'webui' : type[1];
}

// CPU time in ms (the scheduler's own count, /proc/.../schedstat, in ns) and wake-ups (context switches, voluntary
// and involuntary) of every thread of a browser, summed by process kind; a renderer's threads also by name, its
// main thread (the one with the process's id) as 'main'.
function sample(browserPid) {
    const out = {};
    const add = (map, key, cpu, switches) => { const x = map[key] ||= { cpu: 0, switches: 0 }; x.cpu += cpu; x.switches += switches; };
    for (const pid of processesBelow(browserPid)) {
        try {
            const k = kind(pid);
            for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
                const at = `/proc/${pid}/task/${tid}`;
                const cpu = Number(fs.readFileSync(`${at}/schedstat`, 'utf8').split(' ')[0]) / 1e6;
                const status = fs.readFileSync(`${at}/status`, 'utf8');
                const switches = [...status.matchAll(/ctxt_switches:\s+(\d+)/g)].reduce((n, m) => n + Number(m[1]), 0);
                add(out, k, cpu, switches);
                if (k === 'renderer') add(out, `renderer thread ${tid === pid ? 'main' : fs.readFileSync(`${at}/comm`, 'utf8').trim()}`, cpu, switches);
            }
        } catch { /* a process or thread ended meanwhile */ }
    }
    return out;
}

function delta(a, b) {
    const d = {};
    for (const k of Object.keys(b)) d[k] = { cpu: b[k].cpu - (a[k]?.cpu || 0), switches: b[k].switches - (a[k]?.switches || 0) };
    return d;
}

const total = (d) => Object.entries(d).filter(([k]) => !k.startsWith('renderer thread'))
    .reduce((a, [, x]) => ({ cpu: a.cpu + x.cpu, switches: a.switches + x.switches }), { cpu: 0, switches: 0 });

// The main thread's busy time (TaskDuration) and script time of a page so far, in ms.
async function metrics(cdp) {
    const { metrics: m } = await cdp.send('Performance.getMetrics');
    const get = (name) => 1000 * m.find((x) => x.name === name).value;
    return { task: get('TaskDuration'), script: get('ScriptDuration') };
}

// ---- first visit: the files, the first frame, and the first paint on a slow line

// The page's first paint on a line of 1.5 Mbit/s with 40 ms latency, first visits: the median. A page that
// paints nothing before the game's first picture paints after its whole download.
async function slowFirstPaints() {
    const browser = await W.launch();
    const paints = [];
    try {
        for (let i = 0; i < SLOW_LOADS; i++) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const cdp = await page.createCDPSession();
            await cdp.send('Network.enable');
            const rate = 1.5e6 / 8;
            await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 40, downloadThroughput: rate, uploadThroughput: rate });
            await page.goto(url, { waitUntil: 'domcontentloaded' });
            await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0, { timeout: 90000 });
            paints.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
            await context.close();
        }
    } finally {
        await W.close(browser);
    }
    console.log(`\nFirst paint at 1.5 Mbit/s: ${SLOW_LOADS} first visits, median ${f1(median(paints))} ms, least ${f1(Math.min(...paints))}, most ${f1(Math.max(...paints))}`);
    return median(paints);
}
async function firstVisits() {
    const browser = await W.launch();
    const loads = [];
    let files = null;
    try {
        for (let i = 0; i < LOADS; i++) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const fetched = new Set();
            // Only what came from the server: the page makes blob: addresses of what it unpacked itself.
            page.on('response', (r) => { if (r.url().startsWith(url)) fetched.add(new URL(r.url()).pathname); });
            await W.startGame(page, url);
            // The first frame, and when the last file the page fetched had come in (the rest is the game's start).
            loads.push(await page.evaluate(() => [performance.getEntriesByName('wuxal-first-frame')[0].startTime,
                Math.max(...performance.getEntriesByType('resource').map((r) => r.responseEnd))]));
            files ||= [...fetched];
            await context.close();
        }
    } finally {
        await W.close(browser);
    }
    console.log(`\nFirst visit: the files the page fetched, as served and gzipped (level 6, as a static host compresses)\n`);
    row('file', 'bytes', 'gzip bytes');
    row('---', '---:', '---:');
    let raw = 0; let gz = 0;
    for (const name of files.sort()) {
        const file = path.join(site, name.endsWith('/') ? `${name}index.html` : name);
        if (!fs.existsSync(file)) { row(name, 'not in the site', ''); continue; }
        const bytes = fs.readFileSync(file);
        const packed = zlib.gzipSync(bytes, { level: 6 }).length;
        raw += bytes.length; gz += packed;
        row(name, bytes.length, packed);
    }
    row('**all**', raw, gz);
    console.log(`\nFirst frame: from navigation to the wuxal-first-frame mark, ${LOADS} first visits (new profile each)\n`);
    const frames = loads.map((x) => x[0]);
    row('median ms', 'least ms', 'most ms', 'last file in, median ms');
    row('---:', '---:', '---:', '---:');
    row(f1(median(frames)), f1(Math.min(...frames)), f1(Math.max(...frames)), f1(median(loads.map((x) => x[1]))));
    return { gz, firstFrame: median(frames), firstPaint: await slowFirstPaints() };
}

// ---- the floor of a frame in this browser: a bare page that puts as many pictures on a 640 x 480 canvas as a
// roll updates the game's screen, with the roll's pauses between them (a picture of the roll's part each)
const BARE_PAGE = `<!doctype html><canvas id="c" width="${L.screen[0]}" height="${L.screen[1]}"></canvas><script>
const c = document.getElementById('c').getContext('2d');
const picture = document.createElement('canvas');
picture.width = ${L.cup.size[0]}; picture.height = ${L.cup.size[1]};
const p = picture.getContext('2d');
p.fillStyle = '#a52'; p.fillRect(0, 0, picture.width, picture.height);
c.fillStyle = '#264'; c.fillRect(0, 0, ${L.screen[0]}, ${L.screen[1]});
window.roll = (pauses) => new Promise((done) => {
    let i = 0;
    const step = () => {
        c.fillRect(${L.cup.at[0]} - 40, ${L.cup.at[1]} - 40, ${L.cup.size[0]} + 80, ${L.cup.size[1]} + 80);
        c.drawImage(picture, ${L.cup.at[0]} + (i % 9) * 4 - 16, ${L.cup.at[1]});
        if (i < pauses.length) setTimeout(step, pauses[i++]); else done();
    };
    step();
});
</script>`;
const T = L.pauses;
const ROLL_STEPS = [...Array(2 * T.shakeRounds * T.shakeFrames).fill(T.shake), ...Array(T.fallFrames).fill(T.fall), T.lie];

// ---- a roll, a change of screen, and idling, on one page
async function work() {
    const browser = await W.launch();
    const pid = browser.process().pid;
    const result = {};
    try {
        const page = await W.openPage(browser, []);
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');
        // Idling for IDLE_S seconds with the pointer left alone, after 2 s for what an action leaves behind.
        const idle = async () => {
            await W.sleep(2000);
            const m0 = await metrics(cdp); const s0 = sample(pid);
            await W.sleep(IDLE_S * 1000);
            const m1 = await metrics(cdp); const s1 = sample(pid);
            return { task: m1.task - m0.task, d: delta(s0, s1) };
        };
        await page.goto('about:blank');
        const blank = await idle();
        await W.startGame(page, url);
        // The first gesture opens the sound output (an AudioContext, some 0.4 s of the main thread, once) and
        // starts the tune: done by a key the game screen ignores, so that it falls into no window, and the
        // floor below is taken with the tune playing, as in the windows of the actions.
        await page.keyboard.press('Shift');
        await W.sleep(1000);

        // A press whose place on the page is worked out before the window opens: that question is the
        // bench's, not the game's work.
        const pressing = async (at) => { const p = await W.pageXY(page, at); return () => W.pressPage(page, p); };
        // An action, then a fixed wait (no polling of the canvas, which would be counted) well past its
        // pauses; the same wait with nothing done is the floor that is taken away. Measured on the page of `session`.
        const measuring = (session) => async (action, wait) => {
            const m0 = await metrics(session); const s0 = sample(pid);
            await action();
            await W.sleep(wait);
            const m1 = await metrics(session); const s1 = sample(pid);
            const d = delta(s0, s1);
            return { task: m1.task - m0.task, script: m1.script - m0.script, main: d['renderer thread main']?.cpu || 0,
                renderer: d.renderer?.cpu || 0, all: total(d).cpu };
        };
        // The floor: the median of three windows with nothing done, each kind of figure by itself.
        const floorOf = async (measureOn) => {
            const floors = [];
            for (let i = 0; i < 3; i++) floors.push(await measureOn(async () => {}, 3000));
            return Object.fromEntries(Object.keys(floors[0]).map((k) => [k, median(floors.map((x) => x[k]))]));
        };
        const measure = measuring(cdp);
        const floor = await floorOf(measure);

        const rolls = [];
        for (let turn = 1; rolls.length < ROLLS; turn++) {
            for (let r = 0; r < 3 && rolls.length < ROLLS; r++) rolls.push(await measure(await pressing(P.cup), 3000));
            await W.press(page, [W.L.rowPress.x, W.L.rowPress.y[turn]]);
            await W.waitStill(page);
        }
        const changes = [];
        for (let i = 0; i < CHANGES; i++) {
            changes.push(await measure(await pressing(P.toolbarMenu), 3000));
            await W.press(page, P.menuNewGame); // back to a game screen, whose toolbar leads to the menu again
            await W.waitStill(page);
        }
        // The high-score table draws its rows onto a picture of its own, besides the screen.
        await W.press(page, P.toolbarMenu);
        await W.waitStill(page);
        const tables = [];
        for (let i = 0; i < CHANGES; i++) {
            tables.push(await measure(await pressing(P.menuHighScores), 3000));
            await W.press(page, P.tableMenu);
            await W.waitStill(page);
        }
        // The bare page, in a page of its own beside the game's.
        const barePage = await browser.newPage();
        await barePage.setContent(BARE_PAGE);
        const bareCdp = await barePage.createCDPSession();
        await bareCdp.send('Performance.enable');
        const bareMeasure = measuring(bareCdp);
        const bareFloor = await floorOf(bareMeasure);
        const bares = [];
        for (let i = 0; i < ROLLS; i++) bares.push(await bareMeasure(() => barePage.evaluate((p) => { window.roll(p); }, ROLL_STEPS), 3000));
        await barePage.close();
        console.log(`\nCPU time of an action beyond its designed pauses (ms; medians; a 3 s window with nothing done costs` +
            ` ${f1(floor.task)} ms on the main thread, ${f1(floor.renderer)} ms in the renderer, ${f1(floor.all)} ms in all of Chromium)\n`);
        row('action', 'pauses ms', 'main thread busy ms', 'of it script ms', 'main thread CPU ms', 'renderer CPU ms', 'all Chromium CPU ms', 'main thread busy / pauses', 'main thread CPU / pauses');
        row('---', '---:', '---:', '---:', '---:', '---:', '---:', '---:', '---:');
        for (const [name, list, pauses] of [[`roll (${ROLLS})`, rolls, ROLL_PAUSES], [`game to menu (${CHANGES})`, changes, CHANGE_PAUSES],
            [`menu to high scores (${CHANGES})`, tables, CHANGE_PAUSES]]) {
            const m = (k) => median(list.map((x) => x[k] - floor[k]));
            row(name, pauses, f1(m('task')), f1(m('script')), f1(m('main')), f1(m('renderer')), f1(m('all')), `${f1(100 * m('task') / pauses)} %`,
                `${f1(100 * m('main') / pauses)} %`);
        }
        {
            const m = (k) => median(bares.map((x) => x[k] - bareFloor[k]));
            row(`bare page, ${ROLL_STEPS.length + 1} pictures (${ROLLS})`, ROLL_PAUSES, f1(m('task')), f1(m('script')), f1(m('main')), f1(m('renderer')), f1(m('all')),
                `${f1(100 * m('task') / ROLL_PAUSES)} %`, `${f1(100 * m('main') / ROLL_PAUSES)} %`);
        }
        const share = (list, k, pauses, base = floor) => median(list.map((x) => x[k] - base[k])) / pauses;
        for (const k of ['task', 'main']) {
            result[k] = { roll: share(rolls, k, ROLL_PAUSES), change: share(changes, k, CHANGE_PAUSES), table: share(tables, k, CHANGE_PAUSES),
                bare: share(bares, k, ROLL_PAUSES, bareFloor) };
        }

        // Idle on the game screen: with the music playing, as a visitor's first press starts it, and with the
        // music switched off in the menu.
        await W.press(page, P.menuNewGame);
        await W.waitStill(page);
        const game = await idle();
        for (const at of [P.toolbarMenu, P.menuMusic, P.menuNewGame]) {
            await W.press(page, at);
            await W.waitStill(page);
        }
        const quiet = await idle();
        console.log(`\nIdle for ${IDLE_S} s: CPU in % of one core, wake-ups (context switches) a second; about:blank in a` +
            ` new browser, before the game, is Chromium's own floor\n`);
        row('page', 'main thread busy %', 'renderer main thread CPU %', 'its wake-ups/s', 'renderer CPU %', 'renderer wake-ups/s', 'all Chromium CPU %', 'all Chromium wake-ups/s', 'renderer threads waking most (wake-ups/s)');
        row('---', '---:', '---:', '---:', '---:', '---:', '---:', '---:', '---');
        const zero = { cpu: 0, switches: 0 };
        for (const [name, x] of [['about:blank', blank], ['game screen, music on', game], ['game screen, music off', quiet]]) {
            const main = x.d['renderer thread main'] || zero;
            const r = x.d.renderer || zero;
            const all = total(x.d);
            const pc = (ms) => (ms / IDLE_S / 10).toFixed(3);
            const busiest = Object.entries(x.d).filter(([k]) => k.startsWith('renderer thread') && k !== 'renderer thread main')
                .sort((p, q) => q[1].switches - p[1].switches).slice(0, 3)
                .map(([k, v]) => `${k.slice(16)} ${f1(v.switches / IDLE_S)}`).join(', ');
            row(name, pc(x.task), pc(main.cpu), f1(main.switches / IDLE_S), pc(r.cpu), f1(r.switches / IDLE_S), pc(all.cpu), f1(all.switches / IDLE_S), busiest);
        }
        result.idle = quiet;
        result.idleMusic = game;
    } finally {
        await W.close(browser);
    }
    return result;
}

const visits = await firstVisits();
const w = await work();
const main = w.idle.d['renderer thread main'] || { cpu: 0, switches: 0 };
console.log('\nAgainst the goals\n');
row('figure', 'measured', 'goal');
row('---', '---:', '---:');
row('first visit, gzipped', `${(visits.gz / 1e6).toFixed(2)} MB`, '<= 3 MB');
row('first frame after navigation', `${f1(visits.firstFrame)} ms`, '<= 1500 ms');
row('first paint at 1.5 Mbit/s', `${f1(visits.firstPaint)} ms`, '<= 300 ms');
for (const [k, what] of [['task', 'main thread busy'], ['main', 'main thread CPU']]) {
    row(`roll: ${what} / pauses`, `${f1(100 * w[k].roll)} %`, '<= 9 %');
    row(`roll: ${what}, against the bare page's`, `${(w[k].roll / w[k].bare).toFixed(2)} times`, '<= 1.3 times');
    row(`change of screen, game to menu: ${what} / pauses`, `${f1(100 * w[k].change)} %`, '<= 20 %');
    row(`change of screen, menu to high scores: ${what} / pauses`, `${f1(100 * w[k].table)} %`, '<= 20 %');
}
row('idle, music off: main thread busy', `${(w.idle.task / IDLE_S / 10).toFixed(3)} % of a core`, '<= 0.1 %');
row('idle, music off: renderer main thread wake-ups', `${f1(main.switches / IDLE_S)} /s`, '<= 2 /s');
