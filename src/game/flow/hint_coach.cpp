/*
 * Picks the next thing to do from the scene's hints and plays a hand gesture over it. While
 * nothing is touched, onUpdate looks every few frames: nextThingToDo ranks the hints, and
 * gestureFor decides whether one can be pressed and where the hand goes. The answer is compared
 * with the previous look, and a hand is shown where the place held still between the two. show and
 * hide switch the hand objects and keep shown_ and shownHint_ in step with them.
 */
#include "flow/hint_coach.hpp"

#include <algorithm>
#include <cmath>

#include "flow/hint.hpp"
#include "flow/player_switches.hpp"
#include "makeup/core/children.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/collider.hpp"
#include "platform/press_targets.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover {

namespace {

using engine::AuthoredStep;
using engine::Vec2;
using engine::Vec3;
using Kind = AuthoredStep::Kind;

constexpr std::size_t kGlowChild = 0;
constexpr std::size_t kCanvasHandChild = 1;
// The hand's picture is square about its fingertip; the cuff reaches this share of the way
// down to its edge.
constexpr float kHandReachShare = 0.85f;

// Places that differ by less than this are the same: a hand shows only where things are still.
constexpr float kStillWorld = 0.01f;
// In canvas pixels, while the limit above is in world units; samePlace picks between them.
constexpr float kStillCanvas = 2.0f;

AuthoredStep step(Kind kind, Vec3 to, double seconds, engine::Ease ease = engine::Ease::InOutQuad) {
  AuthoredStep s;
  s.kind = kind;
  s.to = to;
  s.duration = seconds;
  s.ease = ease;
  return s;
}

AuthoredStep fade(float alpha, double seconds) {
  AuthoredStep s = step(Kind::Fade, {}, seconds);
  s.alpha = alpha;
  return s;
}

AuthoredStep wait(double seconds) {
  return step(Kind::Wait, {}, seconds);
}

// A tap comes in, rests on the target a moment and backs off; a drag fades in where the finger
// takes the object, travels, and fades out at the goal.
std::vector<AuthoredStep> motionOf(const hint_placement::HandGesture& g, bool press) {
  // One round takes 1.4 s. The alpha is set to 1 first because a drag shown earlier with the same
  // picture may have left it faded.
  if (press) {
    return {step(Kind::Move, g.from, 0),    fade(1, 0), step(Kind::Move, g.to, 0.35), wait(0.25),
            step(Kind::Move, g.from, 0.35), wait(0.45)};
  }
  // The motion loops, so the two steps of no length put the hand back at its start, unseen, before
  // it fades in. One round takes 2.2 s.
  return {step(Kind::Move, g.from, 0),
          fade(0, 0),
          fade(1, 0.2),
          step(Kind::Move, g.to, 1.1),
          wait(0.35),
          fade(0, 0.3),
          wait(0.25)};
}

float gap(Vec3 a, Vec3 b) {
  return std::hypot(a.x - b.x, a.y - b.y);
}

bool samePlace(const hint_placement::HandGesture& a, const hint_placement::HandGesture& b,
               bool onCanvas) {
  const float still = onCanvas ? kStillCanvas : kStillWorld;
  return gap(a.at, b.at) < still && gap(a.to, b.to) < still && gap(a.from, b.from) < still;
}

bool hasEnabledCollider(const engine::GameObject& o) {
  bool enabled = false;
  o.forEach<engine::Collider>([&](const engine::Collider& c) { enabled |= c.enabled(); });
  return enabled;
}

// Reuses the tween if there is one. Since it plays on enable, its steps must be written before the
// hand is made active.
engine::AuthoredTween& motionTween(engine::GameObject& hand) {
  if (auto* t = hand.get<engine::AuthoredTween>()) return *t;
  auto& t = hand.add<engine::AuthoredTween>();
  t.loop = engine::LoopMode::Restart;
  t.playOnEnable = true;
  return t;
}

}  // namespace

void HintCoach::onSetup() {
  hand_ = switchIsOn(runtime().settings(), PlayerSwitch::LeftHand) ? hint_placement::Hand::Left
                                                                   : hint_placement::Hand::Right;
  // Whether a hint is active is left to each look, so one switched on later needs no call to add.
  for (engine::GameObject* o : runtime().objects(true)) {
    if (Hint* h = o->get<Hint>()) hints_.emplace_back(h);
  }
  for (engine::GameObject* hand :
       {&childOf(*worldHand, 0), &childOf(*screenHand, kCanvasHandChild)}) {
    motionTween(*hand);
    const Vec3 s = hand->localScale();
    // Taking the absolute value makes the sign depend on the hand alone: a scale of -2 becomes 2
    // for a right hand and stays -2 for a left one.
    hand->setLocalScale({hint_placement::pictureScaleX(hand_) * std::abs(s.x), s.y, s.z});
  }
  hide();
}

