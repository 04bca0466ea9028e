/*
 * Writes the score lines for a result card from the game UI's values, skipping a label that is
 * null.
 */
#include "shell/panels/ResultTexts.h"

#include "shell/ads/AdShow.h"

void ResultTexts::Fill(const IInGameUI* ui, engine::UiLabel* highScore,
                       engine::UiLabel* targetScore) {
  // Without a game UI the values fall back to 0, giving "Score: 0   Best: 0".
  const int score = ui ? ui->GetScore() : 0;
  const int clear = ui ? ui->GetClearScore() : 0;
  const int best = ui ? ui->GetBestScore() : 0;
  if (highScore)
    highScore->SetText(AdShow::AdFanYi("得分: ", "Score: ") + std::to_string(score) +
                       AdShow::AdFanYi("   最高: ", "   Best: ") + std::to_string(best));
  if (targetScore)
    targetScore->SetText(AdShow::AdFanYi("目标得分: ", "TargetScore:") + std::to_string(clear));
}
