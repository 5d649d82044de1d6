#include "driver/scene_survey.hpp"

#include "driver/motion_tracker.hpp"
#include "driver/scene_view.hpp"
#include "driver/screen_points.hpp"
#include "platform/behaviour.hpp"
#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "platform/press_targets.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

// The first live trigger in component order, or null.
const engine::Collider* liveTrigger(const engine::GameObject& o) {
  const engine::Collider* found = nullptr;
  o.forEach<engine::Collider>([&](const engine::Collider& c) {
    if (!found && c.trigger && c.live()) found = &c;
  });
  return found;
}

// Depth first: each child, then what lies below it.
const engine::Collider* tipBelow(const engine::GameObject& o) {
  for (const engine::GameObject* child : o.children()) {
    // A hidden child is skipped with everything below it.
    if (!child->activeInHierarchy()) continue;
    if (const engine::Collider* c = liveTrigger(*child)) return c;
    if (const engine::Collider* c = tipBelow(*child)) return c;
  }
  return nullptr;
}

bool screenPointOnScreen(engine::Runtime& rt, engine::Vec2 s) {
  return s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(rt.screen().width) &&
         s.y <= static_cast<float>(rt.screen().height);
}

bool worldPointOnScreen(engine::Runtime& rt, engine::Vec2 world) {
  return screenPointOnScreen(rt, worldToScreen(rt, world));
}

// Where a child holds a tool: by its handle, the end away from its working tip, as far out
// along the line from the tip through the middle of what takes the press as the press still
// lands on it (half-way from the middle to the far end at most); its middle, or wherever else
// the press lands, when nothing of the handle does.
std::optional<engine::Vec2> handlePoint(engine::Runtime& rt, const engine::PressTargets& presses,
                                        const engine::GameObject& tool) {
  const auto reached = reachablePoint(rt, presses, tool);
  if (!reached) return std::nullopt;
  const engine::Vec2 middle = pressCentre(rt, tool);
  const engine::Vec2 away = middle - worldToScreen(rt, tipOf(tool));
  for (const float out : {0.5f, 0.4f, 0.3f, 0.2f, 0.1f}) {
    const engine::Vec2 p = middle + away * out;
    if (screenPointOnScreen(rt, p) && presses.at(p) == &tool) return p;
  }
  return reached;
}

}  // namespace

bool takesPointer(const engine::GameObject& object) {
  bool takes = false;
  object.forEach<engine::Behaviour>(
      [&](const engine::Behaviour& b) { takes = takes || (b.enabled() && b.handlesPointer()); });
  return takes;
}

bool isDraggable(const engine::GameObject& object) {
  return object.activeInHierarchy() && !object.destroyPending() && takesPointer(object);
}

bool canTouch(const engine::GameObject& tool) {
  return tipBelow(tool) || liveTrigger(tool);
}

engine::Vec2 tipOf(const engine::GameObject& tool) {
  const engine::Collider* tip = tipBelow(tool);
  if (!tip) tip = liveTrigger(tool);
  // With no live trigger the object's own position stands in, so a caller that needs a real
  // contact must ask canTouch first.
  return tip ? tip->worldShape().center : tool.worldPosition().xy();
}

Survey surveyScene(engine::Runtime& rt, const SceneView& view, const MotionTracker& motion) {
  Survey survey;
  const engine::PressTargets presses(view.listed(), rt.camera());
  for (const ViewedObject& v : view.objects()) {
    engine::GameObject* o = v.object;
    if (!v.listed || !motion.atRest(*o)) continue;
    if (v.tool) {
      if (const auto at = handlePoint(rt, presses, *o)) survey.tools.push_back({o, *at});
      continue;
    }
    if (const auto* button = o->get<engine::Button>(); button && button->interactable) {
      if (const auto at = reachablePoint(rt, presses, *o)) survey.buttons.push_back({o, *at});
    }
    if (v.inTool) continue;
    o->forEach<engine::Collider>([&](engine::Collider& c) {
      if (c.trigger && c.live() && worldPointOnScreen(rt, c.worldShape().center)) {
        survey.targets.push_back(&c);
      }
    });
  }
  return survey;
}

}  // namespace makeover::driver
