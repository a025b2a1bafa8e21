/*
 * Starts the swing on first activation as a tween with loop count -1, and registers fadeTime as
 * its one authored field.
 */
#include "game/host/AdBtnAnime.h"

#include "engine/content/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace ps::game {

void AdBtnAnime::OnFirstActivate() {
    Tween::LocalRotate(gameObject(), {0, 0, 20}, fadeTime)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Yoyo)
        .SetUnscaled();
}

void AdBtnAnime::Describe(TypeBuilder<AdBtnAnime>& b) { b.Field("fadeTime", &AdBtnAnime::fadeTime); }

} // namespace ps::game
