// Starts the game in the page: one tab at a time, a save the browser keeps, the content up to the
// name scene, then the game itself (game.js, compiled from the same C++ as the desktop game).
// Everything the player must know (a second tab, no storage, a failed start) is said on screen.
import sqlite3InitModule from './sqlite/sqlite3.mjs';
import { BrowserStore } from './store.js';

// The build this page runs: its files are under b/BUILD/, the page's <base>.
const BUILD = new URL('.', document.baseURI).pathname.split('/').filter(Boolean).pop();

// ?bench: a page for measuring (bench/web_bench.mjs), on a throwaway save in session storage.
const BENCH = new URLSearchParams(location.search).has('bench');

function say(text) {
  const box = document.getElementById('message');
  box.textContent = text;
  box.hidden = false;
  document.getElementById('loading').hidden = true;
}

// The loading screen's bar: the bytes of the first download (the two WebAssembly files and
// boot.pack) received so far, of their sizes in the index. host.js hides the screen at the
// game's first frame.
const Loading = {
  total: 0,
  received: 0,
  expect(bytes) {
    this.total += bytes;
    this.show();
  },
  add(bytes) {
    this.received += bytes;
    this.show();
  },
  show() {
    const mb = (n) => (n / 1048576).toFixed(1);
    const part = this.total ? Math.min(1, this.received / this.total) : 0;
    document.getElementById('loading-done').style.width = `${(part * 100).toFixed(1)}%`;
    document.getElementById('loading-bytes').textContent = this.total
      ? `下載中 ${mb(this.received)} / ${mb(this.total)} MB` : '準備中…';
  },
};

// Resolves true while this tab holds the game, false when another tab has it. Web Locks where the
// page is a secure context; elsewhere (plain http on a LAN address) tabs ask each other.
function holdTheGame() {
  if (navigator.locks) {
    return new Promise((resolve) => {
      navigator.locks.request('starshop-game', { ifAvailable: true }, (lock) => {
        resolve(lock !== null);
        // Held until the tab closes.
        return lock ? new Promise(() => {}) : undefined;
      });
    });
  }
  if (typeof BroadcastChannel === 'undefined') return Promise.resolve(true);
  const channel = new BroadcastChannel('starshop-game');
  return new Promise((resolve) => {
    let taken = false;
    channel.onmessage = (e) => {
      if (e.data === 'here') taken = true;
    };
    channel.postMessage('who');
    setTimeout(() => {
      if (!taken) channel.onmessage = (e) => e.data === 'who' && channel.postMessage('here');
      resolve(!taken);
    }, 300);
  });
}

// A phone or tablet held sideways: the game takes its shape from the screen it starts on, and it is
// played upright, so it waits for the turn (page.css shows 「請將手機轉為直向」 meanwhile). A desktop
// window may be any shape and starts at once.
const SIDEWAYS = '(orientation: landscape) and (pointer: coarse)';
function upright() {
  const sideways = matchMedia(SIDEWAYS);
  if (!sideways.matches) return Promise.resolve();
  return new Promise((resolve) => {
    const turned = () => {
      if (sideways.matches) return;
      sideways.removeEventListener('change', turned);
      resolve();
    };
    sideways.addEventListener('change', turned);
  });
}

// A file's bytes, counted on the loading screen as they arrive.
async function fetchBytes(url, size) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  Loading.expect(size);
  if (!response.body) {
    const bytes = new Uint8Array(await response.arrayBuffer());
    Loading.add(bytes.length);
    return bytes;
  }
  const reader = response.body.getReader();
  const parts = [];
  let n = 0;
  for (;;) {
    const { done, value } = await reader.read();
    if (done) break;
    parts.push(value);
    n += value.length;
    Loading.add(value.length);
  }
  const bytes = new Uint8Array(n);
  let at = 0;
  for (const p of parts) {
    bytes.set(p, at);
    at += p.length;
  }
  return bytes;
}

// The boot files, back to back in the index's order ([path, size] each).
function unpack(entries, pack) {
  let at = 0;
  const files = entries.map(([path, size]) => {
    const bytes = pack.subarray(at, at + size);
    at += size;
    return [path, bytes];
  });
  if (at !== pack.length) throw new Error(`boot.pack holds ${pack.length} bytes, the index ${at}`);
  return files;
}

async function start() {
  // support.js has said why this browser cannot run the game.
  if (window.starshopUnsupported) return;
  const canvas = document.getElementById('canvas');
  if (!(await holdTheGame())) {
    say('遊戲已在另一個分頁開啟。\n請回到那個分頁繼續玩，或先把它關掉再重新整理這一頁。');
    return;
  }
  // Asked for, not required: without it the browser may clear the save when space runs short.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((kept) => console.info(`persistent storage: ${kept}`));
  }
  // The game's code, the store's SQLite and the content are fetched side by side, each once, by
  // the page itself (so the loading screen can count them); the game's main() waits for the last
  // of them (host.js holds it back until this promise settles).
  const index = await (await fetch('content-index.json')).json();
  const sqliteWasm = fetchBytes('sqlite/sqlite3.wasm', index.shell['sqlite/sqlite3.wasm']);
  const gameWasm = fetchBytes('game.wasm', index.shell['game.wasm']);
  const ready = Promise.all([
    sqliteWasm.then((wasmBinary) => sqlite3InitModule({ wasmBinary, print: console.info, printErr: console.warn })),
    fetchBytes('boot.pack', index.shell['boot.pack']).then((pack) => unpack(index.boot, pack)),
    upright(),
  ]).then(([sqlite3, boot]) => ({ store: new BrowserStore(sqlite3, BENCH ? 'session' : 'local'), boot, later: index.later }));
  // The running game, for a look from the console (and for the browser test): starshop.query('scene').
  const game = await createStarshop({
    canvas,
    wasmBinary: await gameWasm,
    starshopReady: ready,
    starshopSay: say,
    starshopBench: BENCH,
    print: console.info,
    printErr: console.warn,
  });
  window.starshop = {
    module: game,
    query: (what) => JSON.parse(game.ccall('starshop_query', 'string', ['string'], [what])),
  };
  await ready;
  keepOffline(game);
}

// The offline copy, once the first download is done: the worker then stores the very files this
// page fetched from the browser's own cache, instead of downloading them a second time beside the
// page's own requests. A worker that takes over from another one brings a new build: the game
// tells the player (UpdateReady_Panel) and reloads when they tap it. The browser looks for a new
// worker when a page opens; a page left open looks again every half hour and when it is shown.
function keepOffline(game) {
  if (!window.isSecureContext || !('serviceWorker' in navigator)) return;
  const sw = navigator.serviceWorker;
  sw.addEventListener('message', (e) => {
    if (e.data === 'starshop-which-build' && e.ports[0]) e.ports[0].postMessage(BUILD);
  });
  // The first worker taking this page over is the offline copy's start, not an update.
  let controlled = !!sw.controller;
  sw.addEventListener('controllerchange', () => {
    if (controlled) game.starshopUpdateReady = true;
    controlled = true;
  });
  // The worker lives at the site's root (this page's <base> is its build's folder).
  sw.register(new URL('sw.js', location.href)).then((registration) => {
    if (sw.controller) sw.controller.postMessage('starshop-started');
    const look = () => registration.update().catch(() => {});
    setInterval(look, 30 * 60 * 1000);
    document.addEventListener('visibilitychange', () => document.visibilityState === 'visible' && look());
  }).catch((e) => console.warn('no offline copy:', e));
}

start().catch((e) => {
  console.error(e);
  say(`遊戲無法啟動：${e && e.message || e}`);
});
