/*
 * Runs a game's window on SDL: it opens the window, feeds input to a runtime, steps that runtime
 * at the clock's pace and draws it. Opening has two halves: prepare starts decoding threads, and
 * possibly sound, before the GPU driver loads, then open starts SDL, the window and the frame
 * renderer. Either attach or watch chooses the runtime that is shown, and one must have been
 * called before frame runs. After that, frame takes events, runs the steps that are due and
 * presents when something changed. An attached runtime also gets the sound, the pointer and the
 * screen size, while a watched one is driven by callbacks instead.
 */
#include "platform/sdl/game_window.hpp"

#include <SDL.h>

#include <future>
#include <map>
#include <optional>

#include "platform/runtime.hpp"
#include "platform/sdl/frame_capture.hpp"
#include "platform/sdl/frame_clock.hpp"
#include "platform/sdl/frame_renderer.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/next_frame_pictures.hpp"
#include "platform/sdl/pointer_input.hpp"
#include "platform/sdl/rumble_haptics.hpp"
#include "platform/sdl/scene_assets.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/shared_heap.hpp"
#include "platform/sdl/window.hpp"
#include "platform/services/folder_photos.hpp"

namespace engine::sdl {

// State shared by the window's methods. Members are destroyed in reverse order of declaration, so
// the frame renderers go before the window whose SDL renderer they use, and the window goes before
// the library. Keep that order when adding members.
struct GameWindow::Parts {
  Log& log;
  WindowOptions options;
  std::unique_ptr<SdlLibrary> library;  // null until open
  std::unique_ptr<Window> window;       // null until open
  std::unique_ptr<MixerAudio> audio;    // null: silent
  RumbleHaptics haptics;
  std::unique_ptr<FrameRenderer> frames;  // null until open
  // Frames drawn off the screen, by size.
  std::map<std::pair<int, int>, std::unique_ptr<FrameRenderer>> captures;
  // Started by prepare, before the GPU driver loads (while a library loads no thread can
  // start); handed on to the frame renderer once there is one.
  std::unique_ptr<PictureLoader> decoders;
  bool decodesAhead = false;  // SDL_image could start its decoders
  bool askedAhead = false;    // the decoders were asked for a first frame
  PointerInput pointer;
  FrameClock clock;
  Runtime* runtime = nullptr;       // the one shown
  // Differs from runtime while another one is watched: the sound stays with this one, so a device
  // opened late is handed to it and not to the one shown.
  Runtime* played = nullptr;        // the one attached, which the player plays
  // Doubles as the flag for watching: an empty function means that the shown runtime is the
  // attached one.
  std::function<void()> watchStep;  // set while a runtime is watched
  std::function<void()> watchPressed;
  int soundsScene = -1;  // the scene whose sounds are loaded
  AppState appState = AppState::Foreground;
  std::function<void(AppState)> appStateListener;
  std::string lastDrawError;  // logged once until it changes
  bool redraw = true;         // the window needs drawing though no step ran
  // Counts presents, including those whose drawing failed; present opens delayed sound when this
  // is 1.
  std::uint64_t presented = 0;

  Parts(Log& l, const WindowOptions& o) : log(l), options(o) {}

  void openSound() {
    std::string why;
    audio = MixerAudio::open(log, why);
    if (!audio) log.write("sound: no audio device (" + why + "): the game plays silent");
    if (audio && played) played->setAudioOutput(audio.get());
  }

  // The frame renderer, once the window is open and shows a runtime.
  void makeFrames() {
    // Both open and attach or watch call this, in whichever order they come, so a second call must
    // keep the renderer there is. The decoders are moved out here, which leaves the pointer null
    // and makes later calls of decodeAhead do nothing.
    if (frames) return;
    frames = std::make_unique<FrameRenderer>(
        window->renderer(), log,
        DecodingHeadStart{decoders
                              ? std::move(decoders)
                              : std::make_unique<PictureLoader>(PictureLoader::defaultWorkers()),
                          runtime->contentDirectory()});
  }
  bool watching() const { return static_cast<bool>(watchStep); }
  // Before the window is open the requested size stands in for the real one; open calls this again
  // once the true output size is known. A watched runtime keeps the screen it has.
  void matchScreen() {
    if (watching()) return;
    const PixelSize size = window ? window->outputSize() : PixelSize{options.width, options.height};
    runtime->setScreen({size.width, size.height});
  }
  void setAppState(AppState state) {
    // Losing the focus and entering the background can both be reported for one switch; the
    // listener hears of it once.
    if (state == appState) return;
    appState = state;
    if (appStateListener) appStateListener(state);
  }
  void push(std::optional<PointerEvent> event) {
    if (!event) return;
    if (!watching()) {
      runtime->pushPointer(*event);
    } else if (event->phase == PointerPhase::Down) {
      // Held as a copy because the callback may call attach, which clears watchPressed and would
      // destroy the function while it runs.
      const auto pressed = watchPressed;  // it may end the watching
      if (pressed) pressed();
    }
  }
  double now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
  }
};

