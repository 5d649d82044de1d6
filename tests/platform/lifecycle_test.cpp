/*
 * Checks when the runtime creates, sets up, updates and destroys behaviours, and how timed calls,
 * sequences, scene loads, copies and transforms behave around that. Most tests build a small scene
 * in a load callback, step frames and compare a journal that the spies write, with entries such as
 * "a.setup@1" for label, hook and frame number. The expected numbers rest on frames of 1/60 s, so
 * a wait of 1 s is 60 frames. Loading alone leaves the frame number at 0; the first step makes it
 * 1.
 */
#include <gtest/gtest.h>

#include "platform/audio_output.hpp"
#include "platform/audio_source.hpp"
#include "platform/authored_tween.hpp"
#include "platform/runtime.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Runtime;

// Records every hook it sees, with the frame it came in.
struct Spy : engine::Behaviour {
  // Shared by all spies, because the engine builds them without arguments. It must point at a live
  // vector before the first spy is created, as every hook writes through it.
  static std::vector<std::string>* journal;
  // Inside a load callback the label can be set before onCreate is journalled; on an active object
  // at run time onCreate runs within add, so that entry still says "spy".
  std::string label = "spy";
  void note(const std::string& what) {
    journal->push_back(label + "." + what + "@" + std::to_string(runtime().frame()));
  }
  void onCreate() override { note("create"); }
  void onSetup() override { note("setup"); }
  void onUpdate() override { note("update"); }
  void onDestroy() override { note("destroy"); }
  void ping() { note("ping"); }
  // Runs up to its first wait as soon as it is started, so "seq-start" carries the current frame.
  // If the sequence is stopped at a wait, the notes after it are not written.
  engine::Sequence waitTwice() {
    note("seq-start");
    co_await engine::wait(1.0);
    note("seq-1");
    co_await engine::wait(1.0);
    note("seq-2");
  }
};
std::vector<std::string>* Spy::journal = nullptr;

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override {
    Spy::journal = &journal;
    // The name and the method are registered because tests reach them by string: invoke("ping"),
    // click listeners, registry().create("Spy") and findBehaviour("Spy").
    engine.registry.add<Spy>("Spy").method("ping", &Spy::ping);
  }
  // Spies on objects "a" and "b", past their first frame, with a clean journal.
  Runtime& loadTwoSpies() {
    Runtime& rt = engine.load([](Runtime& r) {
      r.createObject("a").add<Spy>().label = "a";
      r.createObject("b").add<Spy>().label = "b";
    });
    // Gets creation and setup out of the way, so tests that use this start at frame 1 and a call
    // due in 1 s comes at frame 61.
    rt.step();
    journal.clear();
    return rt;
  }
  // Declared before the engine and therefore destroyed after it, so a spy that goes down with the
  // engine still has a journal to write to.
  std::vector<std::string> journal;
  testing_support::Engine engine;
};

// Drops the entries of one hook by looking for ".hook@": without "update", the list
// {"a.update@61", "a.ping@61"} becomes {"a.ping@61"}. The dot and the @ keep labels from matching
// by chance.
std::vector<std::string> without(const std::vector<std::string>& all, const std::string& hook) {
  std::vector<std::string> out;
  for (const auto& s : all) {
    if (s.find("." + hook + "@") == std::string::npos) out.push_back(s);
  }
  return out;
}

