#include "engine/anim/AnimationMixer.h"

#include <algorithm>
#include <bit>
#include <unordered_map>

#include "engine/anim/AnimationState.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace ps {
namespace {

Transform* FindByName(Transform& t, const std::string& name) {
    for (Transform* c : t.children()) {
        if (c->gameObject()->name() == name) return c;
        if (Transform* d = FindByName(*c, name)) return d;
    }
    return nullptr;
}

// "" is the animated object itself; a path of names is tried first, then a bare name anywhere
// below (so clips survive an extra level of nesting in a figure).
Transform* ResolveBone(Transform& root, const std::string& bone) {
    if (bone.empty() || bone == ".") return &root;
    if (Transform* t = root.Find(bone)) return t;
    if (bone.find('/') == std::string::npos) return FindByName(root, bone);
    return nullptr;
}

enum Channel { kPos = 0, kRot = 1, kScale = 2 };

// Calls f(channel) for each channel set in `mask` (1 position, 2 rotation, 4 scale).
template <class F>
inline void ForEach(unsigned mask, F&& f) {
    for (; mask; mask &= mask - 1) f(std::countr_zero(mask));
}

} // namespace

// What a layer took is no longer open to the layers below it: `kept` of the weight left.
inline void AnimationMixer::Close(Accum& a, int c, float kept) {
    a.left[c] *= kept;
    if (!(a.left[c] > 0)) a.open &= ~(1u << c);
}

// Adds `channels` of track `t` at local time `lt`, each with its share of the weight (a channel
// with no share is not sampled).
template <class Share>
inline void AnimationMixer::Take(Accum& a, const BoneTrack& t, AnimationState::Binding& b, unsigned channels,
                                 float lt, Share&& share) {
    if (channels & 1) {
        if (const float w = share(kPos); w > 0) {
            a.position += SampleKeys(t.position, lt, b.hint[kPos]) * w;
            a.taken[kPos] += w;
        }
    }
    if (channels & 2) {
        if (const float w = share(kRot); w > 0) {
            const Quat q = SampleKeys(t.rotation, lt, b.hint[kRot]);
            Vec4 v{q.x, q.y, q.z, q.w};
            if (glm::dot(v, a.rotation) < 0) v = -v; // keep every sample on one hemisphere
            a.rotation += v * w;
            a.taken[kRot] += w;
        }
    }
    if (channels & 4) {
        if (const float w = share(kScale); w > 0) {
            a.scale += SampleKeys(t.scale, lt, b.hint[kScale]) * w;
            a.taken[kScale] += w;
        }
    }
}

void AnimationMixer::Bind(Transform& root, const std::vector<AnimationState*>& states, bool report) {
    bones_.clear();
    std::unordered_map<const Transform*, int> index;
    for (AnimationState* s : states) {
        s->bindings_.clear();
        const auto& tracks = s->clip().tracks;
        for (size_t i = 0; i < tracks.size(); ++i) {
            Transform* bone = ResolveBone(root, tracks[i].bone);
            if (!bone) {
                if (report)
                    Log::Warning("Animation on '" + root.gameObject()->name() + "': clip '" + s->name() +
                                 "' has no bone '" + tracks[i].bone + "' here");
                continue;
            }
            if (!s->Covers(*bone)) continue;
            auto [it, added] = index.emplace(bone, int(bones_.size()));
            if (added) bones_.emplace_back(bone->gameObject());
            AnimationState::Binding b;
            b.track = int(i);
            b.target = it->second;
            b.channels = (tracks[i].position.empty() ? 0 : 1) | (tracks[i].rotation.empty() ? 0 : 2) |
                         (tracks[i].scale.empty() ? 0 : 4);
            s->bindings_.push_back(b);
        }
        s->sharedTargets_ = false;
        for (size_t i = 0; i < s->bindings_.size() && !s->sharedTargets_; ++i)
            for (size_t j = i + 1; j < s->bindings_.size(); ++j)
                if (s->bindings_[i].target == s->bindings_[j].target) {
                    s->sharedTargets_ = true;
                    break;
                }
    }
    accum_.assign(bones_.size(), Accum{});
}

