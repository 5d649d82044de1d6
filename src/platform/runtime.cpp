/*
 * Drives the game frame by frame and owns its objects, running sequences and scene changes. step()
 * takes setups, pointer input, simulation, contacts, updates, timers and tweens in a fixed order,
 * then carries out the requested destroys and, once the frame is over, a pending scene load.
 * Objects are owned by storage_, while the hierarchy and the lists by component type hold plain
 * pointers that must be taken out before an object is freed. Hooks may destroy objects or start
 * new work, which is why runSetups(), runUpdates() and runTimers() walk lists swapped out or
 * copied beforehand and look each behaviour up again through its Ref.
 */
#include "platform/runtime.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <unordered_map>

#include "detail/contact_system.hpp"
#include "platform/audio_source.hpp"
#include "platform/authored_tween.hpp"
#include "platform/collider.hpp"
#include "platform/particle_effect.hpp"
#include "platform/physics_body.hpp"
#include "platform/play_recorder.hpp"
#include "platform/scene_loader.hpp"
#include "platform/ui.hpp"

namespace engine {

namespace {
// Due times are sums of fractions and can land a hair past the frame they were meant for; without
// this margin such a call would fire one frame late.
constexpr double kEpsilon = 1e-9;

// Leaves the list alone when the component is not a T, so componentDetached() can call it for one
// list after another without asking for the type first.
template <class T>
void eraseOne(std::vector<T*>& v, Component& c) {
  if (auto* t = componentAs<T>(&c)) std::erase(v, t);
}
}  // namespace

Runtime::Runtime(const ClassRegistry& registry, Services services, Settings& settings, Log& log)
    : registry_(registry),
      services_(services),
      settings_(settings),
      log_(log),
      contacts_(std::make_unique<ContactSystem>()) {
  tweens_.setErrorSink(
      [this](const char* what) { log_.write(std::string("error: tween callback: ") + what); });
}

Runtime::~Runtime() {
  // Destroying a suspended coroutine runs the destructors of its locals, so this is done while the
  // game objects still exist.
  for (auto& s : sequences_) s.handle.destroy();
  sequences_.clear();
  // Objects go without hooks: the game is over.
  ++building_;
  behaviours_.clear();
  storage_.clear();
}

void Runtime::setSceneDirectory(std::filesystem::path d) {
  sceneDirectory_ = std::move(d);
}
void Runtime::setContentDirectory(std::filesystem::path d) {
  contentDirectory_ = std::move(d);
}
void Runtime::registerScene(int index, std::function<void(Runtime&)> build) {
  sceneBuilders_[index] = std::move(build);
}
void Runtime::setAudioOutput(AudioOutput* output) {
  // A null output becomes silentAudio_, so audioOutput_ can be used everywhere without a check.
  AudioOutput* const next = output ? output : &silentAudio_;
  if (next == audioOutput_) return;  // what plays there goes on
  audioOutput_ = next;
  audioOutput_->setGlobalPause(audioPaused_);
  for (GameObject* o : objects()) {
    o->forEach<AudioSource>([this](AudioSource& a) {
      // Only looping sounds are started on the new output; a sound that plays once is not begun
      // again halfway through.
      if (a.loop && a.isPlaying()) audioOutput_->play(a);
    });
  }
}

// ---- the screen ----

void Runtime::setScreen(Screen screen) {
  if (screen == screen_) return;
  screen_ = screen;
  const Vec2 visible = camera_.visibleCanvas();
  // Half of what the screen shows beyond the reference canvas, on each axis: 200 units of extra
  // width give a slack of 100. It is negative when less than the reference is visible.
  const Vec2 slack{(visible.x - Canvas::kReferenceWidth) / 2,
                   (visible.y - Canvas::kReferenceHeight) / 2};
  if (slack == canvasSlack_) return;
  canvasSlack_ = slack;
  for (GameObject* o : objects(true)) {
    // Objects with a zero anchor are left alone. Inactive ones are included, so that they are up
    // to date when they are switched on later.
    if (!(o->anchor_ == Vec2{})) o->moved();
  }
}

// ---- frames ----

void Runtime::step() {
  inFrame_ = true;
  ++frame_;
  // Multiplied out from the frame number instead of summed up, so rounding errors do not pile up
  // over a long game and continueFrom() can set the clock from a frame alone.
  time_ = static_cast<double>(frame_) * kFrameSeconds;
  if (recorder_) recorder_->frameStarts(screen_);
  if (framePump_) framePump_();
  runSetups();
  runPointer();
  runSimulation();
  runContacts();
  runUpdates();
  runTimers();
  runTweens();
  flushDestroys();
  inFrame_ = false;
  // Comes after the frame has ended, because a load destroys objects whose hooks could otherwise
  // still be running.
  loadPending();
}

void Runtime::loadPending() {
  awaited_.reset();
  if (!pendingLoad_) return;
  // A scene that has not arrived leaves pendingLoad_ set, so the load is tried again after the
  // next frame or by retryAwaitedLoad(). Without a sceneArrived_ callback the scene counts as
  // present.
  if (sceneArrived_ && !sceneArrived_(*pendingLoad_)) {
    awaited_ = pendingLoad_;
    return;
  }
  const int index = *pendingLoad_;
  // Cleared before the load, since hooks that run during it may call loadScene(); their request
  // then survives for the next time.
  pendingLoad_.reset();
  std::string error;
  if (!performLoad(index, &error)) log_.write(error);
}

void Runtime::retryAwaitedLoad() {
  if (!inFrame_ && awaited_) loadPending();
}

void Runtime::continueFrom(std::uint64_t frame, std::uint64_t nextObjectId) {
  if (inFrame_) return;
  // Both counters only go forward: at frame 500, continuing from 300 stays at 500. For ids this
  // also keeps new objects from getting a number already handed out.
  frame_ = std::max(frame_, frame);
  time_ = static_cast<double>(frame_) * kFrameSeconds;
  nextId_ = std::max(nextId_, nextObjectId);
}

void Runtime::keepOutOfRecord(GameObject& root) {
  keptOutOfRecord_.emplace_back(&root);
}

void Runtime::advanceFrames(int frames) {
  for (int i = 0; i < frames; ++i) step();
}

void Runtime::advanceSeconds(double seconds) {
  // Rounds to whole frames: 3.4 frames' worth of seconds runs 3 steps, 3.6 runs 4, and less than
  // half a frame runs none.
  advanceFrames(static_cast<int>(std::lround(seconds / kFrameSeconds)));
}

void Runtime::runSetups() {
  std::vector<Ref<Component>> due;
  // Behaviours created by these setups gather in the emptied list and are set up in the next
  // frame.
  std::swap(due, pendingSetup_);
  std::vector<Ref<Component>> later;
  for (auto& ref : due) {
    auto* b = static_cast<Behaviour*>(ref.get());
    if (!b || b->setupDone_) continue;
    if (!b->live_) {
      later.push_back(ref);  // sets up in the first frame it is active
      continue;
    }
    // Set before the hook runs, so a setup that fails halfway is not tried again.
    b->setupDone_ = true;
    guarded(*b, "onSetup", [b] { b->onSetup(); });
  }
  // Those still waiting go in front of the ones created just now, which keeps the order of
  // creation.
  pendingSetup_.insert(pendingSetup_.begin(), later.begin(), later.end());
}

namespace {
// Behaviours of an object that take the pointer, live.
std::vector<Behaviour*> pointerHandlers(GameObject& o) {
  std::vector<Behaviour*> out;
  for (Behaviour* b : o.getAll<Behaviour>()) {
    if (b->enabled() && b->handlesPointer()) out.push_back(b);
  }
  return out;
}

}  // namespace

PressTargets Runtime::pressTargets() const {
  return PressTargets(objects(), camera_);
}

GameObject* Runtime::hitTest(Vec2 screenPoint) const {
  return pressTargets().at(screenPoint);
}

void Runtime::runPointer() {
  std::vector<PointerEvent> events;
  // Events queued by the handlers called below wait for the next frame.
  std::swap(events, pointerQueue_);
  for (const PointerEvent& e : events) {
    pointerScreen_ = e.screen;
    if (e.phase == PointerPhase::Down) {
      pointerDown(e);
    } else if (e.phase == PointerPhase::Up) {
      pointerUp(e);
    } else if (recorder_ && pointerHeld_ && !pressKeptOut_) {
      // A move with nothing held only says where the pointer is; the next press says it too.
      recorder_->pointer(frame_, e);
    }
  }
  // A held object gets one drag a frame at the last known position, however many moves came in and
  // even if there were none.
  if (!pointerHeld_) return;
  GameObject* target = pressed_.get();
  if (!target || !target->activeInHierarchy()) return;
  const PointerEvent drag{PointerPhase::Move, pointerScreen_};
  for (Behaviour* b : pointerHandlers(*target)) {
    guarded(*b, "onPointerDrag", [b, &drag] { b->onPointerDrag(drag); });
  }
}

void Runtime::pointerDown(const PointerEvent& e) {
  // One pointer: a press while one is held ends the old one (its release was lost).
  if (GameObject* previous = pointerHeld_ ? pressed_.get() : nullptr) {
    for (Behaviour* b : pointerHandlers(*previous)) {
      guarded(*b, "onPointerUp", [b, &e] { b->onPointerUp(e); });
    }
  }
  pointerHeld_ = true;
  GameObject* target = hitTest(e.screen);
  pressed_ = ObjectRef(target);
  pressKeptOut_ = false;
  // The press stays out of the recording when its target or one of the target's ancestors was
  // given to keepOutOfRecord(). The answer is kept in pressKeptOut_, so the moves and the release
  // that follow are treated the same way as the press.
  for (const GameObject* o = target; o && !pressKeptOut_; o = o->parent()) {
    for (const ObjectRef& root : keptOutOfRecord_) pressKeptOut_ |= root.get() == o;
  }
  if (recorder_ && !pressKeptOut_) recorder_->pointer(frame_, e);
  if (!target) return;
  for (Behaviour* b : pointerHandlers(*target)) {
    guarded(*b, "onPointerDown", [b, &e] { b->onPointerDown(e); });
  }
}

void Runtime::pointerUp(const PointerEvent& e) {
  if (!pointerHeld_) return;
  if (recorder_ && !pressKeptOut_) recorder_->pointer(frame_, e);
  pressKeptOut_ = false;
  pointerHeld_ = false;
  GameObject* target = pressed_.get();
  // The press is over before the handlers run, so whatever they ask for starts from a pointer that
  // is no longer held.
  pressed_ = nullptr;
  if (!target) return;
  for (Behaviour* b : pointerHandlers(*target)) {
    guarded(*b, "onPointerUp", [b, &e] { b->onPointerUp(e); });
  }
  auto* button = target->get<Button>();
  // A click needs the release to land on the object that was pressed. The hit test is made anew
  // after the onPointerUp hooks, since these may have hidden, moved or covered the button.
  if (!button || !button->interactable || !target->activeInHierarchy() ||
      hitTest(e.screen) != target) {
    return;
  }
  try {
    button->click();
  } catch (const std::exception& ex) {
    log_.write(std::string("error: click of ") + target->name() + ": " + ex.what());
  }
}

void Runtime::runSimulation() {
  // Walks a copy, so bodies_ may change while a body steps.
  for (PhysicsBody* body : std::vector<PhysicsBody*>(bodies_)) {
    if (body->enabled() && body->gameObject().activeInHierarchy()) body->step(kFrameSeconds);
  }
  for (ParticleEffect* p : particles_) {
    if (p->gameObject().activeInHierarchy()) p->step(kFrameSeconds);
  }
  for (AudioSource* a : audioSources_) a->advance(kFrameSeconds, audioPaused_);
}

void Runtime::runContacts() {
  const std::vector<ContactEvent> events = contacts_->step();
  for (const ContactEvent& e : events) {
    // Held through Refs because the first delivery may destroy either collider before the second
    // one is made.
    Ref<Component> a(e.a), b(e.b);
    auto deliver = [this](Ref<Component>& self, Ref<Component>& other) {
      auto* c = static_cast<Collider*>(self.get());
      auto* o = static_cast<Collider*>(other.get());
      if (!c || !o || !c->live() || !o->live()) return;
      for (Behaviour* beh : c->gameObject().getAll<Behaviour>()) {
        if (!beh->live_) continue;
        // Asked again before each behaviour, as the onContact of an earlier one may have switched
        // the other collider off.
        if (!o->live()) return;
        guarded(*beh, "onContact", [beh, o] { beh->onContact(*o); });
      }
    };
    deliver(a, b);
    deliver(b, a);
  }
}

void Runtime::runUpdates() {
  // A behaviour attached during this pass is not in the snapshot; it has its setup in a later
  // frame before its first update.
  std::vector<Ref<Component>> snapshot(behaviours_.begin(), behaviours_.end());
  for (auto& ref : snapshot) {
    auto* b = static_cast<Behaviour*>(ref.get());
    if (!b || !b->live_ || !b->setupDone_) continue;
    guarded(*b, "onUpdate", [b] { b->onUpdate(); });
  }
}

void Runtime::runTimers() {
  const double now = time_;
  // Calls made by calls that fire now wait for the next frame.
  std::vector<TimedCall> due;
  std::vector<TimedCall> later;
  // At time 2.0, calls for 1.5 and 2.0 are due while one for 2.1 stays. The stable sort below then
  // keeps calls for the same moment in the order they were made.
  for (auto& c : timedCalls_) (c.at <= now + kEpsilon ? due : later).push_back(std::move(c));
  timedCalls_ = std::move(later);
  std::stable_sort(due.begin(), due.end(),
                   [](const TimedCall& a, const TimedCall& b) { return a.at < b.at; });
  for (TimedCall& c : due) {
    auto* b = static_cast<Behaviour*>(c.behaviour.get());
    if (!b || !b->classInfo()) continue;
    const MethodInfo* m = b->classInfo()->method(c.method);
    if (!m) continue;
    guarded(*b, c.method, [b, m] { m->call(*b, FieldValue{}); });
  }

  // Swapped out so that a sequence started by a resumed one, which startSequence() has already run
  // up to its first wait, is not resumed a second time in this loop.
  std::vector<RunningSequence> running;
  std::swap(running, sequences_);
  for (RunningSequence& s : running) {
    if (!s.owner || s.wakeAt > now + kEpsilon) {
      if (s.owner) {
        sequences_.push_back(s);
      } else {
        s.handle.destroy();
      }
      continue;
    }
    resumeSequence(s);
  }
}

void Runtime::resumeSequence(RunningSequence& s) {
  auto* owner = static_cast<Behaviour*>(s.owner.get());
  s.handle.resume();
  // Asked before done(), so that a sequence ended by an exception is reported and not dropped as
  // finished. The copied exception pointer keeps the exception alive once destroy() has taken the
  // promise away.
  if (auto error = s.handle.promise().error) {
    s.handle.destroy();
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      if (owner) reportError(*owner, "sequence", e.what());
    }
    return;
  }
  if (s.handle.done()) {
    s.handle.destroy();
    return;
  }
  // The wait counts from this frame and not from the old wakeAt: a sequence resumed at 3.0 that
  // waits 0.5 seconds wakes at 3.5.
  s.wakeAt = time_ + s.handle.promise().waitSeconds;
  sequences_.push_back(s);
}

