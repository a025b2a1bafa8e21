/*
 * Turns JSON into clips and back, and keeps the clips of each resource in one static cache. Load
 * answers from the cache or reads the file and passes its text to ParseFile, which hands each clip
 * object to ParseClip. Faults are logged and cost as little as possible: a bad track is dropped
 * alone, while a clip without a name is dropped whole.
 */
#include "engine/anim/ClipJson.h"

#include <cmath>
#include <unordered_map>

#include "engine/content/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace ps {
namespace {

using Json = nlohmann::json;

// Indexed by the value of WrapMode, so the order must match the enum; the two functions that use
// it also hold the count 5.
const char* const kWrapNames[] = {"Default", "Once", "Loop", "PingPong", "ClampForever"};

// [t, a, b, c] with finite numbers and times that never go back.
bool ReadKeys(const Json& list, std::vector<VecKey>* vecs, std::vector<RotKey>* rots, std::string& error) {
    // The comma expression stores the message and returns false. Keys read before a fault stay in
    // the output list, so the caller must discard it.
    if (!list.is_array()) return error = "keys are not a list", false;
    // Lets the first key have any finite time, even a negative one.
    float last = -INFINITY;
    for (const Json& k : list) {
        if (!k.is_array() || k.size() != 4) return error = "a key is not [time, x, y, z]", false;
        float v[4];
        for (int i = 0; i < 4; ++i) {
            if (!k[size_t(i)].is_number()) return error = "a key holds something other than numbers", false;
            v[i] = k[size_t(i)].get<float>();
            // Checked after the conversion to float, so a number too large for a float is refused
            // even though it is valid JSON.
            if (!std::isfinite(v[i])) return error = "a key holds a number out of range", false;
        }
        // Sampling searches the keys by time and needs them sorted. Equal times pass.
        if (v[0] < last) return error = "key times go backwards", false;
        last = v[0];
        // Exactly one of the two lists is expected to be non-null. Rotations are three Euler
        // angles in the file and quaternions in memory.
        if (vecs) vecs->push_back({v[0], Vec3{v[1], v[2], v[3]}});
        else rots->push_back({v[0], Euler(Vec3{v[1], v[2], v[3]})});
    }
    return true;
}

Json WriteVecKeys(const std::vector<VecKey>& keys) {
    Json a = Json::array();
    for (const VecKey& k : keys) a.push_back({k.time, k.value.x, k.value.y, k.value.z});
    return a;
}

Json WriteRotKeys(const std::vector<RotKey>& keys) {
    Json a = Json::array();
    for (const RotKey& k : keys) {
        // Back to the Euler form that ReadKeys expects; the angles may differ from those authored
        // and still mean the same rotation.
        const Vec3 e = ToEuler(k.value);
        a.push_back({k.time, e.x, e.y, e.z});
    }
    return a;
}

std::string ResourceFile(const std::string& resource) {
    // "walk" gets ".json" added and "walk.json" is used as it is. The size test comes first so
    // that the subtraction cannot wrap around on short names.
    const bool hasExt = resource.size() > 5 && resource.compare(resource.size() - 5, 5, ".json") == 0;
    return Paths::Resource(resource, hasExt ? "" : ".json");
}

std::unordered_map<std::string, std::vector<ClipPtr>>& Cache() {
    static std::unordered_map<std::string, std::vector<ClipPtr>> cache;
    return cache;
}

} // namespace

// The match is case-sensitive, and `out` is left alone on failure; ParseClip relies on that to
// keep Default, which plays as Once.
bool ParseWrapMode(const std::string& text, WrapMode& out) {
    for (int i = 0; i < 5; ++i)
        if (text == kWrapNames[i]) return out = WrapMode(i), true;
    return false;
}

const char* WrapModeName(WrapMode mode) {
    const int i = int(mode);
    return i >= 0 && i < 5 ? kWrapNames[i] : "Default";
}

