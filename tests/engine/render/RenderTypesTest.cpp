/*
 * Loads scene objects from JSON and checks the components that come out. The fixture registers the
 * render component types, makes its world current and adds a RenderSystem, and then a test passes
 * its text through Load and reads the typed fields back. One test covers a good file and writes
 * the object out again; the other covers a material with bad fields, where the error count and the
 * untouched defaults are what matter.
 */
#include <gtest/gtest.h>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "tests/engine/content/BuildObject.h"

namespace ps {
namespace {

class RenderTypesTest : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterRenderTypes();
        world.MakeCurrent();
        world.AddSystem<RenderSystem>();
    }
    // Failures show up in errors, which starts at 0 for each test because gtest builds a new
    // fixture object every time.
    SceneObject* Load(const char* text) { return test::BuildObject(world, Json::parse(text), errors); }
    World world;
    int errors = 0;
};

TEST_F(RenderTypesTest, SceneFilesDescribeShapesMaterialsCamerasAndLights) {
    SceneObject* o = Load(R"({"name": "Wall", "components": [
        {"type": "MeshRenderer", "shape": "Wedge", "size": [2, 3, 0.5], "footShade": 0.3,
         "material": {"color": "#d9b38c", "texture": "Bricks", "tileScale": 2, "worldUv": true,
                      "emissive": "#102030", "unlit": false}},
        {"type": "Camera", "fieldOfView": 70, "fogEnd": 90, "cullingMask": 4294967039},
        {"type": "Light", "lightType": "Directional", "intensity": 1.5, "ambient": "#404040"}]})");
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(errors, 0);
    auto* r = o->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->shape, MeshShape::Wedge);
    EXPECT_EQ(r->size, Vec3(2, 3, 0.5f));
    EXPECT_EQ(r->material.texture, TextureKind::Bricks);
    EXPECT_TRUE(r->material.worldUv);
    EXPECT_EQ(r->material.color, Color::FromHex(0xd9b38c));
    // The mesh is built once the fields are in, at activation: a wedge of that size.
    ASSERT_TRUE(r->mesh());
    EXPECT_NEAR(r->mesh()->boundsMax().y - r->mesh()->boundsMin().y, 3.0f, 1e-4f);
    // A wedge has three rectangular faces and two triangular ends: 3 x 2 + 2 = 8 triangles.
    EXPECT_EQ(r->mesh()->triangleCount(), 8u);
    auto* c = o->GetComponent<Camera>();
    EXPECT_EQ(c->fieldOfView, 70);
    // The file gives the mask in decimal: 4294967295 - 256 = 4294967039, every bit set but bit 8.
    EXPECT_EQ(c->cullingMask, ~(1u << 8));
    EXPECT_EQ(o->GetComponent<Light>()->type, LightType::Directional);

    // Written back, the material reads the same.
    Json back = ObjectLoader::Write(*o);
    const Json& mr = back["components"][0];
    EXPECT_EQ(mr["shape"], "Wedge");
    EXPECT_EQ(mr["material"]["texture"], "Bricks");
    EXPECT_EQ(mr["material"]["worldUv"], true);
}

TEST_F(RenderTypesTest, BadMaterialFieldsAreReportedAndSkipped) {
    Log::SetQuiet(true);
    SceneObject* o = Load(R"({"name": "Crate", "components": [
        {"type": "MeshRenderer", "material": {"color": "#a8743f", "texture": "Marble", "glossy": 1, "tileScale": "big"}}]})");
    // Logging is turned back on before the ASSERT, since a failed ASSERT leaves the test at once
    // and would keep later tests quiet.
    Log::SetQuiet(false);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(errors, 3); // unknown texture, unknown field, wrong kind
    auto* r = o->GetComponent<MeshRenderer>();
    EXPECT_EQ(r->material.color, Color::FromHex(0xa8743f)); // the good field still applies
    EXPECT_EQ(r->material.texture, TextureKind::None);
    EXPECT_EQ(r->material.tileScale, 1);
}

} // namespace
} // namespace ps
