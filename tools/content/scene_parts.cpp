#include "scene_parts.hpp"

#include "content_error.hpp"

namespace makeover::content {

std::string SceneArt::add(Picture picture) {
  for (const Picture& p : scene_.pictures) {
    if (p.name == picture.name) return p.name;
  }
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

std::string useSound(SceneDocument& document, const SoundBank& sounds, const std::string& name,
                     const std::string& where) {
  auto it = sounds.find(name);
  if (it == sounds.end()) {
    throw ContentError(where + "the sound \"" + name +
                       "\" is missing from sounds/sounds.json (tools/make-sounds makes it)");
  }
  document.sound(name, it->second.file, it->second.seconds);
  return name;
}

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

Json dragTween(Point to, double seconds) {
  return {{"steps",
           Json::array(
               {{{"kind", "move"}, {"to", vec(to)}, {"duration", seconds}, {"ease", "InOutQuad"}},
                {{"kind", "wait"}, {"duration", 0.35}}})},
          {"loop", "loop"},
          {"playOnEnable", true}};
}

Json sprite(const std::string& image, int order, const char* mask, bool drawn) {
  Json s = {{"image", image}, {"order", order}};
  if (std::string(mask) != "None") s["mask"] = mask;
  if (!drawn) s["drawn"] = false;
  return s;
}

Json uiImage(const Picture& picture, bool catchesPresses) {
  Json i = {{"picture", picture.name}, {"size", picture.canvasSize()}};
  if (!catchesPresses) i["raycastTarget"] = false;
  return i;
}

}  // namespace makeover::content
