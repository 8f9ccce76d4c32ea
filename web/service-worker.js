// Wuxal's site without a connection: keeps every file of one version of the site and serves it from there.
// The build writes in the version (a hash of the site's files) and the list of the files; a new version waits
// until the page, between games, lets it take over (or until no page of the site is open any more).
'use strict';

const VERSION = '@WUXAL_SITE_VERSION@';
const FILES = ['@WUXAL_SITE_FILES@'];
// The caches of this folder's site only: another copy of Wuxal in another folder of the same host keeps its own.
const PREFIX = `wuxal ${self.registration.scope} `;
const CACHE = PREFIX + VERSION;
const PAGE = 'index.html';

// The page by the address the visitor came by, the folder or index.html, whichever the browser holds already.
function pageAddress() {
  const ways = [self.registration.scope, new URL(PAGE, self.registration.scope).href];
  return self.clients.matchAll({ type: 'window', includeUncontrolled: true }).then((pages) => {
    const seen = pages.map((page) => new URL(page.url)).find((url) => ways.includes(url.origin + url.pathname));
    return seen ? seen.origin + seen.pathname + seen.search : PAGE;
  });
}

self.addEventListener('install', (event) => {
  // Asked for with cache: 'no-cache', the browser revalidates the copies it holds from the page's own loading
  // (an unchanged file costs a short 304, not a second download), and a file that changed comes anew.
  const ask = (address) => fetch(new Request(address, { cache: 'no-cache' })).then((response) => {
    if (!response.ok) throw new Error(`${address}: ${response.status} ${response.statusText}`);
    return response;
  });
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all([
    // The page goes in once for both of its addresses.
    pageAddress().then(ask).then((page) => Promise.all([cache.put('./', page.clone()), cache.put(PAGE, page)])),
    ...FILES.filter((file) => file !== PAGE).map((file) => ask(file).then((response) => cache.put(file, response))),
  ])));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith(PREFIX) && name !== CACHE).map((name) => caches.delete(name)))));
});

// The page sends 'take-over' when no game is under way.
self.addEventListener('message', (event) => {
  if (event.data === 'take-over') self.skipWaiting();
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || !request.url.startsWith(self.registration.scope)) return;
  // A question mark in the address changes nothing on a static site.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, { ignoreSearch: true }))
    .then((kept) => kept || fetch(request)));
});
