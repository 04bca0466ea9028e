/*
 * Plays the tutorial pages in order, with Num as the index of the next page. The routine and the
 * next button share it: each plays the page and then adds one, and whichever finds PageCount
 * reached hides the panel.
 */
#include "shell/panels/NewTutorialPanel.h"

#include "engine/tween/Sequence.h"
#include "foundation/AlphaFade.h"
#include "shell/UIManager.h"

namespace {

constexpr float PageFadeSeconds = 1.0f;
constexpr float PageHoldSeconds = 2.0f;
constexpr float NextPageWaitSeconds = 3.0f;  // real time, after a page starts
constexpr float LoopWaitSeconds = 1.0f;      // real time

}  // namespace

void NewTutorialPanel::Init() {
  for (auto& page : canvasGroupPages)
    if (page) page->alpha = 0;
  OnClick(nextBtn, [this] { OnTutorial(); });
  StartRoutine(Tutorial());
}

void NewTutorialPanel::ShowPanel() {
  Owner().SetActive(true);
}

void NewTutorialPanel::HidePanel(std::function<void()> cellBack) {
  Owner().SetActive(false);
  BasePanel::HidePanel(std::move(cellBack));
}

void NewTutorialPanel::PlayPage() {
  // Too few pages or an empty slot just shows nothing; the caller still counts the page.
  if (Num < 0 || Num >= static_cast<int>(canvasGroupPages.size()) || !canvasGroupPages[Num]) return;
  engine::AlphaGroup* page = canvasGroupPages[Num].Get();
  engine::Sequence::Create(&page->Owner())
      .Append(FadeAlpha(page, 1, PageFadeSeconds))
      .AppendWait(PageHoldSeconds)
      .Append(FadeAlpha(page, 0, PageFadeSeconds));
}

engine::Routine NewTutorialPanel::Tutorial() {
  while (true) {
    if (Num >= PageCount) {  // this routine is the panel's only one: ending it stops them
      UIManager::Instance().HidePanel<NewTutorialPanel>();
      co_return;
    }
    if (shouldRunAgain) {
      shouldRunAgain = false;
      PlayPage();
      ++Num;
      // These 3 s and the 1 s at the loop's end match a page's 1 + 2 + 1 s, so without clicks
      // pages start about 0, 4, 8 and 12 s in.
      co_await engine::WaitRealSeconds{NextPageWaitSeconds};
      shouldRunAgain = !shouldRunAgain;
    }
    co_await engine::WaitRealSeconds{LoopWaitSeconds};
  }
}

void NewTutorialPanel::OnTutorial() {
  if (Num >= PageCount) {
    // Stopped first, so that the routine's own PageCount check does not hide the panel again.
    StopRepeatingTask();
    UIManager::Instance().HidePanel<NewTutorialPanel>();
    return;
  }
  PlayPage();
  ++Num;
  shouldRunAgain = !shouldRunAgain;
}

void NewTutorialPanel::StopRepeatingTask() {
  StopAllRoutines();
}
