// Every receiver route against texts a broken or hostile host could send.
#include "engine/core/Screen.h"
#include "host/ChannelAnswer.h"
#include "tests/host/HostBridgeFixture.h"

namespace hosttest {
namespace {

const std::vector<std::string>& Routes() {
  static const std::vector<std::string> routes = {
      "callMsg",          "callFail",       "callChannel",        "callImgArr",
      "callBool",         "callYSVal",      "callAbPath",         "AdjustCanvasScalers",
      "abMask",           "callNaviteData", "callIconNaviteData", "hideNavite",
      "hideIconNavite",   "IconSetActive",  "callAcceptOperate",  "callSHowPP",
      "OpenPrivacyPolicy"};
  return routes;
}

// Nesting as deep as a 200 kB text allows, closed again.
std::string DeeplyNested(int levels) {
  return std::string(levels, '[') + std::string(levels, ']');
}

// Texts that are no valid answer on any route: none of them may replace the stored channel
// configuration (a channel answer with a wrong-typed key is valid and is tested on its own).
std::vector<std::string> BadTexts() {
  return {
      "",
      "not json",
      "[]",
      "[1,2",
      "\"text\"",
      "null",
      R"({"channelName":"Bogus"})",
      R"({"platform":"pc"})",
      "1QVX",
      "x_QVX_",
      "1_QVX_!!!",
      "1_QVX_" + Base64::Encode(std::vector<uint8_t>(300, 0x89)),
      "1_QVX_" + std::string(HostPicture::MaxBase64Length + 8, 'A'),
      std::string("\xff\xfe\x00\x01", 4),
      std::string(1 << 20, '_'),
      std::string(1 << 20, '['),
      DeeplyNested(100000),
      R"({"x":)" + DeeplyNested(100000) + R"(,"channelName":"Bogus"})",
      "0_0",
      "-1080_-2400",
      std::string(3 << 20, 'x'),
  };
}

class BadInputTest : public HostBridgeTest {
 protected:
  BadInputTest() {
    receiver = CreateReceiver();
    engine::Screen::ReportSize(1080, 1920);
    // A known valid configuration every bad answer must leave in place.
    Answer("callChannel", R"({"channelName":"honor","platform":"Android","AGE":18})");
    RunFrames();
    stored = receiver->StoredChannel();
  }
  ClientIdeMessage* receiver;
  ChannelObj stored;
};

TEST_F(BadInputTest, NoRouteCrashesOrReplacesTheConfigurationAndEveryAnswerServesOneRequest) {
  for (const std::string& text : BadTexts()) {
    ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
    ClientIdeSystem::Control("CustomizeImg", 1, [](HostPictureRef) {});
    ClientIdeSystem::Control("isStartupByShortcut", "", [](bool) {});
    std::vector<std::string> paths = {"not served"};
    ClientIdeSystem::Control("onAbPath", [&](const std::vector<std::string>& p) { paths = p; });

    for (const std::string& route : Routes()) Answer(route, text);
    RunFrames();
    const std::string shown = text.substr(0, 40);
    EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u);
    EXPECT_TRUE(receiver->ActionCh.empty()) << shown;
    EXPECT_TRUE(receiver->ActionIMG.empty()) << shown;
    EXPECT_TRUE(receiver->ActionBool.empty()) << shown;
    EXPECT_TRUE(paths.empty()) << shown;  // served, with no paths
    // "" keeps the configuration by design; nothing else in the list is a valid answer.
    EXPECT_EQ(receiver->StoredChannel(), stored) << shown;
  }
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver);
}

TEST_F(BadInputTest, LogLinesShowOnlyTheStartOfALongText) {
  Answer("callChannel", std::string(1 << 20, 'x'));
  Answer("callFail", std::string(1 << 20, 'y'));
  RunFrames();
  ASSERT_FALSE(log.empty());
  for (const std::string& line : log) EXPECT_LT(line.size(), 1000u);
}

}  // namespace
}  // namespace hosttest
