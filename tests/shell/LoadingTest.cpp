/*
 * Drives the start and loading scenes frame by frame against the scripted host and measures how
 * long they take to move on. A scene asks the host for a picture, waits for the answer or a
 * time-out, then runs its bar and loads the next scene. Host answers have to be scripted before
 * the scene is entered, because the request goes out as soon as its panel starts. Times are sums
 * of fixed frames, not wall-clock time.
 */
#include <fstream>
#include <iterator>

#include "engine/platform/Image.h"
#include "host/Base64.h"
#include "shell/UIManager.h"
#include "shell/panels/LoadPanel.h"
#include "shell/panels/StartPanel.h"
#include "shell/panels/WinPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

class LoadingTest : public ShellTest {
 protected:
  // Seconds from now until the active scene is `scene` (at most `limit`).
  double SecondsUntil(const std::string& scene, double limit = 10) {
    // Stays 0 when the scene is already active. A scene that never arrives returns about the
    // limit, so the caller's range check fails instead of the test hanging.
    double t = 0;
    while (ActiveScene() != scene && t < limit) {
      RunFrames(1);
      t += shelltest::Frame;
    }
    return t;
  }
  // Runs until the host has been asked for a picture and its answer has been delivered.
  void UntilPictureAnswered() {
    while (host.ParametersOf("CustomizeImg").empty()) RunFrames(1);
    // The request and its reply fall in different frames, so one more is needed for delivery. The
    // loop above has no limit: call this only for a scene that asks for a picture.
    RunFrames(1);
  }
};

TEST_F(LoadingTest,
       TheStartBarShowsAFifthOfASecondAfterThePictureAndIsFullThreePointTwoSecondsAfterIt) {
  AnswerPicturesEmpty();
  Enter("StartScene");
  UntilPictureAnswered();
  EXPECT_EQ(host.ParametersOf("CustomizeImg"), std::vector<std::string>{"1"});
  EXPECT_EQ(host.ParametersOf("ADShowNative"), (std::vector<std::string>{"106", "102"}));
  auto* start = static_cast<StartPanel*>(UIManager::Instance().Find("StartPanel"));
  // 0.15 s is 9 frames and the 0.1 s below is 6, which puts the two checks on either side of the
  // 0.2 s wait. Together they are the 0.25 s added back in the total.
  RunSeconds(0.15);
  EXPECT_FALSE(start->bar.slider->Owner().ActiveSelf()) << "the bar waits 0.2 s";
  RunSeconds(0.1);
  EXPECT_TRUE(start->bar.slider->Owner().ActiveSelf());
  // 0.2 s of waiting, then the fill fades in over 1 s and fills over 1 s to 0.6 and 1 s to 1.
  EXPECT_NEAR(SecondsUntil("MainScene") + 0.25, 3.2, 0.05);
  EXPECT_EQ(host.ParametersOf("ADShowNative").back(), "144") << "the bar's end";
}

TEST_F(LoadingTest, AHostThatNeverAnswersThePictureCostsTwoSecondsAndTheBarRunsOnBlack) {
  Enter("StartScene");
  RunFrames(2);
  ASSERT_EQ(host.ParametersOf("CustomizeImg").size(), 1u);
  auto* start = static_cast<StartPanel*>(UIManager::Instance().Find("StartPanel"));
  // Four frames have already run, two in Enter and two above. That is about 0.07 s, which the 0.1
  // s tolerance takes in.
  const double seconds = SecondsUntil("MainScene");
  EXPECT_NEAR(seconds, 2.0 + 3.2, 0.1) << "a 2 s time-out, then the bar";
  EXPECT_EQ(UIManager::Instance().Find("StartPanel"), start) << "hiding, not gone at once";
  EXPECT_EQ(start->bar.bgImg->color, engine::Color(0, 0, 0, 1));
  // The answer that comes too late changes nothing.
  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "callImgArr", "1_QVX_");
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), "MainScene");
}

TEST_F(LoadingTest, APictureFromTheHostBecomesTheBackgroundUnchanged) {
  // A small PNG, as the host would send it.
  engine::Image image(4, 4);
  // The picture takes a detour through a file in the test's own temp folder, which the fixture
  // deletes, because SavePng writes to a path.
  const std::string file = (dir / "picture.png").string();
  ASSERT_TRUE(image.SavePng(file));
  // Binary mode keeps the bytes exact; newline translation on some platforms would damage the PNG.
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  const std::string picture =
      Base64::Encode(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
  host.On("CustomizeImg", [picture](const std::string& index) {
    return std::vector<host::HostReply>{
        {ClientIdeMessage::ObjectName, "callImgArr", index + "_QVX_" + picture}};
  });
  Enter("StartScene");
  UntilPictureAnswered();
  auto* start = static_cast<StartPanel*>(UIManager::Instance().Find("StartPanel"));
  ASSERT_NE(start->bar.bgImg->sprite, nullptr);
  // White leaves the sprite's own colours alone, whereas the run without a picture ends on black.
  EXPECT_EQ(start->bar.bgImg->color, engine::Color(1, 1, 1, 1));
}

TEST_F(LoadingTest, TheLoadingScenesHideThePanelsLeftBehindAndMoveOnAfterTheirBar) {
  struct Case {
    const char* scene;
    const char* next;
  } cases[] = {{"LoadScene", "GameScene"}, {"LoadHomeScene", "MainScene"}};
  AnswerPicturesEmpty();
  for (const Case& c : cases) {
    Enter("GameScene");
    UIManager::Instance().ShowPanel<WinPanel>();
    RunFrames(2);
    // Forgets what the game scene and the win panel sent, so the exact list below holds this
    // scene's request alone.
    host.ClearSent();
    Enter(c.scene);
    // Long enough for the leftover panel's fade-out to end, since a hidden panel stays live until
    // then.
    RunSeconds(0.6);
    EXPECT_FALSE(UIManager::Instance().IsLive("WinPanel")) << c.scene;
    EXPECT_EQ(host.ParametersOf("CustomizeImg"), std::vector<std::string>{"2"});
    // The 0.6 s already run is added back, and two frames are allowed on top of the 3.2 s bar.
    EXPECT_NEAR(SecondsUntil(c.next) + 0.6, 3.2 + 2 * shelltest::Frame, 0.05) << c.scene;
    RunSeconds(0.6);
    EXPECT_FALSE(UIManager::Instance().IsLive("LoadPanel")) << "it hides itself after the load";
  }
}

}  // namespace
