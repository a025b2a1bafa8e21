/*
 * Feeds channel profiles to the receiver through a fake host and checks what it stores, what the
 * waiting callback gets and what is logged. Ask queues a request in the receiver's ActionCh; an
 * answer named callChannel brings back JSON, and one that succeeds hands a ChannelObj to the
 * oldest request. The receiver keeps the last profile between answers, so the order of answers
 * within a test matters. An answer that fails leaves its request queued, and the tests that loop
 * over bad input have to empty the queue themselves.
 */
#include <gtest/gtest.h>

#include "game/host/ClientIdeSystem.h"
#include "game/host/QOperateFunction.h"
#include "HostFixture.h"

namespace ps::game {
namespace {

using testing::HostFixture;

class ChannelProfileTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        receiver = StartReceiver();
        // Cleared after the receiver has started, so its start-up lines cannot satisfy or spoil
        // the log checks in the tests.
        log.Clear();
    }
    // Asks for the profile; the answers land in `profiles`.
    void Ask() {
        // Appends instead of overwriting, so the size of `profiles` tells how many requests were
        // answered and its order tells which answer came first.
        ClientIdeSystem::Control("onChannelInfo", [this](const ChannelObj& c) { profiles.push_back(c); });
    }
    QOperateFunction* Operate() { return receiver->gameObject()->GetComponentInChildren<QOperateFunction>(); }

    ClientIdeMessage* receiver = nullptr;
    std::vector<ChannelObj> profiles;
};

// The entrance text is split at underscores, so "true_true" becomes {true, true}. The flags are
// true here and an absent flag reads as false, so a key that was skipped shows up when the result
// is compared.
const char* kFullProfile = R"({
  "channelName": "vivo", "mail": "a@b.c", "moreGames": true, "ysclBtn": true, "showMail": true,
  "showAdIcon": true, "showExit": true, "showLogout": true, "platform": "Android", "showSideCard": true,
  "safeSize": 12, "entrance": "true_true", "SCIauthor": "Author", "SCInumber": "No.1", "AGE": 3
})";

TEST_F(ChannelProfileTest, OneAnswerServesOnlyTheOldestOfThreeRequests) {
    Ask();
    Ask();
    Ask();
    EXPECT_EQ(host.CountSent("onChannelInfo"), 3);
    host.Answer("callChannel", kFullProfile);
    ASSERT_EQ(profiles.size(), 1u);
    // Three requests minus one answer leaves two in the queue; the two empty answers below use
    // them up.
    EXPECT_EQ(receiver->ActionCh.size(), 2u);
    host.Answer("callChannel", "");
    host.Answer("callChannel", "");
    ASSERT_EQ(profiles.size(), 3u);
    // The empty answers reuse the stored profile.
    EXPECT_EQ(profiles[2], profiles[0]);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "使用默认参数"));
    // A fourth answer finds the queue empty, so nothing is called and the count stays at 3.
    host.Answer("callChannel", "");
    EXPECT_EQ(profiles.size(), 3u);
}

TEST_F(ChannelProfileTest, EmptyAnswerBeforeAnyProfileGivesTheDefaults) {
    Ask();
    host.Answer("callChannel", "");
    ASSERT_EQ(profiles.size(), 1u);
    // With no profile stored yet, an empty answer still serves the request, with the values of a
    // default-constructed ChannelObj.
    EXPECT_EQ(profiles[0], ChannelObj{});
    EXPECT_EQ(profiles[0].initChannel, Channel::Null);
    EXPECT_EQ(profiles[0].platform, Platform::Null);
    EXPECT_TRUE(profiles[0].entranceArr.empty());
}

TEST_F(ChannelProfileTest, EveryKeyIsReadAndAbsentKeysFallBackToTheirDefault) {
    Ask();
    host.Answer("callChannel", kFullProfile);
    ASSERT_EQ(profiles.size(), 1u);
    const ChannelObj full(Channel::vivo, Platform::Android, {true, true}, true, true, true, true, true, true, true, 12, 3,
                          "a@b.c", "Author", "No.1");
    EXPECT_EQ(profiles[0], full);

    Ask();
    // Only two keys are present, and the others return to their defaults instead of keeping the
    // first profile's values: AGE drops from 3 to 0 and the entrance list on the operate behaviour
    // is emptied.
    host.Answer("callChannel", R"({"channelName": "oppo", "safeSize": 40})");
    ASSERT_EQ(profiles.size(), 2u);
    ChannelObj expected;
    expected.initChannel = Channel::oppo;
    expected.safeSize = 40;
    EXPECT_EQ(profiles[1], expected);
    EXPECT_EQ(receiver->initChannel, Channel::oppo);
    EXPECT_EQ(receiver->AGE, 0);
    EXPECT_TRUE(Operate()->entranceArr.empty());
}

