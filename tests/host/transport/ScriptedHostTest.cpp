#include "host/transport/ScriptedHost.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "host/transport/HostCallError.h"
#include "tests/host/transport/AnswerRecorder.h"

namespace host {
namespace {

using testing::AnswerRecorder;
using testing::ReceivedAnswer;

constexpr double FrameSeconds = 1.0 / 60.0;

class ScriptedHostTest : public ::testing::Test {
 protected:
  ScriptedHostTest() {
    // The object name and the four methods must match those in the replies below, since answers
    // are addressed by name and recorded per registered method.
    receiver = engine::GameObject::Create("HostReceiver")
                   ->AddComponent<AnswerRecorder>(std::vector<std::string>{
                       "callChannel", "callMsg", "callFail", "callImgArr"});
    runtime.AddSystem(&host);
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.Frame(FrameSeconds);
  }

  engine::Runtime runtime;
  ScriptedHost host;
  AnswerRecorder* receiver;
};

// Sends one command from its OnUpdate in a chosen frame, as game code does.
class SendInFrame : public engine::Behaviour {
 public:
  SendInFrame(ScriptedHost& host, uint64_t frame, std::string command)
      : host_(host), frame_(frame), command_(std::move(command)) {}

 protected:
  void OnUpdate() override {
    // The equality test makes this send once, in the chosen frame, however long the component
    // lives.
    if (engine::Time::FrameCount() == frame_) host_.ClientCell(command_, "");
  }

