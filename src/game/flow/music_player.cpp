/*
 * Plays the loop of the newest cue that names one, through a single source. Cues join and leave
 * cues_, and onUpdate compares what wanted() returns with the source each frame. The volume is the
 * product of two separate levels, fade_ for changes of loop and duck_ for voices.
 */
#include "flow/music_player.hpp"

#include <algorithm>

#include "flow/music_cue.hpp"
#include "flow/player_switches.hpp"
#include "platform/class_registry.hpp"
#include "platform/runtime.hpp"

namespace makeover {

MusicPlayer& MusicPlayer::instance(engine::Runtime& runtime) {
  if (MusicPlayer* player = find(runtime)) return *player;
  engine::GameObject& holder = runtime.createObject("musicplayer");
  runtime.keepAcrossLoads(holder);
  auto& source = holder.add<engine::AudioSource>();
  source.loop = true;
  source.volume = 0;
  auto& player = holder.add<MusicPlayer>();
  player.source_ = &source;
  return player;
}

MusicPlayer* MusicPlayer::find(const engine::Runtime& runtime) {
  return runtime.findBehaviour<MusicPlayer>();
}

void MusicPlayer::cue(MusicCue& cue) {
  // Removing it first keeps a cue from being listed twice and makes it the newest again.
  drop(cue);
  cues_.emplace_back(&cue);
}

void MusicPlayer::drop(const MusicCue& cue) {
  std::erase_if(cues_, [&cue](const engine::Ref<MusicCue>& c) { return !c || c.get() == &cue; });
}

engine::SoundRef MusicPlayer::wanted() const {
  if (volumeLevel(runtime().settings(), engine::AudioGroup::Music) == VolumeLevel::Off)
    return nullptr;
  for (auto it = cues_.rbegin(); it != cues_.rend(); ++it) {
    // A cue without a loop is passed over, and an older one decides.
    if (const MusicCue* c = it->get(); c && c->loop) return c->loop;
  }
  return nullptr;
}

void MusicPlayer::ease(float& value, float target, double seconds) {
  // The time is for a change of 1, so ducking from 1 to 0.3 at 0.15 s takes about 0.105 s.
  const float step = static_cast<float>(engine::Runtime::kFrameSeconds / seconds);
  value = value < target ? std::min(target, value + step) : std::max(target, value - step);
}

void MusicPlayer::onUpdate() {
  const engine::SoundRef want = wanted();
  // If the old loop is wanted again before its fade ends, this test fails and it rises from where
  // it was.
  if (source_->sound != want || !source_->isPlaying()) {
    // Out with the old loop first; then the new one starts from its beginning.
    if (source_->isPlaying() && fade_ > 0) {
      ease(fade_, 0, kFadeSeconds);
    } else {
      source_->pause();
      source_->sound = want;
      fade_ = 0;
      if (want) source_->play();
    }
  } else {
    ease(fade_, 1, kRiseSeconds);
  }
  const bool voice = runtime().groupHeard(engine::AudioGroup::Voices);
  ease(duck_, voice ? kDuckedShare : 1.0f, voice ? kDuckSeconds : kRiseSeconds);
  // At full fade under a voice this is 0.45 * 0.3 = 0.135.
  source_->volume = kVolume * fade_ * duck_;
}

void MusicPlayer::registerClass(engine::ClassRegistry& registry) {
  registry.add<MusicPlayer>("MusicPlayer")
      .privateField("fade", &MusicPlayer::fade_)
      .privateField("duck", &MusicPlayer::duck_);
}

}  // namespace makeover
