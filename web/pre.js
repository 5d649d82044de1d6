// Runs inside the game's module before main(): mounts the stored data folder and reads it in
// from IndexedDB first, and starts the sound at the first touch, click or key, as browsers
// allow sound only after the player has done something.
Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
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
