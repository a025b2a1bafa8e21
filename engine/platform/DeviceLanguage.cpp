/*
 * Picks Chinese or English from an explicit override or, failing that, from the process
 * environment. Get consults the override on each call and caches only the detected result, so
 * clearing an override brings back the value detected first. FromCode makes the choice for both
 * sources.
 */
#include "engine/platform/DeviceLanguage.h"

#include <cctype>
#include <cstdlib>
#include <optional>

namespace ps {
namespace {

std::optional<DeviceLanguage::Info>& Override() {
    static std::optional<DeviceLanguage::Info> value;
    return value;
}

} // namespace

DeviceLanguage::Language DeviceLanguage::FromCode(std::string_view code) {
    // The casts matter because std::tolower is undefined for negative char values.
    const bool zh = code.size() >= 2 && std::tolower(static_cast<unsigned char>(code[0])) == 'z' &&
                    std::tolower(static_cast<unsigned char>(code[1])) == 'h';
    return zh ? Language::Chinese : Language::English;
}

DeviceLanguage::Info DeviceLanguage::Detect() {
    // The order messages follow on a desktop: the LANGUAGE list first, then the locale variables.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        // LANGUAGE is a priority list ("zh_CN:en"): its first non-empty entry counts.
        std::string_view list = v;
        // ":zh_CN:en" skips the empty entry and yields "zh_CN"; a value of colons alone falls
        // through to the next variable.
        while (!list.empty()) {
            const size_t colon = list.find(':');
            const std::string_view code = list.substr(0, colon);
            if (!code.empty()) return {FromCode(code), std::string(code)};
            list = colon == std::string_view::npos ? std::string_view{} : list.substr(colon + 1);
        }
    }
    return {};
}

DeviceLanguage::Info DeviceLanguage::Get() {
    if (Override()) return *Override();
    static const Info detected = Detect();
    return detected;
}

void DeviceLanguage::SetOverride(std::string_view code) {
    if (code.empty()) Override().reset();
    else Override() = Info{FromCode(code), std::string(code)};
}

} // namespace ps
