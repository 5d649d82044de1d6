// The page served as a player's browser meets it: scripts/web-serve on a port of this machine
// alone, behind a proxy that counts the bytes that cross and can cut the network off. Shared by
// the browser test and the browser bench.
import { spawn } from "node:child_process";
import { createServer, request as httpRequest } from "node:http";
import { dirname, join } from "node:path";
import { createInterface } from "node:readline";
import { fileURLToPath } from "node:url";

const here = dirname(fileURLToPath(import.meta.url));

// scripts/web-serve on a free port of this machine alone; resolves to its port.
export function startServer(folder) {
  const server = spawn("python3", [join(here, "../../scripts/web-serve"), folder, "0", "127.0.0.1"],
    { stdio: ["ignore", "pipe", "inherit"] });
  const lines = createInterface({ input: server.stdout });
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error(`web-serve ended (${code})`)));
    lines.on("line", (line) => {
      const m = line.match(/http:\/\/localhost:(\d+)\//);
      if (m) resolve({ server, port: Number(m[1]) });
    });
  });
}

// Between the browser and the server: counts the bytes of every answer (status line, headers
// and body as they cross), and can cut the network off.
export function startProxy(port) {
  const sockets = new Set();
  const counter = { bytes: 0, requests: 0 };
  const proxy = createServer((incoming, outgoing) => {
    const ask = httpRequest({ host: "127.0.0.1", port, path: incoming.url, method: incoming.method,
      headers: incoming.headers }, (answer) => {
      counter.requests++;
      counter.bytes += 12 + answer.statusMessage.length +
        answer.rawHeaders.reduce((sum, h) => sum + h.length + 2, 2);
      answer.on("data", (chunk) => { counter.bytes += chunk.length; });
      outgoing.writeHead(answer.statusCode, answer.statusMessage, answer.rawHeaders);
      answer.pipe(outgoing);
    });
    ask.on("error", () => outgoing.destroy());
    incoming.pipe(ask);
  });
  proxy.on("connection", (socket) => {
    sockets.add(socket);
    socket.on("close", () => sockets.delete(socket));
  });
  return new Promise((resolve) => proxy.listen(0, "127.0.0.1", () => resolve({
    port: proxy.address().port,
    counter,
    // No network from now on: nothing listens and every connection is gone.
    cut: () => new Promise((done) => {
      proxy.close(done);
      for (const s of sockets) s.destroy();
    }),
  })));
}
