/*
 * Checks how the device language is read from the locale variables, and how the data folder is
 * derived from XDG_DATA_HOME and HOME. The table tests run one row at a time: a ScopedEnv puts the
 * row's variables into the process environment, the code under test reads them, and the old values
 * return when the row's scope ends. The environment belongs to the whole process, so rows must not
 * run in parallel.
 */
#include "engine/platform/DeviceLanguage.h"
#include "engine/platform/UserPaths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <optional>

namespace ps {
namespace {

using Lang = DeviceLanguage::Language;

// Sets the given variables (empty optional = unset) and restores them afterwards.
class ScopedEnv {
public:
    explicit ScopedEnv(const std::map<std::string, std::optional<std::string>>& vars) {
        for (const auto& [name, value] : vars) {
            const char* old = std::getenv(name.c_str());
            // Copied before Set runs, because setenv may invalidate the pointer getenv returned.
            // nullopt records that the variable was unset, which is not the same as empty.
            saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
            Set(name, value);
        }
    }
    ~ScopedEnv() {
        // A variable that did not exist before is removed again, not left behind as an empty one.
        for (const auto& [name, value] : saved_) Set(name, value);
    }

private:
    static void Set(const std::string& name, const std::optional<std::string>& value) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
    }
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST(DeviceLanguage, FirstSetLocaleVariableDecides) {
    struct Case {
        // nullopt leaves a variable unset, while "" sets it to nothing; both must be passed over.
        // The fields are not in order of precedence, as language, the last one, is consulted
        // first.
        std::optional<std::string> lcAll, lcMessages, lang, language;
        Lang want;
        // From LANGUAGE only the chosen list entry is expected, so "zh_TW:en" gives "zh_TW"; the
        // other variables are reported whole, with any ".UTF-8".
        std::string code;
    };
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, std::nullopt, std::nullopt, Lang::English, ""},
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", std::nullopt, Lang::Chinese, "zh_CN.UTF-8"},
        {std::nullopt, std::nullopt, "en_US.UTF-8", "zh_CN", Lang::Chinese, "zh_CN"}, // LANGUAGE comes first
        {"en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "zh_TW:en", Lang::Chinese, "zh_TW"},
        {"zh_CN.UTF-8", "en_US.UTF-8", std::nullopt, std::nullopt, Lang::Chinese, "zh_CN.UTF-8"}, // then LC_ALL
        {std::nullopt, "zh_CN.UTF-8", "en_US.UTF-8", std::nullopt, Lang::Chinese, "zh_CN.UTF-8"}, // then LC_MESSAGES
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", "", Lang::Chinese, "zh_CN.UTF-8"}, // an empty list does not count
        {std::nullopt, std::nullopt, "en_US.UTF-8", "::zh_CN:en", Lang::Chinese, "zh_CN"}, // empty entries are skipped
        {std::nullopt, std::nullopt, "zh_CN.UTF-8", ":", Lang::Chinese, "zh_CN.UTF-8"},
        {"zh_TW.UTF-8", std::nullopt, "en_US.UTF-8", std::nullopt, Lang::Chinese, "zh_TW.UTF-8"},
        {"", "zh_HK", "en_GB", std::nullopt, Lang::Chinese, "zh_HK"}, // an empty variable does not count
        {std::nullopt, std::nullopt, std::nullopt, "zh_CN:en_US", Lang::Chinese, "zh_CN"},
        {std::nullopt, std::nullopt, "C", std::nullopt, Lang::English, "C"},
        {std::nullopt, std::nullopt, "ZH_cn", std::nullopt, Lang::Chinese, "ZH_cn"},
        {std::nullopt, std::nullopt, "z", std::nullopt, Lang::English, "z"},
    };
    for (const auto& c : cases) {
        // All four variables are set or unset for each row, so the locale of the machine running
        // the test cannot leak in.
        ScopedEnv env({{"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}, {"LANGUAGE", c.language}});
        const auto info = DeviceLanguage::Detect();
        SCOPED_TRACE(c.code);
        EXPECT_EQ(info.language, c.want);
        EXPECT_EQ(info.code, c.code);
    }
}

TEST(DeviceLanguage, OverrideWinsUntilCleared) {
    // Depends on the machine, so the last check compares with this value and not with a fixed
    // language.
    const Lang detected = DeviceLanguage::Get().language;
    DeviceLanguage::SetOverride("zh");
    EXPECT_EQ(DeviceLanguage::Get().language, Lang::Chinese);
    EXPECT_EQ(DeviceLanguage::Get().code, "zh");
    DeviceLanguage::SetOverride("en");
    EXPECT_EQ(DeviceLanguage::Get().language, Lang::English);
    // The override is static state; left in place it would also reach later callers of Get.
    DeviceLanguage::ClearOverride();
    EXPECT_EQ(DeviceLanguage::Get().language, detected);
}

TEST(UserPaths, FollowsXdgDataHomeElseHome) {
    struct Case {
        std::optional<std::string> xdg, home;
        std::string folder;
    };
    // A trailing slash must not be doubled in the result, and an unset, empty or relative
    // XDG_DATA_HOME falls back to .local/share under HOME.
    const std::vector<Case> cases = {
        {"/data/me", "/home/me", "/data/me/pocketstrike"},
        {"/data/me/", "/home/me", "/data/me/pocketstrike"},
        {std::nullopt, "/home/me", "/home/me/.local/share/pocketstrike"},
        {"", "/home/me", "/home/me/.local/share/pocketstrike"},
        {"relative/dir", "/home/me", "/home/me/.local/share/pocketstrike"}, // relative paths are invalid
    };
    for (const auto& c : cases) {
        ScopedEnv env({{"XDG_DATA_HOME", c.xdg}, {"HOME", c.home}});
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(UserPaths::DataFolder(), c.folder);
        EXPECT_EQ(UserPaths::DefaultStorePath(), c.folder + "/save.db");
        EXPECT_EQ(UserPaths::BugReportFolder(), c.folder + "/bug-reports");
    }
}

} // namespace
} // namespace ps
