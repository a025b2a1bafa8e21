#pragma once
// The desktop stand-in for the native app's activity: a HostBridge that answers every command of
// the host contract the way an app shell would. Answers are posted and reach the game on the next
// Pump, on the main thread. Its overlays (video card, toast, dialogs) are drawn into a UI draw list
// and take pointer input; the desktop program calls Update, Draw and the pointer functions each frame
// and provides the quit, rumble and shake callbacks.
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/HostBridge.h"
#include "shells/hostshell/HostShellConfig.h"
#include "shells/hostshell/PictureServer.h"
#include "shells/hostshell/ShellDialog.h"
#include "shells/hostshell/ShellToast.h"
#include "shells/hostshell/VideoCard.h"

namespace ps::shell {

class DesktopHostShell : public HostBridge {
public:
    struct Callbacks {
        std::function<void()> quit;
        // Rumbles a connected gamepad; false when there is none.
        std::function<bool(float seconds)> rumble;
        std::function<void(float seconds)> shake;
    };

    explicit DesktopHostShell(HostShellConfig config, Callbacks callbacks = {});
    ~DesktopHostShell() override;

    // A native ad record (JSON, the game's callNaviteData format) that every "ADShowNative" is then
    // answered with: ADDetailsShow, then callNaviteData. Picture addresses that are plain file names
    // are served from the record's folder on a loopback port. False with `error` when the file is
    // not such a record or the port cannot be opened.
    bool LoadNativeAd(const std::string& file, std::string& error);
    const std::string& nativeAdRecord() const { return nativeAd_; }

    // Runs the overlays' timers; a screen size that changed since the last call (the window was
    // resized) is told to the game as AdjustCanvasScalers "WIDTH_HEIGHT", as an app shell does on
    // rotation.
    void Update(float realDt);
    // Drawn over the game, on the current Screen size.
    void Draw(UiDrawList& list) const;
    // True when an overlay took the pointer; the game should then not see it.
    bool PointerDown(float x, float y);
    bool PointerUp(float x, float y);
    // A video card or dialog is up and takes all input.
    bool Blocking() const { return video_.showing() || dialog_.open(); }

    const VideoCard& video() const { return video_; }
    const ShellToast& toast() const { return toast_; }
    const ShellDialog& dialog() const { return dialog_; }

protected:
    void Transmit(std::string_view name, std::string_view text) override;

private:
    static UiRect ScreenRect();
    void Vibrate();

    HostShellConfig config_;
    Callbacks callbacks_;
    VideoCard video_;
    ShellToast toast_;
    ShellDialog dialog_;
    std::unique_ptr<PictureServer> pictureServer_;
    std::string nativeAd_; // the record as sent, addresses rewritten; empty: no native ad
    bool profileSent_ = false;
    bool pointerCaptured_ = false;
    int seenWidth_ = 0, seenHeight_ = 0; // the screen size at the last Update; 0 before the first
};

} // namespace ps::shell
