#include "driver/motion_tracker.hpp"

#include "driver/scene_view.hpp"
#include "platform/authored_tween.hpp"
#include "platform/game_object.hpp"

namespace makeover::driver {

namespace {
bool swaysForever(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    const auto* t = p->get<engine::AuthoredTween>();
    if (t && t->isPlaying() && t->loop != engine::LoopMode::Once && t->cycles < 0) return true;
  }
  return false;
}
}  // namespace

void MotionTracker::observe(const SceneView& view) {
  ++frame_;
  for (const engine::GameObject* o : view.listed()) {
    const engine::Vec3 position = o->worldPosition(), scale = o->worldScale(),
                       rotation = o->worldRotation();
    auto [it, added] = poses_.try_emplace(o->id());
    Pose& p = it->second;
    const bool shown = added || p.seen + 1 != frame_;
    if (shown || !(p.position == position) || !(p.scale == scale) || !(p.rotation == rotation)) {
      p.stillSince = frame_;
    }
    p.position = position;
    p.scale = scale;
    p.rotation = rotation;
    p.seen = frame_;
  }
  std::erase_if(poses_, [this](const auto& entry) { return entry.second.seen != frame_; });
}

bool MotionTracker::atRest(const engine::GameObject& object) const {
  auto it = poses_.find(object.id());
  if (it == poses_.end() || it->second.seen != frame_) return false;
  return frame_ - it->second.stillSince >= kRestFrames || swaysForever(object);
}

}  // namespace makeover::driver
