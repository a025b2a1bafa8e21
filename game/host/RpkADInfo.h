#pragma once
// Ad parameters a quick-app host hands over with callRpkAdInfo. Read by field name; a missing key
// keeps its default.
#include <optional>
#include <string>

#include "engine/platform/Result.h"

namespace ps::game {

struct RpkADInfo {
    int bannerInterval = 0;
    std::string BannerId;
    std::string NativeId;
    std::string RewardId;
    std::string InterstitialId;
    std::string bannerParam;
    bool AdMask = false;
    std::string AdvideoText;

    bool operator==(const RpkADInfo&) const = default;

    // Empty text or JSON null: no record. Text that is not a JSON object, or a value of the wrong
    // JSON type: a failure naming the problem.
    static Result<std::optional<RpkADInfo>> FromJson(const std::string& text);
};

} // namespace ps::game
