#pragma once
// The web page's touch events, declared once: the page posts them to the host bridge by name, each
// with the text "id,x,y,timestamp" (x and y in the game's screen pixels, origin top-left), and the
// host's message receiver hands them on to the live QvWebGLTouchInputOverride.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/Message.h"

namespace ps::game::WebTouchMessages {

inline constexpr MessageId<std::string> OnWebGLTouchStart{"OnWebGLTouchStart"};
inline constexpr MessageId<std::string> OnWebGLTouchMove{"OnWebGLTouchMove"};
inline constexpr MessageId<std::string> OnWebGLTouchEnd{"OnWebGLTouchEnd"};
inline constexpr MessageId<std::string> OnWebGLTouchCancel{"OnWebGLTouchCancel"};

inline constexpr std::array<MessageId<std::string>, 4> kAll = {OnWebGLTouchStart, OnWebGLTouchMove,
                                                               OnWebGLTouchEnd, OnWebGLTouchCancel};

// The registered type name of the behaviour that takes them.
inline constexpr std::string_view kReceiverType = "QvWebGLTouchInputOverride";

} // namespace ps::game::WebTouchMessages
