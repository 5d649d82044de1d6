#pragma once
// Reads a scene file (JSON) into objects. Everything is checked first: a bad file is refused
// with one clear message naming the file, the object and the field, and nothing of it stays.
//
// Format:
//   { "assets":  { "images": { NAME: { "file", "width", "height", "ppu" } },
//                  "sounds": { NAME: { "file", "length" } } },
//     "objects": [ OBJECT, ... ] }
//   OBJECT: { "id", "name", "tag", "active", "position", "rotation", "scale",
//             engine components ("sprite", "spriteMask", "circle", "box", "body", "audio",
//             "particles", "canvas", "image", "button", "text", "tween"),
//             "behaviours": [ { "class", "fields": { NAME: VALUE } } ], "children": [ ... ] }
// Objects and components are referred to by object id, images and sounds by asset name.

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class GameObject;
class Runtime;

class SceneLoadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class SceneLoader {
 public:
  explicit SceneLoader(Runtime& runtime) : runtime_(runtime) {}

  // Builds the scene's top-level objects, detached from the running scene and with no hook
  // run yet; throws SceneLoadError when the file is refused.
  std::vector<GameObject*> stage(const std::filesystem::path& file);
  std::vector<GameObject*> stage(const nlohmann::json& scene, const std::string& label);

 private:
  Runtime& runtime_;
};

}  // namespace engine
