/*
 * Drives the desktop host the way the game does: commands enter through ClientIdeSystem, the host
 * acts on them, and the live ClientIdeMessage receiver passes answers to callbacks or routes.
 * Answers are read after the runtime has run frames, while the ad and notice sinks are called
 * within the command itself. The fixture gives each test its own assets folder, and configuration
 * files must be written before Start, because the host reads them there. A second fixture adds
 * native ad data and records the routes it drives.
 */
#include "app/DesktopHost.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/net/HttpClient.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"

namespace {

namespace fs = std::filesystem;

// At this step the fixture's 0.5 s video lasts 30 frames, and the frame counts in WatchVideo are
// chosen around that.
constexpr double FrameSeconds = 1.0 / 60.0;

// A desktop host over a throw-away assets folder, wired to a live receiver.
class DesktopHostTest : public ::testing::Test {
 protected:
  // The running test's name keeps the folders apart, and the folder is emptied first in case an
  // earlier run ended before its destructor.
  DesktopHostTest() {
    root = fs::path(::testing::TempDir()) /
           ("desktop_host_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    fs::remove_all(root);
    fs::create_directories(root / "host");
    // Members are built before this body, so the runtime already exists when the receiver's object
    // is created.
    engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
  }
  // The transport is static and the runtime holds a plain pointer, so both let go of the host
  // before the members are destroyed. The host is null if a test never started one.
  ~DesktopHostTest() override {
    ClientIdeSystem::SetTransport(nullptr);
    if (host) runtime.RemoveSystem(host.get());
    fs::remove_all(root);
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(root / "host" / name, std::ios::binary) << text;
  }
  // With an empty config the host finds host/channel.json under the assets root by itself. A
  // second call destroys the previous host when the new one is assigned, so the caller must first
  // take the old one out of the runtime.
  void Start(VideoAnswer video = VideoAnswer::Success, fs::path config = {}) {
    DesktopHostOptions options;
    options.assetsRoot = root;
    options.configPath = std::move(config);
    options.video = video;
    options.videoSeconds = 0.5;
    host = std::make_unique<DesktopHost>(options);
    runtime.AddSystem(host.get());
    ClientIdeSystem::SetTransport(host.get());
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameSeconds);
  }
  // Requests a video and runs past its 0.5 s; returns the answers its callback got.
  std::vector<bool> WatchVideo() {
    ClientIdeSystem::Control("ADShowVideo", "Coins", true,
                             [this](bool ok) { videoResults.push_back(ok); });
    // 25 frames are about 0.42 s, still short of the video's end; the ten after them reach about
    // 0.58 s. Both counts stand several frames away from 0.5 s, so rounding cannot decide the
    // result.
    RunFrames(25);
    EXPECT_TRUE(videoResults.empty()) << "answered before the video's length";
    RunFrames(10);
    return videoResults;
  }

