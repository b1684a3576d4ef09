// Keeps the game playable offline after the first visit, one build at a time. Each build's files
// live under b/BUILD/ and in a cache of their own; the site's root (the page, the manifest, the
// icons) in the cache of the build that stored it. A new build's worker takes over at once, but
// a page still running an older build keeps that build's files: their paths are that build's,
// its cache stays as long as a page answers that it runs it, and the site keeps its files too.
const BUILD = '@BUILD_ID@';
const CACHE = `starshop-${BUILD}`;
const ROOT = ['./', 'index.html', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
const FILES = ['@BUILD_FILES@'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // The build's files from the browser's cache where the first visit left them (force-cache
    // takes a kept copy without asking the server again: a build's path never changes its bytes);
    // the root's are asked again, as they change with every build.
    await cache.addAll([
      ...ROOT.map((url) => new Request(url, { cache: 'no-cache' })),
      ...FILES.map((f) => new Request(`b/${BUILD}/${f}`, { cache: 'force-cache' })),
    ]);
    await self.skipWaiting();
  })());
});

// Which build each open page runs; a page that does not answer in time keeps every cache.
async function runningBuilds() {
  const pages = await self.clients.matchAll({ type: 'window', includeUncontrolled: true });
  const answers = await Promise.all(pages.map((page) => new Promise((resolve) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = (e) => resolve(e.data);
    page.postMessage('starshop-which-build', [channel.port2]);
    setTimeout(() => resolve(null), 2000);
  })));
  return answers.includes(null) ? null : new Set([BUILD, ...answers]);
}

async function dropUnusedBuilds() {
  const running = await runningBuilds();
  if (!running) return;
  for (const name of await caches.keys()) {
    if (name.startsWith('starshop-') && !running.has(name.slice('starshop-'.length))) await caches.delete(name);
  }
}

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    await self.clients.claim();
    await dropUnusedBuilds();
  })());
});

// A page started (or closed its game): a build no page runs any longer can go.
self.addEventListener('message', (event) => {
  if (event.data === 'starshop-started') event.waitUntil(dropUnusedBuilds());
});

// The build a file belongs to, by its path; the root's files belong to this worker's build.
function cacheFor(url) {
  const m = new URL(url).pathname.match(/\/b\/([^/]+)\//);
  return `starshop-${m ? m[1] : BUILD}`;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    const key = request.mode === 'navigate' ? 'index.html' : request.url;
    const cache = await caches.open(request.mode === 'navigate' ? CACHE : cacheFor(request.url));
    // Music asks for byte ranges; the whole stored file answers those too.
    const stored = await cache.match(key, { ignoreSearch: true });
    if (stored) return stored;
    const response = await fetch(request.headers.has('range') ? request.url : request);
    if (response.ok && response.status === 200) cache.put(key, response.clone());
    return response;
  })());
});
