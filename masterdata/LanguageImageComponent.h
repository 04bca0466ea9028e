#pragma once
// Shows the Chinese or the English picture of a shell image. Follows the shell language only
// when a scene finishes loading (NewLanguageManager::ChangLanguge).
#include <memory>

#include "engine/core/Component.h"
#include "masterdata/Language.h"

namespace engine {
class UiImage;
class UiSprite;
}  // namespace engine

class LanguageImageComponent : public engine::CopyableComponent<LanguageImageComponent> {
 public:
  LanguageImageComponent() = default;
  // A copy finds its own image.
  LanguageImageComponent(const LanguageImageComponent& other);

  std::shared_ptr<const engine::UiSprite> ChineseSprite;
  std::shared_ptr<const engine::UiSprite> EnglishSprite;

  // Sets the image's sprite for `language` (logged when the object has no image).
  void ChangLanguage(Language language);

  const char* TypeName() const override { return "LanguageImageComponent"; }

 private:
  engine::UiImage* mImage = nullptr;
};
