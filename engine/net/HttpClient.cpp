/*
 * Fetches web addresses in the background with libcurl, using one worker thread per client. Get
 * wraps the address and handler in a Transfer, and Add queues it under the mutex and wakes the
 * thread. Run then owns the transfer: it configures a curl handle, drives the running transfers
 * together, lets Finish turn the outcome into a response, and calls the handler on the worker
 * thread. Destroying the client stops the thread and drops unfinished transfers without calling
 * their handlers.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <deque>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {
namespace {

constexpr long MaxConnections = 8;

// curl keeps pointers to this object and its errorText, so it must stay at one address and outlive
// its handle. Moving the unique_ptr that owns it does not move the object.
struct Transfer {
  std::string url;
  HttpClient::Handler handler;
  HttpResponse response;
  bool tooLarge = false;
  size_t maxBytes = 0;
  char errorText[CURL_ERROR_SIZE] = {};
};

size_t Receive(char* data, size_t size, size_t count, void* user) {
  auto* transfer = static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // Tested before appending, so the body never exceeds the limit: with maxBytes 100 and 90 stored,
  // 10 more bytes fit and 11 end the transfer.
  if (transfer->response.body.size() + bytes > transfer->maxBytes) {
    transfer->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  transfer->response.body.insert(transfer->response.body.end(), data, data + bytes);
  return bytes;
}

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

}  // namespace

struct HttpClient::Worker {
  explicit Worker(const HttpLimits& limits) : limits(limits) {
    static std::once_flag globalInit;
    std::call_once(globalInit, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi = curl_multi_init();
    // More transfers than this wait for a connection instead of opening ever more sockets.
    curl_multi_setopt(multi, CURLMOPT_MAX_TOTAL_CONNECTIONS, MaxConnections);
    thread = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stopping = true;
    }
    // Without the wake-up the thread could sit in its poll for up to a second. The multi handle
    // goes only after the join, because Run uses it to the end.
    curl_multi_wakeup(multi);
    thread.join();
    curl_multi_cleanup(multi);
  }

  void Add(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  void Run() {
    std::map<CURL*, std::unique_ptr<Transfer>> running;
    for (;;) {
      std::deque<std::unique_ptr<Transfer>> fresh;
      {
        std::lock_guard lock(mutex);
        if (stopping) break;
        // Taking the whole queue lets curl and the handlers run without the lock, so a handler may
        // call Get.
        fresh.swap(incoming);
      }
      for (auto& transfer : fresh) {
        CURL* easy = Configure(*transfer);
        curl_multi_add_handle(multi, easy);
        running.emplace(easy, std::move(transfer));
      }
      int active = 0;
      curl_multi_perform(multi, &active);
      int left = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The handle and result are copied out first, since message is no longer valid once the
        // handle is removed.
        CURL* easy = message->easy_handle;
        const CURLcode result = message->data.result;
        auto node = running.extract(easy);
        Finish(*node.mapped(), easy, result);
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        HttpClient::Handler handler = std::move(node.mapped()->handler);
        // A handler must not destroy the client: the destructor would join the thread it is
        // running on.
        handler(std::move(node.mapped()->response));
      }
      curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    for (auto& [easy, transfer] : running) {
      curl_multi_remove_handle(multi, easy);
      curl_easy_cleanup(easy);
    }
  }

  CURL* Configure(Transfer& transfer) const {
    CURL* easy = curl_easy_init();
    // At least 1 ms, because curl takes 0 as no time limit; a limit of 3 s gives 3000.
    const long timeoutMs = std::max(1L, static_cast<long>(limits.timeoutSeconds * 1000));
    transfer.maxBytes = limits.maxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, limits.maxRedirects);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    // Refuses a body whose announced length is too large; Receive catches one that grows past the
    // limit unannounced.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.errorText);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Quorbelin");
    return easy;
  }

  void Finish(Transfer& transfer, CURL* easy, CURLcode result) const {
    HttpResponse& response = transfer.response;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &response.status);
    const std::string limitText = std::to_string(limits.maxBodyBytes) + " bytes";
    if (result == CURLE_OK) {
      // CURLE_OK means only that the exchange completed: a 404 arrives here too and becomes an
      // error.
      response.ok = response.status >= 200 && response.status < 300;
      if (!response.ok) response.error = "HTTP status " + std::to_string(response.status);
    } else if (transfer.tooLarge || result == CURLE_FILESIZE_EXCEEDED) {
      response.error = "the body is larger than " + limitText;
    } else if (result == CURLE_OPERATION_TIMEDOUT) {
      response.error = "no complete answer within " + std::to_string(limits.timeoutSeconds) + " s";
    } else if (result == CURLE_TOO_MANY_REDIRECTS) {
      response.error = "more than " + std::to_string(limits.maxRedirects) + " redirects";
    } else if (result == CURLE_UNSUPPORTED_PROTOCOL) {
      response.error = "redirected to an address that is not http or https";
    } else {
      response.error = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(result);
    }
    // Handlers get no partial body and no error page.
    if (!response.ok) response.body.clear();
  }

  HttpLimits limits;
  CURLM* multi = nullptr;
  std::mutex mutex;
  std::deque<std::unique_ptr<Transfer>> incoming;
  bool stopping = false;
  std::thread thread;
};

HttpClient::HttpClient(HttpLimits limits)
    : limits_(limits), worker_(std::make_unique<Worker>(limits_)) {}

// Defined here, where Worker is a complete type, as unique_ptr needs to delete it.
HttpClient::~HttpClient() = default;

bool HttpClient::IsWebAddress(std::string_view url) {
  for (std::string_view scheme : {"http://", "https://"})
    if (StartsWithNoCase(url, scheme) && url.size() > scheme.size()) return true;
  return false;
}

void HttpClient::Get(std::string url, Handler handler) {
  if (!IsWebAddress(url)) {
    HttpResponse refused;
    refused.error = "not an http or https address";
    // A refused address is answered on the caller's thread before Get returns, unlike the other
    // answers, which come from the worker.
    handler(std::move(refused));
    return;
  }
  auto transfer = std::make_unique<Transfer>();
  transfer->url = std::move(url);
  transfer->handler = std::move(handler);
  worker_->Add(std::move(transfer));
}

}  // namespace engine
