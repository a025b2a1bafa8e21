/*
 * Checks how the game fits its camera and canvases to the screen shape, measured against a
 * 1024x576 design. AdjustCanvasScalers takes a "width_height" text, and a screen narrower than the
 * design grows the orthographic camera and sets every scaler's match to 0, while the design's
 * shape or a wider one keeps the camera and sets match to 1. Most tests put FakeSurfaces in place
 * of the real camera and scalers and read the values written there. The last test leaves the fake
 * out and works on real canvas components.
 */
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/host/ScreenSurfaces.h"
#include "HostFixture.h"

namespace ps::game {
namespace {

using testing::HostFixture;

// One orthographic main camera and two canvas scalers.
class FakeSurfaces : public ScreenSurfaces {
public:
    bool orthographic = true;
    float size = 5;
    float match[2] = {0.5f, 0.5f};
    bool MainOrthographicSize(World&, float& out) override {
        // False stands for a camera without an orthographic size; out is then left unwritten.
        if (!orthographic) return false;
        out = size;
        return true;
    }
    void SetMainOrthographicSize(World&, float s) override { size = s; }
    void ForEachCanvasScaler(World&, const std::function<void(const Scaler&)>& visit) override {
        // The visitor gets a pointer into match, so what the adaptation writes can be read
        // straight from the fake. One reference is landscape and one portrait, to show that both
        // get the same match.
        visit({&match[0], {1024, 576}});
        visit({&match[1], {576, 1024}});
    }
};

class ScreenAdaptationTest : public HostFixture {
protected:
    void SetUp() override {
        HostFixture::SetUp();
        // The fake has to be current before the scene load below, which already adapts the camera
        // and the scalers.
        ScreenSurfaces::SetCurrent(&surfaces);
        receiver = StartReceiver();
        world.Frame(1 / 60.f); // first activation: subscribes to scene loads
        // Has to follow the frame above: without the subscription the load would pass unnoticed
        // and no camera size would be recorded.
        LoadSceneJson("level", Json::array());
        log.Clear();
    }
    void TearDown() override {
        // The current surfaces are a global pointer, and the fake dies with this fixture.
        ScreenSurfaces::SetCurrent(nullptr);
        HostFixture::TearDown();
    }
    FakeSurfaces surfaces;
    ClientIdeMessage* receiver = nullptr;
};

TEST_F(ScreenAdaptationTest, ASceneLoadRecordsTheCameraSizeAndAdaptsToTheScreen) {
    EXPECT_FLOAT_EQ(ClientIdeMessage::OldorthographicSize, 5);
    EXPECT_FLOAT_EQ(surfaces.size, 5); // 1280x720 has the design's 16:9 shape
    EXPECT_FLOAT_EQ(surfaces.match[0], 1);
    EXPECT_FLOAT_EQ(surfaces.match[1], 1);
}

TEST_F(ScreenAdaptationTest, NarrowScreensGrowTheCameraAndMatchWidthWideOnesKeepItAndMatchHeight) {
    struct Case {
        const char* size;
        float cameraSize;
        float match;
    };
    // A narrow screen's camera size is the design aspect times 5 over the screen aspect: 720x1280
    // gives 1.778 * 5 / 0.5625 = 15.8, and 1024x768 gives 1.778 * 5 / 1.333 = 6.67.
    const std::vector<Case> cases = {
        {"720_1280", (1024.f / 576.f) * 5 / (720.f / 1280.f), 0},
        {"1024_768", (1024.f / 576.f) * 5 / (1024.f / 768.f), 0},
        {"2340_1080", 5, 1},
        {"1024_576", 5, 1},
    };
    for (const Case& c : cases) {
        // Put back for each case, or 2340_1080 would start from the 6.67 left by the case before
        // it.
        surfaces.size = 5;
        log.Clear();
        receiver->AdjustCanvasScalers(c.size);
        EXPECT_FLOAT_EQ(surfaces.size, c.cameraSize) << c.size;
        EXPECT_FLOAT_EQ(surfaces.match[0], c.match) << c.size;
        EXPECT_FLOAT_EQ(surfaces.match[1], c.match) << c.size;
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Canvas ReferenceResolution: (1024.0, 576.0)")) << log.Joined();
        EXPECT_TRUE(log.Contains(LogLevel::Info, "Canvas ReferenceResolution: (576.0, 1024.0)"));
    }
}

TEST_F(ScreenAdaptationTest, APerspectiveCameraIsLeftAloneButScalersStillAdapt) {
    surfaces.orthographic = false;
    surfaces.size = 60;
    // Sent as a host message, so this also covers the way from the message name to the method.
    host.Answer("AdjustCanvasScalers", "720_1280");
    EXPECT_FLOAT_EQ(surfaces.size, 60);
    EXPECT_FLOAT_EQ(surfaces.match[0], 0);
}

TEST_F(ScreenAdaptationTest, MalformedSizesAndZeroSidesChangeNothing) {
    for (const char* text : {"abc", "1280x720", "1280_", "_720", "0_720", "1280_0", "-5_10", "1_2_3"}) {
        surfaces.size = 5;
        // 0.5 is neither of the two values an adaptation writes, so any write at all would show.
        surfaces.match[0] = surfaces.match[1] = 0.5f;
        log.Clear();
        host.Answer("AdjustCanvasScalers", text);
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << text;
        EXPECT_FLOAT_EQ(surfaces.size, 5) << text;
        EXPECT_FLOAT_EQ(surfaces.match[0], 0.5f) << text;
    }
    // A zero side held by the receiver itself is refused like one in the text, with one error and
    // the match left at 0.5.
    receiver->height = 0;
    log.Clear();
    receiver->AdjustCanvasScalers("");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_FLOAT_EQ(surfaces.match[0], 0.5f);
}

class EngineCanvasAdaptationTest : public HostFixture {};

TEST_F(EngineCanvasAdaptationTest, TheEnginesCanvasScalersFollowTheScreenShape) {
    ClientIdeMessage* receiver = StartReceiver();
    SceneObject* canvas = world.CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    auto* scaler = canvas->AddComponent<CanvasScaler>();
    scaler->referenceResolution = {1024, 576};
    SceneObject* bare = world.CreateObject("BareCanvas"); // a canvas without a scaler is left alone
    bare->AddComponent<Canvas>();

    receiver->AdjustCanvasScalers("720_1280");
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 0);
    // Going from 0 to 1 shows that the match is really written, whatever value the scaler started
    // with.
    receiver->AdjustCanvasScalers("2340_1080");
    EXPECT_FLOAT_EQ(scaler->matchWidthOrHeight, 1);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "AdjustCanvasScalers")) << log.Joined();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Canvas ReferenceResolution: (1024.0, 576.0)"));
}

} // namespace
} // namespace ps::game
