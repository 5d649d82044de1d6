/*
 * Drives a running game frame by frame with pointer events, looking at the screen between them.
 * Each advance() first settles what the earlier frames brought (a new scene, a finished tool, a
 * stop, the ending, the time limits), then lets act() feed one stroke or press or choose the next,
 * steps the runtime once and has afterStep() observe the outcome. An action leaves a Pending
 * behind, and nothing new is chosen until the settling time is over and judgePending() has ruled
 * on it. The observers' progress frame is what ties a press to its effect. start() must come
 * before the first advance(), since it takes the baselines that later frames are compared with.
 */
#include "driver/autoplayer.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ostream>
#include <thread>
#include <typeinfo>

#include "driver/quoting.hpp"
#include "driver/screen_points.hpp"
#include "driver/stroke_path.hpp"
#include "platform/behaviour.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"

namespace makeover::driver {

namespace {

using Clock = std::chrono::steady_clock;

// Rounds to the nearest frame, so that a quotient just under a whole number loses no frame: with
// frames of a sixtieth of a second, 0.4 s gives 24.
std::uint64_t framesFor(double seconds) {
  return static_cast<std::uint64_t>(std::lround(seconds / engine::Runtime::kFrameSeconds));
}

std::string seconds(double s) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", s);
  return text;
}

// Both edges are allowed, so a point at x = width stays as it is and one beyond it is pulled back
// to width.
engine::Vec2 clampToScreen(engine::Runtime& rt, engine::Vec2 p) {
  return {std::clamp(p.x, 0.0f, static_cast<float>(rt.screen().width)),
          std::clamp(p.y, 0.0f, static_cast<float>(rt.screen().height))};
}

// A behaviour's own class info wins; the registry's lookup by dynamic type serves those that carry
// none.
const engine::ClassInfo* classOf(const engine::Behaviour& b, const engine::ClassRegistry& r) {
  return b.classInfo() ? b.classInfo() : r.findByType(typeid(b));
}

}  // namespace

Autoplayer::Autoplayer(HeadlessGame& game, BackendHooks hooks, AutoplayConfig config,
                       std::ostream& progress)
    : Autoplayer(game.runtime(), std::move(hooks), std::move(config), progress) {}

// The hesitations are seeded from the member config_, which is declared before hesitation_ and so
// is already built when the generator is made.
Autoplayer::Autoplayer(engine::Runtime& runtime, BackendHooks hooks, AutoplayConfig config,
                       std::ostream& progress)
    : rt_(runtime),
      hooks_(std::move(hooks)),
      config_(std::move(config)),
      progress_(progress),
      hesitation_(config_.seed) {}

// Checks what later code takes for granted: play() calls presentFrame and writeShot() calls
// screenshot without testing that the hook is set.
std::optional<std::string> Autoplayer::cannotStart() const {
  if (config_.realTime && !hooks_.presentFrame) {
    return "the window demo needs the window backend, which this build does not provide; run "
           "with --headless";
  }
  if (!config_.shotsDirectory) return std::nullopt;
  if (!hooks_.screenshot) {
    return "--shots needs the window backend's renderer, which this build does not provide";
  }
  // The error_code form reports failure without throwing, and a folder that is already there is no
  // error.
  std::error_code ec;
  std::filesystem::create_directories(*config_.shotsDirectory, ec);
  if (ec)
    return "cannot make the shots folder " + config_.shotsDirectory->string() + ": " + ec.message();
  return std::nullopt;
}

// Each step is presented before the wait. The wait runs to a moment counted from the start of
// play, not for a fixed length, so oversleeping does not add up and a slow frame is followed by
// shorter waits until the clock is caught up.
AutoplayResult Autoplayer::play() {
  if (auto refused = start()) return *refused;
  for (;;) {
    if (auto over = advance()) return *over;
    if (config_.realTime) {
      if (!hooks_.presentFrame(rt_)) {
        return result(false, "the window was closed at " + stepLabel());
      }
      if (!config_.unpaced)
        std::this_thread::sleep_until(wallStart_ +
                                      std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double>(rt_.time() - startTime_)));
    }
  }
}

