#pragma once
// The spa's pictures. The flaws to clean (dry cracked skin, big pimples, stray brow hairs,
// upper-lip hair, cracked lips, spots, pink dust and small pimples) and what the cleaning
// leaves (neat glossy lips, the black face mask) are drawn on the shared face geometry, in the
// model's frame, so that they fit every model. The spa's tools are drawn at an angle with
// their working end towards the upper left, like the makeup tools.

#include <string>
#include <vector>

#include "art/picture.hpp"
#include "art/tool_art.hpp"

namespace makeover::content {

// A layer that stamps clean or reveal: its picture, what it paints (for the coverage check)
// and where its dots go.
struct SpaLayer {
  Picture picture;
  std::vector<Shape> painted;
  std::vector<Shape> dotArea;
};

SpaLayer drawCrackedSkin(const std::string& name);
SpaLayer drawUpperLipHair(const std::string& name);
SpaLayer drawNeatLips(const std::string& name);
SpaLayer drawBlackMask(const std::string& name);
Picture drawLipGloss(const std::string& name);
Picture drawDryLips(const std::string& name);
Picture drawLipCracks(const std::string& name);
Picture drawSpots(const std::string& name);
Picture drawPinkDust(const std::string& name);
Picture drawSmallPimples(const std::string& name);
// A soft white towel over her shoulders.
Picture drawSpaTowel(const std::string& name);

// The big pimples: where they sit, and their parts (a red bump, a whitehead that is squeezed
// out, and a pulsing halo that says "here").
std::vector<Point> bigPimplePlaces();
inline constexpr double kBigPimpleRadius = 0.2;
Picture drawPimpleBump(const std::string& name);
Picture drawPimpleHead(const std::string& name);
Picture drawPimpleHalo(const std::string& name);

// The stray brow hairs around both brows, each at a slant, all within `reach` (the model's
// frame): along a brow that runs out beyond it they keep to its inner part.
struct StrayHair {
  Point at;
  double degrees = 0;
};
std::vector<StrayHair> strayHairPlaces(const Bounds& reach);
Picture drawStrayHair(const std::string& name);

// Tools.
ToolArt drawCrackCleaner(const std::string& name);
ToolArt drawPimpleTool(const std::string& name, Colour grip, Colour loop);
ToolArt drawTrimmer(const std::string& name);
ToolArt drawLipApplicator(const std::string& name);
// The lip bottle: upright, its mouth at `kLipBottleMouth` from the picture's centre, closed
// with the applicator's cap or open.
inline constexpr Point kLipBottleMouth{-1.09, 0.1};
Picture drawLipBottle(const std::string& name, bool open);
Point lipBottleGrabCentre();
Point lipBottleGrabSize();

// The squeeze ring: a faint track and the ring that fills round it (world units).
inline constexpr double kSqueezeRingDiameter = 0.62;
Picture drawSqueezeTrack(const std::string& name);
Picture drawSqueezeRing(const std::string& name);

// Particles.
Picture drawSpark(const std::string& name);
Picture drawHairBit(const std::string& name);

// Interface (canvas pixels): the mark round a picked figure, and the sparkling frame shown when
// the face mask is done.
Picture drawFigureMark(const std::string& name, double diameter);
Picture drawCleanFaceFrame(const std::string& name);

}  // namespace makeover::content
