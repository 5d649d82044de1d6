/*
 * Turns a finger's movement into an offset for `content` and lets it glide on after release. A
 * press records where finger and column stand, drags place the column relative to that record and
 * measure the speed, and `onUpdate` uses up the speed once the finger is off. Every move goes
 * through `scrollTo`, which holds the ends.
 */
#include "looks/drag_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

void DragScroll::onCreate() {
  if (content) top_ = content->localPosition().y;
}

void DragScroll::setContentHeight(float height) {
  contentHeight_ = std::max(0.0f, height);
  speed_ = 0;
  scrollTo(0);
}

float DragScroll::canvasY(const engine::PointerEvent& e) const {
  return runtime().camera().screenToCanvas(e.screen).y;
}

void DragScroll::scrollTo(float offset) {
  // Content 4000 tall in a view of 1500 scrolls from 0 to 2500; content shorter than the view
  // stays at 0.
  offset_ = std::clamp(offset, 0.0f, std::max(0.0f, contentHeight_ - viewHeight));
  if (!content) return;
  engine::Vec3 at = content->localPosition();
  at.y = top_ + offset_;
  content->setLocalPosition(at);
}

void DragScroll::onPointerDown(const engine::PointerEvent& e) {
  held_ = true;
  moved_ = false;
  speed_ = 0;
  pressY_ = lastY_ = canvasY(e);
  pressOffset_ = offset_;
  lastAt_ = runtime().time();
}

void DragScroll::onPointerDrag(const engine::PointerEvent& e) {
  if (!held_) return;
  const float y = canvasY(e);
  if (std::abs(y - pressY_) > kTapSlop) moved_ = true;
  if (!moved_) return;
  const double now = runtime().time();
  // Two drag events at the same time would otherwise divide by zero.
  if (now > lastAt_) {
    // The speed of the last few frames, smoothed, for the glide.
    const float frameSpeed = static_cast<float>((y - lastY_) / (now - lastAt_));
    speed_ = 0.6f * frameSpeed + 0.4f * speed_;
  }
  lastY_ = y;
  lastAt_ = now;
  scrollTo(pressOffset_ + (y - pressY_));
}

void DragScroll::onPointerUp(const engine::PointerEvent&) {
  held_ = false;
  if (!moved_) speed_ = 0;
}

void DragScroll::onUpdate() {
  if (held_ || speed_ == 0) return;
  const float step = static_cast<float>(engine::Runtime::kFrameSeconds);
  scrollTo(offset_ + speed_ * step);
  // At a `kSlowing` of 5, about 0.7% of the speed (e^-5) is left after one second.
  speed_ *= std::exp(-kSlowing * step);
  const float limit = std::max(0.0f, contentHeight_ - viewHeight);
  if (std::abs(speed_) < kSlowestGlide || offset_ <= 0 || offset_ >= limit) speed_ = 0;
}

void DragScroll::registerClass(engine::ClassRegistry& registry) {
  registry.add<DragScroll>("DragScroll")
      .field("content", &DragScroll::content)
      .field("viewHeight", &DragScroll::viewHeight);
}

}  // namespace makeover
