/*
 * Drives a JniTransport against the test VM, from the outgoing command to the answer that comes
 * back. ClientCell calls a Java method on the current activity; the Java class records what it got
 * and may answer, and a frame of the runtime then brings the answers to an AnswerRecorder.
 * Commands that fail must raise HostCallError and leave no Java exception pending. The Java class
 * keeps its state in the process's one VM, so the fixture resets and installs it before each test
 * and uninstalls it afterwards.
 */
#include "host/transport/jni/JniTransport.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/MessageQueue.h"
#include "engine/core/Runtime.h"
#include "host/transport/HostCallError.h"
#include "host/transport/jni/HostBridgeNatives.h"
#include "host/transport/jni/JniLocalRef.h"
#include "tests/host/transport/AnswerRecorder.h"
#include "tests/host/transport/jni/JavaVm.h"

namespace host {
namespace {

using testing::AnswerRecorder;
using testing::CallTestHost;
using testing::CallTestHostBool;
using testing::CallTestHostInt;
using testing::MainEnv;
using testing::ReceivedAnswer;
using testing::ReceivedByJava;
using testing::TestVm;

const ActivityLookup FreshHostEveryCall{"com/quorbelin/test/TestHost", "freshHost",
                                        ActivityLookup::Kind::StaticMethod, "Ljava/lang/Object;"};

class JniTransportTest : public ::testing::Test {
 protected:
  JniTransportTest() {
    CallTestHost("reset");
    CallTestHost("install");
    transport = JniTransport::Create(TestVm());
    receiver = engine::GameObject::Create("HostReceiver")
                   ->AddComponent<AnswerRecorder>(
                       std::vector<std::string>{"callChannel", "callImgArr", "callMsg", "echo"});
    // The failure cases log hundreds of lines; they are checked through the sink instead.
    engine::Log::SetConsoleEnabled(false);
    // The sink captures this and writes to problems, so the destructor has to remove it before the
    // members go.
    logSink = engine::Log::AddSink([this](engine::LogLevel level, const std::string& line) {
      if (level != engine::LogLevel::Info) problems.push_back(line);
    });
  }
  ~JniTransportTest() override {
    engine::Log::RemoveSink(logSink);
    engine::Log::SetConsoleEnabled(consoleWasOn);
    CallTestHost("uninstall");
  }

  // Runs one frame, which hands over the answers queued so far, and returns the recorder's own
  // list, so a caller that must see every answer has to make sure they are queued first.
  const std::vector<ReceivedAnswer>& DeliverAnswers() {
    runtime.Frame(1.0 / 60.0);
    return receiver->received;
  }
  // Sends and expects the sender error; answers its reason.
  std::string ExpectSenderError(IHostTransport& via, const std::string& name) {
    try {
      via.ClientCell(name, "x");
    } catch (const HostCallError& e) {
      EXPECT_EQ(e.Command(), name);
      EXPECT_FALSE(MainEnv()->ExceptionCheck()) << "a Java exception was left pending";
      return e.Reason();
    }
    ADD_FAILURE() << name << " raised no sender error";
    return {};
  }

