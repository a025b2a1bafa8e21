/*
 * Turns frame times into a smoothed average and a once-a-second worst value, then draws them with
 * the render counts. Sampling does not depend on visibility, so the figures are current when the
 * overlay is switched on.
 */
#include "shells/desktop/FrameOverlay.h"

#include <algorithm>
#include <cstdio>

namespace ps::shell {

void FrameOverlay::Sample(float s) {
    // Moves a twentieth of the way to each sample: from 20 ms, one 40 ms frame gives 21 ms.
    average_ += (s - average_) * 0.05f;
    worst_ = std::max(worst_, s);
    window_ += s;
    if (window_ >= 1.0f) { // the worst frame of the last second
        worstShown_ = worst_;
        worst_ = 0;
        window_ = 0;
    }
}

void FrameOverlay::Draw(UiDrawList& list, const RenderStats& st) const {
    if (!shown_) return;
    UiQuad& bg = list.AddQuad();
    bg.rect = {12, 12, 330, 92};
    bg.color = Color(0.05f, 0.06f, 0.08f, 0.72f);
    bg.cornerRadius = 10;
    char buf[256];
    std::snprintf(buf, sizeof buf, "%.2f ms  (%.0f fps)\nworst %.2f ms\ndraws %zu  tris %zu  ui %zu", average_ * 1000.0f,
                  average_ > 0 ? 1.0f / average_ : 0.0f, worstShown_ * 1000.0f, st.drawCalls, st.triangles,
                  st.uiDrawCalls);
    UiText& t = list.AddText();
    t.rect = {24, 20, 310, 80};
    t.text = buf;
    t.fontSize = 20;
    t.color = Color(0.75f, 1.0f, 0.8f, 1);
}

} // namespace ps::shell
