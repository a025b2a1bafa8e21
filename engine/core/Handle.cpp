/*
 * Gives every Object a numbered slot for its lifetime and turns ids back into pointers.
 * Construction takes a freed slot or appends one, destruction releases it, and lookups compare
 * generations to reject outdated ids.
 */
#include "engine/core/Handle.h"

#include <vector>

namespace ps {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};

struct Table {
    std::vector<Slot> slots{Slot{}}; // slot 0 never used
    std::vector<uint32_t> free;
    size_t live = 0;
};

Table& table() {
    static Table t;
    return t;
}

} // namespace

Object::Object() {
    Table& t = table();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = uint32_t(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = this;
    id_ = {index, t.slots[index].generation};
    ++t.live;
}

Object::~Object() {
    Table& t = table();
    Slot& s = t.slots[id_.index];
    s.object = nullptr;
    // Ids handed out earlier stop matching, even after the slot is reused: {5, 1} no longer
    // resolves once slot 5 reaches generation 2.
    ++s.generation;
    t.free.push_back(id_.index);
    --t.live;
}

namespace handles {
Object* Resolve(ObjectId id) {
    if (!id.index) return nullptr;
    Table& t = table();
    if (id.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[id.index];
    return s.generation == id.generation ? s.object : nullptr;
}
// Unlike Resolve, this also hides objects still in memory but awaiting destruction.
Object* ResolveLive(ObjectId id) {
    Object* o = Resolve(id);
    return o && !o->isDestroyed() ? o : nullptr;
}
size_t LiveCount() { return table().live; }
} // namespace handles

} // namespace ps
