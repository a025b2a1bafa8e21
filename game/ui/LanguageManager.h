#pragma once
// Decides the language once per run from the device language (Chinese for any Chinese variant, English
// for everything else; `--lang en|zh` overrides the device) and, after every scene load, applies it to
// every authored text and picture that carries a language component. Texts built at run time read
// mLanguage themselves. One manager for the whole run: later copies destroy themselves.
#include "engine/core/Behaviour.h"
#include "game/state/GameSession.h"
#include "game/state/Language.h"

namespace ps::game {

class LanguageManager : public Behaviour {
public:
    // Both live in the game session.
    static inline Language& mLanguage = GameSession::current.language; // English until a manager is created
    static inline bool& isLoad = GameSession::current.languageDecided;  // a manager has been created

    // Applies mLanguage to every language image and then every language text, active or not.
    static void ChangLanguge();

    void OnCreate() override;
    void OnDestroy() override;

private:
    int listener_ = -1;
};

} // namespace ps::game
