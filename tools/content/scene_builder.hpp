#pragma once
// What every scene builder works on: the built scene it fills from one description, the scene
// document it writes and the pictures it collects for it, and the roots every game scene has.

#include <string>
#include <utility>

#include "art/interface_art.hpp"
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

  // The stamp templates' root, far off the screen (templates are live sprite masks and reveal
  // nothing there), with the mask holder as its first child, and the picture every stamp shows.
  void makeTemplates() {
    templates_ = &doc_.object("templates");
    templates_->at({100, 0});
    holder_ = &doc_.object("maskholder", *templates_);
    dab_ = art_.add(drawStampDab("stamp-dab"));
  }
  // The shared buttons' sounds and behaviour object, and the canvas the interface lies on.
  void makeInterfaceRoots() {
    clicks_ = &doc_.object("btnsounds");
    uibtns_ = &doc_.object("uibtns");
    canvas_ = &doc_.object("canvas");
    canvas_->with("canvas", Json::object());
  }

  BuiltScene out_;
  SceneDocument doc_;
  SceneArt art_;
  SceneObject *templates_{}, *holder_{}, *clicks_{}, *uibtns_{}, *canvas_{};
  std::string dab_;
};

}  // namespace makeover::content
