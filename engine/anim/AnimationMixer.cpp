#include "engine/anim/AnimationMixer.h"

#include <algorithm>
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

} // namespace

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
            s->bindings_.push_back({int(i), it->second});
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

        for (size_t i = first; i < end; ++i) {
            const AnimationState* s = order_[i];
            for (const auto& b : s->bindings_) {
                const BoneTrack& t = s->clip().tracks[size_t(b.track)];
                Accum& a = accum_[size_t(b.target)];
                if (!t.position.empty()) a.sum[kPos] += s->weight;
                if (!t.rotation.empty()) a.sum[kRot] += s->weight;
                if (!t.scale.empty()) a.sum[kScale] += s->weight;
            }
        }
        for (size_t i = first; i < end; ++i) {
            const AnimationState* s = order_[i];
            const float lt = localTime_[i];
            for (const auto& b : s->bindings_) {
                const BoneTrack& t = s->clip().tracks[size_t(b.track)];
                Accum& a = accum_[size_t(b.target)];
                auto share = [&](int c) { return a.left[c] * s->weight / std::max(a.sum[c], 1.0f); };
                if (!t.position.empty()) {
                    const float w = share(kPos);
                    a.position += SampleKeys(t.position, lt) * w;
                    a.taken[kPos] += w;
                }
                if (!t.rotation.empty()) {
                    const float w = share(kRot);
                    const Quat q = SampleKeys(t.rotation, lt);
                    Vec4 v{q.x, q.y, q.z, q.w};
                    if (glm::dot(v, a.rotation) < 0) v = -v; // keep every sample on one hemisphere
                    a.rotation += v * w;
                    a.taken[kRot] += w;
                }
                if (!t.scale.empty()) {
                    const float w = share(kScale);
                    a.scale += SampleKeys(t.scale, lt) * w;
                    a.taken[kScale] += w;
                }
            }
        }
        for (size_t i = first; i < end; ++i)
            for (const auto& b : order_[i]->bindings_) {
                Accum& a = accum_[size_t(b.target)];
                for (int c = 0; c < 3; ++c)
                    if (a.sum[c] > 0) {
                        a.left[c] *= std::max(0.0f, 1.0f - a.sum[c]);
                        a.sum[c] = 0;
                    }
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
