#pragma once
// A fresh run for the audio manager and the language manager: a world with a headless audio device,
// an in-memory store, a new wallet, no audio manager yet.
#include <memory>
#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/World.h"
#include "engine/platform/SaveStore.h"
#include "game/state/BrawnManager.h"
#include "game/state/GameSession.h"
#include "game/ui/BKMusic.h"
#include "game/ui/UiTypes.h"

namespace ps::game::test {

class UiFixture {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    UiFixture() {
        static bool registered = [] {
            RegisterAudioTypes();
            RegisterUiTypes();
            return true;
        }();
        (void)registered;
        world.MakeCurrent();
        auto device = std::make_unique<NullAudioDevice>();
        device_ = device.get();
        world.AddSystem<AudioSystem>(std::move(device));
        store_ = SaveStore::Open(":memory:");
        SaveStore::SetCurrent(store_.get());
        GameSession::Reset();
        AudioListener::SetVolume(1);
    }
    ~UiFixture() {
        GameSession::Reset();
        AudioListener::SetVolume(1);
        SaveStore::SetCurrent(nullptr);
    }

    SaveStore& store() { return *store_; }
    NullAudioDevice& device() { return *device_; }
    BrawnManager& wallet() { return BrawnManager::Instance(); }

    void SwitchesOn() {
        wallet().SetMusicValue(1);
        wallet().SetSoundValue(1);
    }

    BKMusic* MakeMusic(const std::string& name = "BKMusic") {
        return world.CreateObject(name)->AddComponent<BKMusic>();
    }

    void Step(float seconds) {
        for (float t = 0; t < seconds - 1e-6f; t += kFrame) world.Frame(kFrame);
    }

    // The last record of a clip on the device; nullptr when it never played.
    const PlayedSound* Played(const std::string& clip) const {
        const auto& all = device_->played();
        for (auto it = all.rbegin(); it != all.rend(); ++it)
            if (it->clip == clip) return &*it;
        return nullptr;
    }
    int PlayCount(const std::string& clip) const {
        int n = 0;
        for (const auto& p : device_->played()) n += p.clip == clip;
        return n;
    }

    World world;

private:
    NullAudioDevice* device_ = nullptr;
    std::unique_ptr<SaveStore> store_;
};

} // namespace ps::game::test
