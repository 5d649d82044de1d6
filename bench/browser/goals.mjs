// The browser page against its floor page (an emscripten SDL page that presents one frame), in
// headless Chromium as a phone (390 x 844 at 3 device pixels per pixel, touch), each visit a
// first one in a fresh profile, the two pages served alike (scripts/web-serve, precompressed)
// and visited in turn:
//   - the first frame on loopback, page and floor, ROUNDS pairs;
//   - what a first visit downloads, counted by a proxy between the browser and the server: the
//     whole game, until the worker that keeps it offline is ready; and what the next visit in
//     the same profile downloads, with its first frame;
//   - on a simulated slow line (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips, the CPU
//     SLOWDOWN times slower), LINE pairs: when the launch screen shows, and when the rest of
//     the content has streamed in behind it.
// Prints one tab-separated line per figure on standard output (goal, subject, figure, floor,
// ratio, n: what bench/run-goals reads) and the runs themselves on standard error. Figures are
// medians.
// Usage: node bench/browser/goals.mjs PAGE-FOLDER FLOOR-FOLDER [--rounds N] [--line N]
//          [--slowdown N]
import { Browser, findChromium } from "../../tests/web/cdp.mjs";
import { startProxy, startServer } from "../../tests/web/serving.mjs";

const usage = "usage: node bench/browser/goals.mjs PAGE-FOLDER FLOOR-FOLDER [--rounds N] " +
  "[--line N] [--slowdown N]";
const [pageFolder, floorFolder, ...rest] = process.argv.slice(2);
const options = { rounds: 5, line: 3, slowdown: 4 };
for (let i = 0; i < rest.length; i += 2) {
  const name = rest[i].replace(/^--/, "");
  const value = Number(rest[i + 1]);
  if (!(name in options) || !Number.isInteger(value) || value < 1) {
    console.error(usage);
    process.exit(2);
  }
  options[name] = value;
}
if (!pageFolder || !floorFolder) {
  console.error(usage);
  process.exit(2);
}

const phone = { width: 390, height: 844, deviceScaleFactor: 3 };
const line = { latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };
const launchGoalSeconds = 10;
const firstVisitGoalBytes = 5e6;
const firstFrameGoalRatio = 1.5;
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const chromium = findChromium();
if (!chromium) {
  console.error("browser-goals: no chromium on the PATH (or CHROMIUM)");
  process.exit(1);
}

async function until(browser, what, expression, seconds) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await Promise.race([browser.evaluate(expression).catch(() => undefined),
      sleep(1000)]);
    if (value) return value;
    if (Date.now() > end) throw new Error(`waited ${seconds} s for ${what}`);
    await sleep(50);
  }
}

// One first visit of `site` ({ url, counted, proxy, game }): the first frame (ms after the
// navigation began, in the page's clock) and, for the game, when all of its content had arrived
// and, through the proxy, the bytes of the whole visit and those and the first frame of the
// repeat visit after it.
async function visit(site, { slow = false, whole = false } = {}) {
  const browser = await Browser.start(chromium, { width: phone.width, height: phone.height });
  try {
    await browser.send("Emulation.setDeviceMetricsOverride", { ...phone, mobile: true });
    await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 5 });
    if (slow) {
      await browser.send("Network.enable");
      await browser.send("Network.emulateNetworkConditions", { offline: false, ...line });
      await browser.send("Emulation.setCPUThrottlingRate", { rate: options.slowdown });
    }
    site.proxy.counter.bytes = 0;
    await browser.send("Page.navigate", { url: whole ? site.counted : site.url });
    const seconds = slow ? 180 : 60;
    const result = {
      firstFrame: await until(browser, "the first frame",
        "typeof Module === 'object' && Module.firstFrameMs", seconds),
    };
    if (site.game && (slow || whole)) {
      result.arrived = await until(browser, "the whole content",
        "Module.arrivedPacks === JSON.parse(document.getElementById('layout').textContent)" +
        ".packs.length && performance.now()", seconds);
    }
    if (site.game && whole) {
      await until(browser, "the offline worker",
        "navigator.serviceWorker.ready.then((r) => !!r.active)", seconds);
      result.bytes = site.proxy.counter.bytes;
      // The next visit, in the same profile: what it downloads, and its first frame.
      await browser.evaluate("window.leftForTheRepeatVisit = true");
      site.proxy.counter.bytes = 0;
      await browser.send("Page.navigate", { url: site.counted });
      result.repeatFrame = await until(browser, "the repeat visit's first frame",
        "!window.leftForTheRepeatVisit && typeof Module === 'object' && Module.firstFrameMs",
        seconds);
      result.repeatBytes = site.proxy.counter.bytes;
    }
    return result;
  } finally {
    await browser.close();
  }
}

