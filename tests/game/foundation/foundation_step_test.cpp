// The five foundation steps on a small scene built in code: the bottle's cream spots, the
// blending brush and its layer, the contour, highlighter and blush-on brushes, the glance and
// the loading of the chosen model's scene.

#include "foundation/foundation_step.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/game_state.hpp"
#include "flow/scene_buttons.hpp"
#include "foundation/foundation_sounds.hpp"
#include "game_classes.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/audio_source.hpp"
#include "platform/collider.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "platform/ui.hpp"
#include "support/engine_fixture.hpp"

namespace {

using engine::GameObject;
using engine::Runtime;
using engine::Vec3;
using makeover::FoundationStep;

constexpr int kFoundationScene = 2;
// Every finished tool is moved here first. The next tool then arrives at one of the two entry
// points: low for the blending and contour brushes, high for the highlighter and blush-on brushes.
constexpr Vec3 kPark{2.401917f, -2.280949f, 0};
constexpr Vec3 kLowEntry{2.28f, -2.55f, 0};
constexpr Vec3 kHighEntry{2.28f, -1.7f, 0};
constexpr Vec3 kLookingLeft{-0.12f, 1.95f, 0};  // a second into the glance

// One tool with everything its step works on. The pointers only refer to objects the scene owns,
// and the bottle leaves `layer` and `dots` null because it has neither.
struct BrushStep {
  GameObject* tool = nullptr;  // the tool the child holds
  GameObject* tip = nullptr;   // the object with the step (the blending brush itself)
  GameObject* layer = nullptr;
  GameObject* dots = nullptr;
  FoundationStep* step = nullptr;
};

class Foundation : public ::testing::Test {
 protected:
  // The classes must be registered before build() runs, since it creates the steps by name from
  // the registry. The closing step gives the behaviours their first frame before a test touches
  // anything.
  void SetUp() override {
    makeover::registerGameClasses(engine.registry);
    // With model 4 chosen, the blush-on step loads scene 7, so that index needs a scene.
    engine.start().registerScene(7, [](Runtime& r) { r.createObject("model five"); });
    engine.load([this](Runtime& r) { build(r); }, kFoundationScene);
    engine.runtime->step();
  }
  void TearDown() override { makeover::GameState::instance().chosenModel = 0; }

  Runtime& rt() { return *engine.runtime; }

  // Two seconds long, so a sound is still playing when a test touches again half a second later.
  engine::AudioSource& sound(GameObject& parent, const std::string& name) {
    auto& source = rt().createObject(name, &parent).add<engine::AudioSource>();
    source.sound = std::make_shared<engine::Sound>(engine::Sound{name, name + ".ogg", 2.0});
    return source;
  }

  // Lays the dots out in a row 0.01 apart with a radius of 0.001, so no two overlap. `enabled`
  // sets the colliders only; whether the group itself is active is up to the caller.
  GameObject& dotGroup(GameObject* parent, const std::string& tag, int count, bool enabled) {
    GameObject& group = rt().createObject(tag + " dots", parent);
    for (int i = 0; i < count; ++i) {
      GameObject& d = rt().createObject("dot", &group);
      d.setTag(tag);
      d.setLocalPosition({0.01f * static_cast<float>(i), -4, 0});
      auto& c = d.add<engine::CircleCollider>();
      c.radius = 0.001f;
      c.setEnabled(enabled);
    }
    return group;
  }

  // Masked to the inside, the sprite shows only where stamps uncover it. A completed step sets the
  // mask mode to None, which shows the layer whole.
  GameObject& layerObject(const std::string& name, bool active) {
    GameObject& l = rt().createObject(name);
    l.add<engine::SpriteRenderer>().maskMode = engine::MaskMode::Inside;
    l.setActive(active);
    return l;
  }

