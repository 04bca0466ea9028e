// Picture downloads against a real HTTP server on 127.0.0.1 started by each test: what arrives
// on the main loop for good and bad answers, within the limits and the time-out.
#include "engine/net/PictureDownloader.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "engine/core/FileReader.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/net/LoopbackHttpServer.h"

namespace {

using engine::HttpReply;
using engine::PictureDownloader;

// The bytes of a PNG file of `width` x `height` pixels.
std::string PngBytes(int width, int height) {
  engine::Image image(width, height);
  image.Set(0, 0, {255, 0, 0, 255});
  const auto path = std::filesystem::temp_directory_path() /
                    ("net_test_" + std::to_string(width) + "x" + std::to_string(height) + ".png");
  EXPECT_TRUE(image.SavePng(path.string()));
  std::string bytes, error;
  EXPECT_TRUE(engine::FileReader::Read(path, bytes, error)) << error;
  std::filesystem::remove(path);
  return bytes;
}

// A test fills replies by path, gets a downloader from Make and turns the runtime's frames, often
// through Fetch, until its results arrive. replies has no lock, so it must be complete before the
// first download starts.
class PictureDownloaderTest : public ::testing::Test {
 protected:
  PictureDownloaderTest() {
    // The queue is reached through static calls and is not owned by the fixture; messages left by
    // an earlier test must not run in this test's frames.
    engine::MessageQueue::Clear();
    std::string error;
    EXPECT_TRUE(server.Start(error)) << error;
  }

  PictureDownloader Make(double timeoutSeconds = 5, size_t maxBytes = 64 * 1024) {
    engine::PictureDownloadLimits limits;
    limits.http.timeoutSeconds = timeoutSeconds;
    limits.http.maxBodyBytes = maxBytes;
    limits.maxSide = 256;
    return PictureDownloader(limits);
  }

  // Downloads `url` and runs frames until the result arrives (10 s at most).
  std::optional<PictureDownloader::Result> Fetch(PictureDownloader& downloader,
                                                 const std::string& url) {
    std::optional<PictureDownloader::Result> got;
    downloader.Download(url, [&got](const PictureDownloader::Result& r) { got = r; });
    EXPECT_FALSE(got) << "the result must come on a later frame, not inside the call";
    // Real time bounds the wait, whatever game time the frames pass, so a lost answer yields an
    // empty optional instead of a hang.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!got && std::chrono::steady_clock::now() < deadline) runtime.Frame(1.0 / 60);
    return got;
  }

  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }

  std::map<std::string, HttpReply> replies;
  std::atomic<int> requests{0};
  // Declared after replies and requests, which its handler uses: members are destroyed in reverse
  // order, so both outlive the server.
  engine::LoopbackHttpServer server{[this](const std::string& path) {
    ++requests;
    // Unlike operator[], find adds no entry for an unknown path, so the handler never changes the
    // map.
    auto it = replies.find(path);
    if (it != replies.end()) return it->second;
    HttpReply missing;
    missing.status = 404;
    missing.body = "no such picture";
    return missing;
  }};
  engine::Runtime runtime;
};

TEST_F(PictureDownloaderTest, AGoodPictureArrivesDecodedAndIsKeptForLaterRequests) {
  replies["/good.png"].body = PngBytes(8, 4);
  PictureDownloader downloader = Make();
  const auto first = Fetch(downloader, Url("/good.png"));
  ASSERT_TRUE(first && first->image) << (first ? first->error : "no result");
  EXPECT_EQ(first->image->Width(), 8);
  EXPECT_EQ(first->image->Height(), 4);
  EXPECT_EQ(first->image->At(0, 0), (engine::Rgba8{255, 0, 0, 255}));

  // Fetch also checks here that a cached result comes on a later frame, not inside the call.
  const auto again = Fetch(downloader, Url("/good.png"));
  ASSERT_TRUE(again && again->image);
  EXPECT_EQ(again->image, first->image) << "the cached picture";
  EXPECT_EQ(requests, 1);
  EXPECT_EQ(downloader.CachedCount(), 1u);
}

