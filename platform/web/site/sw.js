// The offline copy of the site: every file of this version is cached when the worker installs,
// and every request of the site is answered from that cache, so a second visit needs no
// network at all. A new version (a new list below, written by make-site.sh) installs beside
// the old one and takes over at the page's next start; the old cache is then deleted.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'yugemi-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE).then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })))),
  );
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((keys) => Promise.all(keys.filter((k) => k.startsWith('yugemi-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()),
  );
});

// The page asks a waiting version to take over before it loads anything of the game.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(
    caches.open(CACHE).then(async (cache) => {
      // The page itself is cached under its folder's address.
      const key = request.mode === 'navigate' ? new Request(new URL('./', self.registration.scope)) : request;
      const hit = await cache.match(key, { ignoreSearch: true });
      return hit || fetch(request).catch(async () => (await cache.match('./')) || Response.error());
    }),
  );
});

// A tap on a notification brings the game's page forward.
self.addEventListener('notificationclick', (event) => {
  event.notification.close();
  event.waitUntil(
    self.clients.matchAll({ type: 'window' }).then((list) => (list.length ? list[0].focus() : self.clients.openWindow('./'))),
  );
});
