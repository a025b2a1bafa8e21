/*
 * Holds an object's components, works out whether the object is active and delivers named messages
 * to its behaviours. Attach takes ownership of a component and reports it to the World; a change
 * of activity runs down the tree, refreshing components through the World. SendNamed covers one
 * object, while SendUpwards and Broadcast repeat it over ancestors or descendants. Delivery ends
 * in Behaviour::Receive, which looks the name up in the class's table.
 */
#include "engine/core/SceneObject.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace ps {

SceneObject::SceneObject(World* world, std::string name) : world_(world), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("layer out of range (0..31): " + std::to_string(layer) + " on " + name_);
        return;
    }
    layer_ = layer;
}

void SceneObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    Transform* p = transform_.parent();
    UpdateActiveInHierarchy(p ? p->gameObject()->activeInHierarchy() : true);
}

void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
    bool now = parentActive && activeSelf_;
    // No change here means none below, so the subtree is skipped.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    // Index loops: a hook may add components or children.
    for (size_t i = 0; i < components_.size(); ++i) world_->RefreshActive(components_[i].get());
    // Passes the member rather than now, so children get the current state if a hook has changed
    // it meanwhile.
    for (size_t i = 0; i < transform_.children_.size(); ++i)
        transform_.children_[i]->owner_->UpdateActiveInHierarchy(activeInHierarchy_);
}

Component* SceneObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner and behaviour flag are set before the World hears of the component. The flag lets
    // SendNamed use a plain static_cast for each message.
    raw->owner_ = this;
    raw->isBehaviour_ = dynamic_cast<Behaviour*>(raw) != nullptr;
    components_.push_back(std::move(component));
    world_->OnComponentAttached(raw);
    return raw;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    Transform* t = transform_.Find(path);
    return t ? t->gameObject() : nullptr;
}

std::string SceneObject::Path() const {
    std::string out = name_;
    for (const Transform* t = transform_.parent(); t; t = t->parent()) out = t->gameObject()->name() + "/" + out;
    return out;
}

bool SceneObject::SendNamed(std::string_view name, const MsgArg& arg) {
    bool any = false;
    // The size is read again each round, so a behaviour added by a handler is reached too.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (!c->isBehaviour_ || c->destroyed_) continue;
        // The |= does not short-circuit: later behaviours still get the message after one has
        // handled it.
        any |= static_cast<Behaviour*>(c)->Receive(name, arg);
    }
    return any;
}

bool SceneObject::SendUpwards(std::string_view name, const MsgArg& arg) {
    bool any = false;
    Ref<SceneObject> self(this);
    for (Transform* t = &transform_; t; t = t->parent()) any |= t->gameObject()->SendNamed(name, arg);
    return any;
}

bool SceneObject::Broadcast(std::string_view name, const MsgArg& arg) {
    // An inactive object blocks the message for its whole subtree.
    if (!activeInHierarchy_) return false;
    bool any = SendNamed(name, arg);
    // Handlers may destroy or move children, so the loop runs over Refs and skips those that are
    // gone.
    std::vector<Ref<SceneObject>> kids;
    for (Transform* c : transform_.children()) kids.emplace_back(c->gameObject());
    for (auto& k : kids)
        if (SceneObject* o = k.Get()) any |= o->Broadcast(name, arg);
    return any;
}

// Component

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }
World& Component::world() const { return owner_->world(); }

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Before Attach there is no owner, and only the flag is kept.
    if (owner_) owner_->world().RefreshActive(this);
}

// Behaviour

Behaviour::Behaviour() = default;

// True means a handler was found, even if it turned down the argument's type. The enabled state is
// not checked here.
bool Behaviour::Receive(std::string_view name, const MsgArg& arg) {
    if (isDestroyed()) return false; // going at the end of the frame: hears nothing more
    const MessageTable* table = Messages();
    if (!table) return false;
    const MessageTable::Handler* h = table->Find(name);
    if (!h) return false;
    (*h)(this, arg);
    return true;
}

RoutineId Behaviour::StartRoutine(Routine routine) { return world().StartRoutine(this, std::move(routine)); }
void Behaviour::StopRoutine(RoutineId id) { world().StopRoutine(this, id); }
void Behaviour::StopAllRoutines() { world().StopRoutines(this); }

void Behaviour::CallLater(std::string name, float delay, float repeat) {
    world().CallLater(this, std::move(name), delay, repeat);
}
void Behaviour::CancelCallLater(std::string_view name) { world().CancelCallLater(this, name); }
bool Behaviour::IsCallLaterPending(std::string_view name) const { return world().IsCallLaterPending(this, name); }

} // namespace ps