TEST_F(PictureDownloaderTest, TwoRequestsForOneAddressOnItsWayShareOneDownload) {
  replies["/slow.png"].body = PngBytes(2, 2);
  // The stall keeps the first request unanswered while the loop makes the second.
  replies["/slow.png"].stallSeconds = 0.3;
  PictureDownloader downloader = Make();
  int served = 0;
  for (int i = 0; i < 2; ++i)
    downloader.Download(Url("/slow.png"), [&served](const PictureDownloader::Result& r) {
      if (r.image) ++served;
    });
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (served < 2 && std::chrono::steady_clock::now() < deadline) runtime.Frame(1.0 / 60);
  EXPECT_EQ(served, 2);
  EXPECT_EQ(requests, 1);
}

// Every way a download fails: no picture, a one-line reason, nothing kept.
TEST_F(PictureDownloaderTest, BadAnswersAndAddressesGiveNoPictureAndAReason) {
  const std::string png = PngBytes(4, 4);
  // 200 KiB against the 64 KiB that Make allows by default.
  const std::string big(200 * 1024, 'x');

  replies["/stall.png"].body = png;
  replies["/stall.png"].stallSeconds = 5;
  replies["/huge.png"].body = big;
  replies["/huge-unannounced.png"].body = big;
  // With no length announced, the limit can be noticed only while the body is being read.
  replies["/huge-unannounced.png"].sendLength = false;
  replies["/loop"].status = 302;
  // Points at itself, so the chain has no end of its own and must be cut by a limit on redirects.
  replies["/loop"].headers = {{"Location", "/loop"}};
  replies["/to-ftp"].status = 302;
  replies["/to-ftp"].headers = {{"Location", "ftp://127.0.0.1/x.png"}};
  replies["/text"].body = "<html>not a picture</html>";
  replies["/text"].contentType = "text/html";
  replies["/short-announced.png"].body = png;
  // The first 20 bytes end inside the PNG's header chunk, right after the width, so a client that
  // stops at the announced length has no picture to decode.
  replies["/short-announced.png"].announcedLength = 20;  // sends more than it announced
  // Small in bytes, so the body limit lets it through and the side limit has to refuse it.
  replies["/too-wide.png"].body = PngBytes(300, 2);      // wider than maxSide 256

  struct Case {
    std::string url;
    std::string reason;  // part of the error
  };
  // The first nine go to the server; the last four must fail on the address alone.
  const Case cases[] = {
      {Url("/missing.png"), "404"},
      {Url("/stall.png"), "no complete answer within"},
      {Url("/huge.png"), "larger than"},
      {Url("/huge-unannounced.png"), "larger than"},
      {Url("/loop"), "redirects"},
      {Url("/to-ftp"), "not http or https"},
      {Url("/text"), ""},
      {Url("/short-announced.png"), ""},
      {Url("/too-wide.png"), ""},
      {"ftp://127.0.0.1/x.png", "not an http or https address"},
      {"file:///etc/passwd", "not an http or https address"},
      {"", "not an http or https address"},
      {"http://", "not an http or https address"},
  };
  // Far below the 5 s stall, so that case must end by the time-out.
  PictureDownloader downloader = Make(/*timeoutSeconds=*/0.5);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const auto started = std::chrono::steady_clock::now();
    const auto result = Fetch(downloader, c.url);
    ASSERT_TRUE(result) << "no answer at all";
    EXPECT_FALSE(result->image);
    EXPECT_FALSE(result->error.empty());
    EXPECT_EQ(result->error.find('\n'), std::string::npos);
    EXPECT_NE(result->error.find(c.reason), std::string::npos) << result->error;
    // 3 s lies between the 0.5 s time-out and the 5 s stall, so a downloader that waits for the
    // stalled answer fails here.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
  }
  EXPECT_EQ(downloader.CachedCount(), 0u);
}

TEST_F(PictureDownloaderTest, ADownloaderGoneBeforeItsAnswerDropsItWithoutCallingBack) {
  replies["/late.png"].body = PngBytes(2, 2);
  replies["/late.png"].stallSeconds = 0.2;
  // Outside the block, since the callback refers to it and a late call would come after the
  // downloader is gone.
  bool called = false;
  {
    // Lives only to the end of this block, while the server is still holding back its answer.
    PictureDownloader downloader = Make();
    downloader.Download(Url("/late.png"),
                        [&called](const PictureDownloader::Result&) { called = true; });
  }
  for (int i = 0; i < 30; ++i) runtime.Frame(1.0 / 60);
  EXPECT_FALSE(called);
}

}  // namespace
