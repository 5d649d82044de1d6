// The executable in driver mode as a process: how it ends, and what it leaves behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/ended_process.hpp"
#include "support/spawned_game.hpp"
#include "support/temporary_folder.hpp"

namespace {

namespace fs = std::filesystem;

// `makeover --driver` on the fixture scenes, its temporary folders under `temporary`.
class DriverProcess {
 public:
  // Two pipes are wired up: requests go to the child's standard input, answers come back from its
  // standard output. The parent keeps the other end of each as a buffered stream. `extra` goes
  // after the fixed arguments.
  explicit DriverProcess(const fs::path& temporary, std::vector<std::string> extra = {}) {
    int toChild[2], fromChild[2];
    EXPECT_EQ(pipe(toChild), 0);
    EXPECT_EQ(pipe(fromChild), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], 0);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], 1);
    // The child must not hold the parent's ends: with a copy of the writing end of its own input
    // it would never see that input end.
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const std::string scenes = (fs::path(MAKEOVER_SDL_FIXTURES) / "scenes").string();
    std::vector<std::string> args = {"--driver", "--scenes", scenes, "--content",
                                     MAKEOVER_SDL_FIXTURES};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = testing_support::spawnGame(MAKEOVER_EXECUTABLE, std::move(args), temporary, actions);
    EXPECT_GT(pid_, 0);
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up the child's ends once the child has them. If it kept the writing end of
    // the answer pipe, a read in `ask` would block for ever after the child's death instead of
    // meeting the end of the file.
    close(toChild[0]);
    close(fromChild[1]);
    in_ = fdopen(toChild[1], "w");
    out_ = fdopen(fromChild[0], "r");
  }
  ~DriverProcess() {
    if (in_) fclose(in_);
    if (out_) fclose(out_);
    // A test that stopped early leaves its child running, so it is killed and reaped here. After
    // `wait` the process number may already belong to another process, hence the `waited_` check.
    if (pid_ > 0 && !waited_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Sends one request and returns the answer line.
  std::string ask(const std::string& request) {
    // A stream on a pipe is fully buffered: without the flush the request would stay in this
    // process while `fgets` waits for its answer.
    std::fputs((request + "\n").c_str(), in_);
    std::fflush(in_);
    char line[65536];
    // An ended child gives an empty string, in which the tests' search for "ok":true finds
    // nothing.
    return std::fgets(line, sizeof line, out_) ? std::string(line) : std::string();
  }
  void signal(int number) { kill(pid_, number); }
  pid_t pid() const { return pid_; }
  int wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    waited_ = true;
    return status;
  }

 private:
  pid_t pid_ = -1;
  bool waited_ = false;
  FILE* in_ = nullptr;
  FILE* out_ = nullptr;
};

class DriverProcessTest : public ::testing::Test {
 protected:
  // Counts the direct entries only; what lies inside a run's folder does not add to the number.
  std::size_t entries() const {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(temporary), {}));
  }

  testing_support::TemporaryFolder folder{"makeover-process"};
  const fs::path& temporary = folder.path();
};

// Under the leak checker the exit code is also its verdict.
TEST_F(DriverProcessTest, ARunWithAScreenshotExitsCleanAndLeavesNothing) {
  DriverProcess driver(temporary);
  EXPECT_NE(driver.ask(R"({"cmd": "load", "scene": 0})").find("\"ok\":true"), std::string::npos);
  const fs::path shot = temporary / "shot.png";
  EXPECT_NE(driver.ask(R"({"cmd": "screenshot", "file": ")" + shot.string() + R"("})")
                .find("\"ok\":true"),
            std::string::npos);
  // The picture lies in the very folder that `entries` counts, so it has to go before the count of
  // 0 below means that the run left nothing.
  fs::remove(shot);
  driver.ask(R"({"cmd": "quit"})");
  const int status = driver.wait();
  ASSERT_TRUE(WIFEXITED(status)) << status;
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(entries(), 0u);
}

TEST_F(DriverProcessTest, AStopSignalRemovesTheTemporaryDataFolderAndEndsByThatSignal) {
  for (const int number : {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE}) {
    SCOPED_TRACE(number);
    DriverProcess driver(temporary);
    // The answer shows that the process has finished starting and made its folder; a signal sent
    // right after the spawn could arrive before there is anything to remove.
    EXPECT_NE(driver.ask(R"({"cmd": "state"})").find("\"ok\":true"), std::string::npos);
    EXPECT_EQ(entries(), 1u) << "the run's data folder";
    driver.signal(number);
    const int status = driver.wait();
    // True only for a process that a signal ended. One that catches the signal, tidies up and then
    // calls exit would fail here, whatever its exit code.
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), number);
    EXPECT_EQ(entries(), 0u);
  }
}

// What kill -9 leaves (it cannot be caught) the next run removes: the killed run's temporary
// data folder, and temporary files of a write it was killed in the middle of. A running run's
// are kept.
TEST_F(DriverProcessTest, TheNextRunRemovesWhatAKilledRunLeft) {
  // Stays alive through the whole test, so that the clean-up by `next` has a live run's folder it
  // must spare.
  DriverProcess running(temporary);
  EXPECT_NE(running.ask(R"({"cmd": "state"})").find("\"ok\":true"), std::string::npos);
  {
    DriverProcess killed(temporary);
    EXPECT_NE(killed.ask(R"({"cmd": "state"})").find("\"ok\":true"), std::string::npos);
    killed.signal(SIGKILL);
    killed.wait();
  }
  EXPECT_EQ(entries(), 2u) << "the running and the killed run's folders";
  const std::string stale =
      "settings.json." + std::to_string(testing_support::endedProcess()) + ".3.0badf00d.tmp";
  const testing_support::TemporaryFolder data("makeover-given-data");
  // The half-written file is put both in the data folder and in its photos folder, so a clean-up
  // of the top level alone does not pass.
  for (const fs::path& folder : {data.path(), data.path() / "photos"}) {
    fs::create_directories(folder);
    std::ofstream(folder / stale) << "{\"half";
  }

  // With a data folder of its own this run adds nothing to `temporary`: of the 2 entries the
  // killed run's goes and 1 is left.
  DriverProcess next(temporary, {"--data-dir", data.path().string()});
  EXPECT_NE(next.ask(R"({"cmd": "state"})").find("\"ok\":true"), std::string::npos);
  EXPECT_EQ(entries(), 1u) << "the running run's folder only";
  EXPECT_TRUE(fs::is_empty(data.path() / "photos"));
  EXPECT_FALSE(fs::exists(data.path() / stale));
  next.ask(R"({"cmd": "quit"})");
  next.wait();
  running.ask(R"({"cmd": "quit"})");
  running.wait();
  EXPECT_EQ(entries(), 0u);
}

}  // namespace
