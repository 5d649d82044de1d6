/*
 * Plays a saved makeover again from the command line, or exports it as a time-lapse. A headless
 * replay is stepped in a tight loop and can write its last frame to a file, while a replay in a
 * window is stepped by the window's own calls. An export runs the time-lapse maker to its end and
 * writes the output once the whole file is in memory. Each of them reports failure on standard
 * error and returns 1.
 */
#include "app/replay_command.hpp"

#include <chrono>
#include <iostream>
#include <map>
#include <memory>

#include "app/replay_pictures.hpp"
#include "app/timelapse.hpp"
#include "looks/look_replay.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/atomic_file.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sdl/sdl_file_reader.hpp"

namespace makeover::app {

namespace {

constexpr const char* kProgram = "makeover --replay";

int replayHeadless(const PlayOptions& o, engine::Log& log) {
  // These three stand before the pictures because the writer below refers to them. The look is
  // still null when the writer is made, and is filled in by LookReplay::open ahead of the stepping
  // loop.
  std::unique_ptr<LookReplay> look;
  std::unique_ptr<engine::sdl::OffscreenRenderer> renderer;
  bool endedOnTime = false;
  ReplayPictures pictures(pictureBeside(*o.replayFile), o.screenshotFile,
                          [&](const std::filesystem::path& file, std::string& error) {
                            engine::Runtime& rt = look->replay().runtime();
                            // Her picture belongs to the frame the record ends on. A request in
                            // another frame, say 5390 when endFrame is 5400, means the replay went
                            // differently from the record.
                            endedOnTime = rt.frame() == look->replay().record().endFrame;
                            // The renderer is opened at the first drawing, so a replay without a
                            // screenshot file does not open one.
                            if (!renderer)
                              renderer = engine::sdl::OffscreenRenderer::open(log, error);
                            return renderer && renderer->writeScreenshot(rt, rt.contentDirectory(),
                                                                         file, rt.screen().width,
                                                                         rt.screen().height, error);
                          });
  std::string error;
  look = LookReplay::open(
      *o.replayFile, {o.sceneDirectory, o.contentDirectory, engine::sdl::readThroughSdl, &pictures},
      log, error);
  if (!look) {
    std::cerr << kProgram << ": " << error << '\n';
    return 1;
  }
  const auto began = std::chrono::steady_clock::now();
  engine::PlayReplay& replay = look->replay();
  while (!replay.finished()) replay.step();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - began;
  // Exactly one request is expected: none means the play did not reach her picture, and two means
  // it was asked for again.
  if (o.screenshotFile && (pictures.asked() != 1 || !endedOnTime)) {
    std::cerr << kProgram << ": the makeover did not end in her picture as recorded, so "
              << o.screenshotFile->string() << " was not written\n";
    return 1;
  }
  // At 60 frames a second of play, a record from frame 600 to frame 6000 is reported as 5400
  // frames and 90 s, whatever time the replay itself took.
  const engine::PlayRecord& r = replay.record();
  std::cerr << "replayed: " << (r.endFrame - r.startFrame) << " frames ("
            << static_cast<double>(r.endFrame - r.startFrame) * engine::Runtime::kFrameSeconds
            << " s of play) in " << took.count() << " s\n";
  return 0;
}

int replayInWindow(const PlayOptions& o, engine::Log& log) {
  engine::sdl::WindowOptions options;
  options.width = o.windowWidth;
  options.height = o.windowHeight;
  options.fullscreen = o.fullscreen;
  // A replay in the window is silent whatever the options say, so --mute changes nothing here.
  options.sound = false;
  options.title = "Makeover (replay)";
  engine::sdl::WindowError windowError;
  auto window = engine::sdl::GameWindow::open(options, log, windowError);
  if (!window) {
    std::cerr << kProgram << ": " << windowError.message << '\n';
    if (windowError.noDisplay)
      std::cerr << kProgram << ": to replay without a window, use --headless\n";
    return 1;
  }
  // With no file to draw into, saveFrame does not reach the writer, which is why it can be null.
  ReplayPictures pictures(pictureBeside(*o.replayFile), std::nullopt, nullptr);
  std::string error;
  auto look = LookReplay::open(
      *o.replayFile, {o.sceneDirectory, o.contentDirectory, engine::sdl::readThroughSdl, &pictures},
      log, error);
  if (!look) {
    std::cerr << kProgram << ": " << error << '\n';
    return 1;
  }
  engine::PlayReplay& replay = look->replay();
  // Speed 4 plays four recorded frames for each step of the window. The replay is held by
  // reference and belongs to look, which has to last until runUntilClosed returns.
  window->watch(
      replay.runtime(),
      [&replay, speed = o.replaySpeed] {
        for (int i = 0; i < speed; ++i) replay.step();
      },
      nullptr);
  // The last frame stays until the window is closed.
  window->runUntilClosed();
  return 0;
}

}  // namespace

int exportTimelapseCommand(const PlayOptions& o) {
  constexpr const char* kCommand = "makeover --export-timelapse";
  engine::Log log;
  // A renderer for each size drawn at (the frames, and her picture at the end), each drawing
  // at one size only.
  std::map<std::pair<int, int>, std::unique_ptr<engine::sdl::OffscreenRenderer>> renderers;
  TimelapseSource source{*o.timelapseOf, o.sceneDirectory, o.contentDirectory,
                         [&](engine::Runtime& rt, int width, int height,
                             std::string& error) -> std::optional<engine::sdl::Pixels> {
                           // Looking up a new size adds an empty slot, which the opened renderer
                           // then fills. If opening fails the slot stays null, and the next
                           // drawing at that size tries again. For a record made at 540 x 960, the
                           // frames and her picture share one renderer.
                           auto& renderer = renderers[{width, height}];
                           if (!renderer)
                             renderer = engine::sdl::OffscreenRenderer::open(log, error);
                           if (!renderer) return std::nullopt;
                           return renderer->capture(rt, rt.contentDirectory(), width, height,
                                                    error);
                         }};
  int lastShown = -1;
  source.progress = [&lastShown](double done) {
    const int percent = static_cast<int>(done * 100);
    // One line is printed for each new ten percent: 12 prints, 17 is skipped and 21 prints. Since
    // -1 / 10 is 0, nothing is said below 10 at the start. When the time-lapse is made again,
    // progress falls back, say from 95 to 3, and that prints too.
    if (percent / 10 == lastShown / 10) return;
    lastShown = percent;
    std::cerr << "time-lapse: " << percent << "%\n";
  };
  std::string error;
  const std::optional<Timelapse> t = makeTimelapse(source, log, error);
  if (!t) {
    std::cerr << kCommand << ": " << error << '\n';
    return 1;
  }
  if (auto failed = engine::replaceFile(o.timelapseFile, t->webp)) {
    std::cerr << kCommand << ": cannot write " << o.timelapseFile.string() << ": " << *failed
              << '\n';
    return 1;
  }
  std::cerr << "time-lapse: " << o.timelapseFile.string() << ", " << t->frames << " frames of "
            << Timelapse::kWidth << " x " << t->height << ", " << t->webp.size() << " bytes\n";
  return 0;
}

int replayCommand(const PlayOptions& o) {
  engine::Log log;
  // A screenshot file is enough to choose the headless way, even without --headless.
  return o.headless || o.screenshotFile ? replayHeadless(o, log) : replayInWindow(o, log);
}

}  // namespace makeover::app
