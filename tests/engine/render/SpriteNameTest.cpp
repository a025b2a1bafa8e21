// Sprite names written in files are checked against the sprite library once the render module's
// types are registered: registered pictures and PNG files count, anything else is a content error.
#include <gtest/gtest.h>

#include "engine/content/ObjectLoader.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/World.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/SpriteLibrary.h"

namespace ps {
namespace {

struct Badge : Component {
    std::string picture;
    static void Describe(TypeBuilder<Badge>& b) { b.ResourceName("picture", &Badge::picture, "sprite"); }
};

TEST(SpriteNames, AreCheckedWhenAFileIsReadWithoutDrawingAnything) {
    Paths::SetAssets(PS_ASSETS_DIR);
    RegisterRenderTypes();
    TypeRegistry::Instance().Register<Badge>("Badge");
    SpriteLibrary::Instance().Register("test/registered", DecodedImage{1, 1, {255, 255, 255, 255}});
    World world;
    struct Case {
        const char* name;
        bool found;
    } cases[] = {
        {"test/registered", true},
        {"Prefabs/QOperate/CustomizeImg1", true}, // a PNG under the resources folder
        {"test/nowhere", false},
        {"../outside", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Log::SetQuiet(true);
        LoadContext ctx;
        ctx.file = "badge.json";
        world.BeginBatch();
        SceneObject* o = ObjectLoader::Build(
            Json{{"name", "B"}, {"components", Json::array({{{"type", "Badge"}, {"picture", c.name}}})}}, nullptr, ctx);
        world.EndBatch();
        Log::SetQuiet(false);
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->GetComponent<Badge>()->picture, c.name);
        EXPECT_EQ(ctx.errors, c.found ? 0 : 1) << c.name;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << c.name << ": the check reads no picture, so reports nothing else";
        if (!c.found) {
            EXPECT_TRUE(log.Contains(LogLevel::Error, std::string("badge.json: field picture: no sprite at '") + c.name))
                << log.Joined();
        }
    }
}

} // namespace
} // namespace ps
