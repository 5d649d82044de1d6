#include "platform/component.hpp"

#include "platform/game_object.hpp"

namespace engine {

Runtime& Component::runtime() const {
  return owner_->runtime();
}

bool Component::beingDestroyed() const {
  return destroyRequested_ || destroyPending_ || !owner_ || owner_->beingDestroyed();
}

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  enabledChanged();
}

}  // namespace engine
