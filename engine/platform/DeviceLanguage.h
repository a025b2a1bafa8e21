#pragma once
// The device language, from the locale variables (LC_ALL, LC_MESSAGES, LANG, LANGUAGE: the first one
// set wins). Anything starting with "zh" is Chinese, everything else English. An override (from a
// setting or the command line) takes precedence.
#include <string>
#include <string_view>

namespace ps {

class DeviceLanguage {
public:
    enum class Language { English = 0, Chinese = 1 };

    struct Info {
        Language language = Language::English;
        std::string code; // the raw locale text that decided, e.g. "zh_CN.UTF-8"; empty when none is set
    };

    // The override if one is set, else the environment as read at the first call.
    static Info Get();
    // "en", "zh" or any locale text; an empty text clears the override.
    static void SetOverride(std::string_view code);
    static void ClearOverride() { SetOverride(""); }

    // Reads the environment now (Get() caches it).
    static Info Detect();
    static Language FromCode(std::string_view code);
};

} // namespace ps
