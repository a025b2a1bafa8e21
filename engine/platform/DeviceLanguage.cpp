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
    const bool zh = code.size() >= 2 && std::tolower(static_cast<unsigned char>(code[0])) == 'z' &&
                    std::tolower(static_cast<unsigned char>(code[1])) == 'h';
    return zh ? Language::Chinese : Language::English;
}

DeviceLanguage::Info DeviceLanguage::Detect() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"}) {
        const char* v = std::getenv(name);
        if (!v || !*v) continue;
        std::string code = v;
        // LANGUAGE is a priority list ("zh_CN:en"): its first entry counts.
        if (auto colon = code.find(':'); colon != std::string::npos) code.resize(colon);
        if (code.empty()) continue;
        return {FromCode(code), code};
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
