/*
 * Swaps in one handler for three signals while an object lives; the handler does no more than
 * store the signal's number in a flag, which ordinary code reads later.
 */
#include "driver/stop_signals.hpp"

#include <signal.h>

namespace makeover::driver {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGINT, SIGHUP};
volatile sig_atomic_t arrived = 0;
struct sigaction previous[3];

void note(int signal) {
  arrived = signal;
}

void restore() {
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &previous[i], nullptr);
}

}  // namespace

StopSignals::StopSignals() {
  arrived = 0;
  struct sigaction action = {};
  action.sa_handler = note;
  sigemptyset(&action.sa_mask);
  action.sa_flags = 0;  // no SA_RESTART: the signal breaks off a read of standard input
  for (int i = 0; i < 3; ++i) sigaction(kSignals[i], &action, &previous[i]);
}

StopSignals::~StopSignals() {
  restore();
}

bool StopSignals::received() {
  return arrived != 0;
}

void StopSignals::endByTheSignal() {
  restore();
  // The old handlers must be back by now: raised under note, the signal would only be noted again.
  if (arrived != 0) raise(arrived);
}

}  // namespace makeover::driver
