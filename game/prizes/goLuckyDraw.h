#pragma once
// The lucky draw's ring: a highlight runs around eight boxes, two full laps, and stops on the box
// drawn with the weights 30-30-26-10-1-1-1-1. The chance is spent (and saved) when the draw starts.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"

namespace ps::game {

class DrawPanel;

class goLuckyDraw : public Behaviour {
public:
    static constexpr float kStepMove = 0.1f; // the highlight's move to a box
    static constexpr float kStepWait = 0.1f; // its rest there
    static constexpr float kBoxLower = 8.0f; // the highlight sits this much below a box's centre
    static void Describe(TypeBuilder<goLuckyDraw>& b);

    Ref<Image> transparentBox;             // the highlight, a sibling of the boxes
    std::vector<Ref<SceneObject>> boxList; // ring order, index = prize index
    Ref<SceneObject> chooseBox;
    bool isRotate = false;
    int index = 0; // where the last draw stopped
    int num = 0;   // chances, mirrored from the store
    std::string drawCountPPName = "DrovenmarkLotteryDrawCount";
    std::vector<int> AA;

    void OnFirstActivate() override;

    void StartLuckyDraw();
    static int RandomNum(const std::vector<int>& rate, int total);
    Routine Move(int chosen);
    // The boxes the highlight steps over from `from` (where the last draw stopped) to `chosen`.
    static std::vector<int> StepPath(int from, int chosen, int boxes);

private:
    // The draw panel this ring belongs to.
    DrawPanel* Owner() const;
    Routine StepTo(int box);
};

} // namespace ps::game
