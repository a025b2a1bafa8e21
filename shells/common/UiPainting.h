#pragma once
// Fills the frame's UI draw list from the world's canvases (the UI layer's painter).
namespace ps {
class World;
class UiDrawList;
} // namespace ps

namespace ps::shell {

void PaintUi(World& world, UiDrawList& list);

} // namespace ps::shell
