// The browser build on a phone-sized screen, in Debian's Chromium driven by playwright-core (no
// browser of its own is downloaded): a new player loads the page, types a name through an input
// method, plays the first chapter by taps, goes to work, serves a guest with two touches and earns
// money; the money is still there after a reload, and a second tab is refused. Besides: damaged
// saves are kept and the player asked, a name with emoji draws them. Screenshots go to OUT.
//
//   node tests/web/phone_test.mjs SITE OUT
//
// Exit 0 when every check held, 1 naming the failed one, 77 (skipped) only when Chromium cannot
// start on this machine.
import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { PHONE, ROOT, launch, query, serve, waitFor, waitScene } from './browser.mjs';
import { saveTransfer } from './save_transfer.mjs';

const [site, out] = process.argv.slice(2);
const SKIPPED = 77;

let passed = 0;
function check(ok, what) {
  if (!ok) throw new Error(what);
  ++passed;
  console.log(`ok: ${what}`);
}

// A finger's tap at a point of the canvas (canvas pixels, turned into the page's).
async function tapAt(page, at) {
  const p = await page.evaluate(([x, y]) => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return [r.left + x * r.width / c.width, r.top + y * r.height / c.height];
  }, at);
  await page.touchscreen.tap(p[0], p[1]);
}

// Taps the active object of that name where a finger would; false when there is none.
async function tapObject(page, name) {
  const at = await query(page, `point ${name}`);
  if (!at) return false;
  await tapAt(page, at);
  return true;
}

function money(prefs) {
  try {
    return JSON.parse(prefs.PlayerData).Money;
  } catch {
    return undefined;
  }
}

// The frame on show drawn by both renderers in the page, held to the native parity test's
// tolerance (tests/gl/GlParityTest.cpp): at most 0.2 % of the pixels more than 40 apart in a
// channel, a mean difference of at most 0.5.
async function parity(page, what) {
  const d = await query(page, 'parity 40');
  check(d && d.offShare <= 0.002 && d.mean <= 0.5,
    `${what} drawn by WebGL 2 matches the software renderer (${d && (d.offShare * 100).toFixed(3)} % off, mean ${d && d.mean.toFixed(3)})`);
}

async function shot(page, name) {
  await page.screenshot({ path: join(out, name) });
}

async function playFirstChapter(page) {
  let taps = 0;
  for (; taps < 800; ++taps) {
    const scene = await query(page, 'scene');
    if (scene !== 'Story') return taps;
    if (taps === 12) {
      // The line typed out whole (0.05 s a character), as a player reads it.
      await page.waitForTimeout(3000);
      await shot(page, 'story.png');
    }
    if (!(await tapObject(page, 'Select_A'))) await tapObject(page, 'Skip_Button');
    await page.waitForTimeout(60);
  }
  throw new Error('the first chapter did not end after 800 taps');
}

// A browser that refuses storage (as some do in private windows) gets a message, not a game that
// cannot save.
async function storageRefused(browser, url) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    Object.defineProperty(window, 'localStorage', {
      get() {
        throw new DOMException('storage is off', 'SecurityError');
      },
    });
  });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector('#message:not([hidden])', { timeout: 20000 });
  const message = await page.textContent('#message');
  await context.close();
  check(message.includes('不讓遊戲存檔'), 'without storage the page says the game cannot save, instead of playing');
}

// A damaged save is not greeted as a new player: it is copied aside whole and the player is asked.
// Damaged pages, and pages whose size entry is lost or garbled (kvvfs would read those as an empty
// database, and the first save would write over them).
const DAMAGES = [
  ['its pages do not read as a database', 'pages'],
  ['its size entry is gone', 'no size'],
  ['its size entry is garbled', 'garbled size'],
];

