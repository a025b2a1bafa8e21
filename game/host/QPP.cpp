/*
 * Takes the player from consent to the start scene. A stored agreement or the agree button leads
 * to openGame, which tells the host the game is entered and shows the health advice; the advice
 * requests the channel profile and schedules the scene load by message name. The profile answer
 * and the timer are independent, so neither waits for the other. The remaining buttons only pass a
 * request on to the host or to the details view.
 */
#include "game/host/QPP.h"

#include "engine/content/SceneLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/SceneTargets.h"
#include "game/state/SaveKeys.h"

namespace ps::game {
namespace {

void SetActive(const Ref<SceneObject>& o, bool active) {
    if (SceneObject* p = o.Get()) p->SetActive(active);
}

// Shows a label with its text, or leaves it hidden when the text is empty.
void ShowLabel(const Ref<SceneObject>& o, const std::string& text) {
    SceneObject* p = o.Get();
    if (!p || text.empty()) return;
    if (Text* t = p->GetComponent<Text>()) t->SetText(text);
    p->SetActive(true);
}

} // namespace

void QPP::OnFirstActivate() {
    SetActive(hdView, false);
    // A missing key reads as an empty string, and any value other than the agreed one shows the
    // prompt.
    if (SaveStore::Current().GetString(std::string(SaveKeys::kPrivacyAgreed), "") == SaveKeys::kPrivacyAgreedValue) {
        openGame();
        return;
    }
    SetActive(ppView, true);
}

void QPP::openGame() {
    ClientIdeSystem::Control(ClientIde::EnterGame);
    showHealthAdvice();
}

void QPP::showHealthAdvice() {
    // The badge and labels are hidden before the profile is requested, since ApplyProfile only
    // ever switches them on. Hiding them after the request would wipe out an answer given during
    // the call.
    SetActive(ppView, false);
    SetActive(AGE, false);
    SetActive(SCI_author, false);
    SetActive(SCI_number, false);
    SetActive(hdView, true);
    // The profile may come after this scene is gone (or never): it then touches nothing.
    Ref<QPP> self(this);
    ClientIdeSystem::Control(ClientIde::ChannelInfo, ChannelCallback([self](const ChannelObj& profile) {
        if (QPP* q = self.Get()) q->ApplyProfile(profile);
    }));
    // The advice can be requested again by message while the timer runs; the check keeps the first
    // deadline and avoids a second scene load.
    if (!IsCallLaterPending("JumpGameScene")) CallLater("JumpGameScene", adviceSeconds);
}

void QPP::ApplyProfile(const ChannelObj& profile) {
    const int age = profile.AGE;
    // A rating without its picture (a short list) shows no badge rather than reading past the list.
    if (age >= 1 && age <= 4 && size_t(age) <= AGEImgArr.size() && !AGEImgArr[size_t(age - 1)].empty()) {
        if (SceneObject* badge = AGE.Get()) {
            if (Image* img = badge->GetComponent<Image>()) img->sprite = AGEImgArr[size_t(age - 1)];
            badge->SetActive(true);
        }
    } else if (age >= 1 && age <= 4) {
        Log::Warning("QPP: no badge picture for age rating " + std::to_string(age));
    }
    ShowLabel(SCI_author, profile.SCIauthor);
    ShowLabel(SCI_number, profile.SCInumber);
}

void QPP::showPP() { ClientIdeSystem::Control(ClientIde::Yscl); }

void QPP::onExit() { ClientIdeSystem::Control(ClientIde::Quit); }

void QPP::onEnter() {
    SaveStore& store = SaveStore::Current();
    store.SetString(std::string(SaveKeys::kPrivacyAgreed), std::string(SaveKeys::kPrivacyAgreedValue));
    // The agreement is saved before the game opens, so that the next start finds it in
    // OnFirstActivate and skips the prompt.
    store.Save();
    openGame();
}

void QPP::JumpGameScene() { SceneLoader::LoadScene(1); }

void QPP::showDetails() {
    if (SendToFirst(world(), "QPPDetails", "show") != SendResult::Delivered)
        Log::Error("QPP: no privacy details view beside the host receiver");
}

void QPP::DeclareMessages(MessageTable& t) {
    // These names are the link to callers that use text: CallLater looks for "JumpGameScene", so
    // renaming it here alone would stop the advice from moving on.
    t.On("openGame", &QPP::openGame)
        .On("showHealthAdvice", &QPP::showHealthAdvice)
        .On("showPP", &QPP::showPP)
        .On("onExit", &QPP::onExit)
        .On("onEnter", &QPP::onEnter)
        .On("JumpGameScene", &QPP::JumpGameScene)
        .On("showDetails", &QPP::showDetails);
}

void QPP::Describe(TypeBuilder<QPP>& b) {
    b.Field("ppView", &QPP::ppView)
        .Field("hdView", &QPP::hdView)
        .Field("AGE", &QPP::AGE)
        .Field("SCI_author", &QPP::SCI_author)
        .Field("SCI_number", &QPP::SCI_number)
        .ResourceName("AGEImgArr", &QPP::AGEImgArr, "sprite")
        .Field("adviceSeconds", &QPP::adviceSeconds);
}

} // namespace ps::game
