/*
 * Checks the sending half of the bridge: how a Control call becomes a command name and a parameter
 * text, and where its callback is left for the answer. Most tests compare the host's complete list
 * of sent commands in order, so an extra or misplaced command fails as surely as a missing one.
 * The rest cover what happens when the host throws, the receiver is gone, no transport is set or
 * an audio index is out of range. In those cases no callback may stay behind, because it would
 * take an answer meant for a later request.
 */
#include "host/ClientIdeSystem.h"

#include <functional>

#include "host/ClientIde.h"
#include "host/HostAudioMirror.h"
#include "host/transport/HostCallError.h"
#include "tests/host/HostBridgeFixture.h"

namespace hosttest {
namespace {

using host::SentCommand;

class ClientIdeSystemTest : public HostBridgeTest {
 protected:
  // The receiver comes first because its creation sends a command, which is then cleared so that
  // each test's list starts empty.
  ClientIdeSystemTest() {
    receiver = CreateReceiver();
    host.ClearSent();  // the receiver's "onReady"
  }
  ClientIdeMessage* receiver;
};

TEST_F(ClientIdeSystemTest, TheTestFlagPrefixesTheCommandWithTest) {
  bool called = false;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true, [&](bool) { called = true; });
  ClientIdeSystem::Control("ADShowNative", "103", true);
  ClientIdeSystem::Control("ADInterstitial", true);
  ClientIdeSystem::Control("ADShowNative", "105", false);
  // A null callback is allowed for a video: the command goes out as usual. With the flag false the
  // name is sent unchanged.
  ClientIdeSystem::Control("ADShowVideo", "Lucky bag rain", false, nullptr);

  EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"TestADShowVideo", "Coins"},
                                                   {"TestADShowNative", "103"},
                                                   {"TestADInterstitial", ""},
                                                   {"ADShowNative", "105"},
                                                   {"ADShowVideo", "Lucky bag rain"}}));
  // Sending does not run the callback; that waits for an answer, and none is posted here.
  EXPECT_FALSE(called);
}

TEST_F(ClientIdeSystemTest, TextArgumentsNeverBindToTheBoolOverloads) {
  // A string literal converts to bool by a built-in conversion, which C++ prefers to constructing
  // a std::string. Without an overload that takes the literal directly, this call would pick a
  // bool form and lose the text.
  ClientIdeSystem::Control("ADShowAlert", "金币 +100");
  ClientIdeSystem::Control("CustomizeImg", 3);
  ClientIdeSystem::Control(ClientIde::PlaySound, "Sounds/Win");
  // The bool sets the open flag and the sound stays empty, so the parameter begins with the
  // separator: "_false_0_0".
  ClientIdeSystem::Control(ClientIde::PauseMusic, false);
  EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"ADShowAlert", "金币 +100"},
                                                   {"CustomizeImg", "3"},
                                                   {"PlaySound", "Sounds/Win_true_0_0"},
                                                   {"PauseMusic", "_false_0_0"}}));
}

TEST_F(ClientIdeSystemTest, EachSenderStoresItsCallbackWhereItsAnswerLooksForIt) {
  ClientIdeSystem::Control("ADShowVideo", [](bool) {});
  ClientIdeSystem::Control("onHasShortcutInstalled", "", [](bool) {});
  ClientIdeSystem::Control("isStartupByShortcut", "", [](bool) {});
  ClientIdeSystem::Control("CustomizeImg", 1, [](HostPictureRef) {});
  ClientIdeSystem::Control("CustomizeImg", "2", [](HostPictureRef) {});
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("YinSiZhengCeVal", [](const std::string&) {});
  ClientIdeSystem::Control("onAbPath", [](const std::vector<std::string>&) {});

  // Single slots are checked for being filled and queues for their length. The two shortcut
  // queries share ActionBool, and the number and text forms of the picture request share
  // ActionIMG, which is why both hold 2.
  EXPECT_TRUE(receiver->Action);
  EXPECT_EQ(receiver->ActionBool.size(), 2u);
  EXPECT_EQ(receiver->ActionIMG.size(), 2u);
  EXPECT_EQ(receiver->ActionCh.size(), 1u);
  EXPECT_TRUE(receiver->ActionString);
  EXPECT_TRUE(receiver->ActionAb);
  EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"ADShowVideo", ""},
                                                   {"onHasShortcutInstalled", ""},
                                                   {"isStartupByShortcut", ""},
                                                   {"CustomizeImg", "1"},
                                                   {"CustomizeImg", "2"},
                                                   {"onChannelInfo", ""},
                                                   {"YinSiZhengCeVal", ""},
                                                   {"onAbPath", ""}}));
}

