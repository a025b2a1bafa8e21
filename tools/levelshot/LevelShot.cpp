// ps_levelshot [--scene NAME] [--out FILE.png] [--size W H] [--frames N] [--lang en|zh]
//              [--walk FRAMES] [--turn DEGREES] [--overview]
// Loads a level scene, steps it at 60 frames a second (optionally turning the view and holding
// W for some frames first), renders one frame off-screen (SDL_VIDEODRIVER=offscreen when unset)
// and writes a PNG. --overview looks at the whole map from high above, without the HUD.
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/content/ContentSystem.h"
#include "engine/content/SceneLoader.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/level/LevelTypes.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/UiDrawList.h"
#include "engine/render/gl/GLRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "engine/window/Window.h"
#include "game/combat/CombatTypes.h"
#include "game/input/GameInputTypes.h"
#include "game/ui/LanguageManager.h"
#include "game/ui/UiTypes.h"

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

    RegisterRenderTypes();
    RegisterPhysicsTypes();
    RegisterAnimTypes();
    RegisterAudioTypes();
    RegisterUiTypes();
    RegisterNavTypes();
    RegisterLevelTypes();
    game::RegisterUiTypes();
    game::RegisterGameInputTypes();
    game::RegisterCombatTypes();
    game::LanguageManager::mLanguage = lang == "zh" ? game::Language::Chinese : game::Language::English;

    World world;
    world.MakeCurrent();
    world.AddSystem<InputSystem>();
    world.AddSystem<ContentSystem>();
    world.AddSystem<UiSystem>();
    world.AddSystem<EventSystem>();
    world.AddSystem<PhysicsWorld>();
    world.AddSystem<NavMesh>();
    world.AddSystem<AnimationSystem>();
    world.AddSystem<AudioSystem>();
    world.AddSystem<RenderSystem>();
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
            cam->transform().SetPosition({0, 62, -58});
            cam->transform().LookAt({0, 0, -4});
            for (Transform* c : cam->transform().children()) c->gameObject()->SetActive(false);
        }
        if (SceneObject* canvas = world.Find("Canvas")) canvas->SetActive(false);
        world.Frame(1 / 60.0f);
    }
    if (UiSystem* us = world.GetSystem<UiSystem>()) painter.Paint(*us, ui);
    renderer.Render(world, ui);
    bool ok = window->SaveScreenshot(out);
    window->Swap();
    Log::Info("wrote " + out);
    return ok ? 0 : 1;
}
