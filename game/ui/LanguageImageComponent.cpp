#include "game/ui/LanguageImageComponent.h"

#include "engine/core/SceneObject.h"

namespace ps::game {

void LanguageImageComponent::ChangLanguage(Language language) {
    if (!mImage) mImage = owner()->GetComponent<Image>();
    Image* image = mImage.Get();
    if (!image) return;
    image->sprite = language == Language::Chinese ? ChineseSprite : EnglishSprite;
}

} // namespace ps::game
