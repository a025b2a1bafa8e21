#pragma once
// What the desktop host shell answers with: the channel profile, the start picture and the privacy
// text, read once at start from the files given on the command line or the built-in ones under
// assets/host/.
#include <string>

namespace ps::shell {

struct HostShellConfig {
    std::string channelProfile;   // JSON text of the first callChannel; empty: every answer is empty
    std::string startImageBase64; // Base64 PNG for "CustomizeImg"; empty: the game's built-in picture
    std::string privacyText = "-1"; // "-1" keeps the game's built-in text
    // The operate event type accepted when the menu asks ("onReqOperate" 1); empty: none.
    std::string operateType;
};

// `channelFile` empty: assets/host/default-channel.json. `startImageFile` empty: no picture. A file
// that cannot be read or is not what it should be (a JSON object, a PNG) is logged and the built-in
// choice is used instead.
HostShellConfig LoadHostShellConfig(const std::string& channelFile, const std::string& startImageFile);
// The event type of the --operate option: "props" and "rain" give the two lucky-bag events, anything
// else none.
std::string OperateTypeFor(const std::string& option);

} // namespace ps::shell