std::unique_ptr<GameWindow> GameWindow::open(const WindowOptions& options, Log& log,
                                             WindowError& error) {
  auto window = prepare(options, log);
  if (!window->open(error)) return nullptr;
  return window;
}

std::unique_ptr<GameWindow> GameWindow::prepare(const WindowOptions& options, Log& log) {
  // Before the decoding threads start, so that they share the heap.
  shareOneHeap();
  auto parts = std::make_unique<Parts>(log, options);
  std::string why;
  parts->decodesAhead = SdlLibrary::startPictureDecoders(why);
  parts->decoders = std::make_unique<PictureLoader>(PictureLoader::defaultWorkers());
  if (options.sound && !options.soundAfterFirstFrame) parts->openSound();
  // After the mixer, whose libraries would wait for the driver's.
  SdlLibrary::preloadGpuDriver();
  return std::unique_ptr<GameWindow>(new GameWindow(std::move(parts)));
}

void GameWindow::decodeAhead(const Runtime& runtime) {
  Parts& p = *parts_;
  if (!p.decodesAhead || !p.decoders || p.askedAhead) return;
  decodeNextFrame(runtime, {p.options.width, p.options.height}, *p.decoders);
  p.askedAhead = true;
  // Without decoding threads (a browser's page) they are decoded now, before the GPU starts,
  // which the page waits for anyway.
  while (p.decoders->decodeOneAhead()) {
  }
}

// The order matters: pictures are asked for while the decoding threads can still work ahead of the
// GPU, then come the library, the window and what depends on its renderer. If the window fails,
// the library is let go of again, so both are null as before the call.
bool GameWindow::open(WindowError& error) {
  Parts& p = *parts_;
  const WindowOptions& options = p.options;
  if (p.runtime) decodeAhead(*p.runtime);
  p.library = SdlLibrary::start(options.headless ? VideoMode::Headless : VideoMode::Window, error);
  if (!p.library) return false;
  WindowSpec spec;
  spec.title = options.title;
  spec.width = options.width;
  spec.height = options.height;
  spec.shown = !options.headless;
  spec.fullscreen = options.fullscreen && !options.headless;
  spec.vsync = !options.headless;
  p.window = Window::open(spec, error.message);
  if (!p.window) {
    p.library.reset();
    return false;
  }
  p.haptics.openDevice();
  if (p.runtime) {
    p.makeFrames();
    p.matchScreen();
  }
  return true;
}

bool GameWindow::openWhile(const std::function<void()>& whileOpening, WindowError& error) {
  // Started before open, since no thread can start while a library loads. The callback is captured
  // by reference, which holds because the future is waited for before returning.
  std::future<void> beside = std::async(std::launch::async, [&whileOpening] {
    whileOpening();
    // SDL keeps its error text per thread; a thread SDL did not start frees it itself.
    SDL_TLSCleanup();
  });
  const bool opened = open(error);
  // Waits for the callback even when opening failed, and passes on an exception it threw.
  beside.get();
  return opened;
}

GameWindow::GameWindow(std::unique_ptr<Parts> parts) : parts_(std::move(parts)) {}

// Defined here because destroying the parts needs their complete type.
GameWindow::~GameWindow() = default;

Haptics& GameWindow::haptics() {
  return parts_->haptics;
}

std::unique_ptr<Photos> GameWindow::photos(std::filesystem::path folder) {
  return std::make_unique<FolderPhotos>(
      std::move(folder), [this](const std::filesystem::path& file, std::string& error) {
        return writeScreenshot(file, error);
      });
}

void GameWindow::setAppStateListener(std::function<void(AppState)> listener) {
  parts_->appStateListener = std::move(listener);
}

// Ends any watching first, because matchScreen does nothing while a runtime is watched.
void GameWindow::attach(Runtime& runtime) {
  Parts& p = *parts_;
  if (p.played && p.audio && p.played != &runtime) p.played->setAudioOutput(nullptr);
  p.watchStep = nullptr;
  p.watchPressed = nullptr;
  p.runtime = &runtime;
  p.played = &runtime;
  // Scene numbers belong to one runtime: going from scene 2 of one to scene 2 of another must
  // still load sounds.
  p.soundsScene = -1;
  if (p.frames) p.frames->setContentDirectory(runtime.contentDirectory());
  if (p.window) p.makeFrames();
  if (p.audio) runtime.setAudioOutput(p.audio.get());
  p.matchScreen();
}

void GameWindow::watch(Runtime& runtime, std::function<void()> step,
                       std::function<void()> pressed) {
  Parts& p = *parts_;
  p.runtime = &runtime;
  // A missing step becomes one that does nothing, since an empty function would mean that nothing
  // is watched.
  p.watchStep = step ? std::move(step) : [] {};
  p.watchPressed = std::move(pressed);
  if (p.frames) p.frames->setContentDirectory(runtime.contentDirectory());
  if (p.window) p.makeFrames();
  p.redraw = true;
}

