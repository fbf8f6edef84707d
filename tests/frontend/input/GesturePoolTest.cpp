// The recognizer base's pool of gesture records: its bound, an empty pool,
// and a non-exclusive recognizer stepping one record per finger slot.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Client/Views/Control/PlayerControl.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "TouchFixture.h"
#include "frontend/input/touch/Gesture.h"
#include "frontend/input/touch/TapRecognizer.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace PoolTests {

// Checks how the number of gesture records limits what a tap recognizer can start. The fixture
// collects the start position of each gesture announced by the manager, and its helpers add a
// recognizer with a given pool and play taps of several fingers. Tests then compare the starts,
// the pool size and the console warnings. The console is cleared on both sides of a test, because
// the warnings are searched and counted.
class GesturePoolTest : public TouchFixture {
protected:
    void SetUp() override
    {
        TouchFixture::SetUp();
        Engine::Console::Clear();
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        Engine::Time::SetFixedDeltaTime(kDt);
        PlayerControl::Instance().SetEnableSkillInput(true);
        // Copies the position at once, because the gesture belongs to a pooled record that can be
        // used again later.
        TouchManager::OnGestureEvent() +=
            MyAction<Gesture*>([this](Gesture* g) { m_Starts.push_back(g->StartPosition()); });
        ASSERT_NE(MakeManager(), nullptr);
    }
    void TearDown() override
    {
        Engine::Console::Clear();
        TouchFixture::TearDown();
    }

    // A tap recognizer whose pool size is set before its first frame.
    TapRecognizer* Taps(int pooled, bool exclusive)
    {
        auto* taps = Engine::CreateGameObject("Taps")->AddComponent<TapRecognizer>();
        taps->SetMaxSimultaneousGestures(pooled);
        taps->SetIsExclusive(exclusive);
        Frame();
        return taps;
    }
    // Fingers 0.. go down together, then lift together.
    void TapWith(int fingers)
    {
        // Fingers stand 200 pixels apart, at x = 100, 300 and 500, so a start position tells which
        // finger began the gesture.
        for (int f = 0; f < fingers; ++f)
            Touch(f, TouchPhase::Began, 100.0f + 200.0f * static_cast<float>(f), 300.0f);
        // The press gets frames of its own, so the recognizer steps with the fingers down before
        // they lift.
        Frames(2);
        for (int f = 0; f < fingers; ++f)
            Touch(f, TouchPhase::Ended, 100.0f + 200.0f * static_cast<float>(f), 300.0f);
        Frames(2);
    }

    std::vector<Engine::Vector2> m_Starts;
};

}

using namespace PoolTests;

// The request for 25 is not refused: the recognizer works on with the largest pool allowed.
TEST_F(GesturePoolTest, APoolAskedLargerThanTheBoundIsCutToItWithAWarning)
{
    const TapRecognizer* taps = Taps(25, false);
    EXPECT_EQ(taps->Gestures().size(), static_cast<std::size_t>(GestureRecognizer::MaxPooledGestures));
    EXPECT_TRUE(Engine::Console::Contains(Engine::ConsoleLevel::Warning, "25 simultaneous gestures asked, 10 kept"));
}

// Two taps are played, because a single one could not show that the warning is not repeated.
TEST_F(GesturePoolTest, AnEmptyPoolStartsNothingAndSaysSoOnce)
{
    const TapRecognizer* taps = Taps(0, true);
    EXPECT_TRUE(taps->Gestures().empty());
    TapWith(1);
    TapWith(1);
    EXPECT_TRUE(m_Starts.empty());
    std::size_t lines = 0;
    // Counts the matching lines; other warnings do not disturb the result.
    for (const std::string& text : Engine::Console::Texts(Engine::ConsoleLevel::Warning))
        lines += text.find("no free gesture record; no gesture begins") != std::string::npos ? 1 : 0;
    EXPECT_EQ(lines, 1u);
}

// Each finger slot steps its own record: two records serve two fingers at
// once, and a third finger finds none.
TEST_F(GesturePoolTest, ANonExclusiveRecognizerTapsOncePerFingerItHasARecordFor)
{
    // Expected starts are listed in finger order. With two records the finger at x = 500 is left
    // out, and with three records a lone finger still gives one tap.
    const struct {
        const char* Name;
        int Pooled;
        int Fingers;
        std::vector<float> StartXs;
    } cases[] = {
        {"two fingers, two records", 2, 2, {100.0f, 300.0f}},
        {"three fingers, two records", 2, 3, {100.0f, 300.0f}},
        {"one finger, three records", 3, 1, {100.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* object = Engine::CreateGameObject("PerFinger");
        // Inactive while it is configured, so pool size and exclusivity are in place before the
        // recognizer becomes active.
        object->SetActive(false);
        auto* taps = object->AddComponent<TapRecognizer>();
        taps->SetMaxSimultaneousGestures(c.Pooled);
        taps->SetIsExclusive(false);
        object->SetActive(true);
        Frame();
        m_Starts.clear();
        TapWith(c.Fingers);
        std::vector<float> xs;
        for (const Engine::Vector2& start : m_Starts)
            xs.push_back(start.x);
        EXPECT_EQ(xs, c.StartXs);
        // A recognizer left over from one row would answer the next row's taps too and add starts
        // to its list.
        Engine::DestroyNow(object);
        Frame();
    }
}
