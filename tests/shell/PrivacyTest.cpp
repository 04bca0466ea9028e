/*
 * Walks the privacy scene through its outcomes: waiting for an answer, agreeing, disagreeing, and
 * a later launch with the agreement already stored. The stored agreement decides whether the
 * policy view or the health advice comes up first, and the advice leads on to the start scene by
 * itself. Channel data and policy text come from the scripted host, and some messages are posted
 * straight to the receiver without a request.
 */
#include "shell/dialogs/JPP.h"
#include "shell/dialogs/JPPDetails.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

class PrivacyTest : public ShellTest {
 protected:
  // Searches the live objects on each call, so the result belongs to the scene entered last and is
  // null without a gate.
  JPP* Gate() { return engine::GameObject::FindComponent<JPP>(); }
  std::vector<std::string> Commands() const {
    std::vector<std::string> names;
    // Placement and picture requests are left out, so the tests can compare the remaining commands
    // exactly and in order.
    for (const auto& sent : host.Sent())
      if (sent.name != "ADShowNative" && sent.name != "CustomizeImg") names.push_back(sent.name);
    return names;
  }
};

TEST_F(PrivacyTest,
       TheFirstLaunchWaitsOnThePolicyAndAgreeingOpensTheStartSceneAfterTheHealthAdvice) {
  Enter("JPrivacyPolicy");
  ASSERT_NE(Gate(), nullptr);
  EXPECT_TRUE(Gate()->ppView->ActiveSelf());
  // Twice as long as the health advice lasts, so an advice running unseen would have changed the
  // scene by now.
  RunSeconds(3);
  EXPECT_EQ(ActiveScene(), "JPrivacyPolicy") << "nothing happens until the player answers";
  // Drops what the launch sent; the list below is then what agreeing alone sends.
  host.ClearSent();
  Gate()->onEnter();
  EXPECT_EQ(engine::Preferences::GetString(JPP::AgreeKey), "Agreed");
  EXPECT_FALSE(Gate()->ppView->ActiveSelf());
  EXPECT_TRUE(Gate()->hdView->ActiveSelf());
  EXPECT_EQ(Commands(), (std::vector<std::string>{"onEnterGame", "onChannelInfo"}));
  // 87 frames, then 6 more below: the scene must change between 1.45 and 1.55 s after agreeing.
  RunSeconds(1.45);
  EXPECT_EQ(ActiveScene(), "JPrivacyPolicy");
  RunSeconds(0.1);
  EXPECT_EQ(ActiveScene(), "StartScene") << "build position 1";
}

TEST_F(PrivacyTest, ALaterLaunchSkipsThePolicyWithTheSameCommands) {
  engine::Preferences::SetString(JPP::AgreeKey, "Agreed");
  Enter("JPrivacyPolicy");
  EXPECT_FALSE(Gate()->ppView->ActiveSelf());
  EXPECT_TRUE(Gate()->hdView->ActiveSelf());
  EXPECT_EQ(Commands(), (std::vector<std::string>{"onReady", "onEnterGame", "onChannelInfo"}));
  RunSeconds(1.6);
  EXPECT_EQ(ActiveScene(), "StartScene");
}

TEST_F(PrivacyTest, DisagreeingRunsTheHostsQuitFlowAndStoresNothing) {
  Enter("JPrivacyPolicy");
  Gate()->onExit();
  EXPECT_EQ(host.ParametersOf("ADShowQuit").size(), 1u);
  EXPECT_FALSE(engine::Preferences::HasKey(JPP::AgreeKey));
  // Longer than the roughly 1.5 s of health advice, so refusing must not have started it.
  RunSeconds(2);
  EXPECT_EQ(ActiveScene(), "JPrivacyPolicy");
}

TEST_F(PrivacyTest, TheAgeMarkShowsForRatingsOneToFourAndThePublicationLinesWhenGiven) {
  struct Case {
    int age;
    bool shown;
  } cases[] = {{1, true}, {4, true}, {0, false}, {5, false}};
  engine::Preferences::SetString(JPP::AgreeKey, "Agreed");
  for (const Case& c : cases) {
    // The pieces join into one object; for age 4 it begins {"AGE":4,"SCIauthor": and so on. It is
    // scripted before Enter because the scene asks while starting.
    AnswerChannel(R"({"AGE":)" + std::to_string(c.age) + R"(,"SCIauthor":"Quorbelin Team"})");
    Enter("JPrivacyPolicy");
    RunFrames(1);
    // Fetched inside the loop because every pass loads the scene again.
    JPP* gate = Gate();
    EXPECT_EQ(gate->AGE->Owner().ActiveSelf(), c.shown) << "AGE " << c.age;
    if (c.shown) {
      // Ratings count from 1 and the array from 0, so rating 4 uses index 3. The check on shown
      // also keeps rating 0 from indexing at -1.
      EXPECT_EQ(gate->AGE->sprite, gate->AGEImgArr[c.age - 1]);
    }
    EXPECT_TRUE(gate->SCI_author->Owner().ActiveSelf());
    EXPECT_EQ(gate->SCI_author->Text(), "Quorbelin Team");
    EXPECT_FALSE(gate->SCI_number->Owner().ActiveSelf()) << "no number given";
  }
}

TEST_F(PrivacyTest, ThePolicyTextComesFromTheHostAndMinusOneKeepsThePreviousText) {
  Enter("JPrivacyPolicy");
  auto* details = engine::GameObject::FindComponent<JPPDetails>();
  // The two answers are used up in order: the first show gets the text, the second gets -1.
  host.OnNext("YinSiZhengCeVal", {ClientIdeMessage::ObjectName, "callYSVal", "Policy text"});
  host.OnNext("YinSiZhengCeVal", {ClientIdeMessage::ObjectName, "callYSVal", "-1"});
  details->show();
  RunFrames(1);
  EXPECT_TRUE(details->View->ActiveSelf());
  EXPECT_EQ(details->contetText->Text(), "Policy text");
  details->hide();
  details->show();
  RunFrames(1);
  EXPECT_EQ(details->contetText->Text(), "Policy text");
  EXPECT_TRUE(details->View->ActiveSelf());
  EXPECT_FLOAT_EQ(details->scrollView->VerticalPosition(), 1.f);
}

TEST_F(PrivacyTest, TheHostsJumpAnswerOpensTheGameAndAnyOtherThePrivacyScene) {
  Enter("MainScene");
  // Posted directly, as if the host spoke unasked. The receiver is kept across scene loads, so the
  // same object takes all three messages.
  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "callSHowPP", "stay");
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), "JPrivacyPolicy");
  // No agreement is stored here, so the privacy scene would wait for ever; the change has to come
  // from this message.
  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "callSHowPP", "jump");
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), "StartScene");
  engine::MessageQueue::Post(ClientIdeMessage::ObjectName, "OpenPrivacyPolicy", "");
  RunFrames(2);
  EXPECT_EQ(ActiveScene(), "JPrivacyPolicy");
}

}  // namespace
