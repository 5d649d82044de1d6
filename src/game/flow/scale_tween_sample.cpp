/*
 * Starts one scale tween in onSetup and hands its end to logCompletion, which is also registered
 * as a method so that it can be called by name.
 */
#include "flow/scale_tween_sample.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void ScaleTweenSample::onSetup() {
  runtime().tweens().scale(gameObject(), engine::Vec3{9, 0, 20}, 0.5).onComplete(this, [this] {
    logCompletion();
  });
}

void ScaleTweenSample::logCompletion() {
  runtime().log().write("complete");
}

void ScaleTweenSample::registerClass(engine::ClassRegistry& registry) {
  registry.add<ScaleTweenSample>("doTsample").method("comlete", &ScaleTweenSample::logCompletion);
}

}  // namespace makeover
