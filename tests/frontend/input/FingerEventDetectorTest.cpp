// The finger event detectors: down, up and motion events, their two-finger
// names under touch and under mouse, the slot filter, the time held down,
// the stroke recognizer switched back on and the records' refusals.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "TouchFixture.h"
#include "frontend/input/gestures/GestureComponents.h"
#include "frontend/input/touch/FingerDown.h"
#include "frontend/input/touch/FingerMotion.h"
#include "frontend/input/touch/FingerUp.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

using Names = std::vector<std::string>;

// The tests queue touches or mouse input, run a frame and compare what the fixture recorded,
// either as bare names or as texts of the form name#slot phase (x,y). Input takes effect at the
// next Frame(), so the order of queueing and stepping decides which frame an event belongs to.
// Motion events carry a phase: Started, Updated or Ended.
class FingerEventDetectorTest : public TouchFixture { };

TEST_F(FingerEventDetectorTest, DownAndUpInConsecutiveFramesGiveNoMotionEvents)
{
    ASSERT_NE(MakeManager(), nullptr);
    Touch(0, TouchPhase::Began, 10, 10);
    Frame();
    Touch(0, TouchPhase::Ended, 10, 10);
    Frame();
    // The idle frames give a late motion event the chance to show up and fail the comparison.
    Frames(3);
    EXPECT_EQ(SeenNames(), (Names{"OnFingerDown", "OnFingerUp"}));
}

TEST_F(FingerEventDetectorTest, TwoFingerNamesUnderTouch)
{
    ASSERT_NE(MakeManager(), nullptr);
    Touch(0, TouchPhase::Began, 100, 100);
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerDown#0 (100,100)"}));
    Touch(1, TouchPhase::Began, 300, 100);
    Frame();
    // The second touch makes its own down a two-finger event, but a resting finger keeps its
    // one-finger name. Started and the first Updated arrive in the same frame.
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnTwoFingerDown#1 (300,100)", "OnFingerStationary#0 Started (100,100)",
                                             "OnFingerStationary#0 Updated (100,100)"}));
    Touch(1, TouchPhase::Moved, 310, 100);
    Frame();
    // Started carries the place the finger left, (300,100), and Updated the place it reached,
    // (310,100). Finger 1 had not yet begun a stationary phase, so none is ended for it.
    EXPECT_EQ(SeenIn(CurrentFrame()),
              (Names{"OnFingerStationary#0 Updated (100,100)", "OnTwoFingerMove#1 Started (300,100)",
                     "OnTwoFingerMove#1 Updated (310,100)"}));
    Touch(0, TouchPhase::Ended, 100, 100);
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerUp#0 (100,100)", "OnFingerStationary#0 Ended (100,100)",
                                             "OnTwoFingerMove#1 Updated (310,100)"}))
        << "a finger-up is never a two-finger event under touch; the lifted finger's touch still counts";
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerMove#1 Updated (310,100)"})) << "one touch left";
}

TEST_F(FingerEventDetectorTest, TwoFingerNamesUnderMouse)
{
    ASSERT_NE(MakeManager(Engine::RuntimePlatform::WindowsPlayer), nullptr);
    // Under the mouse the left button drives slot 0 and the right button slot 1, and both report
    // the one cursor position.
    Engine::Input::QueueMouseMove({50, 60});
    Engine::Input::QueueMouseButtonDown(0);
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerDown#0 (50,60)"})) << "the left button alone";
    Engine::Input::QueueMouseButtonDown(1);
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnTwoFingerDown#1 (50,60)", "OnFingerStationary#0 Started (50,60)",
                                             "OnFingerStationary#0 Updated (50,60)"}));
    Engine::Input::QueueMouseMove({70, 60});
    Frame();
    // One cursor move moves both held slots. Slot 0 had been resting and must end that phase
    // first; slot 1 was pressed in the frame before and had none to end.
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerStationary#0 Ended (50,60)", "OnTwoFingerMove#0 Started (50,60)",
                                             "OnTwoFingerMove#0 Updated (70,60)", "OnTwoFingerMove#1 Started (50,60)",
                                             "OnTwoFingerMove#1 Updated (70,60)"}))
        << "the right button is held, so every move is a two-finger move";
    Engine::Input::QueueMouseButtonUp(1);
    Frame();
    // Unlike under touch, the release itself has a two-finger name here, and slot 0 keeps the
    // two-finger move name for this frame too. It drops to OnFingerMove in the next.
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnTwoFingerUp#1 (70,60)", "OnTwoFingerMove#0 Updated (70,60)",
                                             "OnTwoFingerMove#1 Ended (70,60)"}))
        << "released in this frame";
    Frame();
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerMove#0 Updated (70,60)"}));
    Engine::Input::QueueMouseButtonUp(0);
    Frame();
    // The button goes up while slot 0 is still in its move phase, so the move is what ends and no
    // stationary event appears.
    EXPECT_EQ(SeenIn(CurrentFrame()), (Names{"OnFingerUp#0 (70,60)", "OnFingerMove#0 Ended (70,60)"}));
}

