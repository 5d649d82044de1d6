#pragma once
// A scene's wish for music: while its object is active, the loop it names is the one the music
// player plays, unless a cue shown later asks for another (the spa's selection screen asks for
// the menus' loop over the spa's own).

#include "platform/assets.hpp"
#include "platform/behaviour.hpp"

namespace engine {
class ClassRegistry;
}

namespace makeover {

class MusicCue : public engine::Behaviour {
 public:
  engine::SoundRef loop;  // set in the scene

  void onEnabled() override;
  void onDisabled() override;

  static void registerClass(engine::ClassRegistry& registry);
};

}  // namespace makeover
