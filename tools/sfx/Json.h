#pragma once
// A small JSON reader for the recipe table. The tool must build with the standard library
// alone, so it carries its own parser rather than a third-party one.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ps::sfx {

class JsonValue {
public:
    enum class Kind { Null, Bool, Number, String, Array, Object };

    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0.0;
    std::string text;
    std::vector<JsonValue> items;                             // Array
    std::vector<std::pair<std::string, JsonValue>> members;   // Object, in file order

    bool IsObject() const { return kind == Kind::Object; }
    bool IsArray() const { return kind == Kind::Array; }
    bool IsString() const { return kind == Kind::String; }
    bool IsNumber() const { return kind == Kind::Number; }

    // Member lookup; nullptr when absent or when this is not an object.
    const JsonValue* Find(std::string_view key) const;
    double Number(std::string_view key, double fallback) const;
    std::string String(std::string_view key, std::string_view fallback) const;
    bool Bool(std::string_view key, bool fallback) const;
};

// Parses a whole document. On failure returns false and sets `error` to "line N: what".
bool ParseJson(std::string_view text, JsonValue& out, std::string& error);

} // namespace ps::sfx
