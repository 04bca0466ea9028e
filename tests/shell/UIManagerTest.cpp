/*
 * Exercises the panel manager with a small counting panel registered as a prefab for the length of
 * a test. It covers a panel's whole life: built hidden or shown, started once on its first active
 * frame, brought to the top when shown again, and destroyed when its fade-out ends. The checks sit
 * just before and after the half second a fade takes. The last test covers the content box offsets
 * derived from the host's safe size.
 */
#include "content/panels/PanelKit.h"
#include "engine/assets/ResourceStore.h"
#include "shell/SafeInset.h"
#include "shell/UIManager.h"
#include "shell/dialogs/MsgPanel.h"
#include "tests/shell/ShellFixture.h"

namespace {

using shelltest::ShellTest;

// A panel that counts its Init and shows.
class CountingPanel : public BasePanel {
 public:
  // The manager looks prefabs up as UI/ plus this name, so it must match the path registered in
  // the fixture.
  static constexpr const char* PanelName = "CountingPanel";
  // Static, because the tests count across panel objects that are destroyed and rebuilt; the
  // fixture resets both counters.
  static inline int inits = 0;
  static inline int shows = 0;
  void Init() override { ++inits; }
  void ShowPanel() override {
    ++shows;
    // The base call does the actual showing; without it the panel would be counted but not fade
    // in.
    BasePanel::ShowPanel();
  }
  const char* Name() const override { return PanelName; }
};

class UIManagerTest : public ShellTest {
 protected:
  UIManagerTest() {
    CountingPanel::inits = CountingPanel::shows = 0;
    engine::ResourceStore::Default().RegisterPrefab(
        "UI/CountingPanel", [](engine::Transform* parent) {
          panels::PanelRoot built = panels::BeginPanel(parent, CountingPanel::PanelName, true);
          widgets::Card(&built.content->OwnerTransform(), {0, 0}, {600, 400});
          panels::Finish(built, built.root->AddComponent<CountingPanel>());
          return built.root;
        });
  }
  // The default store outlives a test, so the recipe is taken out again.
  ~UIManagerTest() override { engine::ResourceStore::Default().Unregister("UI/CountingPanel"); }
  UIManager& ui = UIManager::Instance();
};

TEST_F(UIManagerTest, ShowingTwiceKeepsOnePanelOnTopAndReplaysItsFadeIn) {
  auto* msg = ui.ShowPanel<MsgPanel>();
  auto* first = ui.ShowPanel<CountingPanel>();
  // Half a second lets the fade-in finish, so an alpha of 0 later proves that it was restarted.
  RunFrames(30);
  // This moves the message panel to the top, so the next call has to bring the counting panel back
  // above it.
  EXPECT_EQ(ui.ShowPanel<MsgPanel>(), msg);
  EXPECT_EQ(ui.ShowPanel<CountingPanel>(), first);
  EXPECT_EQ(ui.LiveCount(), 2u);
  EXPECT_EQ(&first->OwnerTransform(), ui.canvasTrans()->Children().back());
  EXPECT_EQ(first->canvasGroup->alpha, 0.f) << "the fade-in starts again from transparent";
  RunFrames(30);
  EXPECT_FLOAT_EQ(first->canvasGroup->alpha, 1.f);
  EXPECT_EQ(CountingPanel::inits, 1);
  EXPECT_EQ(CountingPanel::shows, 2);
}

TEST_F(UIManagerTest, APanelGotHiddenIsReusedByShowAndInitRunsWhenItStarts) {
  auto* panel = ui.GetPanel<CountingPanel>();
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->Owner().ActiveSelf());
  RunFrames(3);
  EXPECT_EQ(CountingPanel::inits, 0) << "an inactive panel does not start";
  EXPECT_EQ(ui.ShowPanel<CountingPanel>(), panel);
  EXPECT_TRUE(panel->Owner().ActiveSelf());
  RunFrames(1);
  EXPECT_EQ(CountingPanel::inits, 1);
}

