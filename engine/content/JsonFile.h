#pragma once
// Reading JSON: content files, host texts and recordings all go through ParseJsonText, which never
// throws, refuses nesting deeper than kMaxJsonDepth (deeper values would overflow the stack in the
// recursive walks that follow: dump, copy, compare) and says where a text went wrong.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ps {

// Arrays and objects nested deeper than this are refused. Our deepest content is far below it.
inline constexpr int kMaxJsonDepth = 256;

enum class JsonComments { Allowed, Refused };

// Parses `text`; on failure returns nothing and sets `error` to "<line>:<column>: <what>" (the line and
// column are left out when the parser cannot tell where).
std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error,
                                            JsonComments comments = JsonComments::Refused);

// Content files (comments allowed): on failure logs "<file>:<line>:<column>: <what>" and returns nothing.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& fileName);
// Reads and parses a file; a missing file is logged too.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path);

} // namespace ps
