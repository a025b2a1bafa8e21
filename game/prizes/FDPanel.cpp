/*
 * Runs the tapping game of the lucky bag. Each tap in onBtn raises btnNum while the Drain routine
 * lowers it, and the slider shows btnNum as a share of btnMax. When the count reaches btnMax, one
 * video is requested and the panel hides itself. Opening freezes game time, and both hiding and
 * destruction give it back.
 */
#include "game/prizes/FDPanel.h"

#include <array>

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
struct ThemeText {
    const char *zhContext, *enContext, *zhButton, *enButton;
};
constexpr std::array<ThemeText, 4> kThemes = {{
    {"连续点击助力打开福袋!", "Quick click to help open the lucky bag!", "打开福袋", "OPEN"},
    {"连续点击助力打开礼盒!", "Quickly click to help open the treasure chest!", "打开礼盒", "OPEN"},
    {"连续点击给气球充气领取道具!", "Quickly inflate the balloon to get items!", "充 气", "OPEN"},
    {"连续点击摇一摇抽取神秘道具!", "Quickly click to get items!", "摇一摇", "OPEN"},
}};
void PlaySound(std::string_view path) {
    if (BKMusic* m = BKMusic::Instance()) m->PlaySound(std::string(path));
}
} // namespace

void FDPanel::Init() {
    // Replaces the btnMax set in the panel's data, so it has to come before Drain starts, which
    // tests it at once.
    btnMax = PrizeDraws::BagTaps();
    StartRoutine(LuckyBag::CloseButton(closeBtn ? Ref<SceneObject>(closeBtn->gameObject()) : Ref<SceneObject>(),
                                       closeBtnTime, fadeTime));
    StartRoutine(Drain());
    hooks_.Add(closeBtn.Get(), [] {
        UIManager::Instance().HidePanel(kPanelName);
        PlaySound(SoundPaths::kButton);
    });
    hooks_.Add(openBtn.Get(), [this] { onBtn(); });
}

void FDPanel::ShowPanel() {
    BasePanel::ShowPanel();
    for (Ref<SceneObject>& t : FdTypeObj)
        if (SceneObject* o = t.Get()) o->SetActive(false);
    fdIndex = PrizeDraws::BagTheme();
    // The theme object is optional: with fewer objects than themes nothing is animated, but the
    // texts below are still set.
    if (size_t(fdIndex) < FdTypeObj.size()) StartRoutine(LuckyBag::Theme(FdTypeObj[size_t(fdIndex)]));
    // The remainder keeps the lookup inside the table; an index of 5 would use entry 1.
    const ThemeText& text = kThemes[size_t(fdIndex) % kThemes.size()];
    if (Text* t = fdContext.Get()) t->SetText(AdShow::AdFanYi(text.zhContext, text.enContext));
    if (Text* t = fdBtnText.Get()) t->SetText(AdShow::AdFanYi(text.zhButton, text.enButton));
    time_.Freeze();
}

void FDPanel::HidePanel(std::function<void()> cellBack) {
    BasePanel::HidePanel(std::move(cellBack));
    LuckyBag::DestroyTagged(QOperate::kPropsTag);
    time_.GiveBack();
}

// Covers a panel destroyed without being hidden. After a normal hide this is a second GiveBack, so
// that call has to bear repeating.
void FDPanel::OnDestroy() { time_.GiveBack(); }

void FDPanel::SetGauge(float v) {
    if (Slider* s = fdSlider.Get()) s->SetValue(v);
}

void FDPanel::onBtn() {
    // Taps that land while the panel is fading out are dropped too.
    if (requested_ || isHiding()) return; // one request per panel
    btnNum += 1;
    AdShow::AdVibShort();
    PlaySound(SoundPaths::kFDBtn);
    // With btnMax 5, a count of 2 sets the gauge to 0.4. A btnMax of 0 shows a full gauge instead
    // of dividing by zero.
    SetGauge(btnMax > 0 ? btnNum / float(btnMax) : 1.0f);
    if (btnNum < float(btnMax)) return;
    SetGauge(1);
    btnNum = 0;
    // Set before the panel is hidden and not cleared again here, so further taps on this panel
    // cannot ask for a second video.
    requested_ = true;
    LuckyBag::RequestVideo(QOperate::RP);
    onDele();
}

void FDPanel::onDele() { UIManager::Instance().HidePanel(kPanelName); }

void FDPanel::GetReward() { LuckyBag::GetReward(); }

// Waits in real time because game time is frozen while the panel is open. Each step takes off 0.1,
// so tapping once a second makes no lasting progress, while two taps a second gain about one.
// onBtn puts a full count back to 0 within the same call, so a completed gauge does not end this
// loop.
Routine FDPanel::Drain() {
    while (btnNum < float(btnMax)) {
        co_await WaitRealSeconds{kDrainStep};
        btnNum -= kDrainStep;
        if (btnNum < 0) btnNum = 0;
        SetGauge(btnMax > 0 ? btnNum / float(btnMax) : 0.0f);
    }
}

void FDPanel::Describe(TypeBuilder<FDPanel>& b) {
    b.Inherit<BasePanel>()
        .Field("FdTypeObj", &FDPanel::FdTypeObj)
        .Field("closeBtn", &FDPanel::closeBtn)
        .Field("openBtn", &FDPanel::openBtn)
        .Field("fdBtnText", &FDPanel::fdBtnText)
        .Field("fdContext", &FDPanel::fdContext)
        .Field("fdSlider", &FDPanel::fdSlider)
        .Field("btnMax", &FDPanel::btnMax)
        .Field("closeBtnTime", &FDPanel::closeBtnTime);
}

} // namespace ps::game
