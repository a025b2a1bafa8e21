/*
 * Parses arbitrary bytes as a recording and, if the parser accepts them, replays the frames
 * against a fake host and an empty world. Refusals must carry the file name, and accepted frames
 * are checked again before use. Each frame applies its events, pumps the host and then steps the
 * input. The current host and the input state are global, so both are cleared before returning.
 */
#include "tests/fuzz/RecordingFuzzEntry.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/FakeHost.h"
#include "shells/common/RecordedInput.h"
#include "shells/common/RunRecording.h"

namespace ps::shell::fuzz {
namespace {

// Aborting, rather than returning an error, is what makes the fuzzer keep the input as a crash.
[[noreturn]] void Fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "recording fuzz: %s: %s\n", what, detail.c_str());
    std::abort();
}

} // namespace

int FeedRecording(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once per process, so the log is not silenced again for each input.
    static const bool quiet = (Log::SetQuiet(true), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto r = ParseRecording(text, "fuzz.psrec", error);
    if (!r) {
        // rfind with position 0 only matches at the start, so this is a prefix test.
        if (error.rfind("fuzz.psrec:", 0) != 0) Fail("an error without its line", error);
        return 0;
    }
    if (!r->header.is_object()) Fail("a header that is no object", r->header.dump());
    // The header's values are read without further checks by the replay driver.
    (void)r->header.value("seed", 0u);
    (void)r->header.value("scene", std::string());
    (void)r->header.value("lang", std::string());
    (void)r->header.value("mouseAsTouch", false);
    // A missing key is fine, but a value of the wrong type makes these reads throw, which ends the
    // process.
    if (r->header.contains("window")) (void)r->header["window"][0].get<int>();

    FakeHost host;
    HostBridge::SetCurrent(&host);
    {
        // The inner scope destroys the world while its host is still current and alive.
        World world;
        world.MakeCurrent();
        Input::Reset();
        Input::SetMouseAsTouch(r->header.value("mouseAsTouch", false));
        size_t frames = 0;
        for (const RecordedFrame& f : r->frames) {
            if (!std::isfinite(f.dt) || f.dt < 0 || f.dt > 1) Fail("a frame's dt", std::to_string(f.dt));
            for (const Json& e : f.events) {
                std::string why;
                if (!CheckRecordedEvent(e, why)) Fail("an event the reader let through", why);
            }
            ApplyRecordedEvents(f.events, host);
            host.Pump();
            Input::BeginFrame(float(f.dt));
            // Caps the work for one input; a longer recording is still parsed whole.
            if (++frames >= 256) break;
        }
        Input::Reset();
    }
    HostBridge::SetCurrent(nullptr);
    return 0;
}

} // namespace ps::shell::fuzz
