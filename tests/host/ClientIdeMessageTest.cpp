/*
 * Exercises the receiver from request to answer inside a real runtime. Control leaves a callback
 * in the receiver and sends a command, Answer posts the host's reply to the message queue, and
 * RunFrames delivers it to the method that picks the callback. Channel and shortcut requests wait
 * in queues served oldest first, while video, privacy text and asset paths have one slot each that
 * a newer request overwrites. Because posted answers wait for a frame, a test can line up several
 * requests and answers before anything is served.
 */
#include "host/ClientIdeMessage.h"

#include <optional>

#include "engine/core/SceneManager.h"
#include "host/ClientIde.h"
#include "tests/host/HostBridgeFixture.h"

namespace hosttest {
namespace {

using host::HostReply;
using host::SentCommand;

class ClientIdeMessageTest : public HostBridgeTest {
 protected:
  // The base constructor has already installed the transport and the log sink, so the "onReady"
  // sent while the component is being added reaches the scripted host. The runtime holds the
  // object; this pointer does not own it.
  ClientIdeMessageTest() { receiver = CreateReceiver(); }
  ClientIdeMessage* receiver;
};

TEST_F(ClientIdeMessageTest, TheReceiverSaysReadyWhenItWakesAndSurvivesSceneLoads) {
  // No frame has run yet: the command goes out during creation itself, and exactly once.
  EXPECT_EQ(host.Sent(), (std::vector<SentCommand>{{"onReady", ""}}));
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver);
  // Living in the persistent scene is what keeps the receiver alive when another scene is loaded.
  EXPECT_EQ(receiver->Owner().GetScene(), &runtime.PersistentScene());
}

TEST_F(ClientIdeMessageTest, ASecondSceneWithAReceiverDoesNotMakeASecondOne) {
  // The scene builds an object with the same name and component, as a scene that carries its own
  // receiver would.
  engine::SceneManager::Register("ReceiverSceneB", -1, [] {
    engine::GameObject::Create(ClientIdeMessage::ObjectName)->AddComponent<ClientIdeMessage>();
  });
  engine::SceneManager::Load("ReceiverSceneB");
  RunFrames(3);

  int live = 0;
  // A duplicate that has been told to go may still be listed, so objects with a pending destroy
  // request are not counted.
  for (engine::GameObject* o : runtime.Objects())
    if (o->GetComponent<ClientIdeMessage>() && !o->IsDestroyRequested()) ++live;
  EXPECT_EQ(live, 1);
  EXPECT_EQ(ClientIdeMessage::Instance(), receiver);
  // The duplicate must also stay silent: a second "onReady" would tell the host that a new
  // receiver had started.
  EXPECT_EQ(host.ParametersOf("onReady").size(), 1u);
}

TEST_F(ClientIdeMessageTest, TwoChannelRequestsAreAnsweredInOrder) {
  std::vector<Channel> first, second;
  ClientIdeSystem::Control("onChannelInfo",
                           [&](const ChannelObj& c) { first.push_back(c.initChannel()); });
  ClientIdeSystem::Control("onChannelInfo",
                           [&](const ChannelObj& c) { second.push_back(c.initChannel()); });
  // Both answers are posted before a frame runs and are delivered in posting order, so the first
  // goes to the first request and the second to the other.
  Answer("callChannel", R"({"channelName":"vivo"})");
  Answer("callChannel", R"({"channelName":"oppo_rpk"})");
  RunFrames();

  EXPECT_EQ(first, std::vector<Channel>{Channel::vivo});
  EXPECT_EQ(second, std::vector<Channel>{Channel::oppo_rpk});
  // Pins the enumerator's number as well as its name, so inserting or reordering channels fails
  // here.
  EXPECT_EQ(static_cast<int>(second[0]), 14);
  EXPECT_TRUE(IsOppoFamily(second[0]));
  EXPECT_TRUE(receiver->ActionCh.empty());
}

TEST_F(ClientIdeMessageTest, AnEmptyAnswerKeepsTheConfigurationAndBracesResetIt) {
  std::vector<ChannelObj> served;
  auto request = [&] {
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj& c) { served.push_back(c); });
  };
  // Interleaving requests and answers changes nothing here, since all three requests are already
  // waiting when the frame delivers the first answer. The first answer stores huawei with AGE 12,
  // the empty text serves that same configuration again, and "{}" is a real answer whose absent
  // keys all fall back to defaults.
  request();
  Answer("callChannel", R"({"channelName":"huawei","showExit":true,"AGE":12,"mail":"a@b.c"})");
  request();
  Answer("callChannel", "");
  request();
  Answer("callChannel", "{}");
  RunFrames();

  ASSERT_EQ(served.size(), 3u);
  EXPECT_EQ(served[0].initChannel(), Channel::huawei);
  EXPECT_EQ(served[1], served[0]);
  EXPECT_TRUE(served[1].showExit());
  EXPECT_EQ(served[1].AGE(), 12);
  EXPECT_EQ(served[2], ChannelObj());
  EXPECT_TRUE(Logged("使用默认参数"));
}

