/*
 * Reads JSON text by recursive descent into a tree of JsonValue, whose lookups fall back to a
 * default. ParseJson hands the text to a Parser; its Value looks at the next character and passes
 * on to the reader for that type, and Array and Object call Value again for what they hold. The
 * readers share one position, which only moves forward, and one error text. A false result goes
 * straight up to Document, so parsing ends at the first fault.
 */
#include "tools/sfx/Json.h"

#include <cstdlib>

namespace ps::sfx {

const JsonValue* JsonValue::Find(std::string_view key) const {
    if (kind != Kind::Object) return nullptr;
    // A linear search in file order: the parser keeps repeated names, and the first one wins here.
    for (const auto& [name, value] : members) {
        if (name == key) return &value;
    }
    return nullptr;
}

double JsonValue::Number(std::string_view key, double fallback) const {
    const JsonValue* v = Find(key);
    // A member of another type counts as absent, so the text "5" gives the fallback and not 5.
    return v && v->IsNumber() ? v->number : fallback;
}

std::string JsonValue::String(std::string_view key, std::string_view fallback) const {
    const JsonValue* v = Find(key);
    return v && v->IsString() ? v->text : std::string(fallback);
}

bool JsonValue::Bool(std::string_view key, bool fallback) const {
    const JsonValue* v = Find(key);
    return v && v->kind == Kind::Bool ? v->boolean : fallback;
}

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    bool Document(JsonValue& out, std::string& error) {
        bool ok = Value(out, 0);
        if (ok) {
            // Value stops right after the one value it reads, so only blanks and comments may
            // follow.
            Skip();
            if (pos_ != s_.size()) ok = Fail("trailing characters after the document");
        }
        if (!ok) error = "line " + std::to_string(Line()) + ": " + error_;
        return ok;
    }

private:
    static constexpr int kMaxDepth = 64; // recipes are shallow; this stops runaway nesting

    bool Fail(const std::string& what) {
        if (error_.empty()) error_ = what;
        return false;
    }

    int Line() const {
        int line = 1;
        for (size_t i = 0; i < pos_ && i < s_.size(); ++i) line += s_[i] == '\n';
        return line;
    }

    void Skip() {
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
                ++pos_;
            } else if (c == '/' && pos_ + 1 < s_.size() && s_[pos_ + 1] == '/') {
                // Line comments let the recipe author annotate sounds.
                while (pos_ < s_.size() && s_[pos_] != '\n') ++pos_;
            } else {
                break;
            }
        }
    }

    bool Literal(std::string_view word) {
        // substr stops at the end of the text, so a cut-off "tr" simply compares unequal.
        if (s_.substr(pos_, word.size()) != word) return Fail("unknown literal");
        pos_ += word.size();
        return true;
    }

    bool Value(JsonValue& out, int depth) {
        // The document is depth 0 and each array or object adds one: a value inside 64 nested
        // arrays is read, one inside 65 fails.
        if (depth > kMaxDepth) return Fail("nesting too deep");
        Skip();
        if (pos_ >= s_.size()) return Fail("unexpected end of input");
        char c = s_[pos_];
        if (c == '{') return Object(out, depth);
        if (c == '[') return Array(out, depth);
        if (c == '"') {
            out.kind = JsonValue::Kind::String;
            return String(out.text);
        }
        if (c == 't') {
            out.kind = JsonValue::Kind::Bool;
            out.boolean = true;
            return Literal("true");
        }
        if (c == 'f') {
            out.kind = JsonValue::Kind::Bool;
            out.boolean = false;
            return Literal("false");
        }
        if (c == 'n') {
            out.kind = JsonValue::Kind::Null;
            return Literal("null");
        }
        // Anything else must be a number, so a stray character ends as "expected a value".
        return Number(out);
    }

    bool Number(JsonValue& out) {
        size_t start = pos_;
        if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) ++pos_;
        bool digits = false;
        // Collects any run of number characters and leaves the grammar to strtod. "1-2" is taken
        // whole, strtod stops at the minus, and the end test below rejects it.
        while (pos_ < s_.size()) {
            char c = s_[pos_];
            if ((c >= '0' && c <= '9')) {
                digits = true;
            } else if (c != '.' && c != 'e' && c != 'E' && c != '-' && c != '+') {
                break;
            }
            ++pos_;
        }
        if (!digits) return Fail("expected a value");
        // strtod needs a terminated string, which a view into the text does not provide.
        std::string token(s_.substr(start, pos_ - start));
        char* end = nullptr;
        out.number = std::strtod(token.c_str(), &end);
        if (end != token.c_str() + token.size()) return Fail("bad number '" + token + "'");
        out.kind = JsonValue::Kind::Number;
        return true;
    }

    bool String(std::string& out) {
        ++pos_; // opening quote
        while (pos_ < s_.size()) {
            char c = s_[pos_++];
            if (c == '"') return true;
            if (c == '\n') return Fail("line break inside a string");
            if (c != '\\') {
                out += c;
                continue;
            }
            // A backslash as the very last character leaves the loop and counts as unterminated.
            if (pos_ >= s_.size()) break;
            char e = s_[pos_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'n': out += '\n'; break;
            case 't': out += '\t'; break;
            case 'r': out += '\r'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            default: return Fail("unsupported escape in a string");
            }
        }
        return Fail("unterminated string");
    }

    bool Array(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Array;
        ++pos_;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == ']') {
            ++pos_;
            return true;
        }
        while (true) {
            // The element is added first and filled in place. The reference stays valid because
            // the nested call grows only the element's own vectors.
            out.items.emplace_back();
            if (!Value(out.items.back(), depth + 1)) return false;
            Skip();
            if (pos_ >= s_.size()) return Fail("unterminated array");
            char c = s_[pos_++];
            if (c == ']') return true;
            // After a comma the loop wants another value, so "[1,]" fails on the bracket.
            if (c != ',') return Fail("expected ',' or ']' in an array");
        }
    }

    bool Object(JsonValue& out, int depth) {
        out.kind = JsonValue::Kind::Object;
        ++pos_;
        Skip();
        if (pos_ < s_.size() && s_[pos_] == '}') {
            ++pos_;
            return true;
        }
        while (true) {
            Skip();
            // This also rejects a comma before the closing brace, since a name must follow it.
            if (pos_ >= s_.size() || s_[pos_] != '"') return Fail("expected a member name");
            std::string key;
            if (!String(key)) return false;
            Skip();
            if (pos_ >= s_.size() || s_[pos_] != ':') return Fail("expected ':' after a member name");
            ++pos_;
            out.members.emplace_back(std::move(key), JsonValue{});
            if (!Value(out.members.back().second, depth + 1)) return false;
            Skip();
            if (pos_ >= s_.size()) return Fail("unterminated object");
            char c = s_[pos_++];
            if (c == '}') return true;
            if (c != ',') return Fail("expected ',' or '}' in an object");
        }
    }

    std::string_view s_;
    size_t pos_ = 0;
    std::string error_;
};

} // namespace

bool ParseJson(std::string_view text, JsonValue& out, std::string& error) {
    // The readers append to text, items and members, so old content has to go first. After a
    // failure out may hold the part read so far.
    out = JsonValue{};
    return Parser(text).Document(out, error);
}

} // namespace ps::sfx
