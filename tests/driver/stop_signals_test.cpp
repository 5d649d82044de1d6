// A run stuck in a request after a stop signal still ends by that signal, once its grace is up.

#include "driver/stop_signals.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace {

TEST(StopSignals, ARunThatDoesNotUnwindEndsByTheSignalAfterItsGrace) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    makeover::driver::StopSignals signals;
    raise(SIGTERM);
    // Stuck: never looks at received(). Only the grace can end this.
    for (;;) std::this_thread::sleep_for(std::chrono::seconds(1));
  }
  // A hang is caught by a timeout far beyond the grace; nothing here times the grace itself.
  int status = 0;
  for (int waited = 0; waited < 600 && waitpid(child, &status, WNOHANG) == 0; ++waited) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  if (!WIFSIGNALED(status)) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "still running a minute after the signal";
  }
  EXPECT_EQ(WTERMSIG(status), SIGTERM);
}

}  // namespace
