#pragma once
// The native-ad records the host hands over with callNaviteData and callIconNaviteData, read by field
// name: a missing key keeps its default (0, false, empty text, empty list), a key of the wrong JSON
// type fails naming it.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/Result.h"

namespace ps::game {

struct QvrNaviteAdItem {
    std::string adId;
    std::string title;
    std::string desc;
    std::string source;
    std::string icon;
    std::vector<std::string> imgUrlList;
    std::vector<std::string> videoUrlList;
    std::vector<std::string> videoRatio;
    std::string logoUrl;
    std::string clickBtnTxt;
    int creativeType = 0;
    int interactionType = 0;
};

struct QvrADConfig {
    bool closeBgBtn = false;
    bool isTest = false;
    bool isTextBtn = false;
    int closeBtnWidth = 0;
    int closeBtnHeight = 0;
    int closePosX = 0;
    int closePosY = 0;
};

struct QvrIconAd {
    int type = 0; // 2: the mini icon; anything else: the full icon ad
    std::string horizontal; // "left", "right", else the centre
    std::string vertical;   // "top", "bottom", else the middle
    int horizontal_num = 0;
    int vertical_num = 0;
};

struct QvrNaviteAdData {
    std::vector<QvrNaviteAdItem> adList;
    int code = 0; // 200: usable
    QvrADConfig config;
    QvrIconAd icon;

    static Result<QvrNaviteAdData> FromJson(const std::string& text);
};

nlohmann::json ToJson(const QvrADConfig& config);
nlohmann::json ToJson(const QvrNaviteAdData& data);

} // namespace ps::game
