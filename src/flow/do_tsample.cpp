/*
 * Starts a half-second scale tween on its object at setup and writes a log line through comlete()
 * when the tween completes.
 */
#include "flow/do_tsample.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void doTsample::onSetup() {
  runtime().tweens().scale(gameObject(), engine::Vec3{9, 0, 20}, 0.5).onComplete(this, [this] {
    comlete();
  });
}

void doTsample::comlete() {
  runtime().log().write("complete");
}

void doTsample::registerClass(engine::ClassRegistry& registry) {
  registry.add<doTsample>("doTsample").method("comlete", &doTsample::comlete);
}

}  // namespace makeover
