// The browser build in headless Chromium, played through touches:
//   - the first visit shows the consent popup, a tap on its button closes it and the main menu is
//     drawn (frames read back and compared with the desktop build's frames of the same moments);
//   - a tap on play leads to the model selection, a tap on a model chooses her and a tap on play
//     again leads to the spa;
//   - after a reload the consent is still stored: the setting is in the stored data folder and
//     the popup does not come back;
//   - in a browser without WebGL the page says so and does not start the game.
// Prints the time to the first frame. Usage:
//   node tests/web/browser_test.mjs PAGE-FOLDER DESKTOP-MAKEOVER
import { execFileSync, spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize } from "node:path";
import { createInterface } from "node:readline";
import { Browser, findChromium } from "./cdp.mjs";

const [pageFolder, desktopGame] = process.argv.slice(2);
if (!pageFolder || !desktopGame) {
  console.error("usage: node tests/web/browser_test.mjs PAGE-FOLDER DESKTOP-MAKEOVER");
  process.exit(2);
}
const width = 540;
const height = 960;
// Frames that differ from the desktop's by more than this mean absolute difference (0 to 255
// per channel) do not show the same screen; animations and the loading bar's progress stay well
// below it.
const sameScreen = 12;
const work = mkdtempSync(join(tmpdir(), "makeover-browser-test-"));

function fail(message) {
  throw new Error(message);
}

// The desktop game's frame after `seconds`, with the consent given or not, as a data URL.
function desktopFrame(name, seconds, consentGiven) {
  const data = join(work, `data-${name}`);
  const file = join(work, `${name}.png`);
  execFileSync("mkdir", ["-p", data]);
  if (consentGiven) writeFileSync(join(data, "settings.json"), '{"gdrp":"ok"}');
  execFileSync(desktopGame, ["--screenshot", file, "--at", String(seconds), "--window",
    `${width}x${height}`, "--data-dir", data], { stdio: ["ignore", "ignore", "inherit"] });
  return "data:image/png;base64," + readFileSync(file).toString("base64");
}

function serve(folder) {
  const types = { ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm",
    ".data": "application/octet-stream" };
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const file = join(folder, path === "/" ? "index.html" : path);
    try {
      const body = readFileSync(file);
      response.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream" });
      response.end(body);
    } catch {
      response.writeHead(404);
      response.end();
    }
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => resolve(server)));
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

async function until(browser, what, expression, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const value = await browser.evaluate(expression);
    if (value) return value;
    if (Date.now() > end) fail(`waited ${seconds} s for ${what}`);
    await sleep(100);
  }
}

// Mean absolute difference of the page's frame from each reference picture, computed in the
// page (which decodes the pictures).
async function differences(browser, references) {
  const { data } = await browser.send("Page.captureScreenshot", { format: "png" });
  const shot = "data:image/png;base64," + data;
  const result = await browser.evaluate(`(async () => {
    const pixels = async (url) => {
      const image = new Image();
      image.src = url;
      await image.decode();
      const canvas = new OffscreenCanvas(${width}, ${height});
      const context = canvas.getContext("2d");
      context.drawImage(image, 0, 0, ${width}, ${height});
      return context.getImageData(0, 0, ${width}, ${height}).data;
    };
    const shot = await pixels(${JSON.stringify(shot)});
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
  })()`);
  return { result, shot: Buffer.from(data, "base64") };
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
}

// A tap of one finger at a point given as a fraction of the page's width and height.
async function tap(browser, fx, fy) {
  const point = { x: fx * width, y: fy * height, id: 1 };
  await browser.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [point] });
  await sleep(100);
  await browser.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

async function load(browser, url) {
  const started = Date.now();
  await browser.send("Page.navigate", { url });
  const firstFrame = await until(browser, "the first frame",
    "typeof Module === 'object' && Module.firstFrameMs");
  console.log(`browser test: first frame ${Math.round(firstFrame)} ms after the page was asked ` +
              `for (${Date.now() - started} ms on the test's clock)`);
}

// Where things are on the 540 x 960 screen, as fractions.
const consentButton = [0.5, 0.79];
// The way from the main menu to the spa: the button tapped (by name; where a finger taps it in
// world units, 1080 x 1920 about the centre of the screen, y up), how long the screen it leads
// to is watched and, where it is checked, its name. The second play button is tapped in its
// upper half: the house advert banner may cover the lower one.
const toTheSpa = [
  { step: "play tapped", button: "playbtn", at: [0, -600], seconds: 3, name: "selection" },
  { step: "the first model tapped", button: "figure1", at: [-340, 540], seconds: 1 },
  { step: "play tapped again", button: "playobj", at: [0, -700], seconds: 3, name: "spa" },
];
const onScreen = ([x, y]) => [0.5 + x / 1080, 0.5 - y / 1920];

