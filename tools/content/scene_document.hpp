#pragma once
// Writes one engine scene file: its assets and its tree of objects with their components and
// behaviours. Ids are given in creation order, so the same building steps always give the same
// file.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "geometry.hpp"

namespace makeover::content {

using Json = nlohmann::ordered_json;

Json vec(Point p);
Json vec(double x, double y, double z = 0);
Json rgba(double r, double g, double b, double a = 1);

class SceneObject {
 public:
  SceneObject(int id, std::string name);
  SceneObject(const SceneObject&) = delete;
  SceneObject& operator=(const SceneObject&) = delete;

  int id() const { return id_; }
  const std::string& name() const { return name_; }

  SceneObject& at(Point p);
  SceneObject& at(double x, double y);
  SceneObject& scaled(double s);
  SceneObject& scaled(double sx, double sy);
  SceneObject& rotated(double degrees);  // about z
  // An interface object kept to an edge of the view: per axis -1 (left, bottom), 0, 1 (right,
  // top).
  SceneObject& anchored(double x, double y);
  SceneObject& tagged(std::string tag);
  SceneObject& inactive();
  // An engine component by its scene-file key ("sprite", "circle", ...).
  SceneObject& with(const std::string& component, Json value);
  // A behaviour; returns its fields to fill.
  Json& behaviour(const std::string& className);

  const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
  Json json() const;

 private:
  friend class SceneDocument;
  int id_;
  std::string name_;
  Json props_ = Json::object();
  Json components_ = Json::object();
  std::vector<std::pair<std::string, Json>> behaviours_;
  std::vector<std::unique_ptr<SceneObject>> children_;
};

struct ImageAsset {
  std::string name;
  std::string file;  // relative to the content folder
  int width = 0, height = 0;
  double pixelsPerUnit = 100;
};

class SceneDocument {
 public:
  SceneObject& object(std::string name);                       // at the top level
  SceneObject& object(std::string name, SceneObject& parent);  // as the parent's last child

  void image(const ImageAsset& asset);
  // `group` is left out of the file for effects, the engine's default.
  void sound(const std::string& name, const std::string& file, double seconds,
             const std::string& group = "effects");

  Json json() const;

 private:
  int nextId_ = 1;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  Json images_ = Json::object();
  Json sounds_ = Json::object();
};

// A listener for a button's onClick list: a method of a behaviour on an object.
Json listener(const SceneObject& target, const std::string& className, const std::string& method);
Json listener(const SceneObject& target, const std::string& className, const std::string& method,
              const SceneObject& argument);

}  // namespace makeover::content