// Empties the whole queue even after a quit event, and returns false if there was one.
bool GameWindow::handleEvents() {
  Parts& p = *parts_;
  SDL_Event event;
  bool open = true;
  while (SDL_PollEvent(&event)) {
    p.haptics.handle(event);
    // Built anew for each event, as a size change or a press handled earlier in this loop may have
    // changed the runtime or its screen.
    PointerSpace space{p.runtime->screen().width, p.runtime->screen().height,
                       [&p](float x, float y) { return p.window->toOutputPixels(x, y); }};
    p.push(p.pointer.translate(event, space));
    switch (event.type) {
      case SDL_QUIT:
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) p.matchScreen();
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_EXPOSED) {
          p.redraw = true;
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
          // Lets go of a held pointer before the listener is told, since its real release may
          // never reach this window.
          p.push(p.pointer.release());
          p.setAppState(AppState::Background);
        }
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          p.setAppState(AppState::Foreground);
        }
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        p.push(p.pointer.release());
        p.setAppState(AppState::Background);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        p.setAppState(AppState::Foreground);
        break;
      case SDL_KEYDOWN:
        // A held F11 would otherwise switch back and forth with every key repeat.
        if (event.key.repeat) break;
        if (event.key.keysym.sym == SDLK_F11) p.window->setFullscreen(!p.window->fullscreen());
        if (event.key.keysym.sym == SDLK_ESCAPE) p.window->setFullscreen(false);
        break;
      default:
        break;
    }
  }
  return open;
}

void GameWindow::present() {
  Parts& p = *parts_;
  Runtime& rt = *p.runtime;
  // True on the second call, when the first frame has already been shown. The sounds of the scene
  // are then loaded just below, in the same call.
  if (p.options.sound && p.options.soundAfterFirstFrame && p.presented == 1) p.openSound();
  if (p.audio && !p.watching() && rt.sceneIndex() != p.soundsScene) {
    p.audio->keepOnly(sceneAssets(rt).sounds, rt.contentDirectory());
    p.soundsScene = rt.sceneIndex();
  }
  const PixelSize size = p.window->outputSize();
  std::string error;
  if (!p.frames->draw(rt, nullptr, size.width, size.height, error)) {
    if (error != p.lastDrawError) p.log.write("error: drawing the frame: " + error);
    p.lastDrawError = error;
  }
  p.window->present();
  ++p.presented;
}

std::uint64_t GameWindow::presentedFrames() const {
  return parts_->presented;
}

bool GameWindow::frame() {
  Parts& p = *parts_;
  if (!handleEvents()) return false;
  const int steps = p.clock.stepsDue(p.now());
  for (int i = 0; i < steps; ++i) {
    // Asked again for each step: if the first of three steps ends the watching by attaching a
    // runtime, the other two step that runtime.
    if (p.watching()) {
      const auto step = p.watchStep;  // it may end the watching
      step();
    } else {
      p.runtime->step();
    }
  }
  // The picture changes only with a step: drawing between steps would show the same frame.
  if (steps > 0 || p.redraw) {
    present();
    p.redraw = false;
  }
  return true;
}

void GameWindow::runUntilClosed() {
  Parts& p = *parts_;
  while (frame()) {
    const double wait = p.clock.secondsToNextStep(p.now());
    // The cast drops the fraction, so the sleep asked for is never longer than the wait: 0.0125
    // seconds gives 12 milliseconds, and the remaining half is spent calling frame again, which
    // draws nothing until a step is due or a redraw is asked for.
    if (wait > 0.001) SDL_Delay(static_cast<Uint32>(wait * 1000));
  }
}

std::optional<Pixels> GameWindow::capture(Runtime& runtime, int width, int height,
                                          std::string& error) {
  Parts& p = *parts_;
  if (!p.window) {
    error = "the window is not open";
    return std::nullopt;
  }
  // One renderer is kept for each size, apart from the window's own, so a capture does not disturb
  // what that one has prepared for its scene and screen.
  auto& frames = p.captures[{width, height}];
  if (!frames) {
    frames =
        std::make_unique<FrameRenderer>(p.window->renderer(), p.log, PictureLoading::WhenShown);
    frames->setContentDirectory(runtime.contentDirectory());
  }
  auto pixels = captureFrame(p.window->renderer(), *frames, runtime, {width, height}, error);
  p.redraw = true;  // the window's own frame is drawn whole again
  return pixels;
}

// Draws the shown runtime with the window's own renderer, so it needs an open window and a
// runtime.
bool GameWindow::writeScreenshot(const std::filesystem::path& file, std::string& error) {
  Parts& p = *parts_;
  return writeFrame(p.window->renderer(), *p.frames, *p.runtime, p.window->outputSize(), file,
                    error);
}

}  // namespace engine::sdl
