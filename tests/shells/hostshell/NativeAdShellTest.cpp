// --native-ad: the desktop shell answers every ADShowNative with the record, its pictures served on
// the loopback interface from the record's folder and nothing else.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sched.h>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/WebRequests.h"
#include "shells/hostshell/DesktopHostShell.h"

namespace ps::shell {
namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder holding two pictures and a desktop shell whose messages are
// recorded. A test sends a request, pumps the shell, then reads what came back from answers.
class NativeAdShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        Paths::SetAssets(PS_ASSETS_DIR);
        Log::SetQuiet(true);
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = fs::temp_directory_path() / ("ps-native-ad-" + std::to_string(::getpid()));
        fs::create_directories(dir / "inner");
        // The escape ends at P, which is no hex digit, so the file starts with the single byte
        // 0x89. A byte outside ASCII shows that pictures travel unchanged.
        Write("pic.png", "\x89PNG picture bytes");
        // This file really exists, so a refusal to serve it comes from its subfolder path and not
        // from a missing file.
        Write("inner/hidden.png", "not served");
        shell.AddObserver([this](HostBridge::Direction d, std::string_view name, std::string_view text) {
            // Outbound traffic, such as the test's own request, is left out, so the size of
            // answers counts replies alone. The views are copied into strings because they need
            // not outlive the callback.
            if (d == HostBridge::Direction::Inbound) answers.emplace_back(std::string(name), std::string(text));
        });
        for (const char* name : {"ADDetailsShow", "callNaviteData"}) shell.On(name, [](const std::string&) {});
    }
    void TearDown() override {
        WebRequests::CancelAll();
        fs::remove_all(dir);
        Log::SetQuiet(false);
    }
    // The stream is a temporary, closed at the end of the statement, so the bytes are on disk
    // before the shell reads them. A subfolder in the name must already exist.
    void Write(const std::string& name, const std::string& bytes) { std::ofstream(dir / name, std::ios::binary) << bytes; }
    // The shell's answer for one address, fetched while the shell steps its server.
    std::pair<bool, std::string> Fetch(const std::string& url) {
        // Empty means no reply yet, which keeps a pending request apart from one that failed.
        std::optional<std::pair<bool, std::string>> out;
        WebRequests::Get(url, [&](bool ok, const std::vector<std::uint8_t>& bytes, const std::string& error) {
            out.emplace(ok, ok ? std::string(bytes.begin(), bytes.end()) : error);
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!out && std::chrono::steady_clock::now() < deadline) {
            // Server and client both advance on this thread, so each turn steps both; simply
            // waiting for the reply would stall until the deadline.
            shell.Update(0);
            WebRequests::Poll();
            sched_yield();
        }
        // The timeout text holds no "404", so a server that never replies cannot pass for one that
        // refuses.
        return out.value_or(std::make_pair(false, std::string("no answer")));
    }

    fs::path dir;
    DesktopHostShell shell{LoadHostShellConfig("", "")};
    std::vector<std::pair<std::string, std::string>> answers;
};

TEST_F(NativeAdShellTest, EveryNativeAdRequestIsAnsweredWithTheRecordAndItsPicturesAreServedOnLoopback) {
    Write("ad.json", R"({"code": 200, "adList": [{"adId": "x", "icon": "pic.png", "creativeType": 8,
        "imgUrlList": ["pic.png", "https://example.com/a.png", "../secret.png", "inner/hidden.png"]}]})");
    std::string error;
    ASSERT_TRUE(shell.LoadNativeAd((dir / "ad.json").string(), error)) << error;
    shell.Send("ADShowNative", "106");
    shell.Pump();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].first, "ADDetailsShow");
    EXPECT_EQ(answers[1].first, "callNaviteData");
    const nlohmann::json sent = nlohmann::json::parse(answers[1].second);
    const auto& item = sent["adList"][0];
    const std::string local = item["imgUrlList"][0];
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The port is left open.
    EXPECT_EQ(local.rfind("http://127.0.0.1:", 0), 0u) << local;
    EXPECT_EQ(item["icon"], local);
    // Web addresses and anything that is not a plain file name of the folder stay as they were.
    EXPECT_EQ(item["imgUrlList"][1], "https://example.com/a.png");
    EXPECT_EQ(item["imgUrlList"][2], "../secret.png");
    EXPECT_EQ(item["imgUrlList"][3], "inner/hidden.png");

    // The skip leaves the test here, so the address checks above run even in builds that cannot
    // fetch.
    if (!WebRequests::Available()) GTEST_SKIP() << "built without a web transport";
    EXPECT_EQ(Fetch(local), std::make_pair(true, std::string("\x89PNG picture bytes")));
    // Cutting the 7 characters of "pic.png" leaves the address prefix to which the refused names
    // are added.
    const std::string base = local.substr(0, local.size() - std::string("pic.png").size());
    for (const char* refused : {"inner/hidden.png", "..%2Fad.json", ".hidden", "missing.png"}) {
        SCOPED_TRACE(refused);
        const auto got = Fetch(base + refused);
        EXPECT_FALSE(got.first);
        EXPECT_NE(got.second.find("404"), std::string::npos) << got.second;
    }
}

TEST_F(NativeAdShellTest, WithoutARecordNativeAdRequestsOnlyLogAndABadFileIsRefused) {
    shell.Send("ADShowNative", "106");
    shell.Pump();
    EXPECT_TRUE(answers.empty());
    // Valid JSON, but an array, so the load gets past parsing and fails on the type of the root.
    Write("bad.json", "[1, 2]");
    std::string error;
    EXPECT_FALSE(shell.LoadNativeAd((dir / "bad.json").string(), error));
    EXPECT_NE(error.find("not a JSON object"), std::string::npos) << error;
    EXPECT_FALSE(shell.LoadNativeAd((dir / "none.json").string(), error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

TEST(PictureServerNames, OnlyPlainFileNamesOfTheFolder) {
    for (const char* ok : {"a.png", "Card-1_b.jpeg"}) EXPECT_TRUE(PictureServer::IsServableName(ok)) << ok;
    // Covers an empty name, leading dots, slashes, a percent sign and a space; an encoded slash is
    // refused by its percent sign, without decoding.
    for (const char* bad : {"", ".png", "../a.png", "a/b.png", "a%2Fb", "a b.png", "..", "/etc/passwd"})
        EXPECT_FALSE(PictureServer::IsServableName(bad)) << bad;
}

} // namespace
} // namespace ps::shell
