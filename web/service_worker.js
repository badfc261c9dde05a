// SPDX-FileCopyrightText: 2026 The Tarnivel team
// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps the site in the browser, so that the program opens without a network after
// the first visit. Each build has its own cache, named by the build's content hash
// (written in here when the site is built); a new build deployed to the same place
// brings a new copy of this script, which fills its cache, takes over at once and
// removes the caches of older builds.
//
// The page itself is asked of the network first (for a few seconds), past the
// browser's HTTP cache (which a server without Cache-Control lets keep it for days), so
// that a new build is seen at the next visit; without an answer it comes from the cache. The
// page names its files with its build's stamp (tarnivel.js?build=HASH): files of this
// build come from the cache, files of another build from the network.
'use strict';

const BUILD = '@BUILD@';
const FILES = [@FILES@];
const CACHE = `tarnivel-${BUILD}`;
const PAGE = 'index.html';
const NETWORK_SECONDS = 4;

// The request that fills the cache with a file of this build: the files by their
// stamped names, which the browser's HTTP cache may answer from the page's own load;
// the page asked again of the server.
function request(file) {
  if (file === PAGE) return new Request(file, {cache: 'no-cache'});
  return new Request(`${file}?build=${BUILD}`);
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    await cache.addAll(FILES.map(request));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    await Promise.all(names.filter((name) => name.startsWith('tarnivel-') && name !== CACHE)
                           .map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

// The network's answer, or null when it fails or takes longer than NETWORK_SECONDS.
async function fromNetwork(request, init) {
  const timeout = new Promise((resolve) => setTimeout(() => resolve(null), NETWORK_SECONDS * 1000));
  const answer = fetch(request, init).then((response) => (response.ok ? response : null), () => null);
  return Promise.race([answer, timeout]);
}

async function page(request) {
  const fresh = await fromNetwork(request, {cache: 'no-cache'});
  if (fresh) return fresh;
  const cache = await caches.open(CACHE);
  return (await cache.match(request, {ignoreSearch: true})) || (await cache.match(PAGE)) || fetch(request);
}

async function file(request) {
  const cache = await caches.open(CACHE);
  return (await cache.match(request, {ignoreSearch: true})) || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const {request} = event;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request));
    return;
  }
  const build = url.searchParams.get('build');
  if (build && build !== BUILD) return;  // another build's file: the network's
  event.respondWith(file(request));
});