  // A brush whose tip carries the step; it waits inactive, off the screen.
  BrushStep brush(const std::string& tag, int dots) {
    BrushStep b;
    b.tool = &rt().createObject(tag);
    b.tool->setTag(tag);
    b.tool->setLocalPosition({7, 0, 0});
    b.tool->add<makeover::ToolDrag>();
    b.tool->setActive(false);
    b.tip = &rt().createObject("tip", b.tool);
    // Puts the tip at (6.5, 0.5) while its tool stands at (7, 0), so a test can tell the tip's
    // starting place from the tool's.
    b.tip->setLocalPosition({-0.5f, 0.5f, 0});
    b.tip->add<engine::CircleCollider>();
    // The cast is unchecked, so "Foundationstep" must be the name under which FoundationStep is
    // registered.
    b.step = &static_cast<FoundationStep&>(b.tip->attach(rt().registry().create("Foundationstep")));
    b.layer = &layerObject(tag + " layer", false);
    // Cuts the five letters of "Bursh" off the tag: "contourBursh" gives dots tagged "contour". A
    // brush tag with another ending would get dots with the wrong tag.
    b.dots = &dotGroup(nullptr, tag.substr(0, tag.size() - 5), dots, true);
    b.dots->setActive(false);
    return b;
  }

  // Copies the pointers of `to` as they are now, so the later brush must be built before it is
  // linked.
  void link(BrushStep& from, const BrushStep& to) {
    from.step->nextTool = engine::ObjectRef(to.tool);
    from.step->nextLayer = engine::ObjectRef(to.layer);
    from.step->nextDots = engine::ObjectRef(to.dots);
  }

  // Needs both templates to exist already, which is why build() makes them before it wires the
  // steps.
  void withStamps(FoundationStep& s, GameObject& layer, GameObject& dots) {
    s.layer = engine::ObjectRef(&layer);
    s.dots = engine::ObjectRef(&dots);
    s.stampHolderTemplate = engine::ObjectRef(holderTemplate);
    s.stampTemplate = engine::ObjectRef(stampTemplate);
  }

  // The helpers called from here use rt() and not `r`, so the engine must be started before the
  // scene is loaded, as SetUp does.
  void build(Runtime& r) {
    GameObject& canvas = r.createObject("canvas");
    canvas.add<engine::Canvas>();
    overlay = &r.createObject("loading", &canvas);
    overlay->setActive(false);
    overlayFill = &r.createObject("fill", overlay);
    overlayFill->add<engine::UiImage>().fill = 0;
    auto& ui = r.createObject("uibtns").add<makeover::SceneButtons>();
    ui.overlay = engine::ObjectRef(overlay);
    ui.overlayFill = engine::ObjectRef(overlayFill);

    GameObject& soundObject = r.createObject("sounds");
    sounds = &soundObject.add<makeover::FoundationSounds>();
    sounds->creamDab = &sound(soundObject, "creamsports");
    sounds->blending = &sound(soundObject, "blender");
    sounds->brushing = &sound(soundObject, "bursh");
    sounds->coolVoice = &sound(soundObject, "cool");
    sounds->greatVoice = &sound(soundObject, "great");
    sounds->likeItVoice = &sound(soundObject, "ilikeit");
    eyes = &r.createObject("eyeballs");
    // The glance is measured from this place: 0.12 to the left, 0.09 to the right, then back to x
    // = 0.
    eyes->setLocalPosition({0, 1.95f, 0});
    sounds->eyes = engine::ObjectRef(eyes);
    creamSpots = &r.createObject("spots");
    sounds->creamSpots = engine::ObjectRef(creamSpots);
    // Five spots complete the bottle. The sixth serves as the extra touch on the way to the
    // parking place, and the seventh stays untouched for comparison.
    for (int i = 0; i < 7; ++i) {
      GameObject& spot = r.createObject("spot", creamSpots);
      spot.setTag("foundationSpot");
      spot.setLocalPosition({0.3f * static_cast<float>(i), 4, 0});
      // Present but not drawn; a dab from the bottle makes the spot visible.
      spot.add<engine::SpriteRenderer>().drawn = false;
      spot.add<engine::CircleCollider>().radius = 0.01f;
      // The spot's first child, which the dab switches off.
      r.createObject("dab here", &spot);
      spots.push_back(&spot);
    }

    GameObject& templates = r.createObject("templates");
    // The templates are active objects, so they are placed 100 units away from the rest of the
    // scene.
    templates.setLocalPosition({100, 0, 0});
    holderTemplate = &r.createObject("holder", &templates);
    stampTemplate = &r.createObject("stamp", &templates);
    stampTemplate->add<engine::SpriteMask>();

    // The bottle, in play from the start; the blending brush waits, undraggable, its box not
    // yet a trigger area.
    bottle.tool = &r.createObject("bottle");
    bottle.tool->setTag("foundationBottle");
    bottle.tool->setLocalPosition({1, -3, 0});
    bottle.tool->add<makeover::ToolDrag>();
    bottle.tip = &r.createObject("nozzle", bottle.tool);
    bottle.tip->setLocalPosition({-0.4f, 0.4f, 0});
    bottle.tip->add<engine::CircleCollider>();
    bottle.step =
        &static_cast<FoundationStep&>(bottle.tip->attach(r.registry().create("Foundationstep")));

    // The blending brush carries its step itself, so tool and tip are the same object, unlike the
    // bottle and the other brushes.
    blending.tool = blending.tip = &r.createObject("foundation brush");
    blending.tool->setTag("foundationBursh");
    blending.tool->setLocalPosition({7, -2.55f, 0});
    blending.tool->add<engine::BoxCollider>().trigger = false;
    blending.step =
        &static_cast<FoundationStep&>(blending.tool->attach(r.registry().create("Foundationstep")));
    blending.tool->setActive(false);
    blending.layer = &layerObject("foundation layer", true);
    // Eight dots more than the 162 the layer needs. The colliders start disabled and are enabled
    // when the brush arrives, whereas the later brushes' dots have enabled colliders in an
    // inactive group.
    blending.dots = &dotGroup(nullptr, "foundation", 170, false);
    blending.dots->setActive(false);

    // Here the bottle's `layer` is the blending dots and not a masked sprite. No `nextLayer` is
    // set, as the foundation layer is active from the start.
    bottle.step->layer = engine::ObjectRef(blending.dots);
    bottle.step->nextTool = engine::ObjectRef(blending.tool);
    bottle.step->nextDots = engine::ObjectRef(blending.dots);
    bottle.step->stampTemplate = engine::ObjectRef(stampTemplate);

    // Each group has more dots than its step needs: 70 against 67 for the contour and highlighter,
    // 45 against 40 for the blush-on.
    contour = brush("contourBursh", 70);
    highlighter = brush("highlighterBursh", 70);
    blushOn = brush("blushonBursh", 45);
    withStamps(*blending.step, *blending.layer, *blending.dots);
    link(blending, contour);
    for (BrushStep* b : {&contour, &highlighter, &blushOn})
      withStamps(*b->step, *b->layer, *b->dots);
    // The chain ends at the blush-on brush, which gets no next tool; finishing it leads to the
    // overlay and the model's scene.
    link(contour, highlighter);
    link(highlighter, blushOn);
  }

