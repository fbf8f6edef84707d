// Taps handed over to the logic in a small scene: the terrain under a
// camera looking straight down, the player's character at (-10, 0, 0), an
// air wall between it and the rest, a living enemy, a dead enemy, a friend
// and a main-city NPC.  Each tap's GestureArgs record at the bridge and the
// topics it publishes are checked against a table.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "Common/Foundation/CampIdEnum.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/StoryObjects.h"
#include "HandOverFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/Interfaces/IClickNpcManager.h"
#include "frontend/input/touch/TapRecognizer.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace {

// Plays taps into a scene and compares what reaches the logic with expected values. The click
// manager here and two topic subscriptions in the fixture write text lines to one shared log, so a
// comparison covers the order of calls between them as well as their content. The first test taps
// world points from a table and reads both the log and the GestureArgs record. The second queues
// raw touches by screen position and runs the frames and the logic itself. Logs are cleared before
// each tap, so a row sees just its own output.
class RecordingClickNpcManager final : public IClickNpcManager {
public:
    // Keeps a reference to the log, so the log must outlive this object.
    explicit RecordingClickNpcManager(std::vector<std::string>& log)
        : m_Log(log)
    { }
    // The id logged is the actor id, which MakeCharacter sets to 100 plus the object id: tapping
    // enemy 42 gives "execute 142".
    void Execute(std::int32_t actorId) override { m_Log.push_back("execute " + std::to_string(actorId)); }
    void Init() override { }
    void Tick() override { }

private:
    std::vector<std::string>& m_Log;
};

// One row of the tap table: where to tap, how the wall behaves and what must come out.
struct TapCase {
    const char* Name;
    // World point to tap, whose x and z are also the expected gamePosX and gamePosZ.
    Engine::Vector3 At;
    bool SolidWall;
    // Logic object id, not the actor id; -1 when the tap selects nothing.
    int Selected;
    // The whole log in order, so an extra line fails the row just as a missing one does.
    std::vector<std::string> Topics;
    // Checked when finite.
    float AirWallX = NAN;
    // A finite x switches on the check of both x and z; y is not compared.
    Engine::Vector3 Start{NAN, 0, 0};
};

class GestureHandOverTest : public HandOverFixture {
protected:
    // The base is set up first, then the touch settings, then the listeners that fill the log.
    void SetUp() override
    {
        HandOverFixture::SetUp();
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        Environment::Instance().ClickNpcManager.Wire(&m_ClickNpc);
        auto& channel = LogicSystem::EventChannelForGfx();
        // The receipts are kept in the fixture so that TearDown decides when they go.
        m_Receipts.push_back(channel.Subscribe(
            GfxTopics::OpInputEffect, [this](std::int32_t kind, float x, float y, float z, bool a, bool b) {
                // %g drops trailing zeros and the flags print as 1 or 0, which gives the table's
                // form "Op_InputEffect 201 (5,0,0) 1 0".
                char text[128];
                std::snprintf(text, sizeof text, "Op_InputEffect %d (%g,%g,%g) %d %d", kind, static_cast<double>(x),
                              static_cast<double>(y), static_cast<double>(z), a, b);
                m_Log.push_back(text);
            }));
        m_Receipts.push_back(channel.Subscribe(GfxTopics::GeNpcClick, [this](std::int32_t type) {
            m_Log.push_back("ge_npc_click " + std::to_string(type));
        }));
    }
    // The click manager is a member and the callbacks capture this, so both are detached before
    // the base is torn down.
    void TearDown() override
    {
        Environment::Instance().ClickNpcManager.Unwire();
        m_Receipts.clear();
        HandOverFixture::TearDown();
    }

