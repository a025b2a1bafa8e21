#include "game/ui/LanguageImageComponent.h"

#include "engine/core/SceneObject.h"
#include "game/ui/LanguageManager.h"

namespace ps::game {

void LanguageImageComponent::OnActivate() { ChangLanguage(LanguageManager::mLanguage); }

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = owner()->GetComponent<Image>();
    Image* image = mImage.Get();
    if (!image) return;
    image->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

} // namespace ps::game