TEST_F(ClientIdeMessageTest, AChannelAnswerWithoutARequestStillUpdatesTheConfiguration) {
  // With no request waiting there is no callback to run, but the stored configuration is still
  // replaced, so what the host volunteers is not lost.
  Answer("callChannel", R"({"channelName":"xiaomi","platform":"Android"})");
  RunFrames();
  EXPECT_EQ(receiver->StoredChannel().initChannel(), Channel::xiaomi);
  EXPECT_EQ(receiver->StoredChannel().platform(), Platform::Android);
}

TEST_F(ClientIdeMessageTest, EveryChannelAnswerServesTheOldestRequestEvenARejectedOne) {
  std::vector<ChannelObj> served;
  for (int i = 0; i < 3; ++i)
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj& c) { served.push_back(c); });
  // A rejected answer still uses up one request. If it did not, the third answer would go to the
  // second request and every later pair would be off by one.
  Answer("callChannel", R"({"channelName":"honor","AGE":18})");
  Answer("callChannel", R"({"channelName":"OPPO","AGE":3})");  // no such name: rejected
  Answer("callChannel", R"({"channelName":"oppo","AGE":"12","showExit":true})");
  RunFrames();

  ASSERT_EQ(served.size(), 3u);
  EXPECT_EQ(served[0].initChannel(), Channel::honor);
  EXPECT_EQ(served[0].AGE(), 18);
  EXPECT_EQ(served[1], served[0]);  // the stored configuration, unchanged
  EXPECT_TRUE(Logged("channel answer rejected"));
  // A wrong-typed key is read as absent; the rest of the answer counts.
  EXPECT_EQ(served[2].initChannel(), Channel::oppo);
  // The 18 from the first answer does not show through: an accepted answer replaces the
  // configuration as a whole and is not merged into it, so an unreadable AGE becomes 0.
  EXPECT_EQ(served[2].AGE(), 0);
  EXPECT_TRUE(served[2].showExit());
  EXPECT_EQ(receiver->StoredChannel(), served[2]);
  EXPECT_TRUE(Logged("\"AGE\" is not an integer"));
  EXPECT_TRUE(receiver->ActionCh.empty());
}

TEST_F(ClientIdeMessageTest, OnlyTheSecondOfTwoVideoCallbacksIsCalled) {
  std::vector<std::string> calls;
  ClientIdeSystem::Control("ADShowVideo", "Coins", true,
                           [&](bool ok) { calls.push_back("first" + std::to_string(ok)); });
  ClientIdeSystem::Control("ADShowVideo", "Brawns", true,
                           [&](bool ok) { calls.push_back("second" + std::to_string(ok)); });
  Answer("callMsg", "ok");
  Answer("callMsg", "ok");
  RunFrames();
  // The second request overwrote the slot, so the first callback is lost without being told. The
  // first "ok" calls and empties the slot, giving "second" plus "1" for true, and the second "ok"
  // finds nobody.
  EXPECT_EQ(calls, std::vector<std::string>{"second1"});
  EXPECT_TRUE(Logged("接收成功"));
}

TEST_F(ClientIdeMessageTest, AnEmptySuccessKeepsTheVideoWaitingAndAFailureEndsIt) {
  std::vector<bool> results;
  ClientIdeSystem::Control("ADShowVideo", "Random props", false,
                           [&](bool ok) { results.push_back(ok); });
  // An empty success text does not count as a result, so the callback stays in its slot for the
  // next answer.
  Answer("callMsg", "");
  RunFrames();
  EXPECT_TRUE(results.empty());
  Answer("callFail", "closed early");
  Answer("callFail", "again");  // nothing waits any more: only logged
  // The first failure has already reported false and cleared the slot. A success that arrives
  // afterwards must not turn the same request into a reward.
  Answer("callMsg", "late");
  RunFrames();
  EXPECT_EQ(results, std::vector<bool>{false});
  EXPECT_TRUE(Logged("err：closed early"));
}

TEST_F(ClientIdeMessageTest, ShortcutAnswersServeTheOldestQueryWithTheWordTrue) {
  std::vector<std::string> calls;
  ClientIdeSystem::Control("onHasShortcutInstalled", "",
                           [&](bool b) { calls.push_back("has" + std::to_string(b)); });
  ClientIdeSystem::Control("isStartupByShortcut", "",
                           [&](bool b) { calls.push_back("is" + std::to_string(b)); });
  // Both query names share one queue, and the answer does not say which it is for, so order alone
  // decides. The match is exact: "True" reads as false, unlike the entrance list, which ignores
  // case.
  Answer("callBool", "true");
  Answer("callBool", "True");
  Answer("callBool", "true");  // no query left: dropped
  RunFrames();
  EXPECT_EQ(calls, (std::vector<std::string>{"has1", "is0"}));
}

