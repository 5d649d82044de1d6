#pragma once
// The switches a parent sets in the parents' corner, kept in the stored settings so that each
// launch starts as the parent left it: each is a key holding "on" or "off", and reads as its
// default while never set (or set to anything else).

#include <array>
#include <string_view>

namespace engine {
class Runtime;
class Settings;
}  // namespace engine

namespace makeover {

enum class PlayerSwitch { AdvertsOff, Sound, Music, Reminders };

struct StoredSwitch {
  PlayerSwitch which;
  std::string_view key;
  bool byDefault;
};

inline constexpr std::array kStoredSwitches = {
    StoredSwitch{PlayerSwitch::AdvertsOff, "adsOff", false},
    StoredSwitch{PlayerSwitch::Sound, "sound", true},
    StoredSwitch{PlayerSwitch::Music, "music", true},
    StoredSwitch{PlayerSwitch::Reminders, "reminders", true},
};

bool switchIsOn(const engine::Settings& settings, PlayerSwitch which);
void storeSwitch(engine::Settings& settings, PlayerSwitch which, bool on);

// What a launch takes from the stored switches before its first scene: the sound, on or off.
void startAsStored(engine::Runtime& runtime);

}  // namespace makeover