void Runtime::runTweens() {
  tweens_.step();
  for (AuthoredTween* t : std::vector<AuthoredTween*>(authoredTweens_)) {
    if (t->enabled()) t->step(kFrameSeconds);
  }
}

// ---- timed calls and sequences ----

void Runtime::invoke(Behaviour& b, std::string_view method, double delaySeconds) {
  // Checked at the time of the request, because runTimers() skips an unknown method without a
  // word.
  if (!b.classInfo() || !b.classInfo()->method(method)) {
    log_.write("error: " + b.className() + " has no method " + std::string(method) + " to call");
    return;
  }
  timedCalls_.push_back({Ref<Component>(&b), std::string(method), time_ + delaySeconds});
}

// Runs the sequence at once up to its first wait, inside the caller's own call. release() hands
// over the coroutine, so from there on each path must either destroy the handle or leave it in
// sequences_.
void Runtime::startSequence(Behaviour& b, Sequence sequence) {
  RunningSequence s{sequence.release(), Ref<Component>(&b), time_};
  if (!s.handle) return;
  if (!b.gameObject().activeInHierarchy()) {
    s.handle.destroy();
    return;
  }
  resumeSequence(s);
}

void Runtime::stopSequences(const Behaviour& b) {
  // The handle is destroyed inside the predicate, because erasing the entry alone would not free
  // the coroutine.
  std::erase_if(sequences_, [&b](RunningSequence& s) {
    if (s.owner.get() != &b) return false;
    s.handle.destroy();
    return true;
  });
}