// The view is refreshed first because the three observers read it; what they see here is the state
// the first step is compared with.
std::optional<AutoplayResult> Autoplayer::start() {
  if (const auto reason = cannotStart()) return result(false, *reason);
  startTime_ = rt_.time();
  wallStart_ = Clock::now();
  lastProgress_ = rt_.time();
  view_.refresh(rt_);
  motion_.observe(view_);
  watch_.observe(view_);
  paint_.note(view_);
  return std::nullopt;
}

std::optional<AutoplayResult> Autoplayer::advance() {
  wallSeconds_ = std::chrono::duration<double>(Clock::now() - wallStart_).count();
  if (rt_.sceneAwaited()) {
    // The last step's load waits for its scene's files: the play waits with it, and looks at
    // that step once the scene is there, as if it had loaded at once.
    rt_.retryAwaitedLoad();
    // That step was already made by an earlier advance(), so it is only looked at here and not
    // stepped again.
    return rt_.sceneAwaited() ? std::nullopt : afterStep();
  }
  // Comes before anything that reads the per-scene memory. As scene_ begins at -1, the first call
  // enters even scene 0.
  if (rt_.sceneIndex() != scene_) enterScene();
  noteFinishedTool();
  // finishStep() cannot return an error, so it leaves one here. A failure from noteFinishedTool()
  // ends play at once, one from a step judged in act() at the next advance().
  if (failure_) return result(false, *failure_);
  if (config_.stopRequested && config_.stopRequested()) {
    return result(false, "stopped by a signal at " + stepLabel());
  }
  // The screen is surveyed only when the player's hands are free: in a stroke or a press
  // nothing else is looked at.
  std::optional<Survey> survey;
  if (!stroke_ && !press_) {
    // The ages noted here must cover every button of this survey, because choose() looks each of
    // them up with at().
    survey = surveyScene(rt_, view_, motion_);
    noteButtons(*survey);
  }
  if (survey && endingPressed_) {
    if (shownAtRest(objectInField(config_.endingField))) {
      progress_ << "ending shown at " << seconds(rt_.time() - startTime_) << " s" << std::endl;
      return finished();
    }
  } else if (survey && doneShown(*survey)) {
    // A scene with an ending plays it: the done button is pressed, and play ends once the
    // ending's buttons are there.
    if (!objectInField(config_.endingField)) return finished();
    // Stays false while the done button is not among the reachable ones, so the press is tried
    // again at a later survey. Once it is true, act() runs only until that press is over.
    endingPressed_ = pressDone(*survey);
  }
  // Both limits count the runtime's time, not the wall clock's, so a slow machine does not make
  // the play give up sooner.
  if (rt_.time() - lastProgress_ >= config_.stallSeconds) {
    return result(false, "stuck at " + stepLabel() + ": no progress for " +
                             seconds(config_.stallSeconds) + " s of play");
  }
  if (rt_.time() - startTime_ >= config_.maxSeconds) {
    return result(false, "no done button after " + seconds(config_.maxSeconds) + " s of play, at " +
                             stepLabel());
  }
  // Once done is pressed the player only watches the ending.
  if (!endingPressed_ || press_) act(survey);
  // The pointer event that act() pushed just before is there for this step. If the step asks for a
  // scene whose files are awaited, looking at it is left to the later call that finds them.
  rt_.step();
  return rt_.sceneAwaited() ? std::nullopt : afterStep();
}

