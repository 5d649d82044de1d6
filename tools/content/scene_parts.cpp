/*
 * Builds the objects, components and tweens that several scenes share, as JSON in a SceneDocument.
 * Pictures go through SceneArt: add records one under its name in the document's images and in the
 * scene's picture list, and get reads it back, so get(add(...)) yields the stored picture whether
 * or not it was new. The component helpers return plain Json, which the object builders attach to
 * objects and wire together by object ids.
 */
#include "scene_parts.hpp"

#include "art/accessory_art.hpp"
#include "art/interface_art.hpp"
#include "content_error.hpp"
#include "dot_layout.hpp"

namespace makeover::content {

// The name alone decides what counts as the same picture: a second one under a known name is
// dropped, even if it was drawn differently, and the stored one's name is returned.
std::string SceneArt::add(Picture picture) {
  for (const Picture& p : scene_.pictures) {
    if (p.name == picture.name) return p.name;
  }
  // The asset must be taken before the picture is moved into the list; after the move the name has
  // to come from the stored picture.
  document_.image(picture.asset());
  scene_.pictures.push_back(std::move(picture));
  return scene_.pictures.back().name;
}

const Picture& SceneArt::get(const std::string& name) const {
  for (const Picture& p : scene_.pictures) {
    if (p.name == name) return p;
  }
  throw ContentError("no picture named \"" + name + "\" was drawn for " + scene_.source);
}

std::string place(const std::string& where) {
  // "spa.json: room: " becomes "spa.json: room"; text without the closing ": " comes back
  // unchanged.
  return where.size() >= 2 && where.ends_with(": ") ? where.substr(0, where.size() - 2) : where;
}

void checkShapeCoverage(const CoverageJob& job) {
  const double share =
      coveredShare(rasteriseForCoverage(job.painted), job.stamps, job.radius, kVisibleAlpha);
  // The share is a fraction, turned into percent only for the message; one exactly at the required
  // value passes.
  if (share < kRequiredCoverage) {
    throw ContentError(job.label + ": stamps on all its dots cover " + number(share * 100) +
                       "% of what the layer paints, below " + number(kRequiredCoverage * 100) +
                       "%");
  }
}

// `where` must bring its own closing ": ", as it is put straight before the message. The name
// comes back so that the call can stand directly as a field's value, as in cueMusic.
std::string useSound(SceneDocument& document, const SoundBank& sounds, const std::string& name,
                     const std::string& where) {
  auto it = sounds.find(name);
  if (it == sounds.end()) {
    throw ContentError(where + "the sound \"" + name +
                       "\" is missing from sounds/sounds.json (tools/make-sounds makes it)");
  }
  document.sound(name, it->second.file, it->second.seconds, it->second.group);
  return name;
}

void cueMusic(SceneDocument& document, const SoundBank& sounds, SceneObject& on,
              const std::string& loop, const std::string& where) {
  on.behaviour("MusicCue")["loop"] = useSound(document, sounds, "music-" + loop, where);
}

SceneObject& addButton(SceneDocument& document, SceneObject& parent, const std::string& name,
                       const Picture& picture, Point at, Json onClick) {
  SceneObject& b = document.object(name, parent);
  b.at(at)
      .with("image", uiImage(picture, true))
      .with("button", {{"onClick", Json::array({std::move(onClick)})}});
  return b;
}

TopButtons addTopButtons(SceneDocument& document, SceneArt& art, SceneObject& canvas,
                         SceneObject& buttons) {
  const Colour homeViolet{0.6, 0.36, 0.96}, soundBlue{0.22, 0.71, 1.0};
  SceneObject& top = document.object("topbuttons", canvas);
  const Picture& home = art.get(art.add(drawRoundButton("button-home", "home", homeViolet, 170)));
  addButton(document, top, "backbtn", home, {-425, 835},
            listener(buttons, "Uibtns", "returnToselection"))
      .anchored(-1, 1);
  // Both sound pictures are added though the button starts with only the first, because the
  // behaviour's fields name them both.
  const std::string soundOn =
      art.add(drawRoundButton("button-sound-on", "sound-on", soundBlue, 170));
  const std::string soundOff =
      art.add(drawRoundButton("button-sound-off", "sound-off", soundBlue, 170));
  SceneObject& soundButton = addButton(document, top, "soundbtn", art.get(soundOn), {425, 835},
                                       listener(buttons, "Uibtns", "soundfun"));
  soundButton.anchored(1, 1);
  Json& ui = buttons.behaviour("Uibtns");
  ui["sounfbtn"] = soundButton.id();
  ui["onsound"] = soundOn;
  ui["offsound"] = soundOff;
  return {&top, &ui};
}

SceneObject& addGrownupText(SceneDocument& document, SceneObject& parent,
                            const GrownupTextPlace& place) {
  SceneObject& o = document.object(place.name, parent);
  const Colour& c = place.colour;
  o.at(place.at).with("text", {{"text", ""},
                               {"fontSize", place.fontSize},
                               {"color", rgba(c.r, c.g, c.b)},
                               {"size", Json::array({place.box.x, place.box.y})}});
  if (!place.key.empty()) o.behaviour("GrownupText")["key"] = place.key;
  return o;
}

// One step is enough: the yoyo loop plays it back to the starting scale, so pulseTween(1.08, 0.5)
// takes half a second each way.
Json pulseTween(double to, double seconds) {
  return {{"steps", Json::array({{{"kind", "scale"},
                                  {"to", vec(to, to, 1)},
                                  {"duration", seconds},
                                  {"ease", "InOutQuad"}}})},
          {"loop", "yoyo"},
          {"playOnEnable", true}};
}

Json fadePulseTween(double low, double seconds) {
  return {{"steps",
           Json::array(
               {{{"kind", "fade"}, {"alpha", low}, {"duration", seconds}, {"ease", "InOutQuad"}}})},
          {"loop", "yoyo"},
          {"playOnEnable", true}};
}

Json slideTween(Point to, double seconds) {
  return {{"steps", Json::array({{{"kind", "move"}, {"to", vec(to)}, {"duration", seconds}}})}};
}

Json sprite(const std::string& image, int order, const char* mask, bool drawn) {
  Json s = {{"image", image}, {"order", order}};
  // This compares text, so `mask` must not be null. The mask and drawn keys are written only when
  // they differ from the parameters' defaults.
  if (std::string(mask) != "None") s["mask"] = mask;
  if (!drawn) s["drawn"] = false;
  return s;
}

void backdrop(SceneObject& object, const std::string& image, int order) {
  object.with("sprite", sprite(image, order));
  object.behaviour("strechSprite")["KeepAspectRatio"] = true;
}

Json particles(const std::string& image, Json colour, const Emission& e) {
  Json p = {{"image", image},           {"color", std::move(colour)}, {"rate", e.rate},
            {"lifetime", e.lifetime},   {"speed", e.speed},           {"spread", e.spread},
            {"direction", e.direction}, {"gravity", e.gravity},       {"size", e.size}};
  if (e.playing) p["playing"] = true;
  return p;
}

// The two hints live apart: hinthand under the coach object as a sprite, hinttap under the canvas
// as interface images. Both start inactive, and the HintCoach fields hold their ids.
void addHintCoach(SceneDocument& document, SceneArt& art, SceneObject& canvas) {
  constexpr int kOverEverything = 90;  // sorting order: over every tool and lens
  const Picture& hand = art.get(art.add(drawPointingHand("hint-hand")));
  SceneObject& coach = document.object("hints");
  coach.tagged("hint");
  SceneObject& world = document.object("hinthand", coach);
  world.tagged("hint").inactive();
  document.object("hand", world).tagged("hint").with("sprite", sprite(hand.name, kOverEverything));

  SceneObject& screen = document.object("hinttap", canvas);
  screen.tagged("hint").inactive();
  const Picture& glow = art.get(art.add(drawHintGlow("hint-glow", 200)));
  document.object("glow", screen)
      .tagged("hint")
      .with("image", uiImage(glow, false))
      .with("tween", pulseTween(1.08, 0.5));
  // The hand is measured in world units, so its bounds are scaled to canvas pixels here instead of
  // going through uiImage. Like the glow, it is no raycast target, so presses reach the button
  // beneath.
  const Bounds b = hand.svg.bounds();
  document.object("hand", screen)
      .tagged("hint")
      .with("image", {{"picture", hand.name},
                      {"size", Json::array({b.width() * kScreenPixelsPerUnit,
                                            b.height() * kScreenPixelsPerUnit})},
                      {"raycastTarget", false}});

  Json& f = coach.behaviour("HintCoach");
  f["worldHand"] = world.id();
  f["screenHand"] = screen.id();
}

// Each call makes a child of its own, so one target may carry several hints, as the spa's trimmer
// does for the brow hairs and the upper lip. `goals` must already be built, since its id is
// stored.
SceneObject& addHint(SceneDocument& document, SceneObject& target, const HintOn& hint) {
  SceneObject& h = document.object("hint", target);
  h.tagged("hint").at(hint.tipAt);
  Json& f = h.behaviour("Hint");
  if (hint.rank != 0) f["rank"] = hint.rank;
  if (hint.goals) f["goals"] = hint.goals->id();
  if (hint.atOnce) f["atOnce"] = true;
  return h;
}

Json uiImage(const Picture& picture, bool catchesPresses) {
  Json i = {{"picture", picture.name}, {"size", picture.canvasSize()}};
  if (!catchesPresses) i["raycastTarget"] = false;
  return i;
}

}  // namespace makeover::content