    // Builds a character the tap can pick: a one-unit box on the Monster layer, plus a shared
    // record registered under the same id. Camp and blood decide how a row treats it; blood 0
    // makes the dead one.
    Engine::GameObject* MakeCharacter(const char* name, int id, Engine::Vector3 at, CampIdEnum camp, float blood)
    {
        Engine::GameObject* object = Engine::CreateGameObject(name);
        object->SetLayer(Engine::LayerMask::NameToLayer("Monster"));
        object->GetTransform().SetPosition(at);
        object->AddComponent<Engine::BoxCollider>()->SetSize({1, 1, 1});
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_LogicObjectId = id;
        info->m_ActorId = 100 + id;
        info->CampId = static_cast<int>(camp);
        info->Blood = blood;
        GfxSystem::Instance().Objects().RememberGameObject(id, object, info);
        return object;
    }

    // Declared before m_ClickNpc, which holds a reference to it, so it is built first and
    // destroyed last.
    std::vector<std::string> m_Log;
    RecordingClickNpcManager m_ClickNpc{m_Log};
    std::vector<std::any> m_Receipts;
};

}

TEST_F(GestureHandOverTest, EachTapHandsItsPicksAndPointsToTheLogic)
{
    MakeGround();
    MakePlayer();
    // The camp is what separates the Red enemies from the Blue friend, so the player needs one
    // before any tap.
    GfxSystem::Instance().Objects().PlayerSelfInfo()->CampId = static_cast<int>(CampIdEnum::Blue);
    LogicSystem::PlayerSelf()->GetTransform().SetPosition({kPlayerX, 0, 0});
    MakeCharacter("Enemy", 42, {5, 0, 0}, CampIdEnum::Red, 100);
    MakeCharacter("Dead", 43, {0, 0, 5}, CampIdEnum::Red, 0);
    MakeCharacter("Friend", 44, {0, 0, -5}, CampIdEnum::Blue, 100);
    // Red and alive as well as an NPC, so one tap yields the NPC click and the enemy selection
    // together.
    MakeCharacter("Npc", 45, {8, 0, 8}, CampIdEnum::Red, 100)->AddComponent<SignNpcTypeInMainCity>();
    Engine::GameObject* wall = Engine::CreateGameObject("AirWall");
    wall->SetLayer(Engine::LayerMask::NameToLayer("AirWall"));
    wall->GetTransform().SetPosition({-5, 0, 0});
    auto* wallBox = wall->AddComponent<Engine::BoxCollider>();
    // One unit wide around x = -5, the box spans -5.5 to -4.5. Coming from the player at x = -10,
    // a line meets the face at -5.5 first, the value the solid-wall row expects.
    wallBox->SetSize({1, 10, 100});
    ASSERT_NE(MakeManager(), nullptr);
    Engine::CreateGameObject("Taps")->AddComponent<TapRecognizer>();
    // Gives the manager and the recognizer a frame before the first tap.
    BridgeFrame();

    const TapCase cases[] = {
        {"empty ground picks nothing", {3, 0, -8}, true, -1, {}},
        // The start point is stopped at a solid wall before the snap, so
        // this one runs with the wall a trigger.
        {"a living enemy, its start point snapped to it",
         {5.3f, 0, 0.3f},
         false,
         42,
         {"execute 142", "Op_InputEffect 201 (5,0,0) 1 0"},
         NAN,
         {5, 0, 0}},
        // In the main city every character with a shared record goes to the
        // click-NPC manager.
        {"a dead enemy", {0, 0, 5}, true, -1, {"execute 143"}},
        {"a friend", {0, 0, -5}, true, -1, {"execute 144"}},
        {"a main-city NPC: the click before the enemy test",
         {8, 0, 8},
         true,
         45,
         {"ge_npc_click 0", "execute 145", "Op_InputEffect 201 (8,0,8) 1 0"}},
        {"ground beyond a solid air wall stops at the wall", {0, 0, 3}, true, -1, {}, -5.5f},
        {"a trigger on the air-wall layer does not stop the point", {0, 0, 3}, false, -1, {}, 0.0f},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // The same wall serves all rows; as a trigger it no longer stops the point.
        wallBox->SetTrigger(!c.SolidWall);
        m_Log.clear();
        const std::vector<const GestureArgs*> taps = TapAt(c.At);
        ASSERT_EQ(taps.size(), 1u);
        const GestureArgs& tap = *taps[0];
        EXPECT_EQ(tap.selectedObjID, c.Selected);
        EXPECT_EQ(m_Log, c.Topics);
        // The tapped point is kept even where the start point snaps: a tap at (5.3, 0, 0.3)
        // reports 5.3 and 0.3 here, while its start point is (5, 0, 0).
        EXPECT_NEAR(tap.gamePosX, c.At.x, 1e-3);
        EXPECT_NEAR(tap.gamePosZ, c.At.z, 1e-3);
        EXPECT_FLOAT_EQ(tap.attackRange, 3.0f);
        EXPECT_EQ(tap.moveType, TouchType::Regognizer);
        // NAN marks a value the row does not state; comparing with it would fail, so it is
        // skipped.
        if (std::isfinite(c.AirWallX)) {
            EXPECT_NEAR(tap.airWelGamePosX, c.AirWallX, 1e-3);
        }
        if (std::isfinite(c.Start.x)) {
            EXPECT_NEAR(tap.startGamePosX, c.Start.x, 1e-3);
            EXPECT_NEAR(tap.startGamePosZ, c.Start.z, 1e-3);
        }
    }
}

