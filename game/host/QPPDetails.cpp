/*
 * Fits the details view to the screen's orientation once, then serves show requests. show() only
 * asks the host for the text; the view becomes visible in OnPrivacyText, when the answer arrives,
 * and is scrolled to the top both at once and through a delayed call.
 */
#include "game/host/QPPDetails.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"

namespace ps::game {

void QPPDetails::OnFirstActivate() {
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>()) {
        // A 1920 by 1080 screen matches height against 1024 by 576; a 1080 by 1920 one matches
        // width against 576 by 1024. A square screen counts as upright.
        const bool wide = Screen::width() > Screen::height();
        scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
        scaler->referenceResolution = wide ? Vec2{1024, 576} : Vec2{576, 1024};
    }
}

void QPPDetails::show() {
    // The handle lets an answer that comes after this object is gone do nothing.
    Ref<QPPDetails> self(this);
    ClientIdeSystem::Control(ClientIde::YsclVal, TextCallback([self](const std::string& text) {
        if (QPPDetails* d = self.Get()) d->OnPrivacyText(text);
    }));
}

void QPPDetails::OnPrivacyText(const std::string& text) {
    if (text != "-1")
        if (Text* t = contetText.Get()) t->SetText(text);
    if (SceneObject* v = View.Get()) v->SetActive(true);
    ScrollToTop();
    // The view has just been switched on: once its layout has caught up with the new text, again.
    CallLater("ScrollToTop", 0);
}

void QPPDetails::ScrollToTop() {
    if (ScrollView* s = scrollView.Get()) s->ScrollToTop();
}

void QPPDetails::hide() {
    if (SceneObject* v = View.Get()) v->SetActive(false);
}

void QPPDetails::DeclareMessages(MessageTable& t) {
    // "ScrollToTop" is registered because the delayed call in OnPrivacyText finds it by this name.
    t.On("show", &QPPDetails::show).On("hide", &QPPDetails::hide).On("ScrollToTop", &QPPDetails::ScrollToTop);
}

void QPPDetails::Describe(TypeBuilder<QPPDetails>& b) {
    b.Field("contetText", &QPPDetails::contetText)
        .Field("View", &QPPDetails::View)
        .Field("scrollView", &QPPDetails::scrollView);
}

} // namespace ps::game
