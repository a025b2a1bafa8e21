#pragma once
// The prize tip: a picture, a count or name, and a get button. Prizes that arrive while one is shown
// wait in line: each get takes the shown prize, runs its action once, and shows the next prize or
// hides the tip.
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/prizes/ButtonHooks.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class TipsPanel : public BasePanel {
public:
    static constexpr const char* kPanelName = "TipsPanel";
    static void Describe(TypeBuilder<TipsPanel>& b);

    Ref<Image> image;
    Ref<Text> countText;
    Ref<Button> getBtn;
    std::vector<std::string> sprites; // [0] coins (and any type but 2), [1] brawns
    std::function<void()> GetAction;  // the shown prize's action

    void Init() override;
    void ShowPanel() override;

    // A prize of a type and an amount; `cellBack` runs when the player takes it.
    void UpdateContext(int type, int count, std::function<void()> cellBack);
    // A named prize with its own picture (kept at the image's authored size); no action of its own.
    void UpdateContext(const std::string& name, const std::string& icon);

    // The get button: the shown prize's action, then the next prize or the hide.
    void Get();

    bool showingPrize() const { return showing_; }
    size_t waiting() const { return queue_.size(); }
    const std::string& SpriteFor(int type) const;

private:
    struct Entry {
        bool named = false;
        int type = 1, count = 0;
        std::string name, icon;
        std::function<void()> action;
    };
    void Present(Entry e);
    void Add(Entry e);

    std::deque<Entry> queue_;
    bool showing_ = false;
    ButtonHooks hooks_;
};

} // namespace ps::game
