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
    // Each type describes its own fields (Describe, next to the class).
    registry.Register<BKMusic>("BKMusic");
    registry.Register<AudioEffect>("AudioEffect");

    registry.Register<LanguageManager>("LanguageManager");
    registry.Register<LanguageTextComponent>("LanguageTextComponent");
    registry.Register<LanguageImageComponent>("LanguageImageComponent");
}

} // namespace ps::game
