/*
 * Records SIGTERM or SIGINT in a flag that the program polls, rather than ending inside the
 * handler.
 */
#include "engine/platform/TerminationSignals.h"

#include <SDL.h>
#include <signal.h>

namespace engine {
namespace {

volatile sig_atomic_t received = 0;

void Note(int signal) {
  received = signal;
}

}  // namespace

void TerminationSignals::KeepDefault() {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

void TerminationSignals::Catch() {
  KeepDefault();
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // Interrupted system calls that can be restarted resume instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

int TerminationSignals::Received() {
  return received;
}

int TerminationSignals::ExitStatus() {
  // The shell's convention: SIGTERM, 15, gives 143.
  return received == 0 ? 0 : 128 + received;
}

}  // namespace engine
