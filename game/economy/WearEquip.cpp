/*
 * Puts the chosen outfit on the arms by switching scene objects on and off. Build runs first and
 * fills parts_, one list of objects per outfit, from the authored `wears` or from templates
 * created under each arm. Wear then hides every part and shows the list of the wanted outfit, so
 * it relies on Build having run. The choice is read from the store on first activation; later
 * changes need a call to Wear.
 */
#include "game/economy/WearEquip.h"

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/SaveStore.h"
#include "game/state/SaveKeys.h"

namespace ps::game {

namespace {
// Searches depth first and returns the first match: a child is tested before its own children, and
// its whole branch before the next sibling. The root itself is not tested.
SceneObject* FindByName(SceneObject* root, const std::string& name) {
    for (Transform* c : root->transform().children()) {
        SceneObject* o = c->gameObject();
        if (o->name() == name) return o;
        if (SceneObject* found = FindByName(o, name)) return found;
    }
    return nullptr;
}
} // namespace

void WearEquip::Build() {
    // Authored outfits get one part each; an empty reference leaves an empty list, which Wear
    // reports as a missing outfit.
    parts_.assign(wears.size(), {});
    for (size_t k = 0; k < wears.size(); ++k)
        if (wears[k].Get()) parts_[k].push_back(wears[k]);
    if (!wears.empty()) return; // authored
    const std::vector<std::string>* templates[2] = {&outfitTemplates, &outfitTemplatesSecond};
    parts_.assign(outfitTemplates.size(), {});
    wears.assign(outfitTemplates.size(), Ref<SceneObject>());
    for (size_t a = 0; a < armNames.size(); ++a) {
        SceneObject* arm = FindByName(gameObject(), armNames[a]);
        if (!arm) {
            Log::Warning("WearEquip: no arm named \"" + armNames[a] + "\" below " + gameObject()->name());
            continue;
        }
        // The first arm name takes the first template list, and any later one takes the second.
        const std::vector<std::string>& list = *templates[a < 1 ? 0 : 1];
        // parts_ is sized by the first list, so with 4 templates there a fifth entry in the second
        // list is ignored instead of written past the end.
        for (size_t k = 0; k < list.size() && k < parts_.size(); ++k) {
            SceneObject* part = Resources::Instantiate(list[k], arm);
            if (!part) continue; // reported by Resources
            part->SetName("Wear" + std::to_string(k));
            // Created hidden, so that nothing shows until Wear picks an outfit.
            part->SetActive(false);
            parts_[k].push_back(Ref<SceneObject>(part));
            // The first arm that yields a part supplies the public entry; if "ArmR" is not found,
            // the part on "ArmL" is taken.
            if (!wears[k].Get()) wears[k] = Ref<SceneObject>(part);
        }
    }
}

void WearEquip::OnFirstActivate() {
    Build();
    if (wears.size() < size_t(kOutfits))
        Log::Warning("WearEquip: " + std::to_string(wears.size()) + " outfits, fewer than " +
                     std::to_string(kOutfits) + "; the missing ones show nothing");
    // With nothing stored the index is -1, which shows bare arms without a warning.
    Wear(SaveStore::Current().GetInt(SaveKeys::kCurrentWearNum, -1));
}

void WearEquip::Wear(int index) {
    // Reset first, so that worn() stays -1 on each early return below.
    worn_ = -1;
    for (size_t k = 0; k < parts_.size(); ++k)
        for (const Ref<SceneObject>& r : parts_[k])
            if (SceneObject* o = r.Get()) o->SetActive(false);
    if (index < 0 || index >= kOutfits) return;
    // The index is within 0..3 here but may still lack parts: with three outfits built, 3 is
    // logged and nothing is shown.
    if (size_t(index) >= parts_.size() || parts_[size_t(index)].empty()) {
        Log::Warning("WearEquip: no outfit " + std::to_string(index) + " to show");
        return;
    }
    for (const Ref<SceneObject>& r : parts_[size_t(index)])
        if (SceneObject* o = r.Get()) o->SetActive(true);
    worn_ = index;
}

void WearEquip::Describe(TypeBuilder<WearEquip>& b) {
    b.Field("wears", &WearEquip::wears)
        .Field("armNames", &WearEquip::armNames)
        .Field("outfitTemplates", &WearEquip::outfitTemplates)
        .Field("outfitTemplatesSecond", &WearEquip::outfitTemplatesSecond);
}

} // namespace ps::game
