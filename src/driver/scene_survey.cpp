#include "driver/scene_survey.hpp"

#include "driver/motion_tracker.hpp"
#include "driver/screen_points.hpp"
#include "platform/behaviour.hpp"
#include "platform/collider.hpp"
#include "platform/game_object.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

const engine::Collider* liveTrigger(const engine::GameObject& o) {
  for (const engine::Collider* c : o.getAll<engine::Collider>()) {
    if (c->trigger && c->live()) return c;
  }
  return nullptr;
}

// Depth first: each child, then what lies below it.
const engine::Collider* tipBelow(const engine::GameObject& o) {
  for (const engine::GameObject* child : o.children()) {
    if (!child->activeInHierarchy()) continue;
    if (const engine::Collider* c = liveTrigger(*child)) return c;
    if (const engine::Collider* c = tipBelow(*child)) return c;
  }
  return nullptr;
}

bool onScreen(engine::Runtime& rt, engine::Vec2 world) {
  const engine::Vec2 s = worldToScreen(rt, world);
  return s.x >= 0 && s.y >= 0 && s.x <= static_cast<float>(rt.screen().width) &&
         s.y <= static_cast<float>(rt.screen().height);
}

}  // namespace

bool isDraggable(const engine::GameObject& object) {
  if (!object.activeInHierarchy() || object.destroyPending()) return false;
  for (const engine::Behaviour* b : object.getAll<engine::Behaviour>()) {
    if (b->enabled() && b->handlesPointer()) return true;
  }
  return false;
}

bool insideTool(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    if (isDraggable(*p)) return true;
  }
  return false;
}

bool canTouch(const engine::GameObject& tool) {
  return tipBelow(tool) || liveTrigger(tool);
}

engine::Vec2 tipOf(const engine::GameObject& tool) {
  const engine::Collider* tip = tipBelow(tool);
  if (!tip) tip = liveTrigger(tool);
  return tip ? tip->worldShape().center : tool.worldPosition().xy();
}

Survey surveyScene(engine::Runtime& rt, const MotionTracker& motion) {
  Survey survey;
  for (engine::GameObject* o : rt.objects()) {
    if (!motion.atRest(*o)) continue;
    if (isDraggable(*o)) {
      if (const auto at = reachablePoint(rt, *o)) survey.tools.push_back({o, *at});
      continue;
    }
    if (const auto* button = o->get<engine::Button>(); button && button->interactable) {
      if (const auto at = reachablePoint(rt, *o)) survey.buttons.push_back({o, *at});
    }
    if (insideTool(*o)) continue;
    for (engine::Collider* c : o->getAll<engine::Collider>()) {
      if (c->trigger && c->live() && onScreen(rt, c->worldShape().center)) {
        survey.targets.push_back(c);
      }
    }
  }
  return survey;
}

}  // namespace makeover::driver
