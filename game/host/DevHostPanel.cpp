/*
 * Turns two button presses into host commands and puts each answer in the log and on the status
 * text. Activation attaches the listeners and destruction removes them by the ids kept in between.
 * The answers come back through callbacks, either during the send itself or later, and end in
 * Show.
 */
#include "game/host/DevHostPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/host/ChannelObj.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

void DevHostPanel::OnFirstActivate() {
    if (Button* b = videoButton.Get()) videoListener_ = b->onClick.AddListener([this] { RequestVideo(); });
    if (Button* b = channelButton.Get()) channelListener_ = b->onClick.AddListener([this] { RequestChannel(); });
    Show("ready");
}

void DevHostPanel::OnDestroy() {
    if (Button* b = videoButton.Get()) b->onClick.RemoveListener(videoListener_);
    if (Button* b = channelButton.Get()) b->onClick.RemoveListener(channelListener_);
}

void DevHostPanel::RequestVideo() {
    // The answer may come after the panel is gone, so the callback keeps a Ref and asks it again
    // on arrival. A null Get drops the answer.
    Ref<DevHostPanel> self(this);
    // With `test` true the name sent is "TestADShowVideo".
    ClientIdeSystem::Control("ADShowVideo", "Dev reward", true, BoolCallback([self](bool watched) {
        if (DevHostPanel* p = self.Get()) p->Show(watched ? "video watched: reward paid" : "video not watched: no reward");
    }));
}

void DevHostPanel::RequestChannel() {
    Ref<DevHostPanel> self(this);
    ClientIdeSystem::Control("onChannelInfo", ChannelCallback([self](const ChannelObj& c) {
        if (DevHostPanel* p = self.Get())
            p->Show("channel " + std::string(ToString(c.initChannel)) + " safeSize " + std::to_string(c.safeSize));
    }));
}

void DevHostPanel::Show(const std::string& line) {
    Log::Info("dev host: " + line);
    if (Text* t = statusText.Get()) t->SetText(line);
}

void DevHostPanel::Describe(TypeBuilder<DevHostPanel>& b) {
    b.Field("videoButton", &DevHostPanel::videoButton)
        .Field("channelButton", &DevHostPanel::channelButton)
        .Field("statusText", &DevHostPanel::statusText);
}

} // namespace ps::game
