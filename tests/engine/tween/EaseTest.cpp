#include <gtest/gtest.h>

#include <string>

#include "engine/tween/Ease.h"

using namespace ps;

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int i = 0; i <= int(Ease::InOutBounce); ++i) {
        Ease e = Ease(i);
        EXPECT_EQ(Evaluate(e, 0), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1), 1.0f) << EaseName(e);
        // Outside the range the curve holds its end values (a late frame must not overshoot).
        EXPECT_EQ(Evaluate(e, -0.5f), 0.0f) << EaseName(e);
        EXPECT_EQ(Evaluate(e, 1.5f), 1.0f) << EaseName(e);
        Ease parsed = Ease::Linear;
        EXPECT_TRUE(ParseEase(EaseName(e), parsed));
        EXPECT_EQ(parsed, e);
    }
}

TEST(EaseTest, KnownMidpointsAndShapes) {
    struct Case {
        Ease ease;
        float t, expected;
    } cases[] = {
        {Ease::Linear, 0.3f, 0.3f},       {Ease::InQuad, 0.5f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},
        {Ease::InOutQuad, 0.25f, 0.125f}, {Ease::InCubic, 0.5f, 0.125f},    {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.5f, 0.5f},   {Ease::OutQuint, 0.5f, 0.96875f}, {Ease::InQuint, 0.5f, 0.03125f},
        {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InOutCirc, 0.5f, 0.5f},
    };
    for (const Case& c : cases) EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << EaseName(c.ease);

    // Back curves dip below zero (in) or pass one (out); elastic ones swing around one.
    EXPECT_LT(Evaluate(Ease::InBack, 0.2f), 0.0f);
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f);
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1f), 1.0f);
    // Out-bounce touches one at each bounce and never passes it.
    for (float t = 0; t <= 1; t += 0.01f) EXPECT_LE(Evaluate(Ease::OutBounce, t), 1.0f + 1e-6f);
}

TEST(EaseTest, UnknownNameIsRefused) {
    Ease e = Ease::OutQuad;
    EXPECT_FALSE(ParseEase("OutBouncy", e));
    EXPECT_EQ(e, Ease::OutQuad);
}
