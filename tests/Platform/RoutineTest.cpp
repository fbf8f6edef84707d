/*
 * Small coroutines that each wait in one way and mark their steps in a Trace, followed by tests
 * that start them on a Ticker, run a known number of frames and compare the marks. A mark carries
 * the frame number, so one string checks both order and timing; "@0" means the code ran inside
 * StartRoutine, before the first frame. Routines keep raw pointers to traces, flags and owners
 * that live in the test, so these must stay alive for as long as the routine can still use them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Engine/Core/AsyncOperation.h"
#include "Platform/Engine/Core/World.h"
#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Routine;
using Engine::RoutineHandle;
namespace Wait = Engine::Wait;

// Sets a flag when the routine's frame is destroyed, however it ends.
struct FrameGuard {
    bool* Destroyed;
    ~FrameGuard() { *Destroyed = true; }
};

struct Trace {
    std::vector<std::string> Steps;
    // The frame count is read at the moment of the mark: "end" marked during the twentieth frame
    // becomes "end@20".
    void Mark(const std::string& step) { Steps.push_back(step + "@" + std::to_string(Engine::Time::FrameCount())); }
};

Routine WaitGameSeconds(Trace* trace, float seconds)
{
    trace->Mark("begin");
    co_await Wait::Seconds{seconds};
    trace->Mark("end");
}

Routine WaitFrames(Trace* trace, int frames)
{
    // Marks come before the wait, so 3 frames give "frame" at 0, 1 and 2 and "done" at 3; with 0
    // frames the routine would finish without waiting.
    for (int i = 0; i < frames; ++i) {
        trace->Mark("frame");
        co_await Wait::NextFrame{};
    }
    trace->Mark("done");
}

Routine WaitEndOfFrame(Trace* trace)
{
    co_await Wait::EndOfFrame{};
    trace->Mark("end of frame");
    // The shared journal gets an entry too, so that the routine's place among a Recorder's hooks
    // can be compared.
    Journal().push_back("routine.EndOfFrame");
}

Routine WaitFixedStep(Trace* trace)
{
    co_await Wait::NextFixedStep{};
    trace->Mark("fixed");
    Journal().push_back("routine.FixedStep");
}

Routine WaitRealSeconds(Trace* trace, float seconds)
{
    co_await Wait::RealSeconds{seconds};
    trace->Mark("real");
}

Routine WaitUntil(Trace* trace, const bool* flag)
{
    // The lambda copies the pointer, not the flag, so it sees a change the test makes while the
    // routine waits.
    co_await Wait::Until{[flag] { return *flag; }};
    trace->Mark("until");
}

Routine Guarded(bool* destroyed, bool* finished)
{
    // The guard exists only once the body has begun. A routine that is refused before its first
    // step therefore leaves the flag false.
    FrameGuard guard{destroyed};
    // At normal speed and 0.1 seconds a frame this takes about 1000 frames, so in these tests the
    // routine is still waiting when something ends it.
    co_await Wait::Seconds{100.0f};
    *finished = true;
}

Routine Child(Trace* trace, int frames)
{
    for (int i = 0; i < frames; ++i)
        co_await Wait::NextFrame{};
    trace->Mark("child done");
}

Routine ParentInPlace(Trace* trace)
{
    trace->Mark("parent begin");
    // The child is not passed to StartRoutine and has no handle of its own; it runs as a part of
    // this routine, which goes on in the same frame as the child ends.
    co_await Child(trace, 2);
    trace->Mark("parent end");
}

Routine ParentOfHandle(Trace* trace, RoutineHandle other)
{
    co_await other;
    trace->Mark("waited");
}

Routine Failing(bool throwAtOnce)
{
    // With true the exception leaves before any suspension, while the routine is first being run;
    // with false it leaves from a later resumption. Both paths have to deliver it.
    if (!throwAtOnce)
        co_await Wait::NextFrame{};
    throw std::runtime_error("child failed");
}

Routine Catching(Trace* trace, bool throwAtOnce)
{
    try {
        co_await Failing(throwAtOnce);
        trace->Mark("not reached");
    } catch (const std::runtime_error& e) {
        trace->Mark(std::string("caught ") + e.what());
    }
}

class RoutineTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The base set-up resets the engine, so the owner has to be created after it.
        m_Owner = Engine::CreateGameObject("Owner")->AddComponent<Ticker>();
    }

    Ticker* m_Owner = nullptr;
    Trace m_Trace;
};

TEST_F(RoutineTest, ASecondOfScaledTimeAtHalfSpeedResumesOnTheTwentiethFrame)
{
    // Each frame adds 0.1 * 0.5 = 0.05 game seconds: 19 frames make 0.95, which is too little, and
    // the twentieth reaches 1.0.
    Engine::Time::SetTimeScale(0.5f);
    m_Owner->StartRoutine(WaitGameSeconds(&m_Trace, 1.0f));
    RunFrames(19, 0.1f);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"begin@0"}));
    RunFrames(1, 0.1f);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"begin@0", "end@20"}));
}

TEST_F(RoutineTest, WaitsResumeOnTheirFrames)
{
    struct Case {
        const char* Name;
        // A plain function pointer, so the lambdas in the table can capture nothing. They are not
        // coroutines themselves; they call one, which keeps its own copies of the arguments.
        Routine (*Make)(Trace*);
        float TimeScale;
        std::vector<std::string> Expected;
    };
    const Case cases[] = {
        {"three frames", [](Trace* t) { return WaitFrames(t, 3); }, 1.0f, {"frame@0", "frame@1", "frame@2", "done@3"}},
        {"zero seconds still waits a frame",
         [](Trace* t) { return WaitGameSeconds(t, 0.0f); },
         1.0f,
         {"begin@0", "end@1"}},
        {"half a second", [](Trace* t) { return WaitGameSeconds(t, 0.5f); }, 1.0f, {"begin@0", "end@5"}},
        {"stopped time never ends a game-time wait",
         [](Trace* t) { return WaitGameSeconds(t, 0.1f); },
         0.0f,
         {"begin@0"}},
        {"real time runs while game time stands", [](Trace* t) { return WaitRealSeconds(t, 0.3f); }, 0.0f, {"real@3"}},
        {"end of frame", [](Trace* t) { return WaitEndOfFrame(t); }, 1.0f, {"end of frame@1"}},
        {"fixed step", [](Trace* t) { return WaitFixedStep(t); }, 1.0f, {"fixed@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The expected frame numbers count from 0, so each row needs a fresh engine. The row also
        // makes its own owner instead of using m_Owner from before the reset.
        Engine::Reset();
        // In the stopped-time row the routine is still waiting when this trace goes out of scope.
        // No frame runs between that point and the next reset, so it isn't resumed with a dangling
        // pointer.
        Trace trace;
        Engine::Time::SetTimeScale(c.TimeScale);
        Engine::Time::SetFixedDeltaTime(0.1f);
        auto* owner = Engine::CreateGameObject("Owner")->AddComponent<Ticker>();
        owner->StartRoutine(c.Make(&trace));
        RunFrames(10, 0.1f);
        EXPECT_EQ(trace.Steps, c.Expected);
    }
}

TEST_F(RoutineTest, EndOfFrameAndFixedStepResumeAtTheirPlacesInTheFrame)
{
    // The step equals the default frame length of RunFrames, so the compared frame holds exactly
    // one fixed update.
    Engine::Time::SetFixedDeltaTime(0.1f);
    Engine::CreateGameObject("R")->AddComponent<Recorder>();
    // The first frame takes the Recorder past its start-up hooks, and the journal is then emptied,
    // so that only one ordinary frame is compared.
    RunFrames(1);
    TakeJournal();
    m_Owner->StartRoutine(WaitEndOfFrame(&m_Trace));
    m_Owner->StartRoutine(WaitFixedStep(&m_Trace));
    RunFrames(1);
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"R.OnFixedUpdate", "routine.FixedStep", "R.OnUpdate",
                                                       "R.OnLateUpdate", "routine.EndOfFrame"}));
}

TEST_F(RoutineTest, AConditionIsCheckedOncePerFrame)
{
    bool flag = false;
    m_Owner->StartRoutine(WaitUntil(&m_Trace, &flag));
    RunFrames(3);
    EXPECT_TRUE(m_Trace.Steps.empty());
    // Changing the flag resumes nothing by itself. The condition was false in frames 1 to 3 and is
    // found true in frame 4.
    flag = true;
    RunFrames(1);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"until@4"}));
}

TEST_F(RoutineTest, ARoutineAwaitedInPlaceRunsToItsEndFirst)
{
    RoutineHandle handle = m_Owner->StartRoutine(ParentInPlace(&m_Trace));
    EXPECT_TRUE(m_Owner->IsRoutineRunning(handle));
    RunFrames(3);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"parent begin@0", "child done@2", "parent end@2"}));
    EXPECT_FALSE(m_Owner->IsRoutineRunning(handle));
}

TEST_F(RoutineTest, ARoutineCanWaitForAnotherByHandle)
{
    RoutineHandle child = m_Owner->StartRoutine(Child(&m_Trace, 3));
    auto* other = Engine::CreateGameObject("Other")->AddComponent<Ticker>();
    // The waiter belongs to another object than the routine it waits for, yet both finish in frame
    // 3.
    other->StartRoutine(ParentOfHandle(&m_Trace, child));
    RunFrames(5);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"child done@3", "waited@3"}));
}

TEST_F(RoutineTest, WaitingForAStoppedOrFinishedRoutineGoesOn)
{
    RoutineHandle child = m_Owner->StartRoutine(Child(&m_Trace, 5));
    m_Owner->StartRoutine(ParentOfHandle(&m_Trace, child));
    RunFrames(1);
    // No frame runs between the stop and the check, so the stop itself must let the waiter go on.
    m_Owner->StopRoutine(child);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"waited@1"}));
    // The handle now names a routine that has ended, so this one gets through its wait inside
    // StartRoutine and marks frame 1 again.
    m_Owner->StartRoutine(ParentOfHandle(&m_Trace, child));
    EXPECT_EQ(m_Trace.Steps.back(), "waited@1");
    EXPECT_EQ(m_Trace.Steps.size(), 2u);
}

TEST_F(RoutineTest, AnExceptionReachesTheRoutineThatAwaitsIt)
{
    for (bool atOnce : {true, false}) {
        SCOPED_TRACE(atOnce ? "thrown before the first wait" : "thrown after a frame");
        m_Trace.Steps.clear();
        m_Owner->StartRoutine(Catching(&m_Trace, atOnce));
        RunFrames(2);
        ASSERT_EQ(m_Trace.Steps.size(), 1u);
        // The second pass starts in a later frame than the first, so only the text before the '@'
        // is compared.
        EXPECT_EQ(m_Trace.Steps[0].substr(0, m_Trace.Steps[0].find('@')), "caught child failed");
    }
    // An exception caught by the awaiting routine must not be logged as well.
    EXPECT_EQ(Engine::Console::ErrorCount(), 0u);
}

TEST_F(RoutineTest, AnExceptionNobodyAwaitsIsLogged)
{
    m_Owner->StartRoutine(Failing(false));
    RunFrames(2);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "ended with an exception: child failed"));
}

TEST_F(RoutineTest, AStoppedRoutineNeverResumes)
{
    bool destroyed = false;
    bool finished = false;
    RoutineHandle handle = m_Owner->StartRoutine(Guarded(&destroyed, &finished));
    // A frame is now worth 0.1 * 100 = 10 game seconds. The 20 frames below make 200, twice the
    // wait, so a routine that was still alive would have set finished.
    Engine::Time::SetTimeScale(100.0f);
    m_Owner->StopRoutine(handle);
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(m_Owner->IsRoutineRunning(handle));
    RunFrames(20);
    EXPECT_FALSE(finished);
    // Stopping a handle whose routine is already gone must have no effect.
    m_Owner->StopRoutine(handle);
}

TEST_F(RoutineTest, RoutinesEndWithTheirOwnerOrItsActivation)
{
    struct Case {
        const char* Name;
        void (*End)(Ticker&);
        // False only for the disabled component: its routines keep running, unlike those of a
        // deactivated object.
        bool Stops;
    };
    const Case cases[] = {
        {"owner destroyed now", [](Ticker& t) { Engine::DestroyNow(&t); }, true},
        {"owner destroyed at the end of the frame", [](Ticker& t) { Engine::Destroy(&t); }, true},
        {"object destroyed", [](Ticker& t) { Engine::DestroyNow(&t.GetGameObject()); }, true},
        {"object deactivated", [](Ticker& t) { t.GetGameObject().SetActive(false); }, true},
        {"component disabled", [](Ticker& t) { t.SetEnabled(false); }, false},
        {"all stopped", [](Ticker& t) { t.StopAllRoutines(); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        auto* owner = Engine::CreateGameObject("Owner")->AddComponent<Ticker>();
        bool destroyed = false;
        bool finished = false;
        RoutineHandle handle = owner->StartRoutine(Guarded(&destroyed, &finished));
        // End may destroy the owner or its object, so from here on the object is reached through
        // this reference and not through owner.
        Engine::ObjectRef<Engine::GameObject> object(&owner->GetGameObject());
        c.End(*owner);
        // Destroy acts at the end of the frame, so that row needs one frame before its result
        // shows.
        RunFrames(1);
        EXPECT_EQ(destroyed, c.Stops);
        // The world is asked directly, because the owner that would answer IsRoutineRunning may no
        // longer exist.
        EXPECT_EQ(Engine::Detail::World::Instance().Routines().IsRunning(handle.Id), !c.Stops);
        // The routine refers to this iteration's flags: end it with them.
        Engine::DestroyNow(object.Get());
        EXPECT_TRUE(destroyed);
        EXPECT_FALSE(finished);
    }
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveObject)
{
    m_Owner->GetGameObject().SetActive(false);
    bool destroyed = false;
    bool finished = false;
    RoutineHandle handle = m_Owner->StartRoutine(Guarded(&destroyed, &finished));
    EXPECT_FALSE(handle.IsValid());
    // Its body never began.
    EXPECT_FALSE(destroyed);
    RunFrames(3);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "not active in the scene"));
}

// The handle comes by pointer because StartRoutine returns it only after the body has run to its
// first wait. That wait lets the test store the handle before it is read here.
Routine StopsItself(Ticker* owner, RoutineHandle* self, Trace* trace)
{
    co_await Wait::NextFrame{};
    owner->StopRoutine(*self);
    trace->Mark("after stop");
    co_await Wait::NextFrame{};
    trace->Mark("never");
}

Routine DestroysItsOwner(Ticker* owner, Trace* trace)
{
    co_await Wait::NextFrame{};
    // The owner pointer dangles after this call; the rest of the body may use only the trace,
    // which belongs to the test.
    Engine::DestroyNow(&owner->GetGameObject());
    trace->Mark("rest of the step runs");
    co_await Wait::NextFrame{};
    trace->Mark("never");
}

TEST_F(RoutineTest, StoppingFromInsideTakesEffectAtTheNextWait)
{
    // This variable must be declared before the routine starts, since the routine is given its
    // address.
    RoutineHandle self;
    self = m_Owner->StartRoutine(StopsItself(m_Owner, &self, &m_Trace));
    auto* other = Engine::CreateGameObject("Other")->AddComponent<Ticker>();
    other->StartRoutine(DestroysItsOwner(other, &m_Trace));
    RunFrames(4);
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"after stop@1", "rest of the step runs@1"}));
}

class CountdownOperation : public Engine::AsyncOperation {
public:
    explicit CountdownOperation(int steps)
        : m_Steps(steps)
    { }

protected:
    void Step() override
    {
        // Launched with 3, the first two steps leave 2 and 1 and report half progress; the third
        // reaches 0 and completes.
        if (--m_Steps <= 0)
            Complete();
        else
            SetProgress(0.5f);
    }

private:
    int m_Steps;
};

// The shared pointer is taken by value, so the routine's frame keeps the operation alive during
// the wait.
Routine WaitOperation(Trace* trace, std::shared_ptr<CountdownOperation> operation)
{
    co_await operation;
    trace->Mark("operation done");
}

TEST_F(RoutineTest, ARoutineCanWaitForAnAsynchronousOperation)
{
    auto operation = Engine::AsyncOperation::Launch<CountdownOperation>(3);
    int completions = 0;
    operation->OnCompleted([&](Engine::AsyncOperation&) { ++completions; });
    m_Owner->StartRoutine(WaitOperation(&m_Trace, operation));
    RunFrames(2);
    EXPECT_FALSE(operation->IsDone());
    EXPECT_FLOAT_EQ(operation->Progress(), 0.5f);
    RunFrames(1);
    EXPECT_TRUE(operation->IsDone());
    // The waiter goes on in the very frame in which the operation completes, without a frame of
    // delay.
    EXPECT_EQ(m_Trace.Steps, (std::vector<std::string>{"operation done@3"}));
    EXPECT_EQ(completions, 1);
    // Awaiting one that is done goes straight on.
    m_Owner->StartRoutine(WaitOperation(&m_Trace, operation));
    EXPECT_EQ(m_Trace.Steps.back(), "operation done@3");
}

}
}