// The order matters: everything below reads the refreshed view, and progress is recorded last with
// the frame number that judgePending() compares with the action's frame.
std::optional<AutoplayResult> Autoplayer::afterStep() {
  view_.refresh(rt_);
  if (auto error = timedShot()) return result(false, *error);
  if (const auto target = paint_.after(rt_, view_)) {
    return result(false, "a tool painted by itself at " + stepLabel() + ": a " + inQuotes(*target) +
                             " target was stamped with no finger down");
  }
  if (config_.afterFrame) config_.afterFrame(rt_);
  motion_.observe(view_);
  if (watch_.observe(view_)) {
    lastProgress_ = rt_.time();
    lastProgressFrame_ = rt_.frame();
    // Buttons that did nothing before may work now that something has changed, so they may be
    // pressed again. Targets that ignored a tool stay ruled out until the scene changes.
    triedButtons_.clear();
  }
  return std::nullopt;
}

void Autoplayer::enterScene() {
  // The stroke or press that would have lifted the finger is dropped below, so it has to be lifted
  // here or it would stay down in the new scene.
  if (rt_.pointerHeld()) rt_.pushPointer({engine::PointerPhase::Up, rt_.pointerScreen()});
  // The scene play began in is not news; every scene the game loads on the way is.
  if (scene_ >= 0) {
    progress_ << "scene " << rt_.sceneIndex() << " loaded at " << seconds(rt_.time() - startTime_)
              << " s" << std::endl;
  }
  scene_ = rt_.sceneIndex();
  sceneStartFrame_ = rt_.frame();
  // Ages, tries and unfinished actions refer to objects of the scene before. A press that loads a
  // scene before it is judged therefore counts as no step; the line about the scene tells of it
  // instead.
  buttonShownAt_.clear();
  triedTargets_.clear();
  triedButtons_.clear();
  stroke_.reset();
  press_.reset();
  work_.reset();
  pending_.reset();
  decodePhotoAhead();
}

void Autoplayer::noteButtons(const Survey& survey) {
  std::set<std::uint64_t> pressable;
  for (const Reachable& b : survey.buttons) {
    pressable.insert(b.object->id());
    // try_emplace keeps the first frame: a button first seen at frame 100 still has 100 at frame
    // 200. One that was hidden or switched off in between is forgotten below and counts as new
    // when it returns.
    buttonShownAt_.try_emplace(b.object->id(), rt_.frame());
  }
  // A button that is still shown but out of reach for a while (a card over it, an animation)
  // keeps its age: closing a card over the screen reveals nothing new.
  std::erase_if(buttonShownAt_, [&](const auto& entry) {
    return !pressable.contains(entry.first) && !stillShown(entry.first);
  });
}

bool Autoplayer::stillShown(std::uint64_t buttonId) const {
  const engine::GameObject* o = rt_.objectById(buttonId);
  const auto* button = o ? o->get<engine::Button>() : nullptr;
  return button && button->interactable && o->activeInHierarchy() && !o->destroyPending();
}

// Needs config_.pick to be set, which choose() checks. Only listeners with an int argument can
// match, and the first match in survey order wins. The pointer leads into the survey and must not
// outlive it.
const Reachable* Autoplayer::pickButton(const Survey& survey) const {
  for (const Reachable& b : survey.buttons) {
    for (const engine::ClickListener& l : b.object->get<engine::Button>()->boundListeners()) {
      const int* number = std::get_if<int>(&l.argument);
      if (number && *number == *config_.pick) return &b;
    }
  }
  return nullptr;
}

bool Autoplayer::passedOver(const Pending& p, const engine::Collider& target) const {
  const engine::WorldShape shape = target.worldShape();
  // A box is treated as a circle with its longer half side, plus a margin. A box of half size 0.5
  // by 0.2 gets a reach of 0.62, so a tip 0.6 from its centre counts on any side.
  const float reach = (shape.circle ? shape.radius : std::max(shape.half.x, shape.half.y)) + 0.12f;
  for (engine::Vec2 tip : p.tipTrail) {
    const engine::Vec2 d = tip - shape.center;
    if (d.x * d.x + d.y * d.y <= reach * reach) return true;
  }
  return false;
}

