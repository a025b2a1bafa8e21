/*
 * Moves between the consent scene and the start scene, and passes the policy and quit requests to
 * the host. Agreeing stores the same consent value the consent screen checks, then opens the game
 * directly, without the health advice. The routes are reached through named messages, apart from
 * the optional pass on first activation.
 */
#include "game/host/QPrivacyPolicy.h"

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/platform/SaveStore.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/state/SaveKeys.h"

namespace ps::game {

void QPrivacyPolicy::OnFirstActivate() {
    if (passOnAtStart) openGame();
}

void QPrivacyPolicy::openGame() { SceneLoader::LoadScene(1); }
// The scene is loaded by the message target's own name, so the consent scene and that target must
// keep the same name.
void QPrivacyPolicy::showPPScene() { SceneLoader::LoadScene(std::string(HostTargets::QPrivacyPolicy.name)); }
void QPrivacyPolicy::showPP() { ClientIdeSystem::Control(ClientIde::Yscl); }
void QPrivacyPolicy::onExit() { ClientIdeSystem::Control(ClientIde::Quit); }

void QPrivacyPolicy::onEnter() {
    SaveStore& store = SaveStore::Current();
    store.SetString(std::string(SaveKeys::kPrivacyAgreed), std::string(SaveKeys::kPrivacyAgreedValue));
    // Saving comes before the scene change so that the agreement is already stored when the next
    // scene starts.
    store.Save();
    openGame();
}

void QPrivacyPolicy::DeclareMessages(MessageTable& t) {
    t.On(HostTargetMessages::openGame, &QPrivacyPolicy::openGame)
        .On(HostTargetMessages::showPPScene, &QPrivacyPolicy::showPPScene)
        .On("showPP", &QPrivacyPolicy::showPP)
        .On("onExit", &QPrivacyPolicy::onExit)
        .On("onEnter", &QPrivacyPolicy::onEnter);
}

void QPrivacyPolicy::Describe(TypeBuilder<QPrivacyPolicy>& b) {
    b.Field("view", &QPrivacyPolicy::view).Field("passOnAtStart", &QPrivacyPolicy::passOnAtStart);
}

} // namespace ps::game
