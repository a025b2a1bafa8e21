#include "game/ui/UiTypes.h"

#include "engine/content/TypeRegistry.h"
#include "game/ui/AudioEffect.h"
#include "game/ui/BKMusic.h"
#include "game/ui/BarPanel.h"
#include "game/ui/BasePanel.h"
#include "game/ui/ButtonAnime.h"
#include "game/ui/CoverPicture.h"
#include "game/ui/FDScene.h"
#include "game/ui/FDYScene.h"
#include "game/ui/IconSet.h"
#include "game/ui/LoadHomeScene.h"
#include "game/ui/LoadPanel.h"
#include "game/ui/LoadScene.h"
#include "game/ui/Loading.h"
#include "game/ui/MenuScene.h"
#include "game/ui/PanelOpener.h"
#include "game/ui/StandInPanel.h"
#include "game/ui/StartPanel.h"
#include "game/ui/StartScene.h"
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

    // Panels: the base first, since every panel keeps its fields.
    registry.Register<BasePanel>("BasePanel");
    registry.Register<BarPanel>("BarPanel");
    registry.Register<StartPanel>("StartPanel");
    registry.Register<LoadPanel>("LoadPanel");
    registry.Register<StandInPanel>("StandInPanel");
    registry.Register<ButtonAnime>("ButtonAnime");
    registry.Register<PanelOpener>("PanelOpener");
    registry.Register<CoverPicture>("CoverPicture");

    // The scenes' entry behaviours.
    registry.Register<StartScene>("StartScene");
    registry.Register<MenuScene>("MenuScene");
    registry.Register<LoadScene>("LoadScene");
    registry.Register<LoadHomeScene>("LoadHomeScene");
    registry.Register<Loading>("Loading");
    registry.Register<FDScene>("FDScene");
    registry.Register<FDYScene>("FDYScene");

    // Icons are sprites that panel files name: drawn before any file is read.
    RegisterIcons();
}

} // namespace ps::game