  // Contacts of the step's tip with the next `n` live trigger areas under `group`.
  void touch(FoundationStep& step, GameObject& group, int n) {
    // A touched dot is no longer live, so a later call carries on where the last one stopped: 161
    // touches and then 1 reach the 162nd dot. With fewer live dots than asked for, the loop ends
    // without an error, and each child must have a circle collider.
    for (GameObject* d : group.children()) {
      if (n == 0) return;
      auto* c = d->get<engine::CircleCollider>();
      if (!c->live()) continue;
      step.onContact(*c);
      --n;
    }
  }
  void dab(int n) { touch(*bottle.step, *creamSpots, n); }

  void seconds(double s) { rt().advanceSeconds(s); }

  // Plays the bottle and the blending brush to their ends, and the steps after them until
  // `until` is the tool in play.
  void playUpTo(const BrushStep& until) {
    // Every stage is completed by its exact number of touches and then given 2.1 seconds: about
    // one to park the tool, one for the next tool to enter, and a little to spare.
    dab(5);
    seconds(2.1);
    // The tool is recognised by its address, so `until` must be one of the fixture's own members;
    // a copy would match nothing and the play would run on to the blush-on brush.
    if (&until == &blending) return;
    touch(*blending.step, *blending.dots, 162);
    seconds(2.1);
    for (BrushStep* b : {&contour, &highlighter}) {
      if (&until == b) return;
      touch(*b->step, *b->dots, 67);
      seconds(2.1);
    }
  }

  // Zero both before a holder exists and after a finished step has removed it.
  std::size_t stamps(const FoundationStep& s) const {
    return s.stampHolder ? s.stampHolder->childCount() : 0;
  }

