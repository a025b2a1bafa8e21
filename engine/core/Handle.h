#pragma once
// Checked handles: a reference held across frames reads as null once its object is gone.
// Every SceneObject and Component owns a slot in one generational table; a Ref keeps
// (slot, generation) and resolves through the table, so a dead object is never touched.
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace ps {

struct ObjectId {
    uint32_t index = 0; // 0 is "no object"
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
    explicit operator bool() const { return index != 0; }
};

class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ObjectId id() const { return id_; }
    // Its destruction is asked for (scene objects and components: it happens at the end of the
    // frame). From then on its routines, delayed calls, tweens and named messages no longer run.
    bool isDestroyed() const { return destroyPending_; }

private:
    friend class World;
    friend class SceneObject;
    ObjectId id_;
    bool destroyPending_ = false;
};

namespace handles {
Object* Resolve(ObjectId id);
// The object, unless it is gone or its destruction is pending.
Object* ResolveLive(ObjectId id);
size_t LiveCount();
} // namespace handles

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? static_cast<const Object*>(object)->id() : ObjectId{}) {}
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const {
        Object* o = handles::Resolve(id_);
        return o ? static_cast<T*>(o) : nullptr;
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return id_ == other.id_; }
    bool operator==(const T* other) const { return Get() == other; }
    ObjectId id() const { return id_; }
    void Reset() { id_ = {}; }

private:
    ObjectId id_;
};

} // namespace ps
