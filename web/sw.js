// Keeps one version of the game for playing offline: every file of the page, in a cache of its
// own named after the version. A new version is fetched into its own cache while the old one
// plays and takes over only when no page of the old one is open any more (the next launch),
// never in the middle of a play. At most two versions are kept: the one that plays and the
// newest one waiting.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const PREFIX = "makeover-";
const CACHE = PREFIX + VERSION;
// Marks, inside its cache, the version that plays.
const PLAYING = "makeover-playing-version";

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    // Versions that neither play nor are this one (one that waited and was passed over) go.
    for (const name of await caches.keys()) {
      if (!name.startsWith(PREFIX) || name === CACHE) continue;
      if (!(await (await caches.open(name)).match(PLAYING))) await caches.delete(name);
    }
    const cache = await caches.open(CACHE);
    // The hashed files never change: the browser's own cache may give them. The page, the
    // manifest and this worker are asked of the server again.
    await cache.addAll(FILES.map((file) => new Request(file, {
      cache: /\.[0-9a-f]{12}\.[a-z]+$/.test(file) ? "default" : "no-cache",
    })));
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await (await caches.open(CACHE)).put(PLAYING, new Response(VERSION));
  })());
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page's address, with its test options or not, is the page.
    const page = request.mode === "navigate" &&
      /\/(index\.html)?$/.test(new URL(request.url).pathname);
    const kept = await cache.match(page ? "./" : request, { ignoreSearch: true });
    return kept || fetch(request);
  })());
});