  engine::Runtime runtime;
  fs::path root;
  std::unique_ptr<DesktopHost> host;
  // A member, not a local, because an answer may arrive after WatchVideo has returned.
  std::vector<bool> videoResults;  // what the video callbacks were called with
};

TEST_F(DesktopHostTest, ChannelRequestsAreAnsweredFromTheFileInOrder) {
  Write("channel.json", R"({"channelName":"oppo","showExit":true})");
  Start();
  std::vector<Channel> served;
  for (int i = 0; i < 2; ++i)
    ClientIdeSystem::Control("onChannelInfo",
                             [&](const ChannelObj& c) { served.push_back(c.initChannel()); });
  // Both requests are made before this single frame, so the second must not push out the callback
  // of the first.
  RunFrames(1);
  EXPECT_EQ(served, (std::vector<Channel>{Channel::oppo, Channel::oppo}));
  // The receiver also keeps the answer, so it can be read without another request.
  EXPECT_TRUE(ClientIdeMessage::Instance()->StoredChannel().showExit());
}

TEST_F(DesktopHostTest, AMissingBrokenOrTooDeepConfigurationAnswersWithTheDefaults) {
  // Opens the given number of arrays and closes them all: nested(2) is "[[]]".
  const auto nested = [](int levels) {
    return std::string(levels, '[') + std::string(levels, ']');
  };
  struct Case {
    std::string file;  // empty: no file at all
    std::string logged;
  };
  // The last case is the limit plus one: its 64 arrays sit inside the outer object, which makes 65
  // levels.
  const std::vector<Case> cases = {
      {"", "no channel configuration"},
      {"[1,2]", "is not a JSON object"},
      {"{\"channelName\":", "is not usable JSON"},
      // 100,000 balanced levels (200 kB) once crashed the host while it printed the file.
      {R"({"channelName":"oppo","x":)" + nested(100000) + "}", "nested deeper than 64"},
      {R"({"channelName":"oppo","x":)" + nested(64) + "}", "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> log;
    // The sink listens during Start alone, so the single line expected below is the complaint
    // about the configuration and nothing from the later request.
    const int sink = engine::Log::AddSink(
        [&](engine::LogLevel, const std::string& line) { log.push_back(line); });
    // Every case begins without a file, so an empty entry means a missing one wherever it stands
    // in the table.
    fs::remove(root / "host" / "config.json");
    if (!c.file.empty()) Write("config.json", c.file);
    // Start is about to destroy this host, and the runtime would be left with a dangling pointer.
    if (host) runtime.RemoveSystem(host.get());
    Start(VideoAnswer::Success, root / "host" / "config.json");
    engine::Log::RemoveSink(sink);
    // One case is about 200 kB long, so failure messages show just its first 30 characters.
    const std::string shown = c.file.substr(0, 30);
    EXPECT_EQ(host->ChannelAnswerText(), "") << shown;
    ASSERT_EQ(log.size(), 1u) << shown;
    EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];

    // An unusable file must not leave the game waiting: the request is still answered once, with a
    // default ChannelObj.
    int served = 0;
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj& obj) {
      ++served;
      EXPECT_EQ(obj, ChannelObj());
    });
    RunFrames(1);
    EXPECT_EQ(served, 1) << shown;
  }
}

TEST_F(DesktopHostTest, TheShippedConfigurationAndPolicyAreValid) {
  // The host is built by hand because Start would point it at the throw-away folder instead of the
  // real assets.
  DesktopHostOptions options;
  options.assetsRoot = QUORBELIN_ASSETS_DIR;
  host = std::make_unique<DesktopHost>(options);
  runtime.AddSystem(host.get());
  ClientIdeSystem::SetTransport(host.get());
  // The optional tells no answer apart from an answer holding defaults, and it is asserted before
  // it is dereferenced.
  std::optional<ChannelObj> served;
  std::string policy;
  ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj& c) { served = c; });
  ClientIdeSystem::Control("YinSiZhengCeVal", [&](const std::string& t) { policy = t; });
  RunFrames(1);
  ASSERT_TRUE(served);
  EXPECT_EQ(served->platform(), Platform::Pc);
  EXPECT_NE(policy.find("隐私政策"), std::string::npos);
  EXPECT_NE(policy.find("Privacy Policy"), std::string::npos);
}

TEST_F(DesktopHostTest, PicturesComeFromTheirFilesOrAsNone) {
  engine::Image picture(4, 2);
  ASSERT_TRUE(picture.SavePng((root / "host" / "CustomizeImg_3.png").string()));
  Start();
  auto defaultPicture = std::make_shared<HostPicture>();
  // Slot 0 is the fallback for picture 1, as the requests count from one. Picture 3 has a file, so
  // it comes back 4 pixels wide; picture 1 has none, so the very same default object is returned,
  // which is why the pointers are compared.
  ClientIdeMessage::Instance()->customizeImgArr = {defaultPicture, nullptr, nullptr};
  std::vector<HostPictureRef> got;
  for (int index : {3, 1})
    ClientIdeSystem::Control("CustomizeImg", index, [&](HostPictureRef p) { got.push_back(p); });
  RunFrames(1);
  ASSERT_EQ(got.size(), 2u);
  ASSERT_TRUE(got[0]);
  EXPECT_EQ(got[0]->image.Width(), 4);
  EXPECT_EQ(got[1], defaultPicture);
}

