#include "platform/sdl/frame_renderer.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "platform/camera.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sdl/blend_modes.hpp"
#include "platform/sdl/fill_shape.hpp"
#include "platform/sdl/frame_contents.hpp"
#include "platform/sdl/frame_draws.hpp"
#include "platform/sdl/placed_quad.hpp"
#include "platform/sdl/scene_assets.hpp"
#include "platform/sdl/shown_scales.hpp"
#include "platform/sdl/textured_quad.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace engine::sdl {

namespace {

Quad centredQuad(Vec2 centre, Vec2 half, const Camera& camera, bool canvas) {
  auto toTarget = [&](Vec2 p) {
    return canvas ? camera.canvasToScreen(p) : camera.worldToScreen({p.x, p.y, 0});
  };
  const Vec2 lowLeft = toTarget({centre.x - half.x, centre.y - half.y});
  const Vec2 lowRight = toTarget({centre.x + half.x, centre.y - half.y});
  const Vec2 highLeft = toTarget({centre.x - half.x, centre.y + half.y});
  return {lowLeft, lowRight - lowLeft, highLeft - lowLeft};
}

Vec2 halfSize(const Image& image) {
  return {image.worldWidth() / 2, image.worldHeight() / 2};
}

bool onTarget(const Quad& quad, int width, int height) {
  PixelBounds bounds;
  bounds.add(quad);
  const SDL_Rect area = bounds.within(width, height);
  return area.w > 0 && area.h > 0;
}

}  // namespace

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Log& log, PictureLoading loading)
    : renderer_(renderer),
      images_(renderer, log),
      texts_(renderer, log),
      masks_(renderer),
      loading_(loading) {}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Log& log, DecodingHeadStart headStart)
    : renderer_(renderer),
      images_(renderer, log, std::move(headStart)),
      texts_(renderer, log),
      masks_(renderer),
      loading_(PictureLoading::AheadOfUse) {
  contentDirectory_ = images_.contentDirectory();
  texts_.setFontFile(contentDirectory_ / TextCache::kFontFile);
}

void FrameRenderer::setContentDirectory(const std::filesystem::path& directory) {
  images_.setContentDirectory(directory);
  texts_.setFontFile(directory / TextCache::kFontFile);
  preparedScene_ = -1;
  if (directory != contentDirectory_) keptValid_ = false;  // its pictures may be others
  contentDirectory_ = directory;
}

FrameRenderer::~FrameRenderer() {
  if (kept_) SDL_DestroyTexture(kept_);
}

FrameRenderer::PictureTexture FrameRenderer::textureOf(const ImageRef& image) {
  if (!image) return {};
  SDL_Texture* texture = images_.texture(*image);
  if (!texture) {
    const std::string* why = images_.failure(image->file);
    if (why && std::find(missing_.begin(), missing_.end(), *why) == missing_.end()) {
      missing_.push_back(*why);
    }
    return {};
  }
  return {texture, images_.shownPart(*image), images_.opaque(*image)};
}

void FrameRenderer::decodeAhead(const Runtime& runtime, int width, int height) {
  // Asked for as draw() asks for what a shot shows, so that its pictures are taken as decoded.
  const FrameContents contents = frameContents(runtime);
  const Screen screen{width, height};
  const std::optional<std::size_t> cover = contents.coveringImage(Camera(screen));
  images_.decodeAhead(cover ? contents.interfaceImages(*cover) : contents.images(),
                      shownScales(runtime, screen, ShownAt::Now));
}

