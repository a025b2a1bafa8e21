#pragma once
// Small text helpers shared by every reader of hand-written text (map layouts, scripts, host messages).
#include <string_view>

namespace ps {

// Space, tab, line feed, carriage return, vertical tab, form feed.
constexpr bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// `s` without its leading and trailing blanks; a view into the same text.
std::string_view Trim(std::string_view s);

} // namespace ps