async function damagedSave(browser, url, [what, how]) {
  const context = await browser.newContext(PHONE);
  const first = await context.newPage();
  await first.goto(url);
  await waitScene(first, 'Logo');
  await first.evaluate(() => {
    const enc = new TextEncoder();
    const key = enc.encode('PlayerData'), value = enc.encode(JSON.stringify({ Name: '星仔', Money: 120 }));
    const record = new Uint8Array(9 + key.length + value.length);
    const view = new DataView(record.buffer);
    record[0] = 1;
    view.setUint32(1, key.length, true);
    record.set(key, 5);
    view.setUint32(5 + key.length, value.length, true);
    record.set(value, 9 + key.length);
    window.starshop.module.starshopStore.write(record);
  });
  await first.close();
  // Damaged from a page of the site that does not run the game (which would write it again).
  const page = await context.newPage();
  await page.goto(`${url}manifest.webmanifest`);
  const stored = await page.evaluate((how) => {
    const entries = Object.keys(localStorage).filter((k) => k.startsWith('kvvfs-local-'));
    if (how === 'pages') {
      for (const k of entries) if (/^kvvfs-local-\d+$/.test(k)) localStorage.setItem(k, 'this is not a database page');
    } else if (how === 'no size') {
      localStorage.removeItem('kvvfs-local-sz');
    } else {
      localStorage.setItem('kvvfs-local-sz', 'x' + localStorage.getItem('kvvfs-local-sz'));
    }
    return Object.keys(localStorage).filter((k) => k.startsWith('kvvfs-local-')).length;
  }, how);
  await page.goto(url);
  await waitScene(page, 'SaveDamaged');
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('starshop-damaged-1/')).length);
  check(kept === stored, `a save whose ${what} is copied aside whole (${kept} of ${stored} entries) and the player asked`);
  check(await tapObject(page, 'NewGame_Button'), 'a new game is offered');
  await waitFor(page, 'scene', (s) => s === 'Logo' || s === 'Name', 20);
  check(await page.evaluate(() => Object.keys(localStorage).some((k) => k.startsWith('starshop-damaged-1/'))),
    'the copy stays after the new game');
  await context.close();
}

// What the browser does to a running game's storage, and what the game does about it: each row
// names a new player, does something to local storage, and says what must hold after. Local
// storage is made to refuse writes as a full one does (setItem throwing QuotaExceededError).
const STORAGE_EVENTS = [
  { what: 'local storage cleared mid-game', when: 'after', act: 'clear', banner: false },
  { what: 'local storage full while saving', when: 'before', act: 'full', banner: true },
  { what: 'space back after a quota failure', when: 'before', act: 'full then space', banner: false },
  { what: 'the back gesture in the story', when: 'after', act: 'back', banner: false },
];

async function nameAPlayer(page, name) {
  await waitScene(page, 'Name');
  await tapObject(page, 'Input_Field');
  await page.waitForTimeout(200);
  await page.keyboard.insertText(name);
  await waitFor(page, 'field', (f) => f && f.text === name, 5);
  await tapObject(page, 'Confirm_Button');
  await waitScene(page, 'Story');
}

const banner = (page) => query(page, 'point SaveProblem_Text');

async function storageEvent(browser, url, { what, when, act, banner: bannerAfter }) {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    const setItem = Storage.prototype.setItem;
    Storage.prototype.setItem = function (k, v) {
      if (window.starshopTestFull) throw new DOMException('the quota has been exceeded', 'QuotaExceededError');
      return setItem.call(this, k, v);
    };
  });
  const page = await context.newPage();
  // A page before the game in the tab's history, where a back would otherwise go.
  if (act === 'back') await page.goto(`${url}manifest.webmanifest`);
  await page.goto(url);
  await waitScene(page, 'Name');
  if (when === 'before' && act.startsWith('full')) await page.evaluate(() => { window.starshopTestFull = true; });
  await nameAPlayer(page, '阿明');
  if (act === 'clear') await page.evaluate(() => localStorage.clear());
  if (act === 'back') {
    const before = page.url();
    await page.evaluate(() => history.back());
    await page.waitForTimeout(1000);
    const after = { url: page.url(), scene: await query(page, 'scene') };
    check(after.url === before && after.scene === 'Story', `${what}: the game stays in the story (${JSON.stringify(after)})`);
  }
  if (act.startsWith('full')) {
    await waitFor(page, 'point SaveProblem_Text', (p) => p !== null, 5);
    check(true, `${what}: the player is told the save failed`);
  }
  if (act === 'full then space') {
    await page.evaluate(() => { window.starshopTestFull = false; });
    const start = Date.now();
    await waitFor(page, 'point SaveProblem_Text', (p) => p === null, 5);
    check(true, `${what}: the banner goes within ${((Date.now() - start) / 1000).toFixed(1)} s of space coming back`);
  }
  await page.waitForTimeout(2500);  // more than the store's retry second
  const shown = (await banner(page)) !== null;
  check(shown === bannerAfter, `${what}: the banner is ${bannerAfter ? 'still' : 'not'} shown (${shown})`);
  const stored = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('kvvfs-local-')).length);
  await page.close();
  // What the browser kept, read by a new page of the game (whose storage takes writes again).
  const again = await context.newPage();
  await again.goto(url);
  await waitFor(again, 'scene', (s) => s && s !== 'Logo', 20);
  const scene = await query(again, 'scene');
  const prefs = await query(again, 'prefs');
  await context.close();
  const name = prefs.PlayerData ? JSON.parse(prefs.PlayerData).Name : undefined;
  check(scene !== 'SaveDamaged', `${what}: the stored save still opens (${scene})`);
  if (!bannerAfter) check(name === '阿明', `${what}: the player is there after a reload (${name}, ${stored} stored entries)`);
}

