/*
 * Puts one of two sprite names on the image of the same object, by language. Activation and the
 * language manager's sweep after a scene load both end in ChangLanguage, so either may come first.
 */
#include "game/ui/LanguageImageComponent.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "game/ui/LanguageManager.h"

namespace ps::game {

void LanguageImageComponent::OnActivate() { ChangLanguage(LanguageManager::mLanguage); }

void LanguageImageComponent::ChangLanguage(Language language) {
    // Looked up here and not in OnActivate, because the manager's sweep also reaches inactive
    // objects.
    if (!mImage) mImage = owner()->GetComponent<Image>();
    Image* image = mImage.Get();
    if (!image) return;
    image->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

void LanguageImageComponent::Describe(TypeBuilder<LanguageImageComponent>& b) {
    // The pictures are sprite names, checked when the file is read.
    b.Field("mImage", &LanguageImageComponent::mImage)
        .ResourceName("ChineseSprite", &LanguageImageComponent::ChineseSprite, "sprite")
        .ResourceName("EnglishSprite", &LanguageImageComponent::EnglishSprite, "sprite");
}

} // namespace ps::game
