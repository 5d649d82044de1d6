// The music: the newest cue's loop plays on across loads, ducks under the voices, and follows
// the parents' music switch, which the sound switch leaves alone.

#include "flow/music_player.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "flow/music_cue.hpp"
#include "game_classes.hpp"
#include "platform/runtime.hpp"
#include "support/engine_fixture.hpp"

namespace {

using makeover::MusicPlayer;

// Builds a sound whose file name follows from its name, so "menu" gets "menu.ogg". The result is
// shared, and the tests compare these references to tell which loop is playing.
engine::SoundRef sound(const std::string& name, double seconds, engine::AudioGroup group) {
  return std::make_shared<engine::Sound>(engine::Sound{name, name + ".ogg", seconds, group});
}

// The loops last far longer than the stretches a test plays, so positions can be compared without
// the loop starting over. The voice is short, so that it ends within its test.
const engine::SoundRef kMenu = sound("menu", 16, engine::AudioGroup::Music);
const engine::SoundRef kMakeup = sound("makeup", 24, engine::AudioGroup::Music);
const engine::SoundRef kVoice = sound("great", 0.5, engine::AudioGroup::Voices);
const engine::SoundRef kBrush = sound("brush", 0.5, engine::AudioGroup::Effects);

class MusicTest : public ::testing::Test {
 protected:
  void SetUp() override { makeover::registerGameClasses(engine.registry); }
  engine::Runtime& rt() { return *engine.runtime; }
  // Looks the player up at each call and requires that there is one, so a scene must have been
  // loaded first. The scenes built here never add a player themselves.
  const engine::AudioSource& music() { return MusicPlayer::find(rt())->source(); }
  // A scene whose root asks for `loop`, with a voice and an effect to play, and a panel (shown
  // when asked) that asks for `panelLoop`.
  void loadScene(int index, const engine::SoundRef& loop, const engine::SoundRef& panelLoop,
                 bool panelShown = false) {
    // The root's cue is added before the panel's, which makes the panel's the newer one when both
    // are shown. A hidden panel's cue asks for nothing until the panel is shown. The builder
    // refers to the arguments and sets panel, so it has to run before loadScene returns.
    engine.load(
        [&](engine::Runtime& r) {
          r.createObject("music").add<makeover::MusicCue>().loop = loop;
          r.createObject("voice").add<engine::AudioSource>().sound = kVoice;
          r.createObject("brush").add<engine::AudioSource>().sound = kBrush;
          panel = &testing_support::make(r, "panel", nullptr, panelShown);
          panel->add<makeover::MusicCue>().loop = panelLoop;
        },
        index);
  }
  void play(const char* name) { rt().findObject(name)->get<engine::AudioSource>()->play(); }

