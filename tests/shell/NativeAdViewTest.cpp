// The native ad views as the game builds them (content/ads), fed through the receiver's real
// routes by a scripted host, their pictures downloaded from a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "content/ads/NativeAdViews.h"
#include "engine/core/FileReader.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Screen.h"
#include "engine/net/LoopbackHttpServer.h"
#include "engine/net/PictureDownloader.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "host/ClientIdeMessage.h"
#include "host/ClientIdeSystem.h"
#include "host/transport/ScriptedHost.h"
#include "shell/ads/ADCanvasIconInfo.h"
#include "shell/ads/ADCanvasInfo.h"
#include "shell/ads/NativeAdPlacement.h"
#include "shell/ads/NativeAdRoutes.h"

namespace {

using host::SentCommand;

// Makes the picture through a temporary file, because SavePng writes to a path, and removes the
// file once its bytes are read. The checks are EXPECTs, so a failure is recorded and the function
// still returns whatever it has.
std::string PngBytes() {
  engine::Image image(6, 3);
  const auto path = std::filesystem::temp_directory_path() / "native_ad_view_test.png";
  EXPECT_TRUE(image.SavePng(path.string()));
  std::string bytes, error;
  EXPECT_TRUE(engine::FileReader::Read(path, bytes, error)) << error;
  std::filesystem::remove(path);
  return bytes;
}

// A record of `creativeType` whose pictures are `urls`, with `extra` members added inside.
std::string Record(int creativeType, const std::vector<std::string>& urls,
                   const std::string& extra = "", int code = 200, const std::string& id = "ad-1") {
  // Joins the quoted addresses: the first gets only an opening quote, later ones a comma before
  // it, so two give "a","b" and an empty list gives []. Nothing is escaped, so addresses and ids
  // must not contain quotes.
  std::string list;
  for (const std::string& url : urls) list += (list.empty() ? "\"" : ",\"") + url + "\"";
  // `extra` lands after the closing bracket of adList, at the top level of the record, so it has
  // to bring its own leading comma, as in ,"config":{...}.
  return "{\"code\":" + std::to_string(code) + ",\"adList\":[{\"adId\":\"" + id +
         "\",\"title\":\"Sky Jumper\",\"source\":\"Quorbelin Ads\",\"clickBtnTxt\":\"Play\","
         "\"creativeType\":" +
         std::to_string(creativeType) + ",\"imgUrlList\":[" + list + "]}]" + extra + "}";
}

// Runs the real receiver, routes and views on a private runtime, with a scripted host on one side
// and a loopback picture server on the other. Tests call Build, send records through Route, wait
// for pictures with FramesUntil, and compare what the host was sent.
class NativeAdViewTest : public ::testing::Test {
 protected:
  NativeAdViewTest() {
    // The queue and the scene are static and outlive a test, so they are emptied before this
    // test's receiver is created.
    engine::MessageQueue::Clear();
    engine::SceneManager::Reset();
    ui.SetScreenSize({1080, 1920});
    ui.SetReadsInput(false);
    runtime.AddSystem(&host);
    runtime.AddSystem(&downloader);
    runtime.AddSystem(&ui);
    ClientIdeSystem::SetTransport(&host);
    // Messages are addressed by object name, so the receiver must carry the same name that Route
    // posts to.
    auto* receiver =
        engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
    NativeAdRoutes::Install(*receiver);
    replies["/good.png"].body = PngBytes();
    std::string error;
    EXPECT_TRUE(server.Start(error)) << error;
    // Keeps only warnings. The picture tests use them as the sign that a download has failed.
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level == engine::LogLevel::Warning) warnings.push_back(line);
    });
  }
  // The sink holds `this` and the transport points at a member, so both are detached before the
  // members are destroyed.
  ~NativeAdViewTest() override {
    engine::Log::RemoveSink(logSink);
    ClientIdeSystem::SetTransport(nullptr);
  }

  // Kept out of the constructor so that a test can send routes while no view exists, or set the
  // screen size first. The two frames let the views start, and clearing the host afterwards leaves
  // only commands the test itself causes.
  void Build() {
    const NativeAdViews::Built built = NativeAdViews::Create();
    card = built.card;
    icon = built.icon;
    Frames(2);
    host.ClearSent();
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(1.0 / 60);
  }
  // Posting only queues the message; the frame delivers it, so the handler has run by the time
  // this returns.
  void Route(const std::string& method, const std::string& text) {
    engine::MessageQueue::Post(ClientIdeMessage::ObjectName, method, text);
    Frames(1);
  }
  // Runs frames until `done` holds (5 s of real time at most).
  template <class Done>
  void FramesUntil(Done done) {
    // Measured in real time because the downloads take real time, whatever step the frames
    // simulate. Running out of time is not reported here, so callers must check the condition
    // again afterwards.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!done() && std::chrono::steady_clock::now() < deadline) Frames(1);
  }
  std::string Url(const std::string& path) const { return server.BaseUrl() + path; }
  // Taps the object named `name` under `root`.
  void Tap(engine::Behaviour* view, const std::string& name) {
    // The ASSERTs leave only this helper, not the test that called it, so a missing button records
    // a failure and the test carries on.
    engine::Transform* found = view->Owner().GetTransform().FindChild(name);
    ASSERT_TRUE(found) << name;
    auto* button = found->Owner().GetComponent<engine::UiButton>();
    ASSERT_TRUE(button) << name;
    button->Click();
  }
  std::vector<SentCommand> Sent() const { return host.Sent(); }

  engine::Runtime runtime;
  host::ScriptedHost host;
  engine::PictureDownloader downloader;
  engine::UiSystem ui;
  // Answers by path, to be filled in before the record that asks for them is routed. It is
  // declared before the server, whose handler reads it, and so is also destroyed after it.
  std::map<std::string, engine::HttpReply> replies;
  engine::LoopbackHttpServer server{[this](const std::string& path) {
    auto it = replies.find(path);
    if (it != replies.end()) return it->second;
    // A path without an entry gets a 404, which is how the tests get a failing picture: they ask
    // for /missing.png and register nothing.
    engine::HttpReply missing;
    missing.status = 404;
    return missing;
  }};
  // Both are null until Build and point at components owned by their scene objects, so destroying
  // those objects leaves the pointers stale until the next Build.
  ADCanvasInfo* card = nullptr;
  ADCanvasIconInfo* icon = nullptr;
  std::vector<std::string> warnings;
  int logSink = 0;
};