// Returns null only when the name is missing or not a string. Other faults are logged and the clip
// is still returned, possibly with fewer tracks.
ClipPtr ParseClip(const Json& j, const std::string& where, const std::string& source) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string()) {
        Log::Error(where + ": a clip needs a \"name\"");
        return nullptr;
    }
    auto clip = std::make_shared<AnimationClip>();
    clip->name = j["name"].get<std::string>();
    clip->source = source;
    const std::string here = where + ", clip '" + clip->name + "'";
    if (auto w = j.find("wrapMode"); w != j.end()) {
        if (!w->is_string() || !ParseWrapMode(w->get<std::string>(), clip->wrapMode))
            Log::Error(here + ": unknown wrapMode " + w->dump() + ", playing it once");
    }
    if (auto l = j.find("length"); l != j.end()) {
        // 0 is accepted as an explicit length. A refused value leaves the length unset, so
        // length() falls back to the keys.
        if (l->is_number() && l->get<float>() >= 0 && std::isfinite(l->get<float>())) clip->SetLength(l->get<float>());
        else Log::Error(here + ": length must be a number of seconds, using the last key");
    }
    if (auto tracks = j.find("tracks"); tracks != j.end()) {
        if (!tracks->is_array()) {
            Log::Error(here + ": \"tracks\" is not a list");
        } else {
            for (const Json& t : *tracks) {
                // Local to each pass, so a track that fails halfway takes its already read
                // channels with it.
                BoneTrack track;
                if (!t.is_object() || !t.contains("bone") || !t["bone"].is_string()) {
                    Log::Error(here + ": a track without a \"bone\" is left out");
                    continue;
                }
                track.bone = t["bone"].get<std::string>();
                std::string error;
                bool ok = true;
                // The first faulty channel ends the reading, so `error` describes that one and
                // later channels are not looked at.
                if (t.contains("position")) ok = ok && ReadKeys(t["position"], &track.position, nullptr, error);
                if (ok && t.contains("rotation")) ok = ReadKeys(t["rotation"], nullptr, &track.rotation, error);
                if (ok && t.contains("scale")) ok = ReadKeys(t["scale"], &track.scale, nullptr, error);
                if (!ok) {
                    Log::Error(here + ", bone '" + track.bone + "': " + error + "; the track is left out");
                    continue;
                }
                clip->tracks.push_back(std::move(track));
            }
        }
    }
    return clip;
}

Json WriteClip(const AnimationClip& clip) {
    Json j = {{"name", clip.name}};
    // Defaults are left out. A length derived from the keys is not written either, so it is
    // derived anew after reading and follows later changes to the keys.
    if (clip.wrapMode != WrapMode::Default) j["wrapMode"] = WrapModeName(clip.wrapMode);
    if (clip.hasExplicitLength()) j["length"] = clip.length();
    Json tracks = Json::array();
    for (const BoneTrack& t : clip.tracks) {
        Json tj = {{"bone", t.bone}};
        // An absent channel reads back as an empty list, which is how a track says it leaves that
        // channel alone.
        if (!t.position.empty()) tj["position"] = WriteVecKeys(t.position);
        if (!t.rotation.empty()) tj["rotation"] = WriteRotKeys(t.rotation);
        if (!t.scale.empty()) tj["scale"] = WriteVecKeys(t.scale);
        tracks.push_back(std::move(tj));
    }
    j["tracks"] = std::move(tracks);
    return j;
}

std::vector<ClipPtr> ClipLibrary::ParseFile(const std::string& text, const std::string& resource) {
    std::vector<ClipPtr> out;
    std::string error;
    std::optional<Json> parsed = ParseJsonText(text, error);
    if (!parsed) {
        Log::Error("clip file " + resource + " is not valid JSON: " + error);
        return out;
    }
    const Json& j = *parsed;
    auto keep = [&](const Json& c) {
        // ParseClip has already logged the reason for a null, so the clip is just skipped and the
        // rest of the file is kept.
        if (ClipPtr clip = ParseClip(c, resource, resource)) out.push_back(std::move(clip));
    };
    if (j.is_object() && j.contains("clips")) {
        if (!j["clips"].is_array()) Log::Error("clip file " + resource + ": \"clips\" is not a list");
        else
            for (const Json& c : j["clips"]) keep(c);
    } else {
        // Without "clips" the whole document is taken as a single clip; a bare list ends up here
        // too and is refused by ParseClip.
        keep(j);
    }
    return out;
}

const std::vector<ClipPtr>& ClipLibrary::Load(const std::string& resource) {
    auto& cache = Cache();
    // The reference stays valid while other resources are added, because unordered_map does not
    // move its elements; Clear ends it. The key is the name as given, so "walk" and "walk.json"
    // are separate entries.
    if (auto it = cache.find(resource); it != cache.end()) return it->second;
    std::string text;
    std::vector<ClipPtr> clips;
    if (!Paths::ReadFile(ResourceFile(resource), text)) Log::Error("no clip file " + resource);
    else clips = ParseFile(text, resource);
    // A missing file is remembered too, so it is reported once rather than per enemy.
    return cache.emplace(resource, std::move(clips)).first->second;
}

// Invalidates the lists returned by Load, but a clip lives on while some ClipPtr holds it. The
// next Load reads the file again, including one that was missing before.
void ClipLibrary::Clear() { Cache().clear(); }

} // namespace ps
