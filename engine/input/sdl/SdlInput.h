#pragma once
// Turns SDL events into the Input feed. The shell owns SDL itself (SDL_Init with
// SDL_INIT_GAMECONTROLLER for pads) and hands every event to HandleEvent.
//   - keys by their lower-case SDL names ("left shift", "space", "f3"; keypad digits "[1]");
//   - mouse events SDL made up from touches are dropped: fingers arrive as touches;
//   - fingers are scaled from SDL's 0..1 to pixels of the drawable and numbered 0, 1, 2... in
//     the order they land (a lifted finger's number is reused);
//   - the first game controller is the gamepad; its y axes are flipped so up is positive.
#include <SDL.h>

#include <string>
#include <unordered_map>

namespace ps {

class SdlInput {
public:
    SdlInput();
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    void HandleEvent(const SDL_Event& event);
    // Pixels that SDL's normalised finger positions map to (defaults to Screen's size).
    void SetTouchArea(int width, int height);
    // Opens a controller already plugged in at start (SDL also sends "added" events for them).
    void OpenFirstController();
    // A short vibration on the gamepad; false when there is no pad or it cannot rumble.
    bool Rumble(float lowFrequency, float highFrequency, int milliseconds);

    static std::string KeyName(SDL_Keycode key);

private:
    void OpenController(int deviceIndex);
    void CloseController();
    int FingerNumber(SDL_FingerID finger, bool landing);

    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID controllerId_ = -1;
    std::unordered_map<SDL_FingerID, int> fingers_;
    int touchWidth_ = 0, touchHeight_ = 0;
};

} // namespace ps
