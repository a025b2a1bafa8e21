#pragma once
// The game's one way of asking the host shell for a service. Every command is a name and one text,
// delivered at once to the host (HostBridge::Current().Send). A command with a callback first leaves
// the callback on the live receiver (ClientIdeMessage) in the slot or queue of its kind, then sends,
// so an answer the host gives during the send already finds it.
//
// Where an overload takes `test` and it is true, "Test" is put in front of the name before anything
// else ("ADShowVideo" becomes "TestADShowVideo").
#include <concepts>
#include <string>
#include <string_view>

#include "game/host/HostCallbacks.h"

namespace ps::game {

class ClientIdeSystem {
public:
    ClientIdeSystem() = delete;

    static void Control(std::string_view name);
    template <std::same_as<bool> B>
    static void Control(std::string_view name, B test) {
        Plain(Tested(name, test), {}, false, {});
    }
    static void Control(std::string_view name, std::string_view parameter);
    template <std::same_as<bool> B>
    static void Control(std::string_view name, std::string_view parameter, B test) {
        Plain(Tested(name, test), std::string(parameter), false, {});
    }
    static void Control(std::string_view name, int index);

    // Video result (or the shortcut answer for the three shortcut names).
    static void Control(std::string_view name, BoolCallback callback);
    static void Control(std::string_view name, std::string_view parameter, BoolCallback callback);
    template <std::same_as<bool> B>
    static void Control(std::string_view name, std::string_view parameter, B test, BoolCallback callback) {
        WithBool(Tested(name, test), std::string(parameter), std::move(callback));
    }

    static void Control(std::string_view name, TextCallback callback);     // privacy text
    static void Control(std::string_view name, PathListCallback callback); // path list
    static void Control(std::string_view name, std::string_view parameter, PictureCallback callback);
    static void Control(std::string_view name, int parameter, PictureCallback callback);
    static void Control(std::string_view name, ChannelCallback callback);
    static void Control(std::string_view name, std::string_view parameter, ChannelCallback callback);
    static void Control(std::string_view name, RpkAdCallback callback);

    // Audio commands: number 1..8 (ClientIde::PlayMusic ...), resource, loop flag, open time, duration.
    static void Control(int command);
    template <std::same_as<bool> B>
    static void Control(int command, B loop) {
        Audio(command, {}, loop, 0, 0);
    }
    static void Control(int command, std::string_view res);
    template <std::same_as<bool> B>
    static void Control(int command, std::string_view res, B loop) {
        Audio(command, res, loop, 0, 0);
    }
    static void Control(int command, std::string_view res, bool loop, float openTime, float duration);

    // Delivery of one command to the host shell.
    static void ClientCell(std::string_view name, std::string_view parameter);

    static bool IsShortcutName(std::string_view name);
    static bool IsVideoName(std::string_view name);

private:
    static std::string Tested(std::string_view name, bool test);
    // The plain route; `hasCallback` marks the bool-callback operations.
    static void Plain(const std::string& name, const std::string& parameter, bool hasCallback, BoolCallback callback);
    static void WithBool(const std::string& name, const std::string& parameter, BoolCallback callback);
    static void Audio(int command, std::string_view res, bool loop, float openTime, float duration);
};

} // namespace ps::game
