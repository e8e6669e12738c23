// Keeps one build of the game for offline play. The build writes its cache's name into this file,
// so a new build is a new worker with a cache of its own: an old cache never serves new code, nor
// a new cache old. The page activates a waiting worker before the game loads (web/index.html).
'use strict';
const CACHE = '@CACHE_NAME@';
const FILES = ['./', 'ragbrawl.js', 'ragbrawl.wasm', 'ragbrawl.data', 'manifest.webmanifest', 'icons/192.png',
    'icons/512.png'];

self.addEventListener('install', (event) => {
    // Files the page has just loaded come from the HTTP cache after a revalidation, not again.
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((name) => name.startsWith('ragbrawl-') && name !== CACHE)
            .map((name) => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener('message', (event) => {
    if (event.data === 'activate') self.skipWaiting();
});

// The build's files from its cache; anything else (a recording the page asks for) from the network.
self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET') return;
    const url = new URL(event.request.url);
    if (url.origin !== self.location.origin) return;
    event.respondWith(caches.open(CACHE)
        .then((cache) => cache.match(event.request, { ignoreSearch: true }))
        .then((kept) => kept || fetch(event.request)));
});
