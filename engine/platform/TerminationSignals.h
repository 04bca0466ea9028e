#pragma once
// SIGTERM and SIGINT as a request to end the run. Catch() installs handlers that only note the
// signal (async-signal-safe), so the main loop ends the run after the frame it is in, with
// its stores written, and the process exits with the usual status of that signal
// (ExitStatus: 128 + its number, 143 and 130). It also tells SDL to install no handlers of
// its own, which would turn the signals into a quit event that a headless run never reads.
// KeepDefault() makes SDL leave them alone as well, for runs that have no frame loop to end
// (a signal then ends the process at once, as the system would).
namespace engine {

class TerminationSignals {
 public:
  static void Catch();
  static void KeepDefault();
  // The signal caught since Catch(), or 0.
  static int Received();
  // The exit status for the caught signal (0 when none).
  static int ExitStatus();
};

}  // namespace engine
