/*
 * Picks one of two stored texts, turns its break marks into line breaks and puts the result into
 * the owner's label. Enabling the component also expands short Chinese words.
 */
#include "masterdata/LanguageTextComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiLabel.h"
#include "masterdata/NewLanguageManager.h"

// Paired by index with TextArr2: "加载" at index 2 becomes "加载中".
const std::array<std::string, 6> LanguageTextComponent::TextArr = {"对", "不",   "加载",
                                                                   "戏", "附件", "范围"};
const std::array<std::string, 6> LanguageTextComponent::TextArr2 = {"确定", "取消", "加载中",
                                                                    "开始", "配件", "开始射击"};

LanguageTextComponent::LanguageTextComponent(const LanguageTextComponent& other)
    : engine::CopyableComponent<LanguageTextComponent>(other),
      ChineseText(other.ChineseText),
      EnglishText(other.EnglishText) {}

void LanguageTextComponent::ReplaceShortWord(std::string& text) {
  for (std::size_t i = 0; i < TextArr.size(); ++i) {
    if (text == TextArr[i]) text = TextArr2[i];
  }
}

std::string LanguageTextComponent::WithLineBreaks(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The length test comes first, so a backslash at the very end is copied as it is.
    if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += '\n';
      ++i;
    } else {
      out += text[i] == '*' ? '\n' : text[i];
    }
  }
  return out;
}

void LanguageTextComponent::OnEnable() {
  // Must precede ChangLanguage, which does not expand words. The result is written back to
  // ChineseText; enabling again changes nothing, as no long text is itself a short word.
  ReplaceShortWord(ChineseText);
  ChangLanguage(NewLanguageManager::mLanguage);
}

void LanguageTextComponent::ChangLanguage(Language language) {
  if (!mText) mText = Owner().GetComponent<engine::UiLabel>();
  if (!mText) {
    engine::Log::Warning("LanguageTextComponent on \"" + Owner().Name() + "\" has no label");
    return;
  }
  mText->SetText(WithLineBreaks(language == Language::Chinese ? ChineseText : EnglishText));
}
