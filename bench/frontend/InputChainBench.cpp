// The battle input chain's frame: the touch manager with its detectors and
// the sectioned stroke recognizer, the battle input binding and the
// on-screen joystick of the sample template on a toolkit screen, over a
// terrain under a camera looking down with the player's character on it.
// One finger holds the joystick and circles inside it while another draws
// zigzag strokes on the ground (pressed, moved, lifted, again), beside the
// same scene with no finger down.  allocs/frame counts heap allocations
// inside the timed frames (goal: 0), vs_idle is the swipe frame's time over
// the idle frame's, the median of interleaved turns (TimeRatio.h).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Application.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Input/Input.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Ui/UICamera.h"
#include "Platform/Ui/UiComponents.h"
#include "bench/Support/AllocationCounter.h"
#include "bench/Support/TimeRatio.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/input/binding/BindingComponents.h"
#include "frontend/input/binding/ReceiveInput.h"
#include "frontend/input/binding/SkillInputSink.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/TouchComponents.h"
#include "frontend/input/touch/TouchManager.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// No multiple of kStrokeFrames: 200 frames are three strokes of 62 and 14 frames of a fourth, so a
// batch can end with the stroke finger still down. FinishStroke exists for that rest.
constexpr int kBatchFrames = 200;
// One stroke: down, three legs of a zigzag, up.
constexpr int kLegFrames = 20;
// The 2 are the press in frame 0 and the lift in frame 61; frames 1 to 60 move the finger.
// QueueStroke relies on this layout.
constexpr int kStrokeFrames = 3 * kLegFrames + 2;
// The two ids must differ, since both fingers can be down within one queued frame.
constexpr int kStickFinger = 0;
constexpr int kStrokeFinger = 1;

// Counts what reaches the graphic skill system, so that nothing is queued.
class CountedSkills final : public SkillInputSink {
public:
    void PushSkill(Engine::GameObject*, SkillCategory, const Engine::Vector3&) override { ++Calls; }
    void BreakSkill(Engine::GameObject*, SkillCategory) override { ++Calls; }
    void StartAttack(Engine::GameObject*, const Engine::Vector3&) override { ++Calls; }
    void StopAttack(Engine::GameObject*) override { ++Calls; }
    void PushEquipSkill(Engine::GameObject*, int) override { ++Calls; }
    void BreakEquipSkill(Engine::GameObject*, int) override { ++Calls; }
    void ChangeSkillControlMode(Engine::GameObject*, bool) override { ++Calls; }
    // One sum over all the methods, so a PushSkill followed by a BreakSkill adds 2.
    std::int64_t Calls = 0;
};

