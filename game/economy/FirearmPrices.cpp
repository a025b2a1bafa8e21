/*
 * Reads the price list on the first lookup and answers from memory after that, until Reset
 * replaces the table with an unloaded one.
 */
#include "game/economy/FirearmPrices.h"

#include <vector>

#include "engine/content/Resources.h"
#include "engine/core/Log.h"

namespace ps::game::FirearmPrices {

namespace {
constexpr const char* kResource = "Data/FirearmPrices";

struct Table {
    bool loaded = false;
    std::vector<int> prices;
};

Table& table() {
    static Table t;
    return t;
}

void Load(Table& t) {
    // Set before reading, so a list that fails to load is not read again on each lookup.
    t.loaded = true;
    t.prices.clear();
    auto tpl = Resources::LoadTemplate(kResource);
    if (!tpl) return;
    const Json& list = tpl->root.contains("prices") ? tpl->root["prices"] : Json();
    if (!list.is_array()) {
        Log::Error(std::string("FirearmPrices: ") + kResource + " has no list \"prices\"");
        return;
    }
    for (const Json& p : list) {
        if (!p.is_number_integer() || p.get<long long>() < 0) {
            Log::Error(std::string("FirearmPrices: ") + kResource + " holds a price that is no whole number >= 0: " +
                       p.dump() + "; the list is ignored");
            // One bad entry voids the whole list: 0, 500, -1 leaves it empty, and Of(1) then gives
            // no price instead of 500.
            t.prices.clear();
            return;
        }
        t.prices.push_back(p.get<int>());
    }
}
} // namespace

std::optional<int> Of(int index) {
    Table& t = table();
    if (!t.loaded) Load(t);
    if (index < 0 || size_t(index) >= t.prices.size()) return std::nullopt;
    return t.prices[size_t(index)];
}

void Reset() { table() = Table{}; }

} // namespace ps::game::FirearmPrices
