// ps_levelshot [--scene NAME] [--out FILE.png] [--size W H] [--frames N] [--lang en|zh]
//              [--walk FRAMES] [--turn DEGREES] [--overview]
// Loads a level scene, steps it at 60 frames a second (optionally turning the view and holding
// W for some frames first), renders one frame off-screen (SDL_VIDEODRIVER=offscreen when unset)
// and writes a PNG. --overview looks at the whole map from high above, without the HUD.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/level/LevelMap.h"
#include "engine/render/Camera.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/window/Window.h"
#include "game/ui/LanguageManager.h"
#include "shells/common/Modules.h"

using namespace ps;

int main(int argc, char** argv) {
    std::string scene = "scene01a", out = "levelshot.png", lang = "en";
    int width = 1280, height = 720, frames = 60, walk = 0;
    float turn = 0;
    bool overview = false;
    std::vector<std::string> a(argv + 1, argv + argc);
    for (size_t i = 0; i < a.size(); ++i) {
        auto next = [&] { return i + 1 < a.size() ? a[++i] : std::string(); };
        if (a[i] == "--scene") scene = next();
        else if (a[i] == "--out") out = next();
        else if (a[i] == "--frames") frames = std::atoi(next().c_str());
        else if (a[i] == "--walk") walk = std::atoi(next().c_str());
        else if (a[i] == "--turn") turn = float(std::atof(next().c_str()));
        else if (a[i] == "--lang") lang = next();
        else if (a[i] == "--overview") overview = true;
        else if (a[i] == "--size") {
            width = std::atoi(next().c_str());
            height = std::atoi(next().c_str());
        }
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    auto window = Window::Open("level shot", width, height, false, false);
    if (!window) return 1;
    int fbW = 0, fbH = 0;
    window->DrawableSize(fbW, fbH);
    Screen::SetSize(fbW, fbH);
    GLRenderer renderer;
    if (!renderer.Init()) return 1;
    renderer.SetViewportSize(fbW, fbH);

    // Every module's types and the engine systems, wired as the game wires them.
    shell::RegisterAllTypes();
    game::LanguageManager::mLanguage = lang == "zh" ? game::Language::Chinese : game::Language::English;

    World world;
    world.MakeCurrent();
    shell::AddEngineSystems(world);
    Input::FeedMousePresent(true); // the desktop controls capture the pointer at the start
    if (!SceneLoader::LoadScene(scene)) return 1;
    world.Frame(1 / 60.0f);

    // The view turns through the look stick at up to `step` degrees a frame (mouse motion).
    for (float left = turn; left != 0;) {
        float step = left > 5 ? 5 : left < -5 ? -5 : left;
        Input::FeedMouseMotion({0, 0}, {step / 0.15f, 0});
        world.Frame(1 / 60.0f);
        left -= step;
    }
    if (walk > 0) Input::FeedKey("w", true);
    for (int f = 0; f < walk; ++f) world.Frame(1 / 60.0f);
    if (walk > 0) Input::FeedKey("w", false);
    for (int f = 0; f < frames; ++f) world.Frame(1 / 60.0f);

    UiDrawList ui;
    UiPainter painter;
    if (overview) {
        if (SceneObject* cam = world.FindWithTag("MainCamera")) {
            for (Behaviour* b : cam->GetComponents<Behaviour>()) b->SetEnabled(false);
            if (auto* c = cam->GetComponent<Camera>()) c->fog = false;
            cam->transform().SetParent(nullptr);
            // From the south, high enough to take in the whole map (80 m across: 62 up, 58 back).
            Vec2 extent{60, 60};
            if (auto* level = world.FindObjectOfType<LevelMap>()) extent = glm::max(level->extent, Vec2(20, 20));
            float k = std::max(extent.x * 0.56f, extent.y) / 80.0f;
            cam->transform().SetPosition({0, 62 * k, -58 * k});
            cam->transform().LookAt({0, 0, -4 * k});
            if (auto* c = cam->GetComponent<Camera>()) c->farClip = std::max(c->farClip, 300 * k);
            for (Transform* c : cam->transform().children()) c->gameObject()->SetActive(false);
        }
        for (Canvas* canvas : world.FindObjectsOfType<Canvas>()) canvas->owner()->SetActive(false);
        world.Frame(1 / 60.0f);
    }
    if (UiSystem* us = world.GetSystem<UiSystem>()) painter.Paint(*us, ui);
    renderer.Render(world, ui);
    bool ok = window->SaveScreenshot(out);
    window->Swap();
    Log::Info("wrote " + out);
    return ok ? 0 : 1;
}
