#include "game/combat/TextEffect.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"

namespace ps::game {

namespace {
constexpr float kRise = 3.6f;   // units over the text's life
constexpr float kAbove = 3;     // units above the anchor at the start
constexpr float kScaleAt = 10;  // distance at which the text has scale 1
} // namespace

void TextEffect::Describe(TypeBuilder<TextEffect>& b) {
    b.Field("pos3D", &TextEffect::pos3D).Field("timeShowText", &TextEffect::timeShowText).Field("vy", &TextEffect::vy);
}

void TextEffect::OnCreate() {
    text = owner()->GetComponentInChildren<Text>(true);
    if (!pr) pr = world().Find(kParentPath);
}

void TextEffect::SetText(const std::string& s) {
    if (Text* t = text.Get()) t->text = s;
}

void TextEffect::OnActivate() {
    dy = 0;
    if (!pr) pr = world().Find(kParentPath); // a new level
    if (SceneObject* parent = pr.Get(); parent && transform().parent() != &parent->transform())
        transform().SetParent(&parent->transform(), false);
    vy = timeShowText > 0 ? kRise / timeShowText : 0;
    Place();
}

void TextEffect::Tick() {
    dy += Time::DeltaTime();
    if (dy > timeShowText) {
        owner()->SetActive(false);
        return;
    }
    Place();
}

void TextEffect::Place() {
    Text* label = text.Get();
    Camera* cam = Camera::main();
    if (!cam) {
        if (label) label->SetEnabled(false);
        return;
    }
    Vec3 s = cam->WorldToScreen(pos3D + Vec3(0, dy * vy + kAbove, 0));
    float d = s.z;
    if (d <= 0) {
        if (label) label->SetEnabled(false);
        return;
    }
    if (label) label->SetEnabled(true);
    // Under a root canvas, world positions are screen pixels.
    transform().SetPosition({s.x, s.y, 0});
    transform().SetLocalScale({kScaleAt / d, kScaleAt / d, 1});
}

} // namespace ps::game
