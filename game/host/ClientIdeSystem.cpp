/*
 * Turns the game's typed requests into a command name and one text parameter, and hands them to
 * the host bridge. Requests that expect an answer park their callback on the live ClientIdeMessage
 * first and send second, so an answer finds its callback even if it arrives during the send.
 * Video, text and path-list callbacks share single slots, where a newer request replaces the older
 * one; shortcut, picture, channel and ad-parameter callbacks are queued, so several can wait at
 * once. Audio commands need no receiver and go straight to the bridge.
 */
#include "game/host/ClientIdeSystem.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/HostBridge.h"
#include "game/host/ClientIde.h"
#include "game/host/ClientIdeMessage.h"

namespace ps::game {
namespace {

constexpr std::string_view kPlainLead = "<color=#005aff> ============== Cell: ";
constexpr std::string_view kYellowLead = "<color=#fbff00> ============== Cell: ";
constexpr std::string_view kPictureLead = "<color=#fbff11> ============== Cell: ";
constexpr std::string_view kTail = " ============ </color>";

void LogCell(std::string_view lead, std::string_view name, std::string_view parameter) {
    std::string line;
    line.reserve(lead.size() + name.size() + parameter.size() + 40);
    line.append(lead).append(name).append(" , parame: ").append(parameter).append(kTail);
    Log::Info(line);
}

// The receiver that answers will reach; an error when there is none, because the caller's callback
// would otherwise wait for ever.
ClientIdeMessage* Receiver(std::string_view name) {
    // The handle can still yield an object already marked destroyed, so both conditions are tested
    // before a callback is stored on it.
    if (ClientIdeMessage* r = ClientIdeMessage::Instance.Get(); r && !r->isDestroyed()) return r;
    Log::Error("ClientIdeSystem: no live ClientIdeMessage for \"" + std::string(name) +
               "\"; the command is not sent");
    return nullptr;
}

std::string Decimal(int value) { return std::to_string(value); }

// Shortest text that reads back as the same float ("0", "1.5"), as a plain decimal number.
std::string PlainNumber(float value) {
    // The fewest decimals that read back as the same float (std::to_chars has no floating-point
    // form in the web build's library).
    std::array<char, 64> buf{};
    // NaN never compares equal to itself, so the search below could not succeed for it; non-finite
    // values are printed directly.
    if (!std::isfinite(value)) {
        std::snprintf(buf.data(), buf.size(), "%f", double(value));
        return std::string(buf.data());
    }
    // At 60 decimals a value below 10 takes at most a sign, a digit, a point, 60 digits and the
    // terminator, which is exactly the 64 bytes of the buffer. Larger values read back after far
    // fewer decimals.
    for (int decimals = 0; decimals <= 60; ++decimals) {
        std::snprintf(buf.data(), buf.size(), "%.*f", decimals, double(value));
        // For 1.5, zero decimals print "2", which does not read back as 1.5, and one decimal
        // prints "1.5", which does, so the loop stops there.
        if (std::strtof(buf.data(), nullptr) == value) break;
    }
    return std::string(buf.data());
}

// The order is part of the interface: command n selects entry n - 1, so inserting or moving a name
// renumbers the commands after it.
constexpr std::array<std::string_view, 8> kAudioNames = {"PlayMusic", "PlaySound", "OpenMusic", "OpenSound",
                                                         "StopMusic", "StopSound", "PauseMusic", "PauseSound"};

} // namespace

bool ClientIdeSystem::IsShortcutName(std::string_view name) {
    return name == ClientIde::hasShortcut || name == ClientIde::installShortcut || name == ClientIde::isShortcut;
}

bool ClientIdeSystem::IsVideoName(std::string_view name) {
    return name == ClientIde::Video || name == ClientIde::TestVideo;
}

// With test set, "Video" becomes "TestVideo"; otherwise the name is returned unchanged.
std::string ClientIdeSystem::Tested(std::string_view name, bool test) {
    return test ? "Test" + std::string(name) : std::string(name);
}

void ClientIdeSystem::ClientCell(std::string_view name, std::string_view parameter) {
    HostBridge::Current().Send(name, parameter);
}

// Only video names use the callback, which goes into the single Action slot; for other names it is
// neither stored nor called here. A video with a callback but no live receiver is not sent, while
// one without a callback goes out regardless.
void ClientIdeSystem::Plain(const std::string& name, const std::string& parameter, bool hasCallback,
                            BoolCallback callback) {
    LogCell(kPlainLead, name, parameter);
    if (IsVideoName(name)) {
        if (hasCallback) {
            ClientIdeMessage* r = Receiver(name);
            if (!r) return;
            r->Action = std::move(callback);
        } else if (ClientIdeMessage* r = ClientIdeMessage::Instance.Get()) {
            // A video asked for without a callback leaves no earlier callback waiting for its answer.
            r->Action = nullptr;
        }
    }
    ClientCell(name, parameter);
}

// Shortcut answers go through the ActionBool queue, apart from the video slot, so a pending video
// callback is left untouched. Names that are not shortcuts continue in Plain, which writes the log
// line itself.
void ClientIdeSystem::WithBool(const std::string& name, const std::string& parameter, BoolCallback callback) {
    if (!IsShortcutName(name)) return Plain(name, parameter, true, std::move(callback));
    LogCell(kYellowLead, name, parameter);
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    r->ActionBool.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(std::string_view name) { Plain(std::string(name), {}, false, {}); }

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter) {
    Plain(std::string(name), std::string(parameter), false, {});
}

void ClientIdeSystem::Control(std::string_view name, int index) {
    Plain(std::string(name), Decimal(index), false, {});
}

void ClientIdeSystem::Control(std::string_view name, BoolCallback callback) {
    WithBool(std::string(name), {}, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, BoolCallback callback) {
    WithBool(std::string(name), std::string(parameter), std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, TextCallback callback) {
    Log::Info(std::string(kYellowLead) + std::string(name) + " , parame: 隐私政策内容" + std::string(kTail));
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    // A second request before the answer overwrites the first callback, which is then never
    // called.
    r->ActionString = std::move(callback);
    ClientCell(name, {});
}

void ClientIdeSystem::Control(std::string_view name, PathListCallback callback) {
    LogCell(kYellowLead, name, {});
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    r->ActionAb = std::move(callback);
    ClientCell(name, {});
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, PictureCallback callback) {
    LogCell(kPictureLead, name, parameter);
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    r->ActionIMG.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(std::string_view name, int parameter, PictureCallback callback) {
    // The temporary string from Decimal lives until the whole call ends, so the view stays valid
    // while the other overload logs and sends it.
    Control(name, std::string_view(Decimal(parameter)), std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, ChannelCallback callback) {
    Control(name, std::string_view{}, std::move(callback));
}

void ClientIdeSystem::Control(std::string_view name, std::string_view parameter, ChannelCallback callback) {
    LogCell(kYellowLead, name, parameter);
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    r->ActionCh.push_back(std::move(callback));
    ClientCell(name, parameter);
}

void ClientIdeSystem::Control(std::string_view name, RpkAdCallback callback) {
    Log::Info(std::string(kYellowLead) + "请求AD参数" + std::string(kTail));
    ClientIdeMessage* r = Receiver(name);
    if (!r) return;
    r->ActionRpkAd.push_back(std::move(callback));
    ClientCell(name, {});
}

void ClientIdeSystem::Control(int command) { Audio(command, {}, true, 0, 0); }

void ClientIdeSystem::Control(int command, std::string_view res) { Audio(command, res, true, 0, 0); }

void ClientIdeSystem::Control(int command, std::string_view res, bool loop, float openTime, float duration) {
    Audio(command, res, loop, openTime, duration);
}

// Packs the arguments into one text joined by underscores: command 2 with "hit", no loop, 0.5 and
// 1.5 sends "PlaySound" with "hit_false_0.5_1.5". The shorter overloads pass loop as true and both
// times as 0, so their text ends in "_true_0_0".
void ClientIdeSystem::Audio(int command, std::string_view res, bool loop, float openTime, float duration) {
    // This check also guards the array index below, which would be out of bounds for 0 or 9.
    if (command < 1 || command > int(kAudioNames.size())) {
        Log::Error("ClientIdeSystem: audio command " + std::to_string(command) + " is out of range 1..8; not sent");
        return;
    }
    std::string parameter(res);
    parameter.append(loop ? "_true_" : "_false_").append(PlainNumber(openTime)).append("_").append(PlainNumber(duration));
    ClientCell(kAudioNames[size_t(command - 1)], parameter);
}

} // namespace ps::game
