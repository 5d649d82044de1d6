/*
 * Joins mask stamps into a coverage texture and cuts each run of sprites by it in a layer texture,
 * redoing only pixels whose inputs changed. Within a frame the calls go prepare, cover, makeLayer
 * for each run, then layOver, since makeLayer multiplies by the coverage that cover has just
 * brought up to date. coverageVersion_ and lastChange_ tie the stages together: a layer notes the
 * version it was made with and later compares it to learn whether to keep, patch or remake its
 * pixels.
 */
#include "platform/sdl/mask_compositor.hpp"

#include <algorithm>
#include <optional>

#include "platform/sdl/blend_modes.hpp"

namespace engine::sdl {

namespace {

// Fills with blending off, since a fully transparent colour blended over old pixels would leave
// them as they were. It acts on the current render target, which must be set first.
void clearTransparent(SDL_Renderer* renderer, const SDL_Rect& area) {
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
  SDL_RenderFillRect(renderer, &area);
  SDL_SetRenderDrawBlendMode(renderer, premultipliedOver());
}

// The stamps of `now` that `before` lacks (each counted as often as it occurs), or nothing
// when `before` holds one that `now` lacks.
std::optional<std::vector<PlacedPicture>> addedTo(const std::vector<PlacedPicture>& before,
                                                  const std::vector<PlacedPicture>& now) {
  // Flags each old stamp once it is paired, so duplicates match one to one. With before = A, B and
  // now = A, B, B the second B finds no free partner and is returned as added; with now = A, C the
  // old B stays unflagged and the result is nothing.
  std::vector<bool> matched(before.size(), false);
  std::vector<PlacedPicture> added;
  // Stamps keep their order from frame to frame, so the search mostly starts where it hits.
  std::size_t from = 0;
  for (const PlacedPicture& stamp : now) {
    bool found = false;
    for (std::size_t k = 0; k < before.size() && !found; ++k) {
      const std::size_t i = (from + k) % before.size();
      if (!matched[i] && before[i] == stamp) {
        matched[i] = found = true;
        from = i + 1;
      }
    }
    if (!found) added.push_back(stamp);
  }
  if (std::find(matched.begin(), matched.end(), false) != matched.end()) return std::nullopt;
  return added;
}

}  // namespace

MaskCompositor::~MaskCompositor() {
  for (Layer& layer : layers_) {
    if (layer.texture) SDL_DestroyTexture(layer.texture);
  }
  if (coverage_) SDL_DestroyTexture(coverage_);
}

// Kept stamps and sprites are compared by texture pointer, so a new texture at a freed one's
// address could pass for the old picture; dropping the lists rules that out.
void MaskCompositor::forget() {
  for (Layer& layer : layers_) {
    if (layer.texture) SDL_DestroyTexture(layer.texture);
  }
  layers_.clear();
  drawn_.clear();
  covered_ = {};
  tiles_.reset(width_, height_);
  ++coverageVersion_;
  if (coverage_) {
    SDL_SetRenderTarget(renderer_, coverage_);
    clearTransparent(renderer_, {0, 0, width_, height_});
  }
}

bool MaskCompositor::prepare(int width, int height, std::string& error) {
  if (coverage_ && width == width_ && height == height_) return true;
  if (coverage_) SDL_DestroyTexture(coverage_);
  width_ = width;
  height_ = height;
  coverage_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                width, height);
  if (!coverage_) {
    error = std::string("cannot make the mask texture: ") + SDL_GetError();
    return false;
  }
  // Drawn pixel for pixel over a texture of its own size.
  SDL_SetTextureScaleMode(coverage_, SDL_ScaleModeNearest);
  // A new target texture starts with undefined contents: forget clears it at the new size and
  // drops the layers made from the old coverage.
  forget();
  return true;
}

void MaskCompositor::redrawCoverage(const std::vector<PlacedPicture>& stamps) {
  // Clearing covered_ is enough because it bounds the stamps drawn so far. The caller must already
  // have made the coverage the render target.
  clearTransparent(renderer_, covered_);
  tiles_.reset(width_, height_);
  PixelBounds bounds;
  for (const PlacedPicture& s : stamps) {
    drawPolygon(renderer_, s.texture, s.quad, kUnitSquare, s.color);
    bounds.add(s.quad);
    markTiles(s.quad);
  }
  covered_ = stamps.empty() ? SDL_Rect{} : bounds.within(width_, height_);
}

void MaskCompositor::markTiles(const Quad& stamp) {
  PixelBounds bounds;
  bounds.add(stamp);
  tiles_.mark(bounds.within(width_, height_));
}

void MaskCompositor::cover(const std::vector<PlacedPicture>& stamps) {
  const auto added = addedTo(drawn_, stamps);
  // The same stamps, in whatever order, leave the version alone, so layers made from this coverage
  // stay valid.
  if (added && added->empty()) return;
  SDL_SetRenderTarget(renderer_, coverage_);
  SDL_SetRenderDrawBlendMode(renderer_, premultipliedOver());
  if (added) {
    // Joining alphas does not depend on the order, so the new stamps go over the kept ones.
    PixelBounds bounds;
    for (const PlacedPicture& s : *added) {
      drawPolygon(renderer_, s.texture, s.quad, kUnitSquare, s.color);
      bounds.add(s.quad);
      markTiles(s.quad);
    }
    const SDL_Rect more = bounds.within(width_, height_);
    lastChange_ = more;
    if (covered_.w == 0 || covered_.h == 0) {
      covered_ = more;
    } else if (more.w > 0 && more.h > 0) {
      SDL_UnionRect(&covered_, &more, &covered_);
    }
  } else {
    redrawCoverage(stamps);
    lastChange_ = {0, 0, width_, height_};
  }
  drawn_ = stamps;
  ++coverageVersion_;
}

