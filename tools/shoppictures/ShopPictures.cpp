// ps_shoppictures [--out DIR] [--size W H]
// The pictures of the shops, from the game's own models: each firearm of the player's weapon rig seen
// from its side ("UI/Guns/<id>.png"), the rifle in each skin's colours ("UI/Skins/<name>.png") and
// each outfit's sleeve, cuff and glove ("UI/Wears/<name>.png"). Every picture is drawn twice, over
// black and over white, and the two are unmixed into colour and coverage, so the PNGs are
// transparent around the model and soft at its edges. Run it again after a model changes:
//     SDL_VIDEODRIVER=offscreen build/tools/shoppictures/ps_shoppictures
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/window/PngWriter.h"
#include "engine/window/Window.h"

using namespace ps;
using nlohmann::json;

namespace {

json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return json::parse(in, nullptr, false);
}

const json* FindObject(const json& o, const std::string& name) {
    if (o.value("name", "") == name) return &o;
    if (o.contains("children"))
        for (const json& c : o["children"])
            if (const json* f = FindObject(c, name)) return f;
    return nullptr;
}

// Only what draws: mesh parts, no behaviours, lights or muzzle flashes.
json MeshesOnly(const json& o) {
    json out = {{"name", o.value("name", "part")}};
    for (const char* k : {"position", "rotation", "scale"})
        if (o.contains(k)) out[k] = o[k];
    json comps = json::array();
    for (const json& c : o.value("components", json::array()))
        if (c.value("type", "") == "MeshRenderer") comps.push_back(c);
    out["components"] = comps;
    json kids = json::array();
    for (const json& c : o.value("children", json::array()))
        if (c.value("name", "").rfind("Muzzle", 0) != 0) kids.push_back(MeshesOnly(c));
    out["children"] = kids;
    return out;
}

// Rough bounds of the model's boxes (rotations ignored), in the model's frame.
void Bounds(const json& o, Vec3 offset, Vec3& lo, Vec3& hi) {
    Vec3 p = offset;
    if (o.contains("position")) p = p + Vec3{o["position"][0], o["position"][1], o["position"][2]};
    for (const json& c : o.value("components", json::array())) {
        if (c.value("type", "") != "MeshRenderer") continue;
        Vec3 s{0.1f, 0.1f, 0.1f};
        if (c.contains("size")) s = {c["size"][0], c["size"][1], c["size"][2]};
        lo = {std::min(lo.x, p.x - s.x / 2), std::min(lo.y, p.y - s.y / 2), std::min(lo.z, p.z - s.z / 2)};
        hi = {std::max(hi.x, p.x + s.x / 2), std::max(hi.y, p.y + s.y / 2), std::max(hi.z, p.z + s.z / 2)};
    }
    for (const json& c : o.value("children", json::array())) Bounds(c, p, lo, hi);
}

void Recolour(json& o, const std::map<std::string, std::string>& colours) {
    if (auto it = colours.find(o.value("name", "")); it != colours.end())
        for (json& c : o["components"])
            if (c.value("type", "") == "MeshRenderer") c["material"]["color"] = it->second;
    for (json& c : o["children"]) Recolour(c, colours);
}

struct Shot {
    std::string file;
    json model; // meshes only
};

class PictureCamera {
public:
    PictureCamera(Window& window, GLRenderer& gl, int w, int h) : window_(window), gl_(gl), w_(w), h_(h) {}

