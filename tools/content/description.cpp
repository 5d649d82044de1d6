/*
 * Reads models.json and the scene descriptions into plain structs, refusing unknown keys and
 * values out of range with an error that names the file and place. readDescriptions parses each
 * file through readInto, which picks a reader from kSceneKinds by the "scene" key, then merges the
 * results and checks them against each other. The models must be read first, because model and
 * foundation scenes take their data from them. Whether a tool, class or style exists in the game
 * is not checked here, so the structs carry their place in the file for later messages.
 */
#include "description.hpp"

#include <algorithm>
#include <array>
#include <set>

#include "content_error.hpp"
#include "fields.hpp"
#include "flow/scene_plan.hpp"
#include "text_file.hpp"

namespace makeover::content {

namespace {

// Fills the part that all kinds of scene share. The name is taken as it stands; readInto checks
// its letters afterwards, and checkDistinct its uniqueness and the build index.
void readSceneEntry(const Fields& f, const std::string& label, SceneEntry& entry) {
  entry.file = label;
  entry.buildIndex = f.whole("buildIndex");
  entry.name = f.text("name");
}

Look readLook(const Fields& f) {
  f.only({"style", "colour", "accent"});
  return {f.text("style"), f.colour("colour"), f.colour("accent", kWhite)};
}

// The portrait's keys, for objects that hold a portrait and more.
Portrait readPortraitKeys(const Fields& f) {
  Portrait p;
  // The skin must be read first: the shade, outline, cheeks and lips are mixed from it when the
  // description leaves them out.
  p.skin = f.colour("skin");
  // Shade and outline lean warm, so that no skin turns grey at its edges.
  p.skinShadow = f.colour("skinShadow", mix(darker(p.skin, 0.1), Colour{0.8, 0.42, 0.36}, 0.15));
  p.outline = f.colour("outline", mix(darker(p.skin, 0.38), Colour{0.55, 0.25, 0.2}, 0.35));
  p.cheeks = f.colour("cheeks", mix(p.skin, Colour{0.95, 0.5, 0.55}, 0.5));
  p.lips = f.colour("lips", mix(p.skin, Colour{0.85, 0.35, 0.42}, 0.6));
  p.brows = f.colour("brows");
  p.iris = f.colour("iris");
  p.freckles = f.flag("freckles", false);
  p.hair = readLook(f.object("hair"));
  p.dress = readLook(f.object("dress"));
  return p;
}

Portrait readPortrait(const Fields& f) {
  // The check for unknown keys sits here and not in readPortraitKeys, because a model holds the
  // same keys next to its own and would be refused.
  f.only({"skin", "skinShadow", "outline", "cheeks", "lips", "brows", "iris", "freckles", "hair",
          "dress"});
  return readPortraitKeys(f);
}

Region readRegion(const Fields& step) {
  const auto& v = step.raw("region");
  // A plain string is a region's name, with no motif and size 1. Any other value is read as an
  // object that places a motif, and its region name is then always "motif".
  if (v.is_string()) return {v.get<std::string>(), "", {}, 1};
  const Fields f = step.object("region");
  f.only({"motif", "at", "size", "onEye"});
  Region r{"motif", f.text("motif"), f.point("at"), f.number("size", 1), f.flag("onEye", false)};
  if (r.size <= 0) f.fail("size", "must be above 0");
  return r;
}

// 0 stands for a number left out, which dotsWanted replaces with one worked out from the
// completion number.
int readDots(const Fields& f) {
  const int dots = f.whole("dots", 0);
  if (dots < 0) f.fail("dots", "must not be negative");
  return dots;
}

double readStamp(const Fields& f) {
  const double stamp = f.number("stamp", 0);
  if (stamp < 0) f.fail("stamp", "must not be negative");
  return stamp;
}

Chain readChain(const Fields& f) {
  f.only({"class", "steps"});
  // The class is kept as text and compared with the game's classes by strokeStepKindOf, whose
  // message starts with the place stored here.
  Chain c{f.text("class"), {}, f.where()};
  for (const Fields& s : f.objects("steps")) {
    s.only({"tool", "look", "region", "colours", "sparkle", "dots", "stamp"});
    c.steps.push_back({s.text("tool"), s.text("look"), readRegion(s), s.colours("colours"),
                       s.flag("sparkle", false), readDots(s), readStamp(s), s.where()});
  }
  // An empty list passes the loop above without complaint, so it has to be caught here.
  if (c.steps.empty()) f.fail("steps", "must hold at least one step");
  return c;
}

std::vector<Look> readLooks(const Fields& f, std::string_view key, std::size_t count) {
  std::vector<Look> out;
  for (const Fields& l : f.objects(key)) out.push_back(readLook(l));
  // The count must match exactly; a spare look is refused just as a missing one is.
  if (out.size() != count) f.fail(key, "must hold exactly " + std::to_string(count) + " looks");
  return out;
}

Model readOneModel(const Fields& f, const std::string& file, std::size_t index) {
  // This list is the portrait's keys plus the model's own three. A key added to readPortraitKeys
  // must be added here and in readPortrait, or descriptions that use it are refused.
  f.only({"skin", "skinShadow", "outline", "cheeks", "lips", "brows", "iris", "freckles", "hair",
          "dress", "hairs", "dresses", "backgrounds"});
  Model m;
  m.portrait = readPortraitKeys(f);
  const Fields bg = f.object("backgrounds");
  bg.only({"room", "festive"});
  m.room = readLook(bg.object("room"));
  m.festive = readLook(bg.object("festive"));
  m.hairs = readLooks(f, "hairs", 3);
  m.dresses = readLooks(f, "dresses", 3);
  m.file = file;
  // The place within the file, counted from 0: the third model gets "models[2]".
  m.path = "models[" + std::to_string(index) + "]";
  return m;
}

ModelDescription readModel(const Fields& f, const std::string& label,
                           const std::vector<Model>& models) {
  f.only({"scene", "buildIndex", "name", "model", "powder", "eyes", "other", "lens", "necklace",
          "hand"});
  ModelDescription m;
  readSceneEntry(f, label, m);
  m.modelIndex = f.whole("model");
  // The sign is tested before the cast, as -1 turned into an unsigned size would be a huge number.
  // With ten models, 0 to 9 pass and 10 is refused.
  if (m.modelIndex < 0 || static_cast<std::size_t>(m.modelIndex) >= models.size()) {
    f.fail("model", "must be a model's index, 0 to " + std::to_string(models.size() - 1) +
                        ", not " + std::to_string(m.modelIndex));
  }
  m.model = models[static_cast<std::size_t>(m.modelIndex)];
  // Powder, necklace and hand may be left out and then stay unset; the two chains below are read
  // without asking whether they are there.
  if (f.has("powder")) {
    const Fields p = f.object("powder");
    p.only({"class", "tool", "veil", "dots", "stamp"});
    m.powder = PowderDescription{p.text("class"),  readLook(p.object("tool")),
                                 p.colour("veil"), readDots(p),
                                 readStamp(p),     p.where()};
  }
  m.eyes = readChain(f.object("eyes"));
  m.other = readChain(f.object("other"));
  m.lens = f.colour("lens");
  if (f.has("necklace")) m.necklace = readLook(f.object("necklace"));
  if (f.has("hand")) m.hand = f.point("hand");
  return m;
}

LaunchDescription readLaunch(const Fields& f, const std::string& label) {
  f.only({"scene", "buildIndex", "name", "sky", "hero", "title", "banner", "reminders"});
  LaunchDescription l;
  readSceneEntry(f, label, l);
  l.sky = readLook(f.object("sky"));
  l.hero = readPortrait(f.object("hero"));
  l.title = f.colours("title");
  const Fields banner = f.object("banner");
  banner.only({"shown", "onTop"});
  l.bannerShown = banner.flag("shown", true);
  l.bannerOnTop = banner.flag("onTop", false);
  const Fields reminders = f.object("reminders");
  reminders.only({"minutesUntilFirst", "tint"});
  l.reminders.minutesUntilFirst = reminders.whole("minutesUntilFirst");
  // At least one minute must pass before the first reminder, so 0 and negative numbers are
  // refused.
  if (l.reminders.minutesUntilFirst < 1) {
    reminders.fail("minutesUntilFirst", "must be 1 or more");
  }
  l.reminders.tint = reminders.colour("tint");
  return l;
}

FoundationBrush readFoundationBrush(const Fields& f, bool hasColour) {
  // The allowed keys depend on the brush: for one without a colour of its own, a "colour" in the
  // description is an error rather than being silently ignored, and the struct holds white.
  if (hasColour) {
    f.only({"tool", "colour", "dots", "stamp"});
  } else {
    f.only({"tool", "dots", "stamp"});
  }
  return {readLook(f.object("tool")), hasColour ? f.colour("colour") : kWhite, readDots(f),
          readStamp(f), f.where()};
}

FoundationDescription readFoundation(const Fields& f, const std::string& label,
                                     const std::vector<Model>& models) {
  f.only({"scene", "buildIndex", "name", "room", "bottle", "cream", "blending", "contour",
          "highlighter", "blushOn"});
  FoundationDescription d;
  readSceneEntry(f, label, d);
  d.room = readLook(f.object("room"));
  d.bottle = readLook(f.object("bottle"));
  d.cream = f.colour("cream");
  d.blending = readFoundationBrush(f.object("blending"), false);
  d.contour = readFoundationBrush(f.object("contour"), true);
  d.highlighter = readFoundationBrush(f.object("highlighter"), true);
  d.blushOn = readFoundationBrush(f.object("blushOn"), true);
  // A foundation scene gets the whole list of models, where a model scene picks one by its index.
  d.models = models;
  return d;
}

SpaDescription readSpa(const Fields& f, const std::string& label) {
  f.only({"scene", "buildIndex", "name", "room", "selection", "dots"});
  SpaDescription s;
  readSceneEntry(f, label, s);
  s.room = readLook(f.object("room"));
  s.selection = readLook(f.object("selection"));
  if (f.has("dots")) {
    const Fields d = f.object("dots");
    d.only({"cracks", "upperLip", "lips", "mask"});
    // A count left out of the "dots" object reads as 0.
    s.crackDots = d.whole("cracks", 0);
    s.upperLipDots = d.whole("upperLip", 0);
    s.lipDots = d.whole("lips", 0);
    s.maskDots = d.whole("mask", 0);
  }
  return s;
}

void checkName(const Fields& f, const std::string& name) {
  // Names become file names: keep them to a safe, portable alphabet.
  const bool safe = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
  });
  if (!safe) f.fail("name", "\"" + name + "\" must be lower-case letters, digits and dashes");
}