bool Runtime::callMethod(GameObject& target, std::string_view className, std::string_view method,
                         const FieldValue& argument) {
  // The first behaviour of that class with class information decides: if it lacks the method, the
  // search ends and the failure is logged.
  for (Behaviour* b : target.getAll<Behaviour>()) {
    if (b->className() != className || !b->classInfo()) continue;
    const MethodInfo* m = b->classInfo()->method(method);
    if (!m) break;
    guarded(*b, method, [b, m, &argument] { m->call(*b, argument); });
    return true;
  }
  log_.write("error: no " + std::string(className) + "." + std::string(method) + " on " +
             target.name());
  return false;
}

void Runtime::reportError(const Behaviour& b, std::string_view hook, std::string_view what) {
  log_.write("error: " + b.className() + "." + std::string(hook) + " on " + b.gameObject().name() +
             ": " + std::string(what));
}

// ---- objects ----

GameObject& Runtime::makeObject(std::string name) {
  layoutChanged();
  const std::uint64_t id = nextId_++;
  auto owned = std::make_unique<GameObject>(*this, id, std::move(name));
  GameObject& o = *owned;
  storage_.emplace(id, std::move(owned));
  return o;
}

GameObject& Runtime::createObject(std::string name, GameObject* parent) {
  GameObject& o = makeObject(std::move(name));
  o.parent_ = parent;
  if (parent) {
    parent->children_.push_back(&o);
  } else {
    roots_.push_back(&o);
  }
  return o;
}

