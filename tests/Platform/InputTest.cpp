/*
 * Feeds made-up keyboard, mouse, touch, axis and text events into the engine's input queue and
 * checks what a running frame sees of them. Events are gathered into a frame until EndQueuedFrame
 * closes it, and RunFrames then plays one queued frame per engine frame, so queueing has to come
 * before running. The queue and the state it leads to belong to Input itself, not to a test
 * object. Some tests read that state after the run; where the course over several frames matters,
 * a probe component notes it in each update.
 */
#include <gtest/gtest.h>

#include "Platform/Support/EngineTestSupport.h"

namespace EngineTests {
namespace {

using Engine::Input;
using Engine::KeyCode;
using Engine::TouchPhase;
using Engine::Vector2;

class InputTest : public EngineTest { };

// What components see of the keyboard in their update.
class KeyProbe : public Engine::Component {
public:
    std::vector<std::string> Seen;
    void OnUpdate() override
    {
        std::string frame;
        if (Input::GetKeyDown(KeyCode::Space))
            frame += "down ";
        if (Input::GetKey(KeyCode::Space))
            frame += "held ";
        if (Input::GetKeyUp(KeyCode::Space))
            frame += "up ";
        Seen.push_back(frame);
    }
};

TEST_F(InputTest, KeyEventsAreSeenForExactlyTheFrameTheyBelongTo)
{
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<KeyProbe>();
    Input::QueueKeyDown(KeyCode::Space);
    Input::EndQueuedFrame();
    Input::EndQueuedFrame();
    Input::QueueKeyUp(KeyCode::Space);
    // Two closed frames and the one still open with the release in it make three; the fourth frame
    // run below finds the queue empty.
    EXPECT_EQ(Input::QueuedFrameCount(), 3u);
    RunFrames(4);
    EXPECT_EQ(probe->Seen, (std::vector<std::string>{"down held ", "held ", "up ", ""}));
    EXPECT_EQ(Input::QueuedFrameCount(), 0u);
}

TEST_F(InputTest, AQueueThatNeverEmptiesKeepsItsFramesInOrder)
{
    // Two frames queued ahead of each one run: the slots of run frames are
    // reused while the waiting ones move to the front, and no frame is lost
    // or run out of order.
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<KeyProbe>();
    std::vector<std::string> expected;
    bool down = false;
    auto queueFrame = [&] {
        if (down)
            Input::QueueKeyUp(KeyCode::Space);
        else
            Input::QueueKeyDown(KeyCode::Space);
        Input::EndQueuedFrame();
        down = !down;
    };
    // One frame is queued in advance, so each turn of the loop goes from two waiting frames to one
    // and the queue is never empty.
    queueFrame();
    for (int i = 0; i < 40; ++i) {
        queueFrame();
        EXPECT_EQ(Input::QueuedFrameCount(), 2u);
        RunFrames(1);
        // The frame run in turn i is the one queued a turn earlier: the press queued before the
        // loop for i = 0, the first release for i = 1.
        expected.push_back(i % 2 == 0 ? "down held " : "up ");
    }
    EXPECT_EQ(probe->Seen, expected);
    EXPECT_EQ(Input::QueuedFrameCount(), 1u);
}

TEST_F(InputTest, ADownAndUpInOneFrameAreBothSeen)
{
    Input::QueueKeyDown(KeyCode::A);
    Input::QueueKeyUp(KeyCode::A);
    RunFrames(1);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
    EXPECT_FALSE(Input::GetKey(KeyCode::A));
    EXPECT_FALSE(Input::AnyKey());
    EXPECT_TRUE(Input::AnyKeyDown());
}

TEST_F(InputTest, MouseButtonsPositionAndScroll)
{
    Input::QueueMouseMove({100, 50});
    Input::QueueMouseButtonDown(0);
    Input::QueueMouseScroll({0, 2});
    RunFrames(1);
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(100, 50, 0));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_TRUE(Input::GetKey(KeyCode::Mouse0));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 2));
    // The second frame has no events: the press and the scroll belong to the first alone, while
    // the held button and the position carry over.
    RunFrames(1);
    EXPECT_FALSE(Input::GetMouseButtonDown(0));
    EXPECT_TRUE(Input::GetMouseButton(0));
    EXPECT_EQ(Input::MouseScrollDelta(), Vector2(0, 0));
    EXPECT_EQ(Input::MousePosition(), Engine::Vector3(100, 50, 0));
    Input::QueueMouseButtonUp(0);
    RunFrames(1);
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_FALSE(Input::GetMouseButton(9));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "mouse buttons are 0 to 6"));
}

