#pragma once
// An authored picture in both languages: shows the Chinese or the English sprite.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "game/state/Language.h"

namespace ps::game {

class LanguageImageComponent : public Behaviour {
public:
    Ref<Image> mImage; // the image on the same object, looked up when first needed
    std::string ChineseSprite;
    std::string EnglishSprite;

    void ChangLanguage(Language language);
};

} // namespace ps::game
