// The shell's settings dialog with its real recipe: reached from the main screen, the music
// switch showing and changing the stored values, and what the channel shows or hides.
#include <utility>

#include "foundation/GhostSetting.h"
#include "host/audio/BKMusic.h"
#include "host/audio/SoundLevels.h"
#include "shell/UIManager.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/SettingPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

class SettingPanelTest : public ShellTest {
 protected:
  // Goes the player's way: the two frames let the main panel start before its button is clicked.
  // Each call enters the scene afresh, so the pointer from an earlier call must not be used after
  // it. The result is null if the dialog did not open.
  SettingPanel* Open() {
    Enter("MainScene");
    RunFrames(2);
    static_cast<MainPanel*>(UIManager::Instance().Find("MainPanel"))->settingBtn->Click();
    RunFrames(3);  // the dialog starts, asks for the channel, and the answer comes
    return static_cast<SettingPanel*>(UIManager::Instance().Find("SettingPanel"));
  }
  // A button that is missing counts as not shown, the same as one switched off.
  static bool Shown(const engine::Ref<engine::UiButton>& button) {
    return button && button->Owner().ActiveSelf();
  }
};

TEST_F(SettingPanelTest, MusicOffShowsTheOnButtonWhichTurnsMusicAndSoundOnAndBack) {
  panels::EnsureShellManagers();
  // Puts the music in the off state before the dialog opens and reads it.
  BKMusic::Instance()->StopSounds();
  SettingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->musicOpenBtn)) << "off: the button that turns it on";
  EXPECT_FALSE(Shown(panel->musicCloseBtn));
  panel->musicOpenBtn->Click();
  EXPECT_FALSE(Shown(panel->musicOpenBtn));
  EXPECT_TRUE(Shown(panel->musicCloseBtn));
  // One click writes both switches, so music and sound change together in either direction.
  EXPECT_EQ(engine::Preferences::GetFloat(SoundLevels::MusicSwitchKey), 1.0f);
  EXPECT_EQ(engine::Preferences::GetFloat(SoundLevels::SoundSwitchKey), 1.0f);
  panel->musicCloseBtn->Click();
  EXPECT_TRUE(Shown(panel->musicOpenBtn));
  EXPECT_EQ(engine::Preferences::GetFloat(SoundLevels::MusicSwitchKey), 0.0f);
  EXPECT_EQ(engine::Preferences::GetFloat(SoundLevels::SoundSwitchKey), 0.0f);
  // Opening the dialog asks for its placement once; the clicks in between must not ask again.
  EXPECT_EQ(host.ParametersOf("TestADShowNative"), std::vector<std::string>{"101"});
}

TEST_F(SettingPanelTest, TheGhostSwitchShowsTheStoredChoiceAndStoresTheNewOne) {
  panels::EnsureShellManagers();
  SettingPanel* panel = Open();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(Shown(panel->ghostOnBtn)) << "the ghost shows until it is switched off";
  EXPECT_FALSE(Shown(panel->ghostOffBtn));
  // Unlike the music pair, the visible button here names the current state, so clicking the "on"
  // button turns the ghost off.
  panel->ghostOnBtn->Click();
  // The default is the opposite of the expected value, so a key that was never written fails the
  // check; the later read uses 0 for the same reason.
  EXPECT_EQ(engine::Preferences::GetInt(GhostSetting::Key, 1), 0);
  EXPECT_TRUE(Shown(panel->ghostOffBtn));
  EXPECT_FALSE(Shown(panel->ghostOnBtn));
  UIManager::Instance().HidePanel<SettingPanel>();
  // Lets the dialog finish closing before it is opened again.
  RunSeconds(0.6);
  panel = Open();
  EXPECT_TRUE(Shown(panel->ghostOffBtn)) << "the next opening shows the stored choice";
  panel->ghostOffBtn->Click();
  EXPECT_EQ(engine::Preferences::GetInt(GhostSetting::Key, 0), 1);
  EXPECT_TRUE(Shown(panel->ghostOnBtn));
}

TEST_F(SettingPanelTest, AHostileStoredSwitchShowsAsTheSoundPlayersReadIt) {
  panels::EnsureShellManagers();
  // Values outside 0 to 1 must still choose exactly one button: -0.3 reads as off like 0, and 7
  // reads as on.
  for (auto [stored, off] : {std::pair{-0.3f, true}, {7.0f, false}, {0.0f, true}}) {
    engine::Preferences::SetFloat(SoundLevels::MusicSwitchKey, stored);
    SettingPanel* panel = Open();
    EXPECT_EQ(Shown(panel->musicOpenBtn), off) << "stored " << stored;
    EXPECT_EQ(Shown(panel->musicCloseBtn), !off) << "stored " << stored;
    UIManager::Instance().HidePanel<SettingPanel>();
    RunSeconds(0.6);
  }
}

TEST_F(SettingPanelTest, TheChannelDecidesTheMusicButtonsTheMailAndTheLogOut) {
  struct Case {
    const char* channel;
    bool music;
    bool mail, logout;
    Language language;
    const char* email;
  } cases[] = {
      {"oppo", false, true, false, Language::English, "Email:help@example.com"},
      {"oppo_rpk", false, false, true, Language::Chinese, "客服邮箱:help@example.com"},
      {"oppo_o_rpk", false, true, true, Language::English, "Email:help@example.com"},
      {"vivo", true, false, false, Language::English, "Email:help@example.com"},
  };
  // The three oppo names hide both music buttons and vivo keeps them, while the mail line and the
  // log-out button follow their own flags whatever the channel is called.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    AnswerChannel(std::string(R"({"channelName":")") + c.channel +
                  R"(","mail":"help@example.com","showMail":)" + (c.mail ? "true" : "false") +
                  R"(,"showLogout":)" + (c.logout ? "true" : "false") + "}");
    Enter("MainScene");
    // Set before the dialog opens, so that its mail line is built with the prefix of this
    // language.
    NewLanguageManager::mLanguage = c.language;
    SettingPanel* panel = Open();
    ASSERT_NE(panel, nullptr);
    // Either button will do, since which of the two is visible depends on the stored switch and
    // not on the channel.
    EXPECT_EQ(Shown(panel->musicOpenBtn) || Shown(panel->musicCloseBtn), c.music);
    EXPECT_EQ(panel->email->Owner().ActiveSelf(), c.mail);
    // The text is checked even where the line is hidden, so it has to be filled in whether or not
    // it shows.
    EXPECT_EQ(panel->email->Text(), c.email);
    EXPECT_EQ(Shown(panel->logoutBtn), c.logout);
    UIManager::Instance().HidePanel<SettingPanel>();
    RunSeconds(0.6);
  }
}

}  // namespace
