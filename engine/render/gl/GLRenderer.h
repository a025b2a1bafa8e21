#pragma once
// The OpenGL 3.3 core / ES 3.0 renderer: per camera a sky gradient, the lit and fogged meshes,
// blended meshes and the effects queue; then the UI over everything. Needs a current GL context
// (the window makes one); call Init() once after it exists.
#include <memory>
#include <string>

#include "engine/render/Renderer.h"

namespace ps {

class Font;
class GlMeshCache;
class GlWorldPass;
class GlEffectsPass;
class GlUiPass;

struct GLRendererOptions {
    std::string font;  // UI font file; "" = PS_FONT or the system font folders
    int fontFace = 0;  // face in a .ttc collection
};

class GLRenderer : public Renderer {
public:
    GLRenderer();
    ~GLRenderer() override;
    // False (and logged) when the shaders do not build; text is skipped when no font is found.
    bool Init(const GLRendererOptions& options = {});
    void Render(World& world, const UiDrawList& ui) override;
    const Font* font() const { return font_.get(); }

private:
    std::unique_ptr<Font> font_;
    std::unique_ptr<GlMeshCache> meshes_;
    std::unique_ptr<GlWorldPass> world_;
    std::unique_ptr<GlEffectsPass> effects_;
    std::unique_ptr<GlUiPass> ui_;
    bool ready_ = false;
    bool drewFirst_ = false; // a frame has been drawn
    bool warm_ = false;      // every program is built
};

} // namespace ps
