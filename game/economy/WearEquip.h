#pragma once
// The outfit the player chose in the shop ("CurrentWearNum"), worn on the first-person arms in a
// level. On first activation it finds the arms by name below its object and puts each outfit's
// template on every arm (named "Wear0".."Wear3"), unless `wears` is authored; then it shows the
// outfit in use and hides the others. A value outside the outfits shows none; fewer than four
// outfits, or an arm not found, is logged.
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace ps::game {

class WearEquip : public Behaviour {
public:
    static constexpr int kOutfits = 4;
    static void Describe(TypeBuilder<WearEquip>& b);

    // One object per outfit (the outfit's part on the first arm); built from the templates when empty.
    std::vector<Ref<SceneObject>> wears;
    std::vector<std::string> armNames = {"ArmR", "ArmL"};
    std::vector<std::string> outfitTemplates = {"Prefabs/Wears/Wear0R", "Prefabs/Wears/Wear1R",
                                                "Prefabs/Wears/Wear2R", "Prefabs/Wears/Wear3R"};
    // The same outfits for the second arm (the glove sits mirrored).
    std::vector<std::string> outfitTemplatesSecond = {"Prefabs/Wears/Wear0L", "Prefabs/Wears/Wear1L",
                                                      "Prefabs/Wears/Wear2L", "Prefabs/Wears/Wear3L"};

    void OnFirstActivate() override;
    // Shows outfit `index` (on every arm) and hides the others; any other value shows none.
    void Wear(int index);
    int worn() const { return worn_; }

private:
    void Build();
    std::vector<std::vector<Ref<SceneObject>>> parts_; // per outfit: every object showing it
    int worn_ = -1;
};

} // namespace ps::game
