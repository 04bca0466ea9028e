/*
 * Swaps a UiImage's sprite between two stored pictures; the image is looked up on the owner and,
 * once found, remembered.
 */
#include "masterdata/LanguageImageComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"

// mImage is left null, as the source's pointer refers to another object's image.
LanguageImageComponent::LanguageImageComponent(const LanguageImageComponent& other)
    : engine::CopyableComponent<LanguageImageComponent>(other),
      ChineseSprite(other.ChineseSprite),
      EnglishSprite(other.EnglishSprite) {}

void LanguageImageComponent::ChangLanguage(Language language) {
  if (!mImage) mImage = Owner().GetComponent<engine::UiImage>();
  if (!mImage) {
    engine::Log::Warning("LanguageImageComponent on \"" + Owner().Name() + "\" has no image");
    return;
  }
  mImage->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}
