// The web build's figures: what a first visit downloads, the time to the first frame, the CPU time of a roll
// and of a change of screen beyond their pauses, and the page's CPU and wake-ups while idle. Prints tables,
// judges nothing. Run by scripts/bench-web.
// Usage: node bench.mjs URL SITE-FOLDER
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import * as W from './lib.mjs';

const [url, site] = process.argv.slice(2);
const P = W.L.press;
const LOADS = 7;
const ROLLS = 6;
const CHANGES = 4;
const IDLE_S = 10;
// The pauses the game is designed to hold: a roll's 5 x 16 x 10 ms shaking, 9 x 20 ms falling and 200 ms;
// a change of screen's fade out (15 x 5 ms) and fade in (15 x 10 ms).
const ROLL_PAUSES = 1180;
const CHANGE_PAUSES = 225;
const TICK = 100; // clock ticks a second in /proc/PID/stat (USER_HZ)

const median = (xs) => { const s = [...xs].sort((a, b) => a - b); return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2; };
const f1 = (x) => x.toFixed(1);
const row = (...cells) => console.log(`| ${cells.join(' | ')} |`);

// ---- the processes of a browser: CPU ticks and context switches of each, from /proc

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

// CPU ticks (user + system) and context switches (voluntary + involuntary, summed over threads) by process
// kind, and of the renderer's main thread alone.
function sample(browserPid) {
    const out = {};
    for (const pid of processesBelow(browserPid)) {
        try {
            const k = kind(pid);
            const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
            const f = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
            const s = out[k] ||= { ticks: 0, switches: 0, mainSwitches: 0, mainTicks: 0 };
            s.ticks += Number(f[11]) + Number(f[12]);
            for (const tid of fs.readdirSync(`/proc/${pid}/task`)) {
                const status = fs.readFileSync(`/proc/${pid}/task/${tid}/status`, 'utf8');
                const n = [...status.matchAll(/ctxt_switches:\s+(\d+)/g)].reduce((a, m) => a + Number(m[1]), 0);
                s.switches += n;
                if (k === 'renderer' && fs.readFileSync(`/proc/${pid}/task/${tid}/comm`, 'utf8').trim() === 'CrRendererMain') {
                    s.mainSwitches += n;
                    const ts = fs.readFileSync(`/proc/${pid}/task/${tid}/stat`, 'utf8');
                    const tf = ts.slice(ts.lastIndexOf(')') + 2).split(' ');
                    s.mainTicks += Number(tf[11]) + Number(tf[12]);
                }
            }
        } catch { /* a process or thread ended meanwhile */ }
    }
    return out;
}

function delta(a, b) {
    const d = {};
    for (const k of Object.keys(b)) {
        const x = a[k] || { ticks: 0, switches: 0, mainSwitches: 0, mainTicks: 0 };
        d[k] = Object.fromEntries(Object.keys(b[k]).map((f) => [f, b[k][f] - x[f]]));
    }
    return d;
}

// The main thread's busy time (TaskDuration) and script time of a page so far, in ms.
async function metrics(cdp) {
    const { metrics: m } = await cdp.send('Performance.getMetrics');
    const get = (name) => 1000 * m.find((x) => x.name === name).value;
    return { task: get('TaskDuration'), script: get('ScriptDuration') };
}

