// The browser build on an emulated phone (390 x 844 at 3 device pixels per pixel, touch), served
// by scripts/web-serve through a proxy that counts what crosses the network:
//   - the page is installable (manifest, icons, a worker that keeps it), allows only its own
//     origin, logs the game's lines as info and shows no error;
//   - the first visit shows the consent popup; a touch closes it and the main menu is drawn,
//     a touch on play leads to the selection screen (frames compared with the desktop game's
//     at the same size);
//   - a repeat visit with the browser's cache warm downloads next to nothing;
//   - the autoplay plays model one from the launch screen to her ending; her picture is saved
//     and offered as a download;
//   - her picture is kept with the compressed record of her makeover, and after a reload her
//     looks, opened from the main menu, show it;
//   - with the network gone a reload still shows the launch screen, the consent kept;
//   - held sideways, the page shows the picture that asks for the phone to be turned;
//   - in a browser without WebGL the page says so and does not start the game.
// Prints the figures: bytes of the first and the repeat visit, the first frame online and
// offline, and how long the whole play took. With --shots DIR it also writes the screenshots
// of the launch screen offline, the manifest's icon, her ending and the page held sideways
// there.
// Usage: node tests/web/browser_test.mjs PAGE-FOLDER DESKTOP-MAKEOVER [--shots DIR]
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { Browser, findChromium } from "./cdp.mjs";
import { startProxy, startServer } from "./serving.mjs";

const [pageFolder, desktopGame, shotsFlag, shotsFolder] = process.argv.slice(2);
if (!pageFolder || !desktopGame || (shotsFlag && (shotsFlag !== "--shots" || !shotsFolder))) {
  console.error("usage: node tests/web/browser_test.mjs PAGE-FOLDER DESKTOP-MAKEOVER [--shots DIR]");
  process.exit(2);
}
const phone = { width: 390, height: 844, deviceScaleFactor: 3 };
// Frames that differ from the desktop's by more than this mean absolute difference (0 to 255
// per channel) do not show the same screen; animations and the loading bar's progress stay well
// below it.
const sameScreen = 12;
// A repeat visit with a warm cache may download this much at most.
const repeatVisitLimit = 50_000;
const work = mkdtempSync(join(tmpdir(), "makeover-browser-test-"));
const figures = {};

