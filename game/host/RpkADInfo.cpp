/*
 * Turns the host's ad text into a record in stages: empty text, parsing, JSON null, object check,
 * then the fields. The result has three outcomes: a failure, success without a record, and success
 * with one, so callers must check both levels.
 */
#include "game/host/RpkADInfo.h"

#include <nlohmann/json.hpp>

#include "engine/content/JsonFile.h"
#include "game/host/JsonFields.h"

namespace ps::game {

Result<std::optional<RpkADInfo>> RpkADInfo::FromJson(const std::string& text) {
    using R = Result<std::optional<RpkADInfo>>;
    if (text.empty()) return R::Ok(std::nullopt);
    std::string parseError;
    const std::optional<nlohmann::json> parsed = ParseJsonText(text, parseError);
    if (!parsed) return R::Fail("RpkADInfo: not valid JSON (" + parseError + ")");
    const nlohmann::json& j = *parsed;
    if (j.is_null()) return R::Ok(std::nullopt);
    if (!j.is_object()) return R::Fail("RpkADInfo: wants a JSON object");
    RpkADInfo info;
    std::string error;
    // The chain stops at the first field that fails, and its message becomes the error. The record
    // is local until then, so a half-filled one is not returned: a bad RewardId discards the
    // BannerId already read.
    if (!json_fields::ReadInt(j, "bannerInterval", info.bannerInterval, error) ||
        !json_fields::ReadText(j, "BannerId", info.BannerId, error) ||
        !json_fields::ReadText(j, "NativeId", info.NativeId, error) ||
        !json_fields::ReadText(j, "RewardId", info.RewardId, error) ||
        !json_fields::ReadText(j, "InterstitialId", info.InterstitialId, error) ||
        !json_fields::ReadText(j, "bannerParam", info.bannerParam, error) ||
        !json_fields::ReadBool(j, "AdMask", info.AdMask, error) ||
        !json_fields::ReadText(j, "AdvideoText", info.AdvideoText, error))
        return R::Fail("RpkADInfo: " + error);
    return R::Ok(info);
}

} // namespace ps::game
