#include "game/ui/UIManager.h"

#include "engine/content/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <vector>

namespace ps::game {

namespace {
constexpr const char* kCanvasResource = "UI/Canvas";
// Children of the canvas tagged so stay above every panel (the reward button, the ad mask).
constexpr const char* kOverlayTag = "UIOverlay";

void PanelOnTop(BasePanel* panel) {
    Transform& t = panel->transform();
    t.SetAsLastSibling();
    Transform* canvas = t.parent();
    if (!canvas) return;
    std::vector<Transform*> overlays;
    for (Transform* c : canvas->children())
        if (c->gameObject()->CompareTag(kOverlayTag)) overlays.push_back(c);
    for (Transform* o : overlays) o->SetAsLastSibling();
}
} // namespace

UIManager& UIManager::Instance() {
    static UIManager manager;
    return manager;
}

void UIManager::Prune() {
    // A panel destroyed some other way (a new world, a test's reset) is forgotten.
    std::erase_if(panelDic, [](const auto& entry) { return !entry.second.Get(); });
}

SceneObject* UIManager::canvasTrans() {
    if (SceneObject* c = canvas_.Get()) return c;
    panelDic.clear();
    if (!World::Current()) return nullptr;
    SceneObject* root = Resources::Instantiate(kCanvasResource);
    if (!root) {
        Log::Error(std::string("UIManager: cannot make the panel canvas ") + kCanvasResource);
        return nullptr;
    }
    root->world().KeepAcrossScenes(root);
    canvas_ = Ref<SceneObject>(root);
    return root;
}

BasePanel* UIManager::Find(std::string_view name) {
    canvasTrans();
    Prune();
    auto it = panelDic.find(name);
    return it == panelDic.end() ? nullptr : it->second.Get();
}

BasePanel* UIManager::Create(const std::string& name) {
    SceneObject* canvas = canvasTrans();
    if (!canvas) return nullptr;
    const std::string path = "UI/" + name;
    auto tpl = Resources::LoadTemplate(path);
    if (!tpl) {
        Log::Error("UIManager: no panel resource " + path);
        return nullptr;
    }
    SceneObject* o = Resources::Instantiate(*tpl, canvas);
    if (!o) {
        Log::Error("UIManager: the panel resource " + path + " makes no object");
        return nullptr;
    }
    BasePanel* panel = o->GetComponent<BasePanel>();
    if (!panel) {
        Log::Error("UIManager: the panel resource " + path + " has no panel behaviour on its root");
        o->world().Destroy(o);
        return nullptr;
    }
    o->SetName(name);
    panelDic[name] = Ref<BasePanel>(panel);
    return panel;
}

BasePanel* UIManager::ShowPanel(std::string_view name) {
    BasePanel* panel = Find(name);
    if (!panel) panel = Create(std::string(name));
    if (panel) PanelOnTop(panel);
    if (!panel) return nullptr;
    panel->CancelHide();
    panel->ShowPanel();
    return panel;
}

BasePanel* UIManager::GetPanel(std::string_view name) {
    if (BasePanel* panel = Find(name)) return panel;
    BasePanel* panel = Create(std::string(name));
    if (!panel) return nullptr;
    PanelOnTop(panel);
    panel->gameObject()->SetActive(false);
    return panel;
}

void UIManager::HidePanel(std::string_view name) {
    BasePanel* panel = Find(name);
    if (!panel) return;
    std::string key(name);
    panel->HidePanel([this, key] {
        Log::Info("删除面板");
        auto it = panelDic.find(key);
        if (it == panelDic.end()) return;
        if (BasePanel* p = it->second.Get()) p->world().Destroy(p->gameObject());
        panelDic.erase(it);
    });
}

size_t UIManager::panelCount() {
    Prune();
    return panelDic.size();
}

} // namespace ps::game
