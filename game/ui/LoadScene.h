#pragma once
// The relay scene "LoadScene": re-enters the level scene stored under "LevelSceneName" through the
// loading bar. A stored name that is empty, unknown or another relay would strand the player on an
// empty scene: it is logged as an error and the bar leads to "menu" instead.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class LoadScene : public Behaviour {
public:
    static void Describe(TypeBuilder<LoadScene>&) {}
    void OnFirstActivate() override;
    // The scene the relay leads to for a stored name.
    static std::string Destination(const std::string& stored);
};

} // namespace ps::game
