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
import { mkdirSync, rmSync } from 'node:fs';
import { join } from 'node:path';
import { PHONE, launch, query, serve, waitFor, waitScene } from './browser.mjs';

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
  await page.waitForTimeout(300);
  await shot(page, 'name_emoji.png');
  const faces = await query(page, `faces ${name}`);
  await context.close();
  // ★ is Noto's own, as on the desktop; the cat and the noodles are Symbola's.
  check(JSON.stringify(faces) === '["main","main","fallback","fallback","main"]',
    `the emoji of a name are drawn with the fallback face (${faces})`);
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
    await cdp.send('Input.insertText', { text: chosen });
    await waitFor(page, 'field', (f) => f && f.composition === '' && f.text.endsWith(chosen), 5);
  }
  await cdp.detach();
}

async function run(browser, url) {
  await storeKeepsBytes(browser, url);
  await storageRefused(browser, url);
  for (const damage of DAMAGES) await damagedSave(browser, url, damage);
  await emojiName(browser, url);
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
  const { server, url } = await serve(site);
  try {
    await run(browser, url);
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
