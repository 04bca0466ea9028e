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

std::vector<std::string> BadTexts() {
  return {
      "",
      "not json",
      "[]",
      "[1,2",
      "\"text\"",
      "null",
      R"({"channelName":5})",
      R"({"channelName":"Bogus"})",
      R"({"platform":"pc"})",
      R"({"AGE":"x","moreGames":1})",
      R"({"entrance":{}})",
      "1QVX",
      "x_QVX_",
      "1_QVX_!!!",
      "1_QVX_" + Base64::Encode(std::vector<uint8_t>(300, 0x89)),
      "1_QVX_" + std::string(HostPicture::MaxBase64Length + 8, 'A'),
      std::string("\xff\xfe\x00\x01", 4),
      std::string(1 << 20, '_'),
      std::string(1 << 20, '['),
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

TEST_F(BadInputTest, NoRouteCrashesGrowsOrReplacesTheConfigurationOnBadText) {
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("CustomizeImg", 1, [](HostPictureRef) {});
  ClientIdeSystem::Control("isStartupByShortcut", "", [](bool) {});

  for (const std::string& text : BadTexts()) {
    for (const std::string& route : Routes()) Answer(route, text);
    RunFrames();
    EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u);
    EXPECT_LE(receiver->ActionCh.size(), 1u);
    EXPECT_LE(receiver->ActionIMG.size(), 1u);
    EXPECT_LE(receiver->ActionBool.size(), 1u);
    // "" keeps the configuration by design; nothing else in the list is a valid answer.
    EXPECT_EQ(receiver->StoredChannel(), stored) << text.substr(0, 40);
  }
  // No answer above was a valid channel answer except the empty one, which served the request.
  EXPECT_TRUE(receiver->ActionCh.empty());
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
