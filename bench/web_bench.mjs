// The browser build's figures, measured in Debian's Chromium at the phone viewport (390 x 844,
// device scale 3): download size with gzip as the server sends it (up to the name scene, and the
// whole game), navigation to the first drawn frame, the busy work frame (51 guests, buff, auto
// work) drawn in the browser at the canvas's size, and one save in the browser store. The native
// work_bench (build/release/work_bench unless another is given; skipped, saying so, when there is
// none) draws the same frame with the same software renderer in the same run, for the ratio.
//
//   node bench/web_bench.mjs SITE [WORK_BENCH]
//
// Prints figures only; fails only when something cannot be measured.
import { execFileSync } from 'node:child_process';
import { existsSync, readFileSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { PHONE, ROOT, buildDir, launch, query, serve, waitFor, waitScene } from '../tests/web/browser.mjs';

const [site, given] = process.argv.slice(2);
const nativeBench = given || join(ROOT, 'build/release/work_bench');
// The native frame nearest the browser's canvas (720 x 1558 at a 390 x 844 viewport).
const NATIVE_CASE = 'WorkFrameSoftRenderer/1560';
// The page and everything it fetches before the game starts (platform/web/page/boot.js).
// The site's root holds the page, the manifest and the icons; the build's folder (b/ID/) the rest.
const ROOT_SHELL = ['index.html', 'manifest.webmanifest', 'icon-192.png'];
const SHELL = ['support.js', 'boot.js', 'store.js', 'page.css', 'game.js', 'game.wasm', 'sqlite/sqlite3.mjs',
  'sqlite/sqlite3.wasm', 'content-index.json', 'boot.pack'];

const mb = (n) => (n / 1e6).toFixed(2);
const sentFrom = (dir, rel) => {
  const gz = join(dir, rel + '.gz');
  return statSync(existsSync(gz) ? gz : join(dir, rel)).size;
};

function downloadSizes() {
  const build = buildDir(site);
  const sent = (rel) => sentFrom(build, rel);
  const index = JSON.parse(readFileSync(join(build, 'content-index.json'), 'utf8'));
  const boot = SHELL.reduce((n, f) => n + sent(f), 0) + ROOT_SHELL.reduce((n, f) => n + sentFrom(site, f), 0);
  const rest = index.later.reduce((n, [p]) => n + sent(`content/${p}`), 0) + sentFrom(site, 'sw.js') +
    sentFrom(site, 'icon-512.png');
  console.log(`figure: download up to the name scene ${mb(boot)} MB gzip (goal <= 8 MB)`);
  console.log(`figure: download of the whole game ${mb(boot + rest)} MB gzip (goal <= 25 MB)`);
}

// The page's clock counts in 0.1 ms steps (no cross-origin isolation), so a save's median can read 0;
// the mean of many is finer.
const mean = (list) => list.reduce((n, t) => n + t, 0) / list.length;
const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];

async function firstFrames(browser, url, runs, renderer = '') {
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(`${url}?bench${renderer ? `&renderer=${renderer}` : ''}`);
    await waitScene(page, 'Logo');
    times.push(await page.evaluate(() => window.starshop.module.firstFrameAt));
    await context.close();
  }
  times.sort((a, b) => a - b);
  console.log(`figure: navigation to the first drawn frame${renderer ? ` (${renderer})` : ''} median ` +
    `${times[runs >> 1].toFixed(0)} ms, worst ${times[runs - 1].toFixed(0)} ms (${runs} fresh loads; goal < 2000 ms)`);
  return times[runs >> 1];
}