// The kinds of scene a description can be: its "scene" name, and how it is read into its list
// (giving back its name).
struct SceneKind {
  std::string_view name;
  // The reader appends to the list of its kind and returns a reference to the name inside the new
  // element. That reference holds until the list grows again, so it must be used at once, as
  // readInto does.
  const std::string& (*read)(Descriptions& out, const Fields& f, const std::string& label,
                             const std::vector<Model>& models);
};

// The lambdas capture nothing, which lets them turn into the plain function pointers of SceneKind.
// A new kind also needs its list merged in readDescriptions, claimed in checkDistinct and built in
// buildContent, and its name added to the message in readInto.
const std::array<SceneKind, 4> kSceneKinds = {{
    {"model",
     [](Descriptions& out, const Fields& f, const std::string& label,
        const std::vector<Model>& models) -> const std::string& {
       return out.models.emplace_back(readModel(f, label, models)).name;
     }},
    {"launch",
     [](Descriptions& out, const Fields& f, const std::string& label, const std::vector<Model>&)
         -> const std::string& { return out.launches.emplace_back(readLaunch(f, label)).name; }},
    {"foundation",
     [](Descriptions& out, const Fields& f, const std::string& label,
        const std::vector<Model>& models) -> const std::string& {
       return out.foundations.emplace_back(readFoundation(f, label, models)).name;
     }},
    {"spa",
     [](Descriptions& out, const Fields& f, const std::string& label, const std::vector<Model>&)
         -> const std::string& { return out.spas.emplace_back(readSpa(f, label)).name; }},
}};