// An active object is created once the load callback has returned, then set up and updated in the
// first frame. The inactive b has no entry at all until it is activated.
TEST_F(Lifecycle, CreateAtLoadSetupInFirstFrameThenUpdates) {
  Runtime& rt = engine.load([](Runtime& r) {
    r.createObject("a").add<Spy>().label = "a";
    GameObject& b = r.createObject("b");
    b.add<Spy>().label = "b";
    b.setActive(false);
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create@0"}));
  rt.step();
  rt.step();
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a.create@0", "a.setup@1", "a.update@1", "a.update@2"}));

  journal.clear();
  rt.findObject("a");  // b is inactive: not found, and not created until activated
  EXPECT_EQ(rt.findObject("b"), nullptr);
  // objects(true) lists inactive objects as well, in the order they were made, so index 1 is b.
  // Activating it creates it at once, in frame 2, and its setup follows in frame 3.
  rt.objects(true)[1]->setActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"b.create@2"}));
  rt.step();
  EXPECT_EQ(without(journal, "update"), (std::vector<std::string>{"b.create@2", "b.setup@3"}));
}

// Unlike objects built by a load callback, an active object gets its new behaviour created inside
// the add call; setup and the first update share the next frame.
TEST_F(Lifecycle, BehaviourAddedAtRunTimeIsCreatedAtOnceAndSetUpNextFrame) {
  Runtime& rt = engine.load([](Runtime& r) { r.createObject("a"); });
  rt.step();
  rt.findObject("a")->add<Spy>();
  EXPECT_EQ(journal, (std::vector<std::string>{"spy.create@1"}));
  rt.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"spy.create@1", "spy.setup@2", "spy.update@2"}));
}

TEST_F(Lifecycle, DestroyIsDeferredToTheEndOfTheFrame) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& a = r.createObject("a");
    a.add<Spy>();
    r.createObject("child", &a);
  });
  rt.step();
  GameObject* a = rt.findObject("a");
  // The reference turns false once its object is gone, which makes it usable after the step, when
  // the plain pointer no longer is.
  engine::ObjectRef ref(a);
  rt.destroy(*a);
  EXPECT_TRUE(ref);  // still there until the frame ends
  rt.step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(rt.findObject("child"), nullptr);
  EXPECT_EQ(journal.back(), "spy.destroy@2");
  EXPECT_TRUE(rt.objects(true).empty());
}

// destroy on a component also waits for the end of the frame and leaves its object in place;
// destroyImmediate needs no step.
TEST_F(Lifecycle, DestroyImmediateAndComponentRemoval) {
  Runtime& rt = engine.load([](Runtime& r) {
    r.createObject("a").add<Spy>();
    r.createObject("b");
  });
  rt.step();
  Spy* spy = rt.findObject("a")->get<Spy>();
  rt.destroy(*spy);
  EXPECT_NE(rt.findObject("a")->get<Spy>(), nullptr);
  rt.step();
  EXPECT_EQ(rt.findObject("a")->get<Spy>(), nullptr);
  EXPECT_EQ(journal.back(), "spy.destroy@2");
  rt.destroyImmediate(*rt.findObject("b"));
  EXPECT_EQ(rt.findObject("b"), nullptr);
}

// Names and tags must match in full, including case and the trailing space of "headtattooTool ".
TEST_F(Lifecycle, LookupsSeeOnlyActiveObjectsAndCompareExactly) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& root = r.createObject("root");
    GameObject& tool = r.createObject("headtattooTool ", &root);
    tool.setTag("Tool");
    GameObject& hidden = r.createObject("hidden", &root);
    hidden.setActive(false);
    r.createObject("inside", &hidden).setTag("Tool");
    r.createObject("spy", &root).add<Spy>();
  });
  EXPECT_NE(rt.findObject("headtattooTool "), nullptr);
  EXPECT_EQ(rt.findObject("headtattooTool"), nullptr);
  EXPECT_EQ(rt.findObject("headtattootool "), nullptr);
  // The object is active itself, but its parent is not, and that hides it from lookups by name and
  // by tag.
  EXPECT_EQ(rt.findObject("inside"), nullptr);
  EXPECT_EQ(rt.findTagged("Tool").size(), 1u);
  EXPECT_TRUE(rt.findTagged("tool").empty());
  EXPECT_NE(rt.findBehaviour<Spy>(), nullptr);
  EXPECT_NE(rt.findBehaviour("Spy"), nullptr);
  GameObject* root = rt.findObject("root");
  EXPECT_EQ(root->child(1)->name(), "hidden");
  EXPECT_EQ(root->child(1)->parent(), root);
  // An index past the last child gives null. Children that are inactive keep their place, as
  // child(1) above shows.
  EXPECT_EQ(root->child(7), nullptr);
  // Counted with the inactive ones: root, the tool, hidden, inside and spy.
  EXPECT_EQ(rt.objects(true).size(), 5u);
}