void HintCoach::add(Hint& hint) {
  std::erase_if(hints_, [](const engine::Ref<Hint>& h) { return !h; });
  hints_.emplace_back(&hint);
}

void HintCoach::onUpdate() {
  const double now = runtime().time();
  // Every held frame moves touchedAt_ on, so the pause counts from the release, not from the first
  // touch.
  if (runtime().pointerHeld()) {
    touchedAt_ = now;
    if (shown_) hide();
    return;
  }
  if (frames_++ % kLookEveryFrames != 0) return;

  const std::optional<Candidate> next = nextThingToDo();
  // Needs the same hint in the same place at two looks in a row, so nothing shows on the very
  // first look.
  const bool still = next && lastLook_ && lastLook_->hint == next->hint &&
                     samePlace(lastLook_->gesture, next->gesture, next->onCanvas);
  lastLook_ = next;
  Hint* nextHint = next ? next->hint : nullptr;
  // With nothing to do chosen_ becomes empty, so a hint that comes back later starts its pause
  // anew.
  if (nextHint != chosen_.get()) {
    chosen_ = nextHint;  // something new to do: the pause starts again
    chosenAt_ = now;
  }
  if (!still) {
    if (shown_) hide();
    return;
  }
  // Once shown it stays until the touch, or until what it shows changes.
  if (shown_ && shownHint_.get() == nextHint &&
      samePlace(shownGesture_, next->gesture, next->onCanvas)) {
    return;
  }
  const bool first =
      nextHint->atOnce && std::none_of(shownOnce_.begin(), shownOnce_.end(),
                                       [&](const auto& h) { return h.get() == nextHint; });
  // Counts from the later of the two: touched at 10 s and chosen at 12 s means 16 s. The small
  // margin keeps rounding from delaying an exact 4 s.
  const bool idle = now - std::max(touchedAt_, chosenAt_) >= kIdleSeconds - 1e-9;
  if (first || idle) {
    show(*next);
  } else if (shown_) {
    // Reached when a hand shown at once has drifted from its shown place, by steps too small to
    // count as moving, before the pause is over.
    hide();
  }
}

std::optional<HintCoach::Candidate> HintCoach::nextThingToDo() const {
  const engine::PressTargets presses = runtime().pressTargets();
  std::optional<Candidate> best;
  for (const engine::Ref<Hint>& ref : hints_) {
    Hint* h = ref.get();
    if (!h || !h->enabled() || !h->gameObject().activeInHierarchy()) continue;
    // On equal ranks the earlier hint in hints_ stays. Testing the rank first also saves working
    // out gestures that could not win.
    if (best && h->rank >= best->hint->rank) continue;
    if (std::optional<Candidate> c = gestureFor(*h, presses)) best = c;
  }
  return best;
}

