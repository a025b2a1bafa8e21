#pragma once
// Registers the UI components and their fields with the type registry, so scene files can make
// them ({"type": "Image", "color": "#ffcc00", "cornerRadius": 12}). Safe to call more than once.
namespace ps {

void RegisterUiTypes();

} // namespace ps
