/*
 * Finds the trigger overlaps that begin in a frame by sweeping shapes along straight paths. A step
 * snapshots the live triggers, carries over the overlaps in which neither side moved, then tests
 * the pairs in which at least one did. Each test becomes one point moving through a fixed region
 * that has both shapes' sizes added together, with -1 for no hit. The set of overlapping pairs
 * lasts from step to step and decides which overlaps are new. Colliders are held by plain pointer,
 * so each must be removed before it is destroyed.
 */
#include "detail/contact_system.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/collider.hpp"

namespace engine {

// What a shape covers, or a shape on its way covers this frame. Outside the unnamed namespace, as
// the system's entries hold it.
struct ContactBounds {
  float minx, maxx, miny, maxy;
};

namespace {

float dot(Vec2 a, Vec2 b) {
  return a.x * b.x + a.y * b.y;
}

// Entry of the segment r0 -> r0 + d into the disk of radius R around c.
float diskEntry(Vec2 r0, Vec2 d, Vec2 c, float R) {
  const Vec2 p = r0 - c;
  const float cc = dot(p, p) - R * R;
  // Starting inside or on the rim is a hit at time 0, even without motion; overlaps relies on
  // this.
  if (cc <= 0) return 0;
  const float a = dot(d, d);
  if (a == 0) return -1;
  const float b = 2 * dot(p, d);
  const float disc = b * b - 4 * a * cc;
  if (disc < 0) return -1;
  // The smaller root is where the path goes in. From (-3, 0) by (4, 0) into a unit disk at the
  // origin, cc = 8, a = 16, b = -24 and disc = 64, so t = 16 / 32 = 0.5.
  const float t = (-b - std::sqrt(disc)) / (2 * a);
  return (t >= 0 && t <= 1) ? t : -1;
}

// Entry of the segment into the box of half size h around the origin (slab method).
float boxEntry(Vec2 r0, Vec2 d, Vec2 h) {
  float tmin = 0, tmax = 1;
  const float r[2] = {r0.x, r0.y}, dd[2] = {d.x, d.y}, hh[2] = {h.x, h.y};
  for (int axis = 0; axis < 2; ++axis) {
    // Without motion on this axis the point is in the slab throughout or not at all, and there is
    // nothing to divide by.
    if (dd[axis] == 0) {
      if (std::abs(r[axis]) > hh[axis]) return -1;
      continue;
    }
    float t1 = (-hh[axis] - r[axis]) / dd[axis];
    float t2 = (hh[axis] - r[axis]) / dd[axis];
    if (t1 > t2) std::swap(t1, t2);
    // The point is in the box only while it is in both slabs, so the latest entry and the earliest
    // exit count.
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return -1;
  }
  return tmin;
}

// A negative time means no hit, so a plain minimum would prefer the misses.
float earliest(float a, float b) {
  if (a < 0) return b;
  if (b < 0) return a;
  return std::min(a, b);
}

// Entry of the segment into the box of half size h grown by a disk of radius R.
float roundedBoxEntry(Vec2 r0, Vec2 d, Vec2 h, float R) {
  // The rounded box is the union of two boxes, each widened along one axis, and four corner disks.
  // The earliest entry into a part is the entry into the whole.
  float t = boxEntry(r0, d, {h.x + R, h.y});
  t = earliest(t, boxEntry(r0, d, {h.x, h.y + R}));
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) t = earliest(t, diskEntry(r0, d, {sx * h.x, sy * h.y}, R));
  }
  return t;
}

// r0 is a's centre relative to b's, and d is its relative motion.
float regionEntry(const WorldShape& a, const WorldShape& b, Vec2 r0, Vec2 d) {
  if (a.circle && b.circle) return diskEntry(r0, d, {}, a.radius + b.radius);
  if (a.circle) return roundedBoxEntry(r0, d, b.half, a.radius);
  if (b.circle) return roundedBoxEntry(r0, d, a.half, b.radius);
  return boxEntry(r0, d, {a.half.x + b.half.x, a.half.y + b.half.y});
}

ContactBounds boundsOf(const WorldShape& s) {
  const Vec2 h = s.circle ? Vec2{s.radius, s.radius} : s.half;
  return {s.center.x - h.x, s.center.x + h.x, s.center.y - h.y, s.center.y + h.y};
}

// Calls `test` on every pair of entries of which at least one moved, each pair once.
template <class Entry, class Test>
void forEachPairWithMotion(std::vector<Entry>& entries, const Test& test) {
  std::vector<std::size_t> moving;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].moved) moving.push_back(i);
  }
  constexpr std::size_t kFewMoving = 32;
  if (moving.size() <= kFewMoving) {
    // A few tips moving over still dots: test each against everything.
    for (std::size_t m = 0; m < moving.size(); ++m) {
      const Entry& a = entries[moving[m]];
      for (std::size_t j = 0; j < entries.size(); ++j) {
        const Entry& b = entries[j];
        // A pair of two movers comes up twice and is kept for the lower index: with entries 2 and
        // 5 moving, 5 skips 2.
        if (&a == &b || (b.moved && j < moving[m])) continue;
        test(a, b);
      }
    }
  } else {
    // Much is moving (a zoom): sweep and prune over the swept bounds.
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.swept.minx < b.swept.minx; });
    for (std::size_t i = 0; i < entries.size(); ++i) {
      const Entry& a = entries[i];
      // In minx order, the first entry that starts beyond a's right edge ends the search, as the
      // later ones start no further left.
      for (std::size_t j = i + 1; j < entries.size() && entries[j].swept.minx <= a.swept.maxx;
           ++j) {
        if (a.moved || entries[j].moved) test(a, entries[j]);
      }
    }
  }
}

}  // namespace