TEST_F(InputTest, AFingerIsStationaryBetweenItsEventsAndGoesAfterItEnds)
{
    // Finger 3 begins, rests, moves by (14 - 10, 13 - 10) = (4, 3) and ends. Finger 4 begins in
    // the third frame and is left alone in the fifth.
    Input::QueueTouch(3, TouchPhase::Began, {10, 10});
    Input::EndQueuedFrame();
    Input::EndQueuedFrame();
    Input::QueueTouch(3, TouchPhase::Moved, {14, 13});
    Input::QueueTouch(4, TouchPhase::Began, {50, 50});
    Input::EndQueuedFrame();
    Input::QueueTouch(3, TouchPhase::Ended, {14, 13});

    struct Expected {
        int Count;
        TouchPhase Phase;
        Vector2 Delta;
    };
    const Expected frames[] = {
        {1, TouchPhase::Began, {0, 0}}, {1, TouchPhase::Stationary, {0, 0}}, {2, TouchPhase::Moved, {4, 3}},
        {2, TouchPhase::Ended, {0, 0}}, {1, TouchPhase::Stationary, {0, 0}},
    };
    int frame = 0;
    for (const Expected& expected : frames) {
        SCOPED_TRACE("frame " + std::to_string(++frame));
        RunFrames(1, 0.1f);
        ASSERT_EQ(Input::TouchCount(), expected.Count);
        Engine::Touch touch = Input::GetTouch(0);
        // Touch 0 is finger 3 until it has gone, then finger 4 moves up. Frames 1 and 2 also have
        // a count of 1, hence the test for frame 5.
        EXPECT_EQ(touch.FingerId, expected.Count == 1 && frame == 5 ? 4 : 3);
        EXPECT_EQ(touch.Phase, expected.Phase);
        EXPECT_EQ(touch.DeltaPosition, expected.Delta);
        EXPECT_FLOAT_EQ(touch.DeltaTime, 0.1f);
    }
    EXPECT_EQ(Input::GetTouch(5).FingerId, 0);
}

TEST_F(InputTest, AxesKeepTheirLastValue)
{
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.0f);
    Input::QueueAxis("Horizontal", 0.5f);
    RunFrames(3);
    EXPECT_EQ(Input::GetAxis("Horizontal"), 0.5f);
    EXPECT_EQ(Input::GetAxis("Vertical"), 0.0f);
}

// What a text input sees of the typing in its update.
class TextProbe : public Engine::Component {
public:
    std::vector<std::string> Seen;
    void OnUpdate() override { Seen.push_back(Input::InputString()); }
};

TEST_F(InputTest, TypedTextIsSeenForTheFrameItBelongsToOnly)
{
    auto* probe = Engine::CreateGameObject("Probe")->AddComponent<TextProbe>();
    // Texts of one frame are joined in order: "Bo", "b\n" and the empty one give "Bob\n".
    Input::QueueText("Bo");
    Input::QueueText("b\n");
    Input::QueueText("");
    Input::EndQueuedFrame();
    Input::EndQueuedFrame();
    Input::QueueText("\xc3\xa9");
    RunFrames(4);
    EXPECT_EQ(probe->Seen, (std::vector<std::string>{"Bob\n", "", "\xc3\xa9", ""}));
}

TEST_F(InputTest, TheKeyCodeTableNamesEveryKeyBelowItsBound)
{
    EXPECT_EQ(Engine::KeyCodeName(KeyCode::Escape), "Escape");
    EXPECT_EQ(Engine::KeyCodeFromName("escape"), KeyCode::Escape);
    EXPECT_EQ(Engine::KeyCodeFromName("q"), KeyCode::Q);
    EXPECT_EQ(Engine::KeyCodeFromName("F12"), KeyCode::F12);
    EXPECT_FALSE(Engine::KeyCodeFromName("NoSuchKey").has_value());
    // Codes without a name are gaps and are skipped. Scanning to 999 would catch a named key at or
    // above KeyCodeCount, and the way back from the name catches two keys sharing one.
    for (int code = 1; code < 1000; ++code) {
        auto key = static_cast<KeyCode>(code);
        if (Engine::KeyCodeName(key).empty())
            continue;
        EXPECT_LT(code, Engine::KeyCodeCount);
        EXPECT_EQ(Engine::KeyCodeFromName(Engine::KeyCodeName(key)), key);
    }
    // KeyCodeCount is the first code that is not a key, 430 by the message below.
    Input::QueueKeyDown(static_cast<KeyCode>(Engine::KeyCodeCount));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Error, "no key has code 430"));
    EXPECT_FALSE(Input::GetKey(static_cast<KeyCode>(-3)));
}

}
}
