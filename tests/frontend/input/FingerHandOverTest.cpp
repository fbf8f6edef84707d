// The hand-over of finger events: the switches and the scene that decide
// whether the logic and the listeners hear them, the records the bridge is
// given, and a scripted sequence of two fingers over 60 frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "Common/Shapes/Geometry.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "HandOverFixture.h"
#include "Platform/Engine/Core/Time.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

using Names = std::vector<std::string>;

// Each test follows an event along two ways: to the listeners, read through SeenNames and SeenIn,
// and to the logic, which receives GestureArgs records in m_Records. BridgeFrame handles the
// queued input, and RunLogic must follow before m_Records is read.
class FingerHandOverTest : public HandOverFixture { };

// In the fixture's view this screen point lies over the world origin, so a touch here should give
// a ground position of about (0, 0, 0).
constexpr float kCentreX = 960.0f;
constexpr float kCentreY = 540.0f;

// Works out the expected direction again from the record's own ground point, in the x-z plane with
// the player at z = 0. For a touch over the origin the result is pi/2.
float TowardsFromPlayer(const GestureArgs& record)
{
    return Geometry::GetYAngle({HandOverFixture::kPlayerX, 0.0f}, {record.gamePosX, record.gamePosZ});
}

// The four flags after the name are the input and the last two the expected outcome. The name
// becomes part of the test's name, so it must be unique and hold only letters, digits or
// underscores.
struct SwitchCase {
    const char* Name;
    bool GestureEnable;
    bool SceneLoaded;
    bool TouchEnable;
    bool Player;
    bool ReachesLogic;
    bool ReachesListeners;
};

// Each row after the first turns one thing off. Gestures off changes nothing for finger events, a
// missing scene cuts off the logic alone, touch off silences both sides, and a missing player
// affects only the direction.
const SwitchCase kSwitchCases[] = {
    {"EverythingOn", true, true, true, true, true, true},
    {"GesturesOffFingerEventsStillGo", false, true, true, true, true, true},
    {"NoSceneYetOnlyTheListeners", true, false, true, true, false, true},
    {"TouchOffNobody", true, true, false, true, false, false},
    {"NoPlayersCharacterTowardsZero", true, true, true, false, true, true},
};

class FingerHandOverSwitches : public HandOverFixture, public ::testing::WithParamInterface<SwitchCase> { };

TEST_P(FingerHandOverSwitches, DecideWhoHearsAFingerEvent)
{
    const SwitchCase& c = GetParam();
    TouchManager* manager = MakeManager();
    ASSERT_NE(manager, nullptr);
    MakeGround();
    if (c.Player)
        MakePlayer();
    // Scene id 0 counts as no scene. It is set after the ground and player are made, so that their
    // setup cannot put a scene back.
    if (!c.SceneLoaded)
        WorldSystem::Instance().Scenes().SetCurSceneId(0);
    TouchManager::SetGestureEnable(c.GestureEnable);
    TouchManager::SetTouchEnable(c.TouchEnable);
    std::vector<std::string> relayedAtOnce;
    // This handler is called on the bridge side without waiting for RunLogic. It listens to
    // finger-down alone, so it collects one name where the logic gets two records.
    GfxSystem::OnFingerDown +=
        FingerStatus([&relayedAtOnce](std::shared_ptr<GestureArgs> e) { relayedAtOnce.push_back(e->name); });

    Touch(0, TouchPhase::Began, kCentreX, kCentreY);
    BridgeFrame();
    // Read between the two frames, while the clock still shows the time of the finger-down.
    const float downTime = Engine::Time::GameTime();
    Touch(0, TouchPhase::Ended, kCentreX, kCentreY);
    BridgeFrame();
    // The logic runs once, after both frames. The down record must therefore keep its own values
    // while the up is handled, and the two arrive in order.
    RunLogic();

    EXPECT_EQ(SeenNames(), c.ReachesListeners ? (Names{"OnFingerDown", "OnFingerUp"}) : Names{});
    // A fatal check, because the records are indexed below.
    ASSERT_EQ(m_Records.size(), c.ReachesLogic ? 2u : 0u);
    EXPECT_EQ(relayedAtOnce, c.ReachesLogic ? Names{"OnFingerDown"} : Names{});
    if (!c.ReachesLogic)
        return;
    const GestureArgs& down = m_Records[0];
    EXPECT_EQ(down.name, "OnFingerDown");
    EXPECT_EQ(m_Records[1].name, "OnFingerUp");
    EXPECT_EQ(down.positionX, kCentreX);
    EXPECT_EQ(down.positionY, kCentreY);
    EXPECT_EQ(down.startPositionX, kCentreX);
    EXPECT_EQ(down.startPositionY, kCentreY);
    EXPECT_EQ(down.startTime, downTime);
    EXPECT_EQ(down.elapsedTime, 0.0f);
    EXPECT_NEAR(down.gamePosX, 0.0f, 1e-3f);
    EXPECT_NEAR(down.gamePosY, 0.0f, 1e-3f);
    EXPECT_NEAR(down.gamePosZ, 0.0f, 1e-3f);
    // Without a player there is nothing to measure the direction from, so it stays 0 although the
    // ground point is still found.
    EXPECT_NEAR(down.towards, c.Player ? std::numbers::pi_v<float> / 2 : 0.0f, 1e-4f);
    EXPECT_EQ(down.moveType, TouchType::Regognizer);
    EXPECT_EQ(down.inputType, InputType::Touch);
    EXPECT_EQ(down.sectionNum, 0);
    EXPECT_EQ(down.selectedObjID, 0);
    EXPECT_EQ(down.startGamePosX, 0.0f);
    EXPECT_EQ(down.airWelGamePosX, 0.0f);
    EXPECT_EQ(GfxSystem::Instance().Input().CurTouchPos().x, kCentreX);
}

