// The page's service worker: on the first visit it keeps every file of the
// site, so that the page opens and works with no network; each build's
// files under a name of their own, the older ones dropped once it takes over.
// A page served from a folder (file://) has none, and needs none.
'use strict';
const FILES = /* FILES */[];
const CACHE = `plandrix-/* VERSION */`;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('plandrix-') && n !== CACHE).map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The kept file first; the network only for what the site does not hold.
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then(async (cache) => {
    const kept = await cache.match(request, { ignoreSearch: true }) ||
      (request.mode === 'navigate' ? await cache.match('index.html') : undefined);
    return kept || fetch(request);
  }));
});
