#include "launch_scene.hpp"

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "parents_corner_part.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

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
      art.get(art.add(drawRoundButton("button-play", "play", Colour{1, 0.31, 0.6}, 320)));
  SceneObject& playButton = doc.object("playbtn", menu);
  playButton.at(0, -600)
      .with("image", uiImage(play, true))
      .with("button", {{"onClick", Json::array({listener(controller, "loadingscene", "playbtn")})}})
      .with("tween", pulseTween(1.08, 0.6));

  addParentsCorner(doc, art, canvas, menu, clicks);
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
