/*
 * Collects a scene in memory, as a tree of objects and two tables of assets, and turns it into
 * JSON on request. Builders get objects from the document, chain setters on them and refer from
 * one to another by id, which is how listeners name their targets. `SceneDocument::json` walks the
 * tree from the roots down and changes nothing. The JSON type keeps insertion order, so the order
 * of the building calls also decides the order of the output.
 */
#include "scene_document.hpp"

#include <cmath>

namespace makeover::content {

namespace {
// Rounds to four decimals, so 0.123456 becomes 0.1235. A tiny negative such as -0.00001 rounds to
// -0.0, which equals 0 and is returned as plain 0.0 to keep "-0.0" out of the file.
double tidy(double v) {
  const double r = std::round(v * 10000.0) / 10000.0;
  return r == 0 ? 0.0 : r;
}
}  // namespace

Json vec(Point p) {
  return vec(p.x, p.y);
}

Json vec(double x, double y, double z) {
  return Json::array({tidy(x), tidy(y), tidy(z)});
}

Json rgba(double r, double g, double b, double a) {
  return Json::array({tidy(r), tidy(g), tidy(b), tidy(a)});
}

SceneObject::SceneObject(int id, std::string name) : id_(id), name_(std::move(name)) {}

SceneObject& SceneObject::at(Point p) {
  props_["position"] = vec(p);
  return *this;
}

SceneObject& SceneObject::at(double x, double y) {
  return at(Point{x, y});
}

SceneObject& SceneObject::anchored(double x, double y) {
  props_["anchor"] = Json::array({x, y});
  return *this;
}

SceneObject& SceneObject::scaled(double s) {
  props_["scale"] = vec(s, s, s);
  return *this;
}

SceneObject& SceneObject::scaled(double sx, double sy) {
  props_["scale"] = vec(sx, sy, 1);
  return *this;
}

SceneObject& SceneObject::rotated(double degrees) {
  props_["rotation"] = vec(0, 0, degrees);
  return *this;
}

SceneObject& SceneObject::tagged(std::string tag) {
  props_["tag"] = std::move(tag);
  return *this;
}

SceneObject& SceneObject::inactive() {
  props_["active"] = false;
  return *this;
}

// Setting a component again replaces its whole value; nothing is merged.
SceneObject& SceneObject::with(const std::string& component, Json value) {
  components_[component] = std::move(value);
  return *this;
}

// Each call appends a new entry, even for a class already there. The reference points into a
// vector, so fill the fields before adding another behaviour to the same object, which may move
// them.
Json& SceneObject::behaviour(const std::string& className) {
  behaviours_.emplace_back(className, Json::object());
  return behaviours_.back().second;
}

Json SceneObject::json() const {
  Json o = Json::object();
  o["id"] = id_;
  o["name"] = name_;
  for (const auto& [k, v] : props_.items()) o[k] = v;
  // Components share one level with the id, name and properties, so a component keyed like one of
  // those would overwrite it.
  for (const auto& [k, v] : components_.items()) o[k] = v;
  if (!behaviours_.empty()) {
    Json list = Json::array();
    for (const auto& [cls, fields] : behaviours_) {
      Json b = {{"class", cls}};
      if (!fields.empty()) b["fields"] = fields;
      list.push_back(std::move(b));
    }
    o["behaviours"] = std::move(list);
  }
  if (!children_.empty()) {
    Json kids = Json::array();
    for (const auto& c : children_) kids.push_back(c->json());
    o["children"] = std::move(kids);
  }
  return o;
}

SceneObject& SceneDocument::object(std::string name) {
  // Roots and children draw on the same counter, so an id is unique in the whole document. Holding
  // objects by unique_ptr keeps returned references valid while the lists grow.
  roots_.push_back(std::make_unique<SceneObject>(nextId_++, std::move(name)));
  return *roots_.back();
}

SceneObject& SceneDocument::object(std::string name, SceneObject& parent) {
  parent.children_.push_back(std::make_unique<SceneObject>(nextId_++, std::move(name)));
  return *parent.children_.back();
}

void SceneDocument::image(const ImageAsset& a) {
  // Assets are keyed by name: adding a name again replaces its entry.
  images_[a.name] = {
      {"file", a.file}, {"width", a.width}, {"height", a.height}, {"ppu", tidy(a.pixelsPerUnit)}};
}

void SceneDocument::sound(const std::string& name, const std::string& file, double seconds,
                          const std::string& group) {
  sounds_[name] = {{"file", file}, {"length", tidy(seconds)}};
  if (group != "effects") sounds_[name]["group"] = group;
}

Json SceneDocument::json() const {
  Json objects = Json::array();
  for (const auto& r : roots_) objects.push_back(r->json());
  return {{"assets", {{"images", images_}, {"sounds", sounds_}}}, {"objects", std::move(objects)}};
}

Json listener(const SceneObject& target, const std::string& className, const std::string& method) {
  return {{"target", target.id()}, {"component", className}, {"method", method}};
}

Json listener(const SceneObject& target, const std::string& className, const std::string& method,
              const SceneObject& argument) {
  Json l = listener(target, className, method);
  // The argument is written as the object's bare id, a number like any other in the file.
  l["argument"] = argument.id();
  return l;
}

}  // namespace makeover::content