// The case's name replaces the usual number, giving for example
// Cases/FingerHandOverSwitches.DecideWhoHearsAFingerEvent/EverythingOn.
INSTANTIATE_TEST_SUITE_P(Cases, FingerHandOverSwitches, ::testing::ValuesIn(kSwitchCases),
                         [](const ::testing::TestParamInfo<SwitchCase>& info) { return info.param.Name; });

TEST_F(FingerHandOverTest, TheTouchStateAndAMissingCameraReachTheRecord)
{
    ASSERT_NE(MakeManager(), nullptr);
    WorldSystem::Instance().Scenes().SetCurSceneId(kSceneId);  // a scene, but no camera and no ground
    TouchManager::SetCurTouchState(TouchType::Move);
    Touch(0, TouchPhase::Began, 100, 200);
    BridgeFrame();
    RunLogic();
    ASSERT_EQ(m_Records.size(), 1u);
    EXPECT_EQ(m_Records[0].moveType, TouchType::Move);
    // With no ground point to be found the event is not dropped: the record still arrives, with
    // its world position and direction at zero.
    EXPECT_EQ(m_Records[0].gamePosX, 0.0f);
    EXPECT_EQ(m_Records[0].gamePosZ, 0.0f);
    EXPECT_EQ(m_Records[0].towards, 0.0f);
    // A null event gives a null record, not an empty one. The cast gives the null the type of a
    // finger event pointer.
    EXPECT_EQ(TouchManager::ToGestureArgs(static_cast<const FingerEvent*>(nullptr)), nullptr);
}

