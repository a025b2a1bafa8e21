#pragma once
// Mixes the enabled states of one Animation into the local placement of its bones.
//
// Per bone and channel (position, rotation, scale), layers are taken from the highest down.
// A layer whose weights on that channel add up to 1 or more is normalised and takes all the
// weight that is left; a lighter layer takes its share and passes the rest down. What every
// layer took is normalised at the end, so a lone clip at weight 0.3 still poses the bone
// fully. Bones no enabled clip reaches keep their placement.
#include <vector>

#include "engine/anim/AnimationState.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"

namespace ps {

class AnimationState;
class SceneObject;
class Transform;

class AnimationMixer {
public:
    // Resolves each state's tracks to bones below `root` (honouring its mixing transforms).
    // Missing bones are reported once per mixer when `report` is set.
    void Bind(Transform& root, const std::vector<AnimationState*>& states, bool report);
    // Samples every state at its current time and writes the mixed placement.
    void Apply(const std::vector<AnimationState*>& states);
    size_t boneCount() const { return bones_.size(); }

private:
    struct Accum {
        Vec3 position{0, 0, 0};
        Vec4 rotation{0, 0, 0, 0};
        Vec3 scale{0, 0, 0};
        float taken[3] = {0, 0, 0}; // weight each channel received
        float left[3] = {1, 1, 1};  // weight still open to lower layers
        float sum[3] = {0, 0, 0};   // the current layer's weights
        unsigned open = 7;          // channels whose `left` is above 0
    };
    static void Close(Accum& a, int channel, float kept);
    template <class Share>
    static void Take(Accum& a, const BoneTrack& t, AnimationState::Binding& b, unsigned channels, float lt,
                     Share&& share);
    std::vector<Ref<SceneObject>> bones_;
    std::vector<Accum> accum_;
    std::vector<AnimationState*> order_; // enabled states, highest layer first
    std::vector<float> localTime_;
};

} // namespace ps