TEST_F(DesktopHostTest, RewardedVideosEndAfterTheirLengthAsConfigured) {
  Start(VideoAnswer::Success);
  EXPECT_EQ(WatchVideo(), std::vector<bool>{true});
}

TEST_F(DesktopHostTest, AFailingVideoAnswersFalse) {
  Start(VideoAnswer::Fail);
  // A failure is still an answer: the callback runs once, with false.
  EXPECT_EQ(WatchVideo(), std::vector<bool>{false});
}

TEST_F(DesktopHostTest, AnUnansweredVideoLeavesTheCallbackWaiting) {
  Start(VideoAnswer::None);
  EXPECT_TRUE(WatchVideo().empty());
  // The callback is still held by the receiver, so it is waiting and has not been dropped.
  EXPECT_TRUE(ClientIdeMessage::Instance()->Action);
}

TEST_F(DesktopHostTest, AskHandsTheVideoToThePromptWhichAnswersLater) {
  Start(VideoAnswer::Ask);
  std::function<void(bool)> pending;
  std::string askedTag;
  host->SetVideoPrompt([&](const std::string& tag, std::function<void(bool)> answer) {
    askedTag = tag;
    // Storing the answer function without calling it plays a player who has not chosen yet.
    pending = std::move(answer);
  });
  // The 0.5 s has passed and nothing was answered: in this mode the prompt settles the video, not
  // its length.
  EXPECT_TRUE(WatchVideo().empty());
  ASSERT_TRUE(pending);
  EXPECT_EQ(askedTag, "Coins");
  // The video's callback still waits; the prompt's answer reaches it.
  pending(false);
  // Gives the answer a frame to travel from the host to the callback.
  RunFrames(1);
  EXPECT_EQ(videoResults, std::vector<bool>{false});
}

TEST_F(DesktopHostTest, QuitEndsTheGameAndOtherCommandsAreOnlyLogged) {
  Start();
  std::vector<std::string> notices;
  host->SetNoticeSink([&](const std::string& command, const std::string& text) {
    notices.push_back(command + ":" + text);
  });
  ClientIdeSystem::Control("ADShowAlert", "金币 +100");
  ClientIdeSystem::Control("onVibrateShort");
  ClientIdeSystem::Control("ADShowNative", "101");
  // Checked before ADShowQuit is sent, so the quit request can come from no earlier command.
  EXPECT_FALSE(runtime.QuitRequested());
  ClientIdeSystem::Control("ADShowQuit");
  EXPECT_TRUE(runtime.QuitRequested());
  EXPECT_EQ(notices, std::vector<std::string>{"ADShowAlert:金币 +100"});
  // None of these commands wants an answer, so no message may be left queued for the receiver.
  EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u);
}

