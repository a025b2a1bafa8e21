#include "engine/content/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace ps {

std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& fileName) {
    try {
        return nlohmann::json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const nlohmann::json::parse_error& e) {
        size_t byte = e.byte > 0 ? e.byte - 1 : 0;
        int line = 1, column = 1;
        for (size_t i = 0; i < byte && i < text.size(); ++i) {
            if (text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        std::string what = e.what();
        // nlohmann's text starts with "[json.exception.parse_error.101] parse error at line ..."
        size_t colon = what.find(": ", what.find("parse error"));
        if (colon != std::string::npos) what = what.substr(colon + 2);
        Log::Error(fileName + ":" + std::to_string(line) + ":" + std::to_string(column) + ": malformed JSON: " + what);
        return std::nullopt;
    }
}

std::optional<nlohmann::json> ReadJsonFile(const std::string& path) {
    std::string text;
    if (!Paths::ReadFile(path, text)) {
        Log::Error(path + ": file not found or unreadable");
        return std::nullopt;
    }
    return ParseJson(text, path);
}

} // namespace ps
