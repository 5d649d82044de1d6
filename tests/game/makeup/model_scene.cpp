/*
 * Builds a complete model scene in code and lets tests play through it. The constructor registers
 * the classes, loads the scene, hooks up the haptic probe and runs one frame, so a test begins
 * with set-ups done. Building goes from the shared templates to the three chains of steps, then
 * the lens tray and buttons, and fills in the controller's references last, since they point at
 * objects made along the way. Touches bypass physics: they hand a dot's collider straight to the
 * step, whose count and stamps the helpers then read back.
 */
#include "game/makeup/model_scene.hpp"

#include "makeup/core/scene_layout.hpp"
#include "makeup/core/tool_drag.hpp"
#include "platform/runtime.hpp"

namespace testing_support {

using engine::GameObject;
using engine::Runtime;
using makeover::StrokeStep;

namespace {
// Makes a new image on every call, so two calls with one name give two distinct objects. Code that
// must recognise an image again has to keep the returned reference, as `newLens` and
// `festiveBackground` do.
engine::ImageRef image(const std::string& name) {
  auto i = std::make_shared<engine::Image>();
  i->name = name;
  i->file = "images/" + name + ".png";
  i->width = i->height = 100;
  return i;
}

}  // namespace

ModelScene::ModelScene(ChainSpec right, ChainSpec left, ChainSpec other) {
  makeover::registerGameClasses(engine.registry);
  engine.start();
  // The builder holds this local array by reference, so the load has to run it before the
  // constructor returns.
  ChainSpec specs[3] = {std::move(right), std::move(left), std::move(other)};
  engine.load([this, &specs](Runtime& r) { build(r, specs); }, 3);
  engine.runtime->services().haptics = &probe;
  // Must be set before the first tap, because calling an empty std::function throws. With no step
  // watched, the count and stamps stay 0 from the `{}`. The lambda holds `this`, so the scene must
  // not be moved or copied.
  probe.look = [this] {
    TapProbe::Moment m{};
    if (watched) {
      m.num = watched->step->touches;
      m.stamps = stamps(*watched);
    }
    m.brushPlaying = brush->get<engine::AudioSource>()->isPlaying();
    return m;
  };
  rt().step();  // set-ups run
}

void ModelScene::build(Runtime& r, ChainSpec specs[3]) {
  newLens = image("newlens");
  festiveBackground = image("festive");
  auto sound = std::make_shared<engine::Sound>();
  sound->name = "brush";
  sound->lengthSeconds = 0.5;

  controller = &make(r, "controller", nullptr);
  auto& m = controller->add<makeover::ModelSceneController>();

  model = &make(r, "modle", nullptr);
  GameObject& eyes = make(r, "eyes", model);
  for (int i = 0; i < 2; ++i) {
    lensTargets[i] = &make(r, "oldlens", &eyes);
    lensTargets[i]->setLocalPosition(i == 0 ? makeover::kRightEyeCentre : makeover::kLeftEyeCentre);
    auto& area = lensTargets[i]->add<engine::CircleCollider>();
    area.radius = 0.2f;
    area.setEnabled(false);
    lensTargets[i]->add<engine::SpriteRenderer>().image = image("oldlens");
  }
  GameObject& righteye = make(r, "righteyemakeup", model);
  leftEyeLayers = &make(r, "lefteyemakeup", model);
  otherMakeupLayers = &make(r, "othermakeup", model);

  tools = &make(r, "tools", nullptr);
  for (auto& g : groups) g = &make(r, "group", tools);

  // The templates come before the chains because buildChain stores references to both in every
  // step. They are parked far from the dots.
  stampTemplate = &make(r, "stamp", nullptr);
  stampTemplate->setLocalPosition({100, 100, 0});
  stampTemplate->add<engine::SpriteMask>().image = image("dab");
  holderTemplate = &make(r, "holder", nullptr);
  holderTemplate->setLocalPosition({100, 100, 0});

  // With a Direct hand-off in the right chain, the third chain's tools join group 1, after the
  // second chain's tools in child order, and group 2 gets only its panel. If the right chain has
  // no kind, this is false and group 2 is used.
  const bool direct = specs[0].kind && specs[0].kind->handOff == makeover::HandOff::Direct;
  chains[0] = buildChain(r, specs[0], *groups[0], righteye, true, 0.9f);
  chains[1] = buildChain(r, specs[1], *groups[1], *leftEyeLayers, false, 0.9f);
  chains[2] = buildChain(r, specs[2], *groups[direct ? 1 : 2], *otherMakeupLayers, false, -1.0f);
  // Made after the chains so that it follows any tools already in the group.
  groupTwoPanel = &make(r, "panel", groups[2]);

  buildLensTray(r);
  buildButtons(r);
  bg = &make(r, "bg", nullptr);
  bg->add<engine::SpriteRenderer>().image = image("room");
  necklaceHolder = &make(r, "necklace holder", nullptr);
  necklace = &make(r, "necklace", necklaceHolder, false);
  brush = &make(r, "brush", nullptr);
  brush->add<engine::AudioSource>().sound = sound;
  hair = &make(r, "hair", nullptr);
  hair->add<engine::SpriteRenderer>().drawn = false;
  make(r, "hair hint", hair);
  dress = &make(r, "dress", nullptr);
  dress->add<engine::SpriteRenderer>().drawn = false;
  make(r, "dress hint", dress);

  m.model = engine::ObjectRef(model);
  m.rightEyeLayers = engine::ObjectRef(&righteye);
  m.leftEyeLayers = engine::ObjectRef(leftEyeLayers);
  m.otherMakeupLayers = engine::ObjectRef(otherMakeupLayers);
  m.toolGroups = engine::ObjectRef(tools);
  m.lensTray = engine::ObjectRef(lens);
  m.hairButton = engine::ObjectRef(hairButton);
  m.dressButton = engine::ObjectRef(dressButton);
  m.doneButton = engine::ObjectRef(doneButton);
  m.background = engine::ObjectRef(bg);
  m.finishedBackground = festiveBackground;
  m.brushSound = engine::Ref<engine::AudioSource>(brush->get<engine::AudioSource>());
  m.necklace = engine::ObjectRef(necklace);
  m.nextButton = engine::ObjectRef(nextButton);
  m.skipButton = engine::ObjectRef(skipButton);
}

void ModelScene::buildLensTray(Runtime& r) {
  lens = &make(r, "lens", nullptr, false);
  lens->setLocalPosition({0, -8, 0});
  for (int i = 0; i < 2; ++i) {
    lenses[i] = &make(r, "lensnew", lens);
    // Both lenses hold the same image object, so it can be recognised by comparing references.
    lenses[i]->add<engine::SpriteRenderer>().image = newLens;
    lenses[i]->add<engine::CircleCollider>().radius = 0.2f;
    lenses[i]->add<makeover::ToolDrag>();
    lenses[i]->attach(r.registry().create("eyelens"));
  }
}

// The hair, dress, done, next and skip buttons, hidden.
void ModelScene::buildButtons(Runtime& r) {
  auto button = [&](const std::string& name) {
    GameObject& b = make(r, name, nullptr, false);
    b.add<engine::Button>();
    return &b;
  };
  hairButton = button("hairbtn");
  // Zero scale comes on top of being inactive: activating this button or the dress button is not
  // enough to give it a visible size.
  hairButton->setLocalScale({0, 0, 0});
  dressButton = button("dressbtn");
  dressButton->setLocalScale({0, 0, 0});
  doneButton = button("donebtn");
  nextButton = button("nextbtn");
  skipButton = button("skipbtn");
}

// Works in two passes: the first creates every step's objects, the second links neighbours, since
// a step can only refer to a successor that exists. A spec without a kind gives an empty chain.
// Steps follow the order of `spec.rows`, which need not be the order of the table.
std::vector<Step> ModelScene::buildChain(Runtime& r, const ChainSpec& spec, GameObject& group,
                                         GameObject& layers, bool startsActive, float y) {
  std::vector<Step> steps;
  if (!spec.kind) return steps;
  const bool fields = spec.kind->groups == makeover::DotGroups::Fields;
  for (std::size_t i = 0; i < spec.rows.size(); ++i) {
    // Entries of `rows` are indexes into the kind's table and must be in range. The step keeps a
    // pointer to the row, so the table has to outlive the scene.
    const makeover::ContactRow& row = spec.kind->table[spec.rows[i]];
    const bool first = i == 0;
    Step s;
    s.row = &row;
    s.tool = &make(r, std::string(row.tool), &group, first && startsActive);
    s.tool->setLocalPosition(first && startsActive ? makeover::kToolSlot
                                                   : engine::Vec3{7, -2.16f, 0});
    s.tool->add<engine::BoxCollider>().trigger = false;
    s.tool->add<makeover::ToolDrag>();
    s.tool->add<engine::AuthoredTween>().steps = {
        {engine::AuthoredStep::Kind::Wait, {}, 1, 1, engine::Ease::Linear}};
    s.tip = &make(r, "tip", s.tool);
    s.tip->setLocalPosition({-0.5f, 0.5f, 0});
    s.tip->add<engine::CircleCollider>().radius = 0.05f;
    s.tip->attach(r.registry().create(spec.kind->className));
    // Looked up by the base type, so `className` must name a class derived from StrokeStep.
    s.step = s.tip->get<StrokeStep>();
    s.layer = &make(r, std::string(row.tool) + " layer", &layers, first && startsActive);
    s.layer->add<engine::SpriteRenderer>().maskMode = engine::MaskMode::Inside;
    s.guide = &make(r, "guide", s.layer);
    auto& pulse = s.guide->add<engine::AuthoredTween>();
    pulse.steps = {
        {engine::AuthoredStep::Kind::Scale, {1.1f, 1.1f, 1}, 1, 0.5, engine::Ease::InOutQuad}};
    pulse.loop = engine::LoopMode::Yoyo;
    pulse.playOnEnable = true;
    // Active for the first step even when the chain does not start active. Under a layer it is
    // still off while that layer is off; with Fields it hangs on the model and does not depend on
    // the layer.
    s.group = &make(r, "dots", fields ? model : s.layer, first);
    const int count = row.completion + spec.extraDots;
    for (int d = 0; d < count; ++d) {
      GameObject& dot = make(r, std::string(row.dot), s.group);
      // Spacing of 0.05 against a radius of 0.02 keeps neighbouring dots apart. Dot 0 sits at x =
      // -2 and dot 10 at x = -1.5.
      dot.setLocalPosition({-2.0f + 0.05f * static_cast<float>(d), y, 0});
      dot.add<engine::CircleCollider>().radius = 0.02f;
      s.dots.push_back(&dot);
    }
    s.step->layer = engine::ObjectRef(s.layer);
    s.step->stampTemplate = engine::ObjectRef(stampTemplate);
    s.step->holderTemplate = engine::ObjectRef(holderTemplate);
    if (fields) s.step->dots = engine::ObjectRef(s.group);
    steps.push_back(s);
  }
  // Written as `i + 1 < size` because the size is unsigned and `size - 1` would wrap on an empty
  // chain. With three steps, 0 links to 1 and 1 to 2, while the last keeps its next references
  // unset.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    steps[i].step->nextLayer = engine::ObjectRef(steps[i + 1].layer);
    steps[i].step->nextTool = engine::ObjectRef(steps[i + 1].tool);
    if (fields) steps[i].step->nextDots = engine::ObjectRef(steps[i + 1].group);
  }
  // Needs at least one row, since `back()` on an empty vector is undefined.
  if (spec.lastNamesNextTool) {
    GameObject& spare = make(r, "spare tool", &group, false);
    spare.setLocalPosition({7, -2.16f, 0});
    steps.back().step->nextTool = engine::ObjectRef(&spare);
  }
  return steps;
}

void ModelScene::touch(Step& s, GameObject& dot) {
  auto* area = dot.get<engine::CircleCollider>();
  if (area->live()) s.step->onContact(*area);
}

// Passes over disabled dots without counting them: with the first two disabled, n = 3 takes the
// third to fifth. An enabled dot that is not live still uses up one of n, though touch() then
// reports nothing. Stops early when the dots run out.
void ModelScene::touchDots(Step& s, int n) {
  for (GameObject* dot : s.dots) {
    if (n == 0) return;
    if (!dot->get<engine::CircleCollider>()->enabled()) continue;
    touch(s, *dot);
    --n;
  }
}

// Touches only what is still missing: with a completion number of 70 and 69 touches made, one more
// dot.
void ModelScene::finish(Step& s, double seconds) {
  touchDots(s, s.row->completion - s.step->touches);
  rt().advanceSeconds(seconds);
}

// The holder reference can be empty, which counts as 0 stamps.
std::size_t ModelScene::stamps(const Step& s) const {
  engine::GameObject* holder = s.step->stampHolder.get();
  return holder ? holder->childCount() : 0;
}

}  // namespace testing_support