// ---- first visit: the files and the first frame
async function firstVisits() {
    const browser = await W.launch();
    const loads = [];
    let files = null;
    try {
        for (let i = 0; i < LOADS; i++) {
            const context = await browser.createBrowserContext();
            const page = await context.newPage();
            const fetched = new Set();
            page.on('response', (r) => fetched.add(new URL(r.url()).pathname));
            await W.startGame(page, url);
            loads.push(await page.evaluate(() => performance.getEntriesByName('wuxal-first-frame')[0].startTime));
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
    row('median ms', 'least ms', 'most ms');
    row('---:', '---:', '---:');
    row(f1(median(loads)), f1(Math.min(...loads)), f1(Math.max(...loads)));
    return { gz, firstFrame: median(loads) };
}

// ---- a roll, a change of screen, and idling, on one page
async function work() {
    const browser = await W.launch();
    const pid = browser.process().pid;
    const result = {};
    try {
        const page = await W.openPage(browser, []);
        await W.startGame(page, url);
        const cdp = await page.createCDPSession();
        await cdp.send('Performance.enable');

        // An action, then a fixed wait (no polling of the canvas, which would be counted) well past its
        // pauses; the same wait with nothing done is the floor that is taken away.
        const measure = async (action, wait) => {
            const m0 = await metrics(cdp); const s0 = sample(pid);
            await action();
            await W.sleep(wait);
            const m1 = await metrics(cdp); const s1 = sample(pid);
            const d = delta(s0, s1);
            return { task: m1.task - m0.task, script: m1.script - m0.script, renderer: 1000 * (d.renderer?.ticks || 0) / TICK, all: 1000 * Object.values(d).reduce((a, x) => a + x.ticks, 0) / TICK };
        };
        // The floor: the median of three windows with nothing done, each kind of figure by itself.
        const floors = [];
        for (let i = 0; i < 3; i++) floors.push(await measure(async () => {}, 3000));
        const floor = Object.fromEntries(Object.keys(floors[0]).map((k) => [k, median(floors.map((x) => x[k]))]));

        const rolls = [];
        for (let turn = 1; rolls.length < ROLLS; turn++) {
            for (let r = 0; r < 3 && rolls.length < ROLLS; r++) rolls.push(await measure(() => W.press(page, P.cup), 3000));
            await W.press(page, [W.L.rowPress.x, W.L.rowPress.y[turn]]);
            await W.waitStill(page);
        }
        const changes = [];
        for (let i = 0; i < CHANGES; i++) {
            changes.push(await measure(() => W.press(page, P.toolbarMenu), 3000));
            await W.press(page, P.menuNewGame); // back to a game screen, whose toolbar leads to the menu again
            await W.waitStill(page);
        }
        console.log(`\nCPU time of an action beyond its designed pauses (ms; medians; a 3 s window with nothing done costs` +
            ` ${f1(floor.task)} ms on the main thread, ${f1(floor.renderer)} ms in the renderer, ${f1(floor.all)} ms in all of Chromium)\n`);
        row('action', 'pauses ms', 'main thread busy ms', 'of it script ms', 'renderer CPU ms', 'all Chromium CPU ms', 'main thread / pauses');
        row('---', '---:', '---:', '---:', '---:', '---:', '---:');
        for (const [name, list, pauses] of [[`roll (${ROLLS})`, rolls, ROLL_PAUSES], [`game to menu (${CHANGES})`, changes, CHANGE_PAUSES]]) {
            const m = (k) => median(list.map((x) => x[k] - floor[k]));
            row(name, pauses, f1(m('task')), f1(m('script')), f1(m('renderer')), f1(m('all')), `${f1(100 * m('task') / pauses)} %`);
        }
        result.roll = median(rolls.map((x) => x.task - floor.task)) / ROLL_PAUSES;
        result.change = median(changes.map((x) => x.task - floor.task)) / CHANGE_PAUSES;

        // Idle on the game screen: the pointer left alone for IDLE_S seconds; an about:blank tab in the same
        // browser, measured the same way, is Chromium's own floor.
        await W.press(page, P.menuNewGame);
        await W.waitStill(page);
        const idle = async () => {
            const m0 = await metrics(cdp); const s0 = sample(pid);
            await W.sleep(IDLE_S * 1000);
            const m1 = await metrics(cdp); const s1 = sample(pid);
            return { task: m1.task - m0.task, d: delta(s0, s1) };
        };
        const game = await idle();
        await page.goto('about:blank');
        await W.sleep(1000);
        const blank = await idle();
        console.log(`\nIdle for ${IDLE_S} s: CPU in % of one core, wake-ups (context switches) a second\n`);
        row('page', 'main thread busy %', 'renderer main thread CPU %', 'renderer main thread wake-ups/s', 'renderer CPU %', 'renderer wake-ups/s', 'all Chromium CPU %', 'all Chromium wake-ups/s');
        row('---', '---:', '---:', '---:', '---:', '---:', '---:', '---:');
        for (const [name, x] of [['game screen', game], ['about:blank', blank]]) {
            const r = x.d.renderer || { ticks: 0, switches: 0, mainSwitches: 0, mainTicks: 0 };
            const all = Object.values(x.d).reduce((a, y) => ({ ticks: a.ticks + y.ticks, switches: a.switches + y.switches }), { ticks: 0, switches: 0 });
            const pc = (ticks) => f1(100 * ticks / TICK / IDLE_S);
            row(name, (x.task / IDLE_S / 10).toFixed(3), pc(r.mainTicks), f1(r.mainSwitches / IDLE_S), pc(r.ticks), f1(r.switches / IDLE_S), pc(all.ticks), f1(all.switches / IDLE_S));
        }
        result.idle = game;
    } finally {
        await W.close(browser);
    }
    return result;
}

const visits = await firstVisits();
const w = await work();
const r = w.idle.d.renderer || { mainSwitches: 0 };
console.log('\nAgainst the goals\n');
row('figure', 'measured', 'goal');
row('---', '---:', '---:');
row('first visit, gzipped', `${(visits.gz / 1e6).toFixed(2)} MB`, '<= 3 MB');
row('first frame after navigation', `${f1(visits.firstFrame)} ms`, '<= 1500 ms');
row('roll: main thread busy / pauses', `${f1(100 * w.roll)} %`, '<= 5 %');
row('change of screen: main thread busy / pauses', `${f1(100 * w.change)} %`, '<= 20 %');
row('idle: main thread busy', `${(w.idle.task / IDLE_S / 10).toFixed(3)} % of a core`, '<= 0.1 %');
row('idle: renderer main thread wake-ups', `${f1(r.mainSwitches / IDLE_S)} /s`, '<= 2 /s');
