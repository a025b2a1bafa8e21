/*
 * Shows one prize picture by growing it from scale 0; InitItem prepares it and ShowImg plays the
 * growth, at once if the box was already open.
 */
#include "game/prizes/GirdImg.h"

#include "engine/content/TypeRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace ps::game {

void GirdImg::InitItem(const std::string& picture) {
    reward = Ref<Image>(gameObject()->GetComponent<Image>());
    if (Image* img = reward.Get()) img->sprite = picture;
    transform().SetLocalScale({0, 0, 0});
    if (state == 1) ShowImg();
}

void GirdImg::ShowImg() {
    // Stops an earlier growth so that two tweens do not drive the same scale.
    grow_.Kill();
    Ref<Image> img = reward;
    // Runs on unscaled time, so a stopped game does not hold it up. The callback holds only the
    // image reference and does nothing if the image is gone.
    grow_ = Tween::Scale(gameObject(), 1.0f, kGrowSeconds).SetUnscaled().OnComplete([img] {
        if (Image* i = img.Get()) i->SetNativeSize();
    });
}

void GirdImg::Describe(TypeBuilder<GirdImg>& b) {
    b.Field("id", &GirdImg::id).Field("type", &GirdImg::type).Field("state", &GirdImg::state);
}

} // namespace ps::game
