#pragma once
// Named messages with one typed argument, and the per-class table of their handlers.
// A class declares its handlers once:
//     static void DeclareMessages(ps::MessageTable& t) { t.On("damage", &Enemy::damage); }
//     PS_MESSAGES(Enemy)
// and any object can then be sent "damage" by name; an object without a handler ignores it.
//
// Messages the code sends and receives are declared once, with their argument type, in the header of
// their subsystem:
//     inline constexpr ps::MessageId<int> damage{"damage"};
// and used on both sides, so a misspelt name or a wrong argument does not compile:
//     t.On(damage, &Enemy::damage);   // the handler must take an int
//     damage.Send(*enemy, 20);        // the argument must be an int
// Names written in scene files (button calls) stay plain text and reach the same handlers.
#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <variant>

namespace ps {

class Behaviour;

using MsgArg = std::variant<std::monostate, int, float, std::string>;
const char* MsgArgTypeName(const MsgArg& arg);

// A message's name and its argument type: void (none), int, float or std::string (text).
template <class Arg = void>
struct MessageId {
    static_assert(std::is_void_v<Arg> || std::is_same_v<Arg, int> || std::is_same_v<Arg, float> ||
                      std::is_same_v<Arg, std::string>,
                  "a message carries nothing, an int, a float or a text");
    using Argument = Arg;
    std::string_view name;

    constexpr explicit MessageId(std::string_view n) : name(n) {}

    // An argument of exactly the declared kind: no silent int/float rounding, any text for a text.
    template <class V>
    static constexpr bool MatchesArg =
        !std::is_void_v<Arg> && (std::is_same_v<Arg, std::string> ? std::is_convertible_v<V, std::string_view>
                                                                    : std::is_same_v<std::remove_cvref_t<V>, Arg>);

    // To every behaviour of `to` with a handler (SendNamed); true when one ran. `to` is a
    // SceneObject, or anything with the same SendNamed/SendUpwards/Broadcast.
    template <class Object>
    bool Send(Object& to) const requires std::is_void_v<Arg> { return to.SendNamed(name); }
    template <class Object, class V>
    bool Send(Object& to, V&& arg) const requires MatchesArg<V> { return to.SendNamed(name, Pack(arg)); }
    template <class Object>
    bool SendUpwards(Object& to) const requires std::is_void_v<Arg> { return to.SendUpwards(name); }
    template <class Object, class V>
    bool SendUpwards(Object& to, V&& arg) const requires MatchesArg<V> { return to.SendUpwards(name, Pack(arg)); }
    template <class Object>
    bool Broadcast(Object& to) const requires std::is_void_v<Arg> { return to.Broadcast(name); }
    template <class Object, class V>
    bool Broadcast(Object& to, V&& arg) const requires MatchesArg<V> { return to.Broadcast(name, Pack(arg)); }

    // The argument as the message table carries it.
    template <class V>
    static MsgArg Pack(const V& v) {
        if constexpr (std::is_same_v<Arg, std::string>) return MsgArg(std::string(std::string_view(v)));
        else return MsgArg(v);
    }
};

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
    // Declared messages: the handler's parameter must be the message's argument type.
    template <class T>
    MessageTable& On(MessageId<void> id, void (T::*fn)()) {
        return On(std::string(id.name), fn);
    }
    template <class T>
    MessageTable& On(MessageId<int> id, void (T::*fn)(int)) {
        return On(std::string(id.name), fn);
    }
    template <class T>
    MessageTable& On(MessageId<float> id, void (T::*fn)(float)) {
        return On(std::string(id.name), fn);
    }
    template <class T>
    MessageTable& On(MessageId<std::string> id, void (T::*fn)(const std::string&)) {
        return On(std::string(id.name), fn);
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
