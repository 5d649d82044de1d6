#include "app/replay_command.hpp"

#include <chrono>
#include <iostream>
#include <memory>

#include "app/replay_pictures.hpp"
#include "looks/look_replay.hpp"
#include "looks/makeover_recording.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/game_window.hpp"
#include "platform/sdl/offscreen_renderer.hpp"
#include "platform/sdl/sdl_file_reader.hpp"

namespace makeover::app {

namespace {

constexpr const char* kProgram = "makeover --replay";

int replayHeadless(const PlayOptions& o, engine::Log& log) {
  std::unique_ptr<LookReplay> look;
  std::unique_ptr<engine::sdl::OffscreenRenderer> renderer;
  bool endedOnTime = false;
  ReplayPictures pictures(pictureBeside(*o.replayFile), o.screenshotFile,
                          [&](const std::filesystem::path& file, std::string& error) {
                            engine::Runtime& rt = look->replay().runtime();
                            endedOnTime = rt.frame() == look->replay().record().endFrame;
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
  if (o.screenshotFile && (pictures.asked() != 1 || !endedOnTime)) {
    std::cerr << kProgram << ": the makeover did not end in her picture as recorded, so "
              << o.screenshotFile->string() << " was not written\n";
    return 1;
  }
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

int replayCommand(const PlayOptions& o) {
  engine::Log log;
  return o.headless || o.screenshotFile ? replayHeadless(o, log) : replayInWindow(o, log);
}

}  // namespace makeover::app
