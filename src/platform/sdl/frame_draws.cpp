#include "platform/sdl/frame_draws.hpp"

#include "platform/sdl/placed_quad.hpp"

#include <algorithm>

namespace engine::sdl {

namespace {

// Rectangles a frame is drawn again in; more are joined into these.
constexpr std::size_t kMostRectangles = 8;
// Past this share of the frame, all of it is drawn.
constexpr double kWholeShare = 0.5;
// How far ahead a draw that went or came out of order is looked for.
constexpr std::size_t kLookAhead = 32;

long long areaOf(const SDL_Rect& r) {
  return static_cast<long long>(r.w) * r.h;
}

SDL_Rect joined(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out;
  SDL_UnionRect(&a, &b, &out);
  return out;
}

bool sameColor(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// The rectangles, joined where they overlap and then the closest until few are left.
std::vector<SDL_Rect> joinedRectangles(const std::vector<SDL_Rect>& rects) {
  std::vector<SDL_Rect> out;
  for (SDL_Rect r : rects) {
    if (r.w <= 0 || r.h <= 0) continue;
    for (std::size_t i = 0; i < out.size();) {
      if (SDL_HasIntersection(&out[i], &r)) {
        r = joined(out[i], r);
        out.erase(out.begin() + static_cast<long>(i));
        i = 0;  // the larger rectangle may meet ones passed over
      } else {
        ++i;
      }
    }
    out.push_back(r);
  }
  while (out.size() > kMostRectangles) {
    std::size_t bestI = 0, bestJ = 1;
    long long bestGrowth = -1;
    for (std::size_t i = 0; i < out.size(); ++i) {
      for (std::size_t j = i + 1; j < out.size(); ++j) {
        const long long growth = areaOf(joined(out[i], out[j])) - areaOf(out[i]) - areaOf(out[j]);
        if (bestGrowth < 0 || growth < bestGrowth) {
          bestGrowth = growth;
          bestI = i;
          bestJ = j;
        }
      }
    }
    out[bestI] = joined(out[bestI], out[bestJ]);
    out.erase(out.begin() + static_cast<long>(bestJ));
  }
  return out;
}

}  // namespace

bool Draw::hides(const SDL_Rect& rect) const {
  return opaque && layer == kNoLayer && polygon == kUnitSquare && coversRect(quad, rect);
}

bool Draw::sameAs(const Draw& other) const {
  return texture == other.texture && quad == other.quad && polygon == other.polygon &&
         sameColor(color, other.color) && layer == other.layer &&
         SDL_RectEquals(&bounds, &other.bounds);
}

std::vector<SDL_Rect> differences(const std::vector<Draw>& before, const std::vector<Draw>& now,
                                  int width, int height) {
  // Draws are matched in order; one that matches none is drawn again where it was or is. A
  // pixel outside every such place is covered by the same draws, in the same order, as before.
  std::vector<SDL_Rect> changed;
  std::size_t i = 0, j = 0;
  while (i < before.size() || j < now.size()) {
    if (i < before.size() && j < now.size() && before[i].sameAs(now[j])) {
      changed.push_back(now[j].changed);
      ++i;
      ++j;
      continue;
    }
    // The nearest of: a draw of `before` that went, or one of `now` that came.
    std::size_t gone = kLookAhead, come = kLookAhead;
    for (std::size_t k = 1; k < kLookAhead && j < now.size() && i + k < before.size(); ++k) {
      if (before[i + k].sameAs(now[j])) {
        gone = k;
        break;
      }
    }
    for (std::size_t k = 1; k < kLookAhead && i < before.size() && j + k < now.size(); ++k) {
      if (now[j + k].sameAs(before[i])) {
        come = k;
        break;
      }
    }
    if (gone < kLookAhead && gone <= come) {
      for (std::size_t k = 0; k < gone; ++k) changed.push_back(before[i + k].bounds);
      i += gone;
    } else if (come < kLookAhead) {
      for (std::size_t k = 0; k < come; ++k) changed.push_back(now[j + k].bounds);
      j += come;
    } else {
      if (i < before.size()) changed.push_back(before[i++].bounds);
      if (j < now.size()) changed.push_back(now[j++].bounds);
    }
  }
  std::vector<SDL_Rect> out = joinedRectangles(changed);
  long long area = 0;
  for (const SDL_Rect& r : out) area += areaOf(r);
  if (static_cast<double>(area) > kWholeShare * width * height) return {{0, 0, width, height}};
  return out;
}

}  // namespace engine::sdl