std::optional<HintCoach::Candidate> HintCoach::gestureFor(
    Hint& hint, const engine::PressTargets& presses) const {
  engine::GameObject* target = hint.gameObject().parent();
  if (!target) return std::nullopt;
  const engine::Camera& camera = runtime().camera();
  const std::optional<engine::Rect> area = engine::pressArea(*target, camera);
  if (!area) return std::nullopt;
  const Vec2 centre = area->center();
  const engine::Screen& screen = runtime().screen();
  if (centre.x < 0 || centre.y < 0 || centre.x > static_cast<float>(screen.width) ||
      centre.y > static_cast<float>(screen.height)) {
    return std::nullopt;
  }
  // Only what a press there would reach, and a button only while it works.
  if (presses.at(centre) != target) return std::nullopt;
  if (const auto* button = target->get<engine::Button>(); button && !button->interactable) {
    return std::nullopt;
  }

  Candidate c;
  c.hint = &hint;
  // How far the hand hangs below its fingertip, and the screen's lower edge, on the canvas and
  // in the world.
  const Vec2 handSize =
      childOf(*screenHand, kCanvasHandChild).require<engine::UiImage>("interface image").size;
  // Half the height, because the fingertip is at the picture's middle: a picture 200 high reaches
  // 85 down.
  const float canvasReach = kHandReachShare * handSize.y / 2;
  const float canvasFloor = camera.screenToCanvas({0, static_cast<float>(screen.height)}).y;
  if (engine::canvasOf(*target)) {
    // A button's size at rest: many pulse, and the hand and the glow keep still.
    const Vec2 size = target->require<engine::UiImage>("interface image").size;
    // The parent's scale leaves out the button's own, which is where a pulse would show: a size of
    // 100 under a parent scaled by 2 is 200 at any moment.
    const Vec3 scale = target->parent() ? target->parent()->worldScale() : Vec3{1, 1, 1};
    const Vec2 rest{std::abs(size.x * scale.x), std::abs(size.y * scale.y)};
    c.onCanvas = true;
    c.gesture = hint_placement::tap(target->worldPosition().xy(), std::min(rest.x, rest.y),
                                    canvasFloor, canvasReach, hand_);
    c.glowAt = target->worldPosition().xy();
    c.glowSize = {rest.x * hint_placement::kGlowShare, rest.y * hint_placement::kGlowShare};
    return c;
  }
  const Vec2 grab = camera.screenToWorld({centre.x, centre.y, 0}).xy();
  if (!hint.goals) {
    const Vec2 a = camera.screenToWorld({area->min.x, area->min.y, 0}).xy();
    const Vec2 b = camera.screenToWorld({area->max.x, area->max.y, 0}).xy();
    const float worldFloor = camera.screenToWorld({0, static_cast<float>(screen.height), 0}).y;
    // Converts the hand's reach from canvas pixels to world units, as tap needs all its lengths in
    // one unit.
    const float worldPerCanvasPixel = std::abs(
        camera.screenToWorld({0, camera.canvasScale(), 0}).y - camera.screenToWorld({0, 0, 0}).y);
    c.gesture = hint_placement::tap(grab, std::min(std::abs(b.x - a.x), std::abs(b.y - a.y)),
                                    worldFloor, canvasReach * worldPerCanvasPixel, hand_);
    return c;
  }
  // The drag that brings the hint's place, the tool's working end, onto the nearest open goal.
  const Vec2 tip = hint.gameObject().worldPosition().xy();
  std::optional<Vec2> goal;
  for (const engine::GameObject* g : hint.goals->children()) {
    if (!g->activeInHierarchy() || !hasEnabledCollider(*g)) continue;
    const Vec2 at = g->worldPosition().xy();
    if (!goal ||
        std::hypot(at.x - tip.x, at.y - tip.y) < std::hypot(goal->x - tip.x, goal->y - tip.y))
      goal = at;
  }
  // With no open goal the hint drops out, and one of higher rank may be chosen instead.
  if (!goal) return std::nullopt;
  // The travel is measured from the tip, not from the grab. With the grab at (0, 0), the tip at
  // (1, 2) and the goal at (4, 3), the hand moves by (3, 1) and the tip lands on the goal.
  c.gesture = hint_placement::drag(grab, {goal->x - tip.x, goal->y - tip.y});
  return c;
}

void HintCoach::show(const Candidate& c) {
  // Makes both hands inactive first, so that setActive below really enables the chosen one and its
  // tween plays the new steps.
  hide();
  // A hint on the canvas is a press even if it has goals, as gestureFor gives it a tap.
  const bool press = c.onCanvas || !c.hint->goals;
  engine::GameObject& root = c.onCanvas ? *screenHand : *worldHand;
  engine::GameObject& hand = c.onCanvas ? childOf(root, kCanvasHandChild) : childOf(root, 0);
  motionTween(hand).steps = motionOf(c.gesture, press);
  // The root takes the resting place, and the picture below it moves by the gesture's offsets.
  root.setWorldPosition(c.gesture.at);
  if (c.onCanvas) {
    engine::GameObject& glow = childOf(root, kGlowChild);
    glow.require<engine::UiImage>("interface image").size = c.glowSize;
    glow.setWorldPosition({c.glowAt.x, c.glowAt.y, 0});
  }
  root.setActive(true);
  shown_ = true;
  shownHint_ = c.hint;
  shownGesture_ = c.gesture;
  // Holds a hint once however often it shows; onUpdate reads this list to decide whether atOnce
  // still applies.
  if (std::none_of(shownOnce_.begin(), shownOnce_.end(),
                   [&](const engine::Ref<Hint>& h) { return h.get() == c.hint; }))
    shownOnce_.emplace_back(c.hint);
}

// shownGesture_ keeps its old value, which is not read while shown_ is false.
void HintCoach::hide() {
  worldHand->setActive(false);
  screenHand->setActive(false);
  shown_ = false;
  shownHint_ = nullptr;
}

void HintCoach::registerClass(engine::ClassRegistry& registry) {
  registry.add<HintCoach>("HintCoach")
      .field("worldHand", &HintCoach::worldHand)
      .field("screenHand", &HintCoach::screenHand);
}

}  // namespace makeover