// A name with emoji draws them with the fallback face the page brings, as on the desktop, not as
// boxes.
async function emojiName(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(url);
  await waitScene(page, 'Name');
  await tapObject(page, 'Input_Field');
  await page.waitForTimeout(200);
  const name = '星仔🐱🍜★';
  await page.keyboard.insertText(name);
  await waitFor(page, 'field', (f) => f && f.text === name, 5);
  // The symbol face comes after the first frame: the name is drawn again with it once it is here.
  const want = '["main","main","fallback","fallback","main"]';
  const faces = await waitFor(page, `faces ${name}`, (f) => JSON.stringify(f) === want, 20).catch(() => null);
  await page.waitForTimeout(300);
  await shot(page, 'name_emoji.png');
  await context.close();
  // ★ is Noto's own, as on the desktop; the cat and the noodles are Symbola's.
  check(JSON.stringify(faces) === want, `the emoji of a name are drawn with the fallback face once it arrived (${faces})`);
}

// What a phone's Chinese input method does: a composition (bopomofo) shown apart from the text,
// then the chosen character committed; twice. Through Chromium's own input method calls.
async function typeByInputMethod(page, steps) {
  const cdp = await page.context().newCDPSession(page);
  for (const [composing, chosen] of steps) {
    for (let n = 1; n <= composing.length; ++n) {
      const part = composing.slice(0, n);
      await cdp.send('Input.imeSetComposition', { text: part, selectionStart: n, selectionEnd: n });
    }
    const mid = await waitFor(page, 'field', (f) => f && f.composition === composing, 5);
    check(!mid.text.includes(composing), `while composing 「${composing}」 it is shown apart, not typed (「${mid.text}」)`);
    if (mid.text) await shot(page, 'composing.png');  // underlined, the caret after it
    await cdp.send('Input.insertText', { text: chosen });
    await waitFor(page, 'field', (f) => f && f.composition === '' && f.text.endsWith(chosen), 5);
  }
  await cdp.detach();
}

// Screen shapes a phone or tablet gives the page: the canvas takes the shape of the upright screen
// it starts on and fills it (its width or its height), never past it, and the game is told what a
// notch and a home indicator cover. Each row: what, the viewport (CSS pixels), the device scale,
// the canvas it makes, and optionally the insets the screen reports (CSS pixels, through Chromium's
// safe-area override), the safe area the game must answer (canvas units) and what the player does
// after the start: 'turn' (opened sideways, then turned upright), 'keyboard' (the keyboard takes
// the bottom of the window while the name is typed) or 'bars' (the browser's bars come back).
const VIEWPORTS = [
  { what: 'exact 9:16', viewport: { width: 360, height: 640 }, scale: 3, size: [720, 1280] },
  { what: '9:19.5', viewport: { width: 390, height: 845 }, scale: 3, size: [720, 1560] },
  { what: '9:20', viewport: { width: 360, height: 800 }, scale: 3, size: [720, 1600] },
  { what: 'a 3:4 tablet', viewport: { width: 768, height: 1024 }, scale: 2, size: [960, 1280] },
  { what: 'a notch and a home indicator', viewport: { width: 390, height: 844 }, scale: 3, size: [720, 1558],
    insets: { top: 47, right: 0, bottom: 34, left: 0 }, safe: { top: 87, right: 0, bottom: 63, left: 0 } },
  { what: 'a turn from sideways to upright', viewport: { width: 844, height: 390 }, scale: 3, size: [720, 1558],
    then: 'turn' },
  { what: 'the keyboard up', viewport: { width: 390, height: 844 }, scale: 3, size: [720, 1558], then: 'keyboard' },
  { what: 'the browser\'s bars back', viewport: { width: 390, height: 844 }, scale: 3, size: [720, 1558], then: 'bars' },
];

