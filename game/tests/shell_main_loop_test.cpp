/*
 * Tests for MainLoop with fake services. FakeEvents supplies the events, and the fixture's lambdas
 * record each scene run together with realDelta at that moment, and count engine releases and
 * window destroys. Each test scripts its run through onFrame, which runs after every frame, and
 * events.onWait, which runs whenever the loop waits. SetUp resets the shared state variables the
 * loop reads and writes, with appActive at 0 so that a run starts inactive. The fixture's clock is
 * what services.ticks returns, and scripts advance it to stand for elapsed milliseconds.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "base/shell_state.h"
#include "shell/game_pause.h"
#include "shell/main_loop.h"

namespace zorban {

namespace {

using platform::Event;
using platform::EventKind;

// Events the test queues. When the loop would block on an empty queue while inactive,
// the script's next step runs (or the test ends the run with a close request).
class FakeEvents : public platform::EventSource {
  public:
    // Poll takes events from the front, so the loop sees them in the order the test pushed them.
    std::deque<Event> queue;
    // Counts calls to Wait. Tests use it to tell how many times the loop stood still, and onWait
    // scripts use it to act only on a given wait.
    int waits = 0;
    // Runs at each Wait before the close fallback, so a script can queue the event that lets the
    // loop resume.
    std::function<void()> onWait;

    bool Poll(Event& event) override {
        // On an empty queue the event is left untouched and false tells the loop nothing is
        // waiting.
        if (queue.empty()) return false;
        event = queue.front();
        queue.pop_front();
        return true;
    }
    void Wait() override {
        ++waits;
        if (onWait) onWait();
        // The close is queued only if onWait queued nothing, so a test without a script ends the
        // run at its first wait instead of blocking for ever.
        if (queue.empty()) queue.push_back({EventKind::CloseRequest});
    }
};

class MainLoopTest : public ::testing::Test {
  protected:
    // Also called once per case by the quit test, which rebuilds the services each time.
    void SetUp() override {
        scene = 1;
        realDelta = 0;
        clockMark = 0;
        appActive = 0;
        quitState = 0;
        services.events = &events;
        // Captures the fixture, so a script that moves clock changes what the loop reads next.
        services.ticks = [this] { return clock; };
        services.runScene = [this](int32_t s) {
            scenesRun.push_back(s);
            // realDelta is in seconds, as the tests show: 16 ticks give 0.016f.
            deltas.push_back(realDelta);
            // Runs after the frame is recorded, so a size check of scenesRun inside onFrame counts
            // the frame just run.
            if (onFrame) onFrame();
        };
        services.releaseEngine = [this] { ++releases; };
        services.destroyWindow = [this] { ++destroys; };
    }

    FakeEvents events;
    MainLoop::Services services;
    // Unsigned 32 bits, so adding past the top wraps, which the wrap test relies on.
    uint32_t clock = 0;
    std::vector<int32_t> scenesRun;
    std::vector<float> deltas;
    std::function<void()> onFrame;
    int releases = 0, destroys = 0;
};

// With no events the loop waits once, Wait queues a close, and the close path releases and
// destroys once each and returns 0.
TEST_F(MainLoopTest, RunsNoFrameWhileInactiveAndWaitsInstead) {
    MainLoop loop(services);
    EXPECT_EQ(loop.Run(), 0);
    EXPECT_TRUE(scenesRun.empty());
    EXPECT_EQ(events.waits, 1);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(destroys, 1);
}

// Trace: FocusGained gives frame 1 a delta of 0 even though the clock is at 5000. Frames 2 and 3
// each see 16. FocusLost after frame 3 makes the loop wait, and the wait adds 60000 and regains
// focus. Frame 4 sees 0 and frame 5 sees 16.
TEST_F(MainLoopTest, MeasuresEachPassAndResetsTheClockOnActivation) {
    clock = 5000;
    events.queue.push_back({EventKind::FocusGained});
    onFrame = [this] {
        clock += 16;
        if (scenesRun.size() == 3) events.queue.push_back({EventKind::FocusLost});
    };
    events.onWait = [this] {
        if (events.waits == 1) {
            clock += 60000;  // a minute away from the game
            events.queue.push_back({EventKind::FocusGained});
        }
    };
    int framesAfterReturn = 0;
    // Copies the lambda above before onFrame is reassigned, so the wrapper below still runs it.
    auto firstFrame = onFrame;
    onFrame = [&] {
        firstFrame();
        // Counts only the frames after the first wait, frames 4 and 5, and asks to escape after
        // the second of them.
        if (events.waits == 1 && ++framesAfterReturn == 2)
            events.queue.push_back({EventKind::EscapeDown});
    };
    MainLoop loop(services);
    loop.Run();
    ASSERT_EQ(deltas.size(), 5u);
    EXPECT_FLOAT_EQ(deltas[0], 0.0f);  // activation reset the clock
    EXPECT_FLOAT_EQ(deltas[1], 0.016f);
    EXPECT_FLOAT_EQ(deltas[2], 0.016f);
    EXPECT_FLOAT_EQ(deltas[3], 0.0f);  // the minute away does not count
    EXPECT_FLOAT_EQ(deltas[4], 0.016f);
}

// The pause key holds play: the loop waits as while inactive, and the time paused does not
// become the next frame's step.
TEST_F(MainLoopTest, PausedPlayRunsNoFrameAndResumesWithoutTheTimePaused) {
    GamePause pause;
    services.paused = [&pause] { return pause.Paused(); };
    services.command = [&pause](platform::Command command) {
        if (command == platform::Command::PauseGame) pause.Toggle();
    };
    const Event pauseKey{EventKind::Command, 0, 0, platform::Command::PauseGame};
    events.queue.push_back({EventKind::FocusGained});
    onFrame = [&] {
        clock += 16;
        // The pause key after frame 2 halts play. onWait checks that no frame ran meanwhile, lets
        // a minute pass and presses the key again. Frame 3 then sees 0, frame 4 sees 16, and
        // escape follows.
        if (scenesRun.size() == 2) events.queue.push_back(pauseKey);
        if (scenesRun.size() == 4) events.queue.push_back({EventKind::EscapeDown});
    };
    events.onWait = [&] {
        EXPECT_EQ(scenesRun.size(), 2u);
        clock += 60000;
        events.queue.push_back(pauseKey);
    };
    MainLoop loop(services);
    loop.Run();
    // A single wait shows the pause was spent waiting rather than running frames.
    EXPECT_EQ(events.waits, 1);
    ASSERT_EQ(deltas.size(), 4u);
    EXPECT_FLOAT_EQ(deltas[1], 0.016f);
    EXPECT_FLOAT_EQ(deltas[2], 0.0f);  // the minute paused does not count
    EXPECT_FLOAT_EQ(deltas[3], 0.016f);
}

TEST_F(MainLoopTest, TakesTheTickDifferenceUnsignedAcrossTheWrap) {
    // Starts 16 ticks below the wrap, and adding 20 gives 4. The difference 4 − 0xFFFFFFF0, taken
    // unsigned, is 20, or 0.020 s.
    clock = 0xFFFFFFF0u;
    events.queue.push_back({EventKind::FocusGained});
    onFrame = [this] {
        clock += 20;  // wraps to 4
        if (scenesRun.size() == 2) events.queue.push_back({EventKind::EscapeDown});
    };
    MainLoop loop(services);
    loop.Run();
    ASSERT_EQ(deltas.size(), 2u);
    EXPECT_FLOAT_EQ(deltas[1], 0.020f);
}

TEST_F(MainLoopTest, RunsNoHandlerForSceneNumbersOutsideTheTable) {
    // The loop still passes the number on; the scene table runs nothing for it.
    scene = 9;
    events.queue.push_back({EventKind::FocusGained});
    // Escape is queued after the first frame, so exactly one scene runs.
    onFrame = [this] { events.queue.push_back({EventKind::EscapeDown}); };
    MainLoop loop(services);
    loop.Run();
    EXPECT_EQ(scenesRun, std::vector<int32_t>{9});
}

struct QuitCase {
    const char* name;
    std::vector<EventKind> events;
};

TEST_F(MainLoopTest, ReleasesTheEngineExactlyOnceBeforeTheWindowGoes) {
    const QuitCase cases[] = {
        {"escape", {EventKind::EscapeDown}},
        {"escape twice", {EventKind::EscapeDown, EventKind::EscapeDown}},
        {"close request", {EventKind::CloseRequest}},
        {"close after escape", {EventKind::EscapeDown, EventKind::CloseRequest}},
        {"close twice", {EventKind::CloseRequest, EventKind::CloseRequest}},
    };
    for (const auto& c : cases) {
        SetUp();
        // SetUp leaves these counters alone, so each case clears them itself.
        releases = destroys = 0;
        // Records the calls in sequence, to check that the engine goes before the window.
        std::vector<std::string> order;
        services.releaseEngine = [&] {
            ++releases;
            order.push_back("release");
        };
        services.destroyWindow = [&] {
            ++destroys;
            order.push_back("destroy");
        };
        for (auto kind : c.events)
            events.queue.push_back({kind});
        MainLoop loop(services);
        loop.Run();
        EXPECT_EQ(releases, 1) << c.name;
        EXPECT_EQ(destroys, 1) << c.name;
        EXPECT_EQ(order, (std::vector<std::string>{"release", "destroy"})) << c.name;
        // Every path ends in quitState 2, whether the quit came from escape, close, or both twice.
        EXPECT_EQ(quitState, 2) << c.name;
    }
}

TEST_F(MainLoopTest, CloseRequestTakesTheClosePath) {
    std::vector<int32_t> statesAtRelease;
    services.releaseEngine = [&] { statesAtRelease.push_back(quitState); };
    events.queue.push_back({EventKind::CloseRequest});
    MainLoop loop(services);
    loop.Run();
    // Release runs while quitState is 1, and the state becomes 2 only after it.
    EXPECT_EQ(statesAtRelease, std::vector<int32_t>{1});  // state 1 while releasing, then 2
    EXPECT_EQ(quitState, 2);
}

TEST_F(MainLoopTest, HandlesWaitingEventsBeforeTheNextFrame) {
    events.queue.push_back({EventKind::FocusGained});
    // Queued behind FocusGained and before any frame runs, so the position must be applied before
    // the first scene runs.
    events.queue.push_back({EventKind::Moved, 30, 40});
    onFrame = [this] {
        EXPECT_EQ(clientX, 30);
        EXPECT_EQ(clientY, 40);
        events.queue.push_back({EventKind::EscapeDown});
    };
    MainLoop loop(services);
    loop.Run();
    EXPECT_EQ(scenesRun.size(), 1u);
}

// The clock never moves, yet the fixed step gives every frame 0.016, the first one included.
// beforeFrame answers PressEscape once three frames have run, so the run ends through the escape
// path with a single release.
TEST_F(MainLoopTest, FrameHooksFixTheStepAndPressEscape) {
    events.queue.push_back({EventKind::FocusGained});
    MainLoop loop(services);
    MainLoop::FrameHooks hooks;
    hooks.fixedStepMs = [] { return std::optional<uint32_t>(16); };
    hooks.beforeFrame = [&] {
        return loop.FramesRun() == 3 ? MainLoop::FrameAction::PressEscape
                                     : MainLoop::FrameAction::Run;
    };
    loop.SetFrameHooks(hooks);
    loop.Run();
    EXPECT_EQ(deltas, (std::vector<float>{0.016f, 0.016f, 0.016f}));
    EXPECT_EQ(releases, 1);
}

}  // namespace

}  // namespace zorban
