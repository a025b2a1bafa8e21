#pragma once
// Pages of numbered level buttons for the wallet's level counter: the first `Levels` are open, the
// rest padlocked. An open level costs a brawn and re-enters the stored level scene through the relay
// "LoadScene". The page arrows wrap around.
#include <functional>
#include <string_view>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "game/menus/Listeners.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class LevelPanel : public BasePanel {
public:
    static constexpr std::string_view kPanelName = "LevelPanel";
    static void Describe(TypeBuilder<LevelPanel>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(LevelPanel)

    std::vector<Ref<SceneObject>> levelButtons; // each: a button, its lock icon as second child
    std::vector<Ref<SceneObject>> pages;
    Ref<Button> CloseBtn;
    int pageIndex = 0;

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override { listeners_.Clear(); }

    void GetClickLevelID(int levelID);
    void UnLocked();
    void SetUnLockingStatus();
    void PagePrev();
    void PageNext();

private:
    void LockAll();
    void ShowPage();
    Listeners listeners_;
};

} // namespace ps::game
