/*
 * Runs downloads against a small local HTTP server and checks their outcome, limits and
 * cancellation. Requests are asynchronous: Get only registers a callback, and the result arrives
 * during a later Poll. The test thread alternates between stepping the server and polling until
 * the callback fills in an outcome. Size and time limits are global state, so the fixture lowers
 * them before each test and puts the earlier ones back afterwards.
 */
#include "engine/platform/WebRequests.h"

#include "tests/engine/platform/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <sched.h>

namespace ps {
namespace {

using test::LocalHttpServer;

struct Outcome {
    bool ok = false;
    std::string bytes, error;
};

// Steps the server and the requests until the outcome arrives (or a generous deadline passes).
std::optional<Outcome> Fetch(LocalHttpServer* server, const std::string& url) {
    // Empty means the callback has not run yet, which is different from an outcome with ok false.
    std::optional<Outcome> out;
    WebRequests::Get(url, [&](bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
        out = Outcome{ok, std::string(bytes.begin(), bytes.end()), error};
    });
    EXPECT_FALSE(out) << "the callback must not run inside Get";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!out && std::chrono::steady_clock::now() < deadline) {
        // Null for refused addresses, which need no server to produce their error.
        if (server) server->Step();
        WebRequests::Poll();
        sched_yield();
    }
    return out;
}

TEST(WebRequests, RefusesEverythingButHttpAndHttps) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"http://example.com/a.png", true}, {"HTTPS://example.com/a.png", true}, {"file:///etc/passwd", false},
        {"ftp://example.com/a", false},     {"javascript:alert(1)", false},      {"", false},
        {"http://", false},                 {"/local/path.png", false},          {"http://a.com/x\r\nHost: b", false},
        {"http://a.com/a b", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(WebRequests::IsAllowedUrl(c.url), c.allowed);
        // Allowed addresses are only classified, so the test sends nothing to the outside network.
        if (c.allowed) continue;
        // A refusal takes the same path as other results: the callback runs from Poll, not from
        // inside Get.
        auto out = Fetch(nullptr, c.url);
        ASSERT_TRUE(out);
        EXPECT_FALSE(out->ok);
        EXPECT_NE(out->error.find("refused"), std::string::npos) << out->error;
    }
}

class WebRequestsServed : public ::testing::Test {
protected:
    void SetUp() override {
        if (!WebRequests::Available()) GTEST_SKIP() << "built without a web transport";
        ASSERT_TRUE(server_.Ok());
        // Must come before SetLimits, or TearDown would restore the test's own values. The pair
        // below is the byte limit, then the time limit.
        saved_ = WebRequests::CurrentLimits();
        WebRequests::SetLimits({1000, 5000});
    }
    void TearDown() override {
        // Callbacks hold references to locals of the test body, which are gone by now, so pending
        // requests are dropped first.
        WebRequests::CancelAll();
        // GoogleTest runs TearDown even after SetUp skipped, and in that case saved_ was never
        // filled in.
        if (WebRequests::Available()) WebRequests::SetLimits(saved_);
    }

    // The length is given because the ninth byte is NUL. This member must stay above server_,
    // whose initialiser uses it: members are built in declaration order.
    const std::string picture_ = std::string("\x89PNG\r\n\x1a\n\0\x01\x02", 11);
    LocalHttpServer server_{{
        {"/pic", LocalHttpServer::Response(200, picture_)},
        {"/moved", LocalHttpServer::Response(302, "", "Location: /pic\r\n")},
        {"/to-file", LocalHttpServer::Response(302, "", "Location: file:///etc/hostname\r\n")},
        {"/missing", LocalHttpServer::Response(404, "gone")},
        {"/big", LocalHttpServer::Response(200, std::string(5000, 'b'))},
        {"/big-unsized", LocalHttpServer::Response(200, std::string(5000, 'b'), "", false)},
        {"/hang", ""},
    }};
    WebRequests::Limits saved_;
};

