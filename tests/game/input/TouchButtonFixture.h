#pragma once
// Touch buttons on a 1280x720 canvas at scale 1: A at (300, 300) and B overlapping its right half
// (both 100x100; A first in the manager's list, B drawn above it), C apart at (800, 300); a popup image, off until
// shown, that covers A and C.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/input/GameInputTypes.h"
#include "game/input/TouchButton.h"
#include "game/input/TouchButtonManager.h"
#include "tests/engine/ui/UiFixture.h"

namespace ps::game::test {

inline const Color kNormal{0.2f, 0.6f, 1, 1};
inline const Color kPressed{1, 0.5f, 0, 1};
inline const Color kDisabled{0.3f, 0.3f, 0.3f, 1};

class TouchButtonFixture : public ps::test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterGameInputTypes();
        canvas = MakeCanvas("Canvas");
        panel = MakeRect(canvas, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        manager = panel->AddComponent<TouchButtonManager>();
        a = MakeButton("A", 300, 300);
        b = MakeButton("B", 350, 300);
        // B is drawn over A but its plate takes no raycasts, so where they overlap neither covers
        // the other and only the list's order decides.
        b->owner()->GetComponent<Image>()->raycastTarget = false;
        c = MakeButton("C", 800, 300);
        popup = MakeImage(MakeCanvas("Popups", 10), "Popup", Box(550, 300, 800, 300));
        popup->SetActive(false);
        Frame();
    }

    TouchButton* MakeButton(const std::string& name, float x, float y) {
        SceneObject* o = MakeImage(panel, name, Box(x, y, 100, 100));
        MakeImage(o, name + "Icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {40, 40}}); // still the button
        auto* button = o->AddComponent<TouchButton>();
        button->normalColor = kNormal;
        button->pressedColor = kPressed;
        button->disabledColor = kDisabled;
        button->onTouchDown.AddListener([this, name](const Vec2&) { raised += name + "+ "; });
        button->onTouchDrag.AddListener([this, name](const Vec2&) { raised += name + "~ "; });
        button->onTouchUp.AddListener([this, name] { raised += name + "- "; });
        manager->touchButtons.emplace_back(button);
        return button;
    }
    // 'n' normal, 'p' pressed, 'd' disabled, '?' anything else.
    static char Tint(const TouchButton* button) {
        const Color c = button->buttonImage ? button->buttonImage->color : Color{};
        if (c == kNormal) return 'n';
        if (c == kPressed) return 'p';
        if (c == kDisabled) return 'd';
        return '?';
    }
    std::string Tints() const { return {Tint(a), Tint(b), Tint(c)}; }
    // The event lines of a frame, without the hit-test lines.
    std::string TakeEvents() {
        std::string e = raised;
        raised.clear();
        if (!e.empty()) e.pop_back();
        return e;
    }

    SceneObject* canvas = nullptr;
    SceneObject* panel = nullptr;
    SceneObject* popup = nullptr;
    TouchButtonManager* manager = nullptr;
    TouchButton *a = nullptr, *b = nullptr, *c = nullptr;
    std::string raised; // the events raised so far, "A+ A~ A-"
};

} // namespace ps::game::test
