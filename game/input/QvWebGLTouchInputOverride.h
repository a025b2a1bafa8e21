#pragma once
// The web page's touches as the UI's pointer input. In the web build the page sends its touch events
// as four host messages (WebTouchMessages.h); this behaviour keeps them in a touch table and, while
// active, is the event system's input source: the UI sees the table's touches and no mouse.
// In the native build it logs one line when activated and the event system keeps its default input.
//
// Lives on the scene's event-system object. One live instance: a second one removes itself.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/TypeFwd.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/input/InputSource.h"
#include "engine/input/Touch.h"

namespace ps {
class EventSystem;
class HostBridge;
} // namespace ps

namespace ps::game {

enum class TouchType : uint8_t { Direct, Indirect, Stylus };

// Everything the page's touch carries or the table sets.
struct TouchRecord {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    Vec2 rawPosition{0, 0};
    float pressure = 0;
    float maximumPossiblePressure = 0;
    TouchType type = TouchType::Direct;
    int tapCount = 0;
    float radius = 0;
    float radiusVariance = 0;
    float altitudeAngle = 0;
    float azimuthAngle = 0;
    float deltaTime = 0;

    // As the engine's input hands touches to the UI.
    Touch ToTouch() const;
};

struct TouchData {
    TouchRecord touch;
    Vec2 lastPosition{0, 0};
    int64_t lastUpdateTime = 0; // 100-nanosecond ticks since 0001-01-01, UTC
    // Began in the current frame: a finger held still keeps its began phase in the table, but the UI
    // sees it as stationary from the next frame on, so it is pressed once, not every frame.
    bool beganThisFrame = false;
};

class QvWebGLTouchInputOverride : public Behaviour, public InputSource {
public:
    static void Describe(TypeBuilder<QvWebGLTouchInputOverride>& b);
    static void DeclareMessages(MessageTable& t);
    PS_MESSAGES(QvWebGLTouchInputOverride)

    ~QvWebGLTouchInputOverride() override;

    // The live instance, or nullptr.
    static QvWebGLTouchInputOverride* instance() { return _instance; }

    // True in the web build (PS_WEBGL_PLATFORM). Tests may force it; nullopt goes back to the build's
    // value. Read when an instance is created.
    static bool BuildIsWebGL();
    static void ForcePlatformForTests(std::optional<bool> webGL);

    void OnCreate() override;
    void OnActivate() override;
    void OnDeactivate() override;
    void OnDestroy() override;
    void Tick() override;

    // Inbound page messages: "id,x,y,timestamp".
    void OnWebGLTouchStart(const std::string& data);
    void OnWebGLTouchMove(const std::string& data);
    void OnWebGLTouchEnd(const std::string& data);
    void OnWebGLTouchCancel(const std::string& data);

    void PrintTouchStats() const;

    // The input source's answers.
    bool touchSupported() const override;
    bool mousePresent() const override;
    int touchCount() const override;
    Touch GetTouch(int index) const override;
    Vec2 mousePosition() const override;
    bool GetMouseButton(int button) const override;
    bool GetMouseButtonDown(int button) const override;
    bool GetMouseButtonUp(int button) const override;
    Vec2 mouseScrollDelta() const override;
    float GetAxisRaw(std::string_view axis) const override;
    bool GetKeyDown(std::string_view key) const override;

    const std::vector<TouchData>& touches() const { return _touches; }
    bool isWebGLPlatform() const { return _isWebGLPlatform; }
    bool installed() const;
    int touchStartCount() const { return _touchStartCount; }
    int touchMoveCount() const { return _touchMoveCount; }
    int touchEndCount() const { return _touchEndCount; }
    int touchCancelCount() const { return _touchCancelCount; }

private:
    enum class Kind { Start, Move, End, Cancel };
    void Handle(Kind kind, const std::string& data);
    void ProcessTouch(Kind kind, int identifier, float x, float y);
    TouchData* Find(int identifier);
    void Uninstall();
    void ListenOnBridge();

    std::vector<TouchData> _touches;
    EventSystem* _inputModule = nullptr;
    bool _isInitialized = false;
    static QvWebGLTouchInputOverride* _instance;
    int _touchStartCount = 0;
    int _touchMoveCount = 0;
    int _touchEndCount = 0;
    int _touchCancelCount = 0;
    bool _isWebGLPlatform = false;
    bool live_ = false;
};

} // namespace ps::game
