#pragma once
// What a parent sets in the parents' corner, kept in the stored settings so that each launch
// starts as the parent left it. A switch is a key holding "on" or "off"; a volume, a key
// holding "off", "low" or "high" (the music's "on" of before reads as "high"). Each reads as
// its default while never set, or set to anything else.

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "platform/assets.hpp"

namespace engine {
class Runtime;
class Settings;
}  // namespace engine

namespace makeover {

enum class PlayerSwitch { AdvertsOff, Sound, Reminders, LeftHand, LittleFingers };

struct StoredSwitch {
  PlayerSwitch which;
  std::string_view key;
  bool byDefault;
};

inline constexpr std::array kStoredSwitches = {
    StoredSwitch{PlayerSwitch::AdvertsOff, "adsOff", false},
    StoredSwitch{PlayerSwitch::Sound, "sound", true},
    StoredSwitch{PlayerSwitch::Reminders, "reminders", true},
    // The tools work from the lower left, for a left hand (tool_side.hpp).
    StoredSwitch{PlayerSwitch::LeftHand, "leftHand", false},
    // The tools' tips take dots from further away, for small or unsteady fingers.
    StoredSwitch{PlayerSwitch::LittleFingers, "littleFingers", false},
};

enum class VolumeLevel { Off, Low, High };

struct StoredVolume {
  engine::AudioGroup group;
  std::string_view key;
};

inline constexpr std::array kStoredVolumes = {
    StoredVolume{engine::AudioGroup::Voices, "voices"},
    StoredVolume{engine::AudioGroup::Effects, "effects"},
    StoredVolume{engine::AudioGroup::Music, "music"},
};

// What each level makes of its group's volume.
float groupVolumeAt(VolumeLevel level);

bool switchIsOn(const engine::Settings& settings, PlayerSwitch which);
void storeSwitch(engine::Settings& settings, PlayerSwitch which, bool on);
VolumeLevel volumeLevel(const engine::Settings& settings, engine::AudioGroup group);
// Stores the level and sets the group's volume at once.
void setVolumeLevel(engine::Runtime& runtime, engine::AudioGroup group, VolumeLevel level);

// Every switch and volume as it reads now, by key: "on"/"off", "off"/"low"/"high".
std::map<std::string, std::string> storedChoices(const engine::Settings& settings);

// What a launch takes from the stored settings before its first scene: the sound on or off,
// and each group's volume.
void startAsStored(engine::Runtime& runtime);

}  // namespace makeover
