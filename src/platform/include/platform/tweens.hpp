#pragma once
// Tweens run by code: an object's local position (all axes or x only), scale, rotation, or an
// interface image's fill amount, over simulated seconds.
//
// A tween takes its start value when it starts (after its delay), keeps running while its
// object is inactive, and is dropped silently (no callback) when its object is destroyed.
// Several tweens on one property all apply, in creation order. The completion callback runs
// once, in the frame the tween ends.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/component.hpp"
#include "platform/ease.hpp"
#include "platform/game_object.hpp"

namespace engine {

class UiImage;

enum class TweenProperty { Position, PositionX, Scale, Rotation, Fill };

struct Tween {
  ObjectRef target;
  Ref<Component> image;  // the UiImage of a fill tween
  TweenProperty property = TweenProperty::Position;
  Vec3 from{}, to{};
  double createdAt = 0, delay = 0, duration = 0;
  Ease ease = Ease::OutQuad;
  bool started = false;
  bool guarded = false;  // the callback belongs to a component that must still live
  Ref<Component> owner;  // that component
  std::function<void()> onComplete;
};

// Returned by the starting calls, to set the delay, easing and callback at once.
class TweenHandle {
 public:
  explicit TweenHandle(Tween& tween) : tween_(&tween) {}
  TweenHandle& delay(double seconds);
  TweenHandle& ease(Ease ease);
  // The callback does not run when `owner` has been destroyed by then.
  TweenHandle& onComplete(const Component* owner, std::function<void()> callback);
  TweenHandle& onComplete(std::function<void()> callback);

 private:
  Tween* tween_;
};

class Tweens {
 public:
  explicit Tweens(const double& clock) : clock_(clock) {}

  TweenHandle moveLocal(GameObject& object, Vec3 to, double duration);
  TweenHandle moveLocalX(GameObject& object, float x, double duration);
  TweenHandle scale(GameObject& object, Vec3 to, double duration);
  TweenHandle scale(GameObject& object, float uniform, double duration);
  TweenHandle rotate(GameObject& object, Vec3 eulerDegrees, double duration);
  TweenHandle fill(UiImage& image, float to, double duration);

  // Drops every tween of `object`, running or waiting for its delay, without its callback.
  void cancel(const GameObject& object);

  // Advances every tween to the current time; runs callbacks of those that end.
  void step();
  std::size_t activeCount() const { return tweens_.size(); }
  // Where the errors thrown by completion callbacks are reported.
  void setErrorSink(std::function<void(const char*)> sink) { errorSink_ = std::move(sink); }

 private:
  TweenHandle start(GameObject& object, TweenProperty property, Vec3 to, double duration);
  const double& clock_;
  std::function<void(const char*)> errorSink_;
  std::vector<std::unique_ptr<Tween>> tweens_;
};

}  // namespace engine
