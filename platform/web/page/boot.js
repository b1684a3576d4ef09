// Starts the game in the page: one tab at a time, a save the browser keeps, the content up to the
// name scene, then the game itself (game.js, compiled from the same C++ as the desktop game).
// Everything the player must know (a second tab, no storage, a failed start) is said on screen.
import sqlite3InitModule from './sqlite/sqlite3.mjs';
import { BrowserStore } from './store.js';

// ?bench: a page for measuring (bench/web_bench.mjs), on a throwaway save in session storage.
const BENCH = new URLSearchParams(location.search).has('bench');

function say(text) {
  const box = document.getElementById('message');
  box.textContent = text;
  box.hidden = false;
}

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

async function fetchBytes(url) {
  const response = await fetch(url);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return new Uint8Array(await response.arrayBuffer());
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
  if (window.isSecureContext && 'serviceWorker' in navigator) {
    navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy:', e));
  }
  // Asked for, not required: without it the browser may clear the save when space runs short.
  if (navigator.storage && navigator.storage.persist) {
    navigator.storage.persist().then((kept) => console.info(`persistent storage: ${kept}`));
  }
  // The game's code, the store's SQLite and the content are fetched side by side; the game's
  // main() waits for the last of them (host.js holds it back until this promise settles).
  const index = fetch('content-index.json').then((r) => r.json());
  const ready = Promise.all([
    sqlite3InitModule({ print: console.info, printErr: console.warn }),
    index,
    Promise.all([index, fetchBytes('boot.pack')]).then(([i, pack]) => unpack(i.boot, pack)),
    upright(),
  ]).then(([sqlite3, i, boot]) => ({ store: new BrowserStore(sqlite3, BENCH ? 'session' : 'local'), boot, later: i.later }));
  // The running game, for a look from the console (and for the browser test): starshop.query('scene').
  const game = await createStarshop({
    canvas,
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
}

start().catch((e) => {
  console.error(e);
  say(`遊戲無法啟動：${e && e.message || e}`);
});