TEST_F(FingerEventDetectorTest, TheSlotFilterRestrictsOrNot)
{
    struct Case {
        int Filter;
        std::vector<int> Slots;
    };
    // With five slots, a filter from 0 to 4 picks a single slot. Values outside that range, here
    // -1, 5 and 100, do not silence the detector but let all slots through.
    const Case cases[] = {
        {0, {0}},         {3, {3}}, {-1, {0, 1, 3}}, {5, {0, 1, 3}},  // at the slot count: every slot
        {100, {0, 1, 3}},                                             // beyond it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Filter);
        TouchManager* manager = MakeManager();
        ASSERT_NE(manager, nullptr);
        Engine::GameObject* object = Engine::CreateGameObject("Filtered");
        auto* down = object->AddComponent<FingerDown>();
        down->SetFingerIndexFilter(c.Filter);
        std::vector<int> slots;
        down->OnFingerDown +=
            FingerDown::FingerEventHandler([&slots](FingerDownEvent* e) { slots.push_back(e->Finger()->Index()); });
        // A frame runs before the touches so that the new manager and detector are set up when the
        // fingers come down.
        Frame();
        // Slot 2 is skipped, so the collected list shows real slot indexes and not just a running
        // count.
        for (int id : {0, 1, 3})
            Touch(id, TouchPhase::Began, 10, 10);
        Frame();
        EXPECT_EQ(slots, c.Slots);
        // The filter limits which events are raised, not the records: there is still one for each
        // of the five slots, with 4 the last valid index and 5 giving null.
        EXPECT_EQ(down->EventCount(), 5);
        EXPECT_NE(down->GetEvent(4), nullptr);
        EXPECT_EQ(down->GetEvent(5), nullptr);
        Engine::Destroy(object);
        Engine::Destroy(&manager->GetGameObject());
        // This frame lets the destroyed objects go before the next case makes its own manager.
        Frame();
        // The three touches were never ended; without the reset they would still be down in the
        // next case.
        Engine::Input::Reset();
    }
}

TEST_F(FingerEventDetectorTest, TimeHeldDownAndTheTouchStateAfterEveryFingerUp)
{
    ASSERT_NE(MakeManager(), nullptr);
    Touch(0, TouchPhase::Began, 10, 10);
    Frame();
    // The state is changed after the finger-down, so the Regognizer value found at the end was put
    // back by the finger-up.
    TouchManager::SetCurTouchState(TouchType::Attack);
    // The down frame and these 99 make 100 frames, and 100 x 0.02 s gives the 2.0 s expected of
    // the finger-up.
    Frames(99);  // 100 frames of 0.02 s down
    Touch(0, TouchPhase::Ended, 10, 10);
    Frame();
    const SeenEvent* up = nullptr;
    for (const SeenEvent& e : Seen())
        if (e.Name == "OnFingerUp")
            up = &e;
    ASSERT_NE(up, nullptr);
    EXPECT_EQ(up->Frame, CurrentFrame());
    EXPECT_NEAR(up->TimeHeldDown, 2.0f, 1e-3f);
    EXPECT_EQ(TouchManager::CurTouchState(), TouchType::Regognizer);
}

TEST_F(FingerEventDetectorTest, TheNextFingerUpSwitchesTheStrokeRecognizerBackOn)
{
    // The recognizer is added by its name as a string, which needs the gesture components
    // registered first.
    RegisterGestureComponents();
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    Engine::Component* stroke = manager->GetGameObject().AddComponent("SectionedStrokeRecognizer");
    ASSERT_NE(stroke, nullptr);
    Touch(0, TouchPhase::Began, 10, 10);
    Frame();
    manager->GestureRecognizerSwitch(false);  // as a long press does
    EXPECT_FALSE(stroke->Enabled());
    Frames(2);
    EXPECT_FALSE(stroke->Enabled()) << "only a finger-up switches it on";
    Touch(0, TouchPhase::Ended, 10, 10);
    Frame();
    EXPECT_TRUE(stroke->Enabled());
}

TEST_F(FingerEventDetectorTest, MotionKindsCanBeLeftUntracked)
{
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    auto* motion = manager->GetGameObject().GetComponent<FingerMotion>();
    ASSERT_NE(motion, nullptr);
    motion->TrackStationary = false;
    int moves = 0;
    motion->OnFingerMove += FingerMotion::FingerEventHandler([&moves](FingerMotionEvent*) { ++moves; });
    Touch(0, TouchPhase::Began, 10, 10);
    Frame();
    Touch(0, TouchPhase::Moved, 20, 10);
    // One move followed by five held frames: the first gives Started and Updated, the next two
    // give Updated at 0.02 s and 0.04 s after the move, the fourth gives Ended, and the last two
    // are silent. That makes five events.
    Frames(6);
    EXPECT_EQ(SeenNames(),
              (Names{"OnFingerDown", "OnFingerMove", "OnFingerMove", "OnFingerMove", "OnFingerMove", "OnFingerMove"}))
        << "Started, Updated, two held Updated, Ended; no stationary events";
    // The detector's own event is raised for each phase of the move, so a listener that wants only
    // real movement has to look at the phase.
    EXPECT_EQ(moves, 5);
    // FireEvent reports a refusal by returning false: here for a null record, then for a value
    // outside the event types.
    EXPECT_FALSE(motion->FireEvent(nullptr, FingerMotion::EventType::Move, FingerMotionPhase::Updated, {}));
    EXPECT_FALSE(motion->FireEvent(motion->GetEvent(0), static_cast<FingerMotion::EventType>(9),
                                   FingerMotionPhase::Updated, {}));
}

