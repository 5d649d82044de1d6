#include "driver/stop_signals.hpp"

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>

namespace makeover::driver {

namespace {

// Those that end a process by default and that a sender means as "stop": a terminal's and a
// supervisor's, a user-defined one some tools send, and a closed pipe to the reader of the
// answers.
constexpr std::array kSignals = {SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1, SIGPIPE};
volatile sig_atomic_t arrived = 0;
struct sigaction previous[kSignals.size()];
struct sigaction previousAlarm;

void restore() {
  ::alarm(0);
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &previous[i], nullptr);
  sigaction(SIGALRM, &previousAlarm, nullptr);
}

// The run did not unwind within its grace: it ends by the signal now, as the sender asked;
// the next run removes what it leaves.
void endNow(int) {
  signal(arrived, SIG_DFL);
  raise(arrived);
}

void note(int signal) {
  if (arrived == 0) alarm(StopSignals::kGraceSeconds);
  arrived = signal;
}

}  // namespace

StopSignals::StopSignals() {
  arrived = 0;
  struct sigaction action = {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the signal breaks off a read of standard input
  action.sa_handler = endNow;
  sigaction(SIGALRM, &action, &previousAlarm);
  action.sa_handler = note;
  for (std::size_t i = 0; i < kSignals.size(); ++i) sigaction(kSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
  restore();
}

bool StopSignals::received() {
  return arrived != 0;
}

void StopSignals::endByTheSignal() {
  restore();
  if (arrived == 0) return;
  // The run ended cleanly: a core file of it would be only litter.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  raise(arrived);
}

}  // namespace makeover::driver