// Deactivating an object does not cancel its timed calls, but destroying it does: both calls are
// due at frame 61, and b is gone from the end of frame 2.
TEST_F(Lifecycle, TimedCallsFireWhileInactiveAndDieWithTheBehaviour) {
  Runtime& rt = loadTwoSpies();
  GameObject* a = rt.findObject("a");
  GameObject* b = rt.findObject("b");
  a->get<Spy>()->invoke("ping", 1.0);
  b->get<Spy>()->invoke("ping", 1.0);
  a->setActive(false);
  rt.destroy(*b);
  rt.advanceFrames(59);
  // After 59 frames the runtime is at frame 60, one short of the due time, so nothing but updates
  // and the destroy may be in the journal.
  EXPECT_TRUE(without(without(journal, "update"), "destroy").empty());
  rt.step();  // exactly 1 s later
  EXPECT_EQ(without(without(journal, "update"), "destroy"),
            (std::vector<std::string>{"a.ping@61"}));
}

// Both sequences start in frame 1 and pass their first wait in frame 61. Deactivating b then stops
// its second wait, while a finishes in frame 121.
TEST_F(Lifecycle, SequencesWaitAndStopWhenTheObjectIsDeactivated) {
  Runtime& rt = loadTwoSpies();
  Spy* a = rt.findObject("a")->get<Spy>();
  Spy* b = rt.findObject("b")->get<Spy>();
  a->startSequence(a->waitTwice());
  b->startSequence(b->waitTwice());
  rt.advanceFrames(60);
  rt.findObject("b")->setActive(false);
  rt.advanceFrames(60);
  EXPECT_EQ(without(journal, "update"),
            (std::vector<std::string>{"a.seq-start@1", "b.seq-start@1", "a.seq-1@61", "b.seq-1@61",
                                      "a.seq-2@121"}));
}

// Disabling the behaviour holds back setup and updates but not creation or its sequences.
// Deactivating the object is what stops the sequence, so "seq-2" is missing although another 60
// frames pass.
TEST_F(Lifecycle, ADisabledBehaviourIsCreatedWithItsObjectAndItsSequencesStopWithIt) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& a = r.createObject("a");
    Spy& spy = a.add<Spy>();
    spy.label = "a";
    spy.setEnabled(false);
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create@0"}));
  GameObject& object = *rt.findObject("a");
  Spy* a = object.get<Spy>();
  // Started before the first step, hence "seq-start@0" and the end of the 1 s wait at frame 60.
  a->startSequence(a->waitTwice());
  rt.advanceFrames(60);
  object.setActive(false);
  rt.advanceFrames(60);
  rt.destroy(object);
  rt.step();
  EXPECT_EQ(journal, (std::vector<std::string>{"a.create@0", "a.seq-start@0", "a.seq-1@60",
                                               "a.destroy@121"}))
      << "never set up or updated while disabled";
}

