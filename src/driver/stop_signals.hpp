#pragma once
// Ends a driver run cleanly on SIGTERM, SIGINT, SIGHUP, SIGQUIT, SIGUSR1 or SIGPIPE. While an
// object of this type lives, such a signal is only noted: it breaks off the wait for the next
// request, the run unwinds as at the end of its input (which removes a temporary data folder),
// and endByTheSignal() then ends the process by that signal, as the sender expects. A run that
// does not unwind within kGraceSeconds (stuck in a request) is ended by the signal then, its
// leftovers removed by the next run.

namespace makeover::driver {

class StopSignals {
 public:
  static constexpr unsigned kGraceSeconds = 2;

  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // True once one of the signals has arrived.
  static bool received();
  // Restores the signals' usual handling and, when one arrived, raises it again.
  void endByTheSignal();
};

}  // namespace makeover::driver