// The position is that of the ad's centre, measured from the anchor with y pointing up. Margins
// push the ad inwards from a named edge; on an axis without a known edge name they are plain
// offsets from the middle.
TEST(NativeAdPlacement, EachEdgeAnchorsAndPlacesTheAdInsideTheCanvas) {
  // With half sizes 50 and 25, right/top margins of 10 and 20 give -(10+50) = -60 and -(20+25) =
  // -45. A left margin of 5000 stops at 1080-50 = 1030, and from the middle the limits are 540-50
  // = 490 and 960-25 = 935.
  const engine::Vec2 size(100, 50), canvas(1080, 1920);
  struct Case {
    const char *horizontal, *vertical;
    int h, v;
    engine::Vec2 anchor, position;
  } cases[] = {
      {"right", "top", 10, 20, {1, 1}, {-60, -45}},
      {"left", "bottom", 10, 20, {0, 0}, {60, 45}},
      {"centre", "middle", 10, 20, {0.5f, 0.5f}, {10, 20}},
      {"", "", -30, -40, {0.5f, 0.5f}, {-30, -40}},
      {"Left", "TOP", 0, 0, {0.5f, 0.5f}, {0, 0}},  // the names are exact
      // Huge margins stop at the far edge, negative ones at the near edge.
      {"left", "top", 5000, 5000, {0, 1}, {1030, -1895}},
      {"right", "bottom", 5000, 5000, {1, 0}, {-1030, 1895}},
      {"left", "bottom", -500, -500, {0, 0}, {50, 25}},
      {"x", "y", 5000, -5000, {0.5f, 0.5f}, {490, -935}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.horizontal) + "/" + c.vertical);
    QVXIconAd icon;
    icon.horizontal = c.horizontal;
    icon.vertical = c.vertical;
    icon.horizontal_num = c.h;
    icon.vertical_num = c.v;
    const NativeAdPlacement placed = NativeAdPlacement::Compute(size, icon, canvas);
    EXPECT_EQ(placed.anchor, c.anchor);
    EXPECT_EQ(placed.position, c.position);
  }
}