TEST_F(ClientIdeMessageTest, ThePrivacyTextAndAssetPathSlotsHoldTheLatestRequestOnly) {
  std::vector<std::string> texts;
  ClientIdeSystem::Control("YinSiZhengCeVal",
                           [&](const std::string& t) { texts.push_back("old:" + t); });
  ClientIdeSystem::Control("YinSiZhengCeVal",
                           [&](const std::string& t) { texts.push_back("new:" + t); });
  std::vector<std::string> paths;
  ClientIdeSystem::Control("onAbPath", [&](const std::vector<std::string>& p) { paths = p; });
  Answer("callYSVal", "");
  Answer("callYSVal", "policy");
  Answer("callAbPath", R"(["a/b","c"])");
  RunFrames();
  // The newer request has replaced the older one. An empty text is logged but still served as an
  // empty string, which clears the slot, so the "policy" that follows reaches no callback.
  EXPECT_EQ(texts, std::vector<std::string>{"new:"});
  EXPECT_TRUE(Logged("没有接收到参数"));
  EXPECT_EQ(paths, (std::vector<std::string>{"a/b", "c"}));
}

TEST_F(ClientIdeMessageTest, AnAssetPathAnswerIsAFlatArrayOfTextsOrServesNoPaths) {
  // 64 levels are within the nesting limit, so this text parses and fails later because its
  // element is an array, not a text. One more pair of brackets makes 65 and stops at the limit.
  // The logged reason tells the two apart.
  const std::string deepest = std::string(64, '[') + std::string(64, ']');
  struct Case {
    std::string text;
    std::vector<std::string> paths;
    std::string logged;
  };
  const std::vector<Case> cases = {
      {R"(["a/b","c"])", {"a/b", "c"}, ""},
      {"[]", {}, ""},
      {R"(["a",1])", {}, "not a JSON array of texts"},
      {R"({"a":"b"})", {}, "not a JSON array of texts"},
      {"[\"a\"", {}, "not JSON"},
      {deepest, {}, "not a JSON array of texts"},
      {"[" + deepest + "]", {}, "nested deeper than 64"},
      // 100,000 balanced levels, 200 kB: refused before any of it is built.
      {std::string(100000, '[') + std::string(100000, ']'), {}, "nested deeper than 64"},
  };
  for (const Case& c : cases) {
    // Several cases expect the same message, so a line left by an earlier case must not satisfy a
    // later one.
    log.clear();
    // Tells a callback that was not called from one called with an empty list. Bad answers must
    // still call it, or the requester would wait on.
    std::optional<std::vector<std::string>> served;
    ClientIdeSystem::Control("onAbPath", [&](const std::vector<std::string>& p) { served = p; });
    Answer("callAbPath", c.text);
    RunFrames();
    // Keeps a failure message short, since one case is 200,000 characters long.
    const std::string shown = c.text.substr(0, 20);
    ASSERT_TRUE(served) << shown;
    EXPECT_EQ(*served, c.paths) << shown;
    if (!c.logged.empty()) {
      EXPECT_TRUE(Logged(c.logged)) << shown;
    }
  }
}

TEST_F(ClientIdeMessageTest, ScreenRoutesGoToTheInstalledHandlerOrAreLogged) {
  std::vector<std::string> got;
  // A handler belongs to a single route: the other route here has none, so its text is logged and
  // goes nowhere else.
  receiver->SetRouteHandler(ClientIdeMessage::Route::callAcceptOperate,
                            [&](const std::string& t) { got.push_back(t); });
  Answer("callAcceptOperate", "Lucky bag rain");
  Answer("callNaviteData", "{}");
  RunFrames();
  EXPECT_EQ(got, std::vector<std::string>{"Lucky bag rain"});
  EXPECT_TRUE(Logged("callNaviteData has no screen to drive yet"));
}

TEST_F(ClientIdeMessageTest, CallbacksMayRequestAgainFromInsideTheirAnswer) {
  std::vector<int> order;
  ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj&) {
    order.push_back(1);
    ClientIdeSystem::Control("onChannelInfo", [&](const ChannelObj&) { order.push_back(2); });
  });
  // Set after the outer request has been sent, so the scripted reply applies to the inner request
  // alone. The outer one is answered by hand below.
  host.On("onChannelInfo", HostReply{ClientIdeMessage::ObjectName, "callChannel", "{}"});
  Answer("callChannel", "{}");
  RunFrames(2);
  // The second answer must find the inner request. Were the outer one still in the queue, it would
  // be the oldest and the result would be {1, 1}. The second frame leaves room for the reply that
  // was posted while the first was being delivered.
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace hosttest
