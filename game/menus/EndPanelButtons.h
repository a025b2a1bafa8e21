#pragma once
// The restart and home buttons the end-of-level and pause panels share: each press makes its move,
// then plays the button sound.
#include "engine/ui/Button.h"
#include "game/menus/Listeners.h"
#include "game/menus/MenuFlow.h"

namespace ps::game {

// `writeSceneName`: the restart records the active level first (see MenuFlow::Restart).
inline void ListenRestartAndHome(Listeners& listeners, Button* restart, Button* home, bool writeSceneName) {
    listeners.Click(restart, [writeSceneName] {
        MenuFlow::Restart(writeSceneName);
        MenuFlow::PlayButton();
    });
    listeners.Click(home, [] {
        MenuFlow::GoHome();
        MenuFlow::PlayButton();
    });
}

} // namespace ps::game
