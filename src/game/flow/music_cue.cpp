/*
 * Adds its cue to the music player when enabled and takes it back when disabled.
 */
#include "flow/music_cue.hpp"

#include "flow/music_player.hpp"
#include "platform/class_registry.hpp"

namespace makeover {

void MusicCue::onEnabled() {
  MusicPlayer::instance(runtime()).cue(*this);
}

void MusicCue::onDisabled() {
  // Uses find, not instance, so that a cue going away does not create a player.
  if (MusicPlayer* player = MusicPlayer::find(runtime())) player->drop(*this);
}

void MusicCue::registerClass(engine::ClassRegistry& registry) {
  registry.add<MusicCue>("MusicCue").field("loop", &MusicCue::loop);
}

}  // namespace makeover