// Where the canvas lies on the page, in the page's pixels, and its own size.
const canvasBox = (page) => page.evaluate(() => {
  const c = document.getElementById('canvas');
  const r = c.getBoundingClientRect();
  return { left: r.left, top: r.top, width: r.width, height: r.height, size: [c.width, c.height] };
});

// The canvas fills the viewport along one side, inside it along the other (half a pixel either way).
function fitsIn(box, viewport) {
  const inside = box.left >= -0.5 && box.top >= -0.5 && box.left + box.width <= viewport.width + 0.5 &&
    box.top + box.height <= viewport.height + 0.5;
  const fills = Math.abs(box.width - viewport.width) <= 0.5 || Math.abs(box.height - viewport.height) <= 0.5;
  return inside && fills;
}

const boxText = (b) => `${b.width.toFixed(1)} x ${b.height.toFixed(1)} at ${b.left.toFixed(1)}, ${b.top.toFixed(1)}`;

async function viewportFits(browser, url, row) {
  const { what, scale, size, insets, then } = row;
  let viewport = row.viewport;
  const context = await browser.newContext({ ...PHONE, viewport, deviceScaleFactor: scale });
  const page = await context.newPage();
  if (insets) {
    const cdp = await context.newCDPSession(page);
    const i = insets;
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: i.top, topMax: i.top, right: i.right,
      rightMax: i.right, bottom: i.bottom, bottomMax: i.bottom, left: i.left, leftMax: i.left } });
  }
  await page.goto(url);
  if (then === 'turn') {
    await page.waitForTimeout(1500);
    const waiting = await page.evaluate(() => ({
      started: !!window.starshop,
      shown: getComputedStyle(document.getElementById('upright')).display !== 'none',
      text: document.getElementById('upright').textContent,
    }));
    check(!waiting.started && waiting.shown && waiting.text.includes('請將手機轉為直向'),
      `${what}: sideways the page asks for the phone upright and waits (${JSON.stringify(waiting)})`);
    viewport = { width: row.viewport.height, height: row.viewport.width };
    await page.setViewportSize(viewport);
  }
  await waitScene(page, 'Logo');
  await page.waitForTimeout(200);
  let box = await canvasBox(page);
  check(JSON.stringify(box.size) === JSON.stringify(size), `${what}: the canvas is ${size.join(' x ')} (${box.size})`);
  check(fitsIn(box, viewport), `${what}: the canvas fits the ${viewport.width} x ${viewport.height} screen (${boxText(box)})`);
  if (row.safe) {
    const safe = await query(page, 'safe');
    check(JSON.stringify(safe) === JSON.stringify(row.safe),
      `${what}: the game keeps clear of ${JSON.stringify(row.safe)} canvas units (${JSON.stringify(safe)})`);
    await shot(page, 'notch_logo.png');
  }
  if (then === 'keyboard') {
    await waitScene(page, 'Name');
    await tapObject(page, 'Input_Field');
    await page.waitForTimeout(200);
    const before = await canvasBox(page);
    await page.setViewportSize({ width: viewport.width, height: Math.round(viewport.height * 0.55) });
    await page.waitForTimeout(300);
    const typing = await canvasBox(page);
    check(Math.abs(typing.width - before.width) < 0.5 && Math.abs(typing.height - before.height) < 0.5,
      `${what}: the game keeps its size under the keyboard (${boxText(before)} → ${boxText(typing)})`);
    await page.setViewportSize(viewport);
    await page.evaluate(() => document.getElementById('text-input').blur());
    await page.waitForTimeout(300);
    box = await canvasBox(page);
    check(fitsIn(box, viewport), `${what}: with the keyboard gone the canvas fits again (${boxText(box)})`);
  }
  if (then === 'bars') {
    const smaller = { width: viewport.width, height: viewport.height - 56 };
    await page.setViewportSize(smaller);
    await page.waitForTimeout(300);
    box = await canvasBox(page);
    check(JSON.stringify(box.size) === JSON.stringify(size) && fitsIn(box, smaller),
      `${what}: the kept canvas scales to the smaller window (${box.size}, ${boxText(box)})`);
  }
  await context.close();
}