TEST_F(Lifecycle, ObjectsSurviveSceneLoadsOnlyWhenMarked) {
  // The runtime has to exist before a scene can be registered with it, so start comes before load
  // here.
  engine.start();
  engine.runtime->registerScene(1, [](Runtime& r) { r.createObject("second"); });
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& keep = r.createObject("keep");
    r.createObject("kept child", &keep);
    r.createObject("gone").add<Spy>();
  });
  rt.keepAcrossLoads(*rt.findObject("kept child"));  // marks its whole top-level object
  // The load is carried out during the next step, so the old scene can still be found right after
  // the call.
  rt.loadScene(1);
  EXPECT_NE(rt.findObject("gone"), nullptr);
  rt.step();
  EXPECT_EQ(rt.sceneIndex(), 1);
  EXPECT_EQ(rt.findObject("gone"), nullptr);
  EXPECT_NE(rt.findObject("kept child"), nullptr);
  EXPECT_NE(rt.findObject("second"), nullptr);
  EXPECT_EQ(journal.back(), "spy.destroy@1");
}

// While the arrival callback answers false, the current scene keeps updating and the wanted index
// stays in sceneAwaited.
TEST_F(Lifecycle, ALoadWaitsWithTheSceneGoingOnUntilItsSceneHasArrived) {
  engine.start();
  engine.runtime->registerScene(1, [](Runtime& r) { r.createObject("second"); });
  bool arrived = false;
  std::vector<int> asked;
  engine.runtime->setSceneArrival([&](int index) {
    asked.push_back(index);
    return arrived;
  });
  Runtime& rt = engine.load([](Runtime& r) { r.createObject("first").add<Spy>(); });
  rt.loadScene(1);
  rt.advanceFrames(3);
  EXPECT_EQ(rt.sceneIndex(), 0);
  EXPECT_EQ(rt.sceneAwaited(), 1);
  EXPECT_EQ(journal.back(), "spy.update@3") << "the scene goes on meanwhile";
  // Trying again does not force the load: the callback is asked once more, and its false still
  // holds the load back.
  rt.retryAwaitedLoad();
  EXPECT_EQ(rt.sceneAwaited(), 1);
  arrived = true;
  rt.step();
  EXPECT_EQ(rt.sceneIndex(), 1);
  EXPECT_EQ(rt.sceneAwaited(), std::nullopt);
  EXPECT_NE(rt.findObject("second"), nullptr);
  // Three frames, the retry and the step that succeeds each asked once, which makes five.
  EXPECT_EQ(asked, (std::vector<int>{1, 1, 1, 1, 1}));
  rt.step();
  EXPECT_EQ(asked.size(), 5u) << "asked only while a load waits";
}

// Once the callback answers true, a retry outside a frame switches scenes within the call itself,
// and the frame number stays as it was.
TEST_F(Lifecycle, AWaitingLoadTriedAgainBetweenFramesHappensAtOnceOnceArrived) {
  engine.start();
  engine.runtime->registerScene(1, [](Runtime& r) { r.createObject("second"); });
  bool arrived = false;
  engine.runtime->setSceneArrival([&](int) { return arrived; });
  Runtime& rt = engine.load([](Runtime& r) { r.createObject("first"); });
  rt.loadScene(1);
  rt.step();
  const std::uint64_t frame = rt.frame();
  arrived = true;
  rt.retryAwaitedLoad();
  EXPECT_EQ(rt.sceneIndex(), 1);
  EXPECT_EQ(rt.frame(), frame) << "no frame stepped for it";
  EXPECT_EQ(rt.sceneAwaited(), std::nullopt);
}

// Hears which sources an output is told to play.
struct HeardAudio : engine::AudioOutput {
  std::vector<std::string> played;
  void play(const engine::AudioSource& s) override { played.push_back(s.gameObject().name()); }
  void pause(const engine::AudioSource&) override {}
  void stop(const engine::AudioSource&) override {}
  void setGlobalPause(bool) override {}
  void setVolume(const engine::AudioSource&, float) override {}
};

