/*
 * Leads the scene through its stages by switching objects on and off and chaining tweens. Two
 * routes leave the right eye: nextbtnAfterRight schedules the left eye's chain, and skipwithad,
 * once the reward is earned, fills in the left eye and starts the other makeup directly. The hair
 * and dress handlers then each shrink their own button and bring in the next one on completion.
 * Tools and layers are found by child index, so the order of children in the scene matters.
 */
#include "makeup/core/modleonemanager.hpp"

#include "makeup/core/children.hpp"
#include "makeup/core/tool_slot.hpp"
#include "platform/authored_tween.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "platform/sprite_renderer.hpp"
#include "services/ad_script.hpp"

namespace makeover {

namespace {

void playTween(engine::GameObject& o) {
  // Objects without an authored tween are passed over.
  if (auto* t = o.get<engine::AuthoredTween>()) t->play();
}
}  // namespace

engine::GameObject& modleonemanager::toolGroup(std::size_t g) const {
  return childOf(*tools, g);
}

void modleonemanager::onSetup() {
  // The check flag decides whether the first tool of group 0 plays its tween at the start; the
  // interstitial is asked for either way.
  if (check) playTween(childOf(toolGroup(0), 0));
  ADScript::Instance(runtime()).ShowIntestitial();
}

void modleonemanager::zoomRight() {
  // Both tweens run for 2 s, so the zoom and the shift end at the same moment.
  runtime().tweens().scale(*modle, engine::Vec3{kEyeZoom, kEyeZoom, kEyeZoom}, 2.0);
  runtime().tweens().moveLocal(*modle, {-3, -1.95f, 0}, 2.0);
}

void modleonemanager::Resetzoom() {
  // The string must match the name registered for leftzoom below, or the delayed call has nothing
  // to find.
  invoke("leftzoom", 1.0);
}

void modleonemanager::leftzoom() {
  engine::GameObject& tool = childOf(toolGroup(1), 0);
  // Tool and layer come on together, and the tool's tween plays once it is active.
  tool.setActive(true);
  childOf(*lefteyemakeup, 0).setActive(true);
  playTween(tool);
  // From here on done is false; during the 1 s delay set by Resetzoom it is still true.
  done = false;
}

void modleonemanager::zoomOut() {
  runtime().tweens().scale(*modle, engine::Vec3{1, 1, 1}, 1.0);
  runtime().tweens().moveLocal(*modle, {0, 0, 0}, 1.0);
}

void modleonemanager::startOtherMakeup(std::size_t group) {
  engine::GameObject& first = childOf(toolGroup(group), 0);
  first.setActive(true);
  // With a 1 s delay and a 1 s move, the tool is in its slot 2 s after the call.
  runtime().tweens().moveLocal(first, kToolSlot, 1.0).delay(1.0);
  childOf(*othermakeup, 0).setActive(true);
}

void modleonemanager::nextbtnAfterRight() {
  nextbtn->setActive(false);
  skipbtn->setActive(false);
  // Only schedules leftzoom, so the rest of this method runs first.
  Resetzoom();
  lastChildOf(toolGroup(2)).setActive(false);
  ADScript::Instance(runtime()).ShowIntestitial();
}

void modleonemanager::skipwithad() {
  // The advert can end after this behaviour has gone; the callback tests this reference before it
  // touches the object.
  engine::Ref<engine::Component> self(this);
  runtime().services().ads->showRewarded([this, self](bool earned) {
    if (self) runtime().guarded(*this, "reward", [this, earned] { reward(earned); });
  });
}

void modleonemanager::reward(bool earned) {
  // An unearned reward leaves the buttons and the left eye untouched.
  if (!earned) return;
  nextbtn->setActive(false);
  skipbtn->setActive(false);
  // The child list is copied first, so activating layers cannot upset the loop.
  for (engine::GameObject* layer : std::vector<engine::GameObject*>(lefteyemakeup->children())) {
    layer->setActive(true);
    if (auto* sprite = layer->get<engine::SpriteRenderer>())
      sprite->maskMode = engine::MaskMode::None;
    // Children 0 and 1 are tested one by one, so a layer may lack either.
    if (engine::GameObject* guide = layer->child(0)) guide->setActive(false);
    if (engine::GameObject* group = layer->child(1)) group->setActive(false);
  }
  zoomOut();
  // Group 2 holds the other makeup's tools; its first one starts to slide as the 1 s zoom out
  // ends.
  startOtherMakeup(2);
  lastChildOf(toolGroup(2)).setActive(false);
}

void modleonemanager::hairbtnfunc(engine::GameObject* newhairs) {
  ADScript::Instance(runtime()).ShowIntestitial();
  engine::ObjectRef hairs(newhairs);
  childOf(*hairs, 0).setActive(false);
  if (auto* sprite = hairs->get<engine::SpriteRenderer>()) sprite->drawn = true;
  // The steps are nested, not parallel: 1 s to shrink the hair button, 0.7 s to grow the dress
  // button, and only then is the hair button switched off.
  runtime().tweens().scale(*hairbtn, 0.0f, 1.0).onComplete(this, [this] {
    dressbtn->setActive(true);
    runtime().tweens().scale(*dressbtn, 1.0f, 0.7).onComplete(this, [this] {
      hairbtn->setActive(false);
    });
  });
}

void modleonemanager::dressbtnfunc(engine::GameObject* newdress) {
  engine::ObjectRef dress(newdress);
  childOf(*dress, 0).setActive(false);
  if (auto* sprite = dress->get<engine::SpriteRenderer>()) sprite->drawn = true;
  runtime().log().write(dressbtn->name());
  // The button ends at scale 0.1, not 0, so it has to be switched off here. The background changes
  // at the same moment, and the done button appears even if there is no sprite to change.
  runtime().tweens().scale(*dressbtn, 0.1f, 1.0).onComplete(this, [this] {
    if (auto* sprite = bg->get<engine::SpriteRenderer>()) sprite->image = newbg;
    dressbtn->setActive(false);
    donebtn->setActive(true);
  });
}

void modleonemanager::registerClass(engine::ClassRegistry& registry) {
  using M = modleonemanager;
  // These strings are what a lookup by name uses, whatever the members are called in C++.
  registry.add<M>("modleonemanager")
      .field("modle", &M::modle)
      .field("righteyemakeup", &M::righteyemakeup)
      .field("lefteyemakeup", &M::lefteyemakeup)
      .field("othermakeup", &M::othermakeup)
      .field("tools", &M::tools)
      .field("lens", &M::lens)
      .privateField("number", &M::number)
      .field("hairbtn", &M::hairbtn)
      .field("dressbtn", &M::dressbtn)
      .field("bg", &M::bg)
      .field("newbg", &M::newbg)
      .field("donebtn", &M::donebtn)
      .field("check", &M::check)
      .field("bursh", &M::bursh)
      .field("necklace", &M::necklace)
      .field("nextbtn", &M::nextbtn)
      .field("skipbtn", &M::skipbtn)
      .privateField("done", &M::done)
      .method("zoomRight", &M::zoomRight)
      .method("Resetzoom", &M::Resetzoom)
      .method("leftzoom", &M::leftzoom)
      .method("hairbtnfunc", &M::hairbtnfunc)
      .method("dressbtnfunc", &M::dressbtnfunc)
      .method("nextbtnAfterRight", &M::nextbtnAfterRight)
      .method("skipwithad", &M::skipwithad);
}

}  // namespace makeover
