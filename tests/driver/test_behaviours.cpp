/*
 * Gives fixture scenes their behaviour through engine callbacks: pointer events move a grabbed
 * object, contacts advance a tool or a lens, button methods start tweens, and scene set-up
 * exercises the services. Follow-up steps hang on tween completions, so their effects show only
 * after enough frames have been advanced. registerTestClasses ties the class, field and method
 * names to these members and has to run before a scene that uses those names is loaded.
 */
#include "driver/test_behaviours.hpp"

#include <chrono>

#include "platform/collider.hpp"
#include "platform/runtime.hpp"

namespace driver_tests {

namespace {
engine::Vec3 pointerWorld(const engine::Behaviour& b, const engine::PointerEvent& e) {
  return b.runtime().camera().screenToWorld({e.screen.x, e.screen.y, 0});
}
}  // namespace

void TestDrag::onPointerDown(const engine::PointerEvent& e) {
  // Drag adds this difference back, so the object does not jump to the finger. Grabbed at x 1.5
  // while standing at 2, it keeps 0.5 and stands at 3.5 when the finger reaches 3.
  offset_ = gameObject().worldPosition() - pointerWorld(*this, e);
}

void TestDrag::onPointerDrag(const engine::PointerEvent& e) {
  gameObject().setWorldPosition(pointerWorld(*this, e) + offset_);
}

void TipCounter::onContact(engine::Collider& other) {
  // The second test keeps late touches from starting the hand-over again once the count is full.
  if (other.gameObject().name() != dotName || num >= needed) return;
  // Switched off before counting so that one dot cannot count twice.
  other.setEnabled(false);
  if (++num < needed) return;
  engine::Runtime& rt = runtime();
  // The tip must be a child of the tool, and the tool must carry a TestDrag, since both are
  // dereferenced unchecked.
  engine::GameObject& tool = *gameObject().parent();
  dots->setActive(false);
  // The drag goes before the slide starts, otherwise a finger still down would keep setting the
  // position the tween is moving.
  rt.destroy(*tool.get<TestDrag>());
  const engine::Vec3 at = tool.localPosition();
  rt.tweens().moveLocal(tool, {7, at.y, 0}, 1).onComplete(this, [this, &tool] {
    tool.setActive(false);
    // A next tool takes precedence over `reveal`, and it needs `nextDots` set as well.
    if (engine::GameObject* next = nextTool.get()) {
      next->setActive(true);
      nextDots->setActive(true);
      runtime().tweens().moveLocal(*next, {1, next->localPosition().y, 0}, 1);
    } else if (engine::GameObject* shown = reveal.get()) {
      shown->setActive(true);
    }
  });
}

void TestController::onNext() {
  // The button shrinks to nothing but stays until the tray is in.
  runtime().tweens().scale(*nextButton, 0, 0.5).onComplete(this, [this] {
    lens->setActive(true);
    socket->setActive(true);
    runtime().tweens().moveLocal(*lens, {0, -3, 0}, 1).onComplete(this, [this] {
      // Reached 1.5 seconds after the press: 0.5 for the shrink, then 1 for the slide.
      nextButton->setActive(false);
    });
  });
}

void TestController::onBack() {
  backPressed = true;
  runtime().log().write("back pressed");
}

void LensDrop::onContact(engine::Collider& other) {
  if (other.gameObject().name() != "socket") return;
  other.setEnabled(false);
  reveal->setActive(true);
  // Comes last because it destroys the object that owns this behaviour.
  runtime().destroy(gameObject());
}

void ServiceProbe::onSetup() {
  engine::Services& s = runtime().services();
  s.ads->initialize();
  s.ads->showBanner(engine::BannerEdge::Top);
  s.ads->showInterstitial();
  s.ads->showRewarded([this](bool earned) {
    runtime().log().write(std::string("rewarded: ") + (earned ? "earned" : "not earned"));
  });
  s.ads->subscribeAppState([this](engine::AppState state) {
    // Read when the notice arrives, so the log shows the clock's time at that moment and not at
    // subscription.
    const auto now = runtime().services().clock->nowLocal().time_since_epoch().count();
    runtime().log().write(std::string(engine::appStateName(state)) + " at " + std::to_string(now));
  });
  s.haptics->tap();
  s.haptics->vibrate(0.5f, 0.25f, 0.2);
  s.notifications->cancelAll();
  engine::Notification reminder;
  reminder.title = "Come back";
  reminder.text = "She waits";
  reminder.delaySeconds = 3600;
  s.notifications->schedule(reminder);
  s.update->requestInfo([](bool, engine::UpdateInfo) {});
  runtime().settings().set("probe", "ran");
}

void registerTestClasses(engine::ClassRegistry& registry) {
  registry.add<TestDrag>("TestDrag");
  registry.add<TipCounter>("TipCounter")
      .field("dotName", &TipCounter::dotName)
      .field("needed", &TipCounter::needed)
      .field("dots", &TipCounter::dots)
      .field("nextTool", &TipCounter::nextTool)
      .field("nextDots", &TipCounter::nextDots)
      .field("reveal", &TipCounter::reveal)
      .privateField("num", &TipCounter::num);
  registry.add<TestController>("TestController")
      .field("nextbtn", &TestController::nextButton)
      .field("lens", &TestController::lens)
      .field("socket", &TestController::socket)
      .field("donebtn", &TestController::doneButton)
      .privateField("backPressed", &TestController::backPressed)
      .method("onNext", &TestController::onNext)
      .method("onBack", &TestController::onBack);
  registry.add<LensDrop>("LensDrop").field("reveal", &LensDrop::reveal);
  registry.add<Sampler>("Sampler")
      .field("flag", &Sampler::flag)
      .field("count", &Sampler::count)
      .field("ratio", &Sampler::ratio)
      .field("label", &Sampler::label)
      .field("offset", &Sampler::offset)
      .field("tint", &Sampler::tint)
      .field("target", &Sampler::target)
      .field("nothing", &Sampler::nothing)
      .field("music", &Sampler::music)
      .field("picture", &Sampler::picture)
      .field("clip", &Sampler::clip)
      .field("words", &Sampler::words)
      .privateField("secret", &Sampler::secret);
  registry.add<ServiceProbe>("ServiceProbe");
}

}  // namespace driver_tests