TEST(NativeAdView, TheCreativeTypeChoosesTheMedia) {
  // A type and the same type plus 100 share their media, as 2 and 102 do. Numbers outside the
  // picture and video groups, negative ones included, fall back to texts only.
  const std::map<NativeAdMedia, std::vector<int>> media = {
      {NativeAdMedia::BigImage, {2, 3, 4, 102, 103, 104}},
      {NativeAdMedia::VideoFrame, {6, 9, 106, 109}},
      {NativeAdMedia::SmallImage, {7, 107}},
      {NativeAdMedia::ThreeImages, {8, 108}},
      {NativeAdMedia::TextsOnly, {0, 1, 5, 105, 10, -1, 200}}};
  for (const auto& [kind, types] : media)
    for (int type : types) EXPECT_EQ(NativeAdView::MediaOf(type), kind) << type;
}

TEST_F(NativeAdViewTest, ARecordShowsTheCardOrNothingAndOnlyAShownOneIsReported) {
  Build();
  struct Case {
    std::string record;
    bool shown;
  } cases[] = {
      {Record(105, {}), true},                  // texts only
      {Record(7, {}), true},                    // small image without a picture: texts
      {Record(2, {}), false},                   // big image without its picture
      {Record(2, {""}), false},                 // ... or with an empty address
      {Record(6, {}), false},                   // video frame without its picture
      {Record(8, {}), false},                   // three images without any
      {Record(105, {}, "", 404), false},        // not an ad
      {"{\"code\":200,\"adList\":[]}", false},  // no ad in the list
      {"{\"code\":200}", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    // Hides the card left by the case before, so that a record which shows nothing cannot pass or
    // fail on the old state.
    Route("hideNavite", "");
    host.ClearSent();
    Route("callNaviteData", c.record);
    EXPECT_EQ(card->NativeAd->ActiveSelf(), c.shown);
    if (c.shown) {
      // The full list is compared, so a shown card must report exactly once and with the id from
      // its record.
      EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"reportAdShow", "ad-1"}}));
      EXPECT_EQ(card->AdTitle->Text(), "Sky Jumper");
      EXPECT_EQ(card->AdSourceText->Text(), "Quorbelin Ads");
      EXPECT_EQ(card->AdBtnText->Text(), "Play");
    } else {
      EXPECT_TRUE(Sent().empty());
    }
  }
}

TEST_F(NativeAdViewTest, TheConfigSetsTheCloseButtonAndWhichTapsCountAsClicks) {
  Build();
  // Runs with the flags off first and then on, on the same card, so the second record must replace
  // the first one's settings.
  for (bool on : {false, true}) {
    SCOPED_TRACE(on);
    const std::string flag = on ? "true" : "false";
    Route("callNaviteData",
          Record(105, {},
                 ",\"config\":{\"closeBgBtn\":" + flag + ",\"isTextBtn\":" + flag +
                     ",\"isTest\":" + flag +
                     ",\"closeBtnWidth\":70,\"closeBtnHeight\":50,\"closePosX\":-8,"
                     "\"closePosY\":6}"));
    auto* closeRect = card->AdCloseBtn->Owner().GetComponent<engine::UiRect>();
    EXPECT_EQ(closeRect->sizeDelta, engine::Vec2(70, 50));
    // The record counts closePosY downwards while the UI counts up, so 6 becomes -6; closePosX
    // keeps its sign.
    EXPECT_EQ(closeRect->anchoredPosition, engine::Vec2(-8, -6));
    EXPECT_EQ(card->AdCloseBtn->color,
              on ? NativeAdView::TestCloseColour : NativeAdView::CloseColour);
    host.ClearSent();
    Tap(card, "AdCloseBg");
    Tap(card, "AdTextGroup");
    // Round brackets pick the count constructor: two equal click reports when the flags are on, an
    // empty list when they are off.
    const std::vector<SentCommand> clicks(on ? 2 : 0, SentCommand{"reportAdClick", "ad-1"});
    EXPECT_EQ(Sent(), clicks);
    host.ClearSent();
    // These three taps count whatever the flags say, and the download button sends its own command
    // instead of a click report.
    Tap(card, "NativeAd");
    Tap(card, "AdBtn");
    Tap(card, "AdDownloadBtn");
    EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"reportAdClick", "ad-1"},
                                                {"reportAdClick", "ad-1"},
                                                {"startDownload", "ad-1"}}));
  }
}

