#pragma once
// What both native-ad views are: the state the host's record sets (whether a press on the texts or on
// the close area counts as a press on the ad, the ad's id), the bounds of their picture downloads,
// the host's record read from JSON, and the player's presses reported back with the ad's id under
// the view's report prefix ("" for the full-size view, "icon_" for the icon view). Each view fills
// and shows the record (Show), hides itself (onCallNativeClose) and clears its groups (infoNative).
#include <string>

#include "engine/core/Behaviour.h"
#include "game/host/AdPictures.h"

namespace ps::game {

struct QvrADConfig;
struct QvrNaviteAdData;
struct QvrNaviteAdItem;

class NativeAdView : public Behaviour {
public:
    bool AdTextGroupBtn = false;
    bool AdCloseIconBtn = false;
    std::string adId;

    // Bounds of every picture download (authored in the resource).
    int pictureMaxBytes = 2 * 1024 * 1024;
    int pictureTimeoutMs = 10000;
    int pictureMaxSide = 2048;

    void OnDestroy() override;

    void showNativeAD(const std::string& json);
    virtual void Show(const QvrNaviteAdData& data) = 0;
    void clickNativeBtn();
    void onNativeDownload();
    void onNativeClose();
    virtual void onCallNativeClose() = 0;
    void clickNativeCloseBg();
    void clickNativeTextGroup();
    virtual void infoNative() = 0;

    const AdPictures& pictures() const { return pictures_; }

    // The host's two messages and the player's presses.
    static void DeclareMessages(MessageTable& t);

protected:
    // `name` names the view in the log and its pictures; `verbose` logs every picture download.
    NativeAdView(const char* name, const char* reportPrefix, bool verbose);

    // The record's first ad, with the picture bounds set for it; null when there is none to show
    // (a code other than 200, or an empty list, which is logged as an error).
    const QvrNaviteAdItem* FirstAd(const QvrNaviteAdData& data);
    // Which presses count as a press on the ad.
    void ReadPresses(const QvrADConfig& config);
    // The ad is up: its id is kept and its show reported.
    void Shown(const std::string& id);

    AdPictures pictures_;

private:
    void Report(const char* event, const std::string& id) const;

    const char* name_;
    const char* reportPrefix_;
};

} // namespace ps::game