    std::vector<uint8_t> Draw(const json& model, const Color& clear) {
        json m = model;
        m["position"] = {0, 0, 0};
        m.erase("rotation");
        Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        Bounds(m, {0, 0, 0}, lo, hi);
        const Vec3 centre = (lo + hi) * 0.5f;
        const float length = std::max(hi.z - lo.z, (hi.y - lo.y) * float(w_) / float(h_));
        const float fov = 20.0f;
        const float distance = 0.5f * length * 1.6f / std::tan(fov * 0.5f * 3.14159265f / 180.0f) /
                               (float(w_) / float(h_));
        json scene = {{"objects", json::array()}};
        scene["objects"].push_back(m);
        scene["objects"].push_back({{"name", "Sun"},
                                    {"rotation", {40, 65, 0}},
                                    {"components",
                                     {{{"type", "Light"},
                                       {"lightType", "Directional"},
                                       {"color", "#fff4e4"},
                                       {"intensity", 1.0},
                                       {"ambient", "#b4bccd"}}}}});
        scene["objects"].push_back(
            {{"name", "Camera"},
             {"components",
              {{{"type", "Camera"},
                {"fieldOfView", fov},
                {"nearClip", 0.01},
                {"farClip", 50},
                {"drawSky", false},
                {"fog", false},
                {"clearColor", {clear.r, clear.g, clear.b, 1}}}}}});
        SceneLoader::LoadNow("picture", -1, scene);
        World& world = *World::Current();
        if (SceneObject* cam = world.Find("Camera")) {
            // From the model's left, a little above and in front, so the side and the top both show.
            cam->transform().SetPosition({centre.x - distance, centre.y + distance * 0.12f, centre.z + distance * 0.05f});
            cam->transform().LookAt(centre);
        }
        world.Frame(1 / 60.0f);
        UiDrawList ui;
        gl_.Render(world, ui);
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        window_.ReadPixels(rgba, w, h);
        window_.Swap();
        return rgba;
    }

private:
    Window& window_;
    GLRenderer& gl_;
    int w_, h_;
};

// Colour and coverage from the same picture over black and over white.
std::vector<uint8_t> Unmix(const std::vector<uint8_t>& black, const std::vector<uint8_t>& white) {
    std::vector<uint8_t> out(black.size());
    for (size_t i = 0; i + 3 < black.size(); i += 4) {
        float diff = 0;
        for (int c = 0; c < 3; ++c) diff += float(white[i + c]) - float(black[i + c]);
        const float alpha = std::clamp(1.0f - diff / (3 * 255.0f), 0.0f, 1.0f);
        for (int c = 0; c < 3; ++c)
            out[i + c] = alpha > 0.004f ? uint8_t(std::clamp(float(black[i + c]) / alpha, 0.0f, 255.0f)) : 0;
        out[i + 3] = uint8_t(std::lround(alpha * 255));
    }
    return out;
}

// The picture framed around what was drawn: the box of covered pixels, grown to the output's shape
// with a margin, averaged down (colour weighted by coverage) to the output size. The camera's rough
// bounds ignore rotations and round parts, so the drawing is made larger than needed and cut here.
std::vector<uint8_t> Framed(const std::vector<uint8_t>& rgba, int W, int H, int w, int h) {
    int x0 = W, y0 = H, x1 = -1, y1 = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (rgba[(size_t(y) * W + x) * 4 + 3] > 8) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    std::vector<uint8_t> out(size_t(w) * h * 4, 0);
    if (x1 < 0) return out;
    const float margin = 1.1f;
    float bw = (x1 - x0 + 1) * margin, bh = (y1 - y0 + 1) * margin;
    if (bw / bh < float(w) / h) bw = bh * w / h;
    else bh = bw * h / w;
    const float cx = (x0 + x1 + 1) * 0.5f, cy = (y0 + y1 + 1) * 0.5f;
    const float sx = cx - bw / 2, sy = cy - bh / 2, step = bw / w;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            float c[3] = {0, 0, 0}, a = 0;
            int n = 0;
            const int ax = int(std::floor(sx + x * step)), bx = std::max(ax + 1, int(std::floor(sx + (x + 1) * step)));
            const int ay = int(std::floor(sy + y * step)), by = std::max(ay + 1, int(std::floor(sy + (y + 1) * step)));
            for (int v = ay; v < by; ++v)
                for (int u = ax; u < bx; ++u, ++n) {
                    if (u < 0 || v < 0 || u >= W || v >= H) continue;
                    const uint8_t* p = &rgba[(size_t(v) * W + u) * 4];
                    const float pa = p[3] / 255.0f;
                    for (int k = 0; k < 3; ++k) c[k] += p[k] * pa;
                    a += pa;
                }
            uint8_t* q = &out[(size_t(y) * w + x) * 4];
            if (a > 0)
                for (int k = 0; k < 3; ++k) q[k] = uint8_t(std::clamp(c[k] / a, 0.0f, 255.0f));
            q[3] = uint8_t(std::lround(255 * a / std::max(n, 1)));
        }
    return out;
}

} // namespace