bool FrameRenderer::draw(Runtime& runtime, SDL_Texture* target, int width, int height,
                         std::string& error) {
  missing_.clear();
  const FrameContents& contents = gatherer_.gather(runtime);
  const Screen screen{width, height};
  // An interface picture over the whole target may hide all under it (none of it shows when
  // the picture lets nothing through): what shows over it comes first, the rest after.
  const std::optional<std::size_t> cover = contents.coveringImage(Camera(screen));
  const UiImage* covering = cover ? std::get<const UiImage*>(contents.interface[*cover]) : nullptr;
  const bool ahead = loading_ == PictureLoading::AheadOfUse;
  if (!ahead || runtime.sceneIndex() != preparedScene_ || runtime.zoomChanges() != preparedZooms_ ||
      screen.width != preparedScreen_.width || screen.height != preparedScreen_.height ||
      covering != preparedCover_) {
    // What this frame shows is decoded first, at the size it shows at now, then everything
    // else the scene may show; each with no more pixels than this target can show of it.
    // Frames drawn now and then (shots) load only what each shows, at the size it shows at:
    // another shot that shows them larger makes them again.
    std::vector<ImageRef> later;
    if (cover && ahead) later = contents.images();
    if (ahead) {
      const std::vector<ImageRef>& rest = sceneAssets(runtime).images;
      later.insert(later.end(), rest.begin(), rest.end());
    }
    images_.prepareScene(
        cover ? contents.interfaceImages(*cover) : contents.images(), later,
        shownScales(runtime, screen, ahead ? ShownAt::GreatestZoom : ShownAt::Now),
        ahead ? shownScales(runtime, screen, ShownAt::Now) : std::map<std::string, float>{});
    preparedScene_ = runtime.sceneIndex();
    preparedZooms_ = runtime.zoomChanges();
    preparedScreen_ = screen;
    preparedCover_ = covering;
  }
  // What the masks keep names textures, which must not have been let go of meanwhile.
  if (images_.releases() != releasesSeen_) {
    masks_.forget();
    keptValid_ = false;
    releasesSeen_ = images_.releases();
  }
  frameWidth_ = width;
  frameHeight_ = height;
  Camera camera(screen);
  camera.position = runtime.camera().position;
  // What an opaque picture over the whole target hides is not drawn, nor its pictures made.
  const Shown shown = firstShown(contents, camera);
  // The masks are made first, into textures of their own, so that the frame is drawn in one go;
  // they apply only where some stamp shows on the target.
  std::vector<SpriteRun> runs;
  stamps_.clear();
  if (shown.world) {
    placeStamps(runtime, contents, camera);
    // The masks' textures are made when the first stamp shows.
    if (!stamps_.empty() && !masks_.prepare(width, height, error)) return false;
    runs = spriteRuns(contents, !stamps_.empty());
    makeMasks(contents, runs, camera);
  }
  draws_.clear();
  if (shown.world) drawWorld(contents, runs, camera);
  drawInterface(contents, camera, shown.interface);
  const bool drawn = present(target, width, height, error);
  std::swap(drawn_, draws_);
  texts_.endFrame();
  images_.endFrame();
  return drawn;
}

void FrameRenderer::add(SDL_Texture* texture, const Quad& quad, const std::vector<Vec2>& polygon,
                        Color color, bool opaque) {
  if (polygon.size() < 3 || color.a <= 0) return;  // draws nothing
  PixelBounds bounds;
  bounds.add(quad);
  Draw d;
  d.bounds = bounds.within(frameWidth_, frameHeight_);
  if (d.bounds.w <= 0 || d.bounds.h <= 0) return;
  d.texture = texture;
  d.quad = quad;
  d.polygon = polygon;
  d.color = color;
  d.opaque = opaque && texture && color.a >= 1;
  draws_.push_back(std::move(d));
}

bool FrameRenderer::present(SDL_Texture* target, int width, int height, std::string& error) {
  const SDL_Rect all{0, 0, width, height};
  const std::vector<SDL_Rect> redo = differences(drawn_, draws_, width, height);
  const bool first = !drewBefore_;
  drewBefore_ = true;
  if (first || (redo.size() == 1 && SDL_RectEquals(&redo[0], &all))) {
    // The first frame, or one changed all over: drawn straight into the target (the first
    // shows the sooner without the kept frame's making). The frame is kept again once the
    // frames change less.
    keptValid_ = false;
    return drawInto(target, {all}, error);
  }
  if (!keep(width, height, error)) return false;
  if (!keptValid_ || !redo.empty()) {
    if (!drawInto(kept_, keptValid_ ? redo : std::vector<SDL_Rect>{all}, error)) return false;
    keptValid_ = true;
  }
  if (!drawInto(target, {}, error)) return false;
  SDL_RenderCopy(renderer_, kept_, &all, &all);
  return true;
}