function fail(message) {
  throw new Error(message);
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The desktop game's frame after `seconds` at the phone's size, with the consent given or not,
// as a data URL.
function desktopFrame(name, seconds, consentGiven, extra = []) {
  const data = join(work, `data-${name}`);
  const file = join(work, `${name}.png`);
  mkdirSync(data, { recursive: true });
  if (consentGiven) writeFileSync(join(data, "settings.json"), '{"gdrp":"ok"}');
  execFileSync(desktopGame, ["--screenshot", file, "--at", String(seconds), "--window",
    `${phone.width}x${phone.height}`, "--data-dir", data, ...extra],
  { stdio: ["ignore", "ignore", "inherit"] });
  return "data:image/png;base64," + readFileSync(file).toString("base64");
}

async function until(browser, what, expression, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    // A page that is being replaced may not answer: each look gives up after a second.
    const value = await Promise.race([browser.evaluate(expression).catch(() => undefined),
      sleep(1000)]);
    if (value) return value;
    if (Date.now() > end) fail(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

// Resolves to what `look` returns once it returns something.
async function waitFor(what, look, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = look();
    if (value) return value;
    if (Date.now() > end) fail(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

async function screenshot(browser) {
  const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
  return Buffer.from(data, "base64");
}

// Mean absolute difference of the page's frame from each reference picture, computed in a
// blank page of the browser (which decodes pictures; the page under test allows none from
// elsewhere), at the phone's size in pixels.
async function differences(browser, references) {
  const shot = await screenshot(browser);
  const url = "data:image/png;base64," + shot.toString("base64");
  const { width, height } = phone;
  const result = await browser.evaluate(`(async () => {
    // (A page in the background decodes no <img>: pictures are decoded as bitmaps.)
    const pixels = async (url) => {
      const image = await createImageBitmap(await (await fetch(url)).blob());
      const canvas = new OffscreenCanvas(${width}, ${height});
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0, ${width}, ${height});
      return context.getImageData(0, 0, ${width}, ${height}).data;
    };
    const shot = await pixels(${JSON.stringify(url)});
    const out = {};
    for (const [name, url] of Object.entries(${JSON.stringify(references)})) {
      const other = await pixels(url);
      let sum = 0;
      for (let i = 0; i < shot.length; i += 4) {
        sum += Math.abs(shot[i] - other[i]) + Math.abs(shot[i + 1] - other[i + 1]) +
               Math.abs(shot[i + 2] - other[i + 2]);
      }
      out[name] = sum / (3 * ${width} * ${height});
    }
    return out;
  })()`, browser.scratch);
  return { result, shot };
}

// Passes when the frame is closest to `expected` among the references and within sameScreen.
async function expectScreen(browser, expected, references, step) {
  const { result, shot } = await differences(browser, references);
  const shown = Object.entries(result).map(([n, d]) => `${n} ${d.toFixed(1)}`).join(", ");
  const closest = Object.entries(result).sort((a, b) => a[1] - b[1])[0][0];
  if (closest !== expected || result[expected] > sameScreen) {
    const file = join(tmpdir(), `makeover-browser-test-${step.replaceAll(" ", "-")}.png`);
    writeFileSync(file, shot);
    fail(`${step}: expected the ${expected} screen; differences: ${shown} (frame in ${file})`);
  }
  console.log(`browser test: ${step}: the ${expected} screen (${shown})`);
  return shot;
}

// The game draws its interface on a 1080 x 1920 canvas scaled to fit the screen, about its
// centre, y up: where a finger touches a point of it.
function onScreen([x, y]) {
  const scale = Math.min(phone.width / 1080, phone.height / 1920);
  return [phone.width / 2 + x * scale, phone.height / 2 - y * scale];
}

// A touch of one finger at a point of the game's canvas.
async function touch(browser, at) {
  const [x, y] = onScreen(at);
  await browser.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
  await sleep(100);
  await browser.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Goes to `url` (or reloads) and waits for the game's first frame; its time after the page was
// asked for, in the page's own clock.
async function open(browser, url) {
  await browser.send("Page.navigate", { url });
  const firstFrame = await until(browser, "the first frame",
    "typeof Module === 'object' && Module.firstFrameMs");
  return Math.round(firstFrame);
}

// Where things are on the game's canvas: the consent popup's button and the main menu's play.
const consentButton = [0, -557];
const playButton = [0, -600];

const references = {
  consent: desktopFrame("consent", 1.5, false),
  loading: desktopFrame("loading", 1.5, true),
  menu: desktopFrame("menu", 6, true),
  selection: desktopFrame("selection", 3, true, ["--scene", "1"]),
};

// The steps, in order, each on the one browser: what a later feature's test adds goes here.
const steps = [
  ["first visit", async ({ browser, proxy, url, logs }) => {
    proxy.counter.bytes = 0;
    figures.firstFrame = await open(browser, url);
    await sleep(1500);
    await expectScreen(browser, "consent", references, "first visit");
    const writeBacks = await browser.evaluate("Module.storedWriteBacks || 0");
    await touch(browser, consentButton);
    await until(browser, "the consent to be written back",
      `(Module.storedWriteBacks || 0) > ${writeBacks} && !Module.storedWriteBackBusy`, 10);
    await sleep(5000);
    await expectScreen(browser, "menu", references, "consent given");
    await touch(browser, playButton);
    await sleep(3000);
    await expectScreen(browser, "selection", references, "play touched");
    // The whole game arrives, and the worker that keeps it for offline play is ready.
    await until(browser, "every content pack", "Module.arrivedPacks === " +
      "JSON.parse(document.getElementById('layout').textContent).packs.length", 120);
    await until(browser, "the offline worker",
      "navigator.serviceWorker.ready.then((r) => !!r.active)", 60);
    figures.firstVisitBytes = proxy.counter.bytes;
    if (!logs.some((l) => l.type === "info")) fail("the game logged nothing as info");
  }],
  ["installable", async ({ browser, url }) => {
    const { installabilityErrors: errors } = await browser.send("Page.getInstallabilityErrors");
    const { url: manifestUrl, errors: manifestErrors, data } =
      await browser.send("Page.getAppManifest");
    if (!manifestUrl || manifestErrors.length) fail(`the manifest: ${JSON.stringify(manifestErrors)}`);
    const manifest = JSON.parse(data);
    for (const [key, wanted] of [["display", "fullscreen"], ["orientation", "portrait"]]) {
      if (manifest[key] !== wanted) fail(`the manifest's ${key} is ${manifest[key]}`);
    }
    const sizes = manifest.icons.map((i) => `${i.sizes} ${i.purpose}`).sort();
    if (sizes.join(", ") !== "192x192 any, 512x512 any, 512x512 maskable") {
      fail(`the manifest's icons are ${sizes.join(", ")}`);
    }
    if (errors.length) fail(`not installable: ${errors.map((e) => e.errorId).join(", ")}`);
    const icon = manifest.icons.find((i) => i.purpose === "maskable").src;
    return { icon: new URL(icon, url).href };
  }],
  ["repeat visit", async ({ browser, proxy, url }) => {
    proxy.counter.bytes = 0;
    proxy.counter.requests = 0;
    figures.repeatFirstFrame = await open(browser, url);
    await until(browser, "every content pack", "Module.arrivedPacks === " +
      "JSON.parse(document.getElementById('layout').textContent).packs.length", 60);
    figures.repeatVisitBytes = proxy.counter.bytes;
    if (proxy.counter.bytes > repeatVisitLimit) {
      fail(`a repeat visit downloaded ${proxy.counter.bytes} bytes in ${proxy.counter.requests} ` +
           `answers, more than ${repeatVisitLimit}`);
    }
  }],
  ["whole play", async ({ browser, url, logs }) => {
    // Model one from the launch screen to her ending, played by the game's own autoplay
    // through the pointer; the finished look is saved and offered as a download.
    await browser.send("Browser.setDownloadBehavior",
      { behavior: "allowAndName", downloadPath: work, eventsEnabled: true });
    const downloads = [];
    browser.onEvent((m) => {
      if (m.method === "Browser.downloadWillBegin") downloads.push(m.params.suggestedFilename);
    });
    const from = logs.length;
    const started = Date.now();
    await open(browser, url + "?autoplay=1");
    const ended = await waitFor("the autoplay's end",
      () => logs.slice(from).find((l) => l.text.startsWith("autoplay: ")), 240);
    figures.endingWallSeconds = ((Date.now() - started) / 1000).toFixed(1);
    const result = ended.text.match(/^autoplay: done: ([\d.]+) s simulated/);
    if (!result) fail(`the autoplay did not reach her ending: ${ended.text}`);
    figures.endingSimulatedSeconds = Number(result[1]);
    figures.playSteps = logs.slice(from).filter((l) => /^step \d+: /.test(l.text)).length;
    const photos = await browser.evaluate(
      "FS.readdir('/data/photos').filter((f) => f.endsWith('.png'))");
    if (photos.length !== 1) fail(`the photos folder holds ${JSON.stringify(photos)}`);
    if (shotsFolder) writeFileSync(join(shotsFolder, "web-ending.png"), await screenshot(browser));
    await waitFor(`the photo ${photos[0]} offered as a download (offered: ${downloads})`,
      () => downloads.includes(photos[0]), 10);
    console.log(`browser test: her ending after ${figures.playSteps} steps, ` +
                `${figures.endingSimulatedSeconds} s of play in ${figures.endingWallSeconds} s`);
  }],
  ["her looks after a reload", async ({ browser, url, logs }) => {
    // Her picture is kept with the compressed record of her makeover; after a reload the main
    // menu's picture button (anchored to the lower right corner) shows it in her looks.
    const kept = await browser.evaluate("FS.readdir('/data/photos')");
    const picture = kept.find((f) => f.endsWith(".png"));
    const record = picture && picture.replace(/\.png$/, ".json.gz");
    if (!kept.includes(record)) fail(`no record beside her picture: ${JSON.stringify(kept)}`);
    const head = await browser.evaluate(
      `Array.from(FS.readFile('/data/photos/${record}').slice(0, 2))`);
    if (head[0] !== 0x1f || head[1] !== 0x8b) fail(`the record ${record} is not compressed`);
    const from = logs.length;
    await open(browser, url);
    await sleep(5000);  // the loading bar, then the main menu
    const scale = Math.min(phone.width / 1080, phone.height / 1920);
    const slack = [(phone.width / scale - 1080) / 2, (phone.height / scale - 1920) / 2];
    await touch(browser, [400 + slack[0], -830 - slack[1]]);
    const shown = await waitFor("her looks", () =>
      logs.slice(from).find((l) => l.text.startsWith("Her looks: ")), 10);
    if (shown.text !== `Her looks: 1, the newest ${picture}`) {
      fail(`after a reload her looks say "${shown.text}"`);
    }
    if (shotsFolder) writeFileSync(join(shotsFolder, "web-looks.png"), await screenshot(browser));
  }],
  ["the icon", async ({ browser, icon }) => {
    if (!shotsFolder) return;
    await browser.send("Page.navigate", { url: icon });
    await sleep(500);
    writeFileSync(join(shotsFolder, "web-icon.png"), await screenshot(browser));
  }],
  ["offline", async ({ browser, proxy, url }) => {
    await proxy.cut();
    figures.offlineFirstFrame = await open(browser, url);
    const stored = JSON.parse(await browser.evaluate(
      "new TextDecoder().decode(FS.readFile('/data/settings.json'))"));
    if (stored.gdrp !== "ok") fail(`offline, the stored settings are ${JSON.stringify(stored)}`);
    await sleep(1500);
    const shot = await expectScreen(browser, "loading", references, "offline");
    if (shotsFolder) writeFileSync(join(shotsFolder, "web-offline-launch.png"), shot);
  }],
  ["held sideways", async ({ browser }) => {
    await browser.send("Emulation.setDeviceMetricsOverride",
      { ...phone, width: phone.height, height: phone.width, mobile: true,
        screenOrientation: { type: "landscapePrimary", angle: 90 } });
    await sleep(500);
    const shown = await browser.evaluate(
      "getComputedStyle(document.getElementById('turn')).display !== 'none' && " +
      "document.getElementById('turnpicture').complete && " +
      "document.getElementById('turnpicture').naturalWidth > 0");
    if (!shown) fail("held sideways, the page does not show the picture to turn the phone");
    if (shotsFolder) writeFileSync(join(shotsFolder, "web-landscape.png"), await screenshot(browser));
    await browser.send("Emulation.setDeviceMetricsOverride", { ...phone, mobile: true });
  }],
];

// A browser without WebGL: the page says why instead of starting the game.
async function expectNoWebGLMessage(chromium, url) {
  const browser = await Browser.start(chromium, { width: phone.width, height: phone.height,
    extraArgs: ["--disable-3d-apis"] });
  try {
    await browser.send("Page.navigate", { url });
    const text = await until(browser, "the page's message without WebGL",
      "document.querySelector('.failed #message')?.textContent", 10);
    if (!text.includes("WebGL")) fail(`without WebGL the page says "${text}"`);
    console.log(`browser test: without WebGL the page says "${text}"`);
  } finally {
    await browser.close();
  }
}

console.log("browser test: the desktop's frames made; starting the server and the browser");
const { server, port } = await startServer(pageFolder);
const proxy = await startProxy(port);
const url = `http://127.0.0.1:${proxy.port}/`;
const chromium = findChromium() || fail("no chromium on the PATH (or CHROMIUM)");
const browser = await Browser.start(chromium, { width: phone.width, height: phone.height });
if (shotsFolder) mkdirSync(shotsFolder, { recursive: true });
try {
  const logs = [];
  // Every problem is printed as it comes (a step that then times out says less) and fails the
  // step it came in.
  const problems = [];
  problems.push = (...items) => {
    for (const item of items) console.error("browser test: " + item);
    return Array.prototype.push.apply(problems, items);
  };
  browser.onEvent((m) => {
    if (m.method === "Runtime.exceptionThrown") {
      problems.push("in the page: " + (m.params.exceptionDetails.exception?.description ||
                                       m.params.exceptionDetails.text));
    } else if (m.method === "Runtime.consoleAPICalled") {
      const text = m.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
      logs.push({ type: m.params.type, text });
      if (m.params.type === "error") problems.push("the page's console: " + text);
    } else if (m.method === "Log.entryAdded" && m.params.entry.level === "error" &&
               m.params.entry.source !== "intervention" &&
               !m.params.entry.url?.endsWith("/favicon.ico")) {
      problems.push("the browser: " + m.params.entry.text);
    }
  });
  await browser.send("Runtime.enable");
  await browser.send("Log.enable");
  await browser.send("Page.enable");
  browser.scratch = await browser.blankPage();
  await browser.send("Emulation.setDeviceMetricsOverride", { ...phone, mobile: true });
  await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
  await browser.send("Page.navigate", { url: "about:blank" });

  let context = { browser, proxy, url, logs };
  for (const [name, step] of steps) {
    const started = Date.now();
    console.log(`browser test: ${name}…`);
    context = { ...context, ...(await step(context)) };
    if (problems.length) fail(`${name}: ${problems.join("; ")}`);
    console.log(`browser test: ${name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
  await browser.close();
  await expectNoWebGLMessage(chromium, `http://127.0.0.1:${port}/`);
  console.log(`browser test: first visit ${figures.firstVisitBytes} bytes, first frame ` +
              `${figures.firstFrame} ms; repeat visit ${figures.repeatVisitBytes} bytes, first ` +
              `frame ${figures.repeatFirstFrame} ms; offline first frame ` +
              `${figures.offlineFirstFrame} ms; her ending after ` +
              `${figures.endingSimulatedSeconds} s of play, ${figures.endingWallSeconds} s`);
  console.log("browser test: passed");
} finally {
  await browser.close();
  server.kill();
  rmSync(work, { recursive: true, force: true });
}
