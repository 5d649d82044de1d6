#pragma once
#include "platform/sdl/backend_only.hpp"
// The playable game window. It starts SDL, opens a resizable window (or, headless, SDL's
// offscreen one) whose drawable size is the runtime's screen, turns mouse and touch into the
// engine's pointer, plays the runtime's sound through the mixer, gives rumble haptics and
// saves photos. One platform frame — events, the fixed steps real time owes, drawing — is
// frame(), which a platform's own loop calls again and again; runUntilClosed() is the
// desktop's loop.
//
// A window can be prepared before it opens: its sound plays, its haptics and photos can be handed
// out, picture decoding threads start and a runtime can be attached, whose screen is the
// window's size meanwhile. What the runtime's first frame shows is decoded while SDL's video and
// the GPU start, which take longer: the runtime can even be read on a thread of its own as the
// window opens (openWhile). Haptic devices are looked for once it is open.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/log.hpp"
#include "platform/sdl/pixels.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/services/advertising.hpp"
#include "platform/services/haptics.hpp"
#include "platform/services/photos.hpp"

namespace engine {
class Runtime;
}

namespace engine::sdl {

struct WindowOptions {
  std::string title = "Makeover";
  int width = 540;  // window coordinates
  int height = 960;
  bool fullscreen = false;
  bool headless = false;  // nothing shown: SDL's offscreen video driver
  bool sound = true;      // false: no sound device is opened
  // The sound device opens only once the first frame has been shown (a browser's page, whose
  // sound starts at the first touch anyway, shows its first frame the sooner).
  bool soundAfterFirstFrame = false;
};

using WindowError = StartError;

class GameWindow {
 public:
  // Prepared and opened at once.
  static std::unique_ptr<GameWindow> open(const WindowOptions& options, Log& log,
                                          WindowError& error);
  static std::unique_ptr<GameWindow> prepare(const WindowOptions& options, Log& log);
  // Starts SDL and opens the window; false with the reason in `error`. Once only. An attached
  // runtime's first frame is decoded meanwhile.
  bool open(WindowError& error);
  // The same, while `whileOpening` runs on a thread of its own: a scene read meanwhile, say,
  // whose runtime is attached once this returns. It has returned when this does, and may use
  // nothing of the window but decodeAhead(), setAppStateListener() and the haptics and photos
  // handed out.
  bool openWhile(const std::function<void()>& whileOpening, WindowError& error);
  // Starts decoding what the runtime's first frame shows, at the window's size, on the threads
  // prepare() started (without threads, decodes it before returning); once, before the window
  // shows a runtime.
  void decodeAhead(const Runtime& runtime);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  Haptics& haptics();
  // A photos service that saves this window's frames into `folder`.
  std::unique_ptr<Photos> photos(std::filesystem::path folder);
  // Called when the app goes to the background (the window lost the focus, or the system sent
  // the app away) and when it comes back.
  void setAppStateListener(std::function<void(AppState)> listener);

  // The runtime this window shows and plays from now on. Once attached, the runtime must not
  // step after the window has gone: its sound plays through the window's mixer. Frames are
  // drawn once the window is open.
  void attach(Runtime& runtime);
  // Shows `runtime` playing by itself instead (a recorded play given again): each fixed step the
  // window owes runs `step`, which plays as many of its frames as it likes; its screen stays its
  // own, though it is drawn at the window's size; it makes no sound; no pointer reaches it, and
  // a press calls `pressed` instead. Until attach() or watch() is called again; `runtime` must
  // live until then.
  void watch(Runtime& runtime, std::function<void()> step, std::function<void()> pressed);

  // One platform frame; false once the player has closed the window.
  bool frame();
  // How many frames have been shown.
  std::uint64_t presentedFrames() const;
  void runUntilClosed();

  // The parts of a frame, for tests and tools that step the runtime themselves.
  bool handleEvents();  // false once the player has closed the window
  void present();       // draws the current frame and shows it

  // The current frame at the window's size as a PNG file; false with the reason in `error`,
  // also when the frame lacks a picture that cannot be loaded.
  bool writeScreenshot(const std::filesystem::path& file, std::string& error);
  // `runtime`'s current frame drawn at `width` x `height` off the screen, by a frame renderer
  // of this window's for that size alone, each picture loaded as it is shown (a time-lapse's
  // frames); nothing with the reason. The window must be open.
  std::optional<Pixels> capture(Runtime& runtime, int width, int height, std::string& error);

 private:
  struct Parts;
  explicit GameWindow(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