void Runtime::addRoot(GameObject& o) {
  layoutChanged();
  roots_.push_back(&o);
}
void Runtime::removeRoot(GameObject& o) {
  layoutChanged();
  std::erase(roots_, &o);
}

// Works in three passes: the tree is copied, references are turned towards the copies once copies
// holds every object, and the root is placed. building_ is raised throughout, so activation waits
// until the tree is complete; when this runs inside a scene build, the root is left for that build
// to activate.
GameObject& Runtime::instantiate(const GameObject& original, Vec3 worldPosition) {
  ++building_;
  std::unordered_map<const GameObject*, GameObject*> copies;
  std::vector<std::pair<const Behaviour*, Behaviour*>> behaviourCopies;
  std::function<GameObject&(const GameObject&, GameObject*)> copy =
      [&](const GameObject& src, GameObject* parent) -> GameObject& {
    GameObject& dst = createObject(src.name(), parent);
    dst.tag_ = src.tag_;
    dst.activeSelf_ = src.activeSelf_;
    dst.setLocalPosition(src.localPosition_);
    dst.setLocalRotation(src.localRotation_);
    dst.setLocalScale(src.localScale_);
    dst.anchor_ = src.anchor_;
    copies[&src] = &dst;
    for (Component* c : src.components()) {
      if (auto* b = componentAs<Behaviour>(c)) {
        if (!b->classInfo()) continue;
        // Behaviours are made anew from their class and get their fields further down, while other
        // components clone themselves. A behaviour without class information, or a component whose
        // clone() gives null, is left out of the copy.
        std::unique_ptr<Behaviour> nb = b->classInfo()->create();
        Behaviour& ref = *nb;
        ref.enabled_ = b->enabled();  // set before it has an owner: no hook may run yet
        dst.attach(std::move(nb));
        behaviourCopies.emplace_back(b, &ref);
      } else if (auto clone = c->clone()) {
        clone->enabled_ = c->enabled_;
        dst.attach(std::move(clone));
      }
    }
    for (GameObject* child : src.children()) copy(*child, &dst);
    return dst;
  };
  GameObject& root = copy(original, nullptr);
  // References into the copied tree point at the copies: engine components' (listeners,
  // tween endings) and behaviours' public fields, which carry over.
  const Component::CopyOf copyOf = [&copies](const GameObject* o) -> GameObject* {
    auto it = copies.find(o);
    // Null stands for an object outside the copied tree, which has no counterpart to point at.
    return it == copies.end() ? nullptr : it->second;
  };
  for (const auto& entry : copies) {
    for (Component* c : entry.second->components()) c->pointIntoCopy(copyOf);
  }
  for (auto& [src, dst] : behaviourCopies) {
    for (const FieldInfo& f : src->classInfo()->fields()) {
      if (!f.set) continue;
      FieldValue v = f.get(*src);
      // A reference into the tree moves to the copy, and one to an object outside it carries over
      // unchanged. For a component, findOn looks up its counterpart on the copied object.
      if (auto* o = std::get_if<ObjectRef>(&v)) {
        if (auto it = copies.find(o->get()); it != copies.end()) v = ObjectRef(it->second);
      } else if (auto* cr = std::get_if<ComponentRef>(&v); cr && cr->get()) {
        if (auto it = copies.find(&cr->get()->gameObject()); it != copies.end() && f.findOn) {
          v = ComponentRef(f.findOn(*it->second));
        }
      }
      f.set(*dst, v);
    }
  }
  root.setLocalRotation({});
  // The copy has no parent, so the original's world scale becomes its local one: an object of
  // scale 3 under a parent of scale 2 is copied with scale 6.
  root.setLocalScale(original.worldScale());
  root.setWorldPosition(worldPosition);
  --building_;
  if (!building_ && root.activeSelf_) root.propagateActivation(true);
  return root;
}

