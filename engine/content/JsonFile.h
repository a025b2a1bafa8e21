#pragma once
// Reading JSON content files with errors that name the file and the line and column.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace ps {

// Parses `text`; on failure logs "<file>:<line>:<column>: <what>" and returns nothing.
std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& fileName);
// Reads and parses a file; a missing file is logged too.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path);

} // namespace ps
