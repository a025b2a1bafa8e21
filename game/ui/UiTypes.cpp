#include "game/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/AudioEffect.h"
#include "game/ui/BKMusic.h"
#include "game/ui/LanguageImageComponent.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/LanguageTextComponent.h"

namespace ps::game {

void RegisterUiTypes() {
    auto& registry = TypeRegistry::Instance();
    // The sound behaviours describe their own fields (Describe, next to the class).
    registry.Register<BKMusic>("BKMusic");
    registry.Register<AudioEffect>("AudioEffect");

    // The language components are still described here; their pictures are checked sprite names.
    registry.Register<LanguageManager>("LanguageManager");
    registry.Register<LanguageTextComponent>("LanguageTextComponent")
        .Field("mText", &LanguageTextComponent::mText)
        .Field("ChineseText", &LanguageTextComponent::ChineseText)
        .Field("EnglishText", &LanguageTextComponent::EnglishText)
        .Field("TextArr", &LanguageTextComponent::TextArr)
        .Field("TextArr2", &LanguageTextComponent::TextArr2);
    registry.Register<LanguageImageComponent>("LanguageImageComponent")
        .Field("mImage", &LanguageImageComponent::mImage)
        .ResourceName("ChineseSprite", &LanguageImageComponent::ChineseSprite, "sprite")
        .ResourceName("EnglishSprite", &LanguageImageComponent::EnglishSprite, "sprite");
}

} // namespace ps::game
