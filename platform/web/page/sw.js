// Keeps the game playable offline after the first visit: the page, the game and the content up to
// the name scene (boot.pack) are stored when this worker installs; everything else the game
// fetches later is stored as it arrives. A new build comes with a new cache name, and the old
// cache is dropped.
const CACHE = 'starshop-@VERSION@';
const SHELL = ['./', 'index.html', 'support.js', 'boot.js', 'store.js', 'page.css', 'game.js', 'game.wasm', 'manifest.webmanifest',
  'icon-192.png', 'icon-512.png', 'sqlite/sqlite3.mjs', 'sqlite/sqlite3.wasm', 'content-index.json', 'boot.pack'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // From the browser's cache where the page's first visit left them (force-cache takes a kept
    // copy as it is, without asking the server again); only what is not there is downloaded.
    await cache.addAll(SHELL.map((url) => new Request(url, { cache: 'force-cache' })));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) if (name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // Music asks for byte ranges; the whole stored file answers those too.
    const key = request.mode === 'navigate' ? 'index.html' : request.url;
    const stored = await cache.match(key, { ignoreSearch: true });
    if (stored) return stored;
    const response = await fetch(request.headers.has('range') ? request.url : request);
    if (response.ok && response.status === 200) cache.put(key, response.clone());
    return response;
  })());
});