// The busy work frame on one renderer ('' for the page's own choice, WebGL 2 here; 'software'),
// with the page's CPU slowed `throttle` times (Chromium's throttling slows the page's thread, not
// the GPU process where SwiftShader draws). The page's own frame callback, measured in the page.
async function busyFrame(browser, url, renderer = '', throttle = 1) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(`${url}?bench${renderer ? `&renderer=${renderer}` : ''}`);
  // The name scene: the save is loaded, and the busy shop makes its player.
  await waitScene(page, 'Name');
  await query(page, 'busy work');
  await waitScene(page, 'Work');
  await page.waitForTimeout(1500);
  await waitFor(page, 'busy work', (s) => s === 'busy', 10);
  await page.waitForTimeout(2000);
  const drawnBy = await query(page, 'renderer');
  const cdp = await context.newCDPSession(page);
  if (throttle > 1) await cdp.send('Emulation.setCPUThrottlingRate', { rate: throttle });
  const putMs = () => page.evaluate(() => window.starshop.module.canvasPutMs || 0);
  const a = await query(page, 'frames'), putA = await putMs();
  await page.waitForTimeout(5000);
  const b = await query(page, 'frames'), putB = await putMs();
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  await context.close();
  const frames = b.draws - a.draws;
  const ms = ((b.drawSeconds - a.drawSeconds) / frames) * 1000;
  const whole = ((b.frameSeconds - a.frameSeconds) / frames) * 1000;
  // The page's clock counts in 0.1 ms steps here; over hundreds of frames the mean is still good.
  const put = (putB - putA) / frames;
  console.log(`figure: busy work frame in the browser at ${size[0]} x ${size[1]}, ${drawnBy}` +
    `${throttle > 1 ? `, CPU throttled ${throttle}x` : ''}: the whole frame (input, update, draw list, drawing) ` +
    `${whole.toFixed(2)} ms, of it drawing ${ms.toFixed(2)} ms${drawnBy === 'software' ? ` (putImageData ${put.toFixed(2)} ms)` : ''}; ` +
    `${frames} frames drawn in 5 s; ${b.lastItems} items`);
  return { ms, whole, size, frames, drawnBy };
}

// The GL renderer's busy frame beside the software renderer's, in the same run, unthrottled and
// with the CPU slowed four times as on a mid-range phone.
async function renderers(browser, url) {
  for (const throttle of [1, 4]) {
    const gl = await busyFrame(browser, url, '', throttle);
    const soft = await busyFrame(browser, url, 'software', throttle);
    console.log(`figure: busy work frame ${throttle > 1 ? `at ${throttle}x CPU throttling ` : ''}${gl.drawnBy} / ` +
      `software: ${(gl.whole / soft.whole).toFixed(2)} (goal <= 0.35${throttle > 1 ? ', and <= 8 ms' : ''})`);
  }
}

