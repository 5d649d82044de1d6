#pragma once
// Reaching scene objects by child index, as the scenes lay them out, and the tool above a tip.
// A missing one is a fault of the scene content, reported like any missing reference.

#include <string>

#include "platform/game_object.hpp"

namespace makeover {

inline engine::GameObject& childOf(engine::GameObject& parent, std::size_t index) {
  engine::GameObject* c = parent.child(index);
  if (!c) throw engine::MissingReference("child " + std::to_string(index) + " of " + parent.name());
  return *c;
}

// The tool a tip belongs to: the tip's parent.
inline engine::GameObject& toolHolding(const engine::GameObject& tip) {
  engine::GameObject* parent = tip.parent();
  if (!parent) throw engine::MissingReference("the tool holding " + tip.name());
  return *parent;
}

inline engine::GameObject& lastChildOf(engine::GameObject& parent) {
  if (parent.childCount() == 0) throw engine::MissingReference("a child of " + parent.name());
  return *parent.child(parent.childCount() - 1);
}

}  // namespace makeover
