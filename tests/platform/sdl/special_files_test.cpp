// Every content file the backend opens (a scene, a picture, the font, a sound, music) is refused
// with its reason when something other than a regular file within the content limit stands in its
// place: a FIFO (which a plain open would wait on forever), a folder, a 1 GiB file.

#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "fixture_scenes.hpp"
#include "platform/audio_source.hpp"
#include "platform/log.hpp"
#include "platform/sdl/mixer_audio.hpp"
#include "platform/sdl/picture_loader.hpp"
#include "platform/sdl/sdl_file_reader.hpp"
#include "platform/sdl/sdl_library.hpp"
#include "platform/sdl/text_cache.hpp"
#include "platform/sdl/window.hpp"
#include "support/fifo_in_place.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

// Each opener's reason for refusing `file`, or "" when it took it.
struct Opener {
  const char* name;
  std::function<std::string(const fs::path& file)> refusal;
};

class SpecialFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(screen.open(), std::nullopt);
    log.setEcho(false);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");  // a sound device on every machine
    std::string error;
    audio = engine::sdl::MixerAudio::open(log, error);
    ASSERT_TRUE(audio) << error;
    game.load([](engine::Runtime& r) { r.createObject("music").add<engine::AudioSource>(); });
    game.runtime->setAudioOutput(audio.get());
    game.log.setEcho(false);
  }

  // The last line either log has taken since the last look.
  std::string lastLogLine() {
    auto lines = log.takeLines();
    for (std::string& line : game.log.takeLines()) lines.push_back(std::move(line));
    return lines.empty() ? std::string() : lines.back();
  }

  std::vector<Opener> openers() {
    return {
        {"scene reader",
         [](const fs::path& file) {
           std::string error;
           return engine::sdl::readThroughSdl(file, error) ? std::string() : error;
         }},
        {"picture decoder",
         [](const fs::path& file) {
           const engine::sdl::DecodedPicture picture = engine::sdl::decodePicture({file, {}});
           if (picture.surface) SDL_FreeSurface(picture.surface);
           return picture.error;
         }},
        {"font",
         [this](const fs::path& file) {
           engine::sdl::TextCache texts(screen.renderer(), log);
           texts.setFontFile(file);
           return texts.render("hello", 20, 200) ? std::string() : lastLogLine();
         }},
        {"sound",
         [this](const fs::path& file) {
           // Named from the folder above, as the music is not: a file that failed once is
           // not tried again under the same name.
           auto sound = std::make_shared<engine::Sound>(engine::Sound{
               "tone", (file.parent_path().filename() / file.filename()).string(), 0.5});
           audio->keepOnly({sound}, file.parent_path().parent_path());
           return lastLogLine();
         }},
        {"music",
         [this](const fs::path& file) {
           game.runtime->setContentDirectory(file.parent_path());
           auto& source = *game.runtime->findObject("music")->get<engine::AudioSource>();
           source.sound = std::make_shared<engine::Sound>(
               engine::Sound{"loop", file.filename().string(), 0.5, engine::AudioGroup::Music});
           source.play();
           source.pause();
           return lastLogLine();
         }},
    };
  }
  void TearDown() override {
    if (game.runtime) game.runtime->setAudioOutput(nullptr);
  }

  sdl_testing::HiddenWindow screen;
  engine::Log log;
  std::unique_ptr<engine::sdl::MixerAudio> audio;
  sdl_testing::FixtureGame game;
};

TEST_F(SpecialFiles, EachContentOpenerRefusesWhatIsNoRegularFileOrTooLarge) {
  const testing_support::TemporaryFolder folder("makeover-special-files");
  const testing_support::FifoInPlace fifo(folder.path() / "fifo");
  fs::create_directory(folder.path() / "folder");
  // Sparse: a gigabyte that takes no room, starting like a WebP picture.
  const fs::path huge = folder.path() / "huge";
  constexpr char kWebpStart[] = "RIFF\x10\0\0\0WEBPVP8 ";  // its NULs written too
  std::ofstream(huge, std::ios::binary).write(kWebpStart, sizeof kWebpStart - 1);
  fs::resize_file(huge, std::uintmax_t{1} << 30);

  const struct {
    fs::path file;
    const char* reason;
  } cases[] = {
      {fifo.path(), "cannot be read (not a regular file)"},
      {folder.path() / "folder", "cannot be read (not a regular file)"},
      {huge, "is 1073741824 bytes, more than the 16777216 a content file may hold"},
  };
  for (const Opener& opener : openers()) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(opener.name) + " on " + c.file.filename().string());
      const std::string refusal = opener.refusal(c.file);
      EXPECT_NE(refusal.find(c.reason), std::string::npos) << refusal;
    }
  }
}

}  // namespace