  testing_support::Engine engine;
  engine::GameObject* panel = nullptr;
};

TEST_F(MusicTest, TheNewestCuesLoopPlaysOnAcrossALoadAndANewLoopComesAfterAFade) {
  loadScene(0, kMenu, kMakeup);
  rt().advanceSeconds(1);
  EXPECT_EQ(music().sound, kMenu);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_NEAR(music().volume, MusicPlayer::kVolume, 1e-4) << "faded in";

  panel->setActive(true);
  // Halfway through the fade-out the old loop must still be on, only quieter.
  rt().advanceSeconds(MusicPlayer::kFadeSeconds / 2);
  EXPECT_EQ(music().sound, kMenu) << "fading out";
  EXPECT_LT(music().volume, MusicPlayer::kVolume);
  // One and a half fades in all, so the old loop has faded out and the new one has taken its
  // place.
  rt().advanceSeconds(MusicPlayer::kFadeSeconds);
  EXPECT_EQ(music().sound, kMakeup);
  panel->setActive(false);
  rt().advanceSeconds(1);
  EXPECT_EQ(music().sound, kMenu) << "the panel gone, the root's loop again";

  // Taken just before the load. Half a second later the position must be about 0.5 further on,
  // where a restarted loop would be near 0.5 itself.
  const double before = music().position();
  loadScene(1, kMenu, kMakeup);
  rt().advanceSeconds(0.5);
  EXPECT_EQ(music().sound, kMenu);
  EXPECT_NEAR(music().position(), before + 0.5, 0.05) << "the same loop runs on through the load";
  // The player lives on through the load, and the new scene must not bring a second one.
  EXPECT_EQ(rt().countBehaviours("MusicPlayer"), 1u);

  // The loops are swapped here: the root asks for the makeup loop and the visible panel for the
  // menu loop, so hearing the menu loop shows that the panel's cue won.
  loadScene(2, kMakeup, kMenu, true);
  rt().advanceSeconds(1);
  EXPECT_EQ(music().sound, kMenu) << "a cue shown from the start is newer than the root's";
}

TEST_F(MusicTest, TheMusicDucksWhileAVoiceIsHeardAndNotForEffects) {
  loadScene(0, kMenu, kMakeup);
  rt().advanceSeconds(1);
  play("brush");
  rt().advanceSeconds(0.3);
  EXPECT_NEAR(music().volume, MusicPlayer::kVolume, 1e-4) << "an effect";

  play("voice");
  // Just past the time the ducking takes, and the 0.5 second voice has to be still sounding at
  // this point.
  rt().advanceSeconds(MusicPlayer::kDuckSeconds + 0.05);
  EXPECT_NEAR(music().volume, MusicPlayer::kVolume * MusicPlayer::kDuckedShare, 1e-4);
  rt().advanceSeconds(0.5);  // the voice ends
  EXPECT_FALSE(rt().groupHeard(engine::AudioGroup::Voices));
  // The music needs kRiseSeconds to come back, so its volume is checked after that and not as soon
  // as the voice ends.
  rt().advanceSeconds(MusicPlayer::kRiseSeconds);
  EXPECT_NEAR(music().volume, MusicPlayer::kVolume, 1e-4) << "back up";

  // A voice the global pause holds is not heard: nothing to duck under.
  rt().setAudioPaused(true);
  play("voice");
  rt().advanceSeconds(0.3);
  EXPECT_NEAR(music().volume, MusicPlayer::kVolume, 1e-4);
}

TEST_F(MusicTest, TheMusicSwitchStopsAndStartsItAndTheSoundSwitchLeavesItAsItIs) {
  // Set before the load, so that the player finds the switch off when it starts.
  engine.settings.set("music", "off");
  loadScene(0, kMenu, kMakeup);
  rt().advanceSeconds(1);
  EXPECT_FALSE(music().isPlaying()) << "off from the start";

  engine.settings.set("music", "on");
  // No scene is loaded in between: the running player notices the changed setting by itself.
  rt().advanceSeconds(1);
  EXPECT_TRUE(music().isPlaying());
  EXPECT_EQ(music().sound, kMenu);

  rt().setAudioPaused(true);  // sound off
  rt().advanceSeconds(1);
  // The global pause holds a sound without stopping it, so isPlaying stays true while groupHeard
  // turns false. The stored music switch is not touched.
  EXPECT_TRUE(music().isPlaying()) << "held, not stopped";
  EXPECT_FALSE(rt().groupHeard(engine::AudioGroup::Music));
  EXPECT_EQ(engine.settings.get("music"), "on");
  rt().setAudioPaused(false);
  EXPECT_TRUE(rt().groupHeard(engine::AudioGroup::Music));

  engine.settings.set("music", "off");
  // The switch lets the loop fade out first, so the stop is checked a little after the fade's
  // length.
  rt().advanceSeconds(MusicPlayer::kFadeSeconds + 0.1);
  EXPECT_FALSE(music().isPlaying()) << "faded out and stopped";
  EXPECT_FALSE(rt().audioPaused()) << "the other sounds play on";
}

}  // namespace
