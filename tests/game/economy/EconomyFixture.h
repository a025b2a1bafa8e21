/*
 * Each test starts with the types registered and the host receiver running, then opens panels,
 * steps the frames they need and reads the outcome from the store, the commands the fake host
 * recorded and the shared BrawnManager.
 */
#pragma once
// The panel fixture with the economy's types, the host receiver running and a few helpers to open a
// panel by name, read store keys and count alerts.
#include <string>

#include "engine/platform/SaveStore.h"
#include "game/economy/EconomyTypes.h"
#include "game/state/BrawnManager.h"
#include "game/state/SaveKeys.h"
#include "tests/game/ui/PanelFixture.h"

namespace ps::game::test {

class EconomyFixture : public PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // SetUp runs for every test, but a function's static is initialised once per process, so
        // the types are registered a single time.
        static bool registered = [] {
            RegisterEconomyTypes();
            return true;
        }();
        (void)registered;
        ASSERT_NE(StartReceiver(), nullptr);
    }

    // The extra frame lets the new panel run its first update before a test reads its fields.
    template <class T>
    T* Open() {
        T* p = ui().ShowPanel<T>();
        Step(kFrame);
        return p;
    }
    // A panel that is on its way out still exists for a while, so one that is hiding counts as not
    // shown.
    bool Shown(const char* name) {
        BasePanel* p = ui().Find(name);
        return p && !p->isHiding() && p->gameObject()->activeInHierarchy();
    }
    int Stored(std::string_view key, int def = 0) { return store->GetInt(key, def); }
    int Stored(std::string_view prefix, int n, int def) { return store->GetInt(SaveKeys::Numbered(prefix, n), def); }
    int Alerts(const std::string& text) {
        int n = 0;
        // The comparison adds 1 or 0, so only alerts whose text matches exactly are counted.
        for (const FakeHost::Command& c : host.Sent()) n += c.name == "ADShowAlert" && c.text == text;
        return n;
    }
    int Coins() { return BrawnManager::Instance().Coins(); }
    void SetCoins(int c) { BrawnManager::Instance().SetCoins(c); }
    static bool Active(SceneObject* o) { return o && o->activeSelf(); }
    static bool Active(const Ref<SceneObject>& o) { return Active(o.Get()); }
    template <class C>
    static bool Active(const Ref<C>& c) {
        // This reads the object's own switch, so a hidden parent does not make it false.
        return c.Get() && c.Get()->gameObject()->activeSelf();
    }
};

} // namespace ps::game::test
