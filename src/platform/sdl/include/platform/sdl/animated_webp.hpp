#pragma once
#include "platform/sdl/backend_only.hpp"
// An animated WebP made frame by frame with libwebp's animation encoder: each frame is scaled
// to the animation's size (picture_shrink.hpp), made opaque, and shows from its time until the
// next frame's, lossy at a quality; the last frame is kept whole (lossless). The file is the
// bytes finish() gives.

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/pixels.hpp"

namespace engine::sdl {

class AnimatedWebp {
 public:
  // nullptr with the reason in `error`.
  static std::unique_ptr<AnimatedWebp> start(int width, int height, std::string& error);
  ~AnimatedWebp();
  AnimatedWebp(const AnimatedWebp&) = delete;
  AnimatedWebp& operator=(const AnimatedWebp&) = delete;

  // Times in milliseconds from the start, never going back; `quality` 0 to 100.
  bool add(const Pixels& frame, int atMs, float quality, std::string& error);
  // The animation, ending on `last` kept whole (drawn over nothing of the frames before it),
  // shown from `atMs` for `holdMs`; nothing with the reason.
  std::optional<std::string> finish(const Pixels& last, int atMs, int holdMs, std::string& error);

  // A frame scaled to this animation's size and made opaque, as add() and finish() make it.
  std::optional<Pixels> scaled(const Pixels& frame, std::string& error) const;

 private:
  std::optional<Pixels> shrunk(const Pixels& frame, std::string& error) const;

  struct Parts;
  explicit AnimatedWebp(std::unique_ptr<Parts> parts);
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
