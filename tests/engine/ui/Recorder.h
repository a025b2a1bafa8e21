/*
 * Lets tests check in which order pointer events reach different objects: the recorders write to
 * one common log, so the lines of several objects stay in sequence. Nothing here empties it, so
 * lines remain until a test clears them.
 */
#pragma once
// A component that takes every pointer event and writes "<object>:<event>#<pointer>" lines.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/PointerEvents.h"

namespace ps::test {

// The static inside an inline function gives every source file that includes this header the same
// vector.
inline std::vector<std::string>& EventLog() {
    static std::vector<std::string> log;
    return log;
}

struct Recorder : Behaviour,
                  IPointerEnterHandler,
                  IPointerLeaveHandler,
                  IPointerDownHandler,
                  IPointerUpHandler,
                  IPointerClickHandler,
                  IBeginDragHandler,
                  IDragHandler,
                  IEndDragHandler {
    // Moves are left out unless a test asks for them; the start and end of a drag are logged
    // either way.
    bool logDrag = false;
    void Note(const char* what, const PointerEventData& e) {
        EventLog().push_back(owner()->name() + ":" + what + "#" + std::to_string(e.pointerId));
    }
    void OnPointerEnter(PointerEventData& e) override { Note("enter", e); }
    void OnPointerLeave(PointerEventData& e) override { Note("leave", e); }
    void OnPointerDown(PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(PointerEventData& e) override { Note("begin", e); }
    void OnDrag(PointerEventData& e) override {
        if (logDrag) Note("drag", e);
    }
    void OnEndDrag(PointerEventData& e) override { Note("end", e); }
};

} // namespace ps::test
