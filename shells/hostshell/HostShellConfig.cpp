/*
 * Gathers the host shell's settings from files: the channel profile, an optional start picture and
 * the privacy text. A file that cannot be used is logged and its field keeps the value it had, so
 * loading always returns a config.
 */
#include "shells/hostshell/HostShellConfig.h"

#include <cstdint>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/Base64.h"
#include "engine/platform/ImageDecode.h"

namespace ps::shell {
namespace {

std::string HostAsset(const char* name) { return Paths::Assets() + "/host/" + name; }

// Writes out only on success, which lets the caller try a second file after a failure without
// clearing anything.
bool ReadProfile(const std::string& file, std::string& out) {
    std::string text;
    if (!Paths::ReadFile(file, text)) {
        Log::Error("host shell: cannot read the channel profile " + file);
        return false;
    }
    // Refused before dump(), which walks the value recursively: a profile nested very deep would
    // overflow the stack there.
    std::string error;
    const auto j = ParseJsonText(text, error);
    if (!j || !j->is_object()) {
        Log::Error("host shell: " + file + " is not a JSON object" + (j ? "" : " (" + error + ")"));
        return false;
    }
    out = j->dump(); // one line: the host sends it as one text
    return true;
}

} // namespace

// An unknown option gives an empty string, and the shell then posts no event for onReqOperate.
std::string OperateTypeFor(const std::string& option) {
    if (option == "props") return "Random props";
    if (option == "rain") return "Lucky bag rain";
    return {};
}

HostShellConfig LoadHostShellConfig(const std::string& channelFile, const std::string& startImageFile) {
    HostShellConfig c;
    // The built-in profile is read when no file was named or the named one was refused.
    if (channelFile.empty() || !ReadProfile(channelFile, c.channelProfile))
        ReadProfile(HostAsset("default-channel.json"), c.channelProfile);

    if (!startImageFile.empty()) {
        std::string bytes;
        if (!Paths::ReadFile(startImageFile, bytes)) {
            Log::Error("host shell: cannot read the start picture " + startImageFile);
        } else {
            const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
            static const std::uint8_t kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
            // The length test runs first, so the comparison never reads past the end of a short
            // file.
            const bool png = bytes.size() > 8 && std::equal(kPngSignature, kPngSignature + 8, data);
            // Decoding only proves that the picture is readable; its result is dropped.
            if (!png || !ImageDecode::Decode(std::span(data, bytes.size()))) {
                Log::Error("host shell: " + startImageFile + " is not a PNG picture; using the built-in one");
            } else {
                // The file's own bytes are encoded, not the decoded pixels.
                c.startImageBase64 = Base64::Encode(std::span(data, bytes.size()));
            }
        }
    }

    std::string privacy;
    // An empty file counts as a missing one.
    if (Paths::ReadFile(HostAsset("privacy.txt"), privacy) && !privacy.empty()) c.privacyText = privacy;
    else Log::Warning("host shell: no privacy text under assets/host; the game keeps its own");
    return c;
}

} // namespace ps::shell