// Runs ahead of the choice of a next action, so that a finished tool is reported before another
// replaces it in work_. A tool that no longer exists also counts as put away.
void Autoplayer::noteFinishedTool() {
  if (!work_) return;
  const engine::GameObject* tool = work_->tool.get();
  // A tool is done once it is put away or its working end has been switched off.
  if (tool && isDraggable(*tool) && canTouch(*tool)) return;
  std::set<std::uint64_t> touched;
  for (const auto& ref : work_->aimed) {
    // A target switched off counts as touched. The set holds object ids, so one aimed at in
    // several strokes, or with two colliders on one object, counts once.
    if (ref && !ref->enabled()) touched.insert(ref->gameObject().id());
  }
  // Copied because the reset below destroys the original.
  const std::string name = work_->name;
  work_.reset();
  // A tool that handed over to another (a bottle that opens) has no step of its own.
  if (touched.empty()) return;
  finishStep(inQuotes(name) + " done after " + std::to_string(touched.size()) +
             (touched.size() == 1 ? " touch" : " touches"));
}

// A press has worked if progress came in a later frame than the tap. A stroke is judged only by
// which targets its tip went over; its steps are counted by noteFinishedTool().
bool Autoplayer::judgePending() {
  if (!pending_) return true;
  const Pending& p = *pending_;
  if (p.buttonId && lastProgressFrame_ <= p.frame) {
    // A button that is still animating has been heard; its effect may follow the animation.
    const engine::GameObject* button = rt_.objectById(*p.buttonId);
    // Bounds the wait, so that a button which never comes to rest holds the player up for no
    // longer than kAnswerSeconds after the tap.
    const double since =
        static_cast<double>(rt_.frame() - p.frame) * engine::Runtime::kFrameSeconds;
    if (button && button->activeInHierarchy() && !motion_.atRest(*button) &&
        since < kAnswerSeconds) {
      return false;
    }
  }
  // Targets that the tip never reached are not ruled out, so a stroke cut short is taken up again
  // for the rest.
  for (const auto& [toolId, target] : p.aimed) {
    // A target that the tip went over and that took no notice belongs to some other tool.
    if (target && target->live() && passedOver(p, *target)) {
      triedTargets_.insert({toolId, target->gameObject().id()});
    }
  }
  if (p.buttonId) {
    if (lastProgressFrame_ > p.frame) {
      finishStep("pressed " + inQuotes(p.buttonName));
    } else {
      // Not pressed again until there is progress, which leaves the turn to the next newest
      // button.
      triedButtons_.insert(*p.buttonId);
    }
  }
  pending_.reset();
  return true;
}

// The survey can be dereferenced at the end because it is missing only when a stroke or press was
// running, and those cases have returned by then.
void Autoplayer::act(const std::optional<Survey>& survey) {
  if (stroke_) return feedStroke();
  if (press_) return feedPress();
  if (rt_.frame() < settleUntil_ || !judgePending()) return;
  choose(*survey);
}

// Tries are kept by pairs of tool and target, so a target that ignored one tool is still open to
// the others.
std::vector<engine::Collider*> Autoplayer::untriedTargets(const Reachable& tool,
                                                          const Survey& survey) const {
  std::vector<engine::Collider*> out;
  for (engine::Collider* c : survey.targets) {
    if (!triedTargets_.contains({tool.object->id(), c->gameObject().id()})) out.push_back(c);
  }
  return out;
}

