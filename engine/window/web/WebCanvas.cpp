/*
 * Wraps one page canvas, found by its CSS selector, and the WebGL2 context made on it. Open
 * creates the context, makes it current, takes the first size and hooks the page's visibility
 * event. After that the caller is expected to call UpdateSize itself to pick up layout changes,
 * since no resize callback is registered here.
 */
#include "engine/window/web/WebCanvas.h"

#include <GLES3/gl3.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace ps {

std::unique_ptr<WebCanvas> WebCanvas::Open(const std::string& selector) {
    EmscriptenWebGLContextAttributes attr;
    emscripten_webgl_init_context_attributes(&attr);
    attr.majorVersion = 2;
    attr.minorVersion = 0;
    attr.alpha = false;
    attr.depth = true;
    attr.stencil = true;
    attr.antialias = false;
    attr.premultipliedAlpha = false;
    // Kept so that a screenshot of the page (and ReadPixels after the frame) sees the frame.
    attr.preserveDrawingBuffer = true;
    attr.powerPreference = EM_WEBGL_POWER_PREFERENCE_HIGH_PERFORMANCE;
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE ctx = emscripten_webgl_create_context(selector.c_str(), &attr);
    // Emscripten returns errors as zero or negative values in place of a handle.
    if (ctx <= 0) {
        Log::Error("web canvas: no WebGL2 context on " + selector + " (error " + std::to_string(int(ctx)) + ")");
        return nullptr;
    }
    emscripten_webgl_make_context_current(ctx);
    std::unique_ptr<WebCanvas> c(new WebCanvas());
    // The selector has to be stored before UpdateSize, which looks the canvas up by it.
    c->selector_ = selector;
    c->context_ = int(ctx);
    c->UpdateSize();
    // The callback keeps the raw pointer. It stays valid when the unique_ptr is moved, and the
    // destructor unhooks it.
    emscripten_set_visibilitychange_callback(c.get(), false,
                                             [](int, const EmscriptenVisibilityChangeEvent* e, void* user) -> EM_BOOL {
                                                 auto* self = static_cast<WebCanvas*>(user);
                                                 if (self->visibility_) self->visibility_(!e->hidden);
                                                 return false;
                                             });
    return c;
}

WebCanvas::~WebCanvas() {
    // Unhooked first, so the page cannot call into a destroyed object.
    emscripten_set_visibilitychange_callback(nullptr, false, nullptr);
    if (context_ > 0) emscripten_webgl_destroy_context(EMSCRIPTEN_WEBGL_CONTEXT_HANDLE(context_));
}

bool WebCanvas::UpdateSize() {
    double cssW = 0, cssH = 0;
    emscripten_get_element_css_size(selector_.c_str(), &cssW, &cssH);
    ratio_ = emscripten_get_device_pixel_ratio();
    // Written as a negation so that NaN also falls back to 1.
    if (!(ratio_ > 0)) ratio_ = 1;
    // A canvas 390.5 CSS pixels wide at ratio 2 gives 781. The lower bound of 1 keeps a collapsed
    // canvas from getting an empty buffer.
    const int w = std::max(1, int(std::lround(cssW * ratio_)));
    const int h = std::max(1, int(std::lround(cssH * ratio_)));
    // Setting a canvas's size clears it, even to the same value, so an unchanged size must return
    // here.
    if (w == width_ && h == height_) return false;
    width_ = w;
    height_ = h;
    emscripten_set_canvas_element_size(selector_.c_str(), w, h);
    return true;
}

void WebCanvas::SetVisibilityHandler(std::function<void(bool)> handler) { visibility_ = std::move(handler); }

bool WebCanvas::visible() const {
    EmscriptenVisibilityChangeEvent e{};
    // If the browser cannot tell, the page counts as visible.
    if (emscripten_get_visibility_status(&e) != EMSCRIPTEN_RESULT_SUCCESS) return true;
    return !e.hidden;
}

bool WebCanvas::ReadPixels(std::vector<unsigned char>& rgba) const {
    rgba.assign(size_t(width_) * size_t(height_) * 4, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    // GL rows are bottom first.
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_ / 2; ++y)
        std::swap_ranges(rgba.begin() + y * row, rgba.begin() + (y + 1) * row, rgba.begin() + (height_ - 1 - y) * row);
    return glGetError() == GL_NO_ERROR;
}

} // namespace ps