// Only queues the object; flushDestroys() does the work at the end of the frame. The flag makes
// repeated requests count once.
void Runtime::destroy(GameObject& o) {
  if (o.destroyPending_ || o.destroyRequested_) return;
  o.destroyRequested_ = true;
  layoutChanged();
  pendingDestroy_.emplace_back(&o);
}

void Runtime::destroy(Component& c) {
  if (c.destroyPending_ || c.destroyRequested_) return;
  c.destroyRequested_ = true;
  layoutChanged();
  pendingComponentDestroy_.emplace_back(&c);
}

void Runtime::destroyImmediate(GameObject& o) {
  destroyNow(o);
}

void Runtime::keepAcrossLoads(GameObject& o) {
  GameObject* top = &o;
  while (top->parent_) top = top->parent_;
  top->persistent_ = true;
}

// Runs the last hooks of an object and then of its children, and frees nothing; destroyNow() does
// that afterwards. destroyPending_ is set first, so a hook that destroys the same object again
// returns at once.
void Runtime::tearDown(GameObject& o) {
  o.destroyPending_ = true;
  layoutChanged();
  for (Component* c : o.components()) {
    if (auto* b = componentAs<Behaviour>(c)) {
      stopSequences(*b);
      if (b->live_) {
        // Cleared before the hook, so that nothing called from onDisabled finds the behaviour live
        // and disables it again.
        b->live_ = false;
        guarded(*b, "onDisabled", [b] { b->onDisabled(); });
      }
      if (b->created_) guarded(*b, "onDestroy", [b] { b->onDestroy(); });
    }
  }
  for (GameObject* child : std::vector<GameObject*>(o.children_)) tearDown(*child);
}

