#pragma once
// Her makeover as a time-lapse to share: an animated WebP of the record played again, at most
// 12 frames a second and 540 pixels wide, that ends on her finished look (the frame her
// picture was taken in, kept whole) and holds it 2 s. It lasts at most half a minute; a file
// that would pass 4 MB is made again at a lower quality, then with fewer frames.

#include <cstddef>
#include <filesystem>
#include <functional>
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

// Nothing with the reason in `error`.
std::optional<Timelapse> makeTimelapse(const TimelapseSource& source, engine::Log& log,
                                       std::string& error);

}  // namespace makeover::app