TEST_F(DesktopHostTest, TheConfigurationCanAnswerPicturesEmptyOrNotAtAllAndKeepsItsOwnSettings) {
  engine::Image picture(4, 2);
  ASSERT_TRUE(picture.SavePng((root / "host" / "CustomizeImg_1.png").string()));
  struct Case {
    // The value of the desktopHost "pictures" setting; the unknown word "bogus" behaves like
    // "files".
    const char* pictures;
    // How often the callback runs: "none" still calls it once, with a null picture, while "silent"
    // does not call it at all.
    size_t answers;
    bool withPicture;
  } cases[] = {{"files", 1, true}, {"none", 1, false}, {"silent", 0, false}, {"bogus", 1, true}};
  for (const Case& c : cases) {
    Write("channel.json",
          std::string(R"({"AGE":2,"desktopHost":{"pictures":")") + c.pictures + R"("}})");
    if (host) runtime.RemoveSystem(host.get());
    Start(VideoAnswer::Success, root / "host" / "channel.json");
    // The desktopHost object is cut out of the text handed to the game, and the AGE entry beside
    // it stays.
    EXPECT_EQ(host->ChannelAnswerText(), R"({"AGE":2})") << "the host's own settings stay home";
    std::vector<HostPictureRef> got;
    ClientIdeSystem::Control("CustomizeImg", 1, [&](HostPictureRef p) { got.push_back(p); });
    RunFrames(2);
    ASSERT_EQ(got.size(), c.answers) << c.pictures;
    if (c.answers) {
      EXPECT_EQ(got[0] != nullptr, c.withPicture) << c.pictures;
    }
    // The "silent" case leaves its callback waiting here with a reference to this pass's `got`.
    // Without the clearing, the answer in the "bogus" pass could run it after that vector is gone.
    ClientIdeMessage::Instance()->ActionIMG.clear();
  }
}

TEST_F(DesktopHostTest, AdPlacementsGoToTheAdSinkAndThePolicyPageToTheNotices) {
  Start();
  std::vector<std::string> ads, notices;
  host->SetAdSink([&](const std::string& command, const std::string& code) {
    ads.push_back(command + ":" + code);
  });
  host->SetNoticeSink(
      [&](const std::string& command, const std::string&) { notices.push_back(command); });
  ClientIdeSystem::Control("ADShowNative", "106");
  // The trailing true puts "Test" before the command's name, so this arrives at the sink as
  // TestADShowNative.
  ClientIdeSystem::Control("ADShowNative", "103", true);
  ClientIdeSystem::Control("ADInterstitial", "", true);
  ClientIdeSystem::Control("showIconNavtive", "0_100");
  ClientIdeSystem::Control("onReqOperate", 2);
  ClientIdeSystem::Control("YinSiZhengCe");
  // No frame has run by now: the sinks are called directly, unlike the callbacks that wait for the
  // receiver.
  EXPECT_EQ(ads, (std::vector<std::string>{"ADShowNative:106", "TestADShowNative:103",
                                           "TestADInterstitial:", "showIconNavtive:0_100"}));
  EXPECT_EQ(notices, std::vector<std::string>{"YinSiZhengCe"});
  EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u) << "onReqOperate is only logged";
}

TEST(DesktopHostOptionsTest, VideoModesAreReadByName) {
  EXPECT_EQ(DesktopHost::ParseVideoAnswer("success"), VideoAnswer::Success);
  EXPECT_EQ(DesktopHost::ParseVideoAnswer("fail"), VideoAnswer::Fail);
  EXPECT_EQ(DesktopHost::ParseVideoAnswer("none"), VideoAnswer::None);
  EXPECT_EQ(DesktopHost::ParseVideoAnswer("ask"), VideoAnswer::Ask);
  // Names are matched with their case, so a capital S gives no mode instead of falling back to
  // one.
  EXPECT_FALSE(DesktopHost::ParseVideoAnswer("Success"));
}

}  // namespace