// The order of preference is the picked button, then a tool with targets left, then a button.
// Finding nothing is normal: the player waits, and the next free frame asks again.
void Autoplayer::choose(const Survey& survey) {
  if (config_.pick && !picked_) {
    if (const Reachable* figure = pickButton(survey)) {
      // Set when the press is chosen, not when it works, so the pick gets its preference only once
      // in a play.
      picked_ = true;
      press_ = Press{engine::ObjectRef(figure->object), figure->object->name(), figure->screen,
                     hesitationFrames(), std::nullopt};
      activity_ = "picking " + inQuotes(press_->name);
      return;
    }
  }
  for (const Reachable& tool : survey.tools) {
    const std::vector<engine::Collider*> targets = untriedTargets(tool, survey);
    if (!targets.empty()) return startStroke(tool, targets);
  }
  // The newest button first; those there since the scene began (back, sound) only once nothing
  // else has happened for a while.
  const bool patient = rt_.time() - lastProgress_ >= kPatienceSeconds;
  const Reachable* best = nullptr;
  std::uint64_t bestShown = 0;
  for (const Reachable& b : survey.buttons) {
    if (triedButtons_.contains(b.object->id())) continue;
    // The age is a frame number, so the largest is the newest; on a tie the first in survey order
    // stays.
    const std::uint64_t shown = buttonShownAt_.at(b.object->id());
    // A button has to be at rest before it is surveyed, so those present from the beginning first
    // show up around kRestFrames after the scene's start, not at the start itself.
    if (shown <= sceneStartFrame_ + MotionTracker::kRestFrames + 1 && !patient) continue;
    if (!best || shown > bestShown) {
      best = &b;
      bestShown = shown;
    }
  }
  if (!best) return;
  press_ = Press{engine::ObjectRef(best->object), best->object->name(), best->screen,
                 hesitationFrames(), std::nullopt};
  activity_ = "pressing " + inQuotes(press_->name);
}

// The path is planned for the tool's tip, not for the finger; feedStroke() works out where the
// finger has to be for it.
void Autoplayer::startStroke(const Reachable& tool, const std::vector<engine::Collider*>& targets) {
  const engine::Vec2 tip = tipOf(*tool.object);
  std::vector<engine::Vec2> centres;
  centres.reserve(targets.size());
  for (const engine::Collider* c : targets) centres.push_back(c->worldShape().center);
  Stroke s;
  s.tool = engine::ObjectRef(tool.object);
  s.path = strokeSamples(tip, nearestFirstTour(tip, centres), kStrokeSpeed,
                         engine::Runtime::kFrameSeconds);
  s.waitFrames = hesitationFrames();
  s.press = tool.screen;
  stroke_ = std::move(s);

  // Another stroke with the same tool adds to the same work, so its touches are summed up when it
  // is done.
  if (!work_ || work_->id != tool.object->id()) {
    work_ = ToolWork{engine::ObjectRef(tool.object), tool.object->id(), tool.object->name(), {}};
  }
  pending_ = Pending{};
  pending_->toolId = tool.object->id();
  for (engine::Collider* c : targets) {
    work_->aimed.emplace_back(c);
    pending_->aimed.emplace_back(tool.object->id(), engine::Ref<engine::Collider>(c));
  }
  activity_ = "stroking " + inQuotes(tool.object->name());
}

