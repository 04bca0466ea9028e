/*
 * Two tapping panels turn presses of openBtn into a video request. Init draws the goal and starts
 * the drain of fdSlider; onBtn then feeds each press to Tap and, once Tap returns true, calls
 * RequestVideo, which also closes the panel. FDPanel adds one of four looks, drawn again on each
 * show.
 */
#include "rewards/luckybag/FDPanel.h"

#include "masterdata/NewLanguageManager.h"
#include "rewards/PrizeDraw.h"
#include "shell/UIManager.h"

namespace {

struct Presentation {
  const char *contextCh, *contextEn, *buttonCh;
};
// Row i belongs to FdTypeObj[i], as fdIndex picks both; reordering one alone would pair a picture
// with the wrong text.
constexpr Presentation Presentations[4] = {
    {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋"},
    {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒"},
    {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气"},
    {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇"}};

}  // namespace

void FDPanel::Init() {
  btnMax = PrizeDraw::Uniform(3, 7);
  StartRoutine(showBtns(closeBtn));
  StartRoutine(ReduceProgress(fdSlider));
  OnClick(closeBtn, [] { UIManager::Instance().HidePanel<FDPanel>(); });
  engine::Ref<FDPanel> self(this);
  if (openBtn)
    openBtn->AddClickListener([self] {
      if (self) self->onBtn();
    });
}

void FDPanel::ShowPanel() {
  LuckyBagPanel::ShowPanel();
  for (const auto& presentation : FdTypeObj)
    if (presentation) presentation->SetActive(false);
  fdIndex = PrizeDraw::Uniform(0, 3);
  StartRoutine(ShowItem(FdTypeObj[fdIndex]));
  const Presentation& p = Presentations[fdIndex];
  const bool chinese = NewLanguageManager::mLanguage == Language::Chinese;
  if (fdContext) fdContext->SetText(chinese ? p.contextCh : p.contextEn);
  if (fdBtnText) fdBtnText->SetText(chinese ? p.buttonCh : "OPEN");
}

void FDPanel::onBtn() {
  if (Tap(fdSlider, Threshold())) RequestVideo(VideoTag, true);
}

void FDPanel::onDele() {
  UIManager::Instance().HidePanel<FDPanel>();
}

void QuorbelinFDPanel::Init() {
  btnMax = PrizeDraw::Uniform(7, 9);
  StartRoutine(ReduceProgress(fdSlider));
  engine::Ref<QuorbelinFDPanel> self(this);
  if (openBtn)
    openBtn->AddClickListener([self] {
      if (self) self->onBtn();
    });
}

void QuorbelinFDPanel::onBtn() {
  // Integer division makes the goal step: btnMax 7 or 8 gives 2 × 2 = 4 presses, 9 gives 3 × 2 =
  // 6.
  if (Tap(fdSlider, Threshold())) RequestVideo(FDPanel::VideoTag, false);
}