TEST_F(UIManagerTest, HidingDestroysThePanelWhenTheFadeEndsAndTheNextShowBuildsAFreshOne) {
  auto* panel = ui.ShowPanel<CountingPanel>();
  RunFrames(30);
  // The raw pointer dangles once the panel is destroyed, while a Ref turns false and can still be
  // tested.
  engine::Ref<CountingPanel> old(panel);
  ui.HidePanel<CountingPanel>();
  RunSeconds(0.4);
  EXPECT_TRUE(ui.IsLive("CountingPanel")) << "registered until the fade-out has ended";
  RunSeconds(0.2);
  EXPECT_FALSE(ui.IsLive("CountingPanel"));
  // The manager forgets the panel first; one more frame makes sure that the object itself is gone.
  RunFrames(1);
  EXPECT_FALSE(old) << "the panel's object was destroyed";
  auto* fresh = ui.GetPanel<CountingPanel>();
  ASSERT_NE(fresh, nullptr);
  ui.ShowPanel<CountingPanel>();
  RunFrames(1);
  EXPECT_EQ(CountingPanel::inits, 2) << "a rebuilt panel runs its Init again";
}

TEST_F(UIManagerTest, APopInPlaysWhileTimeStandsStillButAHideCompletesOnlyWhenTimeRuns) {
  // The pause panel has to appear in just this state, with time stopped.
  engine::Time::SetTimeScale(0);
  auto* panel = ui.ShowPanel<CountingPanel>();
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.f);
  EXPECT_FLOAT_EQ(panel->formTransForm->OwnerTransform().LocalScale().x, 1.f);
  ui.HidePanel<CountingPanel>();
  // On real time the card shrinks to nothing, but the removal waits for game time, so the panel is
  // still registered however long this runs.
  RunSeconds(1.0);
  EXPECT_FLOAT_EQ(panel->formTransForm->OwnerTransform().LocalScale().x, 0.f)
      << "shrunk on real time";
  EXPECT_TRUE(ui.IsLive("CountingPanel"));
  engine::Time::SetTimeScale(1);
  RunSeconds(0.6);
  EXPECT_FALSE(ui.IsLive("CountingPanel"));
}

TEST_F(UIManagerTest, ShowingAPanelWhileItFadesOutKeepsIt) {
  ui.ShowPanel<CountingPanel>();
  RunFrames(30);
  ui.HidePanel<CountingPanel>();
  // Part of the way through the fade-out, before the panel would be destroyed.
  RunSeconds(0.2);
  ui.ShowPanel<CountingPanel>();
  // Well past the moment the first hide would have ended, so the new show must have cancelled the
  // removal.
  RunSeconds(1.0);
  ASSERT_TRUE(ui.IsLive("CountingPanel"));
  EXPECT_TRUE(ui.Find("CountingPanel")->Owner().ActiveSelf());
}

TEST_F(UIManagerTest, AMissingPanelAssetIsOneLogLineAndNothing) {
  EXPECT_EQ(ui.ShowPanel("NoSuchPanel"), nullptr);
  EXPECT_EQ(ui.GetPanel("NoSuchPanel"), nullptr);
  // Hiding a name that was never built must be harmless, and the failed requests must leave
  // nothing registered.
  ui.HidePanel("NoSuchPanel");
  EXPECT_TRUE(Logged("UI/NoSuchPanel"));
  EXPECT_EQ(ui.LiveCount(), 0u);
  RunFrames(2);
}

TEST_F(UIManagerTest, TheHostsSafeSizeInsetsTheContentBox) {
  struct Case {
    bool portrait;
    int size;
    // Size 40 gives a maximum of (0, 40) in portrait, while landscape moves both sides, to -40 and
    // 40. Size 0 leaves the box as it was.
    engine::Vec2 max, min;
  } cases[] = {
      {true, 40, {0, 40}, {0, 0}}, {false, 40, {-40, 0}, {40, 0}}, {true, 0, {0, 0}, {0, 0}}};
  for (const Case& c : cases) {
    engine::UiRect box;
    box.Stretch();
    // Starting at -1 shows that Apply writes the value even for size 0: hight in portrait, width
    // in landscape.
    int hight = -1, width = -1;
    SafeInset::Apply(box, c.portrait, c.size, hight, width);
    EXPECT_EQ(box.OffsetMax(), c.max);
    EXPECT_EQ(box.OffsetMin(), c.min);
    EXPECT_EQ(c.portrait ? hight : width, c.size);
  }
  // The same rule through the whole path: the fixture's 1080 by 1920 screen is portrait, so the
  // channel's 40 ends up in hight.
  AnswerChannel(R"({"safeSize":40})");
  auto* panel = ui.ShowPanel<CountingPanel>();
  RunFrames(2);
  EXPECT_EQ(panel->hight, 40);
  EXPECT_EQ(panel->formTransForm->OffsetMax(), engine::Vec2(0, 40));
}

}  // namespace
