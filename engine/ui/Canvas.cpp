/*
 * Registers a canvas with the UI system while it is active and fits it to the screen. Place
 * derives the scale and the size in canvas units, writes the Transform only when something
 * changed, and then resets the LayoutRect on the same object to match.
 */
#include "engine/ui/Canvas.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRect.h"
#include "engine/ui/UiSystem.h"

namespace ps {

void Canvas::OnActivate() {
    // Shared by all canvases and never reset, so a canvas that is activated again gets a higher
    // number and moves behind the others in activation order.
    static long counter = 0;
    activation_ = ++counter;
    if (UiSystem* ui = world().GetSystem<UiSystem>()) {
        ui->Register(this);
        Place(Screen::width(), Screen::height());
    } else {
        Log::Error("Canvas " + owner()->name() + ": the world has no UiSystem, nothing will show");
    }
}

void Canvas::OnDeactivate() {
    if (auto* r = owner()->GetComponent<LayoutRect>()) r->SetCanvasRoot(nullptr);
    if (UiSystem* ui = world().GetSystem<UiSystem>()) ui->Unregister(this);
}

bool Canvas::isRootCanvas() const {
    for (Transform* t = transform().parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<Canvas>()) return false;
    return true;
}

void Canvas::Place(int w, int h) {
    float s = 1;
    if (auto* scaler = owner()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        s = scaler->ScaleFor(float(w), float(h));
    // Written as a negated test so that NaN falls back to 1 as well as zero and negative scales.
    if (!(s > 0)) s = 1;
    // A 1920x1080 screen at scale 1.5 gives a canvas of 1280x720 units centred at pixel (960,
    // 540).
    const Vec2 size{float(w) / s, float(h) / s};
    Transform& t = transform();
    if (s != scale_ || size != size_ || t.version() != placedVersion_) {
        scale_ = s;
        size_ = size;
        // World = screen pixels: centre of the screen, y flipped.
        t.SetPosition({float(w) * 0.5f, float(h) * 0.5f, 0});
        t.SetRotation(Quat(1, 0, 0, 0));
        Vec3 ps = t.parent() ? t.parent()->lossyScale() : Vec3(1);
        auto div = [](float a, float b) { return b != 0 ? a / b : a; };
        // Divides out the parent's scale so that the world scale comes to (s, -s, 1); a zero
        // parent scale is left undivided.
        t.SetLocalScale({div(s, ps.x), div(-s, ps.y), div(1, ps.z)});
        // Read after the writes above, so only a later change by someone else triggers a new
        // placement.
        placedVersion_ = t.version();
    }
    if (auto* r = owner()->GetComponent<LayoutRect>()) {
        r->SetCanvasRoot(this);
        r->anchorMin = r->anchorMax = r->pivot = {0.5f, 0.5f};
        r->anchoredPosition = {0, 0};
        r->sizeDelta = size_;
    }
}

void Canvas::Describe(TypeBuilder<Canvas>& b) {
    b.Field("sortOrder", &Canvas::sortOrder);
}

} // namespace ps