bool FrameRenderer::keep(int width, int height, std::string& error) {
  if (kept_ && keptWidth_ == width && keptHeight_ == height) return true;
  if (kept_) SDL_DestroyTexture(kept_);
  keptValid_ = false;
  keptWidth_ = width;
  keptHeight_ = height;
  kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width,
                            height);
  if (!kept_) {
    error = std::string("cannot make the kept frame: ") + SDL_GetError();
    return false;
  }
  // Copied pixel for pixel, as it is.
  SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
  SDL_SetTextureScaleMode(kept_, SDL_ScaleModeNearest);
  return true;
}

bool FrameRenderer::drawInto(SDL_Texture* target, const std::vector<SDL_Rect>& rects,
                             std::string& error) {
  if (SDL_SetRenderTarget(renderer_, target) != 0) {
    error = std::string("cannot draw into the frame: ") + SDL_GetError();
    return false;
  }
  for (const SDL_Rect& rect : rects) {
    SDL_RenderSetClipRect(renderer_, &rect);
    // Nothing under the last draw that hides the whole rectangle shows: neither the black
    // under all nor the draws before it. The window's own pixels are cleared all the same: they
    // may be fresh memory, which a frame that reads them first faults in twice (the renderer's
    // threads then wait on each other in the kernel); textures are written when made.
    auto first = std::find_if(draws_.rbegin(), draws_.rend(),
                              [&rect](const Draw& d) { return d.hides(rect); });
    if (first == draws_.rend() || !target) {
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
      SDL_RenderFillRect(renderer_, &rect);
    }
    SDL_SetRenderDrawBlendMode(renderer_, premultipliedOver());
    for (auto it = first == draws_.rend() ? draws_.begin() : std::prev(first.base());
         it != draws_.end(); ++it) {
      const Draw& d = *it;
      if (!SDL_HasIntersection(&d.bounds, &rect)) continue;
      if (d.layer != Draw::kNoLayer) {
        masks_.layOver(d.layer, rect);
      } else {
        drawPolygon(renderer_, d.texture, d.quad, d.polygon, d.color);
      }
    }
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  return true;
}

std::vector<FrameRenderer::SpriteRun> FrameRenderer::spriteRuns(const FrameContents& contents,
                                                                bool stampsShow) {
  std::vector<SpriteRun> runs;
  const auto& sprites = contents.sprites;
  for (std::size_t i = 0; i < sprites.size();) {
    MaskMode mode = sprites[i]->maskMode;
    std::size_t end = i + 1;
    while (end < sprites.size() && sprites[end]->maskMode == mode) ++end;
    // With no stamp on the target, Outside sprites show whole and Inside sprites not at all.
    if (!stampsShow && mode == MaskMode::Outside) mode = MaskMode::None;
    if (stampsShow || mode != MaskMode::Inside) runs.push_back({i, end, mode, false});
    i = end;
  }
  return runs;
}

FrameRenderer::Shown FrameRenderer::firstShown(const FrameContents& contents,
                                               const Camera& camera) {
  for (auto i = contents.coveringImage(camera); i; i = contents.coveringImage(camera, *i)) {
    const UiImage& ui = *std::get<const UiImage*>(contents.interface[*i]);
    // Made now, as this frame shows it anyway, to learn whether it lets anything through.
    if (textureOf(ui.picture).texture && images_.opaque(*ui.picture)) return {false, *i};
  }
  return {};
}

void FrameRenderer::placeStamps(const Runtime& runtime, const FrameContents& contents,
                                const Camera& camera) {
  const auto& sprites = contents.sprites;
  if (std::none_of(sprites.begin(), sprites.end(),
                   [](const auto* s) { return s->maskMode != MaskMode::None; })) {
    return;  // nothing is masked
  }
  // The places kept are true only while nothing that decides them changed.
  const Screen& screen = camera.screen();
  if (runtime.layoutVersion() != placedLayout_ || runtime.moveCount() != placedMoves_ ||
      !(camera.position == placedCamera_) || screen.width != placedScreen_.width ||
      screen.height != placedScreen_.height) {
    stampPlaces_.clear();
    placedLayout_ = runtime.layoutVersion();
    placedMoves_ = runtime.moveCount();
    placedCamera_ = camera.position;
    placedScreen_ = screen;
  }
  // Stamps mostly share one picture: its texture is looked up once for each run of them.
  const Image* lastImage = nullptr;
  PictureTexture lastTexture;
  for (std::size_t i = 0; i < contents.masks.size(); ++i) {
    const SpriteMask* m = contents.masks[i];
    bool shows = false;
    const Quad& quad = stampPlace(i, *m, camera, shows);
    if (!shows) continue;
    if (m->image.get() != lastImage) {
      lastImage = m->image.get();
      lastTexture = textureOf(m->image);
    }
    if (lastTexture.texture) {
      stamps_.push_back({lastTexture.texture, partOf(quad, lastTexture.part), Color{}});
    }
  }
}

void FrameRenderer::makeMasks(const FrameContents& contents, std::vector<SpriteRun>& runs,
                              const Camera& camera) {
  const int width = camera.screen().width, height = camera.screen().height;
  auto toTarget = [&camera](Vec3 world) { return camera.worldToScreen(world); };
  // Without stamps on the target no run is masked (spriteRuns).
  if (stamps_.empty()) return;
  masks_.cover(stamps_);

  std::size_t layer = 0;
  for (SpriteRun& run : runs) {
    if (run.mode == MaskMode::None) continue;
    PixelBounds bounds;
    std::vector<PlacedPicture> pictures;
    for (std::size_t k = run.begin; k < run.end; ++k) {
      const SpriteRenderer& s = *contents.sprites[k];
      const Quad quad = placedQuad(s.gameObject(), halfSize(*s.image), toTarget);
      if (!onTarget(quad, width, height)) continue;
      const PictureTexture t = textureOf(s.image);
      if (!t.texture) continue;
      const Quad shown = partOf(quad, t.part);
      bounds.add(shown);
      pictures.push_back({t.texture, shown, s.color});
    }
    const SDL_Rect area = bounds.within(width, height);
    // Inside sprites show only where the stamps are, so they need no layer before the first.
    // The layer keeps the sprites' whole area as stamps come, so that each new stamp makes it
    // again only under that stamp, not wherever the stamps' bounds grew.
    const SDL_Rect covered = intersection(area, masks_.coveredArea());
    const bool shows = run.mode != MaskMode::Inside || (covered.w > 0 && covered.h > 0);
    if (shows && area.w > 0 && area.h > 0) {
      run.layer = layer;
      run.layered = true;
      run.area = area;
      run.changed = masks_.makeLayer(layer++, run.mode, area, pictures);
    }
  }
}

const Quad& FrameRenderer::stampPlace(std::size_t index, const SpriteMask& mask,
                                      const Camera& camera, bool& shows) {
  if (index >= stampPlaces_.size()) stampPlaces_.resize(index + 1);
  StampPlace& place = stampPlaces_[index];
  if (place.mask != &mask || place.image != mask.image.get()) {
    place.mask = &mask;
    place.image = mask.image.get();
    place.quad = placedQuad(mask.gameObject(), halfSize(*mask.image),
                            [&camera](Vec3 world) { return camera.worldToScreen(world); });
    place.shows = onTarget(place.quad, camera.screen().width, camera.screen().height);
  }
  shows = place.shows;
  return place.quad;
}

void FrameRenderer::drawWorld(const FrameContents& contents, const std::vector<SpriteRun>& runs,
                              const Camera& camera) {
  auto toTarget = [&camera](Vec3 world) { return camera.worldToScreen(world); };
  const int width = camera.screen().width, height = camera.screen().height;
  for (const SpriteRun& run : runs) {
    if (run.mode != MaskMode::None) {
      if (run.layered) {
        Draw layer;
        layer.layer = run.layer;
        layer.bounds = run.area;
        layer.changed = run.changed;
        draws_.push_back(std::move(layer));
      }
      continue;
    }
    for (std::size_t k = run.begin; k < run.end; ++k) {
      const SpriteRenderer& s = *contents.sprites[k];
      const Quad quad = placedQuad(s.gameObject(), halfSize(*s.image), toTarget);
      // A sprite wholly off the target is not drawn, so its picture need not be loaded yet.
      if (!onTarget(quad, width, height)) continue;
      if (const PictureTexture t = textureOf(s.image); t.texture) {
        add(t.texture, partOf(quad, t.part), kUnitSquare, s.color, t.opaque);
      }
    }
  }

  for (const UiImage* image : contents.worldImages) {
    const PictureTexture t = textureOf(image->picture);
    if (image->picture && !t.texture) continue;
    add(t.texture,
        partOf(placedQuad(image->gameObject(), image->shownSize() * 0.5f, toTarget), t.part),
        polygonWithin(fillPolygon(image->fillMethod, image->fill), t.part), image->color);
  }
  for (const ParticleEffect* effect : contents.particles) drawParticles(*effect, camera, false);
}

void FrameRenderer::drawParticles(const ParticleEffect& effect, const Camera& camera,
                                  bool onCanvas) {
  const PictureTexture t = textureOf(effect.image);
  if (effect.image && !t.texture) return;
  const Vec2 half{effect.size / 2, effect.size / 2};
  for (const Particle& p : effect.particles()) {
    Color c = effect.color;
    c.a *= 1 - p.age / effect.lifetime;  // fades out over its life
    add(t.texture, partOf(centredQuad(p.position, half, camera, onCanvas), t.part), kUnitSquare, c);
  }
}

void FrameRenderer::drawInterface(const FrameContents& contents, const Camera& camera,
                                  std::size_t from) {
  auto toTarget = [&camera](Vec3 canvas) { return camera.canvasToScreen(canvas.xy()); };
  for (std::size_t i = from; i < contents.interface.size(); ++i) {
    const InterfaceItem& item = contents.interface[i];
    if (const auto* image = std::get_if<const UiImage*>(&item)) {
      const UiImage& ui = **image;
      const PictureTexture t = textureOf(ui.picture);
      if (ui.picture && !t.texture) continue;  // a missing picture is not a plain rectangle
      add(t.texture, partOf(placedQuad(ui.gameObject(), ui.shownSize() * 0.5f, toTarget), t.part),
          polygonWithin(fillPolygon(ui.fillMethod, ui.fill), t.part), ui.color, t.opaque);
    } else if (const auto* text = std::get_if<const Text*>(&item)) {
      const Text& t = **text;
      if (!(t.fontSize > 0)) continue;
      const float scale = std::abs(t.gameObject().worldScale().y) * camera.canvasScale();
      const int pixelSize =
          std::min(static_cast<int>(std::lround(t.fontSize * scale)), TextCache::kLargestPixelSize);
      if (pixelSize <= 0) continue;
      // Texture pixels per canvas unit of the object's own frame.
      const float density = static_cast<float>(pixelSize) / t.fontSize;
      auto rendered =
          texts_.render(t.text, pixelSize, static_cast<int>(std::lround(t.size.x * density)));
      if (!rendered) continue;
      const Vec2 half{static_cast<float>(rendered->width) / density / 2,
                      static_cast<float>(rendered->height) / density / 2};
      add(rendered->texture, placedQuad(t.gameObject(), half, toTarget), kUnitSquare, t.color);
    } else if (const auto* particles = std::get_if<const ParticleEffect*>(&item)) {
      drawParticles(**particles, camera, true);
    }
  }
}

}  // namespace engine::sdl