TEST_F(NativeAdViewTest, TheCloseButtonReportsTheCloseAndTheHostsHideDoesNot) {
  Build();
  Route("callNaviteData", Record(105, {}, "", 200, "ad-9"));
  // Drops the show report, so the list checked below holds only what the hide itself sends.
  host.ClearSent();
  Route("hideNavite", "");
  EXPECT_FALSE(card->NativeAd->ActiveSelf());
  EXPECT_TRUE(Sent().empty());

  // A second id proves that the close report names the ad now on show and not the one before.
  Route("callNaviteData", Record(105, {}, "", 200, "ad-10"));
  host.ClearSent();
  Tap(card, "AdCloseIcon");
  EXPECT_FALSE(card->NativeAd->ActiveSelf());
  EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"reportAdclose", "ad-10"}}));
  // After the close nothing is on show, but the id stays the last ad's.
  host.ClearSent();
  // Calls the handlers directly, without going through the buttons of a card that is now hidden.
  card->clickNativeCloseBg();
  card->clickNativeTextGroup();
  EXPECT_TRUE(Sent().empty()) << "the flags were reset by the close";
  EXPECT_EQ(card->adId, "ad-10");
}

TEST_F(NativeAdViewTest, PicturesAreDownloadedIntoTheirImagesAndAFailedOneStaysEmpty) {
  Build();
  // The failing address sits between two good ones, so its neighbours show that one failure does
  // not stop the others.
  Route("callNaviteData", Record(8, {Url("/good.png"), Url("/missing.png"), Url("/good.png")}));
  EXPECT_TRUE(card->NativeAd->ActiveSelf()) << "shown before its pictures arrive";
  EXPECT_TRUE(card->AdThreeGroup->Owner().ActiveSelf());
  EXPECT_EQ(card->num, 4) << "the group's own picture and one per entry";
  FramesUntil([&] { return card->AdThreeImages[0]->sprite && card->AdThreeImages[2]->sprite; });
  EXPECT_TRUE(card->AdThreeGroup->sprite);
  EXPECT_TRUE(card->AdThreeImages[0]->sprite);
  EXPECT_TRUE(card->AdThreeImages[2]->sprite);
  // The 404 may arrive before or after the pictures, so it gets a wait of its own.
  FramesUntil([&] { return !warnings.empty(); });
  EXPECT_FALSE(card->AdThreeImages[1]->sprite);
  // An ASSERT, because the next line indexes the first warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("HTTP status 404"), std::string::npos) << warnings[0];

  // A texts-only record resets the pictures.
  Route("callNaviteData", Record(105, {}));
  EXPECT_FALSE(card->AdThreeGroup->sprite);
  EXPECT_FALSE(card->AdThreeGroup->Owner().ActiveSelf());
}

TEST_F(NativeAdViewTest, AnAddressThatIsNotWebOrABodyThatIsNoPictureLeavesTheShownAdEmpty) {
  Build();
  replies["/page.html"].body = "<html></html>";
  // Two different failures: the first address is not a web address at all, while the second is
  // served normally but its body does not decode as a picture.
  for (const std::string& url : {std::string("file:///etc/passwd"), Url("/page.html")}) {
    SCOPED_TRACE(url);
    // Left uncleared, the first round's warning would end the second round's wait at once.
    warnings.clear();
    host.ClearSent();
    Route("callNaviteData", Record(2, {url}));
    EXPECT_TRUE(card->NativeAd->ActiveSelf());
    // The report depends on the record naming a picture, not on the picture arriving, so it is
    // sent even though the download fails.
    EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"reportAdShow", "ad-1"}}));
    FramesUntil([&] { return !warnings.empty(); });
    // Gives a repeated warning the chance to show up before the count is checked.
    Frames(3);
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(card->AdImage->sprite);
  }
}

