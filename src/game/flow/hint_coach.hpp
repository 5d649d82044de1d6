#pragma once
// The scene's hint: a hand that shows a child the next thing to do, and a soft glow around a
// button to press. Of the scene's hints (Hint) whose object can be pressed now, still, on the
// screen and not covered, the lowest rank is the next thing to do. Its hand shows at once the
// first time where the hint asks for that, and otherwise once nothing has been touched and
// nothing new has come to do for 4 s; it goes at the touch.
//
// The hand for world objects is a sprite, the one for buttons lies on the canvas with the
// glow; the hints only say what to show, so that the hand's place is worked out in one place
// (hint_placement.hpp). With the parents' left-hand switch on it is a left hand.

#include <cstdint>
#include <optional>
#include <vector>

#include "flow/hint_placement.hpp"
#include "platform/behaviour.hpp"
#include "platform/game_object.hpp"
#include "platform/ref.hpp"

namespace engine {
class ClassRegistry;
class PressTargets;
}  // namespace engine

namespace makeover {

class Hint;

class HintCoach : public engine::Behaviour {
 public:
  static constexpr double kIdleSeconds = 4.0;
  // How often the coach looks for the next thing to do.
  static constexpr int kLookEveryFrames = 6;

  // Its child 0 is the hand's picture, with an authored tween the coach writes.
  engine::ObjectRef worldHand;
  // On the canvas: child 0 the glow, child 1 the hand's picture with an authored tween.
  engine::ObjectRef screenHand;

  void onSetup() override;
  // A hint made by code after the scene was set up joins the scene's hints.
  void add(Hint& hint);
  void onUpdate() override;

  // The hint showing now, or nullptr.
  const Hint* showing() const { return shown_ ? shownHint_.get() : nullptr; }

  static void registerClass(engine::ClassRegistry& registry);

 private:
  struct Candidate {
    Hint* hint = nullptr;
    hint_placement::HandGesture gesture;
    bool onCanvas = false;
    engine::Vec2 glowAt, glowSize;  // canvas pixels, for a button
  };

  std::optional<Candidate> nextThingToDo() const;
  std::optional<Candidate> gestureFor(Hint& hint, const engine::PressTargets& presses) const;
  void show(const Candidate& c);
  void hide();

  hint_placement::Hand hand_ = hint_placement::Hand::Right;  // the child's, read at set-up
  std::vector<engine::Ref<Hint>> hints_;
  std::vector<engine::Ref<Hint>> shownOnce_;  // every hint shown so far
  engine::Ref<Hint> chosen_;                  // the next thing to do at the last look
  std::optional<Candidate> lastLook_;
  engine::Ref<Hint> shownHint_;
  bool shown_ = false;
  hint_placement::HandGesture shownGesture_{};
  double chosenAt_ = 0;
  double touchedAt_ = 0;
  std::uint64_t frames_ = 0;
};

}  // namespace makeover
