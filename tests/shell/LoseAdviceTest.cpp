// The lose card's advice: each way a run can fail gets its own words in both shell languages;
// a fallen boss comes first, and a landing that held only fell short of the clear score says so.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "masterdata/NewLanguageManager.h"
#include "shell/panels/LoseAdvice.h"

namespace {

TEST(LoseAdvice, EveryWayOfFailingHasItsOwnWordsInBothLanguages) {
  const Language before = NewLanguageManager::mLanguage;
  for (Language language : {Language::Chinese, Language::English}) {
    NewLanguageManager::mLanguage = language;
    std::set<std::string> texts;
    for (RunVerdict v : {RunVerdict::NoJump, RunVerdict::NoTuck, RunVerdict::OpenedEarly,
                         RunVerdict::OpenedLate, RunVerdict::HeadFirst, RunVerdict::Crashed}) {
      const std::string text = LoseAdvice::Text(v, false, false, false);
      EXPECT_FALSE(text.empty()) << RunVerdictName(v);
      texts.insert(text);
    }
    texts.insert(LoseAdvice::Text(RunVerdict::Landed, true, false, true));   // score short
    texts.insert(LoseAdvice::Text(RunVerdict::Landed, false, true, false));  // the boss fell
    texts.insert(LoseAdvice::Text(RunVerdict::Running, false, false, false));
    EXPECT_EQ(texts.size(), 9u) << "no two ways share their advice";
  }
  NewLanguageManager::mLanguage = Language::English;
  EXPECT_EQ(LoseAdvice::Text(RunVerdict::OpenedLate, false, false, false),
            "Opened too late: let go as you come round");
  EXPECT_EQ(LoseAdvice::Text(RunVerdict::OpenedLate, false, true, false),
            LoseAdvice::Text(RunVerdict::Landed, true, true, true))
      << "a fallen boss is what the card names first";
  NewLanguageManager::mLanguage = before;
}

}  // namespace
