/*
 * Writes both result lines; without a view-model both scores show as 0, and a null label is
 * skipped without affecting the other.
 */
#include "shell/panels/ResultTexts.h"

#include "shell/ads/AdShow.h"

void ResultTexts::Fill(const IInGameUI* ui, engine::UiLabel* highScore,
                       engine::UiLabel* targetScore) {
  const int score = ui ? ui->GetScore() : 0;
  const int clear = ui ? ui->GetClearScore() : 0;
  if (highScore)
    highScore->SetText(AdShow::AdFanYi("最高得分: ", "HighScore:") + std::to_string(score));
  if (targetScore)
    targetScore->SetText(AdShow::AdFanYi("目标得分: ", "TargetScore:") + std::to_string(clear));
}