  // Member initializers run before the constructor body, so this reads the console setting before
  // the body turns it off, and the destructor can restore it.
  bool consoleWasOn = engine::Log::ConsoleEnabled();
  engine::Runtime runtime;
  std::unique_ptr<JniTransport> transport;
  AnswerRecorder* receiver;
  std::vector<std::string> problems;
  int logSink;
};

TEST_F(JniTransportTest, ACommandCallsTheActivityMethodNamedAfterItWithItsParameter) {
  ASSERT_TRUE(transport);
  const std::pair<std::string, std::string> sent[] = {
      {"onReady", ""},
      {"ADShowAlert", "金币 +100 🎉"},
      {"ADShowAlert", std::string("a\0b", 3)},
      {"ADShowAlert", "bad \xFF byte"},
      {"ADShowAlert", std::string(100000, 'q')},
  };
  std::vector<std::string> expected;
  for (const auto& [name, parameter] : sent) {
    transport->ClientCell(name, parameter);
    expected.push_back(name + "=" + parameter);
  }
  expected[3] = "ADShowAlert=bad \xEF\xBF\xBD byte";  // U+FFFD for the stray byte
  EXPECT_EQ(ReceivedByJava(), expected);
  EXPECT_TRUE(problems.empty());
}

TEST_F(JniTransportTest, TheHostsAnswersReachTheReceiverThroughTheMessageQueueInOrder) {
  transport->ClientCell("onChannelInfo", "");
  transport->ClientCell("CustomizeImg", "2");
  transport->ClientCell("echo", "隐私政策 🎉");
  EXPECT_EQ(DeliverAnswers(),
            (std::vector<ReceivedAnswer>{{"callChannel", R"({"channelName":"oppo_rpk"})", 1},
                                         {"callImgArr", "2_QVX_", 1},
                                         {"echo", "隐私政策 🎉", 1}}));
}

TEST_F(JniTransportTest, AnswersFromTheHostsOwnThreadsAllArriveInEachThreadsOrder) {
  constexpr int PerThread = 250;
  transport->ClientCell("TestADShowVideo", std::to_string(PerThread));
  // Joining first means all four threads have finished answering, so the single frame below can
  // deliver all 1000 answers.
  CallTestHost("joinAnswerThreads");
  const auto& answers = DeliverAnswers();

  ASSERT_EQ(answers.size(), 4u * PerThread);
  // The number expected next from each thread. Threads may interleave freely: 2_0, 0_0, 2_1
  // passes, but 2_1 before 2_0 does not.
  int next[4] = {0, 0, 0, 0};
  for (const ReceivedAnswer& a : answers) {
    int thread = a.text[0] - '0';
    // These two checks stop the test before a bad first character could index outside next.
    ASSERT_GE(thread, 0);
    ASSERT_LT(thread, 4);
    EXPECT_EQ(a.text, std::to_string(thread) + "_" + std::to_string(next[thread]));
    ++next[thread];
  }
}

TEST_F(JniTransportTest, ACommandTheHostLacksRaisesTheSenderErrorAndTheNextCommandStillWorks) {
  std::string reason = ExpectSenderError(*transport, "onInstallShortcut");
  EXPECT_NE(reason.find("NoSuchMethodError"), std::string::npos) << reason;
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("onInstallShortcut"), std::string::npos);