TEST_F(ChannelProfileTest, AnUnparsableEntranceWordCountsAsFalseWithOneError) {
    Ask();
    // The bad third word keeps its place as false, so the list still has three entries, and the
    // request is answered despite the logged error.
    host.Answer("callChannel", R"({"entrance": "true_false_sometimes"})");
    ASSERT_EQ(profiles.size(), 1u);
    EXPECT_EQ(profiles[0].entranceArr, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(Operate()->entranceArr, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "'sometimes'"));
}

TEST_F(ChannelProfileTest, MalformedProfilesStopAtTheFailingKeyAndLeaveTheRequestWaiting) {
    struct Case {
        const char* json;
        const char* error;
        // What must be stored afterwards: keys before the failing one.
        Channel channel;
        std::string mail;
        bool moreGames;
    };
    // Keys take effect one by one until one fails. In the huawei case the mail "m" is stored,
    // "yes" is refused for moreGames, which keeps the earlier true, and the AGE after it does not
    // matter. In the xiaomi case mail and moreGames are absent, so they have already gone to ""
    // and false when the platform fails. A bad channel name fails first and changes nothing.
    const std::vector<Case> cases = {
        {R"([1, 2, 3])", "not a JSON object", Channel::vivo, "a@b.c", true},
        {R"({"channelName": "oppo")", "not a JSON object", Channel::vivo, "a@b.c", true},
        {R"({"channelName": "nokia", "mail": "x"})", "unknown channel name 'nokia'", Channel::vivo, "a@b.c", true},
        {R"({"channelName": 7})", "channelName", Channel::vivo, "a@b.c", true},
        {R"({"channelName": "huawei", "mail": "m", "moreGames": "yes", "AGE": 4})", "moreGames", Channel::huawei, "m", true},
        {R"({"channelName": "xiaomi", "platform": "Amiga"})", "unknown platform name 'Amiga'", Channel::xiaomi, "", false},
        {R"({"safeSize": 1.5})", "safeSize", Channel::Null, "", false},
        {R"({"safeSize": 99999999999})", "safeSize", Channel::Null, "", false},
    };
    for (const Case& c : cases) {
        // Must come before Ask: afterwards it would serve the new request and fill `profiles`
        // instead of only resetting the stored values.
        host.Answer("callChannel", kFullProfile); // a known starting point (nobody waits)
        Ask();
        log.Clear();
        host.Answer("callChannel", c.json);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << c.json << "\n" << log.Joined();
        EXPECT_EQ(receiver->initChannel, c.channel) << c.json;
        EXPECT_EQ(receiver->mail, c.mail) << c.json;
        EXPECT_EQ(receiver->moreGames, c.moreGames) << c.json;
        EXPECT_EQ(receiver->ActionCh.size(), 1u) << c.json;
        EXPECT_TRUE(profiles.empty()) << c.json;
        // The failed answer left its request waiting; if it stayed, the full profile of the next
        // round would serve it and `profiles` would no longer be empty.
        receiver->ActionCh.clear();
    }
}

// Texts the JSON reader refuses before anything walks them: a value nested far too deep (the host shell's
// dump() of it would overflow the stack) and a number beyond double range.
TEST_F(ChannelProfileTest, ProfilesTooDeepOrOutOfRangeAreRefusedWithTheReason) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::vector<std::pair<std::string, const char*>> cases = {
        {R"({"channelName": "oppo", "x": )" + deep + "}", "nested deeper than 256 levels"},
        {R"({"channelName": "oppo", "safeSize": 1e400})", "number overflow"},
    };
    for (const auto& [json, error] : cases) {
        SCOPED_TRACE(error);
        host.Answer("callChannel", kFullProfile);
        Ask();
        log.Clear();
        host.Answer("callChannel", json);
        EXPECT_TRUE(log.Contains(LogLevel::Error, error)) << log.Joined();
        // Both texts start with the channel "oppo", yet vivo stays: a text the reader refuses
        // changes nothing, unlike one with a single bad value.
        EXPECT_EQ(receiver->initChannel, Channel::vivo);
        EXPECT_EQ(receiver->ActionCh.size(), 1u);
        EXPECT_TRUE(profiles.empty());
        receiver->ActionCh.clear();
    }
}

TEST_F(ChannelProfileTest, WithoutTheOperateBehaviourTheProfileStopsAtTheEntranceList) {
    world.Destroy(Operate()->gameObject());
    world.Frame(1 / 60.f);
    Ask();
    // The channel and showSideCard are stored before the entrance list is handed to the missing
    // behaviour, while AGE comes after it. That is why the 2 sent here is not stored and the
    // request is still waiting.
    host.Answer("callChannel", R"({"channelName": "oppo", "showSideCard": true, "AGE": 2})");
    EXPECT_EQ(receiver->initChannel, Channel::oppo);
    EXPECT_TRUE(receiver->showSideCard);
    EXPECT_EQ(receiver->AGE, 0);
    EXPECT_TRUE(profiles.empty());
    EXPECT_EQ(receiver->ActionCh.size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "QOperateFunction"));
}

} // namespace
} // namespace ps::game
