/*
 * Turns the launch description into one scene document and its pictures: first the sky, the sounds
 * and the other objects off the canvas, then the loading panel, the main menu, the looks gallery
 * and the parents' corner. Objects refer to each other by id, so one must exist before a listener
 * or behaviour can name it, and the larger behaviours are filled in after the objects they point
 * to. Pictures go through one shared SceneArt, and references to them are used after later
 * pictures are added, so those references must stay valid.
 */
#include "launch_scene.hpp"

#include "art/background_art.hpp"
#include "art/interface_art.hpp"
#include "looks/looks_gallery.hpp"
#include "parents_corner_part.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

namespace {

const Colour kLooksTeal{0.16, 0.7, 0.74};

// Her looks, opened by the picture button in the main menu's lower right corner: the grid of
// her saved pictures under a bar with the way back, and one look big with its play button.
void looksGallery(SceneDocument& doc, SceneArt& art, SceneObject& canvas, SceneObject& menu) {
  constexpr double kGridTop = 700;    // canvas y of the grid's top
  constexpr double kBarBottom = 740;  // the bar covers the grid above this
  constexpr double kCover = 4000;     // a side longer than any screen shows of the canvas
  // Shared by the grid's view and the big view. Centred, a side of 4000 reaches 2000 units each
  // way from the middle.
  const Json backdrop = {{"size", Json::array({kCover, kCover})}, {"color", rgba(0.97, 0.9, 0.96)}};
  SceneObject& gallery = doc.object("looks", canvas);
  SceneObject& view = doc.object("looksview", gallery);
  // Only the view starts hidden. The gallery object itself stays active, because the menu's button
  // calls LooksGallery on it to open the view.
  view.inactive();
  doc.object("backdrop", view).with("image", backdrop);

  // On a screen taller than the canvas the bar and the grid keep to the top; the area that
  // scrolls reaches below any screen.
  SceneObject& surface = doc.object("scrollarea", view);
  // The height from the grid's top at y 700 down to y -960: 1660 units.
  const double viewHeight = kGridTop + 960;
  // 700 + 2000 = 2700 units, so with its centre at 700 - 1350 = -650 the area runs from y 700 down
  // to y -2000. Its top edge must stay at kGridTop, level with the grid. The image has zero alpha
  // and the button an empty listener list, so the area is neither seen nor calls anything by
  // itself.
  const double surfaceHeight = kGridTop + kCover / 2;
  surface.at(0, kGridTop - surfaceHeight / 2)
      .anchored(0, 1)
      .with("image", {{"size", Json::array({1080, surfaceHeight})}, {"color", rgba(1, 1, 1, 0)}})
      .with("button", {{"onClick", Json::array()}});
  SceneObject& grid = doc.object("grid", view);
  grid.at(0, kGridTop).anchored(0, 1);
  Json& scroll = surface.behaviour("DragScroll");
  scroll["content"] = grid.id();
  scroll["viewHeight"] = viewHeight;

  // The sign for a gallery without pictures, in a paler teal than the bar's buttons. It is an
  // image only, with no button, and LooksGallery receives its id below.
  const Picture& bigLooks =
      art.get(art.add(drawRoundButton("looks-empty", "looks", lighter(kLooksTeal, 0.3), 440)));
  SceneObject& empty = doc.object("nolooks", view);
  empty.at(0, 0).with("image", uiImage(bigLooks, false));

  SceneObject& bar = doc.object("bar", view);
  // Placed by its centre: 740 + 2000 = 2740 puts the lower edge exactly at kBarBottom, 40 units
  // above the grid's top, and the rest runs up past the top of the screen.
  bar.at(0, kBarBottom + kCover / 2)
      .anchored(0, 1)
      .with("image", {{"size", Json::array({kCover, kCover})}, {"color", rgba(0.86, 0.7, 0.9)}});
  const Picture& back = art.get(art.add(drawRoundButton("button-back", "back", kLooksTeal, 170)));
  const Picture& looks =
      art.get(art.add(drawRoundButton("button-looks", "looks", kLooksTeal, 200)));
  doc.object("title", view).at(0, 850).anchored(0, 1).with("image", uiImage(looks, false));
  addButton(doc, view, "closebtn", back, {-400, 850}, listener(gallery, "LooksGallery", "close"))
      .anchored(-1, 1);

  SceneObject& big = doc.object("bigview", view);
  big.inactive();
  doc.object("backdrop", big).with("image", backdrop);
  // The card is larger than the 900 by 1400 picture by kPictureInset on every side. Both are
  // centred at (0, 80), so the border comes out even; move or resize one and the other must
  // follow.
  const Picture& bigCard = art.get(
      art.add(drawLookCard("look-card-big", 900 + 2 * LooksGallery::kPictureInset,
                           1400 + 2 * LooksGallery::kPictureInset, lighter(kLooksTeal, 0.2))));
  SceneObject& frame = doc.object("bigcard", big);
  frame.at(0, 80).with("image", uiImage(bigCard, false));
  SceneObject& picture = doc.object("bigpicture", big);
  // No picture is named here, only a size: the look to show is known when the game runs, and
  // LooksGallery gets this object's id. It takes no touches.
  picture.at(0, 80).with("image", {{"size", Json::array({900, 1400})}, {"raycastTarget", false}});
  const Picture& play =
      art.get(art.add(drawRoundButton("button-replay", "play", Colour{1, 0.31, 0.6}, 280)));
  SceneObject& playButton = addButton(doc, big, "playlook", play, {0, -790},
                                      listener(gallery, "LooksGallery", "playLook"));
  playButton.anchored(0, -1).with("tween", pulseTween(1.08, 0.6));
  addHint(doc, playButton, {.atOnce = true});
  addButton(doc, big, "backbtn", back, {-400, 850}, listener(gallery, "LooksGallery", "backToGrid"))
      .anchored(-1, 1);

  const Picture& card = art.get(art.add(drawLookCard(
      "look-card", LooksGallery::kCardWidth, LooksGallery::kCardHeight, lighter(kLooksTeal, 0.2))));
  const Picture& badge =
      art.get(art.add(drawRoundButton("look-badge", "play", Colour{1, 0.31, 0.6}, 96)));
  // Every object named here has been made above, so its id is known. The card and the badge are
  // passed as picture names instead, because no object in this scene shows them yet.
  Json& g = gallery.behaviour("LooksGallery");
  g["view"] = view.id();
  g["grid"] = grid.id();
  g["scroll"] = surface.id();
  g["empty"] = empty.id();
  g["bigView"] = big.id();
  g["bigPicture"] = picture.id();
  g["bigCard"] = frame.id();
  g["playButton"] = playButton.id();
  g["card"] = card.name;
  g["playBadge"] = badge.name;

  // Made last and placed in the menu, not in the gallery, so it shows and hides with the menu. It
  // uses the same picture as the gallery's title.
  addButton(doc, menu, "looksbtn", looks, {400, -830}, listener(gallery, "LooksGallery", "open"))
      .anchored(1, -1);
}

}  // namespace

