#pragma once
// Image and sound assets as the scene files name them. The engine needs only their sizes and
// lengths; the backend loads the files they point to.

#include <memory>
#include <string>
#include <vector>

namespace engine {

// The same picture stored at fewer pixels, so that a screen that shows it small decodes only
// what it shows.
struct SmallerCopy {
  std::string file;  // relative to the content folder
  int width = 0;
  int height = 0;
};

struct Image {
  std::string name;  // asset name, as scenes and tools refer to it
  std::string file;  // path relative to the content folder
  int width = 0;     // pixels
  int height = 0;
  float pixelsPerUnit = 100.0f;
  std::vector<SmallerCopy> smaller = {};  // each within width x height

  float worldWidth() const { return static_cast<float>(width) / pixelsPerUnit; }
  float worldHeight() const { return static_cast<float>(height) / pixelsPerUnit; }
};
using ImageRef = std::shared_ptr<const Image>;

// The part of the mix a sound belongs to. Each has a volume of its own
// (Runtime::setGroupVolume), and a game can tell whether one is being heard.
enum class AudioGroup { Effects, Voices, Music };

struct Sound {
  std::string name;
  std::string file;
  double lengthSeconds = 0.0;
  AudioGroup group = AudioGroup::Effects;
};
using SoundRef = std::shared_ptr<const Sound>;

}  // namespace engine
