/*
 * Moves object properties towards an end value, following a clock that it reads by reference and
 * does not advance. The starting calls append a tween to one list and return a handle to adjust
 * it. step() reads the start value once the delay is over, writes an eased value at each call, and
 * takes ended tweens off the list before it runs callbacks. The order of the list is the order of
 * writing and of callbacks.
 */
#include "platform/tweens.hpp"

#include "platform/ui.hpp"

namespace engine {

namespace {
// Tolerance in seconds for rounding in the clock: 0.1 added ten times is 0.9999999999999999, which
// still ends a tween due at 1.
constexpr double kEpsilon = 1e-9;

Vec3 read(const Tween& t, GameObject& o) {
  switch (t.property) {
    case TweenProperty::Position:
    case TweenProperty::PositionX:
      return o.localPosition();
    case TweenProperty::Scale:
      return o.localScale();
    case TweenProperty::Rotation:
      return o.localRotation();
    case TweenProperty::Fill:
      // A fill is a single number, carried in x.
      if (auto* img = dynamic_cast<UiImage*>(t.image.get())) return {img->fill, 0, 0};
      return {};
  }
  return {};
}

void write(const Tween& t, GameObject& o, Vec3 v) {
  switch (t.property) {
    case TweenProperty::Position:
      o.setLocalPosition(v);
      break;
    case TweenProperty::PositionX: {
      // y and z are taken afresh, so changes made to them by others during the tween survive.
      Vec3 p = o.localPosition();
      p.x = v.x;
      o.setLocalPosition(p);
      break;
    }
    case TweenProperty::Scale:
      o.setLocalScale(v);
      break;
    case TweenProperty::Rotation:
      o.setLocalRotation(v);
      break;
    case TweenProperty::Fill:
      if (auto* img = dynamic_cast<UiImage*>(t.image.get())) img->fill = v.x;
      break;
  }
}
}  // namespace

TweenHandle& TweenHandle::delay(double seconds) {
  tween_->delay = seconds;
  return *this;
}

TweenHandle& TweenHandle::ease(Ease ease) {
  tween_->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::onComplete(const Component* owner, std::function<void()> callback) {
  // An owner that was given and has since died must not look like no owner at all, so this is kept
  // apart from the reference.
  tween_->guarded = owner != nullptr;
  tween_->owner = Ref<Component>(const_cast<Component*>(owner));
  tween_->onComplete = std::move(callback);
  return *this;
}

TweenHandle& TweenHandle::onComplete(std::function<void()> callback) {
  return onComplete(nullptr, std::move(callback));
}

TweenHandle Tweens::start(GameObject& object, TweenProperty property, Vec3 to, double duration) {
  auto t = std::make_unique<Tween>();
  t->target = ObjectRef(&object);
  t->property = property;
  t->to = to;
  t->createdAt = clock_;
  t->duration = duration;
  tweens_.push_back(std::move(t));
  // The list holds pointers, so the tween stays put when the list grows. The handle is good until
  // step() or cancel() removes the tween.
  return TweenHandle(*tweens_.back());
}

TweenHandle Tweens::moveLocal(GameObject& o, Vec3 to, double d) {
  return start(o, TweenProperty::Position, to, d);
}
TweenHandle Tweens::moveLocalX(GameObject& o, float x, double d) {
  return start(o, TweenProperty::PositionX, {x, 0, 0}, d);
}
TweenHandle Tweens::scale(GameObject& o, Vec3 to, double d) {
  return start(o, TweenProperty::Scale, to, d);
}
TweenHandle Tweens::scale(GameObject& o, float s, double d) {
  return start(o, TweenProperty::Scale, {s, s, s}, d);
}
TweenHandle Tweens::rotate(GameObject& o, Vec3 r, double d) {
  return start(o, TweenProperty::Rotation, r, d);
}
TweenHandle Tweens::fill(UiImage& image, float to, double d) {
  TweenHandle h = start(image.gameObject(), TweenProperty::Fill, {to, 0, 0}, d);
  // start() has just put this tween at the back.
  tweens_.back()->image = Ref<Component>(&image);
  return h;
}

void Tweens::cancel(const GameObject& object) {
  std::erase_if(tweens_,
                [&object](const std::unique_ptr<Tween>& t) { return t->target.get() == &object; });
}

void Tweens::step() {
  const double now = clock_;
  // Tweens started by callbacks of this step begin with the next one.
  const std::size_t count = tweens_.size();
  std::vector<bool> finished(count, false);
  for (std::size_t i = 0; i < count; ++i) {
    Tween& t = *tweens_[i];
    GameObject* o = t.target.get();
    if (!o || (t.property == TweenProperty::Fill && !t.image)) {
      finished[i] = true;  // target destroyed: dropped without a callback
      continue;
    }
    const double startAt = t.createdAt + t.delay;
    if (now + kEpsilon < startAt) continue;
    if (!t.started) {
      t.started = true;
      // Read here and not in start(), so a delayed tween sets off from where earlier ones have
      // left the object.
      t.from = read(t, *o);
    }
    const double endAt = startAt + t.duration;
    // Created at 2 with delay 0.5 and duration 1, a tween runs from 2.5 to 3.5 and is halfway at
    // 3. A zero duration is done as soon as it starts, so the division below never meets it.
    const bool done = now + kEpsilon >= endAt;
    const float progress = done ? 1.0f : static_cast<float>((now - startAt) / t.duration);
    const float e = done ? 1.0f : applyEase(t.ease, progress);
    write(t, *o, lerp(t.from, t.to, e));
    if (done) finished[i] = true;
  }
  // Remove the finished ones first, so that callbacks see a consistent list, then run them in
  // creation order.
  std::vector<std::unique_ptr<Tween>> ended;
  std::vector<std::unique_ptr<Tween>> kept;
  kept.reserve(tweens_.size());
  for (std::size_t i = 0; i < tweens_.size(); ++i) {
    if (i < count && finished[i]) {
      ended.push_back(std::move(tweens_[i]));
    } else {
      kept.push_back(std::move(tweens_[i]));
    }
  }
  tweens_ = std::move(kept);
  for (auto& t : ended) {
    // An earlier callback in this loop may have destroyed the object or the owner, so both are
    // looked up only now.
    if (!t->onComplete || !t->target) continue;
    if (t->guarded && !t->owner) continue;
    try {
      t->onComplete();
    } catch (const std::exception& e) {
      // The error goes no further, so the remaining callbacks still run.
      if (errorSink_) errorSink_(e.what());
    }
  }
}

}  // namespace engine
