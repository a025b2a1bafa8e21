#pragma once
// GLSL bodies (no #version line: GlProgram adds the one the context wants).
namespace ps::glsl {

extern const char* const kWorldVertex;
extern const char* const kWorldFragment;
extern const char* const kSkyVertex;
extern const char* const kSkyFragment;
extern const char* const kEffectsVertex;
extern const char* const kEffectsFragment;
extern const char* const kUiVertex;
extern const char* const kUiFragment;

} // namespace ps::glsl
