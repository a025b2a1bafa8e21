#pragma once
// The one panel manager: every screen is a panel loaded from "UI/" + its class name, parented under
// the persistent canvas "UI/Canvas", at most one live panel per class. The typed form
//     UIManager::Instance().ShowPanel<StartPanel>();
// and the name-keyed form underneath it
//     UIManager::Instance().ShowPanel("LostPanel");
// reach the same dictionary, so relays and callers can name panels whose classes come later.
// A missing or malformed panel resource is logged and gives nothing; callers check the result.
// A panel brought to the top goes above the other panels but below the canvas's children tagged
// "UIOverlay" (the automatic reward button and the ad mask), which stay above every panel.
#include <map>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class UIManager {
public:
    static UIManager& Instance();

    // The root of the persistent canvas (made on first use); null when "UI/Canvas" cannot be made.
    SceneObject* canvasTrans();

    // Created if needed, brought to the top and shown; null when the resource is missing or malformed.
    BasePanel* ShowPanel(std::string_view name);
    // Created hidden (inactive, on top) if needed; not shown.
    BasePanel* GetPanel(std::string_view name);
    // Hides the panel and, once its fade-out is over, destroys and forgets it. Nothing when absent.
    void HidePanel(std::string_view name);
    // The live panel of that name (shown, hidden or hiding), without creating one.
    BasePanel* Find(std::string_view name);
    bool IsAlive(std::string_view name) { return Find(name) != nullptr; }

    template <class T>
    T* ShowPanel() {
        return dynamic_cast<T*>(ShowPanel(T::kPanelName));
    }
    // Null when the panel registered under T's name is not a T.
    template <class T>
    T* GetPanel() {
        return dynamic_cast<T*>(GetPanel(T::kPanelName));
    }
    template <class T>
    void HidePanel() {
        HidePanel(T::kPanelName);
    }

    // Live panels, for tests and the benchmark.
    size_t panelCount();

private:
    UIManager() = default;
    BasePanel* Create(const std::string& name);
    void Prune();

    Ref<SceneObject> canvas_;
    std::map<std::string, Ref<BasePanel>, std::less<>> panelDic;
};

} // namespace ps::game