TEST_F(FingerEventDetectorTest, RecordsAreReusedPerSlotAndRefuseAPosition)
{
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    auto* down = manager->GetGameObject().GetComponent<FingerDown>();
    auto* motion = manager->GetGameObject().GetComponent<FingerMotion>();
    ASSERT_NE(down, nullptr);
    ASSERT_NE(motion, nullptr);
    Frame();
    FingerDownEvent* record = down->GetEvent(2);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->Detector(), down);
    EXPECT_EQ(record->Finger(), TouchManager::GetFinger(2));
    // A record exists before its slot has had an event; its name stays empty until the first one
    // fires.
    EXPECT_TRUE(record->Name().empty());
    try {
        record->SetPosition({1, 2});
        // Reached only if SetPosition returns normally, so a silent acceptance fails the test as
        // well.
        ADD_FAILURE() << "a finger-down record took a position";
    } catch (const NotSupportedException& e) {
        EXPECT_STREQ(e.what(), "Setting position is not supported on FingerDownEvent");
    }
    FingerMotionEvent* moving = motion->GetEvent(0);
    ASSERT_NE(moving, nullptr);
    // A motion record does take a position of its own, as a Started event needs when it reports a
    // place the finger has already left.
    moving->SetPosition({3, 4});
    EXPECT_EQ(moving->Position(), Engine::Vector2(3, 4));

    Touch(2, TouchPhase::Began, 10, 10);
    Frame();
    // Because the record is reused, a listener that keeps the pointer will see it change with the
    // slot's next event; it must copy what it wants to keep.
    EXPECT_EQ(down->GetEvent(2), record) << "the same record for every event of the slot";
    EXPECT_EQ(record->Name(), "OnFingerDown");

    // A new provider gives fresh records for its slots.
    manager->InitInputProvider();
    // The count stays at five and does not grow to ten: the new records replace the old ones.
    // Pointers taken before the switch should not be used after it.
    EXPECT_EQ(down->EventCount(), 5);
    EXPECT_EQ(down->GetEvent(2)->Finger(), TouchManager::GetFinger(2));
}

TEST_F(FingerEventDetectorTest, AThrowingListenerIsLoggedAndTheOtherFingersGoOn)
{
    ASSERT_NE(MakeManager(), nullptr);
    // The fault is raised for slot 0, the first to be handled, so slot 1's event shows that the
    // loop went on.
    TouchManager::OnFingerEvent() += MyAction<FingerEvent*>([](FingerEvent* e) {
        if (e->Finger()->Index() == 0)
            throw InvalidOperationException("listener fault");
    });
    Touch(0, TouchPhase::Began, 10, 10);
    Touch(1, TouchPhase::Began, 20, 10);
    Frame();
    // Both touches begin in one frame and both are counted before the names are chosen, so even
    // slot 0 gets the two-finger name.
    EXPECT_EQ(SeenNames(), (Names{"OnTwoFingerDown", "OnTwoFingerDown"}));
}

TEST_F(FingerEventDetectorTest, ADestroyedDetectorIsNotCalledWhenTheProviderChanges)
{
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    Engine::GameObject* gone = Engine::CreateGameObject("Gone");
    gone->AddComponent<FingerUp>();
    Engine::GameObject* kept = Engine::CreateGameObject("Kept");
    auto* live = kept->AddComponent<FingerUp>();
    Frame();
    ASSERT_EQ(live->EventCount(), 5);
    // The detector is destroyed and a frame passes before the provider changes, so the change has
    // to cope with a detector that had been set up and is now gone.
    Engine::Destroy(gone);
    Frame();

    // The platform must be set before InitInputProvider, which chooses the provider by it: five
    // touch slots become two mouse slots.
    Engine::Application::SetPlatform(Engine::RuntimePlatform::WindowsPlayer);
    manager->InitInputProvider();
    EXPECT_EQ(manager->MaxFingers(), 2);
    EXPECT_EQ(live->EventCount(), 2) << "fresh records for the mouse's two slots";
    EXPECT_EQ(live->GetEvent(1)->Finger(), TouchManager::GetFinger(1));
    Engine::Input::QueueMouseButtonDown(0);
    Frame();
    Engine::Input::QueueMouseButtonUp(0);
    Frame();
    EXPECT_EQ(SeenNames(), (Names{"OnFingerDown", "OnFingerUp", "OnFingerUp"})) << "the manager's detector and Kept";
}

}