// Browsers that cannot run the game say why, in Chinese, instead of an empty page or an error in
// English: without JavaScript (the page's noscript), without WebAssembly (taken away before the
// page runs, as a locked-down browser does) and without WebAssembly SIMD (an old browser; here an
// engine whose validator refuses SIMD code).
const UNSUPPORTED = [
  ['without JavaScript', { javaScriptEnabled: false }, null, '#no-script', '需要 JavaScript'],
  ['without WebAssembly', {}, () => { delete globalThis.WebAssembly; }, '#message', '不支援 WebAssembly'],
  ['an old browser without WebAssembly SIMD', {}, () => {
    const validate = WebAssembly.validate;
    // 0xfd opens every SIMD instruction, 0x7b is the v128 type: an engine without SIMD refuses both.
    WebAssembly.validate = (bytes) => !new Uint8Array(bytes).some((b) => b === 0xfd || b === 0x7b) && validate(bytes);
  }, '#message', '版本太舊'],
];

async function unsupported(browser, url, [what, options, before, selector, words]) {
  const context = await browser.newContext({ ...PHONE, ...options });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  if (before) await page.addInitScript(before);
  await page.goto(url);
  await page.waitForTimeout(1500);
  const shown = await page.evaluate((s) => {
    const el = document.querySelector(s);
    return el && getComputedStyle(el).display !== 'none' ? el.textContent : '';
  }, selector).catch(() => '');
  // Without JavaScript nothing can be asked of the page: its text is read from the document.
  const text = options.javaScriptEnabled === false ? await page.locator(selector).textContent() : shown;
  await page.screenshot({ path: join(out, `unsupported_${UNSUPPORTED.findIndex((r) => r[0] === what)}.png`) });
  await context.close();
  check(text.includes(words) && /請/.test(text), `${what} the page says so in Chinese (「${text.trim().slice(0, 40)}…」)`);
  check(errors.length === 0, `${what} no script error (${errors.join(' | ')})`);
}

// The manifest a phone installs the game from: an id, a description, a maskable icon and
// screenshots, each file there.
async function manifest(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const m = await (await page.request.get(`${url}manifest.webmanifest`)).json();
  const files = [...m.icons, ...m.screenshots].map((i) => i.src);
  const missing = [];
  for (const f of files) if (!(await page.request.get(url + f)).ok()) missing.push(f);
  await context.close();
  check(m.id && m.description && m.icons.some((i) => i.purpose === 'maskable') && m.screenshots.length > 0,
    `the manifest has an id, a description, a maskable icon and screenshots (${m.id}, ${m.screenshots.length})`);
  check(missing.length === 0, `every icon and screenshot of the manifest is served (${missing})`);
}

// A first visit on a slow phone link: the page shows the loading screen with the bytes received
// so far, then the game; and every file the visit needs is downloaded once (the server's access
// log counts the 200 answers per path; music's byte ranges, 206, are streaming, not downloads).
async function coldVisit(browser, url, log) {
  writeFileSync(log, '');
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  // 1.6 Mbps down, 750 kbps up, 150 ms: a slow 3G phone.
  await cdp.send('Network.emulateNetworkConditions',
    { offline: false, latency: 150, downloadThroughput: 200000, uploadThroughput: 93750 });
  await page.goto(url);
  await page.waitForTimeout(4000);
  const loading = await page.evaluate(() => ({
    shown: !document.getElementById('loading').hidden,
    bar: parseFloat(document.getElementById('loading-done').style.width) || 0,
    text: document.getElementById('loading-bytes').textContent,
  }));
  await shot(page, 'loading.png');
  check(loading.shown && loading.bar > 0 && /MB/.test(loading.text),
    `on a slow link the loading screen counts the bytes (${loading.text}, ${loading.bar} %)`);
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await waitScene(page, 'Name', 60);
  check(await page.evaluate(() => document.getElementById('loading').hidden), 'the loading screen goes at the first frame');
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForTimeout(5000);  // the worker's install and the background pictures
  await context.close();
  const downloads = new Map();
  for (const line of readFileSync(log, 'utf8').split('\n')) {
    const [method, path, status] = line.split(' ');
    if (method !== 'GET' || status !== '200') continue;
    const file = path.split('?')[0];
    downloads.set(file, (downloads.get(file) || 0) + 1);
  }
  const twice = [...downloads].filter(([, n]) => n > 1).map(([f, n]) => `${f} ${n}x`);
  check(downloads.size > 10 && twice.length === 0,
    `a cold visit downloads each of its ${downloads.size} files once (${twice.join(', ') || 'none twice'})`);
}

