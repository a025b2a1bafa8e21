#pragma once
// The world: every scene object, the frame loop, the systems, the routine and delayed-call
// schedulers and deferred destruction. One world is current at a time (World::Current()).
//
// One frame (Frame(dt)):
//   systems' EarlyUpdate; first activations;
//   physics ticks at fixedDeltaTime for the scaled time that passed (clamped): each runs
//     behaviours' PhysicsTick, systems' FixedUpdate, then routines waiting for a physics tick;
//   first activations; behaviours' Tick; routines; delayed calls; systems' Update;
//   behaviours' LateTick; systems' LateUpdate;
//   deferred destruction, end-of-frame actions (scene loads); systems' EndFrame.
// Once an object's destruction is asked for, its routines, delayed calls and named messages no
// longer run, even in the rest of the frame in which it was asked.
// Routines and delayed calls are indexed by their owner: stopping a behaviour's (on disable,
// deactivation, destruction) costs what it owns, not what the world runs.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace ps {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World* Current();
    static World& Get(); // asserts a current world exists
    void MakeCurrent();

    // Objects.
    SceneObject* CreateObject(std::string name, SceneObject* parent = nullptr);
    // Deferred to the end of the frame (or after `delay` scaled seconds).
    void Destroy(SceneObject* object, float delay = 0);
    void Destroy(Component* component);
    void KeepAcrossScenes(SceneObject* object);
    const std::vector<Transform*>& roots() const { return roots_; }
    size_t objectCount() const { return all_.size(); }

    // Lookups over active objects: by name, or by path from a root ("Canvas/Panel/CrossHair").
    SceneObject* Find(std::string_view nameOrPath) const;
    // A path from a scene root ("Canvas/Panel/CrossHair", a leading '/' allowed), inactive objects
    // included.
    SceneObject* FindPath(std::string_view path) const;
    SceneObject* FindWithTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (SceneObject* o : all_)
            if (includeInactive || o->activeInHierarchy())
                if (T* t = o->GetComponent<T>()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (SceneObject* o : all_)
            if (includeInactive || o->activeInHierarchy())
                for (T* t : o->GetComponents<T>()) out.push_back(t);
        return out;
    }

    // Batches object creation: components made inside a batch get OnCreate/OnActivate when the
    // outermost batch ends, in tree order, once every object and field of the batch is in place.
    void BeginBatch();
    void EndBatch();

    // The frame loop.
    void Frame(float dt);
    TimeState& time() { return time_; }
    const TimeState& time() const { return time_; }
    double realtime() const { return realtime_; }

    // Systems.
    template <class T, class... Args>
    T* AddSystem(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = s.get();
        AddSystemImpl(std::type_index(typeid(T)), std::move(s));
        return raw;
    }
    template <class T>
    T* GetSystem() const {
        return static_cast<T*>(GetSystemImpl(std::type_index(typeid(T))));
    }

    // Scenes: the world holds one scene at a time plus the objects kept across scenes.
    const std::string& sceneName() const { return sceneName_; }
    int sceneBuildIndex() const { return sceneBuildIndex_; }
    // Destroys every object not kept across scenes, now (systems are told first).
    void UnloadSceneObjects();
    void SetScene(std::string name, int buildIndex);
    void NotifySceneLoaded();
    // Runs after deferred destruction at the end of this frame; asked outside a frame (between
    // frames, in set-up), at the end of the next one. Never at once, so that whoever asks (a host
    // message's handler, a tick) finishes before the action (a scene load) destroys anything.
    void AtEndOfFrame(std::function<void()> action);
    bool inFrame() const { return inFrame_; }

    // Schedulers (behaviours call these through their own methods).
    RoutineId StartRoutine(Behaviour* owner, Routine routine);
    void StopRoutine(Behaviour* owner, RoutineId id);
    void StopRoutines(Behaviour* owner);
    size_t routineCount() const;
    void CallLater(Behaviour* owner, std::string name, float delay, float repeat);
    void CancelCallLater(Behaviour* owner, std::string_view name);
    bool IsCallLaterPending(const Behaviour* owner, std::string_view name) const;

    // Called by SceneObject and Component on state changes.
    void OnComponentAttached(Component* c);
    void RefreshActive(Component* c);

private:
    friend class Transform;
    using RoutineEntry = detail::RoutineEntry;
    using DelayedCall = detail::DelayedCallEntry;
    struct TickList {
        std::vector<Behaviour*> items;
        bool dirty = false;
        void Add(Behaviour* b, int& slot);
        void Remove(int& slot);
        void Compact(int which);
    };

    void AddSystemImpl(std::type_index type, std::unique_ptr<System> system);
    System* GetSystemImpl(std::type_index type) const;
    void Activate(Component* c);
    void Deactivate(Component* c);
    void RunFirstActivations();
    void RunTicks(int which);
    void RunRoutines(bool physicsTick);
    void RunDelayedCalls();
    void KillRoutine(RoutineEntry* e);
    void KillCall(DelayedCall* d);
    void FlushDestruction();
    void DestroyNow(SceneObject* object);
    void DestroyComponentNow(Component* c);
    void PhysicsStep();

    TimeState time_;
    double realtime_ = 0;
    double physicsAccumulator_ = 0;
    std::vector<Transform*> roots_;
    std::vector<SceneObject*> all_;
    std::vector<std::unique_ptr<SceneObject>> owned_;
    TickList ticks_[3]; // frame, late, physics
    std::vector<Ref<Behaviour>> pendingFirst_;
    std::vector<std::unique_ptr<RoutineEntry>> routines_;
    std::vector<std::unique_ptr<DelayedCall>> delayed_;
    std::vector<Ref<SceneObject>> destroyQueue_;
    std::vector<Ref<Component>> destroyComponentQueue_;
    std::vector<std::pair<double, Ref<SceneObject>>> timedDestroy_;
    std::vector<std::function<void()>> endOfFrame_;
    std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems_;
    std::vector<Ref<Component>> batchComponents_;
    int batchDepth_ = 0;
    uint64_t nextRoutineId_ = 1;
    std::string sceneName_;
    int sceneBuildIndex_ = -1;
    bool inFrame_ = false;
    World* previous_ = nullptr;
};

} // namespace ps
