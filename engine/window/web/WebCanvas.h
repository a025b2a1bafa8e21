#pragma once
// The web window: the page's canvas with a WebGL2 context (through emscripten's HTML5 API). The
// canvas keeps the size the page lays it out at, in device pixels (CSS size times the device pixel
// ratio), and reports when that changes and when the page is hidden or shown again.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ps {

class WebCanvas {
public:
    // Null (and logged) when the canvas has no WebGL2.
    static std::unique_ptr<WebCanvas> Open(const std::string& selector = "#canvas");
    ~WebCanvas();
    WebCanvas(const WebCanvas&) = delete;
    WebCanvas& operator=(const WebCanvas&) = delete;

    // Matches the drawing buffer to the canvas's laid-out size; true when it changed.
    bool UpdateSize();
    int width() const { return width_; }
    int height() const { return height_; }
    double pixelRatio() const { return ratio_; }

    // Called with false when the page is hidden (tab switched, phone locked), true when shown.
    void SetVisibilityHandler(std::function<void(bool visible)> handler);
    bool visible() const;

    // The frame just drawn, RGBA, top row first.
    bool ReadPixels(std::vector<unsigned char>& rgba) const;

private:
    WebCanvas() = default;
    std::string selector_;
    int context_ = 0;
    int width_ = 0, height_ = 0;
    double ratio_ = 1;
    std::function<void(bool)> visibility_;
};

} // namespace ps
