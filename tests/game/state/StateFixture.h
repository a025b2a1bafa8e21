#pragma once
// A fresh process for the game state: an in-memory store, a manual clock at a known local time
// (UTC+8) and a new game session (a new wallet, Static back at its start values).
#include <memory>

#include "engine/core/Clock.h"
#include "engine/platform/SaveStore.h"
#include "game/state/BrawnManager.h"
#include "game/state/GameSession.h"
#include "game/state/Static.h"

namespace ps::game::test {

class StateFixture {
public:
    static constexpr double kStart = 1767225600.0; // 2026-01-01 00:00 UTC, 08:00 local

    StateFixture() : clock_(kStart, 8 * 3600), scoped_(clock_) {
        store_ = SaveStore::Open(":memory:");
        SaveStore::SetCurrent(store_.get());
        GameSession::Reset();
    }
    ~StateFixture() {
        GameSession::Reset();
        SaveStore::SetCurrent(nullptr);
    }

    SaveStore& store() { return *store_; }
    ManualClock& clock() { return clock_; }
    BrawnManager& wallet() { return BrawnManager::Instance(); }

private:
    ManualClock clock_;
    ScopedClock scoped_;
    std::unique_ptr<SaveStore> store_;
};

} // namespace ps::game::test
