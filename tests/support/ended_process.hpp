#pragma once
// A process id that no longer runs: a child's that has ended and been waited for (until the
// system hands the id out again, which takes a while).

#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

inline pid_t endedProcess() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

}  // namespace testing_support
