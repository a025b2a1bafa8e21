#pragma once
// The in-game privacy details view: the host receiver creates it as its child at start, so it lives
// for the whole run. show() asks the host for the privacy text (the answer "-1" keeps the built-in
// one), shows the view and scrolls it to the top; hide() hides it.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps {
class Text;
class ScrollView;
} // namespace ps

namespace ps::game {

class QPPDetails : public Behaviour {
public:
    static void Describe(TypeBuilder<QPPDetails>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(QPPDetails)

    Ref<Text> contetText;
    Ref<SceneObject> View;
    Ref<ScrollView> scrollView;

    void OnFirstActivate() override;
    void show();
    void hide();
    // The host's answer to show().
    void OnPrivacyText(const std::string& text);
    void ScrollToTop();
};

} // namespace ps::game
