#include "parents_corner_part.hpp"

#include <array>
#include <string>

#include "art/interface_art.hpp"
#include "parental_gate_part.hpp"

namespace makeover::content {

namespace {

const Colour kGrownupViolet{0.49, 0.36, 0.78};
const Colour kInk{0.33, 0.22, 0.52};
const Colour kBadgeTeal{0.22, 0.66, 0.78};
const Colour kLevelViolet{0.6, 0.36, 0.96};
constexpr double kLevelButton = 130;  // canvas pixels; grown-up targets are at least 120
// The panel's rows from the top, in canvas pixels: the title, the switches with their words,
// the volumes, the language, the tools' switches, her looks (the line that sums them up, the
// chooser, the note), and the close button. A switch is 125 px high, a volume's ring 161.
constexpr double kPanelHeight = 1880;
constexpr double kTitleY = 850;
constexpr std::array<double, 3> kSwitchRowsY = {715, 575, 435};
constexpr std::array<double, 3> kVolumeRowsY = {280, 130, -20};
constexpr double kLanguageY = -170;
constexpr double kToolSwitchesY = -310;
constexpr double kLooksSummaryY = -410, kLooksRowY = -547, kLooksNoteY = -687;
constexpr double kCloseY = -827;

struct VolumeRow {
  const char* name;  // "voices": the holder "voiceslevels", the field "voicesLevels"
  const char* icon;
  const char* method;
  double y;
};

// One row a volume, in pictures: what it is the volume of, then off, low and high, the chosen
// one ringed.
void addVolumeRows(SceneDocument& doc, SceneArt& art, SceneObject& panel, Json& p) {
  const Colour badge = kBadgeTeal, level = kLevelViolet;
  const std::array<const Picture*, 3> levels = {
      &art.get(art.add(drawRoundButton("button-level-off", "sound-off", level, kLevelButton))),
      &art.get(art.add(drawRoundButton("button-level-low", "sound-low", level, kLevelButton))),
      &art.get(art.add(drawRoundButton("button-level-high", "sound-on", level, kLevelButton)))};
  const Picture& ring = art.get(
      art.add(drawRoundMark("level-chosen", false, kLevelButton * 1.24, Colour{1, 0.31, 0.6})));
  for (const VolumeRow& v : {VolumeRow{"voices", "voices", "setVoices", kVolumeRowsY[0]},
                             VolumeRow{"effects", "effects", "setEffects", kVolumeRowsY[1]},
                             VolumeRow{"music", "music", "setMusic", kVolumeRowsY[2]}}) {
    const std::string name = v.name;
    const Picture& what =
        art.get(art.add(drawRoundButton("badge-" + name, v.icon, badge, kLevelButton)));
    doc.object(name + "badge", panel).at(-300, v.y).with("image", uiImage(what, false));
    SceneObject& holder = doc.object(name + "levels", panel);
    for (int k = 0; k < 3; ++k) {
      Json choose = listener(panel, "ParentsCorner", v.method);
      choose["argument"] = k;
      SceneObject& b = addButton(doc, holder, name + "level" + std::to_string(k), *levels[k],
                                 {-40.0 + 170.0 * k, v.y}, choose);
      doc.object("chosen", b).inactive().with("image", uiImage(ring, false));
    }
    p[name + "Levels"] = holder.id();
  }
}

// The language of the grown-ups' words: a globe, and a button that goes round the languages,
// showing the current one's name.
void addLanguageRow(SceneDocument& doc, SceneArt& art, SceneObject& panel, Json& p) {
  const Picture& globe =
      art.get(art.add(drawRoundButton("badge-language", "language", kBadgeTeal, kLevelButton)));
  doc.object("languagebadge", panel).at(-300, kLanguageY).with("image", uiImage(globe, false));
  const Picture& plate =
      art.get(art.add(drawPanel("language-plate", 580, 130, kLevelViolet, true)));
  SceneObject& language = addButton(doc, panel, "languagebtn", plate, {140, kLanguageY},
                                    listener(panel, "ParentsCorner", "nextLanguage"));
  p["languageName"] =
      addGrownupText(doc, language, {"languagename", {0, 0}, "", 46, {540, 80}, kInk}).id();
}

// Her looks: how many are kept, and one chosen with the arrows to export or delete; the words
// the game sets are in the parents' language too (GrownupsLooks).
void addLooksRow(SceneDocument& doc, SceneArt& art, SceneObject& panel) {
  constexpr double kRowY = kLooksRowY;
  SceneObject& looks = doc.object("looksrow", panel);
  SceneObject& summary =
      addGrownupText(doc, looks, {"lookssummary", {0, kLooksSummaryY}, "", 34, {900, 96}, kInk});
  SceneObject& chooser = doc.object("lookschooser", looks);
  const Picture& back =
      art.get(art.add(drawRoundButton("button-grownups-back", "back", kLevelViolet, kLevelButton)));
  const Picture& next =
      art.get(art.add(drawRoundButton("button-grownups-next", "next", kLevelViolet, kLevelButton)));
  addButton(doc, chooser, "lookprevious", back, {-410, kRowY},
            listener(looks, "GrownupsLooks", "previous"));
  SceneObject& picture = doc.object("lookpicture", chooser);
  picture.at(-280, kRowY)
      .with("image", {{"size", Json::array({100, 178})}, {"raycastTarget", false}});
  addButton(doc, chooser, "looknext", next, {-150, kRowY},
            listener(looks, "GrownupsLooks", "next"));
  const Picture& key = art.get(art.add(drawPanel("grownups-key", 250, 130, kLevelViolet, true)));
  const auto button = [&](const std::string& name, double x, const std::string& words,
                          const char* method) -> SceneObject& {
    SceneObject& b =
        addButton(doc, chooser, name, key, {x, kRowY}, listener(looks, "GrownupsLooks", method));
    addGrownupText(doc, b, {name + "words", {0, 0}, words, 32, {232, 100}, kInk});
    return b;
  };
  SceneObject& exportButton = button("lookexport", 60, "export", "exportLook");
  SceneObject& deleteButton = button("lookdelete", 325, "", "deleteLook");
  SceneObject& note =
      addGrownupText(doc, looks, {"looksnote", {0, kLooksNoteY}, "", 28, {900, 90}, kInk});
  Json& g = looks.behaviour("GrownupsLooks");
  g["summary"] = summary.id();
  g["chooser"] = chooser.id();
  g["picture"] = picture.id();
  g["exportButton"] = exportButton.id();
  g["deleteWords"] = deleteButton.children().front()->id();  // its words
  g["note"] = note.id();
}

// The tools' switches, in pictures: a left hand, then its switch; a fingertip at a dot with a
// wider ring, then its switch.
void addToolSwitchesRow(SceneDocument& doc, SceneArt& art, SceneObject& panel, const Picture& on,
                        Json& p) {
  struct ToolSwitch {
    const char* name;  // "lefthand": the badge "lefthandbadge", the switch "lefthandswitch"
    const char* icon;
    double x;  // the badge's; its switch lies to its right
    const char* field;
    const char* method;
  };
  for (const ToolSwitch& t :
       {ToolSwitch{"lefthand", "left-hand", -370, "leftHandSwitch", "toggleLeftHand"},
        ToolSwitch{"littlefingers", "little-fingers", 95, "littleFingersSwitch",
                   "toggleLittleFingers"}}) {
    const std::string name = t.name;
    const Picture& what =
        art.get(art.add(drawRoundButton("badge-" + name, t.icon, kBadgeTeal, kLevelButton)));
    doc.object(name + "badge", panel).at(t.x, kToolSwitchesY).with("image", uiImage(what, false));
    p[t.field] = addButton(doc, panel, name + "switch", on, {t.x + 195, kToolSwitchesY},
                           listener(panel, "ParentsCorner", t.method))
                     .id();
  }
}

}  // namespace

void addParentsCorner(SceneDocument& doc, SceneArt& art, SceneObject& canvas, SceneObject& menu,
                      const SceneObject& clicks) {
  SceneObject& panel = doc.object("parentscorner", canvas);
  panel.inactive();

  // A veil over the menu that keeps presses off it, and the panel on top.
  doc.object("veil", panel)
      .with("image", {{"size", Json::array({1080, 1920})},
                      {"color", rgba(0.22, 0.12, 0.36, 0.6)},
                      {"coversView", true}});
  const Picture& board =
      art.get(art.add(drawPanel("grownups-panel", 980, kPanelHeight, kGrownupViolet, true)));
  doc.object("board", panel).with("image", uiImage(board, true));
  const auto words = [&](const std::string& name, Point at, const std::string& key, int size,
                         double width) -> SceneObject& {
    return addGrownupText(doc, panel, {name, at, key, size, {width, size * 1.6}, kInk});
  };
  words("title", {0, kTitleY}, "grownUps", 64, 800);

  // One row a switch: its label on the left, the switch on the right.
  const Picture& on = art.get(art.add(drawSwitch("switch-on", true, 240)));
  art.add(drawSwitch("switch-off", false, 240));
  Json& p = panel.behaviour("ParentsCorner");
  const auto row = [&](const std::string& name, double y, const char* field, const char* method) {
    words(name + "label", {-150, y}, name, 50, 460);
    SceneObject& s = addButton(doc, panel, name + "switch", on, {240, y},
                               listener(panel, "ParentsCorner", method));
    p[field] = s.id();
  };
  row("adverts", kSwitchRowsY[0], "advertsSwitch", "toggleAdverts");
  row("sound", kSwitchRowsY[1], "soundSwitch", "toggleSound");
  row("reminders", kSwitchRowsY[2], "remindersSwitch", "toggleReminders");

  addVolumeRows(doc, art, panel, p);

  addLanguageRow(doc, art, panel, p);

  addToolSwitchesRow(doc, art, panel, on, p);

  addLooksRow(doc, art, panel);

  const Picture& done =
      art.get(art.add(drawRoundButton("button-close", "done", Colour{0.24, 0.8, 0.42}, 190)));
  addButton(doc, panel, "closebtn", done, {0, kCloseY}, listener(panel, "ParentsCorner", "close"));

  p["switchOn"] = "switch-on";
  p["switchOff"] = "switch-off";

  // The gate, over everything, and the cog that asks it.
  SceneObject& gate = addParentalGate(doc, art, canvas, clicks);
  const Picture& cog =
      art.get(art.add(drawRoundButton("button-grownups", "grownups", kGrownupViolet, 150)));
  addButton(doc, menu, "grownupsbtn", cog, {-420, -830},
            listener(gate, "ParentalGate", "open", panel))
      .anchored(-1, -1);
}

}  // namespace makeover::content
