#pragma once
// What every scene builder works on: the built scene it fills from one description, the scene
// document it writes and the pictures it collects for it.

#include <string>
#include <utility>

#include "built_scene.hpp"
#include "description.hpp"
#include "scene_document.hpp"
#include "scene_parts.hpp"

namespace makeover::content {

class SceneBuilder {
 public:
  SceneBuilder(const SceneBuilder&) = delete;
  SceneBuilder& operator=(const SceneBuilder&) = delete;

 protected:
  explicit SceneBuilder(const SceneEntry& entry) : art_(out_, doc_) {
    out_.buildIndex = entry.buildIndex;
    out_.source = entry.file.string();
  }
  ~SceneBuilder() = default;

  // The scene with its document written out; the builder is spent.
  BuiltScene finish() {
    out_.scene = doc_.json();
    return std::move(out_);
  }
  const Picture& get(const std::string& name) const { return art_.get(name); }

  BuiltScene out_;
  SceneDocument doc_;
  SceneArt art_;
};

}  // namespace makeover::content
