#include "driver/scene_view.hpp"

#include "driver/scene_survey.hpp"
#include "platform/runtime.hpp"

namespace makeover::driver {

void SceneView::refresh(engine::Runtime& runtime) {
  sceneIndex_ = runtime.sceneIndex();
  objects_.clear();
  listed_.clear();
  const ViewedObject top{nullptr, true, true, false, false};
  for (engine::GameObject* root : runtime.roots()) visit(*root, top);
}

void SceneView::visit(engine::GameObject& o, const ViewedObject& parent) {
  ViewedObject v{&o, parent.shown && o.activeSelf(), false, false, false};
  v.listed = parent.listed && o.activeSelf() && !o.destroyPending();
  if (v.listed) {
    v.tool = takesPointer(o);
    v.inTool = parent.inTool || v.tool;
    listed_.push_back(&o);
  }
  objects_.push_back(v);
  for (engine::GameObject* child : o.children()) visit(*child, v);
}

}  // namespace makeover::driver