// An update while a page runs: a copy of the site, the page playing build A, then the same build
// stamped with a second id (tools/web/stamp_build.py, as a new release is put on the site). The
// running page keeps fetching only A's files and keeps A's cache, is told a new build is ready
// (UpdateReady_Panel, on the home page), and a tap reloads it into the new build with the save.
async function updateBetweenBuilds(browser) {
  const copy = join(out, 'update-site');
  rmSync(copy, { recursive: true, force: true });
  cpSync(site, copy, { recursive: true });
  const { server, url } = await serve(copy);
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const fetched = [];
    page.on('request', (r) => fetched.push(new URL(r.url()).pathname));
    await page.goto(url);
    const first = await page.evaluate(() => new URL('.', document.baseURI).pathname);
    await nameAPlayer(page, '阿明');
    await playFirstChapter(page);
    await waitScene(page, 'Main');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await waitFor(page, 'scene', () => true, 1);
    const saved = await query(page, 'prefs');
    execFileSync('/usr/bin/python3', [join(ROOT, 'tools/web/stamp_build.py'), '--stage', join(dirname(site), 'pack', 'build'),
      '--page', join(ROOT, 'platform/web/page'), '--site', copy, '--id', 'second']);
    fetched.length = 0;
    // The browser's own look for a new worker, as the page does every half hour; again every
    // few seconds, since a look made while the worker is still busy finds nothing.
    for (let tries = 0; tries < 12 && (await query(page, 'point UpdateReady_Panel')) === null; ++tries) {
      await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()).catch(() => {}));
      await page.waitForTimeout(5000);
    }
    await waitFor(page, 'point UpdateReady_Panel', (p) => p !== null, 5);
    await shot(page, 'update_ready.png');
    const caches = await page.evaluate(() => caches.keys());
    const foreign = fetched.filter((p) => p.includes('/b/') && !p.startsWith(first));
    check(foreign.length === 0, `the page running the first build fetches none of the second's files (${foreign.slice(0, 3)})`);
    check(caches.some((c) => first.includes(c.slice('starshop-'.length))) && caches.includes('starshop-second'),
      `the first build's cache stays while a page runs it (${caches})`);
    const reloaded = page.waitForEvent('load', { timeout: 20000 });
    check(await tapObject(page, 'UpdateReady_Panel'), 'the player is told a new build is ready, on the home page');
    await reloaded;
    await waitFor(page, 'scene', (s) => s === 'Main', 30);
    const now = await page.evaluate(() => new URL('.', document.baseURI).pathname);
    const after = await query(page, 'prefs');
    check(now.endsWith('/b/second/'), `a tap reloads into the new build (${first} → ${now})`);
    check(after.PlayerData === saved.PlayerData, 'the save carries over into the new build');
    await page.waitForTimeout(2500);
    const left = await page.evaluate(() => caches.keys());
    check(left.length === 1 && left[0] === 'starshop-second', `the first build's cache goes once no page runs it (${left})`);
    await context.close();
  } finally {
    server.kill();
  }
}

