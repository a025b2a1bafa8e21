#include "game/host/QPrivacyPolicy.h"

#include "engine/content/SceneLoader.h"

namespace ps::game {

void QPrivacyPolicy::openGame() { SceneLoader::LoadScene(1); }
void QPrivacyPolicy::showPPScene() { SceneLoader::LoadScene("QPrivacyPolicy"); }

} // namespace ps::game
