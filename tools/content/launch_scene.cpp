/*
 * Assembles the launch scene as one document of named objects that point to each other by id.
 * Pictures are drawn and added through one art helper, and objects then refer to them by name. The
 * controller object is made before the canvas because the play button's listener needs it, but its
 * fields are filled in near the end, when the objects they point to exist. The document becomes
 * JSON last, so any new object or field has to be added before that.
 */
#include "launch_scene.hpp"

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

namespace {

const Colour kGrownupViolet{0.49, 0.36, 0.78};

// The gate in the main menu's lower left corner, held for three seconds, and the panel it
// opens over the menu: adverts, sound, where the pictures go, and a button to close it.
void parentsCorner(SceneDocument& doc, SceneArt& art, SceneObject& canvas, SceneObject& menu) {
  // The panel hangs on the canvas, not on the menu like its gate, so it is a separate layer with
  // its own active state. It starts hidden, and the gate gets its id to open it.
  SceneObject& panel = doc.object("parentscorner", canvas);
  panel.inactive();

  const Picture& cog =
      art.get(art.add(drawRoundButton("button-grownups", Icon::Grownups, kGrownupViolet, 150)));
  SceneObject& gate = doc.object("parentsgate", menu);
  // The button has no click listeners: a plain press calls nothing here, and opening is left to
  // the ParentalGate behaviour.
  gate.at(-420, -830)
      .with("image", uiImage(cog, true))
      .with("button", {{"onClick", Json::array()}});
  const Picture& ring = art.get(art.add(drawHoldRing("hold-ring", 190)));
  SceneObject& fill = doc.object("holdring", gate);
  // The ring starts at fill 0, so none of it shows at first, and it takes no raycasts, so it
  // cannot catch the press meant for the gate beneath it.
  fill.with("image", {{"picture", ring.name},
                      {"size", ring.canvasSize()},
                      {"fillMethod", "Radial"},
                      {"fill", 0},
                      {"raycastTarget", false}});
  Json& g = gate.behaviour("ParentalGate");
  g["opens"] = panel.id();
  g["holdRing"] = fill.id();

  // A veil over the menu that keeps presses off it, and the panel on top.
  doc.object("veil", panel)
      .with("image", {{"size", Json::array({1080, 1920})}, {"color", rgba(0.22, 0.12, 0.36, 0.6)}});
  const Picture& board =
      art.get(art.add(drawPanel("grownups-panel", 900, 1000, kGrownupViolet, true)));
  doc.object("board", panel).at(0, 40).with("image", uiImage(board, true));
  // Adds one line of text to the panel. The box height follows the font size at 1.6 times, so the
  // 64-point title gets a box 102.4 high.
  const auto words = [&](const std::string& name, Point at, const std::string& text, int size,
                         double width) -> SceneObject& {
    return doc.object(name, panel)
        .at(at)
        .with("text", {{"text", text},
                       {"fontSize", size},
                       {"color", rgba(0.33, 0.22, 0.52)},
                       {"size", Json::array({width, size * 1.6})}});
  };
  words("title", {0, 440}, "For grown-ups", 64, 760);
  words("advertslabel", {-150, 240}, "Adverts", 50, 420);
  words("soundlabel", {-150, 60}, "Sound", 50, 420);
  words("pictureslabel", {0, -110}, "Saved pictures", 46, 760);
  // Starts with empty text; the ParentsCorner behaviour gets this object's id below.
  SceneObject& folder = doc.object("picturesfolder", panel);
  folder.at(0, -210).with("text", {{"text", ""},
                                   {"fontSize", 30},
                                   {"color", rgba(0.4, 0.32, 0.55)},
                                   {"size", Json::array({760, 140})}});

  // Both switches start with the "on" picture. No object here shows "switch-off", but it must
  // still be added, because ParentsCorner refers to it by name.
  const Picture& on = art.get(art.add(drawSwitch("switch-on", true, 220)));
  art.add(drawSwitch("switch-off", false, 220));
  // Each switch shares its label's height, 240 for adverts and 60 for sound, so move the two
  // together.
  SceneObject& adverts = addButton(doc, panel, "advertsswitch", on, {220, 240},
                                   listener(panel, "ParentsCorner", "toggleAdverts"));
  SceneObject& sound = addButton(doc, panel, "soundswitch", on, {220, 60},
                                 listener(panel, "ParentsCorner", "toggleSound"));
  const Picture& done =
      art.get(art.add(drawRoundButton("button-close", Icon::Done, Colour{0.24, 0.8, 0.42}, 190)));
  addButton(doc, panel, "closebtn", done, {0, -350}, listener(panel, "ParentsCorner", "close"));

  Json& p = panel.behaviour("ParentsCorner");
  p["advertsSwitch"] = adverts.id();
  p["soundSwitch"] = sound.id();
  // These strings must match the names given to drawSwitch above.
  p["switchOn"] = "switch-on";
  p["switchOff"] = "switch-off";
  p["picturesFolder"] = folder.id();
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
  // Drawn once and shown twice, in the loading panel and in the menu.
  const Picture& mirror =
      art.get(art.add(drawMirrorPortrait(l.name + "-mirror", l.hero, 720, where + "hero.")));
  doc.object("picture", loading).at(0, 230).with("image", uiImage(mirror, false));
  const Picture& track = art.get(art.add(drawLoadingTrack("loading-track", 820, 120)));
  doc.object("track", loading).at(0, -520).with("image", uiImage(track, false));
  const Picture& fill = art.get(art.add(drawLoadingFill("loading-fill", 770, 72, l.title)));
  Json bar = uiImage(fill, false);
  bar["fillMethod"] = "Horizontal";
  bar["fill"] = 0;
  // The fill sits at the same point as the track, so the two must move together. By the sizes
  // passed, 820 by 120 and 770 by 72, it leaves 25 at each end and 24 above and below.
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
  doc.object("playbtn", menu)
      .at(0, -600)
      .with("image", uiImage(play, true))
      .with("button", {{"onClick", Json::array({listener(controller, "loadingscene", "playbtn")})}})
      .with("tween", pulseTween(1.08, 0.6));

  // Runs once the menu exists, since the gate becomes its child.
  parentsCorner(doc, art, canvas, menu);

  Json& f = controller.behaviour("loadingscene");
  f["bartofill"] = loadingBar.id();
  f["mainmenu"] = menu.id();
  f["loadingscreen"] = loading.id();
  // The play field takes the object that carries the click sound, not the play button.
  f["play"] = clicks.id();

  out.scene = doc.json();
  return out;
}

}  // namespace makeover::content
