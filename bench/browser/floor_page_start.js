// The floor page's module: the time of the display frame after its one frame, as the game's
// page takes it (web/page.js), in Module.firstFrameMs.
"use strict";
var Module = {
  canvas: document.getElementById("canvas"),
  print: (text) => console.info(text),
  printErr: (text) => console.error(text),
  postRun: [() => {
    requestAnimationFrame(() => requestAnimationFrame(() => {
      Module.firstFrameMs = performance.now();
    }));
  }],
};