void Runtime::destroyNow(GameObject& o) {
  if (o.destroyPending_) return;  // already being torn down
  ObjectRef self(&o);
  tearDown(o);
  // A hook run by tearDown() may have led to the object being freed already; then nothing is left
  // to unlink.
  if (!self) return;
  if (o.parent_) {
    o.parent_->removeChild(&o);
  } else {
    removeRoot(o);
  }
  o.parent_ = nullptr;
  std::vector<GameObject*> doomed;
  // Needs includeInactive, because collect() otherwise passes over objects with destroyPending_
  // set, as it now is here. All components of the tree leave the lists by type before the first
  // object is freed, so those lists never point at freed memory.
  collect(o, doomed, true);
  for (GameObject* d : doomed) {
    for (auto& c : d->components_) componentDetached(*c);
  }
  for (GameObject* d : doomed) storage_.erase(d->id_);
}

void Runtime::destroyComponentNow(Component& c) {
  if (c.destroyPending_) return;
  c.destroyPending_ = true;
  layoutChanged();
  if (auto* b = componentAs<Behaviour>(&c)) {
    stopSequences(*b);
    if (b->live_) {
      b->live_ = false;
      guarded(*b, "onDisabled", [b] { b->onDisabled(); });
    }
    if (b->created_) guarded(*b, "onDestroy", [b] { b->onDestroy(); });
  }
  componentDetached(c);
  GameObject& o = c.gameObject();
  // This frees the component, so c must not be used after it.
  std::erase_if(o.components_, [&c](const std::unique_ptr<Component>& p) { return p.get() == &c; });
}

