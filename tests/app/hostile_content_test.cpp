// The executable given a content folder whose every file is, in turn, a FIFO, an empty file or
// a 1 GiB sparse file: it says why it refuses each file it needs, never waits on one, and
// exits non-zero where it cannot start. The timeout here only catches a hang; a refusal comes
// in well under a second.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/spawned_game.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

struct Ended {
  bool hung = false;
  int status = 0;
  std::string output;  // standard output and error together
};

class HostileContent : public ::testing::Test {
 protected:
  void SetUp() override {
    // The built content's tree, each file replaced in turn by one of the three.
    const fs::path built = MAKEOVER_BUILT_CONTENT_DIR;
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(built)) {
      if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), built));
    }
    std::sort(files.begin(), files.end());
    for (std::size_t i = 0; i < files.size(); ++i) {
      const fs::path file = content / files[i];
      fs::create_directories(file.parent_path());
      if (i % 3 == 0) {
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file;
      } else {
        std::ofstream(file, std::ios::binary).flush();
        if (i % 3 == 2) fs::resize_file(file, std::uintmax_t{1} << 30);
      }
    }
  }

  // Runs the executable with `args`, its input from `input`, for at most two minutes.
  Ended run(std::vector<std::string> args, const std::string& input = "") {
    const fs::path in = folder / "input.txt", out = folder / "output.txt";
    std::ofstream(in) << input;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    const pid_t pid =
        testing_support::spawnGame(MAKEOVER_EXECUTABLE, std::move(args), folder, actions);
    EXPECT_GT(pid, 0);
    posix_spawn_file_actions_destroy(&actions);
    Ended ended;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    while (waitpid(pid, &ended.status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ended.hung = true;
        kill(pid, SIGKILL);
        waitpid(pid, &ended.status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    std::ifstream got(out);
    ended.output.assign(std::istreambuf_iterator<char>(got), {});
    return ended;
  }

  std::vector<std::string> game(const fs::path& scenes) const {
    return {"--headless",
            "--screenshot",
            (folder / "shot.png").string(),
            "--at",
            "0.5",
            "--data-dir",
            (folder / "data").string(),
            "--content",
            content.string(),
            "--scenes",
            scenes.string()};
  }

  static void expectRefusedWithExitCode(const Ended& ended) {
    EXPECT_FALSE(ended.hung) << ended.output;
    ASSERT_TRUE(WIFEXITED(ended.status)) << ended.output;
    EXPECT_NE(WEXITSTATUS(ended.status), 0) << ended.output;
  }

  testing_support::TemporaryFolder temporary{"makeover-hostile"};
  const fs::path& folder = temporary.path();
  const fs::path content = folder / "content";
};

TEST_F(HostileContent, TheGameCannotStartAndSaysWhichSceneAndWhy) {
  const Ended ended = run(game(content / "scenes"));
  expectRefusedWithExitCode(ended);
  EXPECT_NE(ended.output.find("scene 0 refused: " + (content / "scenes" / "0.json").string()),
            std::string::npos)
      << ended.output;
  EXPECT_FALSE(fs::exists(folder / "shot.png"));
}

// With whole scenes it starts, and each picture, the font and the adverts' catalogue is refused
// with its reason; the picture it was to take lacks them, so it is not written.
TEST_F(HostileContent, WithWholeScenesEveryOtherFileIsRefusedWithItsReason) {
  fs::copy(fs::path(MAKEOVER_BUILT_CONTENT_DIR) / "scenes", folder / "scenes");
  const Ended ended = run(game(folder / "scenes"));
  expectRefusedWithExitCode(ended);
  const char* const reasons[] = {
      "cannot be read (not a regular file)", "is not a picture (no PNG, WebP or QOI header)",
      "is 1073741824 bytes, more than the 16777216 a content file may hold"};
  std::istringstream lines(ended.output);
  int pictures = 0;
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("error: image \"")) continue;
    ++pictures;
    EXPECT_TRUE(std::any_of(std::begin(reasons), std::end(reasons), [&](const char* r) {
      return line.find(r) != std::string::npos;
    })) << line;
  }
  EXPECT_GT(pictures, 0) << ended.output;
  for (const char* refused :
       {"error: font ", "house adverts: cannot use ", "the frame lacks pictures, so"}) {
    EXPECT_NE(ended.output.find(refused), std::string::npos) << refused << "\n" << ended.output;
  }
}

// The driver starts without a scene: it refuses each scene it is asked for, and goes on.
TEST_F(HostileContent, TheDriverRefusesEachSceneAndGoesOn) {
  std::string requests;
  for (int scene = 0; scene <= 12; ++scene) {
    requests += R"({"cmd": "load", "scene": )" + std::to_string(scene) + "}\n";
  }
  const Ended ended =
      run({"--driver", "--scenes", (content / "scenes").string(), "--content", content.string()},
          requests + R"({"cmd": "quit"})" + "\n");
  EXPECT_FALSE(ended.hung) << ended.output;
  ASSERT_TRUE(WIFEXITED(ended.status)) << ended.output;
  EXPECT_EQ(WEXITSTATUS(ended.status), 0) << ended.output;
  std::size_t refusals = 0;
  for (std::size_t at = 0; (at = ended.output.find("refused", at)) != std::string::npos; ++at) {
    ++refusals;
  }
  EXPECT_EQ(refusals, 13u) << ended.output;
}

}  // namespace