async function run(browser, url, log) {
  await coldVisit(browser, url, log);
  for (const row of UNSUPPORTED) await unsupported(browser, url, row);
  await manifest(browser, url);
  for (const row of VIEWPORTS) await viewportFits(browser, url, row);
  await storeKeepsBytes(browser, url);
  await storageRefused(browser, url);
  for (const damage of DAMAGES) await damagedSave(browser, url, damage);
  for (const row of STORAGE_EVENTS) await storageEvent(browser, url, row);
  await emojiName(browser, url);
  await saveTransfer(browser, url, { check, tapObject, shot });
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(e.message));
  page.on('console', (m) => m.type() === 'error' && problems.push(m.text()));

  await page.goto(url);
  await waitScene(page, 'Logo');
  const firstFrame = await page.evaluate(() => window.starshop.module.firstFrameAt);
  console.log(`figure: navigation to the first drawn frame ${firstFrame.toFixed(0)} ms`);
  check(firstFrame > 0, 'the page loads and draws the game');
  const size = await page.evaluate(() => [document.getElementById('canvas').width, document.getElementById('canvas').height]);
  check(size[0] === 720 && size[1] === Math.round(720 * 844 / 390), `the canvas is 720 wide and as tall as the phone's shape (${size})`);
  await shot(page, 'logo.png');
  check(await query(page, 'renderer') === 'webgl2', 'the game draws with WebGL 2 (SwiftShader here)');

  await waitScene(page, 'Name');
  await page.waitForTimeout(1500);  // past the scene's fade-in
  await parity(page, 'the name page');
  check(await tapObject(page, 'Input_Field'), 'the name field is there');
  await page.waitForTimeout(200);
  check(await page.evaluate(() => document.activeElement && document.activeElement.id === 'text-input'),
    'a tap on the name field focuses the page\'s text input (the phone keyboard opens)');
  await typeByInputMethod(page, [['ㄒㄧㄥ', '星'], ['ㄗㄞˇ', '仔']]);
  // Bopomofo and its tone marks (which live outside the bopomofo block) are in the cut-down face.
  const tones = await query(page, 'faces ㄅㄆㄗㄞˉˊˇˋ˙');
  check(tones.every((f) => f === 'main'), `bopomofo and its tone marks are drawn by the main face (${tones})`);
  await page.waitForTimeout(300);
  await shot(page, 'name.png');
  await tapObject(page, 'Confirm_Button');
  await waitScene(page, 'Story');
  const afterName = await query(page, 'prefs');
  check(JSON.parse(afterName.PlayerData).Name === '星仔', 'the name typed through the input method is saved');

  const taps = await playFirstChapter(page);
  await waitScene(page, 'Main');
  check(true, `the first chapter played to its end by ${taps} taps`);
  for (let i = 0; i < 4; ++i) {
    await page.waitForTimeout(700);  // a tutorial card ignores taps for 0.6 s after it appears
    if (!(await tapObject(page, 'Tutorial_Next_Button'))) break;
  }
  await page.waitForTimeout(500);
  await shot(page, 'home.png');
  await parity(page, 'the home page');
  // The browser takes the WebGL context away and gives it back (as a phone does with a tab in the
  // background): the pictures come back, decoded and uploaded again.
  await page.evaluate(() => {
    const gl = document.getElementById('canvas').getContext('webgl2');
    window.starshopLoseContext = gl.getExtension('WEBGL_lose_context');
    window.starshopLoseContext.loseContext();
  });
  await page.waitForTimeout(500);
  check(await query(page, 'parity 40') === null, 'a lost WebGL context draws nothing');
  await page.evaluate(() => window.starshopLoseContext.restoreContext());
  await page.waitForTimeout(1500);
  await parity(page, 'the home page after the WebGL context came back');
  await shot(page, 'home_restored.png');

  check(await tapObject(page, 'Work_Button'), 'the home page offers work');
  await waitScene(page, 'Work');
  await page.waitForTimeout(800);
  for (let i = 0; i < 4; ++i) {
    await page.waitForTimeout(700);  // a tutorial card ignores taps for 0.6 s after it appears
    if (!(await tapObject(page, 'Tutorial_Next_Button'))) break;
  }
  const before = money(await query(page, 'prefs'));
  await waitFor(page, 'point Guest', (p) => p !== null, 20);
  await shot(page, 'work.png');
  // Touch once: the guest is knocked down where it stands; touch it again there: it is carried to
  // the counter and pays.
  const guest = await query(page, 'point Guest');
  await tapAt(page, guest);
  await page.waitForTimeout(1000);
  await tapAt(page, guest);
  await page.waitForTimeout(500);
  await shot(page, 'work_served.png');
  const after = money(await waitFor(page, 'prefs', (p) => money(p) > before, 15));
  await shot(page, 'work_paid.png');
  check(after > before, `serving a guest earned money (${before} → ${after})`);

  await page.reload();
  await waitFor(page, 'prefs', (p) => p && p.PlayerData !== undefined, 20);
  check(money(await query(page, 'prefs')) === after, `the money is still there after a reload (${after})`);

  // The service worker kept the game: it starts again with the network gone.
  const cached = await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const cache = await caches.open(names.find((n) => n.startsWith('starshop-')));
    return !!(await cache.match('game.wasm')) && !!(await cache.match('boot.pack'));
  });
  check(cached, 'the service worker stored the game and the content up to the name scene');
  await context.setOffline(true);
  await page.reload();
  await waitFor(page, 'prefs', (p) => p && p.PlayerData !== undefined, 20);
  check(money(await query(page, 'prefs')) === after, 'with the network gone the game starts again from the offline copy');
  await context.setOffline(false);

  const second = await context.newPage();
  await second.goto(url);
  await second.waitForSelector('#message:not([hidden])', { timeout: 15000 });
  const message = await second.textContent('#message');
  await second.screenshot({ path: join(out, 'second_tab.png') });
  check(message.includes('另一個分頁'), 'a second tab is refused with a message');
  check(await second.evaluate(() => !window.starshop), 'the second tab does not run the game');

  check(problems.length === 0, `no script errors (${problems.join(' | ')})`);
  await context.close();
  await updateBetweenBuilds(browser);
}

