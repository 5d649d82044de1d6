// The page around the game: downloads the code and the content packs the page's layout names,
// counting every byte on the loading bar; starts the game once what the launch screen needs has
// arrived and brings the other packs in while it plays; says plainly why the game cannot start;
// and keeps the phone's manners: full screen and upright from the first touch where the
// browser allows it, no zoom, scroll or pull to refresh, the game's log on the console, and a
// service worker that keeps the game for playing offline.
"use strict";

const layout = JSON.parse(document.getElementById("layout").textContent);
const cover = document.getElementById("cover");
const fill = document.getElementById("fill");
const message = document.getElementById("message");
// The picture that asks for the phone to be turned: at once when the page opens sideways,
// else once the game shows (it would slow the start on a slow line).
const sideways = matchMedia("(orientation: landscape) and (pointer: coarse), " +
                            "(orientation: landscape) and (max-height: 480px)");
function showTurnPicture() {
  document.getElementById("turnpicture").src = layout.turnPhone;
}
if (sideways.matches) showTurnPicture();
else sideways.addEventListener("change", showTurnPicture, { once: true });

// The pack that holds a scene's file, or -1.
function packOfScene(index) {
  const file = "scenes/" + index + ".json";
  return layout.packs.findIndex((p) => p.files.some((entry) => entry[0] === file));
}

// The page's URL options, for tests: ?scene=N starts at scene N (as --scene N), ?autoplay=N
// plays model N through as a child would (as --autoplay --model N).
const options = new URLSearchParams(location.search);
function gameArguments() {
  const args = [];
  if (options.has("scene")) args.push("--scene", options.get("scene"));
  if (options.has("autoplay")) args.push("--autoplay", "--model", options.get("autoplay"));
  return args;
}

// The packs the game starts with: what its first scene shows (the launch screen's, or the
// scene ?scene=N names); the others arrive while it plays.
const startPacks = Math.max(1, packOfScene(Number(options.get("scene") || 0)) + 1);

function fail(text) {
  cover.classList.add("failed");
  cover.classList.remove("hidden");
  message.textContent = text;
}

// Whether the browser draws with WebGL, asked on a canvas of its own. Making a context waits
// for the browser to start its graphics, which the game's own context waits for anyway: the
// page asks only once the game could not start (its renderer needs WebGL), or where the browser
// plainly has none.
function hasWebGL() {
  try {
    const probe = document.createElement("canvas");
    return !!(window.WebGLRenderingContext &&
              (probe.getContext("webgl") || probe.getContext("experimental-webgl")));
  } catch (e) {
    return false;
  }
}

// The loading bar: bytes of the code and of the packs the game waits for (those it starts
// with, then those up to the one a scene waits for), as they arrive (counted after
// decompression, against the sizes the layout gives).
const progress = {
  upTo(packs) {
    this.total = layout.gameSize + layout.wasmSize +
                 layout.packs.slice(0, packs).reduce((sum, p) => sum + p.size, 0);
    this.add(0);
  },
  total: 1,
  done: 0,
  add(bytes) {
    this.done += bytes;
    const part = Math.min(1, this.done / this.total);
    fill.style.width = (100 * part).toFixed(1) + "%";
    message.textContent = "Loading… " + Math.floor(100 * part) + " %";
  },
};

// A response whose body counts its bytes on the loading bar as it is read.
function counted(response, count) {
  if (!response.ok) throw new Error(response.url + ": " + response.status);
  if (!count || !response.body) return response;
  const counter = new TransformStream({
    transform(chunk, controller) {
      progress.add(chunk.byteLength);
      controller.enqueue(chunk);
    },
  });
  return new Response(response.body.pipeThrough(counter), { headers: response.headers });
}

function fetchPack(pack, count) {
  return fetch(pack.file).then((r) => counted(r, count).arrayBuffer())
    .then((buffer) => ({ pack, bytes: new Uint8Array(buffer) }));
}

// The packs after the first ones, one after another in the order play needs them, once the
// game shows its first frame; their bytes count on the bar, which shows while a scene waits.
function streamOtherPacks() {
  let chain = Promise.resolve();
  for (const pack of layout.packs.slice(startPacks)) {
    chain = chain.then(() => fetchPack(pack, true)).then(({ bytes }) => {
      Module.addContentPack(pack, bytes);
    });
  }
  return chain.catch((error) => {
    console.error("makeover: content could not be downloaded: " + error);
    throw error;
  });
}

