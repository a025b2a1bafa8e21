#pragma once
// The endless swing of an ad button: to 20 degrees about the axis into the screen in fadeTime
// seconds, linear, and back, forever, on unscaled time (it keeps moving in a paused game).
#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"

namespace ps::game {

class AdBtnAnime : public Behaviour {
public:
    static void Describe(TypeBuilder<AdBtnAnime>& b);
    float fadeTime = 1.0f;
    void OnFirstActivate() override;
};

} // namespace ps::game