int main(int argc, char** argv) {
    std::string out;
    int width = 512, height = 256;
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i] == "--out" && i + 1 < a.size()) out = a[++i];
        else if (a[i] == "--size" && i + 2 < a.size()) {
            width = std::atoi(a[++i].c_str());
            height = std::atoi(a[++i].c_str());
        }
    }
    const std::string assets = Paths::Assets();
    if (out.empty()) out = assets + "/resources/UI";
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // Drawn at twice the output size and framed down to it.
    auto window = Window::Open("shop pictures", width * 2, height * 2, false, false);
    if (!window) return 1;
    int fbW = 0, fbH = 0;
    window->DrawableSize(fbW, fbH);
    Screen::SetSize(fbW, fbH);
    GLRenderer gl;
    if (!gl.Init()) return 1;
    gl.SetViewportSize(fbW, fbH);
    RegisterRenderTypes();
    World world;
    world.MakeCurrent();
    world.AddSystem<ContentSystem>();
    world.AddSystem<RenderSystem>();

    // The weapon rig of the player that scene01a places.
    const json player = ReadJson(assets + "/resources/Prefabs/Player.json");
    const json* rig = player.is_discarded() ? nullptr : FindObject(player, "Rig");
    if (!rig) {
        Log::Error("ps_shoppictures: no weapon rig in the player prefab");
        return 1;
    }
    std::vector<Shot> shots;
    for (const char* id : {"Pistol", "Ak47", "M4a1", "M4a12", "2Gun", "ShotGun"})
        if (const json* w = FindObject(*rig, id)) shots.push_back({"Guns/" + std::string(id) + ".png", MeshesOnly(*w)});
    // Skins: the rifle in each scheme (stock and body, top rail, grip, barrel and magazine, inlay).
    const std::vector<std::pair<std::string, std::vector<std::string>>> skins = {
        {"Desert", {"#c2a36b", "#8a7046", "#5a4a34", "#2a2d31", "#e8d8a8"}},
        {"Forest", {"#4f6b3a", "#2f4424", "#263020", "#23262a", "#9fc46a"}},
        {"Arctic", {"#e4ecf2", "#aab8c6", "#6d7a88", "#3a4450", "#7fd0ff"}},
        {"Crimson", {"#a8262e", "#5a1418", "#2a1a1a", "#1f2226", "#ff6a50"}},
        {"Royal", {"#2d3f9c", "#1a2560", "#141a3a", "#1f2226", "#c0a8ff"}},
        {"Gold", {"#d9aa3a", "#9c7420", "#3b2f24", "#2a2d31", "#fff0a0"}},
    };
    if (const json* rifle = FindObject(*rig, "Ak47"))
        for (const auto& [name, c] : skins) {
            json m = MeshesOnly(*rifle);
            Recolour(m, {{"Body", c[0]}, {"Stock", c[0]}, {"Top", c[1]}, {"Grip", c[2]}, {"Barrel", c[3]},
                         {"Mag", c[3]}, {"Gold", c[4]}});
            shots.push_back({"Skins/" + name + ".png", m});
        }
    // Outfits: the right arm's parts with the bare hand under the glove.
    const std::vector<std::string> wears = {"Ranger", "Urban", "Desert", "Elite"};
    for (size_t k = 0; k < wears.size(); ++k) {
        const json part = ReadJson(assets + "/resources/Prefabs/Wears/Wear" + std::to_string(k) + "R.json");
        if (part.is_discarded()) continue;
        shots.push_back({"Wears/" + wears[k] + ".png", MeshesOnly(part)});
    }

    PictureCamera r(*window, gl, fbW, fbH);
    int failed = 0;
    for (const Shot& s : shots) {
        const auto black = r.Draw(s.model, Color{0, 0, 0, 1});
        const auto white = r.Draw(s.model, Color{1, 1, 1, 1});
        const std::string path = out + "/" + s.file;
        if (black.size() != white.size() ||
            !WritePng(path, Framed(Unmix(black, white), fbW, fbH, width, height), width, height)) {
            Log::Error("ps_shoppictures: could not write " + path);
            ++failed;
            continue;
        }
        Log::Info("wrote " + path);
    }
    return failed ? 1 : 0;
}