TEST_F(ClientIdeSystemTest, ABoolCallbackOfANameOtherThanTheVideoIsDropped) {
  bool called = false;
  // Neither name has a place where its bool answer would be looked for. The command is still sent,
  // but the callback is not kept; stored in the video slot, it would fire on the "callMsg" below.
  ClientIdeSystem::Control("onInstallShortcutX", "", [&](bool) { called = true; });
  ClientIdeSystem::Control("ADShowMoreExciting", [&](bool) { called = true; });
  EXPECT_FALSE(receiver->Action);
  EXPECT_TRUE(receiver->ActionBool.empty());
  EXPECT_EQ(host.Sent().size(), 2u);
  Answer("callMsg", "ok");
  RunFrames();
  EXPECT_FALSE(called);
}

TEST_F(ClientIdeSystemTest, AFailingHostCallPropagatesAndLeavesNoCallbackWaiting) {
  // Each sender that waits for an answer: a request the host takes, one it lacks, the answer.
  struct Case {
    std::string sent, missing;
    std::function<void(const std::string& name, std::function<void()> served)> request;
    std::string answerMethod, answerText;
  };
  // The first name is one the host accepts and the second is made to fail. The senders are called
  // directly, and each real callback is reduced to a plain served() call so that one loop can
  // check them all.
  const std::vector<Case> cases = {
      {"onChannelInfo", "onChannelInfoX",
       [](const std::string& n, auto served) {
         ClientIdeSystem::IS_HOST_CLIENT_CHANNEL(n, "", [=](const ChannelObj&) { served(); });
       },
       "callChannel", "{}"},
      {"CustomizeImg", "CustomizeImgX",
       [](const std::string& n, auto served) {
         ClientIdeSystem::IS_HOST_CLIENT_IMG(n, "1", [=](HostPictureRef) { served(); });
       },
       "callImgArr", "1_QVX_"},
      {"onHasShortcutInstalled", "onInstallShortcut",
       [](const std::string& n, auto served) {
         ClientIdeSystem::IS_HOST_C_CLIENT(n, "", [=](bool) { served(); });
       },
       "callBool", "true"},
      {"ADShowVideo", "TestADShowVideo",
       [](const std::string& n, auto served) {
         ClientIdeSystem::IS_HOST_CLIENT(n, "Coins", [=](bool) { served(); });
       },
       "callMsg", "Coins"},
      {"YinSiZhengCeVal", "YinSiZhengCeValX",
       [](const std::string& n, auto served) {
         ClientIdeSystem::Is_HOST_RPK_YSVAL(n, [=](const std::string&) { served(); });
       },
       "callYSVal", "policy"},
      {"onAbPath", "onAbPathX",
       [](const std::string& n, auto served) {
         ClientIdeSystem::IS_HOST_AB_PATH(n, "",
                                          [=](const std::vector<std::string>&) { served(); });
       },
       "callAbPath", "[]"},
  };
  for (const Case& c : cases) {
    // From here on the scripted host throws HostCallError for this name.
    host.Reject(c.missing);
    std::vector<std::string> served;
    auto request = [&](const std::string& name, const std::string& who) {
      // The label is copied because the stored closure outlives this call, while the list is
      // captured by reference. That holds since each callback expected to run does so before the
      // list goes out of scope at the end of the pass.
      c.request(name, [&served, who] { served.push_back(who); });
    };
    request(c.sent, "first");
    // The failure happens while "first" is still waiting, so the sender has to take back its own
    // callback and leave the earlier one in place. This matters for the single slots too, where
    // storing the new callback overwrites the old.
    EXPECT_THROW(request(c.missing, "failed"), host::HostCallError) << c.missing;
    Answer(c.answerMethod, c.answerText);
    RunFrames();
    // Shows that nothing of the failed request is left. In a queue it would now be the oldest and
    // take this answer, giving {"first", "failed"}.
    request(c.sent, "third");
    Answer(c.answerMethod, c.answerText);
    RunFrames();
    EXPECT_EQ(served, (std::vector<std::string>{"first", "third"})) << c.sent;
  }
}