// The native ads data file beside the configuration: which routes each placement drives, and
// the pictures served from 127.0.0.1.
class DesktopNativeAdsTest : public DesktopHostTest {
 protected:
  // The base constructor has already made the folder and the receiver, so this one only adds
  // files, still ahead of Start. secret.txt lies beside the ads folder, not in it, to test that
  // the picture server stays inside its folder.
  DesktopNativeAdsTest() {
    fs::create_directories(root / "host" / "ads");
    Write("ads/pic.png", "not really a picture");
    Write("secret.txt", "kept out of reach");
    // The host replaces {pictures} with the address of its picture server, so the card's image
    // becomes that address followed by /pic.png. The card names placement 103 alone, which leaves
    // 106 without a record.
    Write("native_ads.json", R"({
      "pictures": "ads",
      "card": {"placements": ["103"],
               "record": {"code": 200, "adList": [{"adId": "c1",
                          "imgUrlList": ["{pictures}/pic.png"]}]}},
      "icon": {"record": {"code": 200, "adList": [{"adId": "i1", "icon": "{pictures}/pic.png"}],
                          "icon": {"type": 2, "vertical": "bottom"}}}})");
    ClientIdeMessage* receiver = ClientIdeMessage::Instance();
    for (auto route :
         {ClientIdeMessage::Route::callNaviteData, ClientIdeMessage::Route::callIconNaviteData,
          ClientIdeMessage::Route::hideNavite, ClientIdeMessage::Route::hideIconNavite,
          ClientIdeMessage::Route::IconSetActive, ClientIdeMessage::Route::abMask})
      receiver->SetRouteHandler(route, [this, route](const std::string& text) {
        // A route with no text is noted with a trailing blank, as in "hideNavite ", and the
        // expected strings below carry it.
        routed.push_back(std::string(ClientIdeMessage::RouteName(route)) + " " + text);
      });
  }
  // Sends `command` and runs a frame; returns the routes driven and clears them.
  std::vector<std::string> Send(const std::string& command, const std::string& parameter) {
    ClientIdeSystem::Control(command, parameter);
    RunFrames(1);
    return std::exchange(routed, {});
  }
  std::vector<std::string> routed;
};