float sweptEntry(const WorldShape& a0, const WorldShape& a1, const WorldShape& b0,
                 const WorldShape& b1) {
  // Holding b still and giving a the difference of both motions leaves the hit time unchanged.
  const Vec2 r0 = a0.center - b0.center;
  const Vec2 r1 = a1.center - b1.center;
  return regionEntry(a1, b1, r0, r1 - r0);
}

bool overlaps(const WorldShape& a, const WorldShape& b) {
  return regionEntry(a, b, a.center - b.center, {}) == 0;
}

// Serials 7 and 3 give (3 << 32) | 7 in either order. The halves stay apart only while serials fit
// in 32 bits.
std::uint64_t ContactSystem::key(const Collider& a, const Collider& b) {
  const std::uint64_t x = std::min(a.serial_, b.serial_), y = std::max(a.serial_, b.serial_);
  return (x << 32) | y;
}

void ContactSystem::add(Collider& c) {
  c.serial_ = nextSerial_++;
  c.wasLive_ = false;
  colliders_.push_back(&c);
  bySerial_.emplace(c.serial_, &c);
}

// Pairs with this serial stay in overlapping_ until the next step finds no entry for them and
// drops them. Serials are not reused, so such a pair cannot match a later collider.
void ContactSystem::remove(Collider& c) {
  std::erase(colliders_, &c);
  bySerial_.erase(c.serial_);
}

struct ContactSystem::Entry {
  Collider* c;
  WorldShape now, prev;
  bool moved, fresh;
  ContactBounds swept;
};

// Also stores each shape as the start of the next frame's path, so a second call in one step would
// lose the motion.
std::vector<ContactSystem::Entry> ContactSystem::liveTriggers() {
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (Collider* c : colliders_) {
    c->entry_ = -1;
    if (!c->trigger || !c->live()) {
      c->wasLive_ = false;
      continue;
    }
    c->entry_ = static_cast<int>(entries.size());
    const WorldShape now = c->worldShape();
    // A fresh trigger has no path yet: prev equals now, and it counts as moved so that it is
    // tested where it stands.
    const bool fresh = !c->wasLive_ || c->revived_;
    const WorldShape prev = fresh ? now : c->lastShape_;
    const ContactBounds a = boundsOf(now), b = boundsOf(prev);
    entries.push_back({c,
                       now,
                       prev,
                       fresh || !(now == prev),
                       fresh,
                       {std::min(a.minx, b.minx), std::max(a.maxx, b.maxx),
                        std::min(a.miny, b.miny), std::max(a.maxy, b.maxy)}});
    c->wasLive_ = true;
    c->revived_ = false;
    c->lastShape_ = now;
  }
  return entries;
}

std::vector<ContactEvent> ContactSystem::step() {
  std::vector<Entry> entries = liveTriggers();

  std::unordered_set<std::uint64_t> next;
  // Pairs where neither side moved keep their overlap as it was.
  auto entryOf = [&](std::uint64_t serial) -> const Entry* {
    auto it = bySerial_.find(serial);
    return it == bySerial_.end() || it->second->entry_ < 0
               ? nullptr
               : &entries[static_cast<std::size_t>(it->second->entry_)];
  };
  for (std::uint64_t k : overlapping_) {
    const Entry* a = entryOf(k >> 32);
    const Entry* b = entryOf(k & 0xffffffffu);
    if (a && b && !a->moved && !b->moved) next.insert(k);
  }

  std::vector<ContactEvent> events;
  auto test = [&](const Entry& a, const Entry& b) {
    if (b.swept.miny > a.swept.maxy || b.swept.maxy < a.swept.miny) return;
    if (b.swept.minx > a.swept.maxx || b.swept.maxx < a.swept.minx) return;
    const std::uint64_t k = key(*a.c, *b.c);
    const bool was = !a.fresh && !b.fresh && overlapping_.contains(k);
    if (!was) {
      const float t = sweptEntry(a.prev, a.now, b.prev, b.now);
      if (t >= 0) events.push_back({a.c, b.c, t});
    }
    // Only the end position is remembered. A shape crossed and left within the frame is reported
    // but not kept, so crossing it again reports it again.
    if (overlaps(a.now, b.now)) next.insert(k);
  };

  forEachPairWithMotion(entries, test);
  overlapping_ = std::move(next);

  // Equal times fall back to the pair key, so the result does not depend on the order in which
  // pairs were visited.
  std::sort(events.begin(), events.end(), [](const ContactEvent& x, const ContactEvent& y) {
    if (x.t != y.t) return x.t < y.t;
    return key(*x.a, *x.b) < key(*y.a, *y.b);
  });
  return events;
}

}  // namespace engine
