// The page's service worker: on the first visit it keeps every file of the
// site, so that the page opens and works with no network; each build's
// files under a name of their own, the older ones dropped once it takes over.
// A page served from a folder (file://) has none, and needs none.
// @ts-check
'use strict';
/** @type {string[]} */
const FILES = /* FILES */[];
const CACHE = `plandrix-/* VERSION */`;
const worker = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

worker.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => worker.skipWaiting()));
});

worker.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('plandrix-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => worker.clients.claim()));
});

// The kept file first; the network only for what the site does not hold.
worker.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== worker.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return kept || fetch(request);
  }));
});
