/*
 * Drives one native ad card from hidden to filled to shown and back. Show hides and empties the
 * card, writes the texts, lets the base view's helpers style the close area and fill the picture
 * groups, fits the card's height, and only then makes it visible and reports the ad id.
 * onCallNativeClose takes the same card down through infoNative, the clearing step that Show also
 * starts with. Object references may be unset, so each one is tested or handed on as a null
 * pointer.
 */
#include "game/host/ADCanvasInfo.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/host/NativeAdData.h"
#include "game/host/NativeAdLayout.h"

namespace ps::game {
namespace {
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.Get()) p->SetText(s);
}
} // namespace

void ADCanvasInfo::OnFirstActivate() {
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>()) {
        // The comparison is strict, so a square screen takes the tall setup. 1920x1080 gives match
        // 1 with 1024x576, and 1080x1920 gives match 0 with 576x1024.
        const bool wide = Screen::width() > Screen::height();
        scaler->matchWidthOrHeight = wide ? 1.0f : 0.0f;
        scaler->referenceResolution = wide ? Vec2{1024, 576} : Vec2{576, 1024};
    }
}

void ADCanvasInfo::Show(const QvrNaviteAdData& data) {
    // An earlier ad goes first, card and all: a record that is not shown leaves no empty card up.
    if (SceneObject* n = NativeAd.Get()) n->SetActive(false);
    // Has to run before the texts and pictures below are filled, since it empties them.
    infoNative();
    Log::Info(ToJson(data).dump() + "=================>>>>>>>>>>>");
    const QvrNaviteAdItem* first = FirstAd(data);
    if (!first) return;
    const QvrNaviteAdItem& item = *first;
    SetText(AdSourceText, item.source);
    SetText(AdBtnText, item.clickBtnTxt);
    SetText(AdTitle, item.title);
    Log::Info(ToJson(data.config).dump() + "============>希纳是");

    StyleCloseArea(AdCloseBtn.Get(), data.config);
    ReadPresses(data.config);

    NativeAdGroups g;
    g.imageGroup = AdImageGroup.Get();
    g.image = AdImage.Get();
    g.smallGroup = AdSmallGroup.Get();
    g.smallImage = AdSmallImage.Get();
    g.threeGroup = AdThreeGroup.Get();
    g.threeGroupImage = g.threeGroup ? g.threeGroup->GetComponent<Image>() : nullptr;
    // An unset entry is pushed as null, not skipped, so each image keeps its place in the authored
    // list.
    for (const Ref<Image>& i : AdThreeImages) g.threeImages.push_back(i.Get());
    g.videoGroup = AdVideoGroup.Get();
    g.video = Advideo.Get();
    // A record that cannot fill the groups ends here with the card still hidden and no id
    // reported.
    if (!FillGroups(g, item, pictures_)) return;
    FitCard(LayoutOf(item.creativeType) == NativeLayout::TextsOnly);

    if (SceneObject* n = NativeAd.Get()) n->SetActive(true);
    Shown(item.adId);
}

// Runs for each shown ad, because the card is reused and may still have the previous ad's height.
void ADCanvasInfo::FitCard(bool textsOnly) {
    if (SceneObject* b = AdBanner.Get()) b->SetActive(!textsOnly);
    LayoutRect* card = AdCard ? AdCard->GetComponent<LayoutRect>() : nullptr;
    if (!card || textsOnlyCardHeight <= 0) return;
    // Must be read before the first resize. With an authored height of 600 and a texts-only height
    // of 300, a texts-only ad stores 600 and sets 300, and the next picture ad gets 600 back.
    if (cardHeight_ < 0) cardHeight_ = card->sizeDelta.y;
    card->SetSizeDelta({card->sizeDelta.x, textsOnly ? textsOnlyCardHeight : cardHeight_});
}

void ADCanvasInfo::onCallNativeClose() {
    if (SceneObject* n = NativeAd.Get()) n->SetActive(false);
    infoNative();
}

// Empties the card but does not touch NativeAd itself, so both callers in this class hide that
// first.
void ADCanvasInfo::infoNative() {
    NativeAdGroups g;
    g.imageGroup = AdImageGroup.Get();
    g.smallGroup = AdSmallGroup.Get();
    g.threeGroup = AdThreeGroup.Get();
    g.videoGroup = AdVideoGroup.Get();
    HideGroups(g);
    AdTextGroupBtn = AdCloseIconBtn = false;
    SetText(AdSourceText, "");
    SetText(AdBtnText, "");
    SetText(AdTitle, "");
    pictures_.Reset();
}

void ADCanvasInfo::Describe(TypeBuilder<ADCanvasInfo>& b) {
    // The three picture limits at the end are members inherited from the base view. cardHeight_ is
    // left out because it is measured at run time.
    b.Field("NativeAd", &ADCanvasInfo::NativeAd)
        .Field("AdImageGroup", &ADCanvasInfo::AdImageGroup)
        .Field("AdImage", &ADCanvasInfo::AdImage)
        .Field("AdTextGroup", &ADCanvasInfo::AdTextGroup)
        .Field("AdSmallGroup", &ADCanvasInfo::AdSmallGroup)
        .Field("AdSmallImage", &ADCanvasInfo::AdSmallImage)
        .Field("AdThreeGroup", &ADCanvasInfo::AdThreeGroup)
        .Field("AdThreeImages", &ADCanvasInfo::AdThreeImages)
        .Field("AdVideoGroup", &ADCanvasInfo::AdVideoGroup)
        .Field("Advideo", &ADCanvasInfo::Advideo)
        .Field("AdCloseBtn", &ADCanvasInfo::AdCloseBtn)
        .Field("AdCloseIcon", &ADCanvasInfo::AdCloseIcon)
        .Field("AdBtn", &ADCanvasInfo::AdBtn)
        .Field("AdBtnText", &ADCanvasInfo::AdBtnText)
        .Field("AdSourceText", &ADCanvasInfo::AdSourceText)
        .Field("AdTitle", &ADCanvasInfo::AdTitle)
        .Field("AdCard", &ADCanvasInfo::AdCard)
        .Field("AdBanner", &ADCanvasInfo::AdBanner)
        .Field("textsOnlyCardHeight", &ADCanvasInfo::textsOnlyCardHeight)
        .Field("pictureMaxBytes", &ADCanvasInfo::pictureMaxBytes)
        .Field("pictureTimeoutMs", &ADCanvasInfo::pictureTimeoutMs)
        .Field("pictureMaxSide", &ADCanvasInfo::pictureMaxSide);
}

} // namespace ps::game
