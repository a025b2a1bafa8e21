#pragma once
// One running tween or sequence. Top-level tweens are owned by the world's TweenSystem, nested
// ones by their sequence; handles reach them through checked references, so a handle to a tween
// that has ended is harmless.
//
// Time model: `position` is the time into the loops (the delay is spent first). A tween is
// evaluated at absolute positions, never by adding up per-frame steps, and a sequence evaluates
// its children at (sequence time - child start), in the order they start, so a long frame that
// crosses several children finishes each one before the next captures its start value.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"

namespace ps {

enum class LoopType : uint8_t {
    Restart, // every loop runs from the start value to the end value
    Yoyo,    // odd loops run backwards
};

// The animated value of a tweener: reads its start when the tween starts, writes eased values.
class TweenProperty {
public:
    virtual ~TweenProperty() = default;
    virtual void Capture(bool relative) = 0;
    virtual void Apply(float eased) = 0;
};

class TweenCore : public Object {
public:
    enum class Kind : uint8_t { Tweener, Sequence };
    explicit TweenCore(Kind k) : kind(k) {}

    // Settings.
    Kind kind;
    float duration = 0; // one loop
    float delay = 0;
    int loops = 1;      // -1: forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    std::function<float(float)> customEase;
    bool unscaled = false;
    bool relative = false;
    ObjectId target;  // the animated object or component (killed when it dies)
    ObjectId owner;   // the scene object of a component target
    ObjectId link;    // another object whose death kills the tween
    std::function<void()> onStart, onUpdate, onStepComplete, onComplete;
    std::unique_ptr<TweenProperty> property;

    // Sequence timeline: children and callbacks at their start times, ordered by start.
    struct Item {
        float start = 0;
        std::unique_ptr<TweenCore> tween;
        std::function<void()> callback;
    };
    std::vector<Item> items;
    float lastStart = 0; // where Join places the next child

    // State.
    TweenCore* parent = nullptr;
    bool started = false;
    bool completed = false;
    bool killed = false;
    bool paused = false;
    int busy = 0; // > 0 while its own callbacks run
    bool bindingChecked = false;
    float delayElapsed = 0;
    double position = 0;
    int loopIndex = 0;
    double seqTime = -1; // last evaluated time inside the current loop (sequences)

    bool infinite() const { return loops < 0; }
    double FullDuration() const { return double(duration) * (loops < 1 ? 1 : loops); }
    // The target and link, when set, still exist (for a sequence: those of every child too).
    bool TargetsAlive() const;
    // It has a target or link (a sequence: or a child has), so something's death ends it.
    bool Bound() const;
    // It runs code of its maker: callbacks, or a value setter.
    bool RunsCode() const;
    // `id` is this tween's target, the owner of its target or (deep) the target of a child.
    bool Involves(ObjectId id) const;
    // Points a tween at what it animates.
    void SetTarget(Object* object);

    // Top-level stepping: spends the delay, then moves on by what is left of dt.
    void Advance(float dt);
    // Evaluates the tween at `pos` seconds into its loops; fires callbacks on the way.
    void Goto(double pos);
    // Jumps to the end (finishing the current loop of an endless tween) with its callbacks.
    void Complete();
    // Adds a child or callback to a sequence at `start`, keeping the timeline ordered.
    void Insert(float start, std::unique_ptr<TweenCore> child);
    void InsertCallback(float start, std::function<void()> callback);

private:
    float EaseOf(float u) const;
    void EvaluateTimeline(double t);
    void Rewind();
};

} // namespace ps
