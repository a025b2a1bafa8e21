/*
 * Keeps ready-made copies and lends them out by tag. Fill loads one template per configured item
 * and then makes the copies; requests scan those for an inactive one and fall back to making
 * another where the item allows it. There is no record of loans: being inactive is what marks a
 * copy as free. A caller must therefore activate what it got before asking for the same tag again,
 * or it may receive the same copy twice.
 */
#include "game/combat/ObjectPooler.h"

#include <algorithm>

#include "engine/content/Resources.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"

namespace ps::game {

void ObjectPooler::Describe(TypeBuilder<ObjectPooler>& b) {
    b.Custom(
        "itemsToPool",
        [](ObjectPooler& o, const Json& j, LoadContext& ctx) {
            if (!j.is_array()) return ctx.Error("itemsToPool wants a list");
            // Loading replaces the list. A malformed item is reported and skipped while the rest
            // still load, and a negative amount becomes 0.
            o.itemsToPool.clear();
            for (const Json& e : j) {
                ObjectPoolItem item;
                if (!e.is_object() || !e.contains("objectToPool") || !e["objectToPool"].is_string()) {
                    ctx.Error("itemsToPool: each item wants an objectToPool path");
                    continue;
                }
                item.objectToPool = e["objectToPool"].get<std::string>();
                item.amountToPool = std::max(0, e.value("amountToPool", 0));
                item.shouldExpand = e.value("shouldExpand", false);
                o.itemsToPool.push_back(std::move(item));
            }
        },
        [](const ObjectPooler& o) {
            Json a = Json::array();
            for (const ObjectPoolItem& i : o.itemsToPool)
                a.push_back({{"amountToPool", i.amountToPool}, {"objectToPool", i.objectToPool}, {"shouldExpand", i.shouldExpand}});
            return a;
        });
}

void ObjectPooler::OnCreate() { SharedInstance = this; }

SceneObject* ObjectPooler::MakeCopy(const Loaded& item) {
    // Copies sit at the top of the scene, so they fly free of the pool's placement and go with
    // the level.
    SceneObject* copy = Resources::Instantiate(*item.tpl);
    if (!copy) return nullptr;
    // Deactivated before it joins the pool, because an active copy would count as taken.
    copy->SetActive(false);
    pooledObjects.emplace_back(copy);
    return copy;
}

void ObjectPooler::Fill() {
    if (filled_) return;
    filled_ = true;
    pooledObjects.clear();
    loaded_.clear();
    for (const ObjectPoolItem& item : itemsToPool) {
        Loaded l;
        l.tpl = Resources::LoadTemplate(item.objectToPool);
        if (l.tpl) l.key = l.tpl->root.value("tag", std::string("Untagged"));
        else Log::Error("ObjectPooler: 模板 " + item.objectToPool + " 不存在, 跳过");
        // Pushed even when the template is missing, so that loaded_[i] keeps describing
        // itemsToPool[i].
        loaded_.push_back(std::move(l));
    }
    for (size_t i = 0; i < itemsToPool.size(); ++i) {
        if (!loaded_[i].tpl) continue;
        for (int n = 0; n < itemsToPool[i].amountToPool; ++n) MakeCopy(loaded_[i]);
    }
}

SceneObject* ObjectPooler::GetPooledObject(const std::string& tag) {
    if (!filled_) Fill();
    // Copies destroyed by someone else are dropped when the scan meets them.
    SceneObject* found = nullptr;
    bool dead = false;
    for (const Ref<SceneObject>& r : pooledObjects) {
        SceneObject* o = r.Get();
        if (!o || o->isDestroyed()) {
            dead = true;
            continue;
        }
        // The copy's current tag is compared, so a copy whose tag is changed is no longer found
        // under its old key.
        if (!o->activeInHierarchy() && o->tag() == tag) {
            found = o;
            break;
        }
    }
    // Erased after the loop, since removing entries inside it would invalidate its iterators. The
    // scan stops at the first free copy, so dead entries behind that one stay until a later scan
    // reaches them.
    if (dead) std::erase_if(pooledObjects, [](const Ref<SceneObject>& r) { return !r || r->isDestroyed(); });
    if (found) return found;
    // Reached when no copy is free: with amountToPool 2 and both in use, a third is made and kept
    // if shouldExpand is set, otherwise the caller gets null.
    for (size_t i = 0; i < itemsToPool.size() && i < loaded_.size(); ++i)
        if (loaded_[i].tpl && loaded_[i].key == tag && itemsToPool[i].shouldExpand) return MakeCopy(loaded_[i]);
    return nullptr;
}

SceneObject* ObjectPooler::Take(const std::string& tag) {
    ObjectPooler* pool = SharedInstance.Get();
    if (!pool || pool->isDestroyed()) return nullptr;
    return pool->GetPooledObject(tag);
}

} // namespace ps::game