// Holds the whole scene through process-wide state, so only one may be alive at a time: a second
// constructor would reset the engine under the first. Input is queued ahead of the frames that use
// it, and a caller has to run as many frames as it queued, or later input arrives late.
class InputChainScene {
public:
    InputChainScene()
    {
        Engine::Reset();
        GfxSystem::Instance().ResetForTests();
        GfxSystem::Instance().EventChannelForGfx().SetRunInLogicThread(false);
        ResourceManager::Instance().CleanupResourcePool();
        TouchManager::ResetStatics();
        JoyStickInputProvider::SetJoyStickEnable(true);
        Engine::Resources::SetRoot(CLIENT_SOURCE_DIR "/data/sample/Resources");
        // The registrations and the layers come before the templates are loaded, before
        // AddComponent is given a type's name and before NameToLayer is asked for "Terrains".
        Ui::RegisterComponents();
        RegisterTouchComponents();
        RegisterGestureComponents();
        RegisterBindingComponents();
        DefineProjectLayers();
        Engine::Application::SetPlatform(Engine::RuntimePlatform::Android);
        Engine::Screen::SetResolution(800, 640, false);
        Engine::Time::SetFixedDeltaTime(kFrame);
        // The sink is a member of this scene and is lent out by address; the destructor has to
        // take it back.
        SkillInputSink::SetCurrent(&m_Skills);
        TouchManager::SetScreenDPI(96.0f);

        // The toolkit screen: one unit a pixel, the root's origin at the centre.
        Engine::GameObject* root = Engine::CreateGameObject("UIRoot");
        root->SetTag("UIRoot");
        Engine::GameObject* uiCamera = Engine::CreateGameObject("Camera");
        uiCamera->GetTransform().SetParent(&root->GetTransform());
        uiCamera->GetTransform().SetLocalPosition({0.0f, 0.0f, -700.0f});
        auto* view = uiCamera->AddComponent<Engine::Camera>();
        view->SetOrthographic(true);
        // Half of the 640 pixel screen height, which makes one unit a pixel. It has to follow any
        // change of the resolution above.
        view->SetOrthographicSize(320.0f);
        view->SetNearClipPlane(0.01f);
        view->SetFarClipPlane(2000.0f);
        uiCamera->AddComponent<Ui::UICamera>();
        if (auto joystick = Engine::Resources::Load<Engine::ObjectTemplate>("UI/Battle/Joystick"))
            Engine::Instantiate(*joystick, &root->GetTransform());

        // The ground and the player's character.
        Engine::GameObject* camera = Engine::CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        camera->AddComponent<Engine::Camera>();
        camera->GetTransform().SetPosition({0, 20, 0});
        camera->GetTransform().SetEulerAngles({90, 0, 0});
        Engine::GameObject* terrain = Engine::CreateGameObject("Terrain");
        terrain->SetLayer(Engine::LayerMask::NameToLayer("Terrains"));
        // The box is 1 high around its centre, so at -0.5 its top face lies at height 0.
        terrain->GetTransform().SetPosition({0, -0.5f, 0});
        terrain->AddComponent<Engine::BoxCollider>()->SetSize({1000, 1, 1000});
        Engine::GameObject* player = Engine::CreateGameObject("Player");
        GfxSystem::Instance().Objects().RememberGameObject(7, player, std::make_shared<SharedGameObjectInfo>());
        GfxSystem::Instance().Objects().MarkPlayerSelf(7);
        GfxSystem::Tick();

        if (auto manager = Engine::Resources::Load<Engine::ObjectTemplate>("Input/TouchManager")) {
            Engine::GameObject* touch = Engine::Instantiate(*manager);
            touch->AddComponent("SectionedStrokeRecognizer");
        }
        TouchManager::ArgsPool().Reserve(16);
        Engine::CreateGameObject("Battle")->AddComponent<ReceiveInput>();
        // One frame runs here so that the components' first-frame work is over before anything is
        // timed or counted.
        Engine::RunFrame(kFrame);
    }
    ~InputChainScene()
    {
        Engine::Input::Reset();
        Engine::Reset();
        // Cleared only after Engine::Reset, so the sink is still there while the objects go, but
        // before m_Skills itself is destroyed.
        SkillInputSink::SetCurrent(nullptr);
        TouchManager::ResetStatics();
        GfxSystem::Instance().ResetForTests();
    }
    // A copy would reset the shared state a second time when destroyed, and the current sink would
    // still point at the first object's m_Skills.
    InputChainScene(const InputChainScene&) = delete;
    InputChainScene& operator=(const InputChainScene&) = delete;

    // The stick is pressed and pulled, so that it is held and moving.
    void HoldStick()
    {
        // Pressed at the centre; the first move then goes straight to the circle, to about (179.8,
        // 144.0) for step 1.
        Engine::Input::QueueTouch(kStickFinger, Engine::TouchPhase::Began, c_StickCentre);
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(kFrame);
        m_Step = 0;
        // Must be set before QueueFrames, which adds the stick finger's touch only while this is
        // true.
        m_Held = true;
        for (int i = 0; i < 4; ++i) {
            QueueFrames(1, false);
            Engine::RunFrame(kFrame);
        }
    }
    void ReleaseStick()
    {
        // m_Step has not changed since the last queued move, so StickPoint gives that same point
        // again and the finger lifts where it was.
        Engine::Input::QueueTouch(kStickFinger, Engine::TouchPhase::Ended, StickPoint());
        Engine::Input::EndQueuedFrame();
        Engine::RunFrame(kFrame);
        Engine::RunFrame(kFrame);
        m_Held = false;
    }
    // Frames of input: the stick circling, and with `strokes` the strokes
    // drawn on the ground.
    void QueueFrames(int frames, bool strokes)
    {
        for (int i = 0; i < frames; ++i) {
            // Counts on even while the stick is up; HoldStick starts it again from 0.
            ++m_Step;
            if (m_Held)
                Engine::Input::QueueTouch(kStickFinger, Engine::TouchPhase::Moved, StickPoint());
            if (strokes)
                QueueStroke();
            // Closes the frame even when no touch was added, so that each pass makes exactly one
            // frame of input.
            Engine::Input::EndQueuedFrame();
        }
    }
    // Draws the stroke under way to its lift, so that no finger is down.
    void FinishStroke()
    {
        int frames = 0;
        // A remainder of 0 means that the last stroke was lifted or none was begun, and nothing is
        // queued. With 14 frames of a stroke drawn, 48 more are queued, the last of them the lift.
        while (m_StrokeFrame % kStrokeFrames != 0) {
            QueueStroke();
            Engine::Input::EndQueuedFrame();
            ++frames;
        }
        // Runs one frame more than was queued, so the scene has also seen a frame after the lift;
        // with nothing queued it still runs one.
        for (int i = 0; i <= frames; ++i)
            Engine::RunFrame(kFrame);
    }
    bool StickHeld() const { return m_Held; }
    std::int64_t SkillCalls() const { return m_Skills.Calls; }

private:
    static constexpr Engine::Vector2 c_StickCentre{140.0f, 140.0f};
    // The middle of the 800 by 640 screen. The stroke stays between x 330 and 480 at y 320, while
    // the stick finger stays within 100 to 180 on both axes, so the two never meet.
    static constexpr Engine::Vector2 c_StrokeStart{400.0f, 320.0f};

