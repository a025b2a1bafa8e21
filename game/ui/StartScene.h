#pragma once
// The start scene's entry: first-run switch defaults (once per installation), time running, the start
// screen and the menu music.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "game/state/SaveKeys.h"

namespace ps::game {

class StartScene : public Behaviour {
public:
    static void Describe(TypeBuilder<StartScene>& b);
    std::string firstValueName{SaveKeys::kFirstMusicTestValue};
    void OnFirstActivate() override;
};

} // namespace ps::game
