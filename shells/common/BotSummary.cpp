/*
 * Collects the figures of a bot run and reports them as JSON or text. Start records the opening
 * snapshot and currency baseline, Frame adds wall times and balance changes, Watch samples peaks
 * after a settling time, and End takes the closing snapshot, so it belongs before ToJson or
 * ToText. Watch and the level calls measure in simulated_, while the frame statistics use the wall
 * seconds passed to Frame.
 */
#include "shells/common/BotSummary.h"

#include <algorithm>
#include <cstdio>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"

namespace ps::shell {

namespace {

constexpr std::string_view kCoins = "TestCoins";
constexpr std::string_view kBrawns = "TestBrawns";

// Starting from an explicit object makes a snapshot with no pools print {} instead of null.
nlohmann::json SnapshotJson(const BotSnapshot& s) {
    nlohmann::json pools = nlohmann::json::object();
    for (const auto& [name, n] : s.pools) pools[name] = n;
    return {{"residentMiB", s.residentMiB}, {"liveObjects", s.liveObjects}, {"pools", pools},
            {"coins", s.coins}, {"brawns", s.brawns}};
}

} // namespace

BotSummary::BotSummary() = default;

double BotSummary::ResidentMiB() {
    // Resident pages of this process (Linux); 0 where the file does not exist.
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    // The first two fields are total and resident pages, so both are read to reach the second. A
    // failed read gives 0, the same as a missing file.
    if (!(statm >> pages >> resident)) return 0;
    // Assumes pages of 4096 bytes: 25600 resident pages give 100 MiB.
    return double(resident) * 4096.0 / (1024.0 * 1024.0);
}

BotSnapshot BotSummary::Take(const World& world, const SaveStore& store) {
    BotSnapshot s;
    s.residentMiB = ResidentMiB();
    s.liveObjects = world.objectCount();
    // Pooled copies are scene roots of one name: every name with two or more roots.
    std::map<std::string, size_t> byName;
    // Only roots are counted, so a copy parented under another object is left out, and unrelated
    // roots that share a name count as a pool.
    for (const Transform* t : world.roots()) ++byName[t->gameObject()->name()];
    for (const auto& [name, n] : byName)
        if (n >= 2) s.pools[name] = n;
    s.coins = store.GetInt(kCoins);
    s.brawns = store.GetInt(kBrawns);
    return s;
}

void BotSummary::Start(const World& world, const SaveStore& store) {
    start_ = Take(world, store);
    // Without this baseline the first Frame would book the whole starting balance as earned.
    lastCoins_ = start_.coins;
    lastBrawns_ = start_.brawns;
}

void BotSummary::End(const World& world, const SaveStore& store) { end_ = Take(world, store); }

void BotSummary::Frame(double seconds, const SaveStore& store) {
    ++frameCount_;
    worstFrame_ = std::max(worstFrame_, seconds);
    // Index kFrameBins is the overflow bin for frames beyond the regular range. Negative times are
    // clamped to 0 first, because converting them to size_t would be undefined.
    ++frameBins_[std::min(kFrameBins, size_t(std::max(seconds, 0.0) / kFrameBinSeconds))];
    if (log_.Lines().size() > 64) DrainLog();
    const int coins = store.GetInt(kCoins), brawns = store.GetInt(kBrawns);
    // Compares balances between frames, so only the net change shows: earning 50 and spending 20
    // within one frame counts as 30 earned and nothing spent.
    if (coins > lastCoins_) coinsEarned_ += coins - lastCoins_;
    if (coins < lastCoins_) coinsSpent_ += lastCoins_ - coins;
    if (brawns > lastBrawns_) brawnsEarned_ += brawns - lastBrawns_;
    if (brawns < lastBrawns_) brawnsSpent_ += lastBrawns_ - brawns;
    lastCoins_ = coins;
    lastBrawns_ = brawns;
}

void BotSummary::Watch(const World& world, const SaveStore& store) {
    // Limits sampling to once per 10 simulated seconds, since Take walks all the roots. The timer
    // also runs before kSettleSeconds, so the first sample may come somewhat after that mark.
    if (simulated_ < nextWatch_) return;
    nextWatch_ = simulated_ + 10;
    if (simulated_ < kSettleSeconds) return;
    const BotSnapshot now = Take(world, store);
    // The first sample after settling is both the baseline and the initial peak; later ones only
    // raise the peak.
    if (!haveSettled_) {
        settled_ = peak_ = now;
        haveSettled_ = true;
        return;
    }
    peak_.residentMiB = std::max(peak_.residentMiB, now.residentMiB);
    peak_.liveObjects = std::max(peak_.liveObjects, now.liveObjects);
    // Each pool peaks on its own, so the figures may come from different moments. A name first
    // seen now starts from 0, and one absent from this sample keeps its old peak.
    for (const auto& [name, n] : now.pools) peak_.pools[name] = std::max(peak_.pools[name], n);
}

void BotSummary::LevelStarted(const std::string& scene) {
    ++played_;
    ++levels_[scene];
    levelStart_ = simulated_;
}

void BotSummary::LevelWon() {
    ++won_;
    // Measured from the latest LevelStarted, which therefore has to come before each win or loss.
    levelSeconds_.push_back(simulated_ - levelStart_);
}

void BotSummary::LevelLost() {
    ++lost_;
    levelSeconds_.push_back(simulated_ - levelStart_);
}

// Moves warnings and errors out of the log so it stays short over a long run. The earliest kKeep
// are stored, and Info lines are discarded.
void BotSummary::DrainLog() {
    constexpr size_t kKeep = 500; // lines kept word for word; the rest are counted
    for (const LogLine& l : log_.Lines()) {
        if (l.level == LogLevel::Info) continue;
        if (problems_.size() < kKeep) problems_.push_back(l);
        else ++problemsDropped_;
    }
    log_.Clear();
}

double BotSummary::FramePercentile(double p) const {
    if (frameCount_ == 0) return 0;
    if (p >= 1.0) return worstFrame_;
    // Zero-based rank, rounded to nearest: for 4 frames the median is int(0.5 * 3 + 0.5) = 2, the
    // third fastest.
    const long rank = std::min(frameCount_ - 1, long(p * double(frameCount_ - 1) + 0.5));
    long seen = 0;
    for (size_t i = 0; i <= kFrameBins; ++i) {
        seen += frameBins_[i];
        // The bins hold no exact times, so the answer is the bin's midpoint, 3.5 bin widths for
        // bin 3. The cap keeps it from exceeding the worst frame, which also stands in for the
        // unbounded overflow bin.
        if (seen > rank) return i == kFrameBins ? worstFrame_ : std::min(worstFrame_, (double(i) + 0.5) * kFrameBinSeconds);
    }
    return worstFrame_;
}

// Adds the drained lines, stored or merely counted, to the log's own counts.
size_t BotSummary::problemCount() const {
    return problems_.size() + problemsDropped_ + size_t(log_.Count(LogLevel::Warning) + log_.Count(LogLevel::Error));
}

nlohmann::json BotSummary::ToJson() const {
    nlohmann::json problems = nlohmann::json::array();
    // Drained lines are older than those still in the log, so this order keeps them chronological.
    for (const std::vector<LogLine>* lines : {&problems_, &log_.Lines()})
        for (const LogLine& l : *lines)
            if (l.level != LogLevel::Info) problems.push_back(std::string(ToString(l.level)) + ": " + l.text);
    if (problemsDropped_) problems.push_back(fmt::format("and {} more", problemsDropped_));
    double levelTime = 0;
    for (double s : levelSeconds_) levelTime += s;
    // The mean covers finished levels only, since a length is stored on a win or loss; "played"
    // also includes one still running. The settled and peak entries are null when no sample was
    // taken after settling.
    return {
        {"simulatedSeconds", simulated_},
        {"levels", {{"played", played_}, {"won", won_}, {"lost", lost_}, {"byScene", levels_},
                    {"meanSeconds", levelSeconds_.empty() ? 0.0 : levelTime / double(levelSeconds_.size())}}},
        {"kills", kills_},
        {"deaths", deaths_},
        {"shots", {{"fired", shots_}, {"hit", hits_}}},
        {"coins", {{"earned", coinsEarned_}, {"spent", coinsSpent_}}},
        {"brawns", {{"earned", brawnsEarned_}, {"spent", brawnsSpent_}}},
        {"frameMs", {{"frames", frameCount_}, {"median", FramePercentile(0.5) * 1e3},
                     {"p99", FramePercentile(0.99) * 1e3}, {"worst", worstFrame_ * 1e3}}},
        {"start", SnapshotJson(start_)},
        {"settled", haveSettled_ ? SnapshotJson(settled_) : nlohmann::json()},
        {"peakAfterSettled", haveSettled_ ? SnapshotJson(peak_) : nlohmann::json()},
        {"end", SnapshotJson(end_)},
        {"problems", problems},
    };
}

std::string BotSummary::ToText() const {
    // Frame times and problem lines come from the JSON, so both reports agree on them and the
    // times are already in milliseconds.
    const nlohmann::json j = ToJson();
    std::string out;
    out += fmt::format("bot: {:.0f} simulated s, levels played {} (won {}, lost {})\n", simulated_, played_, won_,
                       lost_);
    std::string kills;
    for (const auto& [kind, n] : kills_) kills += fmt::format(" {} {}", kind, n);
    out += "bot: kills" + (kills.empty() ? std::string(" none") : kills) + "\n";
    std::string deaths;
    for (const auto& [cause, n] : deaths_) deaths += fmt::format(" {} {}", cause, n);
    out += "bot: deaths" + (deaths.empty() ? std::string(" none") : deaths) + "\n";
    out += fmt::format("bot: shots fired {}, hit {}\n", shots_, hits_);
    out += fmt::format("bot: coins earned {} spent {}; brawns earned {} spent {}\n", coinsEarned_, coinsSpent_,
                       brawnsEarned_, brawnsSpent_);
    out += fmt::format("bot: frame ms median {:.2f}, p99 {:.2f}, worst {:.2f} over {} frames\n",
                       double(j["frameMs"]["median"]), double(j["frameMs"]["p99"]), double(j["frameMs"]["worst"]),
                       frameCount_);
    out += fmt::format("bot: resident MiB {:.1f} -> {:.1f}; live objects {} -> {}\n", start_.residentMiB,
                       end_.residentMiB, start_.liveObjects, end_.liveObjects);
    // A run too short for a settled sample leaves this line out.
    if (haveSettled_) {
        std::string peakPools;
        for (const auto& [name, n] : peak_.pools) peakPools += fmt::format(" {}={}", name, n);
        out += fmt::format("bot: after {:.0f} s: resident MiB {:.1f}, peak {:.1f}; live objects {}, peak {}; pooled copies peak{}\n",
                           kSettleSeconds, settled_.residentMiB, peak_.residentMiB, settled_.liveObjects,
                           peak_.liveObjects, peakPools.empty() ? std::string(" none") : peakPools);
    }
    std::string pools;
    for (const auto& [name, n] : end_.pools) pools += fmt::format(" {}={}", name, n);
    out += "bot: pooled copies at end" + (pools.empty() ? std::string(" none") : pools) + "\n";
    out += fmt::format("bot: {} warning and error lines\n", problemCount());
    for (const auto& line : j["problems"]) out += "bot:   " + line.get<std::string>() + "\n";
    return out;
}

} // namespace ps::shell
