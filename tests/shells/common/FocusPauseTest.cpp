// Focus leaves and comes back: the game takes no time and is silent while away, and the first
// step after the return is a short one.
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "shells/common/FocusPause.h"

using ps::AudioListener;
using ps::shell::FocusPause;

TEST(FocusPause, LossPausesAndMutesAndTheReturnTakesOneClampedStep) {
    AudioListener::SetVolume(0.8f);
    FocusPause focus;
    EXPECT_FLOAT_EQ(focus.Step(1 / 60.f), 1 / 60.f);
    focus.Lost();
    EXPECT_TRUE(focus.paused());
    EXPECT_EQ(AudioListener::volume(), 0.f);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(focus.Step(0.25f), 0.f) << "no time passes while away";
    focus.Lost(); // a second loss changes nothing, and keeps the volume to restore
    focus.Gained();
    EXPECT_FALSE(focus.paused());
    EXPECT_FLOAT_EQ(AudioListener::volume(), 0.8f);
    EXPECT_FLOAT_EQ(focus.Step(0.25f), FocusPause::kReturnStep) << "the step after the return is clamped";
    EXPECT_FLOAT_EQ(focus.Step(0.25f), 0.25f) << "only one step is";
    focus.Gained(); // focus that never left
    EXPECT_FLOAT_EQ(focus.Step(1 / 60.f), 1 / 60.f);
}

TEST(FocusPause, SwitchedOffItIgnoresFocusAndSwitchingOffWhileAwayResumes) {
    AudioListener::SetVolume(1);
    FocusPause focus;
    focus.SetEnabled(false);
    focus.Lost();
    EXPECT_FALSE(focus.paused());
    EXPECT_FLOAT_EQ(focus.Step(0.1f), 0.1f);
    EXPECT_EQ(AudioListener::volume(), 1.f);
    focus.SetEnabled(true);
    focus.Lost();
    focus.SetEnabled(false);
    EXPECT_FALSE(focus.paused());
    EXPECT_EQ(AudioListener::volume(), 1.f);
    EXPECT_FLOAT_EQ(focus.Step(0.1f), FocusPause::kReturnStep);
}
