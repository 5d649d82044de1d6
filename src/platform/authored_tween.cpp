/*
 * Plays a list of steps by computing the object's state from the time within a cycle. play
 * captures the starting values once, step adds the frame time and wraps it into a cycle, and apply
 * walks the steps from the first to find each property. Because every frame starts again from the
 * captured base, later plays do not drift.
 */
#include "platform/authored_tween.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "platform/game_object.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace engine {

std::unique_ptr<Component> AuthoredTween::clone() const {
  return copySettings(*this, &AuthoredTween::steps, &AuthoredTween::loop, &AuthoredTween::cycles,
                      &AuthoredTween::playOnEnable, &AuthoredTween::onComplete);
}

double AuthoredTween::cycleLength() const {
  double total = 0;
  for (const AuthoredStep& s : steps) total += s.duration;
  return total;
}

// Looks for sprite, image and text in the same order as setAlpha; a different order could read one
// component's alpha and write another's.
float AuthoredTween::currentAlpha() const {
  const GameObject& o = gameObject();
  if (auto* s = o.get<SpriteRenderer>()) return s->color.a;
  if (auto* i = o.get<UiImage>()) return i->color.a;
  if (auto* t = o.get<Text>()) return t->color.a;
  return 1;
}

void AuthoredTween::setAlpha(float alpha) {
  GameObject& o = gameObject();
  if (auto* s = o.get<SpriteRenderer>()) {
    s->color.a = alpha;
  } else if (auto* i = o.get<UiImage>()) {
    i->color.a = alpha;
  } else if (auto* t = o.get<Text>()) {
    t->color.a = alpha;
  }
}

void AuthoredTween::play() {
  if (!captured_) {
    const GameObject& o = gameObject();
    base_ = {o.localPosition(), o.localScale(), o.localRotation(), currentAlpha()};
    captured_ = true;
  }
  // Only a finished tween is rewound. A paused one keeps time_ and cycle_ and goes on from there.
  if (finished_) {
    finished_ = false;
    time_ = 0;
    cycle_ = 0;
  }
  playing_ = true;
}

void AuthoredTween::pause() {
  playing_ = false;
}

void AuthoredTween::activated() {
  if (!playOnEnable) return;
  finished_ = true;  // start over
  play();
}

void AuthoredTween::apply(double t) {
  // Each property a step has reached so far, from where the step before on it left it.
  std::optional<Vec3> position, scale, rotation;
  std::optional<float> alpha;
  double stepStart = 0;
  for (const AuthoredStep& s : steps) {
    // Strictly less, so a zero-duration step at the very end still runs: after 2 s of steps, t = 2
    // reaches it and k is 1.
    if (t < stepStart) break;
    const float k = s.duration <= 0
                        ? 1.0f
                        : applyEase(s.ease, static_cast<float>((t - stepStart) / s.duration));
    switch (s.kind) {
      case AuthoredStep::Kind::Move:
        position = lerp(position.value_or(base_.position), s.to, k);
        break;
      case AuthoredStep::Kind::Scale:
        scale = lerp(scale.value_or(base_.scale), s.to, k);
        break;
      case AuthoredStep::Kind::Rotate:
        rotation = lerp(rotation.value_or(base_.rotation), s.to, k);
        break;
      case AuthoredStep::Kind::Fade:
        alpha = lerp(alpha.value_or(base_.alpha), s.alpha, k);
        break;
      case AuthoredStep::Kind::Wait:
        break;
    }
    stepStart += s.duration;
  }
  GameObject& o = gameObject();
  if (position) o.setLocalPosition(*position);
  if (scale) o.setLocalScale(*scale);
  if (rotation) o.setLocalRotation(*rotation);
  if (alpha) setAlpha(*alpha);
}

void AuthoredTween::step(double dt) {
  if (!playing_ || !gameObject().activeInHierarchy()) return;
  const double length = cycleLength();
  time_ += dt;
  bool ended = false;
  // The small slack absorbs rounding: ten frames of 0.1 s add up to slightly under 1, yet complete
  // a 1 s cycle.
  for (int turns = 0; time_ + 1e-9 >= length; ++turns) {
    // With cycles at 3, the cycle numbered 2 is the last; -1 never matches.
    const bool lastCycle = loop == LoopMode::Once || (cycles > 0 && cycle_ + 1 >= cycles);
    if (lastCycle || length <= 0) {
      time_ = length;
      ended = true;
      break;
    }
    if (turns == kMaxCyclesPerStep) {
      // Only code can make a cycle this much shorter than a frame (a scene file's steps last
      // at least limits::kMinTweenStepSeconds); the frame does not spin on it.
      time_ = std::fmod(time_, length);
      break;
    }
    time_ -= length;
    ++cycle_;
  }
  // Odd yoyo cycles run mirrored: 0.5 s into a 2 s cycle applies time 1.5.
  const bool backwards = loop == LoopMode::Yoyo && cycle_ % 2 == 1;
  apply(backwards ? length - time_ : time_);
  if (!ended) return;
  // Set before the call, so a method that plays this tween again restarts it from the beginning.
  playing_ = false;
  finished_ = true;
  if (!onComplete.method.empty()) {
    if (GameObject* target = onComplete.target.get()) {
      runtime().callMethod(*target, onComplete.component, onComplete.method, onComplete.argument);
    }
  }
}

}  // namespace engine
