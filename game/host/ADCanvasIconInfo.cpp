/*
 * Fills, places, shows and clears the floating icon ad. Show resets the view, takes the first ad
 * of the record, places both styles by the icon hints, then fills and activates just one of them.
 * Visibility has two levels: Icon_NativeGroup is the outer switch that setIconShow flips, while
 * the mini icon and the small native ad each have their own. infoNative clears the inner level and
 * the contents but leaves the outer switch alone, so closing does both.
 */
#include "game/host/ADCanvasIconInfo.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/Text.h"
#include "game/host/HostTargets.h"
#include "game/host/NativeAdData.h"
#include "game/host/NativeAdLayout.h"

namespace ps::game {
namespace {
// An empty handle is skipped, so a layout lacking one of the optional parts still works; SetActive
// below does the same.
void SetText(const Ref<Text>& t, const std::string& s) {
    if (Text* p = t.Get()) p->SetText(s);
}
void SetActive(const Ref<SceneObject>& o, bool on) {
    if (SceneObject* p = o.Get()) p->SetActive(on);
}

// Keeps an offset on screen: from an edge at most `extent` − half, from the centre at most half of
// `extent` − half (a centred rectangle would otherwise be allowed to leave the screen).
float Clamp(float v, float half, float extent, bool centred) {
    // With extent 1920 and half 100, a centred offset may reach 860 either way and an edge offset
    // 1820.
    const float limit = centred ? extent / 2 - half : extent - half;
    if (v > 0 && v > limit) return limit;
    if (v <= 0 && -v > limit) return -limit;
    return v;
}
} // namespace

// Positions run from the anchor to the rectangle's centre, hence the half sizes. A 200 wide icon
// with "right" and 20 gets anchor 1 and position -(100 + 20) = -120, leaving a gap of 20 at the
// right edge. Any other word centres that axis, and the number becomes a signed offset from the
// middle.
ADCanvasIconInfo::Placement ADCanvasIconInfo::Place(Vec2 size, Vec2 screen, const QvrIconAd& icon) {
    const float hw = size.x / 2, hh = size.y / 2;
    Placement p;
    if (icon.horizontal == "left") p = {{0, 0}, {hw + float(icon.horizontal_num), 0}};
    else if (icon.horizontal == "right") p = {{1, 0}, {-(hw + float(icon.horizontal_num)), 0}};
    else p = {{0.5f, 0}, {float(icon.horizontal_num), 0}};
    if (icon.vertical == "top") p.anchor.y = 1, p.position.y = -(hh + float(icon.vertical_num));
    else if (icon.vertical == "bottom") p.anchor.y = 0, p.position.y = hh + float(icon.vertical_num);
    else p.anchor.y = 0.5f, p.position.y = float(icon.vertical_num);
    // The exact comparison with 0.5 works because the anchor was assigned that very literal above.
    p.position.x = Clamp(p.position.x, hw, screen.x, p.anchor.x == 0.5f);
    p.position.y = Clamp(p.position.y, hh, screen.y, p.anchor.y == 0.5f);
    return p;
}

void ADCanvasIconInfo::positionAssay(LayoutRect* rect, const QvrIconAd& icon) {
    if (!rect) return;
    // The screen in the icon canvas's units: the size of the full-screen group.
    Vec2 screen{float(Screen::width()), float(Screen::height())};
    // Screen pixels serve only as a fallback, when the group has no rectangle or its width is
    // still 0.
    if (SceneObject* g = Icon_NativeGroup.Get())
        if (LayoutRect* full = g->GetComponent<LayoutRect>(); full && full->size().x > 0) screen = full->size();
    const Placement p = Place(rect->size(), screen, icon);
    rect->SetAnchors(p.anchor, p.anchor);
    // Place measures to the centre, so another pivot would shift the ad by part of its size.
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition(p.position);
}

void ADCanvasIconInfo::Show(const QvrNaviteAdData& data) {
    // Resetting before looking for an ad means that a record without one leaves both styles hidden
    // and the texts empty.
    infoNative();
    const QvrNaviteAdItem* first = FirstAd(data);
    if (!first) return;
    const QvrNaviteAdItem& item = *first;
    SetText(Icon_AdSourceText, item.source);
    SetText(Icon_AdTitle, item.title);

    // Yields null for an empty handle, which positionAssay ignores.
    auto rectOf = [](const Ref<SceneObject>& o) { return o.Get() ? o->GetComponent<LayoutRect>() : nullptr; };
    positionAssay(rectOf(Icon_NativeAd), data.icon);
    positionAssay(rectOf(Icon_miniAD), data.icon);
    ReadPresses(data.config);

    // Type 2 selects the mini icon; every other value gets the small native ad.
    if (data.icon.type == 2) {
        StyleCloseArea(Icon_miniAdCloseBtn.Get(), data.config);
        // The ad's own icon wins, then the first listed picture; with neither, nothing is loaded
        // but the mini icon still appears.
        const std::string picture =
            !item.icon.empty() ? item.icon : item.imgUrlList.empty() ? std::string() : item.imgUrlList.front();
        if (!picture.empty()) pictures_.Load(Icon_miniAdImage.Get(), picture);
        SetActive(Icon_miniAD, true);
    } else {
        StyleCloseArea(Icon_AdCloseBtn.Get(), data.config);
        NativeAdGroups g;
        g.imageGroup = Icon_AdImageGroup.Get();
        g.image = Icon_AdImage.Get();
        g.smallGroup = Icon_AdSmallGroup.Get();
        g.smallImage = Icon_AdSmallImage.Get();
        g.threeGroup = Icon_AdThreeGroup.Get();
        // The small three-picture layout shows only its first picture, in the first image.
        for (const Ref<Image>& i : Icon_AdThreeImages) g.threeImages.push_back(i.Get());
        g.threeOnlyFirst = true;
        g.videoGroup = Icon_AdVideoGroup.Get();
        g.video = Icon_Advideo.Get();
        // When no group can be filled, the ad is neither activated nor passed to Shown.
        if (!FillGroups(g, item, pictures_)) return;
        SetActive(Icon_NativeAd, true);
    }
    // The outer switch comes last, once the chosen style has been set up.
    SetActive(Icon_NativeGroup, true);
    Shown(item.adId);
}

void ADCanvasIconInfo::onCallNativeClose() {
    SetActive(Icon_NativeGroup, false);
    infoNative();
}

// Also clears both press flags and resets the picture loader, so nothing set for the previous ad
// carries over into the next.
void ADCanvasIconInfo::infoNative() {
    NativeAdGroups g;
    g.imageGroup = Icon_AdImageGroup.Get();
    g.smallGroup = Icon_AdSmallGroup.Get();
    g.threeGroup = Icon_AdThreeGroup.Get();
    g.videoGroup = Icon_AdVideoGroup.Get();
    HideGroups(g);
    SetActive(Icon_miniAD, false);
    SetActive(Icon_NativeAd, false);
    AdTextGroupBtn = AdCloseIconBtn = false;
    SetText(Icon_AdSourceText, "");
    SetText(Icon_AdTitle, "");
    pictures_.Reset();
}

void ADCanvasIconInfo::setIconShow(int show) { SetActive(Icon_NativeGroup, show != 0); }

// The base class registers its messages first; this view adds only the show switch.
void ADCanvasIconInfo::DeclareMessages(MessageTable& t) {
    NativeAdView::DeclareMessages(t);
    t.On(HostTargetMessages::setIconShow, &ADCanvasIconInfo::setIconShow);
}

// The three picture limits at the end are inherited from NativeAdView, not declared in this class.
void ADCanvasIconInfo::Describe(TypeBuilder<ADCanvasIconInfo>& b) {
    using C = ADCanvasIconInfo;
    b.Field("Icon_NativeGroup", &C::Icon_NativeGroup)
        .Field("Icon_miniAD", &C::Icon_miniAD)
        .Field("Icon_miniAdImage", &C::Icon_miniAdImage)
        .Field("Icon_miniAdCloseBtn", &C::Icon_miniAdCloseBtn)
        .Field("Icon_miniAdCloseIcon", &C::Icon_miniAdCloseIcon)
        .Field("Icon_NativeAd", &C::Icon_NativeAd)
        .Field("Icon_AdImageGroup", &C::Icon_AdImageGroup)
        .Field("Icon_AdImage", &C::Icon_AdImage)
        .Field("Icon_AdTextGroup", &C::Icon_AdTextGroup)
        .Field("Icon_AdSmallGroup", &C::Icon_AdSmallGroup)
        .Field("Icon_AdSmallImage", &C::Icon_AdSmallImage)
        .Field("Icon_AdThreeGroup", &C::Icon_AdThreeGroup)
        .Field("Icon_AdThreeImages", &C::Icon_AdThreeImages)
        .Field("Icon_AdVideoGroup", &C::Icon_AdVideoGroup)
        .Field("Icon_Advideo", &C::Icon_Advideo)
        .Field("Icon_AdCloseBtn", &C::Icon_AdCloseBtn)
        .Field("Icon_AdCloseIcon", &C::Icon_AdCloseIcon)
        .Field("Icon_AdSourceText", &C::Icon_AdSourceText)
        .Field("Icon_AdTitle", &C::Icon_AdTitle)
        .Field("pictureMaxBytes", &C::pictureMaxBytes)
        .Field("pictureTimeoutMs", &C::pictureTimeoutMs)
        .Field("pictureMaxSide", &C::pictureMaxSide);
}

} // namespace ps::game
