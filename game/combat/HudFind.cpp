/*
 * Finds HUD objects by name with a recursive search and logs what is absent, so callers get
 * nullptr and a message rather than a crash.
 */
#include "game/combat/HudFind.h"

#include "engine/core/Log.h"

namespace ps::game {

namespace {
SceneObject* Search(Transform& t, std::string_view name) {
    for (Transform* c : t.children()) {
        // A child is tested before its own subtree, and that subtree before the next sibling. The
        // root's own name is not compared.
        if (c->gameObject()->name() == name) return c->gameObject();
        if (SceneObject* o = Search(*c, name)) return o;
    }
    return nullptr;
}
} // namespace

SceneObject* FindUnder(SceneObject* root, std::string_view name) {
    SceneObject* o = root ? Search(root->transform(), name) : nullptr;
    if (!o) Log::Error("HUD: no \"" + std::string(name) + "\"");
    return o;
}

Text* FindLabel(SceneObject* root, std::string_view name) {
    SceneObject* o = FindUnder(root, name);
    if (!o) return nullptr;
    Text* t = o->GetComponent<Text>();
    if (!t) Log::Error("HUD: \"" + std::string(name) + "\" has no text label");
    return t;
}

void SetLabel(Text* label, const std::string& text) {
    // A null label is ignored, so callers can pass a lookup result unchecked.
    if (label) label->text = text;
}

} // namespace ps::game
