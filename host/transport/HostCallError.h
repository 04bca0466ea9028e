#pragma once
// The error of a command the host could not take (IHostTransport::ClientCell). Senders let it
// propagate: the rest of the sending handler does not run, and the request's callback is not
// kept. The transport has already logged the cause when this is thrown.
#include <stdexcept>
#include <string>

namespace host {

class HostCallError : public std::runtime_error {
 public:
  HostCallError(std::string command, const std::string& reason)
      : std::runtime_error("host command \"" + command + "\" failed: " + reason),
        command_(std::move(command)),
        reason_(reason) {}

  const std::string& Command() const { return command_; }
  const std::string& Reason() const { return reason_; }

 private:
  std::string command_;
  std::string reason_;
};

}  // namespace host
