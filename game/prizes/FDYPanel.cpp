/*
 * Runs the bag-catching game: an opening form gives way to the rain form, and each caught bag
 * reaches OnBtnClick. At btnMax catches one video is requested, the rain is cleared and the panel
 * hides. Unlike a draining gauge, btnNum only grows until it is reset at the goal. Game time is
 * frozen on show and given back on hide or destruction.
 */
#include "game/prizes/FDYPanel.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/host/AdShow.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/QOperate.h"
#include "game/prizes/LuckyBag.h"
#include "game/prizes/PrizeDraws.h"
#include "game/ui/BKMusic.h"
#include "game/ui/SoundPaths.h"
#include "game/ui/UIManager.h"

namespace ps::game {

namespace {
void PlaySound(std::string_view path) {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(path));
}
} // namespace

void FDYPanel::Init() {
    btnMax = PrizeDraws::BagTaps();
    StartRoutine(LuckyBag::CloseButton(closeBtn ? Ref<SceneObject>(closeBtn->gameObject()) : Ref<SceneObject>(),
                                       closeBtnTime, fadeTime));
    // The panel starts on the opening form; StartRain swaps the two, and either start button may
    // call it.
    if (SceneObject* o = OpenForm.Get()) o->SetActive(true);
    if (SceneObject* o = FDYForm.Get()) o->SetActive(false);
    hooks_.Add(closeBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        PlaySound(SoundPaths::kButton);
    });
    hooks_.Add(openBtn.Get(), [this] { StartRain(); });
    hooks_.Add(formBtn.Get(), [this] { StartRain(); });
}

void FDYPanel::StartRain() {
    if (SceneObject* o = OpenForm.Get()) o->SetActive(false);
    if (SceneObject* o = FDYForm.Get()) o->SetActive(true);
    PlaySound(SoundPaths::kButton);
}

void FDYPanel::ShowPanel() {
    BasePanel::ShowPanel();
    StartRoutine(LuckyBag::Theme(fdItem));
    time_.Freeze();
}

// The close button and a finished catch both end here, so leftover rain objects are destroyed and
// time is given back on either route.
void FDYPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    LuckyBag::DestroyTagged(QOperate::kRainTag);
    time_.GiveBack();
}

void FDYPanel::OnDestroy() { time_.GiveBack(); }

void FDYPanel::OnBtnClick() {
    // Bags caught during the fade-out are ignored, as are those after the request.
    if (requested_ || isHiding()) return; // one request per panel
    btnNum += 1;
    Log::Info("福袋雨:" + std::to_string(btnNum));
    AdShow::AdVibShort();
    PlaySound(SoundPaths::kFDBtn);
    // With btnMax 5, catches one to four only count; the fifth goes on to the request.
    if (btnNum < btnMax) return;
    btnNum = 0;
    requested_ = true;
    LuckyBag::RequestVideo(QOperate::LBR);
    onDele();
}

// The rain is cleared first, while the panel is still up, and only then is the hide started.
void FDYPanel::onDele() {
    if (RainAnime* rain = rainAnime.Get()) rain->ClearBtn();
    UIManager::Instance().HidePanel(kPanelName);
}

void FDYPanel::GetReward() { LuckyBag::GetReward(); }

void FDYPanel::Describe(TypeBuilder<FDYPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("rainAnime", &FDYPanel::rainAnime)
        .Field("fdItem", &FDYPanel::fdItem)
        .Field("closeBtn", &FDYPanel::closeBtn)
        .Field("openBtn", &FDYPanel::openBtn)
        .Field("formBtn", &FDYPanel::formBtn)
        .Field("OpenForm", &FDYPanel::OpenForm)
        .Field("FDYForm", &FDYPanel::FDYForm)
        .Field("btnMax", &FDYPanel::btnMax)
        .Field("closeBtnTime", &FDYPanel::closeBtnTime);
}

} // namespace ps::game
