#pragma once
// A skin unlocked by a rewarded video: state 0 shows its unlock button, 1 its unlocked marker; any
// other state (2, in use, included) keeps the authored look. Its button calls the unlock-skin shop
// it sits in.
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "game/economy/ButtonWiring.h"

namespace ps::game {

class UnlockSkinItem : public Behaviour {
public:
    static void Describe(TypeBuilder<UnlockSkinItem>& b);

    int id = 0;
    int state = 0;
    Ref<Button> unlockBtn;
    Ref<Button> unlockedBtn; // a marker only

    void UpdateState(int newState);
    void OnFirstActivate() override;
    void OnDestroy() override { wiring_.Clear(); }

private:
    ButtonWiring wiring_;
};

} // namespace ps::game
