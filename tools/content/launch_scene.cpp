#include "launch_scene.hpp"

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "parental_gate_part.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

namespace {

const Colour kGrownupViolet{0.49, 0.36, 0.78};

// The cog in the main menu's lower left corner, which asks the parental gate, and the panel
// the gate opens over the menu: adverts, sound, music, reminders, where the pictures go, and a
// button to close it.
void parentsCorner(SceneDocument& doc, SceneArt& art, SceneObject& canvas, SceneObject& menu,
                   const SceneObject& clicks) {
  SceneObject& panel = doc.object("parentscorner", canvas);
  panel.inactive();

  // A veil over the menu that keeps presses off it, and the panel on top.
  doc.object("veil", panel)
      .with("image", {{"size", Json::array({1080, 1920})}, {"color", rgba(0.22, 0.12, 0.36, 0.6)}});
  const Picture& board =
      art.get(art.add(drawPanel("grownups-panel", 940, 1500, kGrownupViolet, true)));
  doc.object("board", panel).at(0, 40).with("image", uiImage(board, true));
  const auto words = [&](const std::string& name, Point at, const std::string& text, int size,
                         double width) -> SceneObject& {
    return doc.object(name, panel)
        .at(at)
        .with("text", {{"text", text},
                       {"fontSize", size},
                       {"color", rgba(0.33, 0.22, 0.52)},
                       {"size", Json::array({width, size * 1.6})}});
  };
  words("title", {0, 650}, "For grown-ups", 64, 760);

  // One row a switch: its label on the left, the switch on the right.
  const Picture& on = art.get(art.add(drawSwitch("switch-on", true, 240)));
  art.add(drawSwitch("switch-off", false, 240));
  Json& p = panel.behaviour("ParentsCorner");
  const auto row = [&](const std::string& name, const std::string& label, double y,
                       const char* field, const char* method) {
    words(name + "label", {-150, y}, label, 50, 440);
    SceneObject& s = addButton(doc, panel, name + "switch", on, {240, y},
                               listener(panel, "ParentsCorner", method));
    p[field] = s.id();
  };
  row("adverts", "Adverts", 450, "advertsSwitch", "toggleAdverts");
  row("sound", "Sound", 280, "soundSwitch", "toggleSound");
  row("music", "Music", 110, "musicSwitch", "toggleMusic");
  row("reminders", "Reminders", -60, "remindersSwitch", "toggleReminders");

  words("pictureslabel", {0, -220}, "Saved pictures", 46, 760);
  SceneObject& folder = doc.object("picturesfolder", panel);
  folder.at(0, -320).with("text", {{"text", ""},
                                   {"fontSize", 30},
                                   {"color", rgba(0.4, 0.32, 0.55)},
                                   {"size", Json::array({780, 140})}});
  const Picture& done =
      art.get(art.add(drawRoundButton("button-close", Icon::Done, Colour{0.24, 0.8, 0.42}, 190)));
  addButton(doc, panel, "closebtn", done, {0, -545}, listener(panel, "ParentsCorner", "close"));

  p["switchOn"] = "switch-on";
  p["switchOff"] = "switch-off";
  p["picturesFolder"] = folder.id();

  // The gate, over everything, and the cog that asks it.
  SceneObject& gate = addParentalGate(doc, art, canvas, clicks);
  const Picture& cog =
      art.get(art.add(drawRoundButton("button-grownups", Icon::Grownups, kGrownupViolet, 150)));
  addButton(doc, menu, "grownupsbtn", cog, {-420, -830},
            listener(gate, "ParentalGate", "open", panel));
}

}  // namespace

BuiltScene buildLaunchScene(const LaunchDescription& l, const SoundBank& sounds) {
  BuiltScene out;
  out.buildIndex = l.buildIndex;
  out.source = l.file.string();
  SceneDocument doc;
  SceneArt art(out, doc);
  const std::string where = l.file.string() + ": ";

  SceneObject& sky = doc.object("sky");
  sky.with("sprite", sprite(art.add(drawBackground(l.name + "-sky", l.sky, where + "sky: ")), 0));
  sky.behaviour("strechSprite")["KeepAspectRatio"] = true;

  // The click of every button, kept for the scenes that follow.
  SceneObject& clicks = doc.object("btnsounds");
  clicks.with("audio", {{"sound", useSound(doc, sounds, "click", where)}, {"volume", 0.8}});
  clicks.behaviour("dntdestory");
  cueMusic(doc, sounds, doc.object("music"), "menu", where);

  Json& ads = doc.object("ADScript").behaviour("ADScript");
  ads["isShowBanner"] = l.bannerShown;
  ads["isOnTop"] = l.bannerOnTop;

  // This run's two reminders, and the store's update offered once per run.
  Json& reminders = doc.object("reminders").behaviour("MyPushNotify");
  reminders["AllTitals"] = l.reminders.titles;
  reminders["AllDiscriptions"] = l.reminders.texts;
  reminders["MinutsAfterNotify"] = l.reminders.minutesUntilFirst;
  reminders["mycolor"] = rgba(l.reminders.tint.r, l.reminders.tint.g, l.reminders.tint.b);
  doc.object("update").behaviour("inAppUpdateM");

  SceneObject& controller = doc.object("launch");
  SceneObject& canvas = doc.object("canvas");
  canvas.with("canvas", Json::object());

  // The loading panel, shown first: her picture and the bar that fills.
  SceneObject& loading = doc.object("loadingscreen", canvas);
  const Picture& mirror =
      art.get(art.add(drawMirrorPortrait(l.name + "-mirror", l.hero, 720, where + "hero.")));
  doc.object("picture", loading).at(0, 230).with("image", uiImage(mirror, false));
  const Picture& track = art.get(art.add(drawLoadingTrack("loading-track", 820, 120)));
  doc.object("track", loading).at(0, -520).with("image", uiImage(track, false));
  const Picture& fill = art.get(art.add(drawLoadingFill("loading-fill", 770, 72, l.title)));
  Json bar = uiImage(fill, false);
  bar["fillMethod"] = "Horizontal";
  bar["fill"] = 0;
  SceneObject& loadingBar = doc.object("bartofill", loading);
  loadingBar.at(0, -520).with("image", bar);

  // The main menu, hidden until the bar is full.
  SceneObject& menu = doc.object("mainmenu", canvas);
  menu.inactive();
  const Picture& title = art.get(art.add(drawTitle(l.name + "-title", l.title)));
  doc.object("title", menu).at(0, 640).with("image", uiImage(title, false));
  doc.object("picture", menu).at(0, 40).with("image", uiImage(mirror, false));
  const Picture& play =
      art.get(art.add(drawRoundButton("button-play", Icon::Play, Colour{1, 0.31, 0.6}, 320)));
  SceneObject& playButton = doc.object("playbtn", menu);
  playButton.at(0, -600)
      .with("image", uiImage(play, true))
      .with("button", {{"onClick", Json::array({listener(controller, "loadingscene", "playbtn")})}})
      .with("tween", pulseTween(1.08, 0.6));

  parentsCorner(doc, art, canvas, menu, clicks);
  addHint(doc, playButton, {.atOnce = true});
  addHintCoach(doc, art, canvas);

  Json& f = controller.behaviour("loadingscene");
  f["bartofill"] = loadingBar.id();
  f["mainmenu"] = menu.id();
  f["loadingscreen"] = loading.id();
  f["play"] = clicks.id();

  out.scene = doc.json();
  return out;
}

}  // namespace makeover::content