TEST_F(FingerHandOverTest, TwoFingersOverSixtyFramesGiveTheEventsAndRecordsFrameByFrame)
{
    ASSERT_NE(MakeManager(), nullptr);
    MakeGround();
    MakePlayer();
    const int start = CurrentFrame();
    // There are 61 entries so that the index is the frame number; entry 0 is unused. Entries left
    // empty state that their frame gives no events, as from 42 to 60.
    std::vector<Names> expected(61);
    // Must produce the same text as SeenIn; %g writes 960 without decimals.
    auto at = [](const char* what, float x, float y) {
        char text[96];
        std::snprintf(text, sizeof text, "%s (%g,%g)", what, static_cast<double>(x), static_cast<double>(y));
        return std::string(text);
    };
    const float x0 = kCentreX, x1 = kCentreX + 200, y = kCentreY;
    // Frame 1: finger 0 down.  Frame 2: finger 1 down beside it.
    expected[1] = {at("OnFingerDown#0", x0, y)};
    expected[2] = {at("OnTwoFingerDown#1", x1, y), at("OnFingerStationary#0 Started", x0, y),
                   at("OnFingerStationary#0 Updated", x0, y)};
    // Frames 3 to 22: both move by (5, 2) a frame.
    for (int k = 1; k <= 20; ++k) {
        const float dx = 5.0f * static_cast<float>(k), dy = 2.0f * static_cast<float>(k);
        // k = 1 fills frame 3 and k = 20 fills frame 22, matching the k = f - 2 used when the
        // touches are queued.
        Names& frame = expected[2 + static_cast<std::size_t>(k)];
        // In the first moving frame Started still has the old position and Updated the new one.
        // Only finger 0 has a resting phase to end, as finger 1 came down just one frame earlier.
        if (k == 1) {
            frame = {at("OnFingerStationary#0 Ended", x0, y), at("OnTwoFingerMove#0 Started", x0, y),
                     at("OnTwoFingerMove#0 Updated", x0 + dx, y + dy), at("OnTwoFingerMove#1 Started", x1, y),
                     at("OnTwoFingerMove#1 Updated", x1 + dx, y + dy)};
        } else {
            frame = {at("OnTwoFingerMove#0 Updated", x0 + dx, y + dy),
                     at("OnTwoFingerMove#1 Updated", x1 + dx, y + dy)};
        }
    }
    // After 20 steps of (5, 2) both fingers have moved by (100, 40): finger 0 is at (1060, 580)
    // and finger 1 at (1260, 580).
    const float xa = x0 + 100, xb = x1 + 100, ye = y + 40;
    // Frame 23: finger 1 lifts; its touch is still listed, so the other's move is a two-finger move.
    expected[23] = {at("OnFingerUp#1", xb, ye), at("OnTwoFingerMove#0 Updated", xa, ye),
                    at("OnTwoFingerMove#1 Ended", xb, ye)};
    // Frame 24: 0.04 s since finger 0 last moved, still moving; frame 25: at rest.
    expected[24] = {at("OnFingerMove#0 Updated", xa, ye)};
    // Now 0.06 s have passed since the last movement. The move ends and the rest begins within the
    // same frame.
    expected[25] = {at("OnFingerMove#0 Ended", xa, ye), at("OnFingerStationary#0 Started", xa, ye),
                    at("OnFingerStationary#0 Updated", xa, ye)};
    for (int f = 26; f <= 40; ++f)
        expected[static_cast<std::size_t>(f)] = {at("OnFingerStationary#0 Updated", xa, ye)};
    // Frame 41: finger 0 lifts.  Frames 42 to 60: nothing.
    expected[41] = {at("OnFingerUp#0", xa, ye), at("OnFingerStationary#0 Ended", xa, ye)};

    std::size_t largestPool = 0;
    for (int f = 1; f <= 60; ++f) {
        // Touches are queued before BridgeFrame, which handles them in frame f. In frames without
        // a call here, such as 24 to 40, a finger that is down simply stays held.
        if (f == 1)
            Touch(0, TouchPhase::Began, x0, y);
        if (f == 2)
            Touch(1, TouchPhase::Began, x1, y);
        if (f >= 3 && f <= 22) {
            const float k = static_cast<float>(f - 2);
            Touch(0, TouchPhase::Moved, x0 + 5 * k, y + 2 * k);
            Touch(1, TouchPhase::Moved, x1 + 5 * k, y + 2 * k);
        }
        if (f == 23)
            Touch(1, TouchPhase::Ended, xb, ye);
        if (f == 41)
            Touch(0, TouchPhase::Ended, xa, ye);
        BridgeFrame();
        // Each pass must advance exactly one frame, or the expected lists would be compared with
        // the wrong frames.
        ASSERT_EQ(CurrentFrame() - start, f);
        EXPECT_EQ(SeenIn(CurrentFrame()), expected[static_cast<std::size_t>(f)]) << "frame " << f;
        // The logic runs in each pass so that the records are let go and can be used again; the
        // pool's size is sampled after that.
        RunLogic();
        largestPool = std::max(largestPool, TouchManager::ArgsPool().Size());
    }

    // Every event reached the logic as one record, in order.
    ASSERT_EQ(m_Records.size(), Seen().size());
    for (std::size_t i = 0; i < m_Records.size(); ++i) {
        SCOPED_TRACE(i);
        const GestureArgs& record = m_Records[i];
        const SeenEvent& seen = Seen()[i];
        EXPECT_EQ(record.name, seen.Name);
        EXPECT_EQ(record.positionX, seen.Position.x);
        EXPECT_EQ(record.positionY, seen.Position.y);
        // A finger event has no earlier starting point, so its start position equals its own
        // position, even for a move.
        EXPECT_EQ(record.startPositionX, seen.Position.x);
        EXPECT_NEAR(record.gamePosY, 0.0f, 1e-3f) << "on the terrain";
        EXPECT_NEAR(record.towards, TowardsFromPlayer(record), 1e-5f);
        EXPECT_EQ(record.moveType, TouchType::Regognizer);
    }
    EXPECT_NEAR(m_Records.front().gamePosX, 0.0f, 1e-3f) << "the screen centre lies over the origin";
    EXPECT_NEAR(m_Records.front().towards, std::numbers::pi_v<float> / 2, 1e-4f);
    EXPECT_EQ(m_Records[1].name, "OnTwoFingerDown");
    EXPECT_GT(m_Records[1].gamePosX, 1.0f) << "right of the centre lies towards +x";
    EXPECT_NEAR(m_Records[1].gamePosZ, 0.0f, 1e-3f);
    // Records come back once the logic has let them go: the pool holds one
    // frame's worth, not one per event.
    EXPECT_LE(largestPool, 5u);
    EXPECT_EQ(TouchManager::ArgsPool().InFlight(), 0u);
}

}
