#pragma once
// A small figure for clip tests: Figure/Hips/{Spine/ArmL, LegL, LegR}, an Animation on the
// root, and clips written in the clip file format.
#include <string>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/anim/ClipJson.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"

namespace ps::testing {

// A clip that holds every bone of the figure at local x = `x` (and rotates the spine by `yaw`).
inline ClipPtr PoseClip(const std::string& name, float x, const char* wrap = "Loop", float length = 1,
                        float yaw = 0) {
    nlohmann::json tracks = nlohmann::json::array();
    for (const char* bone : {"Hips", "Hips/Spine", "ArmL", "LegL", "LegR"}) {
        nlohmann::json t = {{"bone", bone}, {"position", {{0, x, 0, 0}, {length, x, 0, 0}}}};
        if (std::string(bone) == "Hips/Spine") t["rotation"] = {{0, 0, yaw, 0}, {length, 0, yaw, 0}};
        tracks.push_back(t);
    }
    return ParseClip({{"name", name}, {"wrapMode", wrap}, {"tracks", tracks}}, "test");
}

// A clip moving the hips' x from 0 to `length` over `length` seconds (x reads as the local time).
inline ClipPtr RampClip(const std::string& name, const char* wrap, float length = 1) {
    return ParseClip({{"name", name},
                      {"wrapMode", wrap},
                      {"tracks", {{{"bone", "Hips"}, {"position", {{0, 0, 0, 0}, {length, length, 0, 0}}}}}}},
                     "test");
}

struct Figure {
    World world;
    SceneObject* root;
    SceneObject* hips;
    SceneObject* spine;
    SceneObject* arm;
    SceneObject* legL;
    SceneObject* legR;
    Animation* anim;

    Figure() {
        world.AddSystem<AnimationSystem>();
        root = world.CreateObject("Figure");
        hips = world.CreateObject("Hips", root);
        spine = world.CreateObject("Spine", hips);
        arm = world.CreateObject("ArmL", spine);
        legL = world.CreateObject("LegL", hips);
        legR = world.CreateObject("LegR", hips);
        anim = root->AddComponent<Animation>();
    }

    static float X(SceneObject* o) { return o->transform().localPosition().x; }
};

} // namespace ps::testing
