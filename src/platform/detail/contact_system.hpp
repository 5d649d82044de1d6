#pragma once
#ifndef MAKEOVER_ENGINE_INTERNALS
#error "an engine internal: only the engine and its tests include it"
#endif
// Swept trigger contacts. Every frame, each collider that moved (or became live) is tested
// along its whole straight path against the others, so a fast stroke reports every area it
// crossed, in path order. An enter is reported once per overlap start.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace engine {

class Collider;
struct WorldShape;

struct ContactEvent {
  Collider* a;
  Collider* b;
  float t;  // where along this frame's motion the overlap began, 0..1
};

class ContactSystem {
 public:
  void add(Collider& collider);
  void remove(Collider& collider);
  // The enters of this frame, in path order. Updates the overlap bookkeeping.
  std::vector<ContactEvent> step();
  std::size_t size() const { return colliders_.size(); }

 private:
  struct Entry;  // a live trigger area's shapes this frame and the last
  static std::uint64_t key(const Collider& a, const Collider& b);
  // The live trigger areas, their shapes taken for this frame.
  std::vector<Entry> liveTriggers();
  std::vector<Collider*> colliders_;
  std::unordered_map<std::uint64_t, Collider*> bySerial_;
  std::unordered_set<std::uint64_t> overlapping_;
  std::uint64_t nextSerial_ = 1;
};

// First time t in [0, 1] at which `a`, moving from `a0` to `a1`, overlaps `b`, moving from
// `b0` to `b1` (the shapes keep their sizes), or a negative value when they never do.
float sweptEntry(const WorldShape& a0, const WorldShape& a1, const WorldShape& b0,
                 const WorldShape& b1);
bool overlaps(const WorldShape& a, const WorldShape& b);

}  // namespace engine
