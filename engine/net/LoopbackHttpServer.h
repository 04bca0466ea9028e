#pragma once
// A small HTTP/1.1 server on 127.0.0.1 (a port the system picks): GET requests, one
// connection at a time on its own thread, every answer closing its connection. It serves
// the desktop host's ad pictures and the tests' downloads; a reply can also misbehave on
// purpose (announce a length it does not keep, stall before the body) so clients are tested
// against it. Requests are read with a 2 s limit and at most 8 KiB of head.
#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpReply {
  int status = 200;
  std::string contentType = "application/octet-stream";
  std::string body;
  std::vector<std::pair<std::string, std::string>> headers;  // extra, e.g. Location
  std::optional<size_t> announcedLength;  // the Content-Length sent; the body's size if none
  bool sendLength = true;                 // false: no Content-Length, the body ends at close
  double stallSeconds = 0;  // wait after the head before the body, s (ends if the client goes)
};

class LoopbackHttpServer {
 public:
  // Answers the path of a request ("/pictures/a.png", query included).
  using Handler = std::function<HttpReply(const std::string& path)>;

  explicit LoopbackHttpServer(Handler handler);
  ~LoopbackHttpServer();  // Stop()
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  // Listens and starts answering; false with `error` set when no port could be had.
  bool Start(std::string& error);
  // Ends a stall at once and joins the thread. Safe to call twice.
  void Stop();
  int Port() const { return port_; }
  // "http://127.0.0.1:<port>"
  std::string BaseUrl() const;

  // The files under `root`: a path with ".." or a non-file answers 404; PNG and JPEG get
  // their content types.
  static Handler ServeFolder(std::filesystem::path root);

 private:
  struct Shared;
  void Serve();
  void Answer(int connection);
  // Waits `seconds`; false when the server stops or the client hangs up meanwhile.
  bool Stall(int connection, double seconds);

  Handler handler_;
  int listener_ = -1;
  int port_ = 0;
  std::shared_ptr<Shared> shared_;
};

}  // namespace engine