void Runtime::flushDestroys() {
  // Destroy hooks may ask for more destroys; those go in the same pass.
  while (!pendingDestroy_.empty() || !pendingComponentDestroy_.empty()) {
    std::vector<Ref<Component>> comps;
    std::swap(comps, pendingComponentDestroy_);
    for (auto& c : comps) {
      if (Component* p = c.get()) destroyComponentNow(*p);
    }
    std::vector<ObjectRef> objs;
    std::swap(objs, pendingDestroy_);
    for (auto& o : objs) {
      if (GameObject* p = o.get()) destroyNow(*p);
    }
  }
}

void Runtime::componentAttached(Component& c) {
  layoutChanged();
  if (auto* b = componentAs<Behaviour>(&c)) {
    // Filled in by type only when the name is still empty. A behaviour of an unregistered type
    // keeps a null classInfo_, which the timers, callMethod() and instantiate() each check for.
    if (b->className_.empty()) {
      if (const ClassInfo* info = registry_.findByType(typeid(*b))) {
        b->className_ = info->name();
        b->classInfo_ = info;
      }
    }
    behaviours_.push_back(b);
  } else if (auto* col = componentAs<Collider>(&c)) {
    contacts_->add(*col);
  } else if (auto* a = componentAs<AudioSource>(&c)) {
    audioSources_.push_back(a);
  } else if (auto* p = componentAs<ParticleEffect>(&c)) {
    particles_.push_back(p);
  } else if (auto* body = componentAs<PhysicsBody>(&c)) {
    bodies_.push_back(body);
  } else if (auto* t = componentAs<AuthoredTween>(&c)) {
    authoredTweens_.push_back(t);
  }
}

void Runtime::componentDetached(Component& c) {
  eraseOne(behaviours_, c);
  if (auto* col = componentAs<Collider>(&c)) contacts_->remove(*col);
  if (auto* a = componentAs<AudioSource>(&c)) {
    // The output is told to stop before the source is freed.
    audioOutput_->stop(*a);
    std::erase(audioSources_, a);
  }
  eraseOne(particles_, c);
  eraseOne(bodies_, c);
  eraseOne(authoredTweens_, c);
}

std::uint64_t Runtime::nextLayoutVersion() {
  // One counter serves all runtimes, so two of them do not share a version number and a result
  // kept for one layout cannot be taken for another's. The first number given out is 1.
  static std::atomic<std::uint64_t> versions{0};
  return ++versions;
}

void Runtime::layoutChanged() {
  layoutVersion_ = nextLayoutVersion();
}

void Runtime::behaviourCreated(Behaviour& b) {
  pendingSetup_.emplace_back(&b);
}

// ---- look-ups ----

void Runtime::collect(GameObject& o, std::vector<GameObject*>& out, bool includeInactive) const {
  // An inactive object hides its whole subtree, whatever its children say. The order is parent
  // first, then the children in turn.
  if (!includeInactive && !o.activeSelf_) return;
  if (o.destroyPending_ && !includeInactive) return;
  out.push_back(&o);
  for (GameObject* c : o.children_) collect(*c, out, includeInactive);
}

std::vector<GameObject*> Runtime::roots() const {
  return roots_;
}

std::vector<GameObject*> Runtime::objects(bool includeInactive) const {
  std::vector<GameObject*> out;
  for (GameObject* r : roots_) collect(*r, out, includeInactive);
  return out;
}

GameObject* Runtime::findObject(std::string_view name) const {
  for (GameObject* o : objects()) {
    if (o->name() == name) return o;
  }
  return nullptr;
}

std::vector<GameObject*> Runtime::findTagged(std::string_view tag) const {
  std::vector<GameObject*> out;
  for (GameObject* o : objects()) {
    if (o->tag() == tag) out.push_back(o);
  }
  return out;
}

Behaviour* Runtime::findBehaviour(std::string_view className) const {
  for (GameObject* o : objects()) {
    for (Behaviour* b : o->getAll<Behaviour>()) {
      if (b->className() == className) return b;
    }
  }
  return nullptr;
}

// Counts inactive behaviours too, unlike findBehaviour(), which only sees objects that are active.
std::size_t Runtime::countBehaviours(std::string_view className) const {
  std::size_t n = 0;
  for (const Behaviour* b : behaviours_) {
    if (b->className() == className && !b->destroyPending_ && !b->gameObject().destroyPending_) ++n;
  }
  return n;
}

GameObject* Runtime::objectById(std::uint64_t id) const {
  auto it = storage_.find(id);
  return it == storage_.end() || it->second->destroyPending_ ? nullptr : it->second.get();
}

