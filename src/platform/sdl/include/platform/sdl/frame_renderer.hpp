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
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/frame_draws.hpp"
#include "platform/sdl/image_cache.hpp"
#include "platform/sdl/mask_compositor.hpp"
#include "platform/sdl/text_cache.hpp"

namespace engine {
class Camera;
class ParticleEffect;
class Runtime;
class SpriteMask;
class UiImage;
}  // namespace engine

namespace engine::sdl {

// Frames that follow one another (a window) decode a new scene's other pictures ahead; frames
// drawn now and then (screenshots, photos) load only what each shows.
enum class PictureLoading { AheadOfUse, WhenShown };

class FrameRenderer {
 public:
  FrameRenderer(SDL_Renderer* renderer, Log& log,
                PictureLoading loading = PictureLoading::AheadOfUse);
  // Draws frames that follow one another, the first of them with the pictures already being
  // decoded (next_frame_pictures.hpp).
  FrameRenderer(SDL_Renderer* renderer, Log& log, DecodingHeadStart headStart);
  ~FrameRenderer();
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Where image files and the font are found.
  void setContentDirectory(const std::filesystem::path& directory);

  // Draws into `target` (nullptr: the window itself) of this size in pixels; false with the
  // reason when the renderer fails. Pictures that cannot be loaded are left out, logged, and
  // listed in missingImages() until the next draw.
  bool draw(Runtime& runtime, SDL_Texture* target, int width, int height, std::string& error);
  const std::vector<std::string>& missingImages() const { return missing_; }
  // Starts decoding, on the workers, the pictures the runtime's frame shows now on a target of
  // this size, for a frame drawn later that shows them too; the caller goes on meanwhile.
  void decodeAhead(const Runtime& runtime, int width, int height);

  const ImageCache& images() const { return images_; }

 private:
  // Sprites of one mask mode next to each other in drawing order; a masked run is drawn as one
  // layer.
  struct SpriteRun {
    std::size_t begin, end;  // in FrameContents::sprites
    MaskMode mode;
    bool layered = false;   // its layer is made (some of it shows)
    std::size_t layer = 0;  // which of the compositor's
    SDL_Rect area{};        // the pixels the layer covers
    SDL_Rect changed{};     // where it changed in this frame
  };
  static std::vector<SpriteRun> spriteRuns(const FrameContents& contents, bool stampsShow);
  // Lists in stamps_ the frame's stamps that show on the target, when some sprite is masked.
  void placeStamps(const Runtime& runtime, const FrameContents& contents, const Camera& camera);
  void makeMasks(const FrameContents& contents, std::vector<SpriteRun>& runs, const Camera& camera);
  void drawWorld(const FrameContents& contents, const std::vector<SpriteRun>& runs,
                 const Camera& camera);
  // Draws the interface items from the `from`-th on.
  void drawInterface(const FrameContents& contents, const Camera& camera, std::size_t from);
  // Where the frame starts to show: from the topmost interface image that hides everything
  // under it (an opaque picture, wholly filled and not see-through, over all the target) on,
  // without the world; or all of it.
  struct Shown {
    bool world = true;
    std::size_t interface = 0;  // the first item of FrameContents::interface drawn
  };
  Shown firstShown(const FrameContents& contents, const Camera& camera);
  void drawParticles(const ParticleEffect& effect, const Camera& camera, bool onCanvas);
  // Lists a draw of this frame.
  // `opaque`: the texture has no pixel that lets anything through.
  void add(SDL_Texture* texture, const Quad& quad, const std::vector<Vec2>& polygon, Color color,
           bool opaque = false);
  // Draws the frame's list into the target: the kept frame drawn again where it differs from
  // the frame before, and copied.
  bool present(SDL_Texture* target, int width, int height, std::string& error);
  bool keep(int width, int height, std::string& error);
  // Draws what the frame's list shows inside each of the rectangles of `target`; with none, only
  // makes `target` the one drawn into.
  bool drawInto(SDL_Texture* target, const std::vector<SDL_Rect>& rects, std::string& error);
  // A picture's texture, with the part of the picture it holds; no texture (and the frame
  // names why) when the picture cannot be loaded.
  struct PictureTexture {
    SDL_Texture* texture = nullptr;
    UnitRect part;
    bool opaque = false;  // no pixel of it lets anything through
  };
  PictureTexture textureOf(const ImageRef& image);
  // Where the mask shows its picture on the target (`shows` false when wholly off it), kept
  // from the frame before while nothing moved.
  const Quad& stampPlace(std::size_t index, const SpriteMask& mask, const Camera& camera,
                         bool& shows);

  SDL_Renderer* renderer_;
  ImageCache images_;
  TextCache texts_;
  MaskCompositor masks_;
  PictureLoading loading_;
  // What the pictures were prepared for: the scene, its zooms and the target's size.
  int preparedScene_ = -1;
  std::uint64_t preparedZooms_ = 0;
  Screen preparedScreen_;
  const UiImage* preparedCover_ = nullptr;  // the interface picture that covered the target then
  std::uint64_t releasesSeen_ = 0;
  std::vector<std::string> missing_;
  FrameGatherer gatherer_;
  // The stamps' places as last worked out, by their index among the frame's masks: still true
  // while the layout and every transform stayed (the runtime's counts), and the camera and the
  // target too, for each mask that shows the same picture.
  struct StampPlace {
    const SpriteMask* mask = nullptr;
    const Image* image = nullptr;
    Quad quad;
    bool shows = false;
  };
  std::vector<StampPlace> stampPlaces_;
  std::vector<PlacedPicture> stamps_;  // this frame's, on the target
  std::uint64_t placedLayout_ = 0, placedMoves_ = 0;
  Vec3 placedCamera_;
  Screen placedScreen_;
  std::filesystem::path contentDirectory_;
  int frameWidth_ = 0, frameHeight_ = 0;
  std::vector<Draw> draws_;  // this frame's
  std::vector<Draw> drawn_;  // the frame's before
  SDL_Texture* kept_ = nullptr;
  int keptWidth_ = 0, keptHeight_ = 0;
  bool keptValid_ = false;   // holds what drawn_ drew
  bool drewBefore_ = false;  // a frame has been drawn
};

}  // namespace engine::sdl
