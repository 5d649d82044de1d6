// A small client of the browser's DevTools protocol over a pipe: starts headless Chromium with
// one page and sends that page commands. The browser opens no network port of its own.
import { spawn } from "node:child_process";
import { accessSync, constants, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";

// CHROMIUM, or chromium on the PATH.
export function findChromium() {
  const candidates = [process.env.CHROMIUM];
  for (const dir of (process.env.PATH || "").split(":")) {
    candidates.push(join(dir, "chromium"), join(dir, "chromium-browser"));
  }
  return candidates.find((c) => {
    if (!c) return false;
    try {
      accessSync(c, constants.X_OK);
      return true;
    } catch {
      return false;
    }
  });
}

export class Browser {
  // `extraArgs`: more command-line switches for the browser.
  static async start(executable, { width, height, extraArgs = [] }) {
    const profile = mkdtempSync(join(tmpdir(), "makeover-chromium-"));
    const args = [
      "--headless", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--disable-quic",
      "--disable-default-apps", "--mute-audio", "--remote-debugging-pipe",
      // WebGL without a GPU: the software rasteriser.
      "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      `--window-size=${width},${height}`, `--user-data-dir=${profile}`, ...extraArgs,
    ];
    // Chromium refuses to start as root unless its sandbox is off; users are not root.
    if (process.getuid?.() === 0) args.push("--no-sandbox");
    const child = spawn(executable, [...args, "about:blank"], {
      stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"],
    });
    const browser = new Browser(child, profile);
    const { targetInfos } = await browser.send("Target.getTargets");
    const page = targetInfos.find((t) => t.type === "page");
    const { sessionId } = await browser.send("Target.attachToTarget", {
      targetId: page.targetId, flatten: true,
    });
    browser.session = sessionId;
    browser.targetId = page.targetId;
    return browser;
  }

  constructor(child, profile) {
    this.child = child;
    this.profile = profile;
    this.nextId = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.stderr = "";
    child.stderr.on("data", (d) => { this.stderr += d; });
    let pending = "";
    child.stdio[4].on("data", (chunk) => {
      pending += chunk;
      let end;
      while ((end = pending.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(pending.slice(0, end)));
        pending = pending.slice(end + 1);
      }
    });
    this.exited = new Promise((resolve) => child.on("exit", resolve));
    this.exited.then(() => {
      for (const { reject } of this.waiting.values()) {
        reject(new Error("the browser ended:\n" + this.stderr.slice(-2000)));
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
    } else {
      for (const listener of this.listeners) listener(message);
    }
  }

  // A command to the page once attached (the Target and Browser domains go to the browser), or
  // to the page of another session.
  send(method, params = {}, session = this.session) {
    const id = this.nextId++;
    const message = { id, method, params };
    const toBrowser = method.startsWith("Target.") || method.startsWith("Browser.");
    if (session && !toBrowser) message.sessionId = session;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  onEvent(listener) {
    this.listeners.push(listener);
  }

  // A second blank page, for work the page under test must not see: its session. The first
  // page stays in front (a page behind draws no frames).
  async blankPage() {
    const { targetId } = await this.send("Target.createTarget", { url: "about:blank", background: true });
    const { sessionId } = await this.send("Target.attachToTarget", { targetId, flatten: true });
    await this.send("Target.activateTarget", { targetId: this.targetId });
    return sessionId;
  }

  // The value of a script run in the page (awaited when it is a promise).
  async evaluate(expression, session = this.session) {
    const { result, exceptionDetails } = await this.send("Runtime.evaluate", {
      expression, awaitPromise: true, returnByValue: true,
    }, session);
    if (exceptionDetails) {
      throw new Error(`in the page: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    }
    return result.value;
  }

  // Ends the browser; closing it again does nothing.
  async close() {
    if (this.closed) return;
    this.closed = true;
    await this.send("Browser.close").catch(() => this.child.kill());
    await this.exited;
    // Its helper processes may still be writing their last files into the profile.
    rmSync(this.profile, { recursive: true, force: true, maxRetries: 10, retryDelay: 200 });
  }
}
