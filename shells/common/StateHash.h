#pragma once
// A fingerprint of a game run's state: every scene object's name, active flag and placement, in
// tree order, and every saved key. Two runs that did the same thing give the same hash.
#include <cstdint>
#include <string>

namespace ps {
class World;
class SaveStore;
} // namespace ps

namespace ps::shell {

uint64_t HashState(const World& world, const SaveStore& store);
// The scene objects alone (cheap enough for every frame of a recording).
uint64_t HashWorld(const World& world);
std::string HashText(uint64_t hash); // 16 hex digits

} // namespace ps::shell
