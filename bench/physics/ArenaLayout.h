#pragma once
// One arena, laid out the same for the engine and for raw Bullet: 300 static boxes (floor, outer
// walls, thin walls and crates), 30 capsule enemies and 60 bullets.
#include <random>
#include <vector>

#include "engine/core/Math.h"

namespace ps::bench {

struct BoxPlacement {
    Vec3 center, size;
};

struct Arena {
    static constexpr int kBoxes = 300, kEnemies = 30, kBullets = 60;
    static constexpr float kHalf = 30;
    static constexpr float kBulletSpeed = 100;
    static constexpr float kBulletRadius = 0.05f;
    static constexpr float kEnemyRadius = 0.4f, kEnemyHeight = 1.8f, kEnemyMass = 70;
    std::vector<BoxPlacement> boxes;
    std::vector<Vec3> enemies; // capsule centres

    Arena() {
        std::mt19937 rng(7);
        std::uniform_real_distribution<float> pos(-kHalf + 3, kHalf - 3), size(0.8f, 3.0f);
        boxes.push_back({Vec3(0, -0.5f, 0), Vec3(2 * kHalf, 1, 2 * kHalf)});
        boxes.push_back({Vec3(kHalf, 2, 0), Vec3(0.2f, 4, 2 * kHalf)});
        boxes.push_back({Vec3(-kHalf, 2, 0), Vec3(0.2f, 4, 2 * kHalf)});
        boxes.push_back({Vec3(0, 2, kHalf), Vec3(2 * kHalf, 4, 0.2f)});
        boxes.push_back({Vec3(0, 2, -kHalf), Vec3(2 * kHalf, 4, 0.2f)});
        while (int(boxes.size()) < kBoxes) {
            Vec3 c(pos(rng), 0, pos(rng));
            if (glm::length(Vec2(c.x, c.z)) < 6) continue; // keep the middle open for spawning
            const bool thin = boxes.size() % 5 == 0;      // every fifth is a 0.2 wall
            Vec3 s = thin ? Vec3(size(rng) * 2, 3, 0.2f) : Vec3(size(rng), size(rng), size(rng));
            c.y = s.y * 0.5f;
            boxes.push_back({c, s});
        }
        for (int i = 0; i < kEnemies; ++i) {
            const float a = float(i) / kEnemies * 6.2831853f;
            enemies.push_back(Vec3(std::cos(a) * 4, kEnemyHeight * 0.5f + 0.01f, std::sin(a) * 4));
        }
    }
};

// Where a bullet starts and which way it flies, drawn the same way on both sides.
struct Shots {
    std::mt19937 rng{11};
    std::uniform_real_distribution<float> angle{0, 6.2831853f}, off{-2, 2};
    void Next(Vec3& from, Vec3& velocity) {
        const float a = angle(rng);
        from = Vec3(off(rng), 1.5f, off(rng));
        velocity = Vec3(std::cos(a), 0.02f, std::sin(a)) * Arena::kBulletSpeed;
    }
};

// The push each enemy gets every tick (toward a point that circles the arena).
inline Vec3 EnemyPush(int i, long tick) {
    const float a = float(tick) * 0.01f + float(i);
    return Vec3(std::cos(a), 0, std::sin(a)) * (Arena::kEnemyMass * 4.0f);
}

} // namespace ps::bench
