#pragma once
// The start and loading screens: a full-screen picture from the host (or the built-in one), a
// rounded bar with an accent fill and a caption. Once the picture answer is in, the bar waits 0.2 s
// of real time, fades in and fills in two steps of loadSpeed seconds, then the screen's own end runs.
// The bar is timed, not tied to the load: the next scene loads once the bar is full.
#include <functional>

#include "engine/content/TypeFwd.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/host/Picture.h"
#include "game/ui/BasePanel.h"

namespace ps::game {

class BarPanel : public BasePanel {
public:
    static void Describe(TypeBuilder<BarPanel>& b);

    Ref<Slider> slider;
    Ref<Image> bgImg;
    Ref<Image> fillImg;
    Ref<Text> loadText;
    float loadSpeed = 1.0f;

    // The empty bar, hidden, over a black picture.
    void ResetBar();
    // Asks the host for the picture of `index` (1 start, 2 loading); on the answer shows it (or logs
    // `missingText` and stays black) and runs the bar; `onFull` when it is full.
    // `whiteOnRun`: the picture is tinted white when the bar starts, whatever the answer was.
    void RequestPictureThenRun(int index, const char* missingText, bool whiteOnRun, std::function<void()> onFull);
    bool barRunning() const { return running_; }

private:
    void ApplyPicture(const PictureRef& picture, const char* missingText);
    Routine Progress(bool whiteOnRun, std::function<void()> onFull);
    bool running_ = false;
};

} // namespace ps::game
