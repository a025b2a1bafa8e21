#pragma once
// The UI's bookkeeping: the active root canvases, the layout pass and a snapshot of every UI
// object in draw order, which the painter and the pointer raycasts walk.
//
// The layout pass runs at the start of each frame (before the event system routes pointers) and
// after the behaviours' late ticks (before drawing); any UI component starting or stopping marks
// the snapshot stale and the next raycast or paint lays out again first. Layout walks active
// objects only: a rectangle is laid out when it is first shown.
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/System.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/PointerEvents.h"

namespace ps {

class Canvas;
class CanvasGroup;
class Graphic;
class SceneObject;
class UiClipper;
struct UiScreenRect;

// Widgets whose look follows state that may change without telling them (a field set directly,
// a canvas group above turned non-interactable): the UI system asks them to catch up before
// each layout for drawing.
class UiRefreshable {
public:
    virtual ~UiRefreshable() = default;
    virtual void RefreshUi() = 0;
};

struct UiNode {
    SceneObject* object = nullptr;
    LayoutRect* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    LayoutRect* clip = nullptr; // when this node clips the nodes below it
    int parent = -1;            // nearest node above in the same canvas
    int end = 0;                // one past its last descendant
    int groupNode = -1;         // innermost node with a canvas group, itself included
    int clipNode = -1;          // innermost clipping node above it
    Vec2 size{0, 0};            // laid-out size, canvas units
    Vec2 pivot{0.5f, 0.5f};
};

// The active UI elements of one object.
struct UiParts {
    LayoutRect* rect = nullptr;
    Graphic* graphic = nullptr;
    CanvasGroup* group = nullptr;
    UiClipper* clipper = nullptr;
    bool empty() const { return !rect && !graphic && !group && !clipper; }
};

struct UiCanvasRange {
    Canvas* canvas = nullptr;
    int first = 0, end = 0; // its nodes
};

class UiSystem : public System {
public:
    int order() const override { return -900; }
    void EarlyUpdate() override;
    void LateUpdate() override;
    void OnSceneUnloading() override { dirty_ = true; }

    static UiSystem* Current();

    void Register(Canvas* canvas);
    void Unregister(Canvas* canvas);
    void AddRefreshable(UiRefreshable* widget);
    void RemoveRefreshable(UiRefreshable* widget);

    // UI elements tell the system when they start and stop (see UiElement.h).
    void Attach(Component* c, UiElement* part);
    void Detach(Component* c, UiElement* part);
    // The active parts of an object (nullptr when it has none known).
    const UiParts* PartsOf(const SceneObject* o) const;

    void MarkDirty() { dirty_ = true; }
    bool dirty() const { return dirty_; }
    // Lays out every active canvas and rebuilds the snapshot now.
    void Refresh();
    void EnsureFresh() {
        if (dirty_) Refresh();
    }
    // Lets every refreshable widget catch up with its state.
    void RefreshWidgets();

    // Every raycast target under the screen point, topmost first: canvases by descending sort
    // order, then later drawn first. Skips inactive objects, disabled graphics, graphics with
    // raycastTarget off, points clipped away by a mask, and objects under a canvas group that
    // does not block raycasts. Returns the number of hits.
    int Raycast(const Vec2& screenPoint, std::vector<UiRaycastHit>& out);

    const std::vector<UiNode>& nodes() const { return nodes_; }
    const std::vector<UiCanvasRange>& canvases() const { return ranges_; }
    // Laid-out screen placement of a node's rectangle (for the painter).
    static bool ScreenRectOf(const UiNode& node, UiScreenRect& out);

private:
    void Visit(SceneObject* o, const ParentFrame& frame, int parentNode, int groupNode, int clipNode, bool root);
    const UiParts* FindOrScan(SceneObject* o);
    bool Blocked(const UiNode& node) const;
    bool ClippedAway(const UiNode& node, const Vec2& p) const;

    std::unordered_map<const SceneObject*, UiParts> parts_;
    std::vector<Canvas*> canvases_;
    std::vector<UiRefreshable*> refreshables_;
    std::vector<UiRefreshable*> refreshScratch_;
    std::vector<Canvas*> roots_;
    std::vector<UiNode> nodes_;
    std::vector<UiCanvasRange> ranges_;
    bool dirty_ = true;
};

} // namespace ps
