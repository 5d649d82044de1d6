/*
 * Keeps the last pose of each listed object with the frame it last changed in, and calls the
 * object at rest once that frame lies kRestFrames back. observe() counts the frames, has follow()
 * realign the poses when the view's generation changes, and then reads again only the objects that
 * moved or hang below one that did.
 */
#include "driver/motion_tracker.hpp"

#include "driver/scene_view.hpp"
#include "platform/authored_tween.hpp"
#include "platform/game_object.hpp"

namespace makeover::driver {

namespace {
// A parent's tween carries its children along, so the ancestors are asked too. A loop with a set
// number of cycles still counts as motion.
bool swaysForever(const engine::GameObject& o) {
  for (const engine::GameObject* p = &o; p; p = p->parent()) {
    const auto* t = p->get<engine::AuthoredTween>();
    if (t && t->isPlaying() && t->loop != engine::LoopMode::Once && t->cycles < 0) return true;
  }
  return false;
}
}  // namespace

void MotionTracker::follow(const SceneView& view) {
  std::vector<Pose> poses;
  std::unordered_map<std::uint64_t, std::size_t> at;
  poses.reserve(view.listed().size());
  for (const engine::GameObject* o : view.listed()) {
    auto old = at_.find(o->id());
    // An object just shown is still from now on; it has no pose to compare with yet.
    poses.push_back(old == at_.end()
                        ? Pose{o->worldPosition(), o->worldScale(), o->worldRotation(), frame_}
                        : poses_[old->second]);
    at.emplace(o->id(), poses.size() - 1);
  }
  poses_ = std::move(poses);
  at_ = std::move(at);
  generation_ = view.generation();
}

void MotionTracker::observe(const SceneView& view) {
  ++frame_;
  // Must come before the loop, which pairs listed[i] with poses_[i].
  if (view.generation() != generation_) follow(view);
  const std::vector<engine::GameObject*>& listed = view.listed();
  const std::vector<int>& parents = view.listedParents();
  moved_.assign(listed.size(), 0);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    const engine::GameObject& o = *listed[i];
    // Only what was moved, or lies under what was, can be somewhere else now.
    const int parent = parents[i];
    // Reads the parent's mark from this same pass, so the list must hold parents before their
    // children.
    moved_[i] = static_cast<char>(o.movedAt() > moveCount_ || (parent >= 0 && moved_[parent]));
    if (!moved_[i]) continue;
    const engine::Vec3 position = o.worldPosition(), scale = o.worldScale(),
                       rotation = o.worldRotation();
    Pose& p = poses_[i];
    if (!(p.position == position) || !(p.scale == scale) || !(p.rotation == rotation)) {
      p.stillSince = frame_;
    }
    p.position = position;
    p.scale = scale;
    p.rotation = rotation;
  }
  moveCount_ = view.moveCount();
}

bool MotionTracker::atRest(const engine::GameObject& object) const {
  auto it = at_.find(object.id());
  if (it == at_.end()) return false;
  // An object that changed in frame 20 is at rest from frame 30; one under an endless tween counts
  // from its first look.
  return frame_ - poses_[it->second].stillSince >= kRestFrames || swaysForever(object);
}

}  // namespace makeover::driver