    // Depends on m_Step alone: 0.1 radian a step on a circle of 40 pixels, so about 63 frames a
    // turn.
    Engine::Vector2 StickPoint() const
    {
        const float angle = static_cast<float>(m_Step) * 0.1f;
        return {c_StickCentre.x + 40.0f * std::cos(angle), c_StickCentre.y + 40.0f * std::sin(angle)};
    }
    void QueueStroke()
    {
        // The count lives on between calls, so a stroke continues over benchmark iterations and
        // batches until its 62 frames are through.
        const int frame = m_StrokeFrame++ % kStrokeFrames;
        if (frame == 0) {
            m_Stroke = c_StrokeStart;
            Engine::Input::QueueTouch(kStrokeFinger, Engine::TouchPhase::Began, m_Stroke);
            return;
        }
        if (frame == kStrokeFrames - 1) {
            Engine::Input::QueueTouch(kStrokeFinger, Engine::TouchPhase::Ended, m_Stroke);
            return;
        }
        // Frames 1 to 20 give leg 0, 21 to 40 leg 1 and 41 to 60 leg 2. From x 400 the finger goes
        // to 480, back to 330 and again to 480, where it lifts; y never changes.
        const int leg = (frame - 1) / kLegFrames;
        // Right 80 px, back 150 px, right 150 px.
        const float step = leg == 0 ? 4.0f : (leg == 1 ? -7.5f : 7.5f);
        m_Stroke.x += step;
        Engine::Input::QueueTouch(kStrokeFinger, Engine::TouchPhase::Moved, m_Stroke);
    }

    CountedSkills m_Skills;
    int m_Step = 0;
    int m_StrokeFrame = 0;
    bool m_Held = false;
    Engine::Vector2 m_Stroke = c_StrokeStart;
};

// Both values are averages for one frame, not totals of the batch.
struct BatchResult {
    double Seconds;
    double Allocations;
};

// Expects the input for these frames to be queued already, so that the cost of queueing stays out
// of both results. `frames` must be above zero, as both results are divided by it.
BatchResult TimedFrames(int frames)
{
    std::uint64_t allocations = 0;
    const double seconds = TimeRatio::Seconds([&] {
        for (int i = 0; i < frames; ++i) {
            const std::uint64_t before = BenchSupport::AllocationCount();
            Engine::RunFrame(kFrame);
            allocations += BenchSupport::AllocationCount() - before;
        }
    });
    return {seconds / frames, static_cast<double>(allocations) / frames};
}

void BM_InputChainSwipeWithJoystickHeld(benchmark::State& state)
{
    InputChainScene scene;
    scene.HoldStick();
    double allocations = 0.0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scene.QueueFrames(1, true);
        state.ResumeTiming();
        // Read after the queueing, so that only allocations made inside RunFrame are counted.
        const std::uint64_t before = BenchSupport::AllocationCount();
        Engine::RunFrame(kFrame);
        allocations += static_cast<double>(BenchSupport::AllocationCount() - before);
        ++frames;
    }
    state.counters["allocs/frame"] = allocations / static_cast<double>(frames);
    state.counters["stick_held"] = scene.StickHeld() ? 1.0 : 0.0;
    // Read before the batches below, so it covers the setup and the loop above but not the strokes
    // of the ratio's turns.
    state.counters["skill_calls"] = static_cast<double>(scene.SkillCalls());

    double idleAllocations = 0.0;
    const double ratio = TimeRatio::MedianOfBatches(
        [&] {
            scene.QueueFrames(kBatchFrames, true);
            return TimedFrames(kBatchFrames).Seconds;
        },
        [&] {
            // The swipe turn leaves the stick held and maybe a stroke half drawn; both are ended,
            // untimed, before the idle frames run.
            scene.ReleaseStick();
            scene.FinishStroke();
            const BatchResult idle = TimedFrames(kBatchFrames);
            // Overwritten in each idle turn, so the counter shows the last one.
            idleAllocations = idle.Allocations;
            // Puts the stick back for the next swipe turn, which only queues moves and never
            // presses it.
            scene.HoldStick();
            return idle.Seconds;
        });
    state.counters["allocs/idle_frame"] = idleAllocations;
    state.counters["vs_idle"] = ratio;
}

BENCHMARK(BM_InputChainSwipeWithJoystickHeld);

}
