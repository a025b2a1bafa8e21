#pragma once
// Named messages with one typed argument, and the per-class table of their handlers.
// A class declares its handlers once:
//     static void DeclareMessages(ps::MessageTable& t) { t.On("damage", &Enemy::damage); }
//     PS_MESSAGES(Enemy)
// and any object can then be sent "damage" by name; an object without a handler ignores it.
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>

namespace ps {

class Behaviour;

using MsgArg = std::variant<std::monostate, int, float, std::string>;
const char* MsgArgTypeName(const MsgArg& arg);

class MessageTable {
public:
    using Handler = std::function<void(Behaviour*, const MsgArg&)>;

    template <class T>
    MessageTable& On(std::string name, void (T::*fn)()) {
        return Add(std::move(name), [fn](Behaviour* b, const MsgArg&) { (static_cast<T*>(b)->*fn)(); });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(int)) {
        return Add(std::move(name), [fn](Behaviour* b, const MsgArg& a) {
            int v = 0;
            if (!ToInt(a, v)) return BadArg("int", a);
            (static_cast<T*>(b)->*fn)(v);
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(float)) {
        return Add(std::move(name), [fn](Behaviour* b, const MsgArg& a) {
            float v = 0;
            if (!ToFloat(a, v)) return BadArg("float", a);
            (static_cast<T*>(b)->*fn)(v);
        });
    }
    template <class T>
    MessageTable& On(std::string name, void (T::*fn)(const std::string&)) {
        return Add(std::move(name), [fn](Behaviour* b, const MsgArg& a) {
            const std::string* s = std::get_if<std::string>(&a);
            if (!s) return BadArg("text", a);
            (static_cast<T*>(b)->*fn)(*s);
        });
    }
    // Handlers of a base class, so a derived class keeps them.
    MessageTable& Inherit(const MessageTable& base);

    const Handler* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }

private:
    MessageTable& Add(std::string name, Handler h);
    static bool ToInt(const MsgArg& a, int& out);
    static bool ToFloat(const MsgArg& a, float& out);
    static void BadArg(const char* wanted, const MsgArg& got);
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, Handler, NameHash, std::equal_to<>> handlers_;
};

} // namespace ps

#define PS_MESSAGES(T)                                                   \
    const ::ps::MessageTable* Messages() const override {                \
        static const ::ps::MessageTable table = [] {                     \
            ::ps::MessageTable t;                                        \
            T::DeclareMessages(t);                                       \
            return t;                                                    \
        }();                                                             \
        return &table;                                                   \
    }
