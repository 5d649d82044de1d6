#pragma once
// What the window backend lends the driver and the autoplay, which never link it themselves:
// a screenshot of the current frame (and its preparation) and, for the window demo, the
// presentation of a frame.
// An empty hook means this build has no backend for it.

#include <functional>
#include <string>

namespace engine {
class Runtime;
}

namespace makeover::driver {

// Writes a PNG of the current frame to `file`; false with the reason in `error`.
using ScreenshotHook =
    std::function<bool(engine::Runtime& runtime, const std::string& file, std::string& error)>;
// Draws the current frame in the window; false once the player has closed the window.
using PresentFrameHook = std::function<bool(engine::Runtime& runtime)>;
// Starts making ready what screenshots are drawn with, while the caller goes on: a play that
// will take one at its end (a headless autoplay's photo) calls it first.
using PrepareShotsHook = std::function<void(engine::Runtime& runtime)>;

// Starts decoding, beside the play, the pictures the current frame shows, for a screenshot
// later in the scene that shows much of the same (the photo at a scene's ending).
using DecodeShotAheadHook = std::function<void(engine::Runtime& runtime)>;

struct BackendHooks {
  ScreenshotHook screenshot;
  PresentFrameHook presentFrame;
  PrepareShotsHook prepareShots;
  DecodeShotAheadHook decodeShotAhead;
};

}  // namespace makeover::driver