TEST_F(ClientIdeSystemTest, RequestsThatNeedTheReceiverAreNotSentWithoutOne) {
  // The frame lets the requested destruction finish, after which Instance() is null. The receiver
  // pointer of the fixture must not be used from here on.
  engine::GameObject::Destroy(&receiver->Owner());
  RunFrames();
  ASSERT_EQ(ClientIdeMessage::Instance(), nullptr);

  ClientIdeSystem::Control("ADShowVideo", "Coins", true, [](bool) {});
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  ClientIdeSystem::Control("CustomizeImg", 1, [](HostPictureRef) {});
  ClientIdeSystem::Control("ADShowNative", "101");  // needs no receiver
  // The three requests with callbacks are held back, since their answers would have nowhere to go.
  // The plain command passes because it expects none.
  EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"ADShowNative", "101"}}));
  EXPECT_TRUE(Logged("no host receiver: command \"TestADShowVideo\" not sent"));
}

TEST_F(ClientIdeSystemTest, WithoutATransportEveryCommandIsLoggedAndDropped) {
  ClientIdeSystem::SetTransport(nullptr);
  ClientIdeSystem::Control("ADShowAlert", "hello");
  ClientIdeSystem::Control("onChannelInfo", [](const ChannelObj&) {});
  EXPECT_TRUE(host.Sent().empty());
  // The callback must not be queued for a command that was dropped, or it would wait for an answer
  // that cannot come.
  EXPECT_TRUE(receiver->ActionCh.empty());
  EXPECT_TRUE(Logged("no host transport: command \"ADShowAlert\" dropped"));
}

TEST_F(ClientIdeSystemTest, AudioCommandsCarryTheSoundTheOpenFlagAndBothTimes) {
  struct Case {
    std::function<void()> send;
    SentCommand expected;
  };
  // The parameter is the sound, the open flag and two times joined by underscores. In the
  // five-argument call the false is the loop flag, so the open flag still reads true, and 1.5 and
  // 0.25 are written without trailing zeros. SetMusic and SetSound go out under the names
  // "OpenMusic" and "OpenSound".
  const std::vector<Case> cases = {
      {[] { ClientIdeSystem::Control(ClientIde::PlayMusic); }, {"PlayMusic", "_true_0_0"}},
      {[] { ClientIdeSystem::Control(ClientIde::SetMusic, false); }, {"OpenMusic", "_false_0_0"}},
      {[] { ClientIdeSystem::Control(ClientIde::SetSound, "Sounds/Button"); },
       {"OpenSound", "Sounds/Button_true_0_0"}},
      {[] { ClientIdeSystem::Control(ClientIde::StopMusic, "BGM/home", false); },
       {"StopMusic", "BGM/home_false_0_0"}},
      // The loop flag of the five-argument form is not passed on.
      {[] { ClientIdeSystem::Control(ClientIde::PauseSound, "Sounds/Win", false, 1.5f, 0.25f); },
       {"PauseSound", "Sounds/Win_true_1.5_0.25"}},
      {[] { HostAudioMirror::PlaySound1("Sounds/Win"); }, {"PlaySound", "Sounds/Win_true_0_0"}},
      {[] { HostAudioMirror::stopSound1("Sounds/Win"); }, {"StopSound", "Sounds/Win_true_0_0"}},
  };
  for (const Case& c : cases) {
    // Leaves exactly one command to compare in each pass.
    host.ClearSent();
    c.send();
    EXPECT_EQ(host.Sent(), std::vector<SentCommand>{c.expected}) << c.expected.name;
  }
}

TEST_F(ClientIdeSystemTest, AnAudioIndexOutsideTheTableSendsNothing) {
  // A programmer error: asserted in debug builds, logged and dropped otherwise.
  EXPECT_DEBUG_DEATH(ClientIdeSystem::Control(9), "outside 0..8");
  // The table runs from 0 to 8, so 9 and -1 are the nearest values outside it. In a debug build
  // each statement runs in a child process that is expected to die; otherwise it runs here and has
  // to return.
  EXPECT_DEBUG_DEATH(ClientIdeSystem::Control(-1, "Sounds/Win"), "outside 0..8");
  // Carries weight in builds without asserts, where the calls above ran in this process and must
  // have sent nothing.
  EXPECT_TRUE(host.Sent().empty());
}

}  // namespace
}  // namespace hosttest