  testing_support::Engine engine;
  // The scene owns these objects, so the pointers are good only while the foundation scene is
  // loaded.
  GameObject* overlay = nullptr;
  GameObject* overlayFill = nullptr;
  makeover::FoundationSounds* sounds = nullptr;
  GameObject* eyes = nullptr;
  GameObject* creamSpots = nullptr;
  std::vector<GameObject*> spots;
  GameObject* holderTemplate = nullptr;
  GameObject* stampTemplate = nullptr;
  BrushStep bottle, blending, contour, highlighter, blushOn;
};

// Compares local x and y and ignores z. For the tools and the eyes, which have no parent, local
// and world position agree.
void expectAt(const GameObject& o, Vec3 p) {
  EXPECT_NEAR(o.localPosition().x, p.x, 1e-4) << o.name();
  EXPECT_NEAR(o.localPosition().y, p.y, 1e-4) << o.name();
}

bool spotShown(const GameObject& spot) {
  return spot.get<engine::SpriteRenderer>()->drawn;
}

TEST_F(Foundation, TheFifthCreamSpotCompletesTheBottleAndASixthIsShownButCompletesNothing) {
  dab(4);
  EXPECT_EQ(bottle.step->touches, 4);
  EXPECT_NE(bottle.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_TRUE(spotShown(*spots[3]));
  // A dabbed spot is shown, loses its marker child and stops taking contacts, so the same spot
  // cannot count twice.
  EXPECT_FALSE(spots[3]->child(0)->activeSelf());
  EXPECT_FALSE(spots[3]->get<engine::CircleCollider>()->enabled());
  EXPECT_FALSE(sounds->greatVoice->isPlaying());
  EXPECT_TRUE(sounds->creamDab->isPlaying());
  EXPECT_EQ(engine.services.haptics().taps(), 4);

  dab(1);
  // The drag is looked for after a frame has passed, not straight after the fifth contact.
  rt().step();
  EXPECT_EQ(bottle.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_TRUE(sounds->greatVoice->isPlaying());
  seconds(0.5);
  // Half a second after completion the bottle is still on its way to the parking place and its
  // step still answers contacts.
  dab(1);  // the parking bottle passes over a sixth spot
  EXPECT_EQ(bottle.step->touches, 6);
  EXPECT_TRUE(spotShown(*spots[5]));
  EXPECT_FALSE(spotShown(*spots[6]));
  seconds(3);
  EXPECT_FALSE(bottle.tool->activeSelf());
  // If the sixth touch had completed the bottle again, the brush would have been brought in twice
  // and would carry two drags.
  EXPECT_EQ(blending.tool->getAll<makeover::ToolDrag>().size(), 1u);  // it arrived once
  std::vector<std::string> counts;
  for (const std::string& line : engine.log.lines()) counts.push_back(line);
  // The step logs its running count at each touch and nothing else appears, so the lines also show
  // that completion raised no error.
  EXPECT_EQ(counts, (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
}

TEST_F(Foundation, TheBlendingBrushEntersLowAndCanBeDraggedOnlyOnceItHasArrived) {
  dab(5);
  // One second in, the bottle has parked and the brush and its dots are switched on. The brush
  // takes the next second to arrive, so the checks at 1.5 seconds catch it on the way and those at
  // 2.1 after its arrival.
  seconds(1.0);
  expectAt(*bottle.tool, kPark);
  EXPECT_TRUE(blending.tool->activeInHierarchy());
  EXPECT_TRUE(blending.dots->activeInHierarchy());
  seconds(0.5);
  // On its way in: no drag, no trigger, and no dot can be touched yet.
  EXPECT_EQ(blending.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_FALSE(blending.tool->get<engine::BoxCollider>()->trigger);
  EXPECT_FALSE(blending.dots->child(0)->get<engine::CircleCollider>()->enabled());
  EXPECT_TRUE(bottle.tool->activeSelf());
  seconds(0.6);
  expectAt(*blending.tool, kLowEntry);
  EXPECT_NE(blending.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_TRUE(blending.tool->get<engine::BoxCollider>()->trigger);
  for (GameObject* d : blending.dots->children())
    EXPECT_TRUE(d->get<engine::CircleCollider>()->enabled());
  EXPECT_FALSE(bottle.tool->activeSelf());
}

TEST_F(Foundation, TheBlendingBrushWipesAnUndabbedSpotWithoutCountingIt) {
  playUpTo(blending);
  // The five dabbed spots are no longer live and touch() skips them, so this contact falls on
  // spots[5].
  touch(*blending.step, *creamSpots, 1);  // the first spot the bottle left
  EXPECT_FALSE(spots[5]->activeSelf());
  EXPECT_TRUE(spots[6]->activeSelf());
  // Wiping a spot switches it off but neither raises the count nor leaves a stamp, so it brings
  // the layer no nearer to completion.
  EXPECT_EQ(blending.step->touches, 0);
  EXPECT_EQ(stamps(*blending.step), 0u);
}

TEST_F(Foundation, The162ndFoundationDotCompletesTheLayerAndHidesTheSpotsLeft) {
  playUpTo(blending);
  // One short of the number needed: the layer is still masked, with one stamp for each dot
  // touched.
  touch(*blending.step, *blending.dots, 161);
  EXPECT_EQ(blending.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Inside);
  EXPECT_EQ(stamps(*blending.step), 161u);
  EXPECT_TRUE(creamSpots->activeSelf());
  EXPECT_TRUE(blending.step->lastStamp);
  // Index 160 is the 161st dot, the last one touched, and the newest stamp must lie on it.
  EXPECT_EQ(blending.step->lastStamp->worldPosition().x,
            blending.dots->child(160)->worldPosition().x);
  EXPECT_TRUE(sounds->blending->isPlaying());

  touch(*blending.step, *blending.dots, 1);
  EXPECT_EQ(blending.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::None);
  EXPECT_FALSE(creamSpots->activeSelf());
  EXPECT_FALSE(blending.dots->activeSelf());
  EXPECT_FALSE(blending.tool->get<engine::BoxCollider>()->enabled());
  EXPECT_TRUE(sounds->coolVoice->isPlaying());

  // After one second the brush is parked, its drag and stamps are gone and the eyes look left. The
  // frame after that hands over to the contour brush, which needs another second to arrive.
  seconds(1.0);
  expectAt(*blending.tool, kPark);
  expectAt(*eyes, kLookingLeft);
  EXPECT_EQ(blending.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_FALSE(blending.step->stampHolder);
  rt().step();
  EXPECT_FALSE(blending.tool->activeSelf());
  EXPECT_TRUE(contour.tool->activeInHierarchy());
  EXPECT_TRUE(contour.layer->activeSelf());
  EXPECT_TRUE(contour.dots->activeSelf());
  seconds(1.0);
  expectAt(*contour.tool, kLowEntry);
}

TEST_F(Foundation, TheFifthCreamSpotGlancesTheEyesLeftRightAndBack) {
  // The fifth spot starts the glance, and each check falls at the end of one of its three moves of
  // a second.
  dab(5);
  seconds(1.0);
  expectAt(*eyes, kLookingLeft);
  seconds(1.0);
  expectAt(*eyes, {0.09f, 1.95f, 0});
  seconds(1.0);
  expectAt(*eyes, {0, 1.95f, 0});
}

TEST_F(Foundation, ASoundStillPlayingIsNotRestartedByTheNextTouch) {
  const auto touchTwiceHalfASecondApart = [&](FoundationStep& step, GameObject& targets,
                                              const engine::AudioSource& sound) {
    touch(step, targets, 1);
    seconds(0.5);
    touch(step, targets, 1);
    // A restart at the second touch would put the position back near 0. The tolerance of 0.02
    // allows for about one frame at 60 a second.
    EXPECT_NEAR(sound.position(), 0.5, 0.02) << sound.sound->name;
  };
  touchTwiceHalfASecondApart(*bottle.step, *creamSpots, *sounds->creamDab);
  // Two dabs are already made, so three more reach the five that finish the bottle. In the same
  // way the 160 touches below bring the blending brush to 162.
  dab(3);
  seconds(2.1);
  touchTwiceHalfASecondApart(*blending.step, *blending.dots, *sounds->blending);
  touch(*blending.step, *blending.dots, 160);
  seconds(2.1);
  touchTwiceHalfASecondApart(*contour.step, *contour.dots, *sounds->brushing);
}

TEST_F(Foundation, BrushesCountOnlyTheirOwnDots) {
  playUpTo(contour);
  // Calls the step directly because these dots are not live at this point and touch() would pass
  // over them. The step must refuse them by itself.
  contour.step->onContact(*highlighter.dots->child(0)->get<engine::CircleCollider>());
  contour.step->onContact(*blending.dots->child(0)->get<engine::CircleCollider>());
  touch(*contour.step, *creamSpots, 1);
  EXPECT_EQ(contour.step->touches, 0);
  // One short of the 67 needed, so the drag stays and the layer remains masked.
  touch(*contour.step, *contour.dots, 66);
  EXPECT_EQ(contour.step->touches, 66);
  EXPECT_NE(contour.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_EQ(contour.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Inside);
}

// The contour and highlighter steps park their tool and bring the next one in high.
class ContourOrHighlighter : public Foundation, public ::testing::WithParamInterface<bool> {};

TEST_P(ContourOrHighlighter, At67TheLayerShowsAndTheNextBrushEntersHigh) {
  // True stands for the contour step and false for the highlighter. Both finish in the same way
  // apart from the voice and the brush that follows.
  const bool isContour = GetParam();
  BrushStep& b = isContour ? contour : highlighter;
  BrushStep& next = isContour ? highlighter : blushOn;
  // Leaves `b` in play with none of its dots touched, so the 67 touches that follow are exactly
  // what completes it.
  playUpTo(b);
  touch(*b.step, *b.dots, 67);
  EXPECT_EQ(b.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::None);
  EXPECT_FALSE(b.dots->activeSelf());
  EXPECT_FALSE(b.tip->get<engine::CircleCollider>()->enabled());
  EXPECT_TRUE((isContour ? sounds->likeItVoice : sounds->greatVoice)->isPlaying());
  EXPECT_TRUE(sounds->brushing->isPlaying());
  // The next brush with its layer and dots is already switched on by the time this one has parked.
  // It then needs about another second to reach its entry point.
  seconds(1.0);
  expectAt(*b.tool, kPark);
  expectAt(*eyes, kLookingLeft);
  EXPECT_EQ(b.tool->get<makeover::ToolDrag>(), nullptr);
  EXPECT_FALSE(b.step->stampHolder);
  EXPECT_TRUE(next.tool->activeInHierarchy() && next.layer->activeSelf() &&
              next.dots->activeSelf());
  seconds(1.05);
  expectAt(*next.tool, kHighEntry);
  // The finished brush went back to where its tip was at the start, and is put away.
  expectAt(*b.tool, b.step->startPosition);
  EXPECT_FALSE(b.tool->activeSelf());
}

// Bool() runs the test with false and true, and the function names the two runs after the step
// each one checks.
INSTANTIATE_TEST_SUITE_P(Steps, ContourOrHighlighter, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Contour" : "Highlighter"; });

TEST_F(Foundation, BlushOnWithModelFourChosenLoadsSceneSevenOnceTheOverlayHasFilled) {
  // The choice must be in place before the last touch, because it decides which scene is loaded:
  // model 4 leads to scene 7.
  makeover::GameState::instance().chosenModel = 4;
  playUpTo(blushOn);
  // The blush-on step needs 40 touches, so the layer is still masked after 39 and the next one
  // completes it.
  touch(*blushOn.step, *blushOn.dots, 39);
  EXPECT_EQ(blushOn.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::Inside);
  touch(*blushOn.step, *blushOn.dots, 1);
  EXPECT_EQ(blushOn.layer->get<engine::SpriteRenderer>()->maskMode, engine::MaskMode::None);
  EXPECT_TRUE(sounds->likeItVoice->isPlaying());
  // The blush-on brush differs from the tools before it here: only its collider is switched off,
  // while its drag stays.
  EXPECT_NE(blushOn.tool->get<makeover::ToolDrag>(), nullptr);  // it keeps its drag
  EXPECT_FALSE(blushOn.tip->get<engine::CircleCollider>()->enabled()) << "touches no more";
  seconds(1.0);
  expectAt(*blushOn.tool, kPark);
  expectAt(*eyes, kLookingLeft);
  rt().step();
  EXPECT_FALSE(blushOn.tool->activeSelf());
  EXPECT_TRUE(overlay->activeSelf());
  // The reference turns empty when the object is destroyed, so a scene that loads too early fails
  // the check below. The plain `overlayFill` pointer could not show that.
  const engine::ObjectRef fill(overlayFill);  // goes with the scene
  seconds(1.4);
  EXPECT_EQ(rt().sceneIndex(), kFoundationScene);
  ASSERT_TRUE(fill) << "the model's scene loaded early";
  EXPECT_LT(fill->get<engine::UiImage>()->fill, 1.0f);
  // Together 1.55 seconds have passed since the overlay appeared. The bar was still short of full
  // at 1.4, so the fill ends and the scene loads between those two times.
  seconds(0.15);
  EXPECT_EQ(rt().sceneIndex(), 7);
}

}  // namespace