// The worker that keeps the game for offline play starts once the whole game has arrived, so
// that it takes every file from the browser's cache instead of downloading it a second time.
function keepForOffline() {
  if (!("serviceWorker" in navigator)) return;
  navigator.serviceWorker.register("sw.js").catch((error) =>
    console.error("makeover: the game cannot be kept for offline play: " + error));
}

var Module = {
  canvas: document.getElementById("canvas"),
  arguments: gameArguments(),
  // The game's log: errors apart from the rest.
  print: (text) => console.info(text),
  printErr: (text) => {
    console.error(text);
    // The game's own reason for not starting; a browser without WebGL is told so.
    if (!text.startsWith("makeover: ")) return;
    if (!hasWebGL()) failWithoutWebGL();
    else fail("The game could not start: " + text.substring(10));
  },
  // The code was asked for and compiled as it arrived from the page's start (below).
  instantiateWasm: (imports, receive) => {
    Module.wasmCompiled.then((module) => WebAssembly.instantiate(module, imports)
      .then((instance) => receive(instance, module)))
      .catch((error) => fail("The game could not be downloaded (" + error.message +
                             "). Check the connection and reload the page."));
    return {};
  },
  onAbort: () => fail("The game stopped because of an error. Reloading the page starts it again."),
  // Asked by the game before it loads a scene (a scene no pack holds is refused by the game).
  sceneArrived: (index) => packOfScene(index) < (Module.arrivedPacks || 0),
  // While a scene waits for its pack, the bar shows over the game.
  waitingForContent: (scene) => {
    if (scene < 0) {
      cover.classList.add("hidden");
      return;
    }
    progress.upTo(packOfScene(scene) + 1);
    cover.classList.add("waiting");
    cover.classList.remove("hidden");
  },
  postRun: [() => {
    cover.classList.add("hidden");
    // The game draws its first frame in the first display frame after main() has started the
    // loop; the page's clock once the browser has drawn it (a pixel read back waits for that).
    requestAnimationFrame(() => {
      const gl = Module.ctx;
      if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
      Module.firstFrameMs = performance.now();
      showTurnPicture();
      streamOtherPacks().then(keepForOffline, () => {});
    });
  }],
};

// Full screen and upright from the first touch, on a phone or tablet in a browser tab (an
// installed game is both already); browsers that refuse either are left as they are.
function settleTheScreen() {
  if (!matchMedia("(pointer: coarse)").matches ||
      matchMedia("(display-mode: fullscreen)").matches) return;
  const root = document.documentElement;
  if (root.requestFullscreen && !document.fullscreenElement) {
    root.requestFullscreen({ navigationUI: "hide" })
      .then(() => screen.orientation && screen.orientation.lock &&
                  screen.orientation.lock("portrait"))
      .catch(() => {});
  }
}
document.addEventListener("touchend", settleTheScreen, { once: true, capture: true });

// No pinch, scroll or pull to refresh: the page moves for no finger.
for (const gesture of ["touchmove", "gesturestart", "dblclick"]) {
  document.addEventListener(gesture, (e) => e.preventDefault(), { passive: false });
}
document.addEventListener("contextmenu", (e) => e.preventDefault());

function failWithoutWebGL() {
  fail("This game needs WebGL to draw, and this browser does not offer it. " +
       "Turn on hardware acceleration (or WebGL) in the browser's settings, " +
       "or open the page in another browser.");
}

// Everything the game starts with is asked for at once (index.html preloads its script), and
// its code compiled as it arrives, away from the page's thread.
if (!window.WebGLRenderingContext) {
  failWithoutWebGL();
} else {
  progress.upTo(startPacks);
  const wasmResponse = fetch(layout.wasm);
  Module.wasmCompiled = WebAssembly.compileStreaming(wasmResponse.then((response) => {
    // The bar reads a copy: the compiler reads its own as the bytes come, however busy the page.
    counted(response.clone(), true).arrayBuffer().catch(() => {});
    return response;
  }));
  Module.wasmCompiled.catch(() => {});  // told by instantiateWasm, which waits for it
  // The packs the game starts with, in the page's file system before main() (web/pre.js).
  Module.startingPacks =
    Promise.all(layout.packs.slice(0, startPacks).map((p) => fetchPack(p, true)));
  Module.startingPacks.catch(() => {});  // told by web/pre.js, which waits for them
  const script = document.createElement("script");
  script.src = layout.game;
  script.onload = () => progress.add(layout.gameSize);
  script.onerror = () => fail("The game could not be downloaded. Check the connection and reload the page.");
  document.body.appendChild(script);
}
