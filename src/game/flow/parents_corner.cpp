/*
 * Runs the panel of settings a parent changes. A toggle reads the stored switch, writes the
 * opposite, applies what has to change at once and ends in showState, which redraws the whole
 * panel from what is stored, not from the press. The class keeps no copy of a switch or level, so
 * there is nothing to bring into line by hand. The three volumes share setLevel, and the two tool
 * switches share flip, having nothing to apply here.
 */
#include "flow/parents_corner.hpp"

#include <algorithm>
#include <string>
#include <utility>

#include "flow/grownup_words.hpp"
#include "flow/player_switches.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"
#include "services/advert_facade.hpp"
#include "services/reminder_scheduler.hpp"

namespace makeover {

// Settings may have changed while the panel was hidden, so it starts from a fresh read.
void ParentsCorner::onEnabled() {
  showState();
}

void ParentsCorner::toggleAdverts() {
  engine::Settings& settings = runtime().settings();
  // The stored switch says that adverts are off, the reverse of what the button shows. Never set,
  // it reads false, so the first press stores "on" under adsOff and takes the banner away.
  const bool off = !switchIsOn(settings, PlayerSwitch::AdvertsOff);
  storeSwitch(settings, PlayerSwitch::AdvertsOff, off);
  // The banner follows at once; interstitials and the others ask the setting each time.
  if (off) {
    AdvertFacade::instance(runtime()).removeBanner();
  } else {
    AdvertFacade::instance(runtime()).showBanner();
  }
  showState();
}

void ParentsCorner::toggleSound() {
  const bool on = !switchIsOn(runtime().settings(), PlayerSwitch::Sound);
  storeSwitch(runtime().settings(), PlayerSwitch::Sound, on);
  // The group volumes are left alone, so the three levels still hold when the sound comes back.
  runtime().setAudioPaused(!on);
  showState();
}

void ParentsCorner::setVoices(int level) {
  setLevel(engine::AudioGroup::Voices, level);
}

void ParentsCorner::setEffects(int level) {
  setLevel(engine::AudioGroup::Effects, level);
}

void ParentsCorner::setMusic(int level) {
  setLevel(engine::AudioGroup::Music, level);  // the music player follows from the next frame
}

void ParentsCorner::nextLanguage() {
  // The language changes before showState, which then fetches the new language's name.
  GrownupWords::instance(runtime()).chooseNext();
  showState();
}

void ParentsCorner::setLevel(engine::AudioGroup group, int level) {
  // The buttons pass plain numbers; the clamp keeps the cast inside VolumeLevel, whose value also
  // indexes the name and volume tables. 5 becomes 2, High, and -1 becomes 0, Off.
  const auto chosen = static_cast<VolumeLevel>(std::clamp(level, 0, 2));
  setVolumeLevel(runtime(), group, chosen);
  showState();
}

void ParentsCorner::toggleReminders() {
  const bool on = !switchIsOn(runtime().settings(), PlayerSwitch::Reminders);
  storeSwitch(runtime().settings(), PlayerSwitch::Reminders, on);
  // Turning them on schedules at once instead of waiting for another launch; with no
  // ReminderScheduler found, only the choice is stored. Turning them off cancels through the
  // notification service, where there is one.
  if (on) {
    if (auto* reminders = runtime().findBehaviour<ReminderScheduler>())
      reminders->scheduleThisRunsReminders();
  } else if (engine::Notifications* notifications = runtime().services().notifications) {
    notifications->cancelAll();
  }
  showState();
}

void ParentsCorner::toggleLeftHand() {
  flip(PlayerSwitch::LeftHand);
}

void ParentsCorner::toggleLittleFingers() {
  flip(PlayerSwitch::LittleFingers);
}

void ParentsCorner::flip(PlayerSwitch which) {
  // A switch never set flips from its default: LeftHand reads false, so the first press stores
  // "on".
  storeSwitch(runtime().settings(), which, !switchIsOn(runtime().settings(), which));
  showState();
}

void ParentsCorner::close() {
  gameObject().setActive(false);
}

void ParentsCorner::showState() {
  const engine::Settings& settings = runtime().settings();
  const auto show = [this](engine::UiImage& image, bool on) {
    image.picture = on ? switchOn : switchOff;
  };
  // Turned round, so that the picture shows adverts as on while the stored switch is off.
  show(*advertsSwitch, !switchIsOn(settings, PlayerSwitch::AdvertsOff));
  show(*soundSwitch, switchIsOn(settings, PlayerSwitch::Sound));
  for (const auto& [levels, group] : {std::pair{&voicesLevels, engine::AudioGroup::Voices},
                                      std::pair{&effectsLevels, engine::AudioGroup::Effects},
                                      std::pair{&musicLevels, engine::AudioGroup::Music}}) {
    // The level's number is also its button's index. For Low, 1, child 1 shows its mark and
    // children 0 and 2 hide theirs; a volume never set reads as High and marks child 2.
    const auto chosen = static_cast<std::size_t>(volumeLevel(settings, group));
    for (std::size_t k = 0; k < 3; ++k) {
      engine::GameObject* button = (*levels)->child(k);
      engine::GameObject* mark = button ? button->child(0) : nullptr;
      // Without its mark a button could not show whether it is the chosen one, so the panel
      // refuses to go on.
      if (!mark) throw engine::MissingReference("a volume lacks its button " + std::to_string(k));
      mark->setActive(k == chosen);
    }
  }
  show(*remindersSwitch, switchIsOn(settings, PlayerSwitch::Reminders));
  show(*leftHandSwitch, switchIsOn(settings, PlayerSwitch::LeftHand));
  show(*littleFingersSwitch, switchIsOn(settings, PlayerSwitch::LittleFingers));
  languageName->text = GrownupWords::instance(runtime()).text("name");
}

void ParentsCorner::registerClass(engine::ClassRegistry& registry) {
  using P = ParentsCorner;
  // Scenes reach the members by these strings: a renamed member can keep its string, but a changed
  // string must change in the scenes too.
  registry.add<P>("ParentsCorner")
      .field("advertsSwitch", &P::advertsSwitch)
      .field("soundSwitch", &P::soundSwitch)
      .field("voicesLevels", &P::voicesLevels)
      .field("effectsLevels", &P::effectsLevels)
      .field("musicLevels", &P::musicLevels)
      .field("remindersSwitch", &P::remindersSwitch)
      .field("leftHandSwitch", &P::leftHandSwitch)
      .field("littleFingersSwitch", &P::littleFingersSwitch)
      .field("switchOn", &P::switchOn)
      .field("switchOff", &P::switchOff)
      .field("languageName", &P::languageName)
      .method("toggleAdverts", &P::toggleAdverts)
      .method("toggleSound", &P::toggleSound)
      .method("setVoices", &P::setVoices)
      .method("setEffects", &P::setEffects)
      .method("setMusic", &P::setMusic)
      .method("nextLanguage", &P::nextLanguage)
      .method("toggleReminders", &P::toggleReminders)
      .method("toggleLeftHand", &P::toggleLeftHand)
      .method("toggleLittleFingers", &P::toggleLittleFingers)
      .method("close", &P::close);
}

}  // namespace makeover
