/*
 * Answers requests one after another on a thread that Start launches and Stop joins. That thread
 * loops in Serve, which accepts a connection and passes it to Answer; Answer reads the head, asks
 * the handler for a reply and writes head, optional stall and body. The stop flag in Shared is the
 * state the caller's thread and the server thread exchange, always under its mutex. The handler
 * runs on the server thread, so whatever it touches must allow that.
 */
#include "engine/net/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "engine/core/FileReader.h"

namespace engine {
namespace {

constexpr int ReadLimitMs = 2000;
constexpr size_t MaxHeadBytes = 8192;

const char* Reason(int status) {
  switch (status) {
    case 200:
      return "OK";
    case 301:
      return "Moved Permanently";
    case 302:
      return "Found";
    case 404:
      return "Not Found";
    case 405:
      return "Method Not Allowed";
    default:
      return "Status";
  }
}

// Loops because send may take only part of the bytes. MSG_NOSIGNAL turns a write to a closed
// connection into an error return; without it SIGPIPE would end the process. Callers are not told
// about a failure.
void SendAll(int connection, const std::string& bytes) {
  size_t sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(connection, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;  // the client went away
    sent += static_cast<size_t>(n);
  }
}

// The head of a request, up to its blank line; empty when it did not come in time or in size.
std::string ReadHead(int connection) {
  std::string head;
  char buffer[1024];
  // One deadline covers the whole head, so a client sending a byte at a time gains no extra time:
  // after 1500 ms the next poll waits at most 500 ms.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ReadLimitMs);
  while (head.find("\r\n\r\n") == std::string::npos && head.size() < MaxHeadBytes) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    pollfd fd{connection, POLLIN, 0};
    if (left.count() <= 0 || ::poll(&fd, 1, static_cast<int>(left.count())) <= 0) return "";
    const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
    if (n <= 0) return "";
    head.append(buffer, static_cast<size_t>(n));
  }
  return head;
}

}  // namespace

// The mutex guards the stop flag; the condition variable exists so that Stop can cut a stall
// short.
struct LoopbackHttpServer::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  bool stopping = false;
  std::thread thread;
};

LoopbackHttpServer::LoopbackHttpServer(Handler handler)
    : handler_(std::move(handler)), shared_(std::make_shared<Shared>()) {}

LoopbackHttpServer::~LoopbackHttpServer() {
  Stop();
}

std::string LoopbackHttpServer::BaseUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

bool LoopbackHttpServer::Start(std::string& error) {
  listener_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose a free port; getsockname below reads back which one it was.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  if (listener_ < 0 || ::bind(listener_, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
      ::listen(listener_, 16) != 0 ||
      ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    // The message is built before close, which may overwrite errno.
    error = std::string("no loopback port to listen on: ") + std::strerror(errno);
    if (listener_ >= 0) ::close(listener_);
    listener_ = -1;
    return false;
  }
  // Set before the thread starts, so BaseUrl is valid once Start has returned true.
  port_ = ntohs(address.sin_port);
  shared_->thread = std::thread([this] { Serve(); });
  return true;
}

// The order matters: the flag is set and a stall woken, then the thread is joined, and only then
// is the listener closed, since Serve still polls it until it returns. The joinable and descriptor
// checks make a second call, or one without a Start, do nothing.
void LoopbackHttpServer::Stop() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
  }
  shared_->wake.notify_all();
  if (shared_->thread.joinable()) shared_->thread.join();
  if (listener_ >= 0) ::close(listener_);
  listener_ = -1;
}

void LoopbackHttpServer::Serve() {
  for (;;) {
    {
      std::lock_guard lock(shared_->mutex);
      if (shared_->stopping) return;
    }
    pollfd fd{listener_, POLLIN, 0};
    // Wakes at least every 100 ms, so an idle server notices the stop flag within about that time.
    if (::poll(&fd, 1, 100) <= 0) continue;
    const int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (connection < 0) continue;
    // Closing here rather than in Answer covers each of its early returns.
    Answer(connection);
    ::close(connection);
  }
}

// Waits in slices of at most 20 ms, looking for a hang-up after each; a stall of 0.05 s takes
// about three.
bool LoopbackHttpServer::Stall(int connection, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    {
      std::unique_lock lock(shared_->mutex);
      if (shared_->wake.wait_for(lock, std::chrono::milliseconds(20),
                                 [this] { return shared_->stopping; }))
        return false;
    }
    pollfd fd{connection, POLLIN, 0};
    char byte;
    // MSG_PEEK leaves pending bytes unread; a result of 0 means the client closed, a negative one
    // an error.
    if (::poll(&fd, 1, 0) > 0 && ::recv(connection, &byte, 1, MSG_PEEK | MSG_DONTWAIT) <= 0)
      return false;  // the client hung up
  }
  return true;
}

void LoopbackHttpServer::Answer(int connection) {
  const std::string head = ReadHead(connection);
  if (head.empty()) return;
  const size_t lineEnd = head.find("\r\n");
  const std::string line = head.substr(0, lineEnd);
  // For "GET /a.png HTTP/1.1" the spaces are at 3 and 10, so the handler gets the 6 characters
  // from index 4.
  const size_t space = line.find(' ');
  const size_t space2 = line.find(' ', space + 1);
  HttpReply reply;
  if (space == std::string::npos || space2 == std::string::npos ||
      line.compare(0, space, "GET") != 0) {
    reply.status = 405;
  } else {
    reply = handler_(line.substr(space + 1, space2 - space - 1));
  }
  std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) +
                    "\r\nContent-Type: " + reply.contentType + "\r\nConnection: close\r\n";
  // An announced length wins over the real one: 100 announced for a 10-byte body leaves the client
  // expecting 90 more when the connection closes.
  if (reply.sendLength)
    out += "Content-Length: " + std::to_string(reply.announcedLength.value_or(reply.body.size())) +
           "\r\n";
  for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
  out += "\r\n";
  // The head goes out before the stall, so the client already has a status while it waits for the
  // body.
  SendAll(connection, out);
  if (reply.stallSeconds > 0 && !Stall(connection, reply.stallSeconds)) return;
  SendAll(connection, reply.body);
}

LoopbackHttpServer::Handler LoopbackHttpServer::ServeFolder(std::filesystem::path root) {
  return [root = std::move(root)](const std::string& path) {
    HttpReply reply;
    // Drops the query, so "/a.png?v=2" names the file a.png and keeps a recognisable extension.
    const std::string relative = path.substr(0, path.find('?'));
    std::string text, error;
    if (relative.size() < 2 || relative[0] != '/' || relative.find("..") != std::string::npos ||
        relative.find('\\') != std::string::npos ||
        !FileReader::Read(root / relative.substr(1), text, error)) {
      reply.status = 404;
      reply.contentType = "text/plain";
      reply.body = "not found";
      return reply;
    }
    const std::string extension = std::filesystem::path(relative).extension().string();
    if (extension == ".png") reply.contentType = "image/png";
    if (extension == ".jpg" || extension == ".jpeg") reply.contentType = "image/jpeg";
    reply.body = std::move(text);
    return reply;
  };
}

}  // namespace engine
