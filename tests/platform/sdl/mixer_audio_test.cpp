/*
 * Plays fixture sounds through the SDL mixer on a dummy device and checks what is heard by asking
 * the mixer, not by listening. Each test starts from a runtime with three looping sources on one
 * shared sound and with the mixer attached as its output. A test then plays, pauses or destroys
 * sources through the engine and reads the effect back as audibility, channel volume or the number
 * of busy channels. Volume changes are read only after a runtime step.
 */
#include "platform/sdl/mixer_audio.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "fixture_scenes.hpp"
#include "platform/audio_source.hpp"

namespace {

class Mixer : public ::testing::Test {
 protected:
  void SetUp() override {
    // Must come before the mixer opens, since SDL reads the driver hint when audio starts.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // a sound device on every machine
    std::string error;
    audio = engine::sdl::MixerAudio::open(game.log, error);
    ASSERT_TRUE(audio) << error;
    auto tone = std::make_shared<engine::Sound>(engine::Sound{"tone", "sounds/tone.ogg", 0.5});
    game.load([tone](engine::Runtime& r) {
      for (const char* name : {"a", "b", "c"}) {
        auto& source = r.createObject(name).add<engine::AudioSource>();
        source.sound = tone;
        // Looping keeps a source from ending by itself in the middle of a test.
        source.loop = true;
      }
    });
    game.runtime->setContentDirectory(sdl_testing::kFixtures);
    game.runtime->setAudioOutput(audio.get());
  }
  // The mixer is declared after the game and so is destroyed before it; detaching here keeps the
  // runtime from holding a dangling pointer. The runtime may be null when SetUp stopped at its
  // assertion, as TearDown still runs then.
  void TearDown() override {
    if (game.runtime) game.runtime->setAudioOutput(nullptr);
  }
  // The lookup is dereferenced unchecked, so the name must belong to a living object with a
  // source.
  engine::AudioSource& source(const char* name) {
    return *game.runtime->findObject(name)->get<engine::AudioSource>();
  }
  bool audible(const char* name) { return audio->audible(source(name)); }
  // Passing -1 counts over all channels. Streamed music is not among them.
  static int playingChannels() {
    std::string error;
    return engine::sdl::mixerLibrary(error)->playing(-1);
  }

  sdl_testing::FixtureGame game;
  std::unique_ptr<engine::sdl::MixerAudio> audio;
};

TEST_F(Mixer, LiftingTheGlobalPauseLeavesASourcesOwnPauseInForce) {
  source("a").play();
  source("b").play();
  EXPECT_TRUE(audible("a"));
  EXPECT_TRUE(audible("b"));
  source("a").pause();
  EXPECT_FALSE(audible("a"));

  game.runtime->setAudioPaused(true);
  EXPECT_FALSE(audible("b"));
  game.runtime->setAudioPaused(false);
  EXPECT_TRUE(audible("b"));
  EXPECT_FALSE(audible("a"));
  // A source's own pause ends isPlaying, whereas the global pause leaves it true, as the next test
  // shows.
  EXPECT_FALSE(source("a").isPlaying());
}

TEST_F(Mixer, ASourceStartedDuringTheGlobalPauseStartsWhenItLifts) {
  game.runtime->setAudioPaused(true);
  source("c").play();
  EXPECT_TRUE(source("c").isPlaying());
  EXPECT_FALSE(audible("c"));
  game.runtime->setAudioPaused(false);
  EXPECT_TRUE(audible("c"));
}

TEST_F(Mixer, PlayingAgainStartsOverOnOneChannel) {
  source("a").play();
  source("a").play();
  EXPECT_EQ(playingChannels(), 1);
}

TEST_F(Mixer, ADestroyedSourceFallsSilent) {
  source("a").play();
  source("b").play();
  game.runtime->destroyImmediate(*game.runtime->findObject("a"));
  // The object can no longer be looked up by name, so the channel count stands in: only b's is
  // left.
  EXPECT_EQ(playingChannels(), 1);
  EXPECT_TRUE(audible("b"));
}

TEST_F(Mixer, ASourceIsHeardAtItsVolumeTimesItsGroupsAndFollowsChanges) {
  source("a").volume = 0.5f;
  source("a").play();
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.5f, 0.01f);
  source("a").volume = 0.25f;
  game.runtime->step();
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.25f, 0.01f) << "a duck reaches the channel";
  // The shared sound names no group, yet follows Effects: 0.25 * 0.5 = 0.125.
  game.runtime->setGroupVolume(engine::AudioGroup::Effects, 0.5f);
  game.runtime->step();
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.125f, 0.01f);
  game.runtime->setGroupVolume(engine::AudioGroup::Voices, 0.0f);
  game.runtime->step();
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.125f, 0.01f) << "another group's volume";
}

TEST_F(Mixer, MusicStreamsFollowingItsVolumeAndTheGlobalPauseAndANewLoopReplacesIt) {
  auto loop = std::make_shared<engine::Sound>(
      engine::Sound{"loop", "sounds/tone.ogg", 0.5, engine::AudioGroup::Music});
  source("a").sound = loop;
  source("b").sound = loop;
  source("a").volume = 0.5f;
  source("a").play();
  EXPECT_TRUE(audible("a"));
  EXPECT_EQ(playingChannels(), 0) << "streamed, not on a channel";
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.5f, 0.01f);
  source("a").volume = 0.2f;
  game.runtime->step();
  // The tolerance leaves room for SDL_mixer's whole volume steps of 1/128: 0.2 falls between
  // 25/128 = 0.195 and 26/128 = 0.203.
  EXPECT_NEAR(audio->channelVolume(source("a")), 0.2f, 0.01f);

  game.runtime->setAudioPaused(true);
  EXPECT_FALSE(audible("a"));
  game.runtime->setAudioPaused(false);
  EXPECT_TRUE(audible("a"));

  source("b").play();
  EXPECT_TRUE(audible("b"));
  EXPECT_FALSE(audible("a")) << "one music stream";
  source("b").pause();
  EXPECT_FALSE(audible("b"));

  game.runtime->setAudioPaused(true);
  // The stream last belonged to b, so a has to take it over while everything is paused.
  source("a").play();
  EXPECT_FALSE(audible("a"));
  game.runtime->setAudioPaused(false);
  EXPECT_TRUE(audible("a")) << "started during the pause, it starts when the pause lifts";
}

TEST_F(Mixer, MoreSourcesThanChannelsAllPlay) {
  auto tone = source("a").sound;
  std::vector<engine::AudioSource*> many;
  // SDL_mixer starts out with 8 channels, far fewer than 40. The extras share one name, so they
  // are kept by pointer.
  for (int i = 0; i < 40; ++i) {
    auto& s = game.runtime->createObject("extra").add<engine::AudioSource>();
    s.sound = tone;
    s.loop = true;
    s.play();
    many.push_back(&s);
  }
  EXPECT_TRUE(std::all_of(many.begin(), many.end(),
                          [this](const engine::AudioSource* s) { return audio->audible(*s); }));
}

TEST_F(Mixer, AnUnreadableSoundIsLoggedOnceByName) {
  auto broken = std::make_shared<engine::Sound>(engine::Sound{"gone", "sounds/missing.ogg", 1});
  source("a").sound = broken;
  source("a").play();
  source("a").play();
  EXPECT_FALSE(audible("a"));
  // Both plays come before the log is taken, so a count of 1 shows the second failure added no
  // line.
  const auto lines = game.log.takeLines();
  ASSERT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("sounds/missing.ogg") != std::string::npos &&
                                   l.find("\"gone\"") != std::string::npos;
                          }),
            1);
}

}  // namespace
