#pragma once
// A developer screen for checking the host shell by hand or from a scripted session: one button
// asks for a rewarded video, one for the channel profile, and the answers are shown and logged.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace ps::game {

class DevHostPanel : public Behaviour {
public:
    static void Describe(TypeBuilder<DevHostPanel>& b);

    Ref<Button> videoButton;
    Ref<Button> channelButton;
    Ref<Text> statusText;

    void OnFirstActivate() override;
    void OnDestroy() override;

    void RequestVideo();
    void RequestChannel();

private:
    void Show(const std::string& line);
    int videoListener_ = -1;
    int channelListener_ = -1;
};

} // namespace ps::game
