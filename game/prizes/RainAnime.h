#pragma once
// The bags of the lucky-bag rain: from the first activation, a bag every createSpeed seconds falls
// 1400 units (straight down, or down and to the left when DownType) from the next start point, for
// `time` seconds of real time counted down on a label. Bags are children of this object, so they go
// with the rain panel; a pressed bag counts for the panel and is gone.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace ps::game {

class FDYPanel;

class RainAnime : public Behaviour {
public:
    static void Describe(TypeBuilder<RainAnime>& b);

    std::vector<Vec3> downPostions;   // start points of the straight fall (local)
    std::vector<Vec3> italicPostions; // start points of the slanted fall
    Ref<Text> timeText;
    float minDownSpeed = 1;
    float maxDownSpeed = 4;
    float createSpeed = 0.4f;
    int time = 20;
    int index = 0;
    Vec3 DownLine{0, 0, 0};
    float DidLine = 1400;
    bool DownType = false;
    std::string bagResource = "UI/Btn/FDBtn";
    std::vector<Ref<SceneObject>> buttons;

    void OnFirstActivate() override;

    SceneObject* InitBtn();
    void DieBtn(SceneObject* bag);
    void ClearBtn();
    // Where a bag made at `from` ends its fall.
    Vec3 FallEnd(const Vec3& from) const;

private:
    Routine Fall();
    Routine Countdown();
    FDYPanel* Panel() const;
};

} // namespace ps::game