TEST_F(DesktopNativeAdsTest, PlacementsDriveTheNativeRoutesAndTheRestKeepThePlaceholders) {
  Start();
  std::vector<std::string> placeholders;
  host->SetAdSink([&](const std::string& command, const std::string& code) {
    placeholders.push_back(command + " " + code);
  });
  const std::string base = host->NativeAds().PictureAddress();
  // A search from the end limited to position 0 can match only at the start, so this tests the
  // prefix and leaves the port open.
  ASSERT_EQ(base.rfind("http://127.0.0.1:", 0), 0u) << base;

  // A placement with a record sends its data and then abMask, and the ad sink is not called for
  // it.
  const std::vector<std::string> card = Send("TestADShowNative", "103");
  ASSERT_EQ(card.size(), 2u);
  EXPECT_NE(card[0].find("callNaviteData {"), std::string::npos) << card[0];
  EXPECT_NE(card[0].find("\"" + base + "/pic.png\""), std::string::npos) << card[0];
  EXPECT_EQ(card[1], "abMask ");
  // 106 has no record, so the card is hidden and the placeholder takes its place, which is why it
  // appears in `placeholders`.
  EXPECT_EQ(Send("ADShowNative", "106"), (std::vector<std::string>{"hideNavite "}));
  // An interstitial clears both the card and the icon before its own placeholder is shown.
  EXPECT_EQ(Send("TestADInterstitial", ""),
            (std::vector<std::string>{"hideNavite ", "hideIconNavite "}));
  const std::vector<std::string> icon = Send("showIconNavtive", "0_100");
  ASSERT_EQ(icon.size(), 2u);
  EXPECT_NE(icon[0].find("callIconNaviteData {"), std::string::npos) << icon[0];
  EXPECT_EQ(icon[1], "IconSetActive true");
  // This command takes the icon away but asks for no placeholder.
  EXPECT_EQ(Send("onReqOperate", "2"), (std::vector<std::string>{"hideIconNavite "}));
  EXPECT_EQ(placeholders, (std::vector<std::string>{"ADShowNative 106", "TestADInterstitial "}));
  EXPECT_TRUE(host->BannerAtTop()) << "the icon record sits at the bottom";

  // The server gives the pictures folder and nothing outside it.
  engine::HttpClient http;
  std::map<std::string, engine::HttpResponse> got;
  std::mutex mutex;
  // Two of the paths climb one folder up to secret.txt, the second with its dots written as %2e,
  // so a check made before decoding would miss it.
  const std::vector<std::string> paths = {"/pic.png", "/../secret.txt", "/%2e%2e/secret.txt",
                                          "/missing.png"};
  for (const std::string& path : paths)
    http.Get(base + path, [&, path](engine::HttpResponse&& r) {
      // The callbacks may run on another thread than the test's, so each touch of the map takes
      // the lock.
      std::lock_guard lock(mutex);
      got[path] = std::move(r);
    });
  // Waits at most about five seconds, 500 rounds of 10 ms, and leaves as soon as all four answers
  // are in. The lock is released before each sleep, or the callbacks could not store anything.
  for (int i = 0; i < 500; ++i) {
    {
      std::lock_guard lock(mutex);
      if (got.size() == paths.size()) break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::lock_guard lock(mutex);
  // Comes before the lookups because indexing the map with a missing path would add an empty
  // response instead of failing.
  ASSERT_EQ(got.size(), paths.size());
  EXPECT_TRUE(got["/pic.png"].ok);
  EXPECT_EQ(std::string(got["/pic.png"].body.begin(), got["/pic.png"].body.end()),
            "not really a picture");
  for (const char* path : {"/../secret.txt", "/%2e%2e/secret.txt", "/missing.png"})
    EXPECT_EQ(got[path].status, 404) << path;
}

TEST_F(DesktopNativeAdsTest, WithoutADataFileEveryPlacementKeepsItsPlaceholder) {
  // The fixture's constructor wrote this file, so it has to go before Start for the host to find
  // none.
  fs::remove(root / "host" / "native_ads.json");
  std::vector<std::string> log;
  // Added ahead of Start, so a complaint made while the host starts would be caught too.
  const int sink =
      engine::Log::AddSink([&](engine::LogLevel, const std::string& line) { log.push_back(line); });
  Start();
  std::vector<std::string> placeholders;
  host->SetAdSink([&](const std::string& command, const std::string& code) {
    placeholders.push_back(command + " " + code);
  });
  EXPECT_TRUE(Send("TestADShowNative", "103").empty());
  EXPECT_TRUE(Send("showIconNavtive", "0_100").empty());
  engine::Log::RemoveSink(sink);
  EXPECT_EQ(placeholders,
            (std::vector<std::string>{"TestADShowNative 103", "showIconNavtive 0_100"}));
  // An empty address shows that no pictures are being served.
  EXPECT_EQ(host->NativeAds().PictureAddress(), "");
  // Having no ads file is a normal setup, so the log must not mention it.
  for (const std::string& line : log) EXPECT_EQ(line.find("native ads"), std::string::npos) << line;
}

TEST_F(DesktopNativeAdsTest, EveryReportOfTheViewsIsLoggedAndAClickIsNoted) {
  Start();
  std::vector<std::string> notices, log;
  host->SetNoticeSink([&](const std::string& command, const std::string& text) {
    notices.push_back(command + ": " + text);
  });
  const int sink =
      engine::Log::AddSink([&](engine::LogLevel, const std::string& line) { log.push_back(line); });
  for (const char* report :
       {"reportAdShow", "reportAdClick", "reportAdclose", "startDownload", "icon_reportAdShow",
        "icon_reportAdClick", "icon_reportAdclose", "icon_startDownload"})
    ClientIdeSystem::Control(report, std::string("ad-3"));
  // The sink refers to the local `log`, so it must be gone before that vector is.
  engine::Log::RemoveSink(sink);
  int logged = 0;
  // A line counts only if it holds both the word and the id in brackets; the test yields 1 or 0,
  // which is added up.
  for (const std::string& line : log)
    logged += line.find("report") != std::string::npos && line.find("(ad-3)") != std::string::npos;
  EXPECT_EQ(logged, 8);
  // Eight commands give four notices, so some reports go to the log alone.
  EXPECT_EQ(notices.size(), 4u);
}