async function saves(browser, url, count) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(`${url}?bench`);
  await waitScene(page, 'Logo');
  // The player record as the game writes it: one upsert of a JSON text of its usual size, into a
  // store in local storage as the game's own (this context's storage is a throwaway one).
  const times = await page.evaluate((n) => {
    const game = window.starshop.module.starshopStore;
    const store = new game.constructor(game.sqlite3, 'local');
    if (store.open() !== 0) throw new Error(store.lastError);
    const enc = new TextEncoder();
    const key = enc.encode('PlayerData');
    const records = [];
    for (let i = 0; i < n + 10; ++i) {
      const value = enc.encode(JSON.stringify({ Name: '星仔', GirlLevel: 0, Chapter: 1, CharacherIndex: 0, StoryIndex: 0,
        Money: i, Achievement: i >> 1, Product: 0, WorkTime: String(1798060047 + i), Tutorial_Index: 3,
        EventTutorial_Index: 0, IsEnd: 0, CharacherOver: 0, IsBackTime: 0 }));
      const record = new Uint8Array(5 + key.length + 4 + value.length);
      const view = new DataView(record.buffer);
      record[0] = 1;
      view.setUint32(1, key.length, true);
      record.set(key, 5);
      view.setUint32(5 + key.length, value.length, true);
      record.set(value, 9 + key.length);
      records.push(record);
    }
    const out = { saves: [], bare: [], calls: 0 };
    // The anchor: the least a save in local storage can be, one setItem of a value of the record's
    // size (a bare program's write, without SQLite's pages), made right after each save so that
    // both see the same moments of the machine. The page's clock counts in 0.1 ms steps (no
    // cross-origin isolation), so the means, over many writes, are the finer figures.
    const bareValue = btoa(String.fromCharCode(...records[0]));
    for (let i = 0; i < n; ++i) {
      const t = performance.now();
      if (store.write(records[i]) !== 0) throw new Error(store.lastError);
      out.saves.push(performance.now() - t);
      const s = performance.now();
      localStorage.setItem('starshop-bench-bare', bareValue + (i & 7));
      out.bare.push(performance.now() - s);
    }
    localStorage.removeItem('starshop-bench-bare');
    // Local storage calls per save, counted on ten more saves outside the timed ones.
    const proto = Storage.prototype, kept = {};
    for (const name of ['getItem', 'setItem', 'removeItem']) {
      kept[name] = proto[name];
      proto[name] = function (...args) {
        ++out.calls;
        return kept[name].apply(this, args);
      };
    }
    try {
      for (let i = n; i < n + 10; ++i) store.write(records[i]);
    } finally {
      Object.assign(proto, kept);
    }
    out.calls /= 10;
    return out;
  }, count);
  await context.close();
  for (const list of [times.saves, times.bare]) list.sort((a, b) => a - b);
  const p99 = percentile(times.saves, 0.99), anchor = percentile(times.bare, 0.99);
  console.log(`figure: a save in the browser store (the player record into local storage, ${count} writes, ` +
    `${times.calls} local storage calls each): mean ${mean(times.saves).toFixed(3)} ms, p99 ` +
    `${p99.toFixed(2)} ms, worst ${times.saves[count - 1].toFixed(2)} ms (goal p99 < 2 ms); anchor, one bare ` +
    `local storage write of the record's size after each save, same run: mean ${mean(times.bare).toFixed(3)} ms, ` +
    `p99 ${anchor.toFixed(2)} ms, worst ${times.bare[count - 1].toFixed(2)} ms (ratio mean ` +
    `${(mean(times.saves) / mean(times.bare)).toFixed(2)}, p99 ${(p99 / Math.max(anchor, 0.1)).toFixed(2)})`);
}

// The same whole frame natively (update, draw list, the same software renderer), in ms.
function nativeFrame() {
  if (!existsSync(nativeBench)) {
    console.log(`figure: no native frame (${nativeBench} is not built: cmake --build --preset release ` +
      '--target work_bench), so no ratio');
    return null;
  }
  const json = execFileSync(nativeBench, [`--benchmark_filter=^${NATIVE_CASE}$`, '--benchmark_format=json',
    '--benchmark_min_time=2'], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] });
  const run = JSON.parse(json).benchmarks.find((r) => r.name === NATIVE_CASE);
  return { ms: run.real_time * ({ ms: 1, us: 1e-3, ns: 1e-6 }[run.time_unit] || 1), items: run.items };
}

async function main() {
  downloadSizes();
  const { browser, why } = await launch();
  if (!browser) {
    console.log(`SKIPPED: Chromium cannot start here (${why})`);
    return;
  }
  const { server, url } = await serve(site);
  try {
    // Interleaved, so both see the same moments of the machine.
    const first = [], softFirst = [];
    for (let i = 0; i < 2; ++i) {
      first.push(await firstFrames(browser, url, 3));
      softFirst.push(await firstFrames(browser, url, 3, 'software'));
    }
    const m = (l) => l.reduce((n, t) => n + t, 0) / l.length;
    console.log(`figure: first frame, the page's own choice / software: ${(m(first) / m(softFirst)).toFixed(2)} ` +
      '(goal: no slower)');
    const busy = await busyFrame(browser, url, 'software');
    await renderers(browser, url);
    const native = nativeFrame();
    if (native !== null) {
      console.log(`figure: the same whole frame natively (${NATIVE_CASE}, 720 x 1560, ${native.items} items): mean ` +
        `${native.ms.toFixed(2)} ms; browser / native ${(busy.whole / native.ms).toFixed(2)}`);
    }
    await saves(browser, url, 2000);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((e) => {
  console.error(e);
  process.exitCode = 1;
});
