#pragma once
// Pieces that more than one scene is built from: pictures added once under their names, the
// sounds looked up by name, and the authored tweens the scenes use.

#include <set>
#include <string>

#include "art/picture.hpp"
#include "built_scene.hpp"
#include "scene_document.hpp"

namespace makeover::content {

// Collects a scene's pictures, each once, and lists them as the scene's image assets.
class SceneArt {
 public:
  SceneArt(BuiltScene& scene, SceneDocument& document) : scene_(scene), document_(document) {}
  // Adds the picture (once per name) and returns its asset name.
  std::string add(Picture picture);
  const Picture& get(const std::string& name) const;

 private:
  BuiltScene& scene_;
  SceneDocument& document_;
};

// "file: path: " without its last colon, to name a place in a longer message.
std::string place(const std::string& where);

// Before any picture is rasterised: stamps on all of a layer's dots must cover enough of the
// shapes it paints; throws ContentError naming the layer and the share.
void checkShapeCoverage(const CoverageJob& job);

// Lists the named sound in the scene; throws ContentError when the sound bank lacks it.
std::string useSound(SceneDocument& document, const SoundBank& sounds, const std::string& name,
                     const std::string& where);

// While `on` is active its scene asks for a loop of music (content/music/<loop>.json); the
// loop asked for last plays.
void cueMusic(SceneDocument& document, const SoundBank& sounds, SceneObject& on,
              const std::string& loop, const std::string& where);

// A gentle pulse of scale, over and over, from when its object is shown.
Json pulseTween(double to, double seconds);
// A fade of its object between full and `low` opacity, over and over, from when it is shown.
Json fadePulseTween(double low, double seconds);
// One slide of its object to a local position.
Json slideTween(Point to, double seconds);

// An interface button under `parent`: its picture at `at` (canvas pixels) and what its click
// calls.
SceneObject& addButton(SceneDocument& document, SceneObject& parent, const std::string& name,
                       const Picture& picture, Point at, Json onClick);

// The back and sound buttons at the top of the screen, in an object under `canvas`, and the
// shared buttons' behaviour on `buttons`, wired to them. The behaviour's loading overlay, where
// a scene has one, is the scene's to set in its fields.
struct TopButtons {
  SceneObject* holder;  // of the two buttons
  Json* fields;         // of the shared buttons' behaviour
};
TopButtons addTopButtons(SceneDocument& document, SceneArt& art, SceneObject& canvas,
                         SceneObject& buttons);

// The scene's hint (HintCoach): a hand for world objects, and on `canvas` a hand and a glow for
// buttons, every part tagged "hint". Built after everything else of the canvas, so that it lies
// over it.
void addHintCoach(SceneDocument& document, SceneArt& art, SceneObject& canvas);

// What the hint can show: pressing `target`, or, with `goals`, dragging it until the point
// `tipAt` of it (its working end, in its own frame) reaches the nearest open goal.
struct HintOn {
  int rank = 0;
  const SceneObject* goals = nullptr;
  Point tipAt{0, 0};
  bool atOnce = false;
};
// The ranks the scenes give: what comes up over the rest goes first.
inline constexpr int kHintFirst = 0;
inline constexpr int kHintThen = 1;
SceneObject& addHint(SceneDocument& document, SceneObject& target, const HintOn& hint);

// A text a parent reads, centred at `at` in a box of `box` canvas pixels: the words under `key`
// in the parents' language (GrownupText), or with no key a text the game sets.
struct GrownupTextPlace {
  std::string name;
  Point at;
  std::string key;
  int fontSize = 40;
  Point box;
  Colour colour;
};
SceneObject& addGrownupText(SceneDocument& document, SceneObject& parent,
                            const GrownupTextPlace& place);

// A sprite component.
Json sprite(const std::string& image, int order, const char* mask = "None", bool drawn = true);
// How a particle effect emits: pieces a second, how long each lives, how fast they leave, over
// what spread around which direction (degrees), how hard they fall, how large they are, and
// whether they start at once.
struct Emission {
  double rate = 0, lifetime = 0, speed = 0, spread = 0, direction = 0, gravity = 0, size = 0;
  bool playing = false;
};
// Makes `object` the scene's backdrop: a sprite of `image` stretched over the whole screen,
// keeping its aspect ratio.
void backdrop(SceneObject& object, const std::string& image, int order);
// A particle effect component.
Json particles(const std::string& image, Json colour, const Emission& emission);
// An interface image of its picture's canvas size.
Json uiImage(const Picture& picture, bool catchesPresses);

}  // namespace makeover::content
