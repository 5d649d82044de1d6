#pragma once
// The hand-written scene descriptions, read and checked for form. One file per scene under
// the content folder's scenes/: the launch scene, and one per model scene (her portrait, her
// looks to choose from, and the ordered steps of each chain with the region each paints).

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "colour.hpp"
#include "geometry.hpp"

namespace makeover::content {

// A drawn thing chosen by style: a hairstyle, a dress, a background, a tool.
struct Look {
  std::string style;
  Colour colour;
  Colour accent;
};

// What a step paints: a named region of the face or eye, or a decorative motif placed on the
// face (model units), or on an eye (in the eye's own frame, mirrored on the left eye).
struct Region {
  std::string kind;   // "upperLid", "lips", ... or "motif"
  std::string motif;  // for motifs: "heart", "stars", "flower"
  Point at;
  double size = 1;
  bool onEye = false;  // a motif placed by an eye
};

struct PaintStep {
  std::string tool;  // the tool's object name: a row of the chain's class
  std::string look;  // how the tool is drawn
  Region region;
  std::vector<Colour> colours;
  bool sparkle = false;
  int dots = 0;       // 0: the builder's choice, a fifth more than the completion number
  double stamp = 0;   // stamp diameter over dot spacing; 0: the builder's choice
  std::string where;  // "file: path", for messages
};

struct Chain {
  std::string className;
  std::vector<PaintStep> steps;
  std::string where;
};

struct PowderDescription {
  std::string className;
  Look tool;
  Colour veil;
  int dots = 0;
  double stamp = 0;
  std::string where;
};

struct Portrait {
  Colour skin, skinShadow, outline, cheeks, lips, brows, iris;
  bool freckles = false;  // a sprinkle across her nose and cheeks
  Look hair;
  Look dress;
};

// One of the ten models, as content/models.json describes her: her portrait (with the hair and
// dress she wears at the start), the looks she may choose and the backgrounds of her scene.
struct Model {
  Portrait portrait;
  Look room, festive;         // the festive one follows the chosen dress
  std::vector<Look> hairs;    // three
  std::vector<Look> dresses;  // three
  std::string file, path;     // where she is described, for messages

  // "file: models[2].hairs[0]: ", where a message about one of her keys points.
  std::string where(const std::string& key) const { return file + ": " + path + "." + key + ": "; }
};

// What every scene's description starts with: the file it comes from, its place in the build
// order and its name (for a model's scene, the stem of its pictures' names and of the saved
// photo).
struct SceneEntry {
  std::filesystem::path file;
  int buildIndex = 0;
  std::string name;
};

struct ModelDescription : SceneEntry {
  int modelIndex = 0;  // which of the ten models, 0 to 9
  Model model;         // hers, from the models file
  std::optional<PowderDescription> powder;
  Chain eyes;  // serves both eyes, the left one mirrored
  Chain other;
  Colour lens;
  std::optional<Look> necklace;  // what the chain's end puts on her, where it does
  std::optional<Point> hand;     // her raised hand's centre, for a tattoo on it
};

// The reminders a run leaves behind: when the first falls and the tint of their small icon.
// Their titles and texts are the parents' words (word_tables.hpp).
struct RemindersDescription {
  int minutesUntilFirst = 1;
  Colour tint;
};

struct LaunchDescription : SceneEntry {
  Look sky;
  Portrait hero;
  std::vector<Colour> title;
  bool bannerShown = true;
  bool bannerOnTop = false;
  RemindersDescription reminders;
};

// One brush of the foundation scene: how it is drawn, the colour of the makeup it lays down
// (the blending brush's layer is the model's own skin), and its dots and stamp.
struct FoundationBrush {
  Look tool;
  Colour colour;
  int dots = 0;      // 0: the builder's choice, a fifth more than the step's count
  double stamp = 0;  // stamp diameter over dot spacing; 0: the builder's choice
  std::string where;
};

// The foundation scene: the chosen one of the ten models, the bottle and its cream spots, then
// the blending, contour, highlighter and blush-on brushes, in that order.
struct FoundationDescription : SceneEntry {
  Look room;
  Look bottle;
  Colour cream;
  FoundationBrush blending, contour, highlighter, blushOn;
  std::vector<Model> models;  // all ten, from the models file
};

// The selection screen and the spa: the backgrounds, and how many dots each stamped step lays
// out (0: the builder's choice, a little more than the step needs).
struct SpaDescription : SceneEntry {
  Look room;       // behind the spa
  Look selection;  // behind the selection screen
  int crackDots = 0, upperLipDots = 0, lipDots = 0, maskDots = 0;
};

struct Descriptions {
  std::vector<LaunchDescription> launches;
  std::vector<ModelDescription> models;
  std::vector<FoundationDescription> foundations;
  std::vector<SpaDescription> spas;
};

// The ten models of <content>/models.json, in index order; throws ContentError on the first
// fault of form, and unless there are exactly ten.
std::vector<Model> readModels(const std::filesystem::path& contentFolder);
// The models file's text; `label` is how messages name it.
std::vector<Model> parseModels(const std::string& text, const std::string& label);

// Every description in `sceneFolder` (*.json, in name order), model scenes taking their model
// from `models`; throws ContentError on the first fault of form, and when two descriptions claim
// one build index or name.
Descriptions readDescriptions(const std::filesystem::path& sceneFolder,
                              const std::vector<Model>& models);
// One description's text; `label` is how messages name it.
Descriptions readDescription(const std::string& text, const std::string& label,
                             const std::vector<Model>& models);

}  // namespace makeover::content
