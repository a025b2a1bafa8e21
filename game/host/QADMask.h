#pragma once
// A full-screen dim view over the game while the host shows an ad. The host's abMask reaches it by
// its registered type name; whatever the text says, the view is hidden (the host draws its own).
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "game/host/HostTargets.h"

namespace ps::game {

class QADMask : public Behaviour {
public:
    static void Describe(TypeBuilder<QADMask>& b);
    static void DeclareMessages(MessageTable& t) { t.On(HostTargetMessages::Show, &QADMask::Show); }
    PS_MESSAGES(QADMask)

    Ref<SceneObject> View;

    void OnFirstActivate() override;
    void Show(const std::string& val);
};

} // namespace ps::game
