#pragma once
// Easing curves: map the linear progress t in [0, 1] to the eased progress. Every curve gives 0 at
// t = 0 and 1 at t = 1; back and elastic curves overshoot in between.
#include <cstdint>
#include <string_view>

namespace ps {

enum class Ease : uint8_t {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// What a tween uses when no easing is asked for.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Evaluate(Ease ease, float t);

// Names as written in data files ("OutBounce"); false when the name is unknown.
const char* EaseName(Ease ease);
bool ParseEase(std::string_view name, Ease& out);

} // namespace ps