TEST_F(WebRequestsServed, DownloadsBytesAndFollowsWebRedirects) {
    // "/moved" redirects to "/pic", so both paths must deliver the same bytes.
    for (const char* path : {"/pic", "/moved"}) {
        SCOPED_TRACE(path);
        auto out = Fetch(&server_, server_.Url(path));
        ASSERT_TRUE(out);
        EXPECT_TRUE(out->ok) << out->error;
        EXPECT_EQ(out->bytes, picture_);
    }
    EXPECT_EQ(WebRequests::Pending(), 0u);
}

TEST_F(WebRequestsServed, ReportsFailuresWithAReason) {
    struct Case {
        const char* path;
        const char* error;
    };
    const Case cases[] = {
        {"/missing", "HTTP 404"},
        {"/to-file", ""}, // a redirect off the web is not followed
        {"/big", "limit of 1000 bytes"},
        {"/big-unsized", "limit of 1000 bytes"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto out = Fetch(&server_, server_.Url(c.path));
        ASSERT_TRUE(out);
        EXPECT_FALSE(out->ok);
        // The 404 reply has the body "gone", but a failed request hands over no partial or error
        // body.
        EXPECT_TRUE(out->bytes.empty());
        EXPECT_FALSE(out->error.empty());
        // Searching for an empty string succeeds at position 0, so the "/to-file" row accepts any
        // wording and relies on the check above for there being a reason.
        EXPECT_NE(out->error.find(c.error), std::string::npos) << out->error;
    }
}

TEST_F(WebRequestsServed, SilentServerTimesOut) {
    // Shortens the fixture's time limit from 5000 to 200, so the test ends well before Fetch gives
    // up.
    WebRequests::SetLimits({1000, 200});
    auto out = Fetch(&server_, server_.Url("/hang"));
    ASSERT_TRUE(out);
    EXPECT_FALSE(out->ok);
    EXPECT_NE(out->error.find("timed out"), std::string::npos) << out->error;
}

// Steps until the request's own callback has run.
std::optional<Outcome> FetchWith(LocalHttpServer& server, const std::string& path, const WebRequests::Limits& limits) {
    std::optional<Outcome> out;
    WebRequests::Get(server.Url(path), limits, [&](bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
        out = Outcome{ok, std::string(bytes.begin(), bytes.end()), error};
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!out && std::chrono::steady_clock::now() < deadline) {
        server.Step();
        WebRequests::Poll();
        sched_yield();
    }
    return out;
}

TEST_F(WebRequestsServed, ARequestWithItsOwnLimitsIgnoresTheGlobalOnes) {
    struct Case {
        const char* path;
        WebRequests::Limits limits;
        bool ok;
        const char* error;
    };
    const Case cases[] = {
        {"/big", {8000, 5000}, true, ""},                 // over the global 1000 bytes, within its own
        {"/pic", {10, 5000}, false, "limit of 10 bytes"}, // within the global limit, over its own
        {"/hang", {1000, 200}, false, "timed out"},       // its own time limit
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        auto out = FetchWith(server_, c.path, c.limits);
        ASSERT_TRUE(out);
        // The "/big" row shows its own limit winning: 5000 bytes exceed the global 1000 but fit in
        // 8000.
        EXPECT_EQ(out->ok, c.ok) << out->error;
        EXPECT_NE(out->error.find(c.error), std::string::npos) << out->error;
    }
    EXPECT_EQ(WebRequests::CurrentLimits().maxBytes, 1000u) << "the global limits stay as they were";
}

TEST_F(WebRequestsServed, CancelledRequestNeverCallsBack) {
    bool called = false;
    const int id = WebRequests::Get(server_.Url("/pic"), [&](bool, const auto&, const auto&) { called = true; });
    // Cancelled before the first Poll, so it must leave the pending count at once, without waiting
    // for a step.
    WebRequests::Cancel(id);
    EXPECT_EQ(WebRequests::Pending(), 0u);
    // A second request for the same picture completes: by then the first would have too.
    auto out = Fetch(&server_, server_.Url("/pic"));
    ASSERT_TRUE(out);
    EXPECT_TRUE(out->ok) << out->error;
    EXPECT_FALSE(called);
}

} // namespace
} // namespace ps