// Each of the three sources stands for one case: "music" loops and plays, "click" plays without
// looping, and "quiet music" loops but was not started.
TEST_F(Lifecycle, AnOutputAttachedWhileSoundsPlayTakesUpTheLoopingOnes) {
  Runtime& rt = engine.load([](Runtime& r) {
    auto sound = std::make_shared<engine::Sound>();
    // A minute is long enough for the click to be still playing when the output is attached, so it
    // is left out for not looping and not for having ended.
    sound->lengthSeconds = 60;
    for (const char* name : {"music", "click", "quiet music"}) {
      auto& source = r.createObject(name).add<engine::AudioSource>();
      source.sound = sound;
      source.loop = std::string(name) != "click";
    }
  });
  rt.findObject("music")->get<engine::AudioSource>()->play();
  rt.findObject("click")->get<engine::AudioSource>()->play();
  rt.step();
  HeardAudio heard;
  rt.setAudioOutput(&heard);
  EXPECT_EQ(heard.played, std::vector<std::string>{"music"}) << "not the click, nor what is silent";
  rt.setAudioOutput(&heard);
  EXPECT_EQ(heard.played.size(), 1u) << "the same output again: the music goes on, not anew";
  // The output is a local variable while the runtime belongs to the fixture and outlives it, so it
  // must be detached before the test returns.
  rt.setAudioOutput(nullptr);
}

// The template sits under a parent moved to (5, 5) and turned by 30 degrees. None of that may
// reach the copy, which is placed by the world position given to instantiate.
TEST_F(Lifecycle, CopiesOfTemplatesAreTopLevelUnrotatedAtTheWorldPosition) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& parent = r.createObject("parent");
    parent.setLocalPosition({5, 5, 0});
    parent.setLocalRotation({0, 0, 30});
    GameObject& stamp = r.createObject("stamp", &parent);
    stamp.setLocalScale({2, 2, 1});
    r.createObject("dab", &stamp);
  });
  GameObject& copy = rt.instantiate(*rt.findObject("stamp"), {1, 2, 0});
  EXPECT_EQ(copy.parent(), nullptr);
  EXPECT_EQ(copy.name(), "stamp");
  EXPECT_EQ(copy.localRotation(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(copy.worldPosition(), (engine::Vec3{1, 2, 0}));
  ASSERT_EQ(copy.childCount(), 1u);
  EXPECT_EQ(copy.child(0)->name(), "dab");

  GameObject& holder = rt.createObject("holder");
  holder.setLocalPosition({-1, 0, 0});
  holder.setLocalScale({0.5f, 0.5f, 1});
  // The true keeps the world position: under a holder at (-1, 0) with scale 0.5, the copy at (1,
  // 2) has to take the local position (4, 4).
  copy.setParent(&holder, true);
  const engine::Vec3 w = copy.worldPosition();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
}

// The disabled state must be copied along with the behaviour; otherwise the copy would be set up
// on the next step and show in the journal.
TEST_F(Lifecycle, ACopyOfATemplateWithADisabledBehaviourKeepsItDisabled) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& stamp = r.createObject("stamp");
    stamp.attach(r.registry().create("Spy")).setEnabled(false);
  });
  rt.step();
  GameObject& copy = rt.instantiate(*rt.findObject("stamp"), {1, 2, 0});
  ASSERT_NE(copy.get<Spy>(), nullptr);
  EXPECT_FALSE(copy.get<Spy>()->enabled());
  rt.step();
  EXPECT_TRUE(without(journal, "create").empty()) << "neither is set up while disabled";
}

