#pragma once
// The one way a command leaves the game for the native host: call the host's method named
// after the command with one text. Nothing comes back synchronously; the host's answers arrive
// later as "call method M of the object named O with text T" through engine::MessageQueue.
#include <string>

namespace host {

class IHostTransport {
 public:
  virtual ~IHostTransport() = default;

  // Calls the host's method `name` with `parameter`. Throws HostCallError (HostCallError.h)
  // when the host could not take the call: no host reachable, no such method, or the host's
  // method itself failed. Every handle the call used is released before the error leaves, and
  // the transport is ready for the next call. Called on the main loop.
  virtual void ClientCell(const std::string& name, const std::string& parameter) = 0;
};

}  // namespace host
