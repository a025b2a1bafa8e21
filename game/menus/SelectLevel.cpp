/*
 * Numbers and locks the level buttons once, on first activation, then handles their clicks. The
 * map and its mission scene come from Static, which must be set before this scene opens. A click
 * passes through the lock check and the brawn payment before the loading bar starts.
 */
#include "game/menus/SelectLevel.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuFlow.h"
#include "game/menus/SelectCards.h"
#include "game/state/SaveKeys.h"
#include "game/state/Static.h"

namespace ps::game {

using SelectCards::Child;

namespace {
constexpr int kNumberText = 0, kLockIcon = 1;
}

void SelectLevel::DeclareMessages(MessageTable& t) {
    t.On("clickLevel", &SelectLevel::clickLevel);
    t.On("clickBack", &SelectLevel::clickBack);
}

void SelectLevel::OnFirstActivate() {
    arrButton = Ref<SceneObject>(Child(world().FindPath("Canvas/Image/Panel"), 0));
    if (!arrButton) Log::Error("SelectLevel: no level buttons below Canvas/Image/Panel");
    // With nothing saved the pass is 1, so a new player finds the first level of the map open.
    levelPass = SaveStore::Current().GetInt(SaveKeys::Numbered(SaveKeys::kLevelPassMap, Static::mapCurrent), 1);
    SceneObject* holder = arrButton.Get();
    const int buttons = holder ? holder->transform().childCount() : 0;
    for (int j = 0; j < buttons; ++j) {
        SceneObject* button = Child(holder, j);
        if (Text* t = SelectCards::TextOf(Child(button, kNumberText))) t->SetText(std::to_string(j + 1));
        // Index j stands for level j + 1. With a pass of 3, j = 2 gives 3 < 3 and no lock, while j
        // = 3 gives 3 < 4 and a lock.
        SelectCards::SetActive(Child(button, kLockIcon), levelPass < j + 1);
        // Locked buttons are wired too; clickLevel does the refusing.
        listeners_.Click(button ? button->GetComponent<Button>() : nullptr, [this, j] { clickLevel(j + 1); });
    }
}

void SelectLevel::clickLevel(int level) {
    if (levelPass < level) return; // locked: nothing at all
    Static::level = level;
    const std::string destination = Static::sceneMissionName;
    Static::sceneName = destination;
    // Without a brawn the choice stays in Static, but no scene is loaded.
    if (!MenuFlow::SpendBrawn()) return;
    MenuFlow::GoThroughBar(destination);
    MenuFlow::PlayButton();
}

void SelectLevel::clickBack() {
    MenuFlow::GoThroughBar("selectmapmission");
    MenuFlow::PlayButton();
}

} // namespace ps::game
