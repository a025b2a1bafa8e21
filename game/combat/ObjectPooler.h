#pragma once
// The level's object pool: inactive copies of templates made when the level starts, handed out by
// tag (the template's tag is its pool key) and returned by deactivating them. Copies a level
// destroyed are skipped and dropped; a pool of a level that is gone hands out nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "game/state/GameSession.h"

namespace ps {
struct Template;
}

namespace ps::game {

// What to pre-make: `amountToPool` copies of the template at `objectToPool` (a resource path);
// `shouldExpand` lets the pool make more on demand.
struct ObjectPoolItem {
    int amountToPool = 0;
    std::string objectToPool;
    bool shouldExpand = false;
};

class ObjectPooler : public Behaviour {
public:
    static void Describe(TypeBuilder<ObjectPooler>& b);

    std::vector<ObjectPoolItem> itemsToPool;
    std::vector<Ref<SceneObject>> pooledObjects; // every live copy, in creation order

    // The pool of the level being played: set on creation, replaced by the next level's.
    static inline Ref<ObjectPooler>& SharedInstance = GameSession::current.pooler;

    // An inactive copy carrying `tag`, or null (the caller places and activates it).
    SceneObject* GetPooledObject(const std::string& tag);
    // The same on the live pool; null when there is none.
    static SceneObject* Take(const std::string& tag);

    // Makes the copies now, once (the first activation does it otherwise).
    void Fill();
    void OnCreate() override;
    void OnFirstActivate() override { Fill(); }

private:
    struct Loaded {
        std::shared_ptr<const Template> tpl;
        std::string key; // the template's tag
    };
    SceneObject* MakeCopy(const Loaded& item);
    std::vector<Loaded> loaded_; // parallel to itemsToPool; tpl null when missing
    bool filled_ = false;
};

} // namespace ps::game