TEST_F(NativeAdViewTest, APictureOfTheAdBeforeNeverLandsInTheNextAd) {
  Build();
  replies["/slow.png"] = replies["/good.png"];
  // Long enough for the second record to be routed while the first ad's picture is still under
  // way.
  replies["/slow.png"].stallSeconds = 0.3;
  Route("callNaviteData", Record(2, {Url("/slow.png")}, "", 200, "old"));
  // The new ad's own picture is missing on purpose: a sprite appearing in AdImage could then only
  // be the old ad's.
  Route("callNaviteData", Record(2, {Url("/missing.png")}, "", 200, "new"));
  // Waits until the slow picture has really reached the downloader; checking earlier would pass
  // without testing anything. The two frames after it give a late delivery time to land.
  FramesUntil([&] { return downloader.CachedCount() == 1; });
  Frames(2);
  EXPECT_FALSE(card->AdImage->sprite);
  EXPECT_EQ(card->adId, "new");
}

TEST_F(NativeAdViewTest, TheIconViewPlacesTheMiniIconOrTheSmallCardAndReportsWithIconCommands) {
  Build();
  Route("callIconNaviteData",
        Record(2, {Url("/good.png")},
               ",\"icon\":{\"type\":2,\"horizontal\":\"right\",\"vertical\":\"top\","
               "\"horizontal_num\":10,\"vertical_num\":20}",
               200, "icon-1"));
  ASSERT_TRUE(icon->Icon_miniAD->Owner().ActiveSelf());
  EXPECT_FALSE(icon->Icon_NativeAd->Owner().ActiveSelf());
  EXPECT_EQ(icon->Icon_miniAD->anchorMin, engine::Vec2(1, 1));
  // By the placement rule tested above, -(10+100) and -(20+100): the margins plus half of a 200 by
  // 200 icon.
  EXPECT_EQ(icon->Icon_miniAD->anchoredPosition, engine::Vec2(-110, -120));
  EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"icon_reportAdShow", "icon-1"}}));
  FramesUntil([&] { return icon->Icon_miniAdImage->sprite != nullptr; });
  EXPECT_TRUE(icon->Icon_miniAdImage->sprite);

  host.ClearSent();
  Tap(icon, "Icon_miniAD");
  // The switch arrives as text and hides or shows the whole group without dropping the ad.
  Route("IconSetActive", "false");
  EXPECT_FALSE(icon->Icon_NativeGroup->ActiveSelf());
  Route("IconSetActive", "true");
  EXPECT_TRUE(icon->Icon_NativeGroup->ActiveSelf());
  Route("hideIconNavite", "");
  EXPECT_FALSE(icon->Icon_NativeGroup->ActiveSelf());
  // One entry in the list means that only the tap was reported; switching the group and the host's
  // hide sent nothing.
  EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"icon_reportAdClick", "icon-1"}}));

  // Any other type: the small card, at the left-bottom corner, closed by its button.
  Route("callIconNaviteData",
        Record(105, {}, ",\"icon\":{\"type\":1,\"horizontal\":\"left\",\"vertical\":\"bottom\"}",
               200, "icon-2"));
  // The group was hidden by the host above, so the new record has to switch it on again as well as
  // swap the icon for the card.
  EXPECT_TRUE(icon->Icon_NativeGroup->ActiveSelf());
  EXPECT_TRUE(icon->Icon_NativeAd->Owner().ActiveSelf());
  EXPECT_FALSE(icon->Icon_miniAD->Owner().ActiveSelf());
  EXPECT_EQ(icon->Icon_NativeAd->anchorMin, engine::Vec2(0, 0));
  // The record names no margins, so they count as zero and the centre lies half the card's size
  // from the corner.
  EXPECT_EQ(icon->Icon_NativeAd->anchoredPosition, icon->Icon_NativeAd->sizeDelta / 2.f);
  host.ClearSent();
  Tap(icon, "Icon_AdDownloadBtn");
  Tap(icon, "Icon_AdCloseIcon");
  EXPECT_FALSE(icon->Icon_NativeGroup->ActiveSelf());
  EXPECT_EQ(Sent(), (std::vector<SentCommand>{{"icon_startDownload", "icon-2"},
                                              {"icon_reportAdclose", "icon-2"}}));
}

