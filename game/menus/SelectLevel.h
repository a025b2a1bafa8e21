#pragma once
// The mission level choice: the numbered buttons of the chosen map (below "Canvas/Image/Panel"; a
// button: number text at child 0, lock icon at child 1), open up to the map's level pass. An open
// level costs a brawn and loads the map's mission scene; a locked one does nothing.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/menus/Listeners.h"

namespace ps::game {

class SelectLevel : public Behaviour {
public:
    static void Describe(TypeBuilder<SelectLevel>&) {}
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(SelectLevel)

    Ref<SceneObject> arrButton; // the button holder
    int levelPass = 1;

    void OnFirstActivate() override;
    void OnDestroy() override { listeners_.Clear(); }

    void clickLevel(int level);
    void clickBack();

private:
    Listeners listeners_;
};

} // namespace ps::game