async function serve(folder, path, game) {
  const { server, port } = await startServer(folder);
  const proxy = await startProxy(port);
  return { server, proxy, game, url: `http://127.0.0.1:${port}/${path}`,
    counted: `http://127.0.0.1:${proxy.port}/${path}` };
}

const page = await serve(pageFolder, "", true);
const floor = await serve(floorFolder, "", false);
const ms = (v) => `${Math.round(v)} ms`;
const s = (v) => `${(v / 1000).toFixed(1)} s`;
const rows = [];
const row = (...fields) => rows.push(fields.join("\t"));
try {
  const frames = { page: [], floor: [] };
  for (let round = 1; round <= options.rounds; ++round) {
    const f = await visit(floor);
    const p = await visit(page);
    frames.floor.push(f.firstFrame);
    frames.page.push(p.firstFrame);
    console.error(`browser-goals: loopback ${round}/${options.rounds}: page ${ms(p.firstFrame)}, ` +
                  `floor ${ms(f.firstFrame)}`);
  }
  // The same bytes cross on every first visit: one of each is counted.
  const whole = await visit(page, { whole: true });
  const visitBytes = whole.bytes;
  floor.proxy.counter.bytes = 0;
  await visit(floor, { whole: true });
  const floorBytes = floor.proxy.counter.bytes;
  console.error(`browser-goals: first visit: page ${visitBytes} bytes, floor ${floorBytes}; ` +
                `repeat visit: ${whole.repeatBytes} bytes, first frame ${ms(whole.repeatFrame)}`);
  const slow = { page: [], floor: [], arrived: [] };
  for (let round = 1; round <= options.line; ++round) {
    const f = await visit(floor, { slow: true });
    const p = await visit(page, { slow: true });
    slow.floor.push(f.firstFrame);
    slow.page.push(p.firstFrame);
    slow.arrived.push(p.arrived);
    console.error(`browser-goals: slow line ${round}/${options.line}: page ${s(p.firstFrame)} ` +
                  `(all content at ${s(p.arrived)}), floor ${s(f.firstFrame)}`);
  }

  const pageFrame = median(frames.page), floorFrame = median(frames.floor);
  row(`Browser: first frame ≤ ${firstFrameGoalRatio}× the floor page`,
    "390x844 at DPR 3, first visit on loopback", ms(pageFrame), ms(floorFrame),
    (pageFrame / floorFrame).toFixed(2), options.rounds);
  row(`Browser: first visit ≤ ${firstVisitGoalBytes / 1e6} MB`,
    `the whole game and its worker (floor page: ${(floorBytes / 1e6).toFixed(2)} MB)`,
    `${(visitBytes / 1e6).toFixed(2)} MB`, `goal ${firstVisitGoalBytes / 1e6} MB`,
    (visitBytes / firstVisitGoalBytes).toFixed(2), 1);
  row("Browser: a repeat visit comes from the offline worker",
    `the next visit in the same profile (first frame ${ms(whole.repeatFrame)})`,
    `${whole.repeatBytes} bytes`, `first visit ${visitBytes} bytes`, "-", 1);
  const launch = median(slow.page), floorLaunch = median(slow.floor);
  const lineName = `1.6 Mbit/s, ${line.latency} ms, CPU ${options.slowdown}× slower`;
  row(`Browser: launch screen ≤ ${launchGoalSeconds} s on a slow line`,
    `${lineName} (floor page: ${s(floorLaunch)})`, s(launch), `goal ${launchGoalSeconds} s`,
    (launch / 1000 / launchGoalSeconds).toFixed(2), options.line);
  row("Browser: the rest streams in while the menu shows", lineName,
    `all content at ${s(median(slow.arrived))}`, `launch screen at ${s(launch)}`, "-",
    options.line);
  for (const r of rows) console.log(r);
} finally {
  for (const site of [page, floor]) {
    site.server.kill();
    await site.proxy.cut();
  }
}
