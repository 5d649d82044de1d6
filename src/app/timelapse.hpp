#pragma once
// Her makeover as a time-lapse to share: an animated WebP of the record played again, at most
// 12 frames a second and 540 pixels wide, that ends on her finished look (the frame her
// picture was taken in, kept whole) and holds it 2 s. It lasts at most half a minute; a file
// that would pass 4 MB is made again at a lower quality, then with fewer frames.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/log.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/pixels.hpp"

namespace makeover::app {

struct Timelapse {
  static constexpr int kWidth = 540;
  static constexpr int kFrameMs = 84;  // no more than 12 frames a second
  static constexpr int kHoldMs = 2000;
  static constexpr int kLongestMs = 30000;
  static constexpr std::size_t kLargestBytes = 4'000'000;

  std::string webp;
  int frames = 0;              // frames added, the finished look among them
  int height = 0;              // pixels; the width is kWidth
  int playFramesPerFrame = 0;  // of the makeover, for each frame shown
  float quality = 0;
};

// Draws the runtime's current frame at a size (width, height).
using FrameCapture = std::function<std::optional<engine::sdl::Pixels>(
    engine::Runtime& runtime, int width, int height, std::string& error)>;

struct TimelapseSource {
  std::filesystem::path record;
  std::filesystem::path scenes;
  std::filesystem::path content;
  FrameCapture capture;
  // Told how far it has got, 0 to 1, now and then.
  std::function<void(double done)> progress = nullptr;
};

// Makes a time-lapse a frame at a time, so that a window can go on showing and answering
// meanwhile.
class TimelapseMaker {
 public:
  // nullptr with the reason in `error` when the record cannot be read.
  static std::unique_ptr<TimelapseMaker> start(TimelapseSource source, engine::Log& log,
                                               std::string& error);
  ~TimelapseMaker();
  TimelapseMaker(const TimelapseMaker&) = delete;
  TimelapseMaker& operator=(const TimelapseMaker&) = delete;

  // Makes the next frame; false once it is done, made or failed.
  bool advance();
  // How far the making has got, 0 to 1.
  double progress() const;
  // Once done: the time-lapse, or nothing with the reason in error().
  std::optional<Timelapse>& result() { return result_; }
  const std::string& error() const { return error_; }

 private:
  struct Attempt;
  TimelapseMaker(TimelapseSource source, engine::Log& log, std::uint64_t playFrames);
  bool begin();
  bool end();

  TimelapseSource source_;
  engine::Log& log_;
  std::uint64_t playFrames_ = 0;
  int pace_ = 0;  // frames of play for each frame shown
  std::size_t quality_ = 0;
  std::unique_ptr<Attempt> attempt_;
  std::optional<Timelapse> result_;
  std::string error_;
  bool done_ = false;
};

// The whole of it at once; nothing with the reason in `error`.
std::optional<Timelapse> makeTimelapse(const TimelapseSource& source, engine::Log& log,
                                       std::string& error);

}  // namespace makeover::app