void Runtime::setAudioPaused(bool paused) {
  audioPaused_ = paused;
  audioOutput_->setGlobalPause(paused);
}

void Runtime::setGroupVolume(AudioGroup group, float volume) {
  groupVolumes_[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
}

bool Runtime::groupHeard(AudioGroup group) const {
  if (audioPaused_) return false;
  return std::any_of(audioSources_.begin(), audioSources_.end(), [group](const AudioSource* a) {
    return a->isPlaying() && a->sound && a->sound->group == group;
  });
}

// ---- scenes ----

void Runtime::loadScene(int index) {
  // Only noted here; a second call before the load replaces the first.
  pendingLoad_ = index;
}

bool Runtime::loadSceneNow(int index, std::string* error) {
  if (inFrame_) {
    if (error) *error = "a scene cannot be loaded in the middle of a frame";
    return false;
  }
  return performLoad(index, error);
}

void Runtime::activateTree(GameObject& o) {
  if (o.activeSelf_) o.propagateActivation(true);
}

bool Runtime::performLoad(int index, std::string* error) {
  if (recorder_) recorder_->sceneLoading(sceneIndex_, index);
  std::vector<GameObject*> staged;
  auto builder = sceneBuilders_.find(index);
  stagedDigest_ = "built";
  if (builder == sceneBuilders_.end()) {
    const std::filesystem::path file = sceneDirectory_ / (std::to_string(index) + ".json");
    try {
      // Staged before anything of the old scene is touched, so a refused file leaves the running
      // scene as it was.
      staged = SceneLoader(*this).stage(file);
    } catch (const SceneLoadError& e) {
      if (error) *error = std::string("scene ") + std::to_string(index) + " refused: " + e.what();
      if (recorder_) recorder_->sceneRefused();
      return false;
    }
  }
  // The old scene goes, but for the objects that survive loads.
  for (GameObject* r : std::vector<GameObject*>(roots_)) {
    if (!r->persistent_ && std::find(staged.begin(), staged.end(), r) == staged.end()) {
      destroyNow(*r);
    }
  }
  pendingDestroy_.clear();
  pressed_ = nullptr;
  pointerHeld_ = false;
  pressKeptOut_ = false;
  sceneIndex_ = index;
  zooms_.clear();
  ++zoomChanges_;
  layoutChanged();
  if (builder != sceneBuilders_.end()) {
    ++building_;
    const std::size_t before = roots_.size();
    builder->second(*this);
    --building_;
    // The builder appends its roots, so the new ones are those past the old count: with 2 kept
    // roots and 5 afterwards, entries 2 to 4 are staged.
    staged.assign(roots_.begin() + static_cast<std::ptrdiff_t>(before), roots_.end());
  } else {
    for (GameObject* r : staged) roots_.push_back(r);
  }
  // Activation comes last, so that the first hooks to run find the whole new scene in place.
  for (GameObject* r : staged) activateTree(*r);
  if (recorder_) recorder_->sceneLoaded(index, stagedDigest_);
  return true;
}

void Runtime::setGreatestZoom(const GameObject& object, float zoom) {
  auto same = [&](const auto& stated) { return stated.first.get() == &object; };
  // Entries of objects that are gone are dropped here, so the list does not grow with each object
  // ever stated.
  std::erase_if(zooms_, [](const auto& stated) { return !stated.first; });
  if (auto it = std::find_if(zooms_.begin(), zooms_.end(), same); it != zooms_.end()) {
    it->second = zoom;
  } else {
    zooms_.emplace_back(&object, zoom);
  }
  ++zoomChanges_;
}

float Runtime::greatestZoom(const GameObject& object) const {
  float zoom = 1;
  for (const GameObject* o = &object; o; o = o->parent()) {
    for (const auto& [stated, by] : zooms_) {
      // Zooms multiply up the chain: 2 on the object and 1.5 on its parent give 3. Objects without
      // an entry count as 1.
      if (stated.get() == o) zoom *= by;
    }
  }
  return zoom;
}

float Runtime::greatestZoom() const {
  // Starting at 1 means the result never falls below it, even when each stated zoom is smaller.
  float greatest = 1;
  for (const auto& [stated, by] : zooms_) {
    if (stated) greatest = std::max(greatest, greatestZoom(*stated));
  }
  return greatest;
}

}  // namespace engine