// No screen reports a touch beyond its edges: a press a host queues at
// (1500, 800) on the client's 1136 x 640 screen hands the logic nothing (no
// tap, no stroke, so no cast at a point no player can touch), and the next
// tap on the screen is handed over as any other.
TEST_F(GestureHandOverTest, APressOutsideTheScreenHandsTheLogicNothing)
{
    Engine::Screen::SetResolution(1136, 640, false);
    MakeGround();
    MakePlayer();
    GfxSystem::Instance().Objects().PlayerSelfInfo()->CampId = static_cast<int>(CampIdEnum::Blue);
    // Placed at the origin, the same point that is projected to the screen below.
    MakeCharacter("Enemy", 42, {0, 0, 0}, CampIdEnum::Red, 100);
    ASSERT_NE(MakeManager(), nullptr);
    Engine::CreateGameObject("Taps")->AddComponent<TapRecognizer>();
    BridgeFrame();

    struct Press {
        const char* Name;
        Engine::Vector2 At;
        bool Taken;
    };
    // The last row leaves its point empty, because it depends on the camera and is filled in by
    // the loop.
    const Press presses[] = {
        {"beyond the right and top edges", {1500, 800}, false},
        {"left of the screen", {-40, 320}, false},
        {"on the screen, over the enemy", {}, true},
    };
    const Engine::Vector3 enemy = Engine::Camera::Main()->WorldToScreenPoint({0, 0, 0});
    // Taken by value, since the table is const and the loop writes the point of the last row.
    for (Press press : presses) {
        SCOPED_TRACE(press.Name);
        if (press.Taken)
            press.At = {enemy.x, enemy.y};
        m_Records.clear();
        m_Log.clear();
        Touch(0, TouchPhase::Began, press.At.x, press.At.y);
        BridgeFrame();
        Touch(0, TouchPhase::Ended, press.At.x, press.At.y);
        // Rejected presses get the same frames and the same logic run as the accepted one, so an
        // empty result is not just a shorter wait.
        BridgeFrame();
        BridgeFrame();
        RunLogic();
        if (!press.Taken) {
            // The streamed message is evaluated only when the check fails, so front() is not
            // called on an empty list.
            EXPECT_TRUE(m_Records.empty()) << m_Records.front().name;
            EXPECT_TRUE(m_Log.empty()) << m_Log.front();
            continue;
        }
        // Searched by name, so other records produced by the same touch do not matter.
        const auto tap = std::find_if(m_Records.begin(), m_Records.end(),
                                      [](const GestureArgs& record) { return record.name == "OnSingleTap"; });
        // Stops the test before the iterator is read if no tap was found.
        ASSERT_NE(tap, m_Records.end());
        EXPECT_EQ(tap->selectedObjID, 42);
    }
}