// The browser store gives back exactly what it was given: a text that is not UTF-8, an empty text,
// an integer, a delete; and a batch that fails changes nothing. On a measuring page (?bench), whose
// save is a throwaway one.
async function storeKeepsBytes(browser, url) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  await page.goto(`${url}?bench`);
  await waitScene(page, 'Logo');
  const result = await page.evaluate(() => {
    const store = window.starshop.module.starshopStore;
    const enc = new TextEncoder();
    const record = (op, key, value) => {
      const k = enc.encode(key);
      const size = 5 + k.length + (op === 0 ? 8 : op === 1 ? 4 + value.length : 0);
      const out = new Uint8Array(size);
      const view = new DataView(out.buffer);
      out[0] = op;
      view.setUint32(1, k.length, true);
      out.set(k, 5);
      if (op === 0) view.setFloat64(5 + k.length, value, true);
      if (op === 1) {
        view.setUint32(5 + k.length, value.length, true);
        out.set(value, 9 + k.length);
      }
      return out;
    };
    const join = (...parts) => {
      const out = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
      let at = 0;
      for (const p of parts) {
        out.set(p, at);
        at += p.length;
      }
      return out;
    };
    const wrote = store.write(join(record(1, 't_bytes', new Uint8Array([0xff, 0xfe, 0x41, 0])),
      record(1, 't_empty', new Uint8Array(0)), record(0, 't_int', -2147483648), record(1, 't_gone', enc.encode('x')),
      record(2, 't_gone')));
    const error = store.lastError;
    // A batch cut short fails as a whole: its first record must not be stored.
    const failed = store.write(join(record(0, 't_int', 5), new Uint8Array([1, 200, 0, 0, 0])));
    const rows = store.rows();
    const view = new DataView(rows.buffer, rows.byteOffset, rows.byteLength);
    const found = {};
    for (let at = 0; at < rows.length;) {
      const op = rows[at];
      const kl = view.getUint32(at + 1, true);
      const key = new TextDecoder().decode(rows.subarray(at + 5, at + 5 + kl));
      at += 5 + kl;
      if (op === 0) {
        found[key] = view.getFloat64(at, true);
        at += 8;
      } else {
        const vl = view.getUint32(at, true);
        found[key] = Array.from(rows.subarray(at + 4, at + 4 + vl));
        at += 4 + vl;
      }
    }
    return { wrote, failed, found, error };
  });
  await context.close();
  check(result.wrote === 0, `the browser store takes a batch of writes (${result.error})`);
  check(JSON.stringify(result.found.t_bytes) === '[255,254,65,0]', 'a text that is not UTF-8 comes back byte for byte');
  check(JSON.stringify(result.found.t_empty) === '[]', 'an empty text stays an empty text');
  check(result.found.t_int === -2147483648, 'an integer comes back as that integer');
  check(!('t_gone' in result.found), 'a deleted key is gone');
  check(result.failed !== 0 && result.found.t_int === -2147483648, 'a batch that fails changes nothing');
}

async function main() {
  rmSync(out, { recursive: true, force: true });
  mkdirSync(out, { recursive: true });
  const { browser, why } = await launch();
  if (!browser) {
    console.log(`SKIPPED: Chromium cannot start here (${why}); the browser test did not run`);
    process.exit(SKIPPED);
  }
  const log = join(out, 'access.log');
  const { server, url } = await serve(site, ['--access-log', log]);
  try {
    await run(browser, url, log);
    console.log(`browser test: ${passed} passed, 0 failed`);
  } catch (e) {
    console.log(`FAILED: ${e.message}`);
    console.log(`browser test: ${passed} passed, 1 failed`);
    process.exitCode = 1;
  } finally {
    await browser.close();
    server.kill();
  }
}

main();
