/*
 * Turns JSON text into a value or into one message that says where it failed. ReadJsonFile loads
 * the text, ParseJson logs under the file's name, and ParseJsonText does the parsing and turns
 * each kind of exception into `error`. Where the exception carries no position, the text is
 * searched again to find one.
 */
#include "engine/content/JsonFile.h"

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

#include <cctype>

namespace ps {
namespace {

// Not derived from std::exception, so only its own catch clause takes it.
struct TooDeep {};

// Both numbers count from 1, and columns count bytes, so a two-byte UTF-8 character takes two. For
// "{\n  x" and byte 4 the result is "2:3".
std::string LineColumn(std::string_view text, size_t byte) {
    int line = 1, column = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return std::to_string(line) + ":" + std::to_string(column);
}

// The offset of the bracket that opens level kMaxJsonDepth + 1 (strings and comments skipped), or npos.
size_t FirstTooDeep(std::string_view text) {
    // Must count as the parser's depth limit does: the outermost bracket makes depth 1, so with a
    // limit of 256 the 257th open bracket is the one returned.
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            // Stops on the closing quote; a backslash skips the character after it, so \" does not
            // end the string.
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            if (end == std::string_view::npos) return std::string_view::npos;
            // Lands on the closing slash, which the loop's own ++i then steps over.
            i = end + 1;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxJsonDepth) return i;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return std::string_view::npos;
}

// nlohmann's text starts with "[json.exception.parse_error.101] parse error at line 1, column 2: ...".
std::string Reason(const nlohmann::json::exception& e) {
    // Cuts the bracketed tag, and for parse errors also the position up to the first ": ", since
    // the caller puts its own line and column in front. "[json.exception.out_of_range.406] number
    // overflow parsing '1e999'" loses only the tag.
    std::string what = e.what();
    if (what.rfind("[json.exception.", 0) == 0) {
        const size_t close = what.find("] ");
        if (close != std::string::npos) what = what.substr(close + 2);
    }
    const size_t colon = what.rfind("parse error", 0) == 0 ? what.find(": ") : std::string::npos;
    if (colon != std::string::npos) what = what.substr(colon + 2);
    return what;
}

} // namespace

std::optional<nlohmann::json> ParseJsonText(std::string_view text, std::string& error, JsonComments comments) {
    // The parser calls back at every opening bracket with the depth of its parent; throwing stops it there.
    const nlohmann::json::parser_callback_t limit = [](int depth, nlohmann::json::parse_event_t event,
                                                       nlohmann::json&) {
        // The outermost bracket comes with depth 0, so depth 256 means level 257 is opening.
        if ((event == nlohmann::json::parse_event_t::object_start ||
             event == nlohmann::json::parse_event_t::array_start) &&
            depth >= kMaxJsonDepth)
            throw TooDeep{};
        return true;
    };
    // The catch clauses go from the most derived type to std::exception; in another order the
    // general ones would take the parse errors and lose their position.
    try {
        return nlohmann::json::parse(text, limit, true, comments == JsonComments::Allowed);
    } catch (const TooDeep&) {
        const size_t at = FirstTooDeep(text);
        error = (at == std::string_view::npos ? std::string() : LineColumn(text, at) + ": ") +
                "nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    } catch (const nlohmann::json::parse_error& e) {
        // The parser's byte counts from 1 and LineColumn wants an offset from 0; a byte of 0 is
        // kept from wrapping around.
        error = LineColumn(text, e.byte > 0 ? e.byte - 1 : 0) + ": malformed JSON: " + Reason(e);
    } catch (const nlohmann::json::exception& e) {
        // A number beyond double range and the like: the message quotes the text, which tells where.
        std::string where;
        const std::string what = Reason(e);
        const size_t open = what.find('\''), close = what.rfind('\'');
        if (open != std::string::npos && close > open + 1) {
            // Gives the first place where the quoted characters occur in the text.
            const size_t at = text.find(what.substr(open + 1, close - open - 1));
            if (at != std::string_view::npos) where = LineColumn(text, at) + ": ";
        }
        error = where + "unreadable JSON: " + what;
    } catch (const std::exception& e) {
        error = std::string("unreadable JSON: ") + e.what();
    }
    return std::nullopt;
}

std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& fileName) {
    std::string error;
    auto json = ParseJsonText(text, error, JsonComments::Allowed);
    // An error that starts with a digit has a position and joins as "a.json:2:3: ..."; one without
    // reads "a.json: unreadable JSON: ...".
    if (!json) Log::Error(fileName + (!error.empty() && std::isdigit(static_cast<unsigned char>(error[0])) ? ":" : ": ") + error);
    return json;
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