void AnimationMixer::Apply(const std::vector<AnimationState*>& states) {
    // Enabled states with weight, highest layer first, authored order within a layer
    // (an insertion sort: a handful of states, and no allocation once the vectors have grown).
    order_.clear();
    for (AnimationState* s : states) {
        if (!s->enabled || s->weight <= 0 || s->bindings_.empty()) continue;
        auto pos = order_.end();
        while (pos != order_.begin() && (*(pos - 1))->layer < s->layer) --pos;
        order_.insert(pos, s);
    }
    if (order_.empty()) return;
    for (Accum& a : accum_) a = Accum{};
    localTime_.resize(order_.size());
    for (size_t i = 0; i < order_.size(); ++i)
        localTime_[i] = AnimationClip::WrapTime(order_[i]->time, order_[i]->length(), order_[i]->effectiveWrapMode());

    for (size_t first = 0; first < order_.size();) {
        size_t end = first;
        while (end < order_.size() && order_[end]->layer == order_[first]->layer) ++end;
        if (end == first + 1 && !order_[first]->sharedTargets_) {
            // A layer of one clip that moves each bone once: its weight is the layer's sum on
            // every channel it keys.
            AnimationState* s = order_[first];
            const float lt = localTime_[first];
            const float weight = s->weight;
            const float kept = std::max(0.0f, 1.0f - weight);
            for (auto& b : s->bindings_) {
                Accum& a = accum_[size_t(b.target)];
                const unsigned channels = b.channels & a.open;
                if (!channels) continue; // higher layers took it all: nothing to sample
                Take(a, s->clip().tracks[size_t(b.track)], b, channels, lt,
                     [&](int c) { return a.left[c] * weight / std::max(weight, 1.0f); });
                ForEach(channels, [&](int c) { Close(a, c, kept); });
            }
            first = end;
            continue;
        }
        for (size_t i = first; i < end; ++i) {
            const AnimationState* s = order_[i];
            for (const auto& b : s->bindings_) {
                Accum& a = accum_[size_t(b.target)];
                ForEach(b.channels & a.open, [&](int c) { a.sum[c] += s->weight; });
            }
        }
        for (size_t i = first; i < end; ++i) {
            AnimationState* s = order_[i];
            const float lt = localTime_[i];
            const float weight = s->weight;
            for (auto& b : s->bindings_) {
                Accum& a = accum_[size_t(b.target)];
                const unsigned channels = b.channels & a.open;
                if (!channels) continue;
                Take(a, s->clip().tracks[size_t(b.track)], b, channels, lt,
                     [&](int c) { return a.left[c] * weight / std::max(a.sum[c], 1.0f); });
            }
        }
        for (size_t i = first; i < end; ++i)
            for (const auto& b : order_[i]->bindings_) {
                Accum& a = accum_[size_t(b.target)];
                ForEach(b.channels & a.open, [&](int c) {
                    if (a.sum[c] > 0) {
                        Close(a, c, std::max(0.0f, 1.0f - a.sum[c]));
                        a.sum[c] = 0;
                    }
                });
            }
        first = end;
    }

    for (size_t k = 0; k < bones_.size(); ++k) {
        const Accum& a = accum_[k];
        if (a.taken[kPos] <= 0 && a.taken[kRot] <= 0 && a.taken[kScale] <= 0) continue;
        SceneObject* o = bones_[k].Get();
        if (!o) continue; // the bone was destroyed since binding
        Transform& t = o->transform();
        if (a.taken[kPos] > 0) t.SetLocalPosition(a.position / a.taken[kPos]);
        if (a.taken[kRot] > 0 && glm::dot(a.rotation, a.rotation) > 0) {
            const Vec4 n = glm::normalize(a.rotation);
            t.SetLocalRotation(Quat(n.w, n.x, n.y, n.z));
        }
        if (a.taken[kScale] > 0) t.SetLocalScale(a.scale / a.taken[kScale]);
    }
}

} // namespace ps
