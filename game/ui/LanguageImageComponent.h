#pragma once
// An authored picture in both languages: shows the Chinese or the English sprite, picked again on every
// activation (so a picture made or shown after the scene load shows the run's language too).
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/state/Language.h"

namespace ps::game {

class LanguageImageComponent : public Behaviour {
public:
    static void Describe(TypeBuilder<LanguageImageComponent>& b);

    Ref<Image> mImage; // the image on the same object, looked up when first needed
    std::string ChineseSprite;
    std::string EnglishSprite;

    void OnActivate() override;
    void ChangLanguage(Language language);
};

} // namespace ps::game
