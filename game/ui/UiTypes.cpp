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

    registry.Register<LanguageManager>("LanguageManager");
    registry.Register<LanguageTextComponent>("LanguageTextComponent")
        .Field("mText", &LanguageTextComponent::mText)
        .Field("ChineseText", &LanguageTextComponent::ChineseText)
        .Field("EnglishText", &LanguageTextComponent::EnglishText)
        .Field("TextArr", &LanguageTextComponent::TextArr)
        .Field("TextArr2", &LanguageTextComponent::TextArr2);
    registry.Register<LanguageImageComponent>("LanguageImageComponent")
        .Field("mImage", &LanguageImageComponent::mImage)
        .Field("ChineseSprite", &LanguageImageComponent::ChineseSprite)
        .Field("EnglishSprite", &LanguageImageComponent::EnglishSprite);
}

} // namespace ps::game
