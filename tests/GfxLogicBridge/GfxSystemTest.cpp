/*
 * Drives the bridge between a graphics side and a logic side through whole frames and checks what
 * crosses it, in which order and when. Work for the graphics side is queued by any call and runs
 * in Frame(); work for the logic side runs in RunLogic(), and is accepted only once InstallLogic()
 * has been called. Handlers therefore write into local lists, which the tests compare after the
 * matching step. Time, input and scene loads are staged by the tests, so a check can be pinned to
 * one particular frame. The last groups of tests cover Release, which must cut off queued work,
 * handlers and state of the launch before it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Profiler.h"
#include "Platform/Engine/Input/Input.h"
#include "Support/BridgeFixture.h"

using namespace BridgeTests;

namespace {

class GfxSystemTest : public BridgeFixture { };

// A receiver that refuses every message.
struct Refuser final : Engine::Component {
    // Messages find the method by this string, so it has to equal the "Hit" that the tests send.
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Hit", &Refuser::Hit); }
    void Hit(int) { throw InvalidOperationException("refused"); }
};

// Notes each accepted message as object name and value, so "A" receiving 1 adds "A:1". All
// instances write to one list, which makes the order of delivery across objects visible.
struct Receiver final : Engine::Component {
    static void DeclareMethods(Engine::MethodTable& methods) { methods.Add("Hit", &Receiver::Hit); }
    void Hit(int v)
    {
        if (v < 0)
            throw InvalidOperationException("refused");
        Got().push_back(GetGameObject().Name() + ":" + std::to_string(v));
    }
    static std::vector<std::string>& Got()
    {
        // The list lives as long as the process, so a test has to clear it before it sends
        // anything.
        static std::vector<std::string> s;
        return s;
    }
};

TEST_F(GfxSystemTest, AFrameRunsAtMost4096ActionsInPostingOrder)
{
    std::vector<int> ran;
    // One frame takes 4096 of these and leaves 5000 - 4096 = 904 for the second. The values equal
    // their posting index, so the last loop finds a lost, repeated or swapped action at its
    // position.
    for (int i = 0; i < 5000; ++i)
        GfxSystem::QueueGfxAction(MyAction<int>([&ran](int v) { ran.push_back(v); }), i);

    Frame();
    ASSERT_EQ(ran.size(), 4096u);
    Frame();
    ASSERT_EQ(ran.size(), 5000u);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
}

TEST_F(GfxSystemTest, CallsTowardsTheLogicAreDroppedSilentlyBeforeTheInvokerIsInstalled)
{
    bool ran = false;
    LogicSystem::QueueLogicAction(MyAction<int>([&ran](int) { ran = true; }), 1);
    LogicSystem::PublishLogicEvent("ge_request", "lobby", {});
    Gfx().CallLogicLog("dropped");
    LogicSystem::SendStoryMessage("reachenemy");
    // Nothing is held back for later: the queue is still empty after four calls of different
    // kinds.
    EXPECT_EQ(m_Logic.CurActionNum(), 0);

    // Installing the invoker now and running the logic would expose a call that had been kept
    // somewhere and replayed.
    InstallLogic();
    RunLogic();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(m_Notification.Snapshot().empty());
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(GfxSystemTest, PublicationAndQueuedCallsReachTheLogicInPostingOrder)
{
    InstallLogic();
    std::vector<std::string> order;
    GfxSystem::EventChannelForLogic().Subscribe(
        "ge_request", "lobby", MyAction<int>([&order](int v) { order.push_back("publish " + std::to_string(v)); }));
    // The publication and the plain action share one queue. If the event were handed to its
    // subscribers directly, "publish 3" would already be in the list at the check before RunLogic.
    LogicSystem::PublishLogicEvent("ge_request", "lobby", MakeArgs(3));
    LogicSystem::QueueLogicAction(MyAction<std::string>([&order](std::string s) { order.push_back(s); }), "queued");
    EXPECT_TRUE(order.empty());
    RunLogic();
    EXPECT_EQ(order, (std::vector<std::string>{"publish 3", "queued"}));
    // The publication on the logic channel also writes one info line; the plain queued action
    // writes none.
    EXPECT_EQ(LogLines(Log_Type::LT_Info), (std::vector<std::string>{"[Info]:Publish ge_request lobby"}));
}

TEST_F(GfxSystemTest, InitSetsTheLogFlagsOfTheTwoChannels)
{
    EXPECT_TRUE(GfxSystem::EventChannelForLogic().RunInLogicThread());
    EXPECT_FALSE(Gfx().EventChannelForGfx().RunInLogicThread());
}

TEST_F(GfxSystemTest, GraphicsEventsArePublishedOnTheMainThreadInTheActionStep)
{
    std::vector<std::string> heard;
    Gfx().EventChannelForGfx().Subscribe("ge_result", "ui",
                                         MyAction<int>([&heard](int v) { heard.push_back(std::to_string(v)); }));
    GfxSystem::PublishGfxEvent("ge_result", "ui", MakeArgs(5));
    // Publishing only queues the event, so a caller can't count on its handlers having run when
    // the call returns.
    EXPECT_TRUE(heard.empty());
    Frame();
    EXPECT_EQ(heard, (std::vector<std::string>{"5"}));
}

// A topic's values travel as they are; on the main thread a position is
// boxed in a box kept from one publication to the next, whichever topic used
// it before: every handler, typed or by name, hears the values of its own
// publication, in posting order, within a frame and in the next.
TEST_F(GfxSystemTest, PostedPositionsReachTheHandlersAsEachWasPosted)
{
    using V = ScriptRuntime::Vector3;
    std::vector<std::string> heard;
    // Whole numbers keep the expected texts short: V(1, 2, 3) becomes "1,2,3".
    const auto text = [](const V& v) {
        return std::to_string(int(v.X)) + "," + std::to_string(int(v.Y)) + "," + std::to_string(int(v.Z));
    };
    GfxEventChannel& channel = Gfx().EventChannelForGfx();
    channel.Subscribe(GfxTopics::MovePlayer, [&](std::int32_t actor, const V& at, float dir) {
        heard.push_back("move " + std::to_string(actor) + " " + text(at) + " " + std::to_string(int(dir)));
    });
    channel.Subscribe("move_player", "control", MyAction<std::int32_t, V, float>([&](std::int32_t actor, V at, float) {
                          heard.push_back("named " + std::to_string(actor) + " " + text(at));
                      }));
    channel.Subscribe(GfxTopics::GeScreenTipAligned, [&](const std::string& tip, UIScreenTipPosEnum, const V& at) {
        heard.push_back("tip " + tip + " " + text(at));
    });
    const auto tipPos = static_cast<UIScreenTipPosEnum>(1);
    // The tip sits between two moves of the same frame, so a position box shared by the topics is
    // refilled for each of them. A box that kept its old content, or was filled at posting time,
    // would show a wrong position in one of the later lines.
    GfxSystem::PublishGfxEvent(GfxTopics::MovePlayer, 1, V(1, 2, 3), 10.0f);
    GfxSystem::PublishGfxEvent(GfxTopics::GeScreenTipAligned, std::string("a"), tipPos, V(4, 5, 6));
    GfxSystem::PublishGfxEvent(GfxTopics::MovePlayer, 2, V(7, 8, 9), 20.0f);
    Frame();
    GfxSystem::PublishGfxEvent(GfxTopics::MovePlayer, 3, V(0, 0, 1), 30.0f);
    Frame();
    // For each move the typed handler comes before the named one, which is the order in which they
    // subscribed.
    EXPECT_EQ(heard, (std::vector<std::string>{"move 1 1,2,3 10", "named 1 1,2,3", "tip a 4,5,6", "move 2 7,8,9 20",
                                               "named 2 7,8,9", "move 3 0,0,1 30", "named 3 0,0,1"}));
}

TEST_F(GfxSystemTest, TheTickRunsSyncInputLoadingResourcesThenActions)
{
    InstallLogic();
    std::vector<std::string> steps;
    // Sync: a record the logic moved.
    Engine::GameObject* mover = Engine::CreateGameObject("Mover");
    // The test loads scenes, and the object has to survive them to be looked at in the last frame.
    Engine::KeepAcrossSceneLoads(*mover);
    auto info = std::make_shared<SharedGameObjectInfo>();
    Gfx().Objects().RememberGameObject(1, mover, info);
    info->X = 5.0f;
    info->DataChangedByLogic = true;
    // Declared before the callbacks because they capture it by reference; it gets its object only
    // after the loading-bar scene has been read.
    Engine::GameObject* expiring = nullptr;
    // Loading: the loading-bar scene finishes loading within the frame.
    Gfx().Loading().SetLoadingBarScene("empty");
    // The callback runs inside the loading step and records which other steps have left their mark
    // by then: the moved object, the mouse position and the returned instance.
    Gfx().Loading().SetOnBeforeLoadScene(BeforeLoadSceneDelegation([&](std::string, std::string, int) {
        steps.push_back(StringFormat("loading sync={0} input={1} resources={2}",
                                     mover->GetTransform().Position().x == 5.0f, Gfx().Input().CurMousePos().x == 40.0f,
                                     !ResourceManager::Instance().IsUsed(expiring)));
    }));
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 999, nullptr, {});
    Frame();  // starts the load
    // Loading pauses the sync: end the loading flag so that both run in one frame.
    Gfx().Loading().EndLoading();
    Frame();  // the loading-bar scene is read
    // Resource take-back: an instance whose recycle time passes in the next frame.
    expiring = ResourceSystem::NewObject("Prefabs/Box", 0.001f);
    ASSERT_NE(expiring, nullptr);
    Engine::KeepAcrossSceneLoads(*expiring);
    // Raising the flag again and putting the object back at zero makes x == 5 proof of a sync in
    // the coming frame, not a leftover from an earlier one.
    info->DataChangedByLogic = true;
    mover->GetTransform().SetPosition(Engine::Vector3::Zero());
    // The movement is queued as one closed input frame, so the next Frame() is the one that reads
    // it.
    Engine::Input::QueueMouseMove(Engine::Vector2(40.0f, 2.0f));
    Engine::Input::EndQueuedFrame();
    GfxSystem::QueueGfxAction(MyAction<>([&] {
        steps.push_back(StringFormat("actions sync={0} input={1} resources={2}",
                                     mover->GetTransform().Position().x == 5.0f, Gfx().Input().CurMousePos().x == 40.0f,
                                     !ResourceManager::Instance().IsUsed(expiring)));
    }));
    Frame();
    // In the loading step the instance is still in use, hence resources=False; by the time the
    // actions run it has been taken back. Sync and input are done in both lines, which fixes the
    // order of all five steps.
    EXPECT_EQ(steps, (std::vector<std::string>{"loading sync=True input=True resources=False",
                                               "actions sync=True input=True resources=True"}));
}

// The clock stands still between the steps: a slow first frame on a loaded
// machine must not move the report's window.
TEST_F(GfxSystemTest, TheTenSecondReportNamesAWaitingQueue)
{
    // This first frame sets the start of the ten-second window at 100000.
    TimeUtility::FreezeLocalMilliseconds(100000);
    Frame();
    for (int i = 0; i < 5000; ++i)
        GfxSystem::QueueGfxAction(MyAction<>([] {}));
    ConsoleRecorder::Lines().clear();
    // Exactly 10000 ms have passed, which is not yet enough: the report needs more than the
    // interval. This frame still runs 4096 of the 5000 actions.
    TimeUtility::FreezeLocalMilliseconds(110000);
    Frame();
    EXPECT_TRUE(Console().empty());
    TimeUtility::FreezeLocalMilliseconds(110001);
    Frame();
    ASSERT_FALSE(Console().empty());
    // The count is taken before the frame's own actions run, so it shows the 5000 - 4096 = 904
    // left by the frame before.
    EXPECT_EQ(Console()[0], "GfxSystem.Tick actionNum:904");
}

// At each ten-second check, whatever the queue holds, a pool of more than
// 1,024 idle records is emptied wholly and one of 1,024 or fewer is kept; the
// queue's count is written only above 10 waiting actions.  Between checks
// nothing is emptied.
TEST_F(GfxSystemTest, TheTenSecondCheckEmptiesEachPoolAboveTheBound)
{
    struct Case {
        int idle;     // idle records in the pool at the check
        int waiting;  // actions waiting at the check
        int left;     // idle records the check leaves
    };
    // The idle counts lie on both sides of the pool bound (1024 kept, 1025 emptied) and the
    // waiting counts on both sides of the report bound (10 silent, 11 written). The last case has
    // a report but a small pool, which shows that the two decisions don't depend on each other.
    const Case cases[] = {{1024, 0, 1024}, {1025, 0, 0}, {3000, 11, 0}, {1025, 10, 0}, {200, 11, 200}};
    const std::string poolLine =
        "GfxActionQueue ActionPool ClientConcurrentObjectPool<ClientConcurrentPoolAllocatedAction> buffered ";
    // Asks the queue for its pool lines and adds the prefix that the console report carries, so
    // that both can be compared with poolLine.
    auto pooled = [this] {
        std::vector<std::string> lines;
        Gfx().GfxInvoker().DebugPoolCount(
            MyAction<std::string>([&lines](std::string line) { lines.push_back("GfxActionQueue " + line); }));
        return lines;
    };
    std::int64_t now = 100000;
    TimeUtility::FreezeLocalMilliseconds(now);
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.idle << " idle, " << c.waiting << " waiting");
        // What the case before left in the pool would add to the idle count, so each case starts
        // from an empty one.
        Gfx().GfxInvoker().ClearPool(0);
        // Records for all, back in the pool once run; the waiting ones take theirs out again.
        for (int i = 0; i < c.idle + c.waiting; ++i)
            GfxSystem::QueueGfxAction(MyAction<int>([](int) {}), i);
        // At most 3000 + 11 = 3011 actions wait here, below the 4096 a frame can run, so all
        // records are back in the pool afterwards.
        Frame();
        for (int i = 0; i < c.waiting; ++i)
            GfxSystem::QueueGfxAction(MyAction<int>([](int) {}), i);
        ASSERT_EQ(pooled(), std::vector<std::string>{poolLine + std::to_string(c.idle) + " objects"});

        ConsoleRecorder::Lines().clear();
        // The frame runs the waiting actions although no check is due, so their records return:
        // for {3000, 11} the pool grows from 3000 to 3011.
        TimeUtility::FreezeLocalMilliseconds(now + 10000);
        Frame();  // not past the interval yet
        EXPECT_TRUE(Console().empty());
        EXPECT_EQ(pooled(), std::vector<std::string>{poolLine + std::to_string(c.idle + c.waiting) + " objects"});
        // The frame above used up the waiting actions. Posting them again brings the pool down to
        // c.idle and the queue up to c.waiting, the state the case describes for the check.
        for (int i = 0; i < c.waiting; ++i)
            GfxSystem::QueueGfxAction(MyAction<int>([](int) {}), i);

        // One millisecond past the interval makes the check due, and this time becomes the start
        // of the next case's window.
        now += 10001;
        TimeUtility::FreezeLocalMilliseconds(now);
        Frame();
        std::vector<std::string> report;
        if (c.waiting > 10)
            report.push_back(StringFormat("GfxSystem.Tick actionNum:{0}", c.waiting));
        // The pool line gives the count found at the check, before any emptying: 3000 for {3000,
        // 11}, although none of those records remains.
        report.push_back(poolLine + std::to_string(c.idle) + " objects");
        EXPECT_EQ(Console(), report);
        // The check comes before the frame's actions, whose records then go back.
        EXPECT_EQ(pooled(), std::vector<std::string>{poolLine + std::to_string(c.left + c.waiting) + " objects"});
    }
}

// A step of the tick that throws leaves the tick: the steps after it wait
// for the next frame, which runs them all again from the start.
TEST_F(GfxSystemTest, AStepThatThrowsLeavesTheRestOfItsFrameToTheNext)
{
    int throws = 1;
    Gfx().Loading().SetLoadingBarScene("empty");
    Gfx().Loading().SetOnBeforeLoadScene(BeforeLoadSceneDelegation([&throws](std::string, std::string, int) {
        // The counter is compared before it drops, so the first call throws and leaves 0, and
        // later calls pass.
        if (throws-- > 0)
            throw InvalidOperationException("before load");
    }));
    GfxSystem::Instance().Loading().LoadScene("Battle", 1, 999, nullptr, {});
    Frame();  // the load starts in the action step
    Frame();  // the loading-bar scene loads; the loading step finds it done in the next frame
    // Still 1 means that the callback hasn't run yet, so the throw is certain to fall into the
    // frame below.
    ASSERT_EQ(throws, 1);
    // Behind the loading step: an instance whose recycle time passes in the next frame, and a queued action.
    Engine::GameObject* expiring = ResourceSystem::NewObject("Prefabs/Box", 0.001f);
    ASSERT_NE(expiring, nullptr);
    Engine::KeepAcrossSceneLoads(*expiring);
    int ran = 0;
    GfxSystem::QueueGfxAction(MyAction<>([&ran] { ++ran; }));
    // Clearing the samples here lets the counts below cover just the failing frame and the one
    // after it.
    Engine::Profiler::Reset();

    // The engine frame and the tick are called separately so that EXPECT_THROW sees the exception
    // leave Tick itself.
    Engine::RunFrame(0.02f);
    EXPECT_THROW(GfxSystem::Tick(), InvalidOperationException);
    EXPECT_EQ(throws, 0);
    // The samples that were open when the exception passed have to be closed on the way out, or
    // the next frame's samples would be nested under them.
    EXPECT_EQ(Engine::Profiler::OpenDepth(), 0);
    // No sample under these names means that the steps behind the loading step were not even
    // entered.
    EXPECT_FALSE(Engine::Profiler::Find("ResourceManager.Tick").has_value());
    EXPECT_FALSE(Engine::Profiler::Find("GfxSystem.HandleActions").has_value());
    EXPECT_TRUE(ResourceManager::Instance().IsUsed(expiring));
    EXPECT_EQ(ran, 0);

    Frame();
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(ResourceManager::Instance().IsUsed(expiring));
    ASSERT_TRUE(Engine::Profiler::Find("GfxSystem.Tick").has_value());
    // Tick was entered in both frames and counts 2, the failed one included; the action step was
    // reached only in the second and counts 1.
    EXPECT_EQ(Engine::Profiler::Find("GfxSystem.Tick")->Count, 2u);
    EXPECT_EQ(Engine::Profiler::Find("GfxSystem.HandleActions")->Count, 1u);
}

TEST_F(GfxSystemTest, GraphicsLogLinesReachTheConsoleAsWritten)
{
    GfxSystem::GfxLog("line {0}", 1);
    LogicSystem::GfxLog("brace {0} {{not a format}}", 2);
    // The placeholder has no argument to fill it. With no logic callback set the line vanishes
    // without a format error or a console line.
    LogicSystem::LogicLog("ignored {5}");
    Frame();
    // The order is not that of the calls: the line sent through LogicSystem comes out ahead of the
    // one GfxSystem was given first. Doubled braces come out as single ones.
    EXPECT_EQ(Console(), (std::vector<std::string>{"brace 2 {not a format}", "line 1"}));

    ConsoleRecorder::Lines().clear();
    // Braces inside an argument are text: "{x}" is put in as it stands and not read as another
    // placeholder.
    GfxSystem::GfxErrorLog("bad {0}", MakeArgs(std::string("{x}")));
    Frame();
    EXPECT_EQ(Console(), (std::vector<std::string>{"bad {x}"}));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "bad {x}"));
}

TEST_F(GfxSystemTest, LogicLogLinesTravelUnformattedToTheLogicCallback)
{
    std::vector<std::string> lines;
    GfxSystem::SetLogicLogCallback(
        MyAction<bool, std::string, ObjectArray>([&lines](bool isError, std::string format, ObjectArray args) {
            // The format is passed here as an argument, so its own "{0}" stays visible in the
            // result and shows that nobody filled it in on the way.
            lines.push_back(StringFormat("{0} {1} {2}", isError, format, static_cast<int>(args.size())));
        }));
    InstallLogic();
    Gfx().CallLogicLog("Begin LoadScene:{0}", MakeArgs(std::string("Battle")));
    Gfx().CallLogicErrorLog("id={0} obj can't find!", MakeArgs(3));
    RunLogic();
    EXPECT_EQ(lines, (std::vector<std::string>{"False Begin LoadScene:{0} 1", "True id={0} obj can't find! 1"}));
}

TEST_F(GfxSystemTest, AFailingActionLeavesTheRestForTheNextFrame)
{
    std::vector<int> ran;
    GfxSystem::QueueGfxAction(MyAction<>([] { throw InvalidOperationException("bad action"); }));
    GfxSystem::QueueGfxAction(MyAction<>([&ran] { ran.push_back(2); }));
    // The throwing action ends this frame's run and is not tried again; the second frame goes on
    // with the action behind it.
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{2}));
    EXPECT_FALSE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(GfxSystemTest, GesturesAreRecordedAndFingerEventsRelayedAtOnce)
{
    InstallLogic();
    std::vector<std::string> relayed;
    GfxSystem::OnFingerDown +=
        FingerStatus([&relayed](std::shared_ptr<GestureArgs> e) { relayed.push_back("down " + e->name); });
    GfxSystem::OnFingerUp +=
        FingerStatus([&relayed](std::shared_ptr<GestureArgs> e) { relayed.push_back("up " + e->name); });
    std::vector<int> logicCodes;
    Gfx().Input().ListenTouch(
        0, MyAction<int, std::shared_ptr<GestureArgs>>(
               [&logicCodes](int code, std::shared_ptr<GestureArgs>) { logicCodes.push_back(code); }));

    for (const char* name : {"OnFingerDown", "OnFingerMove", "OnFingerUp"}) {
        auto e = std::make_shared<GestureArgs>();
        e->name = name;
        // The position depends on what has been relayed so far. Down gets 1 and is relayed at
        // once, so Move gets 2; Move is not relayed, so Up gets 2 as well.
        e->positionX = static_cast<float>(relayed.size() + 1);
        LogicSystem::FireGestureEvent(e);
    }
    // A null gesture is ignored: it adds neither a relayed entry nor a fourth code for the logic
    // listener.
    LogicSystem::FireGestureEvent(nullptr);
    EXPECT_EQ(relayed, (std::vector<std::string>{"down OnFingerDown", "up OnFingerUp"}));
    EXPECT_EQ(Gfx().Input().LastTouchPos().x, 2.0f);
    RunLogic();
    // The listener hears all three gestures, the move included, but only when the logic runs,
    // unlike the finger events above.
    EXPECT_EQ(logicCodes, (std::vector<int>{0, 0, 0}));

    auto joy = std::make_shared<GestureArgs>();
    joy->towards = -1.0f;
    joy->airWelGamePosZ = 3.0f;
    // No frame lies between this call and the checks: the joystick values are stored directly.
    LogicSystem::SetJoystickInfo(joy);
    EXPECT_EQ(Gfx().Input().CurJoyDir(), -1.0f);
    EXPECT_EQ(Gfx().Input().CurJoyTargetPos().z, 3.0f);
}

// A touch goes to the handler that listened when it was fired, even when
// another takes its place before the logic thread runs it, and a handler that
// fails is named in the error line as the handler names itself.
TEST_F(GfxSystemTest, ATouchRunsTheHandlerItWasFiredForAndNamesItWhenItFails)
{
    struct Listener {
        std::vector<std::string>* Calls;
        void OnTouch(int code, std::shared_ptr<GestureArgs> e)
        {
            Calls->push_back("first " + std::to_string(code) + " " + e->name);
            throw InvalidOperationException("touch refused");
        }
    };
    InstallLogic();
    std::vector<std::string> calls;
    Listener listener{&calls};
    using TouchHandler = MyAction<int, std::shared_ptr<GestureArgs>>;
    // The handler is bound to the address of a local object, which has to exist until RunLogic has
    // called it. The name given here is the one the error line must contain.
    Gfx().Input().ListenTouch(0, TouchHandler::Bind(&listener, &Listener::OnTouch, "OnTouch"));
    auto e = std::make_shared<GestureArgs>();
    e->name = "OnFingerMove";
    LogicSystem::FireGestureEvent(e);
    // Replacing the handler before the logic runs separates the two possible lookups: choosing it
    // at run time would send both touches to the second handler.
    Gfx().Input().ListenTouch(0, TouchHandler([&calls](int code, std::shared_ptr<GestureArgs> gesture) {
                                  calls.push_back("second " + std::to_string(code) + " " + gesture->name);
                              }));
    LogicSystem::FireGestureEvent(e);
    RunLogic();
    // The exception of the first handler doesn't keep the second touch from being delivered within
    // the same RunLogic call.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 0 OnFingerMove", "second 0 OnFingerMove"}));
    const std::vector<std::string> errors = LogLines(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("OnTouch"), std::string::npos) << errors[0];
    EXPECT_NE(errors[0].find("touch refused"), std::string::npos) << errors[0];
}

TEST_F(GfxSystemTest, AReleasedBridgeCallsNoHandlerOfTheOldLaunch)
{
    InstallLogic();
    std::vector<std::string> called;
    // Makes a handler that notes its own label. The label is copied into it, while the list is
    // shared by reference and outlives the calls below.
    auto note = [&called](std::string what) { return MyAction<>([&called, what] { called.push_back(what); }); };
    GfxSystem::EventChannelForLogic().Subscribe("ge_request", "lobby", note("logic channel"));
    Gfx().EventChannelForGfx().Subscribe("ge_result", "ui", note("graphics channel"));
    GfxSystem::SetLogicLogCallback(MyAction<bool, std::string, ObjectArray>(
        [&called](bool, std::string, ObjectArray) { called.push_back("logic log"); }));
    Gfx().Input().ListenTouch(0, MyAction<int, std::shared_ptr<GestureArgs>>(
                                     [&called](int, std::shared_ptr<GestureArgs>) { called.push_back("touch"); }));
    GfxSystem::OnFingerDown += FingerStatus([&called](std::shared_ptr<GestureArgs>) { called.push_back("finger"); });
    Gfx().Loading().SetOnAfterLoadScene(
        AfterLoadSceneDelegation([&called](std::string, int) { called.push_back("after load"); }));
    Engine::GameObject* obj = Engine::CreateGameObject("Registered");
    Gfx().Objects().RememberGameObject(4, obj, std::make_shared<SharedGameObjectInfo>());
    GfxSystem::Instance().Objects().MarkPlayerSelf(4);
    Frame();

    // Work of the old launch still on its way when the launch ends.
    GfxSystem::QueueGfxAction(note("queued action"));
    GfxSystem::PublishGfxEvent("ge_result", "ui");
    LogicSystem::PublishLogicEvent("ge_request", "lobby", {});
    GfxSystem::Release();

    // Both sides get a chance to run what was queued before the release; an entry in the list
    // would name the path that survived.
    Frame();
    RunLogic();
    auto finger = std::make_shared<GestureArgs>();
    finger->name = "OnFingerDown";
    LogicSystem::FireGestureEvent(finger);
    Gfx().CallLogicLog("after release");
    LogicSystem::PublishLogicEvent("ge_request", "lobby", {});
    // After a release, calls towards the logic are dropped as they are before the invoker is
    // installed, so nothing is waiting.
    EXPECT_EQ(m_Logic.CurActionNum(), 0);
    RunLogic();
    // The streamed text is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(called.empty()) << called.front();
    EXPECT_EQ(Gfx().Objects().RegisteredCount(), 0);
    EXPECT_EQ(LogicSystem::PlayerSelf(), nullptr);
    // Scene objects are the engine's: they stay.
    EXPECT_FALSE(obj->IsDestroyed() || obj->IsDestroyPending());
}

TEST_F(GfxSystemTest, InitAfterReleaseStartsClean)
{
    int heard = 0;
    Gfx().EventChannelForGfx().Subscribe("ge_result", "ui", MyAction<>([&heard] { ++heard; }));
    GfxSystem::Release();
    GfxSystem::Release();  // twice is harmless
    GfxSystem::Init();
    InstallLogic();
    EXPECT_TRUE(GfxSystem::EventChannelForLogic().RunInLogicThread());
    EXPECT_FALSE(Gfx().EventChannelForGfx().RunInLogicThread());

    // The new launch subscribes again; each handler runs once.
    Gfx().EventChannelForGfx().Subscribe("ge_result", "ui", MyAction<>([&heard] { heard += 10; }));
    std::vector<std::string> order;
    GfxSystem::EventChannelForLogic().Subscribe("ge_request", "lobby",
                                                MyAction<int>([&order](int v) { order.push_back(std::to_string(v)); }));
    GfxSystem::PublishGfxEvent("ge_result", "ui");
    GfxSystem::GfxLog("line {0}", 2);
    LogicSystem::PublishLogicEvent("ge_request", "lobby", MakeArgs(7));
    // The object is requested through the queue and can be looked up only after Frame().
    GfxSystem::Instance().Objects().CreateGameObjectForAttach(1, "Prefabs/Box");
    Frame();
    RunLogic();
    EXPECT_EQ(heard, 10);
    EXPECT_EQ(order, (std::vector<std::string>{"7"}));
    EXPECT_EQ(Console(), (std::vector<std::string>{"line 2"}));
    EXPECT_NE(Gfx().Objects().GetGameObject(1), nullptr);
}

TEST_F(GfxSystemTest, AReleaseForgetsTheLoadingAndInputStateOfTheOldLaunch)
{
    InstallLogic();
    std::vector<int> keys;
    Gfx().Input().ListenKeyboard(
        static_cast<int>(Engine::KeyCode::Space),
        MyAction<int, int>([&keys](int code, int state) { keys.push_back(code * 10 + state); }));
    Engine::Input::QueueKeyDown(Engine::KeyCode::Space);
    Gfx().Loading().SetLoadingBarScene("Bar");
    Gfx().Loading().BeginLoading();
    Gfx().Loading().UpdateLoadingProgress(0.5f);
    Gfx().Loading().UpdateLoadingTip("tip");
    Gfx().Loading().UpdateVersionInfo("1.0.2");
    auto touch = std::make_shared<GestureArgs>();
    touch->positionX = 5.0f;
    touch->gamePosZ = 2.0f;
    Gfx().Input().OnGesture(touch);
    auto joy = std::make_shared<GestureArgs>();
    joy->towards = 1.5f;
    joy->airWelGamePosX = 4.0f;
    Gfx().Input().SetJoystickInfo(joy);
    Gfx().Input().SetIsLastHitUi(true);
    Frame();
    RunLogic();
    // Shows that the old launch really held this state, as the checks after the release would also
    // pass on values that were never set.
    ASSERT_TRUE(Gfx().Input().IsKeyPressed(static_cast<int>(Engine::KeyCode::Space)));
    ASSERT_EQ(keys, (std::vector<int>{321}));

    GfxSystem::Release();

    EXPECT_EQ(Gfx().Loading().LoadingBarScene(), "");
    EXPECT_FALSE(Gfx().Loading().IsLoading());
    EXPECT_EQ(Gfx().Loading().GetLoadingProgress(), 0.0f);
    EXPECT_EQ(Gfx().Loading().GetLoadingTip(), "");
    EXPECT_EQ(Gfx().Loading().GetVersionInfo(), "");
    EXPECT_FALSE(Gfx().Input().IsKeyPressed(static_cast<int>(Engine::KeyCode::Space)));
    EXPECT_EQ(Gfx().Input().CurTouchPos().x, 0.0f);
    EXPECT_EQ(Gfx().Input().TouchRayPoint().z, 0.0f);
    EXPECT_EQ(Gfx().Input().CurJoyDir(), 0.0f);
    EXPECT_EQ(Gfx().Input().CurJoyTargetPos().x, 0.0f);
    EXPECT_FALSE(Gfx().Input().IsLastHitUi());
    // The key is no longer polled.
    InstallLogic();
    // With the invoker installed again a key report would have a way to the logic, so an unchanged
    // list means that the listener itself is gone.
    Engine::Input::QueueKeyUp(Engine::KeyCode::Space);
    Frame();
    RunLogic();
    EXPECT_EQ(keys, (std::vector<int>{321}));
}

TEST_F(GfxSystemTest, ReleasingFromInsideAQueuedActionIsSafe)
{
    std::vector<int> ran;
    GfxSystem::QueueGfxAction(MyAction<>([&ran] {
        ran.push_back(1);
        GfxSystem::Release();
        // Posted after the release but from within the same action, this one belongs to the new
        // state of the queue and still runs, without an Init in between.
        GfxSystem::QueueGfxAction(MyAction<>([&ran] { ran.push_back(3); }));
    }));
    Frame();
    Frame();
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
}

TEST_F(GfxSystemTest, MessagesReachObjectsByNameIdAndTagSilentlyOnMisses)
{
    Receiver::Got().clear();
    Engine::GameObject* a = Engine::CreateGameObject("A");
    a->AddComponent<Receiver>();
    a->SetTag("Enemy");
    Engine::GameObject* b = Engine::CreateGameObject("B");
    b->AddComponent<Receiver>();
    b->SetTag("Enemy");
    // B is registered under id 9, while A is known only by its name, so the two ways of addressing
    // are tested apart.
    Gfx().Objects().RememberGameObject(9, b);

    GfxSystem::Instance().Objects().SendMessage("A", "Hit", std::any(1));
    GfxSystem::Instance().Objects().SendMessage(9, "Hit", std::any(2));
    // No object has this name and no object is registered as 10 below; both messages are dropped
    // and leave no entry.
    GfxSystem::Instance().Objects().SendMessage("Nobody", "Hit", std::any(3));
    GfxSystem::Instance().Objects().SendMessage(10, "Hit", std::any(4));
    GfxSystem::Instance().Objects().SendMessageWithTag("Enemy", "Hit", std::any(5));
    Frame();
    // The tagged message reaches both objects after the earlier ones, A before B.
    EXPECT_EQ(Receiver::Got(), (std::vector<std::string>{"A:1", "B:2", "A:5", "B:5"}));

    // The first tagged receiver throws: the others still get the message,
    // and nothing is logged.
    Receiver::Got().clear();
    Engine::GameObject* refuser = Engine::CreateGameObject("R");
    refuser->AddComponent<Refuser>();
    refuser->SetTag("Crowd");
    Engine::GameObject* d = Engine::CreateGameObject("D");
    d->AddComponent<Receiver>();
    d->SetTag("Crowd");
    // The throwing receiver has to come first, or D would have its message before the failure and
    // the test would show nothing.
    ASSERT_EQ(Engine::GameObject::FindAllWithTag("Crowd").front(), refuser);
    GfxSystem::Instance().Objects().SendMessageWithTag("Crowd", "Hit", std::any(7));
    // Runs in the same frame as the failing send, so the exception must have been caught inside
    // that send; one that reached the queue would put this message off to the next frame.
    GfxSystem::Instance().Objects().SendMessage("A", "Hit", std::any(8));
    Frame();
    EXPECT_EQ(Receiver::Got(), (std::vector<std::string>{"D:7", "A:8"}));
    // Each error line on the console becomes a failure of its own, with its text, because a
    // refused message has to stay silent.
    for (auto& l : Engine::Console::Texts(Engine::ConsoleLevel::Error))
        ADD_FAILURE() << l;
}

}
