/*
 * Checks typed message ids at compile time and at run time. Concepts ask which arguments Send
 * accepts and which handler signatures On accepts, and the static_asserts pin allowed and refused
 * pairs, so a loosened rule stops the build. The test then sends through the ids and by plain name
 * to Target, whose handlers each append one line to got, so a single vector shows which handlers
 * ran, with what values and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"

using namespace ps;

namespace {

constexpr MessageId<int> kDamage{"damage"};
constexpr MessageId<float> kRatio{"ratio"};
constexpr MessageId<std::string> kSay{"say"};
constexpr MessageId<> kPing{"Ping"};

struct Target : Behaviour {
    std::vector<std::string> got;
    void damage(int v) { got.push_back("damage " + std::to_string(v)); }
    void ratio(float f) { got.push_back("ratio " + std::to_string(f)); }
    void say(const std::string& s) { got.push_back("say " + s); }
    void Ping() { got.push_back("ping"); }
    static void DeclareMessages(MessageTable& t) {
        t.On(kDamage, &Target::damage).On(kRatio, &Target::ratio).On(kSay, &Target::say).On(kPing, &Target::Ping);
    }
    PS_MESSAGES(Target)
};

// A wrong argument, or a handler of another type, does not compile.
template <class Id, class V>
concept Sendable = requires(Id id, SceneObject& o, V v) { id.Send(o, v); };
static_assert(Sendable<MessageId<int>, int>);
// A plain call would convert float to int implicitly, so the refusal has to come from how Send is
// declared.
static_assert(!Sendable<MessageId<int>, float>, "no silent rounding of a float into an int message");
static_assert(!Sendable<MessageId<int>, std::string>);
static_assert(!Sendable<MessageId<float>, int>);
static_assert(Sendable<MessageId<std::string>, const char*>);
static_assert(Sendable<MessageId<std::string>, std::string_view>);
static_assert(!Sendable<MessageId<std::string>, int>);
static_assert(!Sendable<MessageId<>, int>, "a message without an argument takes none");
template <class Id>
concept SendableAlone = requires(Id id, SceneObject& o) { id.Send(o); };
static_assert(SendableAlone<MessageId<>>);
static_assert(!SendableAlone<MessageId<int>>, "an int message needs its argument");

// Only lends the type of its member pointer to the check below; no object of it is made.
struct FloatHandler : Behaviour {
    void damage(float) {}
};
template <class Id, class Fn>
concept Registrable = requires(MessageTable& t, Id id, Fn fn) { t.On(id, fn); };
static_assert(Registrable<MessageId<int>, void (Target::*)(int)>);
static_assert(!Registrable<MessageId<int>, void (FloatHandler::*)(float)>, "the handler must take the declared type");
static_assert(!Registrable<MessageId<>, void (Target::*)(int)>);

} // namespace

TEST(DeclaredMessages, ReachTheSameHandlersAsTheirNames) {
    World w;
    SceneObject* parent = w.CreateObject("Parent");
    SceneObject* child = w.CreateObject("Child", parent);
    auto* p = parent->AddComponent<Target>();
    auto* c = child->AddComponent<Target>();

    EXPECT_TRUE(kDamage.Send(*child, 20));
    EXPECT_TRUE(kRatio.Send(*child, 0.5f));
    EXPECT_TRUE(kSay.Send(*child, "hi"));
    EXPECT_TRUE(kPing.Send(*child));
    EXPECT_TRUE(child->SendNamed("damage", 3)) << "the name alone, as a scene file writes it, still works";
    // std::to_string prints a float with six decimals, hence "0.500000" for 0.5.
    EXPECT_EQ(c->got, (std::vector<std::string>{"damage 20", "ratio 0.500000", "say hi", "ping", "damage 3"}));

    c->got.clear();
    // Upwards begins at the child itself and climbs to the parent, while Broadcast begins at the
    // parent and goes down. Both objects therefore get both messages, once each.
    kPing.SendUpwards(*child);
    kSay.Broadcast(*parent, std::string("all"));
    EXPECT_EQ(c->got, (std::vector<std::string>{"ping", "say all"}));
    EXPECT_EQ(p->got, (std::vector<std::string>{"ping", "say all"}));

    SceneObject* nobody = w.CreateObject("Nobody");
    EXPECT_FALSE(kDamage.Send(*nobody, 1)) << "no receiver is fine";
}