// Pushes at most one pointer event a call, in the order down, moves, up, so that the game sees
// each in a frame of its own.
void Autoplayer::feedStroke() {
  Stroke& s = *stroke_;
  if (s.waitFrames > 0) {
    --s.waitFrames;
    return;
  }
  engine::GameObject* tool = s.tool.get();
  const bool usable = tool && isDraggable(*tool);
  if (!s.pressed) {
    // No finger is down yet, so none is lifted. The tip trail is empty, and so no target is ruled
    // out.
    if (!usable) return endStroke();
    rt_.pushPointer({engine::PointerPhase::Down, s.press});
    s.pointerWorld = screenToWorld(rt_, s.press);
    s.pressed = true;
    s.toolAt = tool->worldPosition();
    return;
  }
  if (tool) {
    // Records where the tip really went, not where the path wanted it, since passedOver() rules
    // out targets by this trail.
    if (pending_) pending_->tipTrail.push_back(tipOf(*tool));
    const engine::Vec3 at = tool->worldPosition();
    // Counted only after the first move has been sent; before it the tool has no reason to follow.
    // A single frame of movement starts the count again.
    s.stillFrames = s.next > 0 && at == s.toolAt ? s.stillFrames + 1 : 0;
    s.toolAt = at;
  }
  // The press missed (something covered the tool), the tool was put away, the game holds it
  // still, or the stroke is over.
  constexpr int kHeldStillFrames = 6;
  // pressedObject() is asked only from the call after the down event, once a step has let the game
  // take the press.
  if (!usable || rt_.pressedObject() != tool || s.next >= s.path.size() ||
      s.stillFrames >= kHeldStillFrames) {
    rt_.pushPointer({engine::PointerPhase::Up, worldToScreen(rt_, s.pointerWorld)});
    return endStroke();
  }
  // Aim the finger so that the tip, wherever the tool holds it from the finger, goes next where
  // the stroke goes.
  const engine::Vec2 grip = tipOf(*tool) - s.pointerWorld;
  const engine::Vec2 finger = clampToScreen(rt_, worldToScreen(rt_, s.path[s.next++] - grip));
  // Read back from the clamped point, so that the next grip is measured from where the finger is
  // and not from where it was wanted.
  s.pointerWorld = screenToWorld(rt_, finger);
  rt_.pushPointer({engine::PointerPhase::Move, finger});
}

void Autoplayer::endStroke() {
  stroke_.reset();
  if (pending_) pending_->frame = rt_.frame();
  settleUntil_ = rt_.frame() + framesFor(kSettleSeconds);
}

// With the down event at frame 100, the up event goes out at 101, and at 102 the press is over and
// waits to be judged.
void Autoplayer::feedPress() {
  Press& p = *press_;
  if (p.waitFrames > 0) {
    --p.waitFrames;
    return;
  }
  // The press in the next frame, the release in the frame after.
  if (!p.tappedAt) {
    rt_.pushPointer({engine::PointerPhase::Down, p.screen});
    p.tappedAt = rt_.frame();
    return;
  }
  if (rt_.frame() == *p.tappedAt + 1) rt_.pushPointer({engine::PointerPhase::Up, p.screen});
  if (rt_.frame() < *p.tappedAt + 2) return;
  pending_ = Pending{};
  // If the button no longer exists there is no id, and judgePending() then counts neither a step
  // nor a failed try.
  pending_->buttonId = p.button ? std::optional<std::uint64_t>(p.button->id()) : std::nullopt;
  pending_->buttonName = p.name;
  // The tap's frame, not the current one, so that progress made while the press was still running
  // counts as its effect.
  pending_->frame = *p.tappedAt;
  // p refers into press_, so everything needed from it is copied before this.
  press_.reset();
  settleUntil_ = rt_.frame() + framesFor(kSettleSeconds);
}

// A field of that name with another type, or one that refers to nothing, is passed over and the
// search goes on. Null when no listed object has one that is set.
engine::GameObject* Autoplayer::objectInField(const std::string& field) const {
  const engine::ClassRegistry& registry = rt_.registry();
  for (const engine::GameObject* o : view_.listed()) {
    for (const engine::Behaviour* b : o->getAll<engine::Behaviour>()) {
      const engine::ClassInfo* info = classOf(*b, registry);
      const engine::FieldInfo* f = info ? info->field(field) : nullptr;
      if (!f || f->type != engine::FieldType::Object) continue;
      const engine::FieldValue value = f->get(*b);
      const auto* ref = std::get_if<engine::ObjectRef>(&value);
      if (engine::GameObject* found = ref ? ref->get() : nullptr) return found;
    }
  }
  return nullptr;
}

bool Autoplayer::shownAtRest(const engine::GameObject* o) const {
  return o && o->activeInHierarchy() && motion_.atRest(*o);
}

