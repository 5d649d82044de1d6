#include "flow/player_switches.hpp"

#include <algorithm>
#include <string>

#include "platform/runtime.hpp"
#include "platform/settings.hpp"

namespace makeover {

namespace {
const StoredSwitch& stored(PlayerSwitch which) {
  return *std::find_if(kStoredSwitches.begin(), kStoredSwitches.end(),
                       [which](const StoredSwitch& s) { return s.which == which; });
}
}  // namespace

bool switchIsOn(const engine::Settings& settings, PlayerSwitch which) {
  const StoredSwitch& s = stored(which);
  const std::optional<std::string> value = settings.get(s.key);
  if (value == "on") return true;
  if (value == "off") return false;
  return s.byDefault;
}

void storeSwitch(engine::Settings& settings, PlayerSwitch which, bool on) {
  settings.set(std::string(stored(which).key), on ? "on" : "off");
}

void startAsStored(engine::Runtime& runtime) {
  runtime.setAudioPaused(!switchIsOn(runtime.settings(), PlayerSwitch::Sound));
}

}  // namespace makeover
