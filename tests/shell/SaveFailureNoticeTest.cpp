// The main screen and the result cards tell the player, in the shell language, when progress
// cannot be kept: a progress save failed (a full disk, here a real one) or the preferences
// could not be opened for writing. The line goes once saves succeed again.
#include "engine/core/GameObject.h"
#include "engine/ui/UiLabel.h"
#include "persistence/SaveDataManager.h"
#include "shell/SaveFailureNotice.h"
#include "shell/UIManager.h"
#include "shell/panels/LostPanel.h"
#include "shell/panels/MainPanel.h"
#include "shell/panels/WinPanel.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/SmallDisk.h"

namespace {

using shelltest::ShellTest;

class SaveFailureNoticeTest : public ShellTest {
 protected:
  SaveFailureNoticeTest() { AnswerPicturesEmpty(); }

  // The notice line of a panel, or null when it has none.
  static engine::GameObject* Line(BasePanel* panel) {
    if (!panel) return nullptr;
    auto* notice = panel->Owner().GetComponentInChildren<SaveFailureNotice>(true);
    return notice && notice->line ? notice->line.Get() : nullptr;
  }
  static std::string Shown(engine::GameObject* line) {
    if (!line) return "no line";
    if (!line->ActiveInHierarchy()) return "hidden";
    return line->GetComponentInChildren<engine::UiLabel>(true)->Text();
  }
};

TEST_F(SaveFailureNoticeTest, AFailedProgressSaveIsShownOnTheMainScreenAndTheResultCards) {
  test_support::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  engine::DataDirectory::Set(disk.Path());  // the progress lives on the small disk
  Enter("MainScene");
  MainPanel* main = static_cast<MainPanel*>(UIManager::Instance().Find("MainPanel"));
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(Shown(Line(main)), "hidden");

  disk.FillLeaving(0);
  SaveDataManager::I()->UpdateStageOrder(3);
  RunFrames(1);
  EXPECT_EQ(Shown(Line(main)), "Progress cannot be saved on this device");

  Enter("GameScene");
  for (BasePanel* card : {static_cast<BasePanel*>(UIManager::Instance().ShowPanel<WinPanel>()),
                          static_cast<BasePanel*>(UIManager::Instance().ShowPanel<LostPanel>())}) {
    RunFrames(2);
    EXPECT_EQ(Shown(Line(card)), "Progress cannot be saved on this device") << card->TypeName();
  }

  disk.Empty();
  SaveDataManager::I()->UpdateStageOrder(3);
  RunFrames(1);
  EXPECT_EQ(Shown(Line(UIManager::Instance().Find("LostPanel"))), "hidden");
}

TEST_F(SaveFailureNoticeTest, PreferencesThatCannotBeWrittenAreShownInTheShellLanguage) {
  test_support::SmallDisk disk(256 * 1024);
  if (!disk.Mounted()) GTEST_SKIP() << disk.SkipReason();
  engine::Preferences::Open(disk.Path() / "prefs.sqlite");
  engine::Preferences::SetInt(BrawnManager::FirstRunPPName, 1);
  engine::Preferences::Close();
  disk.FillLeaving(0);
  engine::Preferences::Open(disk.Path() / "prefs.sqlite");
  ASSERT_FALSE(engine::Preferences::Store().IsPersistent());
  Enter("GameScene");
  NewLanguageManager::mLanguage = Language::Chinese;
  WinPanel* win = UIManager::Instance().ShowPanel<WinPanel>();
  RunFrames(2);
  EXPECT_EQ(Shown(Line(win)), "无法保存进度，本次游戏的进度不会保留");
}

}  // namespace
