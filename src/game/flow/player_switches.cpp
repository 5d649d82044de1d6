/*
 * Turns stored text into switches and volume levels and back. The tables kStoredSwitches and
 * kStoredVolumes give each choice its key, and text that is missing or unknown reads as a default.
 * startAsStored applies the sound pause and the volumes without writing anything, and
 * storedChoices gives the same readings as text.
 */
#include "flow/player_switches.hpp"

#include <algorithm>

#include "platform/runtime.hpp"
#include "platform/settings.hpp"

namespace makeover {

namespace {

// In the order of VolumeLevel, since a position here is cast to a level and back: "low" at 1 is
// Low.
constexpr std::array<std::string_view, 3> kLevelNames = {"off", "low", "high"};

const StoredSwitch& stored(PlayerSwitch which) {
  // The result is dereferenced at once, so each PlayerSwitch must have its row in kStoredSwitches,
  // a newly added one too.
  return *std::find_if(kStoredSwitches.begin(), kStoredSwitches.end(),
                       [which](const StoredSwitch& s) { return s.which == which; });
}

const StoredVolume& stored(engine::AudioGroup group) {
  // Takes only a group listed in kStoredVolumes, for the same reason.
  return *std::find_if(kStoredVolumes.begin(), kStoredVolumes.end(),
                       [group](const StoredVolume& v) { return v.group == group; });
}

}  // namespace

float groupVolumeAt(VolumeLevel level) {
  // Indexed by the level, so a new level needs an entry both here and in kLevelNames.
  constexpr std::array<float, 3> kVolumes = {0.0f, 0.4f, 1.0f};
  return kVolumes[static_cast<std::size_t>(level)];
}

bool switchIsOn(const engine::Settings& settings, PlayerSwitch which) {
  const StoredSwitch& s = stored(which);
  const std::optional<std::string> value = settings.get(s.key);
  // An empty optional equals neither word, so an unset key reaches the default just as unknown
  // text does.
  if (value == "on") return true;
  if (value == "off") return false;
  return s.byDefault;
}

void storeSwitch(engine::Settings& settings, PlayerSwitch which, bool on) {
  settings.set(std::string(stored(which).key), on ? "on" : "off");
}

VolumeLevel volumeLevel(const engine::Settings& settings, engine::AudioGroup group) {
  const std::optional<std::string> value = settings.get(stored(group).key);
  for (std::size_t i = 0; i < kLevelNames.size(); ++i) {
    if (value == kLevelNames[i]) return static_cast<VolumeLevel>(i);
  }
  return VolumeLevel::High;
}

void setVolumeLevel(engine::Runtime& runtime, engine::AudioGroup group, VolumeLevel level) {
  runtime.settings().set(std::string(stored(group).key),
                         std::string(kLevelNames[static_cast<std::size_t>(level)]));
  runtime.setGroupVolume(group, groupVolumeAt(level));
}

std::map<std::string, std::string> storedChoices(const engine::Settings& settings) {
  std::map<std::string, std::string> choices;
  // Read through switchIsOn, so unset keys appear with their defaults: with nothing stored, sound
  // is "on" and adsOff is "off".
  for (const StoredSwitch& s : kStoredSwitches)
    choices[std::string(s.key)] = switchIsOn(settings, s.which) ? "on" : "off";
  for (const StoredVolume& v : kStoredVolumes) {
    choices[std::string(v.key)] =
        kLevelNames[static_cast<std::size_t>(volumeLevel(settings, v.group))];
  }
  return choices;
}

void startAsStored(engine::Runtime& runtime) {
  runtime.setAudioPaused(!switchIsOn(runtime.settings(), PlayerSwitch::Sound));
  for (const StoredVolume& v : kStoredVolumes)
    runtime.setGroupVolume(v.group, groupVolumeAt(volumeLevel(runtime.settings(), v.group)));
}

}  // namespace makeover
