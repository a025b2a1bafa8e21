/*
 * Builds numbered store keys with std::to_string, so -1 appends "-1".
 */
#include "game/state/SaveKeys.h"

namespace ps::game::SaveKeys {

std::string Numbered(std::string_view prefix, int n) {
    std::string key(prefix);
    key += std::to_string(n);
    return key;
}

} // namespace ps::game::SaveKeys
