#pragma once
// HTTP and HTTPS GET requests carried out by one worker thread that runs every transfer at
// once, so no caller ever waits on the network. Every request is bounded: one time-out for
// connecting, redirects and the body together; a size limit on the body (the announced length
// is refused before the body comes, the bytes received are counted as they come); a bounded
// number of redirects; http and https only, also for the target of a redirect.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HttpLimits {
  double timeoutSeconds = 10;               // whole request, s
  size_t maxBodyBytes = 16u * 1024 * 1024;  // bytes
  long maxRedirects = 5;
};

struct HttpResponse {
  bool ok = false;  // a 2xx status and the whole body, within the limits
  long status = 0;  // the last HTTP status received; 0 when none came
  std::vector<uint8_t> body;
  std::string error;  // one line saying why it failed; empty when ok
};

class HttpClient {
 public:
  // Runs on the worker thread once the transfer ended, whatever the outcome (at once on the
  // calling thread for an address that is refused).
  using Handler = std::function<void(HttpResponse&&)>;

  explicit HttpClient(HttpLimits limits = {});
  // Stops the worker; transfers still running are dropped and their handlers never run.
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts fetching `url`. An address that IsWebAddress refuses fails without a request.
  // Any thread.
  void Get(std::string url, Handler handler);

  // True for "http://" or "https://" (any case) followed by at least one character.
  static bool IsWebAddress(std::string_view url);
  const HttpLimits& Limits() const { return limits_; }

 private:
  struct Worker;
  HttpLimits limits_;
  std::unique_ptr<Worker> worker_;
};

}  // namespace engine