// Builds the document from top to bottom and copies it into the result at the end. The description
// supplies the names, sky, portrait, title, advert settings and reminder timing; the reminders'
// wording comes from the word tables.
BuiltScene buildLaunchScene(const LaunchDescription& l, const SoundBank& sounds,
                            const WordTables& words) {
  BuiltScene out;
  out.buildIndex = l.buildIndex;
  out.source = l.file.string();
  SceneDocument doc;
  SceneArt art(out, doc);
  // Starts the location text handed to the drawing and sound helpers, which add to it the part
  // concerned, such as "sky: " or "hero.".
  const std::string where = l.file.string() + ": ";

  SceneObject& sky = doc.object("sky");
  sky.with("sprite", sprite(art.add(drawBackground(l.name + "-sky", l.sky, where + "sky: ")), 0));
  sky.behaviour("strechSprite")["KeepAspectRatio"] = true;

  // The click of every button, kept for the scenes that follow.
  SceneObject& clicks = doc.object("btnsounds");
  // This object is also handed to the parents' corner and to the controller, so they share one
  // click sound.
  clicks.with("audio", {{"sound", useSound(doc, sounds, "click", where)}, {"volume", 0.8}});
  clicks.behaviour("dntdestory");
  cueMusic(doc, sounds, doc.object("music"), "menu", where);

  Json& ads = doc.object("ADScript").behaviour("ADScript");
  ads["isShowBanner"] = l.bannerShown;
  ads["isOnTop"] = l.bannerOnTop;

  // This run's two reminders, and the store's update offered once per run.
  Json& reminders = doc.object("reminders").behaviour("MyPushNotify");
  // In English; the game draws them in the parents' language.
  reminders["AllTitals"] = words.englishList("reminderTitles");
  reminders["AllDiscriptions"] = words.englishList("reminderTexts");
  reminders["MinutsAfterNotify"] = l.reminders.minutesUntilFirst;
  reminders["mycolor"] = rgba(l.reminders.tint.r, l.reminders.tint.g, l.reminders.tint.b);
  doc.object("update").behaviour("inAppUpdateM");

  // Made before the canvas because the play button's listener needs it; its own behaviour waits
  // until the panels it points to exist.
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
  // The 770 by 72 fill shares its centre with the 820 by 120 track, which leaves a rim of 25 units
  // at each end and 24 above and below. It starts empty, and the controller receives its id as
  // bartofill.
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
  // The same portrait as on the loading panel, 190 units lower, so it is drawn only once.
  doc.object("picture", menu).at(0, 40).with("image", uiImage(mirror, false));
  const Picture& play =
      art.get(art.add(drawRoundButton("button-play", "play", Colour{1, 0.31, 0.6}, 320)));
  SceneObject& playButton = doc.object("playbtn", menu);
  playButton.at(0, -600)
      .with("image", uiImage(play, true))
      .with("button", {{"onClick", Json::array({listener(controller, "loadingscene", "playbtn")})}})
      .with("tween", pulseTween(1.08, 0.6));

  // Needs both the canvas, which holds the gallery, and the menu, which gets the button that opens
  // it.
  looksGallery(doc, art, canvas, menu);
  addParentsCorner(doc, art, canvas, menu, clicks);
  addHint(doc, playButton, {.atOnce = true});
  addHintCoach(doc, art, canvas);

  Json& f = controller.behaviour("loadingscene");
  f["bartofill"] = loadingBar.id();
  f["mainmenu"] = menu.id();
  f["loadingscreen"] = loading.id();
  // The object with the click sound, not the play button, which reaches this controller through
  // its own listener.
  f["play"] = clicks.id();

  // Taken only now, since objects and fields added to the document after this would not be in the
  // result.
  out.scene = doc.json();
  return out;
}

}  // namespace makeover::content