// Both the button's listener and the tween's ending refer to the panel. In a copy they must refer
// to the copied panel, or its button would act on the template.
TEST_F(Lifecycle, ListenersAndTweenEndingsOfACopyPointIntoTheCopy) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& panel = r.createObject("panel");
    panel.attach(r.registry().create("Spy"));
    GameObject& button = r.createObject("button", &panel);
    button.add<engine::Button>().addListener(
        engine::ClickListener{engine::ObjectRef(&panel), "Spy", "ping", {}});
    auto& tween = button.add<engine::AuthoredTween>();
    tween.steps.push_back({});
    tween.steps.back().kind = engine::AuthoredStep::Kind::Wait;
    tween.steps.back().duration = 0.5;
    tween.onComplete = engine::ClickListener{engine::ObjectRef(&panel), "Spy", "ping", {}};
  });
  GameObject& copy = rt.instantiate(*rt.findObject("panel"), {0, 0, 0});
  // Relabelling the copy alone tells the two apart: a call that reached the template would be
  // journalled as "spy.ping".
  copy.get<Spy>()->label = "copy";
  copy.child(0)->get<engine::Button>()->click();
  copy.child(0)->get<engine::AuthoredTween>()->play();
  rt.advanceSeconds(1);
  // The click calls ping at once, in frame 0; the tween's 0.5 s wait ends at frame 30 and calls it
  // again.
  EXPECT_EQ(without(without(without(journal, "update"), "create"), "setup"),
            (std::vector<std::string>{"copy.ping@0", "copy.ping@30"}));
}

// The child's (1, 0) is scaled to (2, 0), turned by 90 degrees to (0, 2) and moved by (1, 1) to
// (1, 3). Another order of these steps would give another point.
TEST_F(Lifecycle, WorldTransformFollowsParents) {
  Runtime& rt = engine.load([](Runtime& r) {
    GameObject& p = r.createObject("p");
    p.setLocalPosition({1, 1, 0});
    p.setLocalScale({2, 2, 1});
    p.setLocalRotation({0, 0, 90});
    r.createObject("c", &p).setLocalPosition({1, 0, 0});
  });
  const engine::Vec3 w = rt.findObject("c")->worldPosition();
  EXPECT_NEAR(w.x, 1, 1e-5);
  EXPECT_NEAR(w.y, 3, 1e-5);
  EXPECT_EQ(rt.findObject("c")->worldScale(), (engine::Vec3{2, 2, 1}));
  EXPECT_NEAR(rt.findObject("c")->worldRotation().z, 90, 1e-5);
}

// The object disappears while it is being activated, with a second behaviour and a child still to
// come, so the runtime must not go on to use them. The step afterwards shows that the rest of the
// scene still runs.
TEST_F(Lifecycle, ABehaviourMayDestroyItsOwnObjectAtOnceWhileBeingCreated) {
  struct SelfDestruct : engine::Behaviour {
    void onCreate() override { runtime().destroyImmediate(gameObject()); }
  };
  Runtime& rt = engine.load([](Runtime& r) { r.createObject("keep").add<Spy>().label = "keep"; });
  GameObject& doomed = rt.createObject("doomed");
  // Inactive while it is put together, since behaviours added to an active object are created at
  // once and SelfDestruct would act before the spy was attached.
  doomed.setActive(false);
  rt.createObject("child", &doomed).add<Spy>();
  doomed.add<SelfDestruct>();
  doomed.add<Spy>();
  doomed.setActive(true);
  EXPECT_EQ(rt.findObject("doomed"), nullptr);
  rt.step();
  EXPECT_NE(rt.findObject("keep"), nullptr);
}

// The reference is empty, so using it raises an error inside onUpdate. The runtime logs it with
// the behaviour, the hook and the object's name.
TEST_F(Lifecycle, ErrorsInBehaviourCodeAreLoggedAndTheFrameGoesOn) {
  struct Broken : engine::Behaviour {
    engine::ObjectRef missing;
    void onUpdate() override { missing->setActive(false); }
  };
  engine.registry.add<Broken>("Broken");
  Runtime& rt = engine.load([](Runtime& r) {
    r.createObject("broken").add<Broken>();
    r.createObject("spy").add<Spy>();
  });
  rt.step();
  // The spy was made after the broken object, and its update in the same frame shows that the
  // error did not cut the frame short.
  EXPECT_EQ(journal.back(), "spy.update@1");
  ASSERT_FALSE(engine.log.lines().empty());
  EXPECT_EQ(engine.log.lines().back(), "error: Broken.onUpdate on broken: missing reference");
}

}  // namespace
