#pragma once
// Strict readers for one key of a host JSON object: a missing key sets the default, a present key
// must have the JSON type asked for. On a wrong type `error` names the key and false is returned,
// leaving `out` as it was.
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace ps::game::json_fields {

bool ReadBool(const nlohmann::json& object, std::string_view key, bool& out, std::string& error, bool fallback = false);
bool ReadInt(const nlohmann::json& object, std::string_view key, int& out, std::string& error, int fallback = 0);
bool ReadText(const nlohmann::json& object, std::string_view key, std::string& out, std::string& error,
              std::string_view fallback = {});

} // namespace ps::game::json_fields