// The texture only grows: a 100x50 one asked for 80x90 is replaced by one of 100x90. Each
// replacement empties the sprite list, which tells makeLayer that there are no pixels to reuse.
bool MaskCompositor::makeTexture(Layer& layer, const SDL_Rect& area) {
  if (layer.texture && layer.width >= area.w && layer.height >= area.h) return true;
  if (layer.texture) SDL_DestroyTexture(layer.texture);
  layer.width = std::max(layer.width, area.w);
  layer.height = std::max(layer.height, area.h);
  layer.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    layer.width, layer.height);
  if (!layer.texture) return false;
  SDL_SetTextureScaleMode(layer.texture, SDL_ScaleModeNearest);
  SDL_SetTextureBlendMode(layer.texture, premultipliedOver());
  layer.sprites.clear();  // holds nothing yet
  return true;
}

SDL_Rect MaskCompositor::makeLayer(std::size_t run, MaskMode mode, const SDL_Rect& area,
                                   const std::vector<PlacedPicture>& sprites) {
  if (run >= layers_.size()) layers_.resize(run + 1);
  Layer& layer = layers_[run];
  if (!makeTexture(layer, area)) {
    // Mode None makes layOver skip this run, and the null texture makes the next makeLayer try
    // again.
    layer.mode = MaskMode::None;  // nothing to lay over
    return area;
  }
  SDL_Rect changed{};
  const SDL_Rect inLayer{0, 0, area.w, area.h};
  // An empty sprite list never counts as the same, because it also marks a fresh texture.
  const bool same = layer.mode == mode && SDL_RectEquals(&layer.area, &area) &&
                    layer.sprites == sprites && !sprites.empty();
  if (!same || layer.coverage != coverageVersion_) {
    // Made again where the coverage changed since the layer was made, or everywhere.
    SDL_Rect redo = inLayer;
    // lastChange_ describes a single change, so patching works only for a layer exactly one
    // version behind; any other is remade whole. With area at (100, 50), 200x100, and lastChange_
    // at (150, 40), 80x30, the overlap is (150, 50), 80x20, and redo becomes (50, 0), 80x20.
    if (same && layer.coverage + 1 == coverageVersion_) {
      const SDL_Rect changed = intersection(lastChange_, area);
      redo = {changed.x - area.x, changed.y - area.y, changed.w, changed.h};
    }
    if (redo.w > 0 && redo.h > 0) {
      SDL_SetRenderTarget(renderer_, layer.texture);
      // Sprites are drawn whole, so without the clip they would blend a second time over the
      // pixels kept outside redo.
      SDL_RenderSetClipRect(renderer_, &redo);
      clearTransparent(renderer_, redo);
      const Vec2 offset{-static_cast<float>(area.x), -static_cast<float>(area.y)};
      for (const PlacedPicture& s : sprites) {
        drawPolygon(renderer_, s.texture, s.quad.movedBy(offset), kUnitSquare, s.color);
      }
      // This must follow the sprites, as it multiplies what the layer already holds. The mode is
      // set on each use because Inside and Outside runs share the one coverage texture.
      SDL_SetTextureBlendMode(coverage_,
                              mode == MaskMode::Inside ? keepCovered() : keepUncovered());
      const SDL_Rect fromCoverage{redo.x + area.x, redo.y + area.y, redo.w, redo.h};
      SDL_RenderCopy(renderer_, coverage_, &fromCoverage, &redo);
      SDL_RenderSetClipRect(renderer_, nullptr);
      changed = fromCoverage;
    }
    // Noted even when no pixel was redone; otherwise the next change would find the layer two
    // versions behind and force a full remake.
    layer.mode = mode;
    layer.area = area;
    layer.coverage = coverageVersion_;
    layer.sprites = sprites;
  }
  return changed;
}

void MaskCompositor::layOver(std::size_t run, const SDL_Rect& within) {
  if (run >= layers_.size()) return;
  const Layer& layer = layers_[run];
  const SDL_Rect& area = layer.area;
  const SDL_Rect part = intersection(area, within);
  if (part.w <= 0 || part.h <= 0) return;
  if (layer.mode == MaskMode::Outside) {
    const SDL_Rect inLayer{part.x - area.x, part.y - area.y, part.w, part.h};
    SDL_RenderCopy(renderer_, layer.texture, &inLayer, &part);
    return;
  }
  if (layer.mode != MaskMode::Inside) return;
  // Pixel for pixel: each rectangle shows the layer's texels under it.
  vertices_.clear();
  indices_.clear();
  // Divides by the texture's size, not the area's, as the texture may be larger. With area.x 100,
  // layer.width 256 and a rectangle at x 164, 64 wide, u runs from 64/256 = 0.25 to 128/256 = 0.5.
  const float across = 1.0f / static_cast<float>(layer.width);
  const float down = 1.0f / static_cast<float>(layer.height);
  const SDL_Color white{255, 255, 255, 255};
  for (const SDL_Rect& r : tiles_.within(part)) {
    const int first = static_cast<int>(vertices_.size());
    const float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
    const float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
    const float u0 = static_cast<float>(r.x - area.x) * across;
    const float v0 = static_cast<float>(r.y - area.y) * down;
    const float u1 = static_cast<float>(r.x + r.w - area.x) * across;
    const float v1 = static_cast<float>(r.y + r.h - area.y) * down;
    vertices_.insert(vertices_.end(), {{{x0, y0}, white, {u0, v0}},
                                       {{x1, y0}, white, {u1, v0}},
                                       {{x1, y1}, white, {u1, v1}},
                                       {{x0, y1}, white, {u0, v1}}});
    indices_.insert(indices_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, layer.texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
}

}  // namespace engine::sdl