// The first five routes run before Build, when there is no view to show anything; the last two
// reach real views with records that cannot be used.
TEST_F(NativeAdViewTest, RoutesLogWhatTheyCannotShow) {
  std::vector<std::string> lines;
  // A sink of its own, because the fixture's keeps only warnings and these lines are wanted at
  // every level. It refers to the local `lines`, so it is removed before the test ends.
  const int sink = engine::Log::AddSink(
      [&lines](engine::LogLevel, const std::string& line) { lines.push_back(line); });
  Route("callNaviteData", Record(105, {}));
  Route("callIconNaviteData", Record(105, {}));
  Route("hideNavite", "");
  Route("hideIconNavite", "");
  Route("IconSetActive", "true");
  Build();
  Route("callNaviteData", "{not json");
  // Valid JSON, but a list where a record object is expected, so it must fail just as the broken
  // text does.
  Route("callIconNaviteData", "[]");
  engine::Log::RemoveSink(sink);
  const auto count = [&lines](const std::string& text) {
    int n = 0;
    // Only lines that start with the text count; the comparison adds 1 or 0. The plain and the
    // ICON messages differ near their start, so neither is counted as the other.
    for (const std::string& line : lines) n += line.find(text) == 0;
    return n;
  };
  // Together with the ICON line below this makes five, matching the five routes sent before the
  // views existed.
  EXPECT_EQ(count("请添加广告预制体"), 3);
  EXPECT_EQ(count("请添加ICON广告预制体"), 2);
  EXPECT_EQ(count("原生加载失败"), 1);
  EXPECT_EQ(count("原生ICON加载失败"), 1);
  // Matches the four routes that carry ad data: two before Build and two after.
  EXPECT_EQ(count("接受到调用命令================>"), 4);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(NativeAdViewTest, TheHostsMaskCallHidesTheMaskView) {
  Build();
  engine::Transform* mask = card->Owner().GetTransform().FindChild("AdMaskView");
  ASSERT_TRUE(mask);
  EXPECT_FALSE(mask->Owner().ActiveSelf()) << "hidden when the script starts";
  // Shown by hand, since the mask starts hidden and the route's effect could not be seen
  // otherwise.
  mask->Owner().SetActive(true);
  Route("abMask", "ignored");
  EXPECT_FALSE(mask->Owner().ActiveSelf());
}

TEST_F(NativeAdViewTest, TheCardSetsUpItsCanvasForTheScreensOrientation) {
  for (const auto& [width, height, reference, match] :
       {std::tuple{1080, 1920, engine::Vec2(576, 1024), 0.f},
        std::tuple{1920, 1080, engine::Vec2(1024, 576), 1.f}}) {
    // Must come before Build, because the card chooses its canvas setup from the screen size when
    // it starts.
    engine::Screen::ReportSize(width, height);
    Build();
    auto* scaler = card->Owner().GetComponent<engine::CanvasScaler>();
    // The reference swaps its sides with the screen, so both cases scale alike: 1080/576 and
    // 1920/1024 are both 1.875.
    EXPECT_EQ(scaler->referenceResolution, reference) << width;
    EXPECT_EQ(scaler->matchWidthOrHeight, match) << width;
    // Removes both views so that the next round builds a fresh pair; the frame after lets the
    // destruction finish first.
    engine::GameObject::Destroy(&card->Owner());
    engine::GameObject::Destroy(&icon->Owner());
    Frames(1);
  }
  // The reported size is static, so it is put back for the tests that follow.
  engine::Screen::ReportSize(1080, 1920);
}

}  // namespace
