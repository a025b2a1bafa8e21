// Steady state of the touch buttons: fingers held, none landing or lifting. The manager then
// allocates nothing of its own; what a frame costs is its log lines, counted here.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/input/InputSource.h"
#include "tests/game/input/TouchButtonFixture.h"

namespace {
std::atomic<long> gNews{0};
std::atomic<bool> gCounting{false};

void* Allocate(std::size_t n) {
    if (gCounting.load(std::memory_order_relaxed)) gNews.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
} // namespace

// Every plain form goes through the counter (the library's temporary buffers take the nothrow ones),
// so each delete below frees what one of them allocated.
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    try {
        return Allocate(n);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t n, const std::nothrow_t& t) noexcept { return operator new(n, t); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

namespace ps::game {
namespace {

struct HeldFingers : InputSource {
    std::vector<Touch> touches;
    int touchCount() const override { return int(touches.size()); }
    Touch GetTouch(int i) const override { return touches[size_t(i)]; }
};

class TouchButtonSteadyTest : public test::TouchButtonFixture {};

TEST_F(TouchButtonSteadyTest, FiveHeldFingersAllocateNothingButTheirLogLines) {
    HeldFingers fingers;
    const Vec2 at[] = {{280, 300}, {300, 320}, {390, 300}, {790, 300}, {810, 290}};
    for (int i = 0; i < 5; ++i) {
        Touch t;
        t.fingerId = i + 1;
        t.phase = TouchPhase::Began;
        t.position = at[i];
        fingers.touches.push_back(t);
    }
    manager->SetInputSourceForTests(&fingers);
    Frame();
    EXPECT_EQ(TakeEvents(), "A+ A+ B+ C+ C+");
    for (Touch& t : fingers.touches) t.phase = TouchPhase::Stationary;
    Frame();
    TakeEvents();

    {
        // What a steady frame logs: per finger the drag's two lines and its cover test (but for
        // the finger on B's plate, which takes no raycasts: nothing is hit there, nothing said).
        LogCapture log;
        manager->Tick();
        int cover = 0, drag = 0, dragBound = 0;
        for (const LogLine& l : log.Lines()) {
            cover += l.text == "未遮挡";
            drag += l.text.find(" 拖拽 (ID:") != std::string::npos;
            dragBound += l.text == "TouchDrag:True";
        }
        EXPECT_EQ(cover, 4);
        EXPECT_EQ(drag, 5);
        EXPECT_EQ(dragBound, 5);
        EXPECT_EQ(log.Lines().size(), 14u) << log.Joined();
    }
    raised.clear();
    raised.reserve(1024); // the fixture's own record of the drags

    // The same frames with the log's sinks gone: nothing is allocated at all.
    Log::SetQuiet(true);
    gNews = 0;
    gCounting = true;
    for (int frame = 0; frame < 30; ++frame) {
        for (Touch& t : fingers.touches) t.position.x += frame % 2 ? 0.5f : -0.5f;
        manager->Tick();
    }
    gCounting = false;
    Log::SetQuiet(false);
    EXPECT_EQ(gNews.load(), 0);
    EXPECT_EQ(manager->touchButtonMap.size(), 5u);
    EXPECT_EQ(a->activeTouches.size(), 2u);
    EXPECT_EQ(TakeEvents().size(), 30u * 5u * 3u - 1u) << "a drag per finger and frame";
}

} // namespace
} // namespace ps::game
