/*
 * Tests whether a tool's tip, moving in a straight line, comes near enough to a model's dots to
 * touch them. The same test runs once per holding, which may mirror the tip's path or change its
 * size while the dots stay put. Each sampled pose is held against the whole path, so the result
 * does not depend on how the two movements are timed.
 */
#include "tool_passage.hpp"

#include <algorithm>
#include <cmath>

#include "content_error.hpp"
#include "flow/tool_side.hpp"
#include "svg.hpp"

namespace makeover::content {

namespace {

// Poses sampled along a span; between samples the model moves less than a dot's radius.
constexpr int kPoseSamples = 48;

// Projects p onto the segment and clamps to its ends: for a (0, 0), b (4, 0) and p (6, 0), t drops
// from 1.5 to 1 and the distance is 2. A tip at rest gives a segment of no length, where t stays 0
// to avoid dividing by zero.
double distanceToSegment(Point p, Point a, Point b) {
  const Point ab = b - a;
  const double lengthSquared = ab.x * ab.x + ab.y * ab.y;
  const double t =
      lengthSquared > 0
          ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / lengthSquared, 0.0, 1.0)
          : 0.0;
  return distance(p, a + ab * t);
}

ModelPose between(const ModelPose& a, const ModelPose& b, double t) {
  return {lerp(a.at, b.at, t), a.scale + (b.scale - a.scale) * t};
}

void checkHeldPassage(const ToolPassage& p, const Holding& holding) {
  const Point from = holding.place(p.from), to = holding.place(p.to);
  const double tipRadius = holding.tipRadius(p.tipRadius);
  for (const PoseSpan& span : p.poses) {
    const bool still = distance(span.from.at, span.to.at) < 1e-9 &&
                       std::abs(span.from.scale - span.to.scale) < 1e-9;
    // With 0 samples the loop still runs once, at the span's first pose.
    const int samples = still ? 0 : kPoseSamples;
    for (int i = 0; i <= samples; ++i) {
      const ModelPose pose = between(span.from, span.to, samples ? double(i) / samples : 0.0);
      for (std::size_t k = 0; k < p.dots.size(); ++k) {
        const Point dot = pose.at + p.dots[k] * pose.scale;
        // The tip's radius is already in world units; only the dot's needs the model's scale.
        const double reach = tipRadius + p.dotRadius * pose.scale;
        if (distanceToSegment(dot, from, to) >= reach) continue;
        throw ContentError(p.where + ": the tool's tip would touch the \"" + p.dotName +
                           "\" dot at (" + number(p.dots[k].x) + ", " + number(p.dots[k].y) +
                           ") of the model " + p.passage + holding.said() +
                           ", painting before the child touches the tool; keep the dots clear "
                           "of the tool's path to and from the slot");
      }
    }
  }
}

}  // namespace

double Holding::tipRadius(double rightHanded) const {
  return littleFingers ? rightHanded * makeover::kLittleFingersTipScale : rightHanded;
}

std::string Holding::said() const {
  if (!leftHand && !littleFingers) return "";
  if (leftHand && littleFingers) return " (left hand, little fingers)";
  return leftHand ? " (left hand)" : " (little fingers)";
}

void checkToolPassage(const ToolPassage& p) {
  for (const Holding& holding : kHoldings) checkHeldPassage(p, holding);
}

}  // namespace makeover::content
