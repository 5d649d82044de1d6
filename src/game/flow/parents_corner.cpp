#include "flow/parents_corner.hpp"

#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "services/advert_facade.hpp"

namespace makeover {

void ParentsCorner::onEnabled() {
  showState();
}

bool ParentsCorner::advertsOff() const {
  return runtime().settings().get(kAdsOffSetting) == "on";
}

void ParentsCorner::toggleAdverts() {
  const bool off = !advertsOff();
  runtime().settings().set(kAdsOffSetting, off ? "on" : "off");
  // The banner follows at once; interstitials and the others ask the setting each time.
  if (off) {
    AdvertFacade::instance(runtime()).removeBanner();
  } else {
    AdvertFacade::instance(runtime()).showBanner();
  }
  showState();
}

void ParentsCorner::toggleSound() {
  runtime().setAudioPaused(!runtime().audioPaused());
  showState();
}

void ParentsCorner::close() {
  gameObject().setActive(false);
}

void ParentsCorner::showState() {
  advertsSwitch->picture = advertsOff() ? switchOff : switchOn;
  soundSwitch->picture = runtime().audioPaused() ? switchOff : switchOn;
  if (engine::Photos* photos = runtime().services().photos) {
    picturesFolder->text = "Saved pictures are in " + photos->folder().string();
  } else {
    picturesFolder->text = "Pictures are not saved on this device.";
  }
}

void ParentsCorner::registerClass(engine::ClassRegistry& registry) {
  using P = ParentsCorner;
  registry.add<P>("ParentsCorner")
      .field("advertsSwitch", &P::advertsSwitch)
      .field("soundSwitch", &P::soundSwitch)
      .field("switchOn", &P::switchOn)
      .field("switchOff", &P::switchOff)
      .field("picturesFolder", &P::picturesFolder)
      .method("toggleAdverts", &P::toggleAdverts)
      .method("toggleSound", &P::toggleSound)
      .method("close", &P::close);
}

}  // namespace makeover
