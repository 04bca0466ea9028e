#pragma once
// Pictures fetched from web addresses: downloaded and decoded off the main loop (HttpClient's
// worker), checked against the size limits before any pixel is decoded, and handed back on the
// main loop in the host-message step of a later frame (MessageQueue::PostTask). A picture that
// arrived is kept for the life of the downloader (the process, in the game), so an address is
// downloaded once; several requests for an address still on its way share its one download.
// A system of the Runtime so that views find it (Runtime::GetSystem). Main loop only, except
// where noted.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/Image.h"

namespace engine {

struct PictureDownloadLimits {
  HttpLimits http;                         // time-out, body size, redirects
  int maxSide = 4096;                      // pixels, width and height
  size_t cacheBytes = 128u * 1024 * 1024;  // decoded pixels kept; the oldest go first
};

class PictureDownloader : public EngineSystem {
 public:
  struct Result {
    std::shared_ptr<const Image> image;  // null when the download or the decoding failed
    std::string error;                   // one line when it failed
  };
  using Done = std::function<void(const Result&)>;

  explicit PictureDownloader(PictureDownloadLimits limits = {});
  ~PictureDownloader() override;

  // Fetches the PNG or JPEG at `url`; `done` runs on the main loop in a later frame, also for
  // a cached picture or a refused address. Requests still running when the downloader goes
  // are dropped without calling `done`.
  void Download(const std::string& url, Done done);

  size_t CachedCount() const;
  const PictureDownloadLimits& Limits() const { return limits_; }

 private:
  struct State;
  PictureDownloadLimits limits_;
  std::shared_ptr<State> state_;
  HttpClient http_;  // after state_: its worker stops before the state goes
};

}  // namespace engine
