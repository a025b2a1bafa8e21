#pragma once
// Where the UI event system reads pointers from. The default reads Input; a platform that brings
// its own touch table (a web page sending its touch events as messages) installs a source of its
// own with EventSystem::SetInputSource and overrides what it answers.
#include <string_view>

#include "engine/core/Math.h"
#include "engine/input/Touch.h"

namespace ps {

class InputSource {
public:
    virtual ~InputSource() = default;
    virtual bool touchSupported() const;
    virtual bool mousePresent() const;
    virtual int touchCount() const;
    virtual Touch GetTouch(int index) const;
    virtual Vec2 mousePosition() const;
    virtual bool GetMouseButton(int button) const;
    virtual bool GetMouseButtonDown(int button) const;
    virtual bool GetMouseButtonUp(int button) const;
    virtual Vec2 mouseScrollDelta() const;
    virtual float GetAxisRaw(std::string_view axis) const;
    virtual bool GetKeyDown(std::string_view key) const;

    // The source that reads Input.
    static InputSource& Default();
};

} // namespace ps
