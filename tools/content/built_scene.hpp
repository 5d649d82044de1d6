#pragma once
// What the builder makes of one description: the scene file, the pictures it names, and for
// every makeup layer what its coverage check needs.

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "art/picture.hpp"
#include "scene_document.hpp"

namespace makeover::content {

// One makeup layer's reveal: the stamps that painting its dots places, in the layer's frame.
struct CoverageJob {
  std::string label;    // "file: eyes.steps[0] (eyeshade), right eye"
  std::string pngFile;  // the layer's full picture, relative to the content work folder
  Bounds bounds;        // what the picture covers
  std::vector<Point> stamps;
  double radius = 0;  // within which a stamp reveals the layer
  std::vector<Shape> painted;
};

struct BuiltScene {
  int buildIndex = 0;
  std::string source;  // the description's file
  Json scene;
  std::deque<Picture> pictures;  // a deque: references to its pictures stay valid as it grows
  std::vector<CoverageJob> coverage;
};

// The sounds the game ships, by name: file (relative to the content folder), length, the part
// of the mix it belongs to ("effects", "voices" or "music"), and whether the build renders it
// (the music) rather than copying it from the content folder.
struct SoundFile {
  std::string file;
  double seconds = 0;
  std::string group = "effects";
  bool rendered = false;
};
using SoundBank = std::map<std::string, SoundFile>;

}  // namespace makeover::content
