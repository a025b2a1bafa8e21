/*
 * Feeds one input to the places that read host data as JSON: the shell's configuration file, the
 * ad information parser and the receiver's message handlers. The input is written to a scratch
 * file, loaded as configuration, then delivered to a small scene both as it is and as the profile
 * taken from that configuration. The scratch file is reused by all inputs of a process, while the
 * host and world are made anew for each.
 */
#include "tests/fuzz/content/ChannelFuzzEntry.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/platform/FakeHost.h"
#include "game/host/ClientIdeMessage.h"
#include "game/host/ClientIdeSystem.h"
#include "game/host/HostTypes.h"
#include "game/host/RpkADInfo.h"
#include "shells/hostshell/HostShellConfig.h"
#include "tests/fuzz/HostFuzzSetUp.h"

namespace ps::game::fuzz {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "channel fuzz: %s\n", what);
    std::abort();
}

// Made on first use and kept for the process, so each input overwrites the same file instead of
// creating another.
const std::string& ProfileFile() {
    static const std::string file = [] {
        // Shared memory is preferred where it exists, since the file is rewritten for every input.
        const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string pattern = (base / "ps-fuzz-channel-XXXXXX").string();
        // mkstemp fills in the X's in place and creates the file, so two fuzzers running side by
        // side get different names.
        const int fd = mkstemp(pattern.data());
        if (fd < 0) std::abort();
        close(fd);
        return pattern;
    }();
    return file;
}

void SetUpOnce() {
    if (!SetUpHostFuzzOnce()) return;
    // Called before atexit on purpose: statics are destroyed in reverse order, so the path is
    // still alive when the handler removes the file.
    ProfileFile();
    std::atexit([] {
        std::error_code ec;
        fs::remove(ProfileFile(), ec);
    });
}

// The receiver and the component that keeps the entrance list, as the first scene carries them.
const Json& ReceiverScene() {
    static const Json scene = Json::parse(R"({"objects": [
        {"name": "ClientIdeMessage", "components": [{"type": "ClientIdeMessage", "width": 1024, "height": 576}]},
        {"name": "QOperate", "components": [{"type": "QOperateFunction"}]}]})");
    return scene;
}

// Delivers `text` as the answer to one waiting profile request; a profile that was read is handed on
// at most once.
void AnswerProfile(FakeHost& host, World& world, const std::string& text) {
    int answers = 0;
    ClientIdeSystem::Control("onChannelInfo", [&answers](const ChannelObj&) { ++answers; });
    host.Deliver("callChannel", text);
    world.Frame(1 / 60.f);
    if (answers > 1) Fail("one answer served a request twice");
}

} // namespace

int FeedChannelProfile(const std::uint8_t* data, std::size_t size) {
    SetUpOnce();
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before it is loaded.
    std::ofstream(ProfileFile(), std::ios::binary | std::ios::trunc) << input;
    const shell::HostShellConfig config = shell::LoadHostShellConfig(ProfileFile(), "");
    (void)RpkADInfo::FromJson(input);

    FakeHost host;
    HostBridge::SetCurrent(&host);
    SceneLoader::ResetForTests();
    {
        // The scope ends the world before the current host is cleared and the host itself goes
        // away.
        World world;
        if (!SceneLoader::LoadNow("fuzz", -1, ReceiverScene())) Fail("the receiver scene did not load");
        world.Frame(1 / 60.f);
        if (!ClientIdeMessage::Instance.Get()) Fail("no receiver");
        AnswerProfile(host, world, input);
        // The same handler now gets the profile as the configuration loader passes it on, which
        // may differ from the raw input.
        AnswerProfile(host, world, config.channelProfile);
        // The other answers the host sends as JSON.
        ClientIdeSystem::Control("getAdInfo", [](const RpkADInfo&) {});
        host.Deliver("callRpkAdInfo", input);
        host.Deliver("callNaviteData", input);
        host.Deliver("callIconNaviteData", input);
        world.Frame(1 / 60.f);
    }
    HostBridge::SetCurrent(nullptr);
    return 0;
}

} // namespace ps::game::fuzz