void readInto(Descriptions& out, const nlohmann::json& document, const std::string& label,
              const std::vector<Model>& models) {
  const Fields f(document, label, "");
  const std::string kind = f.text("scene");
  for (const SceneKind& k : kSceneKinds) {
    if (kind == k.name) {
      // The name is checked once the description is already in `out`. A throw here leaves
      // readDescription without returning that list, so a bad entry goes no further.
      checkName(f, k.read(out, f, label, models));
      return;
    }
  }
  f.fail("scene", "must be \"launch\", \"spa\", \"model\" or \"foundation\", not \"" + kind + "\"");
}

void checkDistinct(const Descriptions& d) {
  std::set<int> indices;
  std::set<std::string> names;
  // Build indices and names are claimed across all kinds together, since shipContent names each
  // scene file by its index alone: two scenes with index 3 would both be written to 3.json. Of two
  // that clash, the message names the one claimed later in the order below.
  auto claim = [&](int index, const std::string& name, const std::filesystem::path& file) {
    if (index < 0) throw ContentError(file.string() + ": buildIndex: must not be negative");
    if (!indices.insert(index).second) {
      throw ContentError(file.string() + ": buildIndex: " + std::to_string(index) +
                         " is taken by another description");
    }
    if (!names.insert(name).second) {
      throw ContentError(file.string() + ": name: \"" + name +
                         "\" is taken by another description");
    }
  };
  for (const auto& l : d.launches) claim(l.buildIndex, l.name, l.file);
  for (const auto& m : d.models) claim(m.buildIndex, m.name, m.file);
  for (const auto& f : d.foundations) claim(f.buildIndex, f.name, f.file);
  for (const auto& s : d.spas) claim(s.buildIndex, s.name, s.file);
}

}  // namespace