// Any tool with an untried target holds the end back, even when the done button is already
// showing.
bool Autoplayer::doneShown(const Survey& survey) const {
  for (const Reachable& tool : survey.tools) {
    if (!untriedTargets(tool, survey).empty()) return false;
  }
  return shownAtRest(objectInField(config_.doneField));
}

bool Autoplayer::pressDone(const Survey& survey) {
  const engine::GameObject* done = objectInField(config_.doneField);
  for (const Reachable& b : survey.buttons) {
    if (b.object != done) continue;
    press_ = Press{engine::ObjectRef(b.object), b.object->name(), b.screen, hesitationFrames(),
                   std::nullopt};
    activity_ = "pressing " + inQuotes(press_->name) + " for the ending";
    return true;
  }
  return false;
}

// The count goes up first, so the first step's picture is number 1. A failed picture is kept in
// failure_ and the step is still reported.
void Autoplayer::finishStep(const std::string& what) {
  ++steps_;
  std::string line = "step " + std::to_string(steps_) + ": " + what + " at " +
                     seconds(rt_.time() - startTime_) + " s";
  if (config_.shotsDirectory) {
    if (auto error = shot(steps_)) failure_ = *error;
  }
  progress_ << line << std::endl;
  activity_ = "after " + what;
  decodePhotoAhead();
}

// With no photoScene set the comparison is false for every scene, so nothing is decoded.
void Autoplayer::decodePhotoAhead() {
  // The photo at the scene's ending shows much of what the scene shows after each step: that is
  // decoded meanwhile, in place of what was asked for after the step before.
  if (hooks_.decodeShotAhead && config_.photoScene == scene_) hooks_.decodeShotAhead(rt_);
}

AutoplayResult Autoplayer::finished() {
  // Numbered one past the last step, so that it does not replace that step's picture: after 12
  // steps it is shot-013.png.
  if (config_.shotsDirectory) {
    if (auto error = shot(steps_ + 1)) return result(false, *error);
  }
  return result(true, "done: " + seconds(rt_.time() - startTime_) + " s simulated in " +
                          seconds(wallSeconds_) + " s");
}

std::optional<std::string> Autoplayer::shot(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "shot-%03d.png", number);
  return writeShot(name);
}

std::optional<std::string> Autoplayer::timedShot() {
  const double played = rt_.time() - startTime_;
  // The small tolerance keeps a shot from slipping by a frame when the summed times fall just
  // short of the due moment.
  if (!config_.shotEverySeconds || played + 1e-9 < nextTimedShot_) return std::nullopt;
  // Moves on from the due time, not from the time played, so delays do not add up: an interval of
  // 0.5 s is due at 0, 0.5 and 1.0.
  nextTimedShot_ += *config_.shotEverySeconds;
  char name[32];
  // Padded with zeros so that names sort by time: 12.5 s gives at-0012.50.png.
  std::snprintf(name, sizeof name, "at-%07.2f.png", played);
  return writeShot(name);
}

std::optional<std::string> Autoplayer::writeShot(const std::string& name) {
  const std::string file = (*config_.shotsDirectory / name).string();
  std::string error;
  if (!hooks_.screenshot(rt_, file, error)) return "could not write " + file + ": " + error;
  return std::nullopt;
}

// Draws from the player's own seeded generator, so the number and order of calls decide the later
// hesitations.
int Autoplayer::hesitationFrames() {
  return 15 + hesitation_.range(0, 21);  // a quarter to six tenths of a second
}

// Names the step under way, one past those finished: after three steps it begins with "step 4".
std::string Autoplayer::stepLabel() const {
  return "step " + std::to_string(steps_ + 1) + " (" + activity_ + ")";
}

AutoplayResult Autoplayer::result(bool done, std::string message) const {
  return {done, steps_, rt_.time() - startTime_, wallSeconds_, std::move(message)};
}

}  // namespace makeover::driver
