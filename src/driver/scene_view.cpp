/*
 * Flattens the object tree into lists that the watches and the survey read instead of walking it
 * themselves. refresh decides whether a new walk is needed, and visit fills the lists depth first,
 * handing each object's flags down to its children. The lists hold plain pointers into the scene,
 * so call refresh before reading them in a new frame.
 */
#include "driver/scene_view.hpp"

#include "driver/scene_survey.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

void SceneView::refresh(engine::Runtime& runtime) {
  // Taken before the early return, so the move count is current even when the walk is skipped.
  moveCount_ = runtime.moveCount();
  if (walked_ && runtime.layoutVersion() == layoutVersion_ && runtime.sceneIndex() == sceneIndex_) {
    return;
  }
  walked_ = true;
  layoutVersion_ = runtime.layoutVersion();
  ++generation_;
  sceneIndex_ = runtime.sceneIndex();
  objects_.clear();
  listed_.clear();
  listedParents_.clear();
  drawnState_.clear();
  circles_.clear();
  // Stands in for a parent above the roots: shown and listed, so that a root's own state decides,
  // and not part of a tool.
  const ViewedObject top{nullptr, true, true, false, false};
  for (engine::GameObject* root : runtime.roots()) visit(*root, top, -1);
}

void SceneView::visit(engine::GameObject& o, const ViewedObject& parent, int parentPlace) {
  ViewedObject v{&o, parent.shown && o.activeSelf(), false, false, false};
  // Being hidden or about to be destroyed passes down: nothing below such an object is listed. A
  // listed child therefore has a listed parent or is a root.
  v.listed = parent.listed && o.activeSelf() && !o.destroyPending();
  if (v.listed) {
    v.tool = takesPointer(o);
    v.inTool = parent.inTool || v.tool;
    // Parents are added before their children, an order MotionTracker relies on when it passes
    // movement down.
    listed_.push_back(&o);
    listedParents_.push_back(parentPlace);
  }
  const int place = v.listed ? static_cast<int>(listed_.size()) - 1 : -1;
  if (v.shown) {
    o.forEach<engine::Component>([&](const engine::Component& c) {
      switch (c.kind()) {
        case engine::ComponentKind::SpriteRenderer:
        case engine::ComponentKind::Button:
        case engine::ComponentKind::UiImage:
          drawnState_.push_back(&c);
          break;
        default:
          break;
      }
    });
  }
  if (v.listed && !v.inTool) {
    o.forEach<engine::CircleCollider>(
        [&](const engine::CircleCollider& c) { circles_.push_back(&c); });
  }
  objects_.push_back(v);
  for (engine::GameObject* child : o.children()) visit(*child, v, place);
}

}  // namespace makeover::driver
