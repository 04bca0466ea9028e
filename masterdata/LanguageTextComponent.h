#pragma once
// Shows the Chinese or the English text of a shell label. Follows the shell language when its
// scene finishes loading (NewLanguageManager) and each time it becomes enabled, so labels of
// panels created later are translated too.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "masterdata/Language.h"

namespace engine {
class UiLabel;
}

class LanguageTextComponent : public engine::CopyableComponent<LanguageTextComponent> {
 public:
  LanguageTextComponent() = default;
  // A copy finds its own label.
  LanguageTextComponent(const LanguageTextComponent& other);

  std::string ChineseText;
  std::string EnglishText;

  // Puts the text for `language` into the label on this object (logged when there is none).
  void ChangLanguage(Language language);

  // Short Chinese words that stand for longer button texts ("对" shows "确定"): the first pair
  // whose word equals `text` replaces it. No replacement occurs among the words themselves.
  static void ReplaceShortWord(std::string& text);
  // Every backslash followed by "n", then every "*", becomes a line break.
  static std::string WithLineBreaks(const std::string& text);

  const char* TypeName() const override { return "LanguageTextComponent"; }

 protected:
  void OnEnable() override;

 private:
  static const std::array<std::string, 6> TextArr;
  static const std::array<std::string, 6> TextArr2;
  engine::UiLabel* mText = nullptr;
};