 private:
  ScriptedHost& host_;
  uint64_t frame_;
  std::string command_;
};

TEST_F(ScriptedHostTest, RecordsEveryCommandWithItsParameterInTheOrderSent) {
  host.ClientCell("CustomizeImg", "1");
  // The parameter mixes Chinese text, a space and a sign, and must come back unchanged.
  host.ClientCell("ADShowAlert", "金币 +100");
  host.ClientCell("CustomizeImg", "3");

  EXPECT_EQ(host.Sent(),
            (std::vector<SentCommand>{
                {"CustomizeImg", "1"}, {"ADShowAlert", "金币 +100"}, {"CustomizeImg", "3"}}));
  EXPECT_EQ(host.ParametersOf("CustomizeImg"), (std::vector<std::string>{"1", "3"}));
  EXPECT_TRUE(host.ParametersOf("onReady").empty());
  host.ClearSent();
  EXPECT_TRUE(host.Sent().empty());
}

TEST_F(ScriptedHostTest, AStandingRuleAnswersEverySendThroughTheMessageQueue) {
  host.On("onChannelInfo", HostReply{"HostReceiver", "callChannel", R"({"channelName":"oppo"})"});
  host.ClientCell("onChannelInfo", "");
  host.ClientCell("onChannelInfo", "");
  host.ClientCell("onReady", "");  // unscripted: fire and forget
  // Two answers wait for three commands, and none is delivered until a frame runs.
  EXPECT_EQ(engine::MessageQueue::PendingCount(), 2u);

  RunFrames(1);
  EXPECT_EQ(receiver->received,
            (std::vector<ReceivedAnswer>{{"callChannel", R"({"channelName":"oppo"})", 1},
                                         {"callChannel", R"({"channelName":"oppo"})", 1}}));
}

TEST_F(ScriptedHostTest, AResponderMakesNoneOneOrSeveralAnswersFromTheParameter) {
  // A responder is called with the parameter of each send, so one rule can give a different answer
  // each time: "2" becomes "2_QVX_".
  host.On("CustomizeImg", [](const std::string& index) {
    return std::vector<HostReply>{{"HostReceiver", "callImgArr", index + "_QVX_"}};
  });
  host.On("TestADShowVideo", [](const std::string& tag) {
    // An empty list means the command is accepted without an answer.
    if (tag == "Coins") return std::vector<HostReply>{};
    return std::vector<HostReply>{{"HostReceiver", "callFail", "closed early"},
                                  {"HostReceiver", "callMsg", tag}};
  });
  host.ClientCell("CustomizeImg", "2");
  host.ClientCell("TestADShowVideo", "Coins");
  host.ClientCell("TestADShowVideo", "Brawns");
  host.ClientCell("CustomizeImg", "3");

  RunFrames(1);
  EXPECT_EQ(receiver->received, (std::vector<ReceivedAnswer>{{"callImgArr", "2_QVX_", 1},
                                                             {"callFail", "closed early", 1},
                                                             {"callMsg", "Brawns", 1},
                                                             {"callImgArr", "3_QVX_", 1}}));
}

TEST_F(ScriptedHostTest, OneOffRulesAnswerFirstInTheirOrderThenTheLatestStandingRule) {
  // The second standing rule for the same command replaces this one, so "replaced" must not appear
  // in the results.
  host.On("TestADShowVideo", HostReply{"HostReceiver", "callMsg", "replaced"});
  host.On("TestADShowVideo", HostReply{"HostReceiver", "callMsg", "standing"});
  host.OnNext("TestADShowVideo", HostReply{"HostReceiver", "callFail", "first"});
  host.OnNext("TestADShowVideo", HostReply{"HostReceiver", "callMsg", "second"});
  // Four sends use up the two one-off rules in turn, and the remaining two fall through to the
  // standing rule.
  for (int i = 0; i < 4; ++i) host.ClientCell("TestADShowVideo", "Coins");

  RunFrames(1);
  EXPECT_EQ(receiver->received, (std::vector<ReceivedAnswer>{{"callFail", "first", 1},
                                                             {"callMsg", "second", 1},
                                                             {"callMsg", "standing", 1},
                                                             {"callMsg", "standing", 1}}));
}

TEST_F(ScriptedHostTest, ADelayOfDFramesDeliversDFramesAfterAnUndelayedAnswer) {
  struct Case {
    int delay;
    uint64_t sentBetweenFramesArrives;  // frames after the send
    uint64_t sentInAnUpdateArrives;     // frames after the frame that sent it
  };
  // An undelayed answer arrives one frame after its send, so a delay of d takes d + 1 frames. With
  // start at 8 and a delay of 1, the command sent between frames arrives in frame 10. The one sent
  // during frame 10 arrives in frame 12.
  const Case cases[] = {{0, 1, 1}, {1, 2, 2}, {3, 4, 4}};
  for (const Case& c : cases) {
    // Each pass sets both rules again, replacing those of the pass before with the new delay.
    host.On("ADShowVideo", HostReply{"HostReceiver", "callMsg", "between", c.delay});
    host.On("TestADShowVideo", HostReply{"HostReceiver", "callMsg", "update", c.delay});
    // The recorder is shared by the passes, so earlier answers are dropped before the next
    // comparison.
    receiver->received.clear();
    uint64_t start = engine::Time::FrameCount();
    auto* sender = receiver->Owner().AddComponent<SendInFrame>(host, start + 2, "TestADShowVideo");
    host.ClientCell("ADShowVideo", "");

    // Eight frames cover the slowest case: with a delay of 3, the update's answer comes at start +
    // 2 + 4, six frames in.
    RunFrames(8);
    EXPECT_EQ(receiver->received, (std::vector<ReceivedAnswer>{
                                      {"callMsg", "between", start + c.sentBetweenFramesArrives},
                                      {"callMsg", "update", start + 2 + c.sentInAnUpdateArrives}}))
        << "delay " << c.delay;
    EXPECT_EQ(host.WaitingAnswers(), 0u);
    engine::GameObject::Destroy(sender);
  }
}

TEST_F(ScriptedHostTest, AnswersDueInTheSameFrameKeepTheOrderTheyWereMade) {
  host.On("onChannelInfo", HostReply{"HostReceiver", "callChannel", "slow", 2});
  host.On("CustomizeImg", HostReply{"HostReceiver", "callImgArr", "fast", 1});
  host.ClientCell("onChannelInfo", "");
  RunFrames(1);
  // Sent after frame 1 with a delay of 1, so it falls due in frame 3, as does the first command
  // with its delay of 2. The first command's answer was made earlier and must come first.
  host.ClientCell("CustomizeImg", "1");
  RunFrames(2);
  EXPECT_EQ(receiver->received,
            (std::vector<ReceivedAnswer>{{"callChannel", "slow", 3}, {"callImgArr", "fast", 3}}));
}

TEST_F(ScriptedHostTest, ARejectedCommandThrowsTheSenderErrorAndLeavesNoTrace) {
  std::vector<std::string> warnings;
  int sink = engine::Log::AddSink([&](engine::LogLevel level, const std::string& line) {
    if (level == engine::LogLevel::Warning) warnings.push_back(line);
  });
  // An answer is set up on purpose, to show that rejection wins over a rule for the same command.
  host.On("YinSiZhengCe", HostReply{"HostReceiver", "callMsg", "never"});
  host.Reject("YinSiZhengCe");

  try {
    host.ClientCell("YinSiZhengCe", "");
    // Reached when ClientCell returns normally; without it a missing exception would pass
    // unnoticed.
    ADD_FAILURE() << "no error raised";
  } catch (const HostCallError& e) {
    EXPECT_EQ(e.Command(), "YinSiZhengCe");
  }
  // Removed before the checks, because an ASSERT that fails leaves the test early and the sink
  // refers to a local vector.
  engine::Log::RemoveSink(sink);

  EXPECT_TRUE(host.Sent().empty());
  EXPECT_EQ(engine::MessageQueue::PendingCount(), 0u);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("YinSiZhengCe"), std::string::npos);
  // Rejection is tied to its command, so another command is still recorded.
  host.ClientCell("onReady", "");
  EXPECT_EQ(host.Sent().size(), 1u);
}

}  // namespace
}  // namespace host
