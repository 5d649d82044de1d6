// The floor page's module: the time its one frame has been drawn, taken as the game's page
// takes it (web/page.js), in Module.firstFrameMs.
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  print: (text) => console.info(text),
  printErr: (text) => console.error(text),
  postRun: [() => {
    requestAnimationFrame(() => {
      const gl = Module.ctx;
      if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, new Uint8Array(4));
      Module.firstFrameMs = performance.now();
    });
  }],
};
