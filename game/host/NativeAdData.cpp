/*
 * Converts the host's native-ad text to records and back. FromJson parses the text, then reads the
 * code, the ads, the config and the icon in that order, and stops at the first key of a wrong
 * type, so a caller gets a whole record or one error. The helpers pass the reason along in a
 * shared error text, to which FromJson adds where it happened.
 */
#include "game/host/NativeAdData.h"

#include "engine/content/JsonFile.h"
#include "game/host/JsonFields.h"

namespace ps::game {
namespace {

using json = nlohmann::json;
using json_fields::ReadBool;
using json_fields::ReadInt;
using json_fields::ReadText;

// Null counts as absent for a list, unlike for a single text: "imgUrlList": null gives an empty
// list, but "title": null fails the record. When an entry is not a text, `out` keeps the entries
// before it, so the caller must drop the record on false.
bool ReadTexts(const json& o, const char* key, std::vector<std::string>& out, std::string& error) {
    out.clear();
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return true;
    if (!it->is_array()) return error = std::string(key) + " wants a list of texts", false;
    for (const json& v : *it) {
        if (!v.is_string()) return error = std::string(key) + " wants a list of texts", false;
        out.push_back(v.get<std::string>());
    }
    return true;
}

// A nested record: absent or null leaves the defaults.
const json* Object(const json& o, const char* key, std::string& error, bool& ok) {
    // Null is returned both for an absent record and for a wrong type; `ok` tells them apart, so
    // callers must test it after a null.
    ok = true;
    const auto it = o.find(key);
    if (it == o.end() || it->is_null()) return nullptr;
    if (!it->is_object()) {
        error = std::string(key) + " wants a JSON object";
        ok = false;
        return nullptr;
    }
    return &*it;
}

// The && chain stops at the first failing key, so the error still names that key when it gets back
// to FromJson.
bool ReadItem(const json& j, QvrNaviteAdItem& a, std::string& e) {
    if (!j.is_object()) return e = "adList wants JSON objects", false;
    return ReadText(j, "adId", a.adId, e) && ReadText(j, "title", a.title, e) && ReadText(j, "desc", a.desc, e) &&
           ReadText(j, "source", a.source, e) && ReadText(j, "icon", a.icon, e) &&
           ReadTexts(j, "imgUrlList", a.imgUrlList, e) && ReadTexts(j, "videoUrlList", a.videoUrlList, e) &&
           ReadTexts(j, "videoRatio", a.videoRatio, e) && ReadText(j, "logoUrl", a.logoUrl, e) &&
           ReadText(j, "clickBtnTxt", a.clickBtnTxt, e) && ReadInt(j, "creativeType", a.creativeType, e) &&
           ReadInt(j, "interactionType", a.interactionType, e);
}

} // namespace

Result<QvrNaviteAdData> QvrNaviteAdData::FromJson(const std::string& text) {
    using R = Result<QvrNaviteAdData>;
    std::string error;
    const std::optional<json> parsed = ParseJsonText(text, error);
    if (!parsed) return R::Fail("native ad: not valid JSON (" + error + ")");
    const json& j = *parsed;
    if (!j.is_object()) return R::Fail("native ad: wants a JSON object");
    QvrNaviteAdData d;
    // The code is read but not judged here: a record with another code than 200 is still Ok, and
    // NativeAdView::FirstAd turns it away.
    if (!ReadInt(j, "code", d.code, error)) return R::Fail("native ad: " + error);
    if (const auto it = j.find("adList"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) return R::Fail("native ad: adList wants a list");
        for (const json& item : *it) {
            QvrNaviteAdItem a;
            // One bad ad fails the whole record, even when the ads before it were read.
            if (!ReadItem(item, a, error)) return R::Fail("native ad: " + error);
            d.adList.push_back(std::move(a));
        }
    }
    bool ok = true;
    if (const json* c = Object(j, "config", error, ok)) {
        QvrADConfig& k = d.config;
        // Each reader gives false only on a wrong type, so missing keys pass. For {"config":
        // {"isTest": 1}} closeBgBtn takes its default, isTest fails, and the result is: native ad:
        // config: "isTest" wants true or false, got number.
        if (!ReadBool(*c, "closeBgBtn", k.closeBgBtn, error) || !ReadBool(*c, "isTest", k.isTest, error) ||
            !ReadBool(*c, "isTextBtn", k.isTextBtn, error) || !ReadInt(*c, "closeBtnWidth", k.closeBtnWidth, error) ||
            !ReadInt(*c, "closeBtnHeight", k.closeBtnHeight, error) || !ReadInt(*c, "closePosX", k.closePosX, error) ||
            !ReadInt(*c, "closePosY", k.closePosY, error))
            return R::Fail("native ad: config: " + error);
    }
    // Reached with `ok` true when config was read or absent, and false when it was present but not
    // an object. Object sets `ok` afresh for the icon below, so this test has to stand before that
    // call.
    if (!ok) return R::Fail("native ad: " + error);
    if (const json* i = Object(j, "icon", error, ok)) {
        QvrIconAd& k = d.icon;
        if (!ReadInt(*i, "type", k.type, error) || !ReadText(*i, "horizontal", k.horizontal, error) ||
            !ReadText(*i, "vertical", k.vertical, error) || !ReadInt(*i, "horizontal_num", k.horizontal_num, error) ||
            !ReadInt(*i, "vertical_num", k.vertical_num, error))
            return R::Fail("native ad: icon: " + error);
    }
    if (!ok) return R::Fail("native ad: " + error);
    return R::Ok(std::move(d));
}

// The keys must match those FromJson reads from config; a new field needs a line in both places.
json ToJson(const QvrADConfig& c) {
    return {{"closeBgBtn", c.closeBgBtn},       {"isTest", c.isTest},       {"isTextBtn", c.isTextBtn},
            {"closeBtnWidth", c.closeBtnWidth}, {"closeBtnHeight", c.closeBtnHeight},
            {"closePosX", c.closePosX},         {"closePosY", c.closePosY}};
}

json ToJson(const QvrNaviteAdData& d) {
    // Started as an array on purpose: a plain json value is null, so a record without ads would
    // otherwise write null instead of [].
    json list = json::array();
    for (const QvrNaviteAdItem& a : d.adList)
        list.push_back({{"adId", a.adId},
                        {"title", a.title},
                        {"desc", a.desc},
                        {"source", a.source},
                        {"icon", a.icon},
                        {"imgUrlList", a.imgUrlList},
                        {"videoUrlList", a.videoUrlList},
                        {"videoRatio", a.videoRatio},
                        {"logoUrl", a.logoUrl},
                        {"clickBtnTxt", a.clickBtnTxt},
                        {"creativeType", a.creativeType},
                        {"interactionType", a.interactionType}});
    // Nested like the input, with config and icon written out even when they hold only defaults.
    return {{"adList", list},
            {"code", d.code},
            {"config", ToJson(d.config)},
            {"icon",
             {{"type", d.icon.type},
              {"horizontal", d.icon.horizontal},
              {"vertical", d.icon.vertical},
              {"horizontal_num", d.icon.horizontal_num},
              {"vertical_num", d.icon.vertical_num}}}};
}

} // namespace ps::game