  transport->ClientCell("onReady", "");
  // Only the second command is in the record; the missing one left no trace in the host.
  EXPECT_EQ(ReceivedByJava(), std::vector<std::string>{"onReady="});
}

TEST_F(JniTransportTest, AHostMethodThatThrowsRaisesTheSenderErrorWithTheJavaMessage) {
  std::string reason = ExpectSenderError(*transport, "ADShowQuit");
  EXPECT_NE(reason.find("IllegalStateException: quit refused"), std::string::npos) << reason;
  // The host recorded the command before throwing, which shows that the method was reached. The x
  // is the parameter ExpectSenderError sends.
  EXPECT_EQ(ReceivedByJava(), std::vector<std::string>{"ADShowQuit=x"});
}

TEST_F(JniTransportTest, WithoutACurrentActivityEveryCommandRaisesTheSenderError) {
  CallTestHost("uninstall");
  EXPECT_EQ(ExpectSenderError(*transport, "onReady"), "no current activity");
}

TEST_F(JniTransportTest, ANameThatCannotBeAJavaMethodIsRefusedBeforeReachingTheHost) {
  // The length 9 keeps the zero byte and the x after it; read as a C string, that name would end
  // at the zero and pass for the valid onReady.
  for (const std::string& name :
       {std::string(), std::string("on Ready"), std::string("1st"), std::string("onReady\0x", 9),
        std::string("点"), std::string("onReady(Ljava/lang/String;)V")})
    ExpectSenderError(*transport, name);
  EXPECT_TRUE(ReceivedByJava().empty());
}

TEST_F(JniTransportTest, TheActivityMayComeFromAStaticFieldAndABadLookupIsRefused) {
  ActivityLookup field{"com/quorbelin/test/TestHost", "current", ActivityLookup::Kind::StaticField,
                       "Ljava/lang/Object;"};
  auto viaField = JniTransport::Create(TestVm(), field);
  ASSERT_TRUE(viaField);
  EXPECT_EQ(ExpectSenderError(*viaField, "onReady"), "no current activity");  // field still null

  // In turn: a class that does not exist, a field that does not exist, a field name looked up as a
  // method, and a real method with the wrong return type, since JNI matches the signature exactly.
  const ActivityLookup bad[] = {
      {"com/quorbelin/test/NoSuchHost", "current", ActivityLookup::Kind::StaticField,
       "Ljava/lang/Object;"},
      {"com/quorbelin/test/TestHost", "absent", ActivityLookup::Kind::StaticField,
       "Ljava/lang/Object;"},
      {"com/quorbelin/test/TestHost", "current", ActivityLookup::Kind::StaticMethod,
       "Ljava/lang/Object;"},
      {"com/quorbelin/test/TestHost", "freshHost", ActivityLookup::Kind::StaticMethod,
       "Ljava/lang/String;"},
  };
  for (const ActivityLookup& lookup : bad) {
    // Cleared for each lookup, so the count of 1 below means that each refusal logs one line of
    // its own.
    problems.clear();
    EXPECT_FALSE(JniTransport::Create(TestVm(), lookup))
        << lookup.className << "." << lookup.member;
    EXPECT_FALSE(MainEnv()->ExceptionCheck());
    EXPECT_EQ(problems.size(), 1u);
  }
}

TEST_F(JniTransportTest, EveryCallReleasesEveryObjectItHandedToTheHost) {
  auto fresh = JniTransport::Create(TestVm(), FreshHostEveryCall);
  ASSERT_TRUE(fresh);
  // Each round makes four calls, hence four fresh hosts. Three parameters reach a host, because
  // onInstallShortcut has no method to take its own, and one exception is thrown by a host, in
  // ADShowQuit. That is 8 objects a round and 2400 in all.
  for (int i = 0; i < 300; ++i) {
    fresh->ClientCell("onReady", "ready " + std::to_string(i));
    fresh->ClientCell("echo", "echo " + std::to_string(i));
    EXPECT_THROW(fresh->ClientCell("onInstallShortcut", ""), HostCallError);
    EXPECT_THROW(fresh->ClientCell("ADShowQuit", "quit " + std::to_string(i)), HostCallError);
  }
  // Watched: every fresh host, every parameter the hosts took, every exception they threw.
  EXPECT_EQ(CallTestHostInt("watchedCount"), 300 * (4 + 3 + 1));
  EXPECT_EQ(CallTestHostInt("stillReachable"), 0);
  // Of the four commands only echo answers, once a round.
  EXPECT_EQ(DeliverAnswers().size(), 300u);
}

TEST_F(JniTransportTest, AThreadTheVmDoesNotKnowIsAttachedForTheCallAndDetachedWhenItEnds) {
  std::thread caller([&] {
    for (int i = 0; i < 3; ++i) transport->ClientCell("CustomizeImg", std::to_string(i + 1));
    // The last call fails, so the thread also has to be detached properly when a call leaves by an
    // exception. The exception must be caught here, as one escaping the thread function would end
    // the process.
    EXPECT_THROW(transport->ClientCell("onInstallShortcut", ""), HostCallError);
  });
  caller.join();
  EXPECT_EQ(ReceivedByJava(),
            (std::vector<std::string>{"CustomizeImg=1", "CustomizeImg=2", "CustomizeImg=3"}));
  EXPECT_FALSE(CallTestHostBool("lastCallerAlive"));
  EXPECT_EQ(DeliverAnswers().size(), 3u);
}

TEST_F(JniTransportTest, AnswersWithoutANameAreDroppedAndAMissingTextArrivesEmpty) {
  CallTestHost("answerWithNulls");
  EXPECT_EQ(DeliverAnswers(), (std::vector<ReceivedAnswer>{{"callMsg", "", 1}}));
  EXPECT_EQ(problems.size(), 2u);
}

TEST_F(JniTransportTest, AnAnswerThatIsNotValidUtf16ArrivesWithAReplacementCharacter) {
  CallTestHost("answerWithLoneSurrogate");
  EXPECT_EQ(DeliverAnswers(), (std::vector<ReceivedAnswer>{{"echo", "\xEF\xBF\xBDx", 1}}));
}

TEST_F(JniTransportTest, BindingTheAnswerEntryToAClassWithoutItFailsCleanly) {
  JNIEnv* env = MainEnv();
  JniLocalRef<jclass> other(env, env->FindClass("com/quorbelin/test/TestHost"));
  // TestHost is a real class, so the lookup succeeds and it is the binding that fails.
  // RegisterNatives then leaves a NoSuchMethodError pending, which Register has to clear.
  EXPECT_FALSE(HostBridgeNatives::Register(env, other.get()));
  EXPECT_FALSE(env->ExceptionCheck());
}

}  // namespace
}  // namespace host
