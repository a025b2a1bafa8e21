#pragma once
// The dialog a weapon opens when it runs dry (and the gun shop uses for its purchase message): it
// shows the opener's message; OK asks for the rewarded video "buy" and, once watched, refills the
// weapon the offer named and hides; the close button hides with no video.
//
// The offer itself (gunsBool, the weapon identifier str, the message) lives in the game session, so
// an opener sees it whether or not the panel exists. The video's answer holds only the identifier:
// it pays through the player alive when it arrives and never touches the panel, which may be gone.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/economy/RewardVideo.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class MsgPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "MsgPanel";
    static void Describe(TypeBuilder<MsgPanel>& b);

    Ref<Text> message; // the opener's text
    Ref<Button> okBtm;  // watch the video
    Ref<Button> noBtm;  // close

    void Init() override;
    void ShowPanel() override;
    void HidePanel(std::function<void()> cellBack) override;
    void OnDestroy() override;

    // OK: the video for the named weapon, or only a close outside a level (no weapon named, no player).
    void addAmmo();
    void Close();

private:
    std::vector<std::pair<Ref<Button>, int>> listeners_;
    RewardVideo video_; // a second press while the video is on its way asks nothing
};

} // namespace ps::game
