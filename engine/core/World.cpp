/*
 * Owns the scene objects, systems, routines and delayed calls, and drives them through Frame. A
 * frame advances the clocks, runs physics steps, ticks, routines, delayed calls and systems, then
 * frees what was marked for destruction. Components move through RefreshActive to Activate and
 * Deactivate, which put behaviours on the tick lists and take them off. Hooks may create, stop or
 * destroy things while a loop runs, so the loops work on snapshots or moved-out lists, and
 * routines and calls are marked dead first and erased later.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"

namespace ps {
namespace {
// Set by the newest world, by MakeCurrent and for the length of Frame.
World* g_current = nullptr;
enum { kFrame = 0, kLate = 1, kPhysics = 2 };
} // namespace

// One started routine, owned by the world and listed by raw pointer on its behaviour. ownerRef
// tells whether the behaviour still exists; owner is cleared as soon as the entry leaves that
// list.
struct detail::RoutineEntry {
    Behaviour* owner = nullptr; // while on the owner's list
    Ref<Behaviour> ownerRef;
    RoutineId id;
    Routine::Handle root;
    RoutineState state;
    bool running = false;
    bool dead = false;
};

struct detail::DelayedCallEntry {
    Ref<Behaviour> ownerRef;
    Behaviour* owner = nullptr; // while on the owner's list
    std::string name;
    double at = 0;
    float repeat = 0;
    bool dead = false;
};

namespace {
// Removes by moving the last entry into the gap, so the list's order is not kept.
template <class E>
void UnlinkFrom(std::vector<E*>& list, E* e) {
    auto it = std::find(list.begin(), list.end(), e);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
}
} // namespace

// A behaviour freed with work still listed (never through the world's destruction) leaves it
// ownerless; the world drops it at its next run.
Behaviour::~Behaviour() {
    for (detail::RoutineEntry* e : routines_) e->owner = nullptr;
    for (detail::DelayedCallEntry* d : delayedCalls_) d->owner = nullptr;
}

// The exception stops here and does not reach the frame loop; done makes the code that resumed the
// routine kill it.
void Routine::promise_type::unhandled_exception() {
    Log::Error("a routine ended with an exception");
    if (state) state->done = true;
}

World::World() : previous_(g_current) { g_current = this; }

World::~World() {
    // Tear down every object with its hooks so components release what they hold.
    for (auto& s : systems_) s.second->OnSceneUnloading();
    // A copy, because DestroyNow takes each root out of roots_.
    std::vector<Transform*> roots = roots_;
    for (Transform* t : roots) DestroyNow(t->gameObject());
    for (auto& e : routines_)
        if (e->root && !e->dead) e->root.destroy();
    routines_.clear();
    // Systems go after the objects, so that destruction hooks can still reach them.
    systems_.clear();
    if (g_current == this) g_current = previous_;
}

World* World::Current() { return g_current; }

World& World::Get() {
    if (!g_current) {
        std::fprintf(stderr, "no current world\n");
        std::abort();
    }
    return *g_current;
}

void World::MakeCurrent() { g_current = this; }

// ---------------------------------------------------------------- objects

SceneObject* World::CreateObject(std::string name, SceneObject* parent) {
    auto obj = std::make_unique<SceneObject>(this, std::move(name));
    SceneObject* raw = obj.get();
    raw->allIndex_ = all_.size();
    all_.push_back(raw);
    owned_.push_back(std::move(obj));
    // Starts as a root, so that SetParent finds it in roots_ and moves it; false keeps the fresh
    // local values, placing it relative to the parent.
    roots_.push_back(&raw->transform_);
    if (parent) raw->transform_.SetParent(&parent->transform_, false);
    return raw;
}

// Only marks and queues; the memory is freed later, by FlushDestruction or a scene unload. A delay
// counts in scaled time, and until it runs out the object is not marked.
void World::Destroy(SceneObject* object, float delay) {
    if (!object || object->destroyPending_) return;
    if (delay > 0) {
        timedDestroy_.emplace_back(time_.time + delay, Ref<SceneObject>(object));
        return;
    }
    // Mark the whole subtree so that lookups skip it from now on.
    std::vector<SceneObject*> stack{object};
    while (!stack.empty()) {
        SceneObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (auto& c : o->components_) c->destroyPending_ = true;
        for (Transform* t : o->transform_.children_) stack.push_back(t->owner_);
    }
    // One entry is enough: DestroyNow collects the descendants itself.
    destroyQueue_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (!component || component->destroyPending_) return;
    component->destroyPending_ = true;
    destroyComponentQueue_.emplace_back(component);
}

void World::KeepAcrossScenes(SceneObject* object) {
    if (!object) return;
    // UnloadSceneObjects looks at roots only, so the flag goes on the root and keeps the whole
    // tree.
    object->transform_.root()->owner_->persistent_ = true;
}

static SceneObject* FindInTree(Transform* t, std::string_view name) {
    SceneObject* o = t->gameObject();
    if (!o->activeInHierarchy() || o->isDestroyed()) return nullptr;
    if (o->name() == name) return o;
    for (Transform* c : t->children())
        if (SceneObject* r = FindInTree(c, name)) return r;
    return nullptr;
}

// A plain name searches the trees root by root; a path starts at a root. Transform::Find also
// returns inactive objects, so activity is checked at the end, and a failed match moves on to the
// next root of the same name.
SceneObject* World::Find(std::string_view nameOrPath) const {
    if (nameOrPath.empty()) return nullptr;
    size_t slash = nameOrPath.find('/');
    if (slash == std::string_view::npos) {
        for (Transform* r : roots_)
            if (SceneObject* o = FindInTree(r, nameOrPath)) return o;
        return nullptr;
    }
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (Transform* r : roots_) {
        SceneObject* ro = r->gameObject();
        if (ro->name() != rootName || ro->isDestroyed()) continue;
        Transform* t = r->Find(nameOrPath.substr(slash + 1));
        if (t && t->gameObject()->activeInHierarchy()) return t->gameObject();
    }
    return nullptr;
}

// Unlike Find, accepts inactive objects and one leading slash: /Canvas/Panel and Canvas/Panel give
// the same object.
SceneObject* World::FindPath(std::string_view path) const {
    if (!path.empty() && path[0] == '/') path.remove_prefix(1);
    if (path.empty()) return nullptr;
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    for (Transform* r : roots_) {
        SceneObject* o = r->gameObject();
        if (o->isDestroyed() || o->name() != rootName) continue;
        if (slash == std::string_view::npos) return o;
        if (Transform* t = r->Find(path.substr(slash + 1))) return t->gameObject();
    }
    return nullptr;
}

static void CollectTag(Transform* t, std::string_view tag, std::vector<SceneObject*>& out, bool firstOnly) {
    SceneObject* o = t->gameObject();
    if (!o->activeInHierarchy() || o->isDestroyed()) return;
    if (o->tag() == tag) {
        out.push_back(o);
        if (firstOnly) return;
    }
    for (Transform* c : t->children()) {
        CollectTag(c, tag, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}

SceneObject* World::FindWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Transform* r : roots_) {
        CollectTag(r, tag, out, true);
        if (!out.empty()) return out.front();
    }
    return nullptr;
}

std::vector<SceneObject*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    for (Transform* r : roots_) CollectTag(r, tag, out, false);
    return out;
}

// ---------------------------------------------------------------- lifecycle

void World::BeginBatch() { ++batchDepth_; }

// Only the outermost end starts the collected components, in the order they were attached. The
// list is moved out first because hooks may attach more or open another batch.
void World::EndBatch() {
    if (batchDepth_ <= 0) return;
    if (--batchDepth_ > 0) return;
    auto list = std::move(batchComponents_);
    batchComponents_.clear();
    for (auto& r : list)
        if (Component* c = r.Get()) RefreshActive(c);
}

void World::OnComponentAttached(Component* c) {
    if (batchDepth_ > 0) {
        batchComponents_.emplace_back(c);
        return;
    }
    RefreshActive(c);
}

// Brings active_ in line with the enabled flag and the object's activity. OnCreate runs once, when
// the object is first active, even for a disabled component.
void World::RefreshActive(Component* c) {
    if (c->destroyed_) return;
    SceneObject* o = c->owner_;
    if (!c->created_) {
        if (batchDepth_ > 0 || !o->activeInHierarchy_) return;
        // Set before the hook so that a refresh from inside OnCreate cannot run it again.
        c->created_ = true;
        c->OnCreate();
        if (c->destroyed_) return;
    }
    bool should = c->enabled_ && o->activeInHierarchy_;
    if (should && !c->active_) Activate(c);
    else if (!should && c->active_) Deactivate(c);
}

void World::TickList::Add(Behaviour* b, int& slot) {
    if (slot >= 0) return;
    slot = int(items.size());
    items.push_back(b);
}

// Leaves a hole instead of shifting, since TickAll may be walking the list; Compact closes it
// later.
void World::TickList::Remove(int& slot) {
    if (slot < 0) return;
    items[size_t(slot)] = nullptr;
    slot = -1;
    dirty = true;
}

// Closes holes in order and renumbers the slots: A, null, C becomes A, C with C's slot going from
// 2 to 1.
void World::TickList::Compact(int which) {
    if (!dirty) return;
    size_t w = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        items[w] = items[i];
        items[w]->tickSlot_[which] = int(w);
        ++w;
    }
    items.resize(w);
    dirty = false;
}

void World::Activate(Component* c) {
    c->active_ = true;
    c->OnActivate();
    // OnActivate may have switched the component off again; then it must not join the tick lists.
    if (!c->active_ || !c->isBehaviour_) return;
    auto* b = static_cast<Behaviour*>(c);
    if (b->tickMask_ & kTickFrame) ticks_[kFrame].Add(b, b->tickSlot_[kFrame]);
    if (b->tickMask_ & kTickLate) ticks_[kLate].Add(b, b->tickSlot_[kLate]);
    if (b->tickMask_ & kTickPhysics) ticks_[kPhysics].Add(b, b->tickSlot_[kPhysics]);
    if (!b->firstActivated_) pendingFirst_.emplace_back(b);
}

// Routines end with deactivation, but delayed calls stay listed.
void World::Deactivate(Component* c) {
    c->active_ = false;
    if (c->isBehaviour_) {
        auto* b = static_cast<Behaviour*>(c);
        for (int i = 0; i < 3; ++i) ticks_[i].Remove(b->tickSlot_[i]);
        StopRoutines(b);
    }
    c->OnDeactivate();
}

void World::RunFirstActivations() {
    // Repeats because OnFirstActivate may activate further behaviours, which get their call in
    // this same run. One switched off before its turn is dropped; Activate queues it again.
    while (!pendingFirst_.empty()) {
        auto list = std::move(pendingFirst_);
        pendingFirst_.clear();
        for (auto& r : list) {
            Behaviour* b = r.Get();
            if (!b || b->firstActivated_ || !b->active_ || b->destroyPending_) continue;
            b->firstActivated_ = true;
            b->OnFirstActivate();
        }
    }
}

template <int Which>
static void TickAll(std::vector<Behaviour*>& items) {
    // The count is fixed at the start, so behaviours added by a tick wait for the next pass;
    // removed ones show up as null.
    const size_t n = items.size();
    Behaviour* const* data = items.data();
    for (size_t i = 0; i < n; ++i) {
        Behaviour* b = data[i];
        if (!b || !b->firstActivated()) continue;
        if constexpr (Which == kFrame) b->Tick();
        else if constexpr (Which == kLate) b->LateTick();
        else b->PhysicsTick();
        // A tick may add behaviours (the vector may move): re-read it.
        data = items.data();
    }
}

void World::RunTicks(int which) {
    TickList& list = ticks_[which];
    if (list.items.empty()) return;
    switch (which) {
    case kFrame: TickAll<kFrame>(list.items); break;
    case kLate: TickAll<kLate>(list.items); break;
    default: TickAll<kPhysics>(list.items); break;
    }
    list.Compact(which);
}

// ---------------------------------------------------------------- routines

RoutineId World::StartRoutine(Behaviour* owner, Routine routine) {
    if (!routine.valid()) return {};
    if (!owner || !owner->active_ || owner->destroyPending_) {
        Log::Warning("a routine cannot start on an inactive behaviour" +
                     (owner && owner->owner_ ? " (" + owner->owner_->name() + ")" : std::string()));
        return {};
    }
    auto e = std::make_unique<RoutineEntry>();
    e->owner = owner;
    e->ownerRef = Ref<Behaviour>(owner);
    e->id = RoutineId{nextRoutineId_++};
    e->root = routine.release();
    e->root.promise().state = &e->state;
    e->state.current = e->root;
    RoutineEntry* raw = e.get();
    routines_.push_back(std::move(e));
    owner->routines_.push_back(raw);
    RoutineId id = raw->id;
    // Runs at once up to its first wait.
    raw->running = true;
    ResumeRoutine(raw->state);
    raw->running = false;
    // A routine that finished or was stopped during its first run is freed here, now that it is
    // suspended.
    if (raw->state.done || raw->dead) KillRoutine(raw);
    return id;
}

// Marks a routine dead, takes it off its owner's list and frees its frame unless it is running
// (then the frame is freed when it suspends).
void World::KillRoutine(RoutineEntry* e) {
    // May run twice for one entry: first from inside the routine's own step, which only marks and
    // unlinks it, then after the step, which destroys the frame.
    e->dead = true;
    if (Behaviour* b = e->owner) {
        e->owner = nullptr;
        UnlinkFrom(b->routines_, e);
    }
    if (!e->running && e->root) {
        e->root.destroy();
        e->root = {};
    }
}

void World::StopRoutine(Behaviour* owner, RoutineId id) {
    if (!owner) return;
    for (RoutineEntry* e : owner->routines_)
        if (e->id == id) {
            KillRoutine(e);
            // KillRoutine has changed the list being walked, so the loop must not go on.
            return;
        }
}

void World::StopRoutines(Behaviour* owner) {
    if (!owner || owner->routines_.empty()) return;
    // Freeing a frame runs its locals' destructors: work on a list of our own.
    std::vector<RoutineEntry*> list = std::move(owner->routines_);
    owner->routines_.clear();
    for (RoutineEntry* e : list) {
        e->owner = nullptr;
        KillRoutine(e);
    }
}

size_t World::routineCount() const {
    size_t n = 0;
    for (auto& e : routines_) n += !e->dead;
    return n;
}

// Physics runs resume only routines waiting for a physics tick; frame runs resume the rest.
// Routines started during the run are past their first step already and wait for the next run.
void World::RunRoutines(bool physicsTick) {
    const size_t n = routines_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineEntry* e = routines_[i].get();
        if (e->dead) continue;
        Behaviour* owner = e->ownerRef.Get();
        if (!owner || owner->destroyPending_) { // going at the end of this frame: not another step
            KillRoutine(e);
            continue;
        }
        RoutineState& s = e->state;
        bool ready = false;
        switch (s.wait) {
        case WaitKind::None: ready = !physicsTick; break;
        // armedFrame keeps a wait begun in this frame from ending in it.
        case WaitKind::NextFrame: ready = !physicsTick && s.armedFrame < time_.frameCount; break;
        case WaitKind::ScaledSeconds: ready = !physicsTick && time_.time >= s.wakeAt - 1e-9; break;
        case WaitKind::RealSeconds: ready = !physicsTick && time_.unscaledTime >= s.wakeAt - 1e-9; break;
        case WaitKind::Until: ready = !physicsTick && s.until && s.until(); break;
        case WaitKind::PhysicsTick: ready = physicsTick; break;
        }
        // The until test runs a caller's function, which may have stopped this very routine.
        if (!ready || e->dead) continue;
        // Cleared before the resume, so that the step can set its next wait; one that sets none is
        // ready again at the next frame run.
        s.wait = WaitKind::None;
        s.until = nullptr;
        e->running = true;
        ResumeRoutine(s);
        e->running = false;
        if (s.done || e->dead) KillRoutine(e);
    }
    // Erased only after the loop: indices stay valid, and a dead entry still running keeps its
    // state.
    routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                   [](const std::unique_ptr<RoutineEntry>& e) { return e->dead && !e->running; }),
                    routines_.end());
}

// ---------------------------------------------------------------- delayed calls

void World::KillCall(DelayedCall* d) {
    d->dead = true;
    if (Behaviour* b = d->owner) {
        d->owner = nullptr;
        UnlinkFrom(b->delayedCalls_, d);
    }
}

// A negative delay counts as 0. Due times use scaled time, so a time scale of 0 holds calls back.
void World::CallLater(Behaviour* owner, std::string name, float delay, float repeat) {
    if (!owner) return;
    auto d = std::make_unique<DelayedCall>();
    d->ownerRef = Ref<Behaviour>(owner);
    d->owner = owner;
    d->name = std::move(name);
    d->at = time_.time + std::max(0.0f, delay);
    d->repeat = repeat;
    owner->delayedCalls_.push_back(d.get());
    delayed_.push_back(std::move(d));
}

// An empty name cancels all calls of the owner.
void World::CancelCallLater(Behaviour* owner, std::string_view name) {
    if (!owner) return;
    auto& list = owner->delayedCalls_;
    for (size_t i = list.size(); i-- > 0;) {
        DelayedCall* d = list[i];
        if (!name.empty() && d->name != name) continue;
        d->dead = true;
        d->owner = nullptr;
        list[i] = list.back(); // the ones after i are already looked at
        list.pop_back();
    }
}

bool World::IsCallLaterPending(const Behaviour* owner, std::string_view name) const {
    if (!owner) return false;
    for (const DelayedCall* d : owner->delayedCalls_)
        if (!d->dead && (name.empty() || d->name == name) && d->ownerRef) return true;
    return false;
}

void World::RunDelayedCalls() {
    const size_t n = delayed_.size();
    for (size_t i = 0; i < n; ++i) {
        DelayedCall* d = delayed_[i].get(); // entries stay put while the vector grows
        if (d->dead) continue;
        Behaviour* b = d->ownerRef.Get();
        if (!b || b->destroyPending_) {
            KillCall(d);
            continue;
        }
        if (time_.time < d->at - 1e-9) continue;
        std::string name = d->name;
        // Rescheduled or killed before the handler runs, so the handler can cancel the repeat or
        // queue the same name anew. Adding to the due time keeps the rhythm: due at 1.0 with
        // repeat 0.5 and run at 1.1, the next is due at 1.5. At most one call per entry is made in
        // a run.
        if (d->repeat > 0) d->at += d->repeat;
        else KillCall(d);
        if (!b->Receive(name))
            Log::Error("delayed call '" + name + "' has no handler on " + b->owner()->name());
    }
    delayed_.erase(std::remove_if(delayed_.begin(), delayed_.end(),
                                  [](const std::unique_ptr<DelayedCall>& d) { return d->dead; }),
                   delayed_.end());
}

// ---------------------------------------------------------------- destruction

void World::DestroyComponentNow(Component* c) {
    // Ends a component without freeing it; the callers do that. OnDestroy runs after deactivation
    // and only if OnCreate ran.
    if (c->destroyed_) return;
    if (c->active_) Deactivate(c);
    if (c->isBehaviour_) {
        StopRoutines(static_cast<Behaviour*>(c));
        CancelCallLater(static_cast<Behaviour*>(c), {});
    }
    if (c->created_) c->OnDestroy();
    c->destroyed_ = true;
}

void World::DestroyNow(SceneObject* object) {
    // Collect the subtree, parents first.
    std::vector<SceneObject*> tree{object};
    for (size_t i = 0; i < tree.size(); ++i)
        for (Transform* t : tree[i]->transform_.children_) tree.push_back(t->owner_);
    for (SceneObject* o : tree) {
        o->destroyPending_ = true;
        for (auto& c : o->components_) {
            c->destroyPending_ = true;
            if (c->active_) Deactivate(c.get());
        }
    }
    for (SceneObject* o : tree)
        for (size_t i = 0; i < o->components_.size(); ++i) DestroyComponentNow(o->components_[i].get());
    // Detach the root of the subtree, then free everything.
    Transform& t = object->transform_;
    auto& siblings = t.SiblingList();
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &t), siblings.end());
    // Backwards, so children are freed before their parents.
    for (auto it = tree.rbegin(); it != tree.rend(); ++it) {
        SceneObject* o = *it;
        for (auto& c : o->components_) c.reset(); // components die before their object
        size_t idx = o->allIndex_;
        size_t last = all_.size() - 1;
        // The last object fills the gap so that all_ and owned_ stay parallel: freeing index 1 of
        // 4 moves index 3 to 1 and updates its allIndex_.
        if (idx != last) {
            all_[idx] = all_[last];
            owned_[idx] = std::move(owned_[last]);
            all_[idx]->allIndex_ = idx;
        }
        all_.pop_back();
        owned_.pop_back();
    }
}

void World::FlushDestruction() {
    for (auto& [at, ref] : timedDestroy_)
        if (ref && time_.time >= at - 1e-9) {
            Destroy(ref.Get());
            ref.Reset();
        }
    timedDestroy_.erase(std::remove_if(timedDestroy_.begin(), timedDestroy_.end(),
                                       [](const auto& p) { return !p.second; }),
                        timedDestroy_.end());
    // Repeats because destruction hooks can mark more for destruction.
    while (!destroyQueue_.empty() || !destroyComponentQueue_.empty()) {
        auto comps = std::move(destroyComponentQueue_);
        destroyComponentQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.Get();
            if (!c) continue;
            DestroyComponentNow(c);
            auto& list = c->owner_->components_;
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->get() == c) {
                    list.erase(it);
                    break;
                }
        }
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs)
            if (SceneObject* o = r.Get()) DestroyNow(o);
    }
}

// ---------------------------------------------------------------- frame loop

void World::PhysicsStep() {
    // DeltaTime reports the fixed step during a physics tick; the frame's value comes back at the
    // end.
    const float saved = time_.deltaTime;
    time_.inPhysicsTick = true;
    time_.deltaTime = time_.fixedDeltaTime;
    time_.fixedTime += time_.fixedDeltaTime;
    RunFirstActivations();
    RunTicks(kPhysics);
    for (auto& s : systems_) s.second->FixedUpdate(time_.fixedDeltaTime);
    RunRoutines(true);
    time_.inPhysicsTick = false;
    time_.deltaTime = saved;
}

void World::Frame(float dt) {
    World* before = g_current;
    g_current = this;
    inFrame_ = true;
    if (dt < 0) dt = 0;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    realtime_ += dt;
    // Only scaled time is clamped: dt 0.5 with a limit of 0.1 and scale 0.5 adds 0.5 to unscaled
    // time and 0.05 to scaled time.
    const float clamped = std::min(dt, time_.maximumDeltaTime);
    time_.deltaTime = clamped * time_.timeScale;
    time_.time += time_.deltaTime;

    for (auto& s : systems_) s.second->EarlyUpdate();
    RunFirstActivations();

    // A frame of 0.05 with a step of 0.02 runs two steps and carries 0.01 over. The 1e-6 margin
    // lets a step run when rounding leaves the sum just short.
    physicsAccumulator_ += time_.deltaTime;
    int steps = 0;
    while (physicsAccumulator_ >= time_.fixedDeltaTime - 1e-6 && steps < time_.maxPhysicsTicksPerFrame) {
        physicsAccumulator_ -= time_.fixedDeltaTime;
        ++steps;
        PhysicsStep();
    }
    // With five steps of 0.02 allowed, 0.2 of scaled time leaves 0.1 undone, more than one step,
    // and is dropped; a rest of up to one step is kept.
    if (steps == time_.maxPhysicsTicksPerFrame && physicsAccumulator_ > time_.fixedDeltaTime)
        physicsAccumulator_ = 0; // drop what a long pause left behind
    if (physicsAccumulator_ < 0) physicsAccumulator_ = 0;

    RunFirstActivations();
    RunTicks(kFrame);
    RunRoutines(false);
    RunDelayedCalls();
    for (auto& s : systems_) s.second->Update();
    RunFirstActivations();
    RunTicks(kLate);
    for (auto& s : systems_) s.second->LateUpdate();

    FlushDestruction();
    // Actions run after the objects are freed and may add actions or destroy more; both are dealt
    // with before EndFrame.
    while (!endOfFrame_.empty()) {
        auto actions = std::move(endOfFrame_);
        endOfFrame_.clear();
        for (auto& a : actions) a();
        FlushDestruction();
    }
    for (auto& s : systems_) s.second->EndFrame();
    ++time_.frameCount;
    inFrame_ = false;
    g_current = before ? before : this;
}

// ---------------------------------------------------------------- systems and scenes

void World::AddSystemImpl(std::type_index type, std::unique_ptr<System> system) {
    system->world_ = this;
    for (auto& s : systems_)
        if (s.first == type) {
            s.second = std::move(system);
            return;
        }
    int order = system->order();
    // Goes before the first system with a higher order, so equal orders keep the order of adding:
    // a new 10 joins 0, 10, 20 after the existing 10.
    auto pos = std::find_if(systems_.begin(), systems_.end(),
                            [order](const auto& s) { return s.second->order() > order; });
    systems_.insert(pos, {type, std::move(system)});
}

System* World::GetSystemImpl(std::type_index type) const {
    for (auto& s : systems_)
        if (s.first == type) return s.second.get();
    return nullptr;
}

// Frees the objects at once, not at the end of the frame, together with objects queued earlier.
// Systems hear of it first, while the objects still exist. Trees whose root is persistent are not
// queued.
void World::UnloadSceneObjects() {
    for (auto& s : systems_) s.second->OnSceneUnloading();
    std::vector<Transform*> roots = roots_;
    for (Transform* t : roots)
        if (!t->owner_->persistent_) Destroy(t->owner_);
    auto objs = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& r : objs)
        if (SceneObject* o = r.Get()) DestroyNow(o);
    timedDestroy_.erase(std::remove_if(timedDestroy_.begin(), timedDestroy_.end(),
                                       [](const auto& p) { return !p.second; }),
                        timedDestroy_.end());
}

void World::SetScene(std::string name, int buildIndex) {
    sceneName_ = std::move(name);
    sceneBuildIndex_ = buildIndex;
}

// Passes the name stored by SetScene, which therefore has to come first.
void World::NotifySceneLoaded() {
    for (auto& s : systems_) s.second->OnSceneLoaded(sceneName_);
}

// Outside Frame, the action waits for the end of the next frame.
void World::AtEndOfFrame(std::function<void()> action) { endOfFrame_.push_back(std::move(action)); }

} // namespace ps
