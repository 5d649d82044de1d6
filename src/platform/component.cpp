/*
 * Reaches the runtime through the owning object and announces changes of the enabled flag.
 */
#include "platform/component.hpp"

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"

namespace engine {

Runtime& Component::runtime() const {
  return owner_->runtime();
}

bool Component::beingDestroyed() const {
  // A component without an owner counts as being destroyed.
  return destroyRequested_ || destroyPending_ || !owner_ || owner_->beingDestroyed();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (owner_) owner_->runtime().layoutChanged();
  enabledChanged();
}

}  // namespace engine
