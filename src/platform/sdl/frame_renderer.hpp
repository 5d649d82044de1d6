#pragma once
#include "platform/sdl/backend_only.hpp"
// Draws a runtime's current frame. The world goes through an orthographic camera fitted to the
// target (vertical half-size 5 units, the visible width following the target's shape): sprites
// in sorting order with their masks, then particles. The interface layer follows, laid out on
// the 1080 x 1920 canvas scaled to fit: images with their fill, colour and picture, texts,
// particles.

#include <SDL.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/camera.hpp"
#include "platform/log.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/mask_compositor.hpp"
#include "platform/sdl/text_cache.hpp"

namespace engine {
class Camera;
class ParticleEffect;
class Runtime;
}  // namespace engine

namespace engine::sdl {

struct FrameContents;

// Frames that follow one another (a window) decode a new scene's other pictures ahead; frames
// drawn now and then (screenshots, photos) load only what each shows.
enum class PictureLoading { AheadOfUse, WhenShown };

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, Log& log,
                PictureLoading loading = PictureLoading::AheadOfUse);

  // Where image files and the font are found.
  void setContentDirectory(const std::filesystem::path& directory);

  // Draws into `target` (nullptr: the window itself) of this size in pixels; false with the
  // reason when the renderer fails. Pictures that cannot be loaded are left out, logged, and
  // listed in missingImages() until the next draw.
  bool draw(Runtime& runtime, SDL_Texture* target, int width, int height, std::string& error);
  const std::vector<std::string>& missingImages() const { return missing_; }

  const ImageCache& images() const { return images_; }

 private:
  // Sprites of one mask mode next to each other in drawing order; a masked run is drawn as one
  // layer.
  struct SpriteRun {
    std::size_t begin, end;  // in FrameContents::sprites
    MaskMode mode;
    bool layered = false;   // its layer is made (some of it shows)
    std::size_t layer = 0;  // which of the compositor's
  };
  static std::vector<SpriteRun> spriteRuns(const FrameContents& contents);
  void makeMasks(const FrameContents& contents, std::vector<SpriteRun>& runs, const Camera& camera);
  void drawWorld(const FrameContents& contents, const std::vector<SpriteRun>& runs,
                 const Camera& camera);
  void drawInterface(const FrameContents& contents, const Camera& camera);
  void drawParticles(const ParticleEffect& effect, const Camera& camera, bool onCanvas);
  SDL_Texture* textureOf(const ImageRef& image);

  SDL_Renderer* renderer_;
  ImageCache images_;
  TextCache texts_;
  MaskCompositor masks_;
  PictureLoading loading_;
  // What the pictures were prepared for: the scene, its zooms and the target's size.
  int preparedScene_ = -1;
  std::uint64_t preparedZooms_ = 0;
  Screen preparedScreen_;
  std::uint64_t releasesSeen_ = 0;
  std::vector<std::string> missing_;
};

}  // namespace engine::sdl
