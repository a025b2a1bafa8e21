#pragma once
// One prize picture of the nine-grid, under its cover: the coins or brawns picture, grown from
// nothing to its own size when the box opens.
#include <string>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"

namespace ps::game {

class GirdImg : public Behaviour {
public:
    static constexpr float kGrowSeconds = 1.0f;
    static void Describe(TypeBuilder<GirdImg>& b);

    int id = 0;
    int type = 1;
    int state = 0;
    Ref<Image> reward; // the image on this object

    // Takes the picture for `type`, starts at scale 0 and shows it at once when opened before.
    void InitItem(const std::string& picture);
    // Grows the picture to full size over 1 s of real time, then sizes it to its picture.
    void ShowImg();

private:
    TweenHandle grow_;
};

} // namespace ps::game
