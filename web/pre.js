// Runs inside the game's module before main(): puts the content packs the page downloaded into
// the file system at /content, mounts the stored data folder and reads it in from IndexedDB,
// and starts the sound at the first touch, click or key, as browsers allow sound only after the
// player has done something.

// Writes a pack's files (pack: its entry in the page's layout; bytes: the whole pack). The
// scene files go last, so a scene file that is there has all its pictures and sounds there too.
// (The build's JavaScript optimiser reads no destructuring: entries are taken by index.)
Module.addContentPack = (pack, bytes) => {
  const isScene = (entry) => Number(entry[0].startsWith("scenes/"));
  const scenesLast = pack.files.slice().sort((a, b) => isScene(a) - isScene(b));
  for (const entry of scenesLast) {
    const file = "/content/" + entry[0];
    const folder = file.substring(0, file.lastIndexOf("/"));
    FS.mkdirTree(folder);
    FS.createDataFile(folder, file.substring(folder.length + 1),
                      bytes.subarray(entry[1], entry[1] + entry[2]), true, false, true);
  }
  Module.arrivedPacks = (Module.arrivedPacks || 0) + 1;
};

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  addRunDependency("content");
  Module.startingPacks.then((packs) => {
    for (const arrived of packs) Module.addContentPack(arrived.pack, arrived.bytes);
    removeRunDependency("content");
  }, (error) => {
    Module.printErr("makeover: the game's content could not be downloaded (" + error.message +
                    "). Check the connection and reload the page.");
  });
  FS.mkdir("/data");
  FS.mount(IDBFS, {}, "/data");
  addRunDependency("stored data folder");
  FS.syncfs(true, (error) => {
    if (error) console.error("makeover: the stored data folder could not be read: " + error);
    removeRunDependency("stored data folder");
  });
});

(() => {
  const gestures = ["touchend", "pointerup", "keydown"];
  const startSound = () => {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (!context) return;  // no sound opened yet: the next gesture tries again
    if (context.state !== "running") context.resume();
    gestures.forEach((g) => document.removeEventListener(g, startSound, true));
  };
  gestures.forEach((g) => document.addEventListener(g, startSound, true));
})();
