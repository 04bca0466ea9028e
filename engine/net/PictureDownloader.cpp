/*
 * Answers a download from the cache or joins it to the waiting list for its address, where only
 * the first caller starts a transfer. The transfer's handler decodes the picture without touching
 * State, then posts a task that caches it and calls the waiting callbacks. State is therefore used
 * on the main loop alone and needs no lock.
 */
#include "engine/net/PictureDownloader.h"

#include <deque>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/MessageQueue.h"
#include "engine/platform/ImageDecode.h"

namespace engine {

struct PictureDownloader::State {
  std::map<std::string, std::shared_ptr<const Image>> cache;
  std::deque<std::string> cacheOrder;  // oldest first
  size_t cacheBytes = 0;
  std::map<std::string, std::vector<Done>> waiting;  // addresses on their way

  // Evicts in order of arrival; a cache hit does not renew an entry. With a limit of 100, entries
  // of 60 and 30 and a new 50, the 60 goes and 80 remain. A picture above the whole limit returns
  // first, so it evicts nothing.
  void Keep(const std::string& url, std::shared_ptr<const Image> image, size_t limit) {
    const size_t bytes = image->Bytes().size();
    if (bytes > limit) return;
    while (cacheBytes + bytes > limit && !cacheOrder.empty()) {
      cacheBytes -= cache[cacheOrder.front()]->Bytes().size();
      cache.erase(cacheOrder.front());
      cacheOrder.pop_front();
    }
    cache[url] = std::move(image);
    cacheOrder.push_back(url);
    cacheBytes += bytes;
  }
};

PictureDownloader::PictureDownloader(PictureDownloadLimits limits)
    : limits_(limits), state_(std::make_shared<State>()), http_(limits.http) {}

PictureDownloader::~PictureDownloader() = default;

size_t PictureDownloader::CachedCount() const {
  return state_->cache.size();
}

void PictureDownloader::Download(const std::string& url, Done done) {
  if (auto hit = state_->cache.find(url); hit != state_->cache.end()) {
    // Posted rather than called, so a caller never sees its callback run inside Download.
    MessageQueue::PostTask([done = std::move(done), image = hit->second] { done({image, ""}); });
    return;
  }
  auto [entry, first] = state_->waiting.try_emplace(url);
  entry->second.push_back(std::move(done));
  if (!first) return;

  // Weak, so a pending transfer or task does not keep State alive after the downloader is gone.
  std::weak_ptr<State> weak = state_;
  const int maxSide = limits_.maxSide;
  const size_t cacheLimit = limits_.cacheBytes;
  http_.Get(url, [weak, url, maxSide, cacheLimit](HttpResponse&& response) {
    // Worker thread (or the caller's, for a refused address): decode, then hand over.
    Result result;
    if (!response.ok) {
      result.error = response.error;
    } else {
      auto image = std::make_shared<Image>(ImageDecode::FromBytes(
          response.body.data(), response.body.size(), maxSide, result.error));
      if (!image->Empty()) result.image = std::move(image);
    }
    MessageQueue::PostTask([weak, url, cacheLimit, result = std::move(result)] {
      std::shared_ptr<State> state = weak.lock();
      if (!state) return;
      // Taken out before the callbacks run, so one that requests the same address again cannot
      // alter the list being walked.
      auto node = state->waiting.extract(url);
      if (result.image) state->Keep(url, result.image, cacheLimit);
      if (node)
        for (const Done& done : node.mapped()) done(result);
    });
  });
}

}  // namespace engine
