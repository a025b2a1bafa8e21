#pragma once
// The rules every coin and video shop applies to its item lists: per-item states in the store under
// prefix + id (0 not owned, 1 owned, 2 in use), at most one item in use, recorded under the list's
// in-use key. Ids outside the list are logged and ignored; buying an owned item or using one not
// owned is refused, so nothing is charged twice and nothing unpaid is worn.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"

namespace ps::game {

class ShopItem;

namespace ShopList {

enum class BuyResult { Bought, TooFewCoins, Refused };

int StoredState(std::string_view prefix, int id);
// Item `id` of `items` (item k has id k), or null with a warning naming `what`.
template <class T>
T* ItemAt(const std::vector<Ref<T>>& items, int id, std::string_view what);
void LogBadId(std::string_view what, int id, size_t count);

// Every item drawn with its stored state.
template <class T>
void Draw(const std::vector<Ref<T>>& items, std::string_view prefix) {
    for (const Ref<T>& r : items)
        if (T* item = r.Get()) item->UpdateState(StoredState(prefix, item->id));
}

// First set-up: item 0 put in use when its key holds 0 (and only then).
void DefaultInUse(std::string_view prefix, std::string_view currentKey);

// With too few coins the coin offer opens and nothing changes.
BuyResult Buy(ShopItem* item, int id, std::string_view prefix, std::string_view what);
// Every item in use (2) becomes owned (1); `id` becomes 2 and is recorded under `currentKey`.
// False (nothing changes) when `id` is not owned.
bool Use(int id, size_t count, std::string_view prefix, std::string_view currentKey, std::string_view what);

template <class T>
T* ItemAt(const std::vector<Ref<T>>& items, int id, std::string_view what) {
    if (id < 0 || size_t(id) >= items.size() || !items[size_t(id)].Get()) {
        LogBadId(what, id, items.size());
        return nullptr;
    }
    return items[size_t(id)].Get();
}

} // namespace ShopList
} // namespace ps::game
