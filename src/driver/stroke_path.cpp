#include "driver/stroke_path.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace makeover::driver {

using engine::Vec2;

namespace {

constexpr int kSubdivisions = 24;    // curve pieces per span between two points
constexpr float kSamePoint = 1e-4f;  // points this close are one

float distance(Vec2 a, Vec2 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

// Barry and Goldman's pyramid for the span p1..p2, at u in [0, 1].
Vec2 centripetal(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float u) {
  const float t0 = 0;
  const float t1 = t0 + std::sqrt(distance(p0, p1));
  const float t2 = t1 + std::sqrt(distance(p1, p2));
  const float t3 = t2 + std::sqrt(distance(p2, p3));
  const float t = engine::lerp(t1, t2, u);
  auto mix = [](Vec2 a, Vec2 b, float ta, float tb, float t) {
    return a * ((tb - t) / (tb - ta)) + b * ((t - ta) / (tb - ta));
  };
  const Vec2 a1 = mix(p0, p1, t0, t1, t);
  const Vec2 a2 = mix(p1, p2, t1, t2, t);
  const Vec2 a3 = mix(p2, p3, t2, t3, t);
  const Vec2 b1 = mix(a1, a2, t0, t2, t);
  const Vec2 b2 = mix(a2, a3, t1, t3, t);
  return mix(b1, b2, t1, t2, t);
}

// The curve as a fine polyline through every point.
std::vector<Vec2> curve(const std::vector<Vec2>& points) {
  std::vector<Vec2> line{points.front()};
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 p1 = points[i], p2 = points[i + 1];
    // Mirrored ends keep the first and last spans straight at their outer ends.
    const Vec2 p0 = i > 0 ? points[i - 1] : p1 + (p1 - p2);
    const Vec2 p3 = i + 2 < points.size() ? points[i + 2] : p2 + (p2 - p1);
    for (int k = 1; k < kSubdivisions; ++k) {
      line.push_back(centripetal(p0, p1, p2, p3, static_cast<float>(k) / kSubdivisions));
    }
    line.push_back(p2);
  }
  return line;
}

}  // namespace

std::vector<Vec2> nearestFirstTour(Vec2 start, std::vector<Vec2> points) {
  std::vector<Vec2> tour;
  Vec2 at = start;
  while (!points.empty()) {
    auto nearest = std::min_element(points.begin(), points.end(), [&](Vec2 a, Vec2 b) {
      return distance(at, a) < distance(at, b);
    });
    at = *nearest;
    tour.push_back(at);
    points.erase(nearest);
  }
  return tour;
}

std::vector<Vec2> strokeSamples(Vec2 start, const std::vector<Vec2>& through, float unitsPerSecond,
                                double frameSeconds) {
  std::vector<Vec2> points{start};
  for (Vec2 p : through) {
    if (distance(p, points.back()) > kSamePoint) points.push_back(p);
  }
  if (points.size() < 2) return {points.back()};
  const std::vector<Vec2> line = curve(points);
  const float spacing = unitsPerSecond * static_cast<float>(frameSeconds);
  std::vector<Vec2> samples;
  float travelled = 0;  // along the polyline since the last sample
  for (std::size_t i = 0; i + 1 < line.size(); ++i) {
    const float length = distance(line[i], line[i + 1]);
    float at = spacing - travelled;  // distance into this piece of the next sample
    for (; at <= length; at += spacing) {
      samples.push_back(line[i] + (line[i + 1] - line[i]) * (at / length));
    }
    travelled = length - (at - spacing);
  }
  if (samples.empty() || distance(samples.back(), line.back()) > kSamePoint) {
    samples.push_back(line.back());
  }
  return samples;
}

}  // namespace makeover::driver
