#pragma once
// What a bot run reports: levels played, won and lost, kills by enemy kind, shots fired and hit,
// deaths by cause, coins and brawns earned and spent, frame times, resident memory, pool sizes and
// live objects at start and end, and every warning and error line written during the run.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace ps {
class World;
class SaveStore;
} // namespace ps

namespace ps::shell {

struct BotSnapshot {
    double residentMiB = 0;
    size_t liveObjects = 0;
    std::map<std::string, size_t> pools; // pooled copies under each pool object
    int coins = 0, brawns = 0;
};

class BotSummary {
public:
    BotSummary();
    void Start(const World& world, const SaveStore& store);
    void End(const World& world, const SaveStore& store);
    // After each frame: its wall time and the store's wallet (changes count as earned or spent).
    void Frame(double seconds, const SaveStore& store);

    // Every ten simulated seconds: resident memory, live objects and pools. The first reading after
    // the first three minutes is the settled one; the largest after it are the peaks.
    void Watch(const World& world, const SaveStore& store);
    static constexpr double kSettleSeconds = 180;

    void LevelStarted(const std::string& scene);
    void LevelWon();
    void LevelLost();
    void Kill(const std::string& kind) { ++kills_[kind]; }
    void Death(const std::string& cause) { ++deaths_[cause]; }
    void Shot(bool hit) {
        ++shots_;
        if (hit) ++hits_;
    }
    void SimulatedSeconds(double s) { simulated_ += s; }

    int levelsWon() const { return won_; }
    int levelsLost() const { return lost_; }
    size_t problemCount() const;
    nlohmann::json ToJson() const;
    std::string ToText() const;

    static BotSnapshot Take(const World& world, const SaveStore& store);
    static double ResidentMiB();

private:
    LogCapture log_;
    BotSnapshot start_, end_, settled_, peak_;
    bool haveSettled_ = false;
    double nextWatch_ = 0;
    // Frame times as a histogram of 10 microsecond bins up to 100 ms (and the worst exactly): an
    // hour's run keeps no list of its frames.
    static constexpr size_t kFrameBins = 10000;
    static constexpr double kFrameBinSeconds = 1e-5;
    std::vector<uint32_t> frameBins_ = std::vector<uint32_t>(kFrameBins + 1, 0);
    long frameCount_ = 0;
    double worstFrame_ = 0;
    double FramePercentile(double p) const;
    // Warning and error lines moved out of the capture as the run goes (the info lines are let go).
    void DrainLog();
    std::vector<LogLine> problems_;
    size_t problemsDropped_ = 0;
    int lastCoins_ = 0, lastBrawns_ = 0;
    long coinsEarned_ = 0, coinsSpent_ = 0, brawnsEarned_ = 0, brawnsSpent_ = 0;
    int played_ = 0, won_ = 0, lost_ = 0;
    std::map<std::string, int> levels_; // scene -> times played
    std::map<std::string, int> kills_, deaths_;
    long shots_ = 0, hits_ = 0;
    double simulated_ = 0;
    double levelStart_ = 0;
    std::vector<double> levelSeconds_;
};

} // namespace ps::shell