std::vector<Model> parseModels(const std::string& text, const std::string& label) {
  const nlohmann::json document = parseJson(text, label);
  const Fields f(document, label, "");
  f.only({"models"});
  std::vector<Model> models;
  for (const Fields& m : f.objects("models")) {
    // The size before the push is the index of the model being read, which its messages then
    // quote.
    models.push_back(readOneModel(m, label, models.size()));
  }
  // The game fixes how many models there are, so the file must hold exactly that many.
  if (models.size() != static_cast<std::size_t>(scenes::kModels)) {
    f.fail("models", "must hold exactly " + std::to_string(scenes::kModels) + " models, not " +
                         std::to_string(models.size()));
  }
  return models;
}

std::vector<Model> readModels(const std::filesystem::path& contentFolder) {
  const std::filesystem::path file = contentFolder / "models.json";
  return parseModels(readText(file), file.string());
}

// Parses one description, so a single list in the result holds a single entry. Clashes with other
// descriptions cannot be seen here; readDescriptions looks for them after merging.
Descriptions readDescription(const std::string& text, const std::string& label,
                             const std::vector<Model>& models) {
  Descriptions out;
  readInto(out, parseJson(text, label), label, models);
  return out;
}

Descriptions readDescriptions(const std::filesystem::path& sceneFolder,
                              const std::vector<Model>& models) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  // A folder that cannot be opened sets `ec` and yields an iterator already at its end, so the
  // loop is skipped and the test after it reports the error. Subfolders are not searched.
  for (const auto& entry : std::filesystem::directory_iterator(sceneFolder, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == ".json")
      files.push_back(entry.path());
  }
  if (ec) throw ContentError(sceneFolder.string() + ": cannot be read (" + ec.message() + ")");
  // The order in which a folder lists its files is unspecified. Sorting makes the order of the
  // scenes, and which fault is reported first, the same on each run.
  std::sort(files.begin(), files.end());
  Descriptions all;
  for (const auto& file : files) {
    Descriptions one = readDescription(readText(file), file.string(), models);
    for (auto& l : one.launches) all.launches.push_back(std::move(l));
    for (auto& m : one.models) all.models.push_back(std::move(m));
    for (auto& f : one.foundations) all.foundations.push_back(std::move(f));
    for (auto& s : one.spas) all.spas.push_back(std::move(s));
  }
  // A folder without descriptions is treated as a mistake, such as a wrong path, instead of giving
  // an empty game.
  if (all.launches.empty() && all.models.empty() && all.foundations.empty() && all.spas.empty()) {
    throw ContentError(sceneFolder.string() + ": holds no scene description (*.json)");
  }
  checkDistinct(all);
  return all;
}

}  // namespace makeover::content