// The desktop game's frames of those screens, its buttons clicked through its test driver
// (which closes the consent popup at once).
async function drivenFrames(steps) {
  const game = spawn(desktopGame, ["--driver"], { stdio: ["pipe", "pipe", "ignore"] });
  const answers = createInterface({ input: game.stdout })[Symbol.asyncIterator]();
  const send = async (cmd, args = {}) => {
    game.stdin.write(JSON.stringify({ cmd, ...args }) + "\n");
    const { value } = await answers.next();
    const answer = value && JSON.parse(value);
    if (!answer?.ok) fail(`the desktop game's driver refused ${cmd}: ${value}`);
    return answer;
  };
  const frames = {};
  await send("load", { scene: 0 });
  await send("advance", { seconds: 6 });
  for (const { button, name, seconds } of steps) {
    const [found] = (await send("find", { name: button })).objects;
    if (!found) fail(`the desktop game shows no ${button}`);
    await send("click", { id: found.id });
    await send("advance", { seconds: seconds + 2 });  // the driver's frames run back to back
    if (!name) continue;
    const file = join(work, `${name}.png`);
    await send("screenshot", { file });
    frames[name] = "data:image/png;base64," + readFileSync(file).toString("base64");
  }
  await send("quit");
  return frames;
}

const references = {
  consent: desktopFrame("consent", 1.5, false),
  loading: desktopFrame("loading", 1.5, true),
  menu: desktopFrame("menu", 6, true),
  ...await drivenFrames(toTheSpa),
};

// A browser without WebGL: the page says why instead of starting the game.
async function expectNoWebGLMessage(chromium, url) {
  const browser = await Browser.start(chromium, { width, height, extraArgs: ["--disable-3d-apis"] });
  try {
    await browser.send("Page.navigate", { url });
    const text = await until(browser, "the page's message without WebGL",
      "document.querySelector('.failed #message')?.textContent", 10);
    if (!text.includes("WebGL")) fail(`without WebGL the page says "${text}"`);
    if (await browser.evaluate("!!document.querySelector('script[src=\"makeover.js\"]')")) {
      fail("without WebGL the page still starts the game");
    }
    console.log(`browser test: without WebGL the page says "${text}"`);
  } finally {
    await browser.close();
  }
}

const server = await serve(pageFolder);
const url = `http://127.0.0.1:${server.address().port}/`;
const chromium = findChromium() || fail("no chromium on the PATH (or CHROMIUM)");
const browser = await Browser.start(chromium, { width, height });
try {
  browser.onEvent((m) => {
    if (m.method === "Runtime.exceptionThrown") {
      console.error("browser test: in the page: " + m.params.exceptionDetails.exception?.description);
    }
  });
  await browser.send("Runtime.enable");
  await browser.send("Page.enable");
  await browser.send("Emulation.setDeviceMetricsOverride",
    { width, height, deviceScaleFactor: 1, mobile: true });
  await browser.send("Emulation.setTouchEmulationEnabled", { enabled: true, maxTouchPoints: 1 });

  await load(browser, url);
  await sleep(1500);
  await expectScreen(browser, "consent", references, "first visit");
  const writeBacks = await browser.evaluate("Module.storedWriteBacks || 0");
  await tap(browser, ...consentButton);
  await until(browser, "the consent to be written back",
    `(Module.storedWriteBacks || 0) > ${writeBacks} && !Module.storedWriteBackBusy`, 10);
  await sleep(5000);
  await expectScreen(browser, "menu", references, "consent given");

  for (const { step, at, name, seconds } of toTheSpa) {
    await tap(browser, ...onScreen(at));
    await sleep(1000 * seconds);
    if (name) await expectScreen(browser, name, references, step);
  }

  await browser.send("Page.reload");
  await until(browser, "the reloaded page", "typeof Module === 'object' && !Module.firstFrameMs", 10)
    .catch(() => {});
  await until(browser, "the first frame after the reload",
    "typeof Module === 'object' && Module.firstFrameMs");
  const stored = JSON.parse(await browser.evaluate(
    "new TextDecoder().decode(FS.readFile('/data/settings.json'))"));
  if (stored.gdrp !== "ok") fail(`after the reload the stored settings are ${JSON.stringify(stored)}`);
  await sleep(1500);
  await expectScreen(browser, "loading", references, "after the reload");
  await browser.close();
  await expectNoWebGLMessage(chromium, url);
  console.log("browser test: passed");
} finally {
  await browser.close();
  server.close();
  rmSync(work, { recursive: true, force: true });
}
