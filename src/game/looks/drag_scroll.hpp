#pragma once
// A column scrolled up and down by a finger, as on a phone: a press on this object, or on
// anything that forwards its presses here (ScrollGrip), then a drag moves `content` with the
// finger; let go, it glides on and slows to a stop. It never goes past its ends: the content's
// top stays where it was set up at the most, and its bottom no higher than the view's.

#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/math.hpp"
#include "platform/ref.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class DragScroll : public engine::Behaviour {
 public:
  static constexpr float kTapSlop = 30;       // canvas pixels a tap may move
  static constexpr float kSlowing = 5;        // of the glide's speed, per second
  static constexpr float kSlowestGlide = 20;  // canvas pixels a second: it stops

  // Set in the scene.
  engine::ObjectRef content;  // moved up and down; its place at set-up is the top
  float viewHeight = 1500;    // canvas pixels of the content that show at once

  // How tall the content is now, in canvas pixels; the content goes back to its top.
  void setContentHeight(float height);
  // The press held, or the one just let go, moved far enough to be a drag and not a tap.
  bool dragged() const { return moved_; }
  float offset() const { return offset_; }

  bool handlesPointer() const override { return true; }
  void onCreate() override;
  void onPointerDown(const engine::PointerEvent& e) override;
  void onPointerDrag(const engine::PointerEvent& e) override;
  void onPointerUp(const engine::PointerEvent& e) override;
  void onUpdate() override;

  static void registerClass(engine::ClassRegistry& registry);

 private:
  float canvasY(const engine::PointerEvent& e) const;
  void scrollTo(float offset);

  float top_ = 0;  // the content's local y at the top
  float contentHeight_ = 0;
  float offset_ = 0;  // how far the content has gone up
  bool held_ = false;
  bool moved_ = false;
  float pressY_ = 0;
  float pressOffset_ = 0;
  float lastY_ = 0;
  double lastAt_ = 0;
  float speed_ = 0;  // canvas pixels a second, up
};

// On something in a scrolled column that takes presses of its own (a button): its presses
// scroll the column too.
class ScrollGrip : public engine::Behaviour {
 public:
  engine::Ref<DragScroll> scroll;

  bool handlesPointer() const override { return true; }
  void onPointerDown(const engine::PointerEvent& e) override {
    if (scroll) scroll->onPointerDown(e);
  }
  void onPointerDrag(const engine::PointerEvent& e) override {
    if (scroll) scroll->onPointerDrag(e);
  }
  void onPointerUp(const engine::PointerEvent& e) override {
    if (scroll) scroll->onPointerUp(e);
  }
};

}  // namespace makeover
