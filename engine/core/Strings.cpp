/*
 * Narrows the view from both ends; an all-blank text gives an empty view.
 */
#include "engine/core/Strings.h"

namespace ps {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

} // namespace ps
