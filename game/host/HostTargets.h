#pragma once
// The screens the host's answers reach by registered type name (SendToFirst), and the messages they
// take, declared once. A screen registers under its target's name and declares its handlers with
// these messages:
//     r.Register<QADMask>(std::string(HostTargets::QADMask.name));
//     t.On(HostTargetMessages::Show, &QADMask::Show);
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace ps::game {

// A registered type name that host answers look for in the loaded scenes.
struct HostTarget {
    std::string_view name;
    constexpr explicit HostTarget(std::string_view n) : name(n) {}
};

namespace HostTargets {
inline constexpr HostTarget QADMask{"QADMask"};                         // the ad mask
inline constexpr HostTarget ADCanvasInfo{"ADCanvasInfo"};               // the native-ad view
inline constexpr HostTarget ADCanvasIconInfo{"ADCanvasIconInfo"};       // the native-ad icon
inline constexpr HostTarget QPrivacyPolicy{"QPrivacyPolicy"};           // the consent router
inline constexpr HostTarget QAutomaticPollingAd{"QAutomaticPollingAd"}; // the automatic reward button
} // namespace HostTargets

namespace HostTargetMessages {
inline constexpr MessageId<std::string> Show{"Show"};                 // QADMask: the host's text
inline constexpr MessageId<std::string> showNativeAD{"showNativeAD"}; // the native-ad record as JSON text
inline constexpr MessageId<> onCallNativeClose{"onCallNativeClose"};
inline constexpr MessageId<int> setIconShow{"setIconShow"};           // 1 shows the icon, 0 hides it
inline constexpr MessageId<> openGame{"openGame"};                    // QPrivacyPolicy: consent given
inline constexpr MessageId<> showPPScene{"showPPScene"};              // QPrivacyPolicy: show the text
inline constexpr MessageId<std::string> OnChengeShow{"OnChengeShow"}; // the seconds, as the host sent them
} // namespace HostTargetMessages

} // namespace ps::game
