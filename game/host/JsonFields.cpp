/*
 * Looks a key up once, then sorts the result into missing, wrong type or usable. A present null is
 * a wrong type here, not a missing key.
 */
#include "game/host/JsonFields.h"

#include <limits>

namespace ps::game::json_fields {
namespace {

// The pointer refers into `object` and lasts only as long as it does. On a value that is not a
// JSON object find gives end, so every key reads as missing.
const nlohmann::json* Lookup(const nlohmann::json& object, std::string_view key) {
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

} // namespace

bool ReadBool(const nlohmann::json& object, std::string_view key, bool& out, std::string& error, bool fallback) {
    const nlohmann::json* v = Lookup(object, key);
    if (!v) return out = fallback, true;
    if (!v->is_boolean()) {
        error = "\"" + std::string(key) + "\" wants true or false, got " + v->type_name();
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, std::string& error, int fallback) {
    const nlohmann::json* v = Lookup(object, key);
    if (!v) return out = fallback, true;
    // This test must come first: is_number_integer is also true for unsigned values, and one above
    // the int64 range would wrap in the signed read. 3000000000 fails here against 2147483647,
    // while -5 goes on to the signed branch.
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        if (u > std::uint64_t(std::numeric_limits<int>::max())) {
            error = "\"" + std::string(key) + "\" is out of range";
            return false;
        }
        out = int(u);
        return true;
    }
    if (v->is_number_integer()) {
        const auto i = v->get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) {
            error = "\"" + std::string(key) + "\" is out of range";
            return false;
        }
        out = int(i);
        return true;
    }
    // Numbers with a fraction part end here, even 1.0, since the parser stores them as floats.
    error = "\"" + std::string(key) + "\" wants a whole number, got " + v->type_name();
    return false;
}

bool ReadText(const nlohmann::json& object, std::string_view key, std::string& out, std::string& error,
              std::string_view fallback) {
    const nlohmann::json* v = Lookup(object, key);
    if (!v) return out = std::string(fallback), true;
    if (!v->is_string()) {
        error = "\"" + std::string(key) + "\" wants a text, got " + v->type_name();
        return false;
    }
    out = v->get<std::string>();
    return true;
}

} // namespace ps::game::json_fields
