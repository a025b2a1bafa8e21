#include "shells/common/BotMenus.h"

#include <algorithm>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps::shell {

namespace {
constexpr float kTapPause = 0.6f;  // seconds between two taps: a screen opens in between
constexpr float kSamePause = 8.0f; // the same button again: what it asked for (a video) is still on
constexpr int kSameTries = 3;      // taps of one button on a screen that stays, before the next rule
}

bool BotMenus::Load(const std::string& path, std::string& error) {
    auto json = ReadJsonFile(path);
    if (!json) {
        error = "cannot read the bot's menu rules " + path;
        return false;
    }
    if (!json->is_object() || !(*json)["rules"].is_array()) {
        error = path + ": wants {\"rules\": [...]}";
        return false;
    }
    std::vector<BotMenuRule> rules;
    for (const auto& r : (*json)["rules"]) {
        if (!r.is_object() || !r.value("when", nlohmann::json()).is_string() ||
            !r.value("tap", nlohmann::json()).is_string()) {
            error = path + ": every rule wants \"when\" and \"tap\" paths";
            return false;
        }
        if (r.contains("unless") && !r["unless"].is_string()) {
            error = path + ": \"unless\" wants a path";
            return false;
        }
        rules.push_back({r["when"].get<std::string>(), r["tap"].get<std::string>(), r.value("mode", std::string()),
                         r.value("unless", std::string()), r.value("note", std::string())});
    }
    rules_ = std::move(rules);
    lastTap_ = nullptr;
    exhausted_.clear();
    return true;
}

const BotMenuRule* BotMenus::Showing(World& world, const std::string& mode) const {
    for (const BotMenuRule& r : rules_) {
        if (!r.mode.empty() && r.mode != mode) continue;
        if (world.Find(r.when) && world.Find(r.tap) && (r.unless.empty() || !world.Find(r.unless))) return &r;
    }
    return nullptr;
}

const BotMenuRule* BotMenus::Step(World& world, ScriptHooks& hooks, const std::string& mode, float dt) {
    wait_ -= dt;
    sinceTap_ += dt;
    if (!pendingRelease_.empty()) {
        std::string why;
        // The screen may have closed under the finger: then it is lifted where it is.
        if ((!hooks.pointerOnObject || !hooks.pointerOnObject(pendingRelease_, 1, why)) && hooks.touch)
            hooks.touch(kBotTapFinger, 0, 0, 2);
        pendingRelease_.clear();
    }
    for (const BotMenuRule& r : rules_) {
        if (!r.mode.empty() && r.mode != mode) continue;
        if (!world.Find(r.when) || !world.Find(r.tap)) continue;
        if (!r.unless.empty() && world.Find(r.unless)) continue;
        // Tapped again and again with its screen still up (a restart with no brawns left): the
        // next rule for the screen gets its turn.
        if (std::find(exhausted_.begin(), exhausted_.end(), &r) != exhausted_.end()) continue;
        if (wait_ > 0) return &r;
        // A screen still up after its button was tapped is waiting for what the tap asked for.
        if (&r == lastTap_ && sinceTap_ < kSamePause) return &r;
        std::string why;
        if (!hooks.pointerOnObject || !hooks.pointerOnObject(r.tap, 0, why)) {
            Log::Warning("bot: cannot tap " + r.tap + ": " + why);
        } else {
            Log::Info("bot: " + (r.note.empty() ? r.tap : r.note));
            // A tap is a press now and a release next frame.
            pendingRelease_ = r.tap;
        }
        wait_ = kTapPause;
        sameTaps_ = &r == lastTap_ ? sameTaps_ + 1 : 1;
        if (sameTaps_ >= kSameTries) exhausted_.push_back(&r);
        lastTap_ = &r;
        sinceTap_ = 0;
        return &r;
    }
    // Nothing to tap: the screen that kept a rule busy is gone.
    lastTap_ = nullptr;
    sameTaps_ = 0;
    exhausted_.clear();
    return nullptr;
}

} // namespace ps::shell
