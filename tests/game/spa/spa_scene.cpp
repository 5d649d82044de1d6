/*
 * Builds a complete spa scene in code and drives it the way a player would. The constructor starts
 * the engine, loads the scene and steps once, so tests begin with a controller that is wired and
 * set up. Building makes the face, tools, sounds and interface first and then hands their objects
 * to the controller. Tests act on it in two ways: press, dragBy and release send pointer events
 * through the runtime and run a frame each, while touch and touchEach report contacts straight to
 * a tool's tip and run none.
 */
#include "game/spa/spa_scene.hpp"

#include <string>

#include "game_classes.hpp"
#include "platform/authored_tween.hpp"
#include "platform/particle_effect.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"

namespace testing_support {

using engine::GameObject;
using engine::Runtime;
using engine::Vec3;

namespace {

// Every call makes a separate image, so a test can recognise a picture by comparing references, as
// is done with the open bottle.
engine::ImageRef picture(const std::string& name) {
  return std::make_shared<engine::Image>(engine::Image{name, name + ".png", 100, 100, 100});
}

GameObject& sprite(Runtime& r, const std::string& name, GameObject* parent,
                   engine::MaskMode mode = engine::MaskMode::None) {
  GameObject& o = make(r, name, parent);
  auto& s = o.add<engine::SpriteRenderer>();
  s.image = picture(name);
  s.maskMode = mode;
  return o;
}

// The sound has a name and a length but no audio data. The length in seconds is what the caller
// has to choose.
GameObject& soundObject(Runtime& r, const std::string& name, double seconds) {
  GameObject& o = make(r, name, nullptr);
  auto sound = std::make_shared<engine::Sound>();
  sound->name = name;
  sound->lengthSeconds = seconds;
  o.add<engine::AudioSource>().sound = sound;
  return o;
}

// Rows of tagged trigger areas, 0.2 apart from `from`, ten to a row.
struct Targets {
  const char* tag;
  int count;
  engine::Vec2 from;
  // Circle is the default, so a target list names its area only when it needs boxes or wants the
  // areas to start switched off.
  enum Area { Circle, Box } area = Circle;
  bool enabled = true;
};

// Makes the targets as children of the group and returns them in index order, which is the order
// touchEach works through.
std::vector<GameObject*> targets(Runtime& r, GameObject& group, const Targets& t) {
  const std::string tag = t.tag;
  const engine::Vec2 from = t.from;
  std::vector<GameObject*> out;
  for (int i = 0; i < t.count; ++i) {
    GameObject& o = make(r, tag, &group);
    o.setTag(tag);
    // Index 27 gives column 7 and row 2, which places the target 1.4 to the right of and 0.4 above
    // the first one.
    const int column = i % 10, row = i / 10;
    o.setLocalPosition(
        {from.x + 0.2f * static_cast<float>(column), from.y + 0.2f * static_cast<float>(row), 0});
    engine::Collider* area = nullptr;
    if (t.area == Targets::Box) {
      auto& b = o.add<engine::BoxCollider>();
      b.size = {0.05f, 0.05f};
      area = &b;
    } else {
      auto& c = o.add<engine::CircleCollider>();
      // A radius of 0.04 makes each circle 0.08 wide, so neighbours 0.2 apart do not overlap.
      c.radius = 0.04f;
      area = &c;
    }
    area->setEnabled(t.enabled);
    out.push_back(&o);
  }
  return out;
}

// A button's opacity and its interactable flag are set together from one argument, because the
// tests expect 0.7 to mean that it cannot be pressed. The tick starts hidden.
GameObject& stepButton(Runtime& r, GameObject& panel, const std::string& name, bool ready) {
  GameObject& b = make(r, name, &panel);
  auto& picture = b.add<engine::UiImage>();
  picture.color = ready ? engine::Color{1, 1, 1, 1} : engine::Color{1, 1, 1, 0.7f};
  b.add<engine::Button>().interactable = ready;
  make(r, "tick", &b, false);  // shown once its step is done
  return b;
}

}  // namespace

// The order matters: the game's classes are registered before anything is built from them, and the
// haptics recorder and scene 2 are in place before the spa loads as scene 1. The final step must
// come last, after build has wired the controller.
SpaScene::SpaScene() {
  makeover::registerGameClasses(engine.registry);
  engine.start();
  engine.runtime->services().haptics = &haptics;
  // Leaving the spa loads scene 2, so a scene with a single object is enough for the tests to see
  // the change.
  engine.runtime->registerScene(2, [](Runtime& r) { r.createObject("foundation"); });
  engine.load([this](Runtime& r) { build(r); }, 1);
  rt().step();  // set-ups run
}

void SpaScene::build(Runtime& r) {
  openBottle = picture("openbottle");
  controller = &make(r, "spa", nullptr);
  // The controller is added first but wired last. That works because its set-up runs only in the
  // step after build has returned.
  auto& m = controller->add<makeover::SpaController>();
  buildFace(r);
  buildTools(r);
  buildSounds(r);
  buildInterface(r);
  wire(m);
}

// The model with everything the steps clean away, and the dots, pimples and hairs they touch.
void SpaScene::buildFace(Runtime& r) {
  spaModel = &make(r, "SPAmodle", nullptr);
  eyes = &make(r, "eyeballs", spaModel);
  // With the mode Outside, the cracks are hidden wherever a stamp's mask lies over them, so every
  // dab cleans a patch of skin.
  crackedSkin = &sprite(r, "cracks", spaModel, engine::MaskMode::Outside);
  crackDots = &make(r, "crackdots", spaModel);
  crackDotList = targets(r, *crackDots, {"crackcol", kCrackDots, {-2, 0}});
  bigPimples = &make(r, "bigpimples", spaModel);
  for (int i = 0; i < kPimples; ++i) {
    GameObject& p = sprite(r, "pimple", bigPimples);
    p.setTag("bigpimples");
    // The pimples stand in one row, half a unit apart: index 0 is at x -2.0 and index 3 at x -0.5.
    p.setLocalPosition({-2.0f + 0.5f * static_cast<float>(i), 3.5f, 0});
    auto& area = p.add<engine::CircleCollider>();
    area.radius = 0.1f;
    // The area starts off, so a pimple cannot be touched until something switches it on.
    area.setEnabled(false);
    GameObject& head = sprite(r, "head", &p);
    head.add<engine::AuthoredTween>().steps = {
        {engine::AuthoredStep::Kind::Scale, {0.5f, 0.5f, 1}, 1, 0.5}};
    for (const char* part : {"bump", "halo"}) sprite(r, part, &p);
    // All three parts, the head, bump and halo, start hidden.
    for (GameObject* c : p.children()) c->setActive(false);
    pimpleList.push_back(&p);
  }
  hairs = &make(r, "strayhairs", spaModel);
  // These are the only targets with box areas. Like the upper lip dots, they start switched off,
  // so touchEach skips them until their step enables them.
  hairList = targets(r, *hairs, {"eyebrowcol", kHairs, {-2, 4}, Targets::Box, false});
  upperLip = &sprite(r, "upperliphair", spaModel);
  upperLipDots = &make(r, "upperlipdots", spaModel);
  upperLipDotList =
      targets(r, *upperLipDots, {"uperlip", kUpperLipDots, {0.2f, 0}, Targets::Circle, false});
  // Both lip groups get exactly two sprites, and the fade test reads them by index. The cracked
  // pair starts visible and the neat pair hidden.
  crackedLips = &make(r, "cracklips", spaModel);
  for (const char* part : {"dry", "cracks"}) sprite(r, part, crackedLips);
  neatLips = &make(r, "neatlips", spaModel, false);
  for (const char* part : {"colour", "gloss"}) sprite(r, part, neatLips);
  lipDots = &make(r, "lipdots", spaModel, false);
  lipDotList = targets(r, *lipDots, {"lipscols", kLipDots, {0.2f, 1}});
  // The reverse of the cracks: this sprite shows only under the stamps, so the mask spreads over
  // the face as its dots are touched.
  blackMask = &sprite(r, "blackmask", spaModel, engine::MaskMode::Inside);
  blackMask->setActive(false);
  maskDots = &make(r, "maskdots", spaModel, false);
  maskDotList = targets(r, *maskDots, {"facecol", kMaskDots, {0.2f, 2}});
  spots = &sprite(r, "spots", spaModel);
  pinkDust = &sprite(r, "pinkdust", spaModel);
  smallPimples = &sprite(r, "smallpimples", spaModel);
}

// The seven tools, each with its tip; the stamping tips lay their stamps under a holder.
void SpaScene::buildTools(Runtime& r) {
  // The holder and the stamp are templates that the tips are given, parked at (100, 100), far from
  // the face and the tools.
  GameObject& holder = make(r, "holder", nullptr);
  holder.setLocalPosition({100, 100, 0});
  GameObject& stampTemplate = make(r, "stamp", nullptr);
  stampTemplate.setLocalPosition({100, 100, 0});
  stampTemplate.add<engine::SpriteMask>().image = picture("dab");

  // Adds a tip up and to the left of the tool's centre. Only stamping tips receive the two
  // templates, and the enabled flag sets whether the tip's area starts on.
  auto makeTip = [&](GameObject& tool, bool stamps, bool enabled) {
    GameObject& tip = make(r, "tip", &tool);
    tip.setLocalPosition({-0.4f, 0.4f, 0});
    auto& area = tip.add<engine::CircleCollider>();
    area.radius = 0.1f;
    area.setEnabled(enabled);
    auto& work = tip.add<makeover::SpaToolTip>();
    if (stamps) {
      work.holderTemplate = &holder;
      work.stampTemplate = &stampTemplate;
    }
    return &tip;
  };
  // Gives a tool its sprite, tag and a one-unit box, centred on the object so that a press at its
  // position hits it. The position is local to the parent when there is one.
  auto makeTool = [&](const std::string& name, const std::string& tag, GameObject* parent, Vec3 at,
                      bool active) {
    GameObject& t = sprite(r, name, parent);
    t.setTag(tag);
    t.setLocalPosition(at);
    t.add<engine::BoxCollider>().size = {1, 1};
    t.setActive(active);
    return &t;
  };

  crack.object = makeTool("cracktool", "crackRemover", nullptr, {1, -2.3f, 0}, false);
  // The tool starts tilted by 30 degrees so that the first press has something to straighten. Its
  // tip is built switched off for the same reason, as it is armed only once the tool is straight.
  crack.object->setLocalRotation({0, 0, 30});
  crack.object->add<makeover::SpaToolDrag>();
  crack.tip = makeTip(*crack.object, true, false);
  // As a child of the tip, the effect moves along with it.
  sparks = &make(r, "sparks", crack.tip);
  sparks->add<engine::ParticleEffect>();

  // The pimple tools' parent scales their local positions onto the screen.
  GameObject& pimpleParent = make(r, "pimpletools", nullptr);
  // The parent's offset and scale turn the tools' large local numbers into ordinary ones: x is
  // 0.9685 + 0.7 * 0.045, about 1.0, and y is 11.745 - 386.56 * 0.045, about -5.65.
  pimpleParent.setLocalPosition({0.9685f, 11.745f, 0});
  pimpleParent.setLocalScale({0.045f, 0.045f, 1});
  for (SpaTool* t : {&pimple1, &pimple2}) {
    const bool first = t == &pimple1;
    t->object =
        makeTool(first ? "pimpletool" : "pimpletool2", first ? "pimpleRemover" : "pimpleremover2",
                 &pimpleParent, {0.7000122f, -386.56f, 0}, false);
    // Cancels the parent's scale of 0.045, so the box, the tip and its offset have the same world
    // size as on the other tools.
    t->object->setLocalScale({1 / 0.045f, 1 / 0.045f, 1});
    t->object->add<makeover::SpaToolDrag>();
    t->tip = makeTip(*t->object, false, true);
    // The squeeze circle starts hidden and its ring empty.
    GameObject& circle = make(r, "squeeze", t->object, false);
    make(r, "ring", &circle).add<engine::UiImage>().fill = 0;
  }

  trimmer.object = makeTool("eyebrowtrimmer", "eyebrowtrimmer", nullptr, {4, -2.16f, 0}, false);
  trimmer.tip = makeTip(*trimmer.object, true, true);
  hairParticles = &make(r, "trimmedhair", nullptr, false);
  hairParticles->add<engine::ParticleEffect>();

  bottle.object = makeTool("fullliptool", "lipmain", nullptr, {4, -3.07f, 0}, false);
  // The applicator is a child of the bottle, so it moves with it and its position is local. With
  // the bottle at (4, -3.07), it lies at (2.91, -2.97).
  applicator.object = makeTool("liptool", "lipsTool", bottle.object, {-1.09f, 0.1f, 0}, false);
  applicator.object->get<engine::SpriteRenderer>()->sortingOrder = 5;
  // Only the applicator gets a tip, because the bottle is pressed but never touches a target.
  applicator.tip = makeTip(*applicator.object, true, true);

  mask.object = makeTool("masktool", "facetool", nullptr, {4, -3.33f, 0}, false);
  mask.tip = makeTip(*mask.object, true, true);
}

void SpaScene::buildSounds(Runtime& r) {
  click = &soundObject(r, "click", 0.1);
  crackSound = &soundObject(r, "crackle", 1.2);
  // A looping crackle does not end by itself, so when a test finds it silent, something has
  // stopped it.
  sound(crackSound).loop = true;
  pop = &soundObject(r, "pop", 0.1);
  trimmerSound = &soundObject(r, "buzz", 0.7);
  makeMyFaceClean = &soundObject(r, "makemyfaceclean", 1.4);
  pimplesGone = &soundObject(r, "pimplesgone", 1);
  naturalFaceMask = &soundObject(r, "naturalfacemask", 1.5);
  iReallyNeedThat = &soundObject(r, "ireallyneedthat", 1);
}

// The two step panels, the mask's finish, the selection screen and the loading overlay.
void SpaScene::buildInterface(Runtime& r) {
  GameObject& canvas = make(r, "canvas", nullptr);
  canvas.add<engine::Canvas>();
  auto panelTween = [](GameObject& panel) {
    panel.add<engine::AuthoredTween>().steps = {
        {engine::AuthoredStep::Kind::Move, {0, -400, 0}, 1, 0.5}};
  };
  panel1 = &make(r, "Panel1", &canvas);
  panelTween(*panel1);
  // The order of creation matters, since tests ask for a step's button by its index in the panel.
  // Only the first button of each panel starts ready, and the others wait for the step before
  // them.
  stepButton(r, *panel1, "cracksbtn", true);
  stepButton(r, *panel1, "pimplesbtn", false);
  stepButton(r, *panel1, "eyebrowsbtn", false);
  panel2 = &make(r, "Panel2", &canvas, false);
  panelTween(*panel2);
  stepButton(r, *panel2, "upperlipbtn", true);
  stepButton(r, *panel2, "lipsbtn", false);
  stepButton(r, *panel2, "facemaskbtn", false);
  maskFinish = &make(r, "maskdone", &canvas, false);
  selection = &make(r, "selectionscreen", &canvas);
  marks = &make(r, "marks", selection);
  // The marks are numbered 0 to 9 to match the model indices, so a pick of 10 has no mark.
  for (int i = 0; i < 10; ++i) make(r, "mark" + std::to_string(i), marks, false);
  playButton = &make(r, "playobj", selection, false);
  loading = &make(r, "loading", &canvas, false);
  loadingFill = &make(r, "loadingfill", loading);
  loadingFill->add<engine::UiImage>().fill = 0;
}

// Hands the controller everything the scene built. It must run after the other build methods, as
// it reads their pointers and fetches the audio sources from the sound objects.
void SpaScene::wire(makeover::SpaController& m) {
  m.spaModel = spaModel;
  m.firstPanel = panel1;
  m.secondPanel = panel2;
  m.crackTool = crack.object;
  m.firstPimpleTool = pimple1.object;
  m.secondPimpleTool = pimple2.object;
  m.trimmer = trimmer.object;
  m.lipBottle = bottle.object;
  m.lipApplicator = applicator.object;
  m.maskTool = mask.object;
  m.openBottlePicture = openBottle;
  m.crackedSkin = crackedSkin;
  m.bigPimples = bigPimples;
  m.strayBrowHairs = hairs;
  m.upperLipHair = upperLip;
  m.crackedLips = crackedLips;
  m.neatLips = neatLips;
  m.blackMask = blackMask;
  m.maskFinish = maskFinish;
  m.spots = spots;
  m.pinkDust = pinkDust;
  m.smallPimples = smallPimples;
  m.crackDots = crackDots;
  m.upperLipDots = upperLipDots;
  m.lipDots = lipDots;
  m.maskDots = maskDots;
  m.sparks = sparks;
  m.trimmedHair = hairParticles;
  m.click = click->get<engine::AudioSource>();
  m.crackSound = crackSound->get<engine::AudioSource>();
  m.popSound = pop->get<engine::AudioSource>();
  m.trimmerSound = trimmerSound->get<engine::AudioSource>();
  m.makeMyFaceCleanVoice = makeMyFaceClean->get<engine::AudioSource>();
  m.pimplesGoneVoice = pimplesGone->get<engine::AudioSource>();
  m.naturalFaceMaskVoice = naturalFaceMask->get<engine::AudioSource>();
  m.iReallyNeedThatVoice = iReallyNeedThat->get<engine::AudioSource>();
  // Child order is kept, so the mark at index 7 belongs to model 7.
  for (GameObject* mark : marks->children()) m.figureMarks.emplace_back(mark);
  m.playButton = playButton;
  m.selectionScreen = selection;
  m.eyes = eyes;
  m.loading = loading;
  m.loadingFill = loadingFill;
}

// Reports the contact directly to the tip, without moving the tool or running a frame. Where the
// tool stands does not matter here, and a target whose area is not live is left out.
void SpaScene::touch(const SpaTool& tool, GameObject& target) {
  for (engine::Collider* area : target.getAll<engine::Collider>()) {
    if (area->live()) tool.work().onContact(*area);
  }
}

// Touches the first n targets whose areas are still on. Targets already cleaned do not use up n,
// so calls can follow one another: 134 and then 1 reaches the 135th dot. If fewer remain, it stops
// at the end of the list, so callers check the count themselves.
void SpaScene::touchEach(const SpaTool& tool, const std::vector<GameObject*>& list, int n) {
  for (GameObject* target : list) {
    if (n == 0) return;
    engine::Collider* area = target->get<engine::Collider>();
    if (!area->enabled()) continue;
    touch(tool, *target);
    --n;
  }
}

engine::Vec2 SpaScene::screenOf(Vec3 world) {
  return rt().camera().worldToScreen(world);
}

void SpaScene::press(const GameObject& tool) {
  // The position is kept because dragBy moves on from it and release lets go at it. A press
  // therefore has to come first.
  pointer_ = screenOf(tool.worldPosition());
  rt().pushPointer({engine::PointerPhase::Down, pointer_});
  rt().step();
}

void SpaScene::dragBy(engine::Vec2 worldStep) {
  // Ten world units fill the screen's height. On a screen 1000 pixels high, a step of (-1, 1)
  // moves the pointer 100 pixels left and 100 up, and y is subtracted because screen y grows
  // downwards.
  const float pixelsPerUnit = static_cast<float>(rt().screen().height) / 10.0f;
  pointer_ = {pointer_.x + worldStep.x * pixelsPerUnit, pointer_.y - worldStep.y * pixelsPerUnit};
  rt().pushPointer({engine::PointerPhase::Move, pointer_});
  rt().step();
}

void SpaScene::release() {
  // Lets go where the pointer last was, then runs a frame so that the tool has reacted before the
  // caller checks it.
  rt().pushPointer({engine::PointerPhase::Up, pointer_});
  rt().step();
}

std::size_t SpaScene::stamps(const SpaTool& tool) {
  // There is no holder once a step has ended and taken its stamps away, and the count is then
  // zero.
  GameObject* holder = tool.work().stampHolder.get();
  return holder ? holder->childCount() : 0;
}

}  // namespace testing_support
