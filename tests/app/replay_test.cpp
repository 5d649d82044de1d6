// A makeover played from the launch screen to her ending and then given again from its record
// ends in the very picture saved at the end of the play, pixel for pixel: with the parents'
// left-hand and little-fingers switches on too, which the record brings back.

#include <SDL_image.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/sdl/surface_rows.hpp"
#include "support/temporary_folder.hpp"

// POSIX leaves it to the program to declare this; the child is started with this process's
// environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The executable with `args`, its standard error in `log`; its exit status.
int run(std::vector<std::string> args, const fs::path& log) {
  args.insert(args.begin(), MAKEOVER_EXECUTABLE);
  // The pointers lead into the strings of `args`, so `args` must not change from here until the
  // spawn. The list has to end in a null pointer.
  std::vector<char*> argv;
  argv.reserve(args.size() + 1);
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  // posix_spawn returns its error instead of setting errno, and on failure there is no child to
  // wait for.
  const int spawned =
      posix_spawn(&pid, MAKEOVER_EXECUTABLE, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  // A child ended by a signal gives -1 like a failed spawn, so neither can pass for an exit with
  // 0.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Reads a picture into one tightly packed list, one number per pixel. If it cannot be loaded the
// list is empty and `width` and `height` keep their values.
std::vector<std::uint32_t> pixels(const fs::path& png, int& width, int& height) {
  SDL_Surface* loaded = IMG_Load(png.c_str());
  if (!loaded) return {};
  // One common format makes two pictures comparable however their files store the colours.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  width = rgba->w;
  height = rgba->h;
  const auto columns = static_cast<std::size_t>(width);
  std::vector<std::uint32_t> out(columns * static_cast<std::size_t>(height));
  // Copied row by row because a surface's rows may be padded beyond 4 bytes a pixel.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&out[static_cast<std::size_t>(y) * columns], engine::sdl::rowOf(*rgba, y),
                columns * 4);
  }
  SDL_FreeSurface(rgba);
  return out;
}

TEST(Replay, EndsInThePictureSavedAtTheEndOfThePlay) {
  struct Play {
    const char* model;
    std::vector<std::string> switches;
  };
  for (const Play& play : {Play{"1", {}}, Play{"6", {}}, Play{"10", {}},
                           Play{"3", {"--left-hand", "--little-fingers"}}}) {
    SCOPED_TRACE(std::string("model ") + play.model + (play.switches.empty() ? "" : " switched"));
    // A new folder for each play, so the photos folder holds the files of this play alone.
    const testing_support::TemporaryFolder folder{"makeover-replay"};
    const fs::path data = folder.path() / "data";
    const fs::path log = folder.path() / "log.txt";
    std::vector<std::string> autoplay = {"--autoplay", "--model",    play.model,
                                         "--headless", "--data-dir", data.string()};
    autoplay.insert(autoplay.end(), play.switches.begin(), play.switches.end());
    ASSERT_EQ(run(autoplay, log), 0);
    // Whatever is not a PNG counts as a record, so a stray file left in the folder breaks the
    // count of 1 below.
    std::vector<fs::path> pictures, records;
    for (const auto& entry : fs::directory_iterator(data / "photos")) {
      const std::string name = entry.path().filename().string();
      (name.ends_with(".png") ? pictures : records).push_back(entry.path());
    }
    ASSERT_EQ(pictures.size(), 1u);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].filename().string(),
              pictures[0].stem().string() + ".json.gz");  // beside her picture

    const fs::path end = folder.path() / "end.png";
    // The replay is given neither the model nor the switches: both have to come out of the record,
    // or the pictures differ.
    ASSERT_EQ(run({"--replay", records[0].string(), "--headless", "--screenshot", end.string(),
                   "--at", "end"},
                  log),
              0);
    int w = 0, h = 0, ow = 0, oh = 0;
    const auto replayed = pixels(end, w, h);
    const auto saved = pixels(pictures[0], ow, oh);
    // Without this, two pictures that both failed to load would agree in zero pixels and pass.
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(w, ow);
    EXPECT_EQ(h, oh);
    std::size_t differing = 0;
    // Compares only as far as both lists reach; the size check below catches a difference in
    // length.
    for (std::size_t i = 0; i < std::min(replayed.size(), saved.size()); ++i)
      differing += replayed[i] != saved[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u);
    EXPECT_EQ(replayed.size(), saved.size());
  }
}

}  // namespace
