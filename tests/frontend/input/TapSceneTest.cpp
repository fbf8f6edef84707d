// Taps in a scene made from a fixture template (fixtures/TapScene.prefab): a
// terrain under a camera looking straight down, an air wall at x = -5
// between the player's character at (-10, 0, 0) and the rest, a living
// enemy, a dead enemy, a friend and a main-city NPC.  Each tap, driven by
// injected touches, must hand the bridge one GestureArgs record whose kind,
// selected id, ground, air-wall and start points match the table, and
// publish the table's topics.

#include <gtest/gtest.h>

#include <any>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/CampIdEnum.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HandOverFixture.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Assets/TemplateReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "frontend/Interfaces/IClickNpcManager.h"
#include "frontend/input/touch/TapRecognizer.h"
#include "TestPaths.h"

using namespace TouchTests;
using Engine::TouchPhase;

namespace TapSceneTests {

// Stands in for the NPC click handler and writes to the same log as the topic handlers, so a test
// can check the order between direct calls and published topics.
class LoggingClickNpcManager final : public IClickNpcManager {
public:
    explicit LoggingClickNpcManager(std::vector<std::string>& log)
        : m_Log(log)
    { }
    void Execute(std::int32_t actorId) override { m_Log.push_back("execute " + std::to_string(actorId)); }
    void Init() override { }
    void Tick() override { }

private:
    // Held by reference, so the log must outlive this object; the fixture declares m_Log before
    // m_ClickNpc for that reason.
    std::vector<std::string>& m_Log;
};

struct Character {
    // Name under which the object is looked up in the instantiated template.
    const char* Object;
    int Id;
    CampIdEnum Camp;
    // Zero makes the character count as dead.
    float Blood;
};

struct TapRow {
    const char* Name;
    Engine::Vector3 At;
    // False turns the wall into a trigger, which leaves the way through it open.
    bool SolidWall;
    // Logic id expected in the record, or -1 when the tap selects nobody.
    int Selected;
    std::vector<std::string> Topics;
    Engine::Vector3 Start;
    Engine::Vector3 AirWall;
};

class TapSceneTest : public HandOverFixture {
protected:
    void SetUp() override
    {
        HandOverFixture::SetUp();
        RegisterSceneComponents();
        TouchManager::SetTouchEnable(true);
        TouchManager::SetScreenDPI(96.0f);
        // Lends out a member of the fixture, so TearDown has to unwire it before the fixture is
        // destroyed.
        Environment::Instance().ClickNpcManager.Wire(&m_ClickNpc);
        auto& channel = LogicSystem::EventChannelForGfx();
        // The receipts are kept until TearDown, as the handlers write into this fixture's log.
        m_Receipts.push_back(channel.Subscribe(
            GfxTopics::OpInputEffect, [this](std::int32_t kind, float x, float y, float z, bool a, bool b) {
                char text[128];
                // %g drops trailing zeros, so 5.0f is written as 5 and the table can spell points
                // as (5,0,0). The two flags print as 0 or 1.
                std::snprintf(text, sizeof text, "Op_InputEffect %d (%g,%g,%g) %d %d", kind, static_cast<double>(x),
                              static_cast<double>(y), static_cast<double>(z), a, b);
                m_Log.push_back(text);
            }));
        m_Receipts.push_back(channel.Subscribe(GfxTopics::GeNpcClick, [this](std::int32_t type) {
            m_Log.push_back("ge_npc_click " + std::to_string(type));
        }));
    }
    void TearDown() override
    {
        Environment::Instance().ClickNpcManager.Unwire();
        m_Receipts.clear();
        HandOverFixture::TearDown();
    }

    // The fixture template, instantiated; false with the reader's errors.
    bool MakeScene()
    {
        const std::string path = ClientSourcePath("/tests/frontend/input/fixtures/TapScene.prefab");
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        Engine::ReadErrors errors;
        // The template is kept in a member, so it stays alive for as long as the scene built from
        // it is in use.
        m_Template = Engine::TemplateReader::ReadTemplate(text.str(), "TapScene", path, errors);
        EXPECT_TRUE(errors.Ok()) << errors.Summary();
        // The reader may return a template and still report errors; either a missing template or
        // an error stops the scene from being built.
        if (!m_Template || !errors.Ok())
            return false;
        return Engine::Instantiate(*m_Template) != nullptr;
    }
    // The shared state record of a character of the scene, as the logic's
    // views give it.
    void Share(const Character& c)
    {
        Engine::GameObject* object = Engine::GameObject::FindActive(c.Object);
        ASSERT_NE(object, nullptr) << c.Object;
        auto info = std::make_shared<SharedGameObjectInfo>();
        info->m_LogicObjectId = c.Id;
        // Differs from the logic id on purpose: a tap on the enemy selects 42 but executes 142, so
        // mixing up the two ids would show.
        info->m_ActorId = 100 + c.Id;
        info->CampId = static_cast<int>(c.Camp);
        info->Blood = c.Blood;
        GfxSystem::Instance().Objects().RememberGameObject(c.Id, object, info);
    }

    std::shared_ptr<Engine::ObjectTemplate> m_Template;
    std::vector<std::string> m_Log;
    LoggingClickNpcManager m_ClickNpc{m_Log};
    // std::any keeps each receipt without the fixture having to name the type that Subscribe
    // returns.
    std::vector<std::any> m_Receipts;
};

void ExpectPoint(float x, float y, float z, const Engine::Vector3& expected, const char* what)
{
    EXPECT_NEAR(x, expected.x, 1e-3) << what;
    EXPECT_NEAR(y, expected.y, 1e-3) << what;
    EXPECT_NEAR(z, expected.z, 1e-3) << what;
}

}

using namespace TapSceneTests;

TEST_F(TapSceneTest, EachTapOfTheTemplateSceneHandsItsRecordAndTopics)
{
    ASSERT_TRUE(MakeScene());
    WorldSystem::Instance().Scenes().SetCurSceneId(kSceneId);
    MakePlayer();
    // Camps are relative to the player: with the player Blue, the Red characters are enemies and
    // the Blue one is a friend.
    GfxSystem::Instance().Objects().PlayerSelfInfo()->CampId = static_cast<int>(CampIdEnum::Blue);
    // Puts the player on the far side of the wall, so the way to each tapped point crosses x = -5.
    LogicSystem::PlayerSelf()->GetTransform().SetPosition({kPlayerX, 0, 0});
    const Character characters[] = {
        {"Enemy", 42, CampIdEnum::Red, 100},
        {"DeadEnemy", 43, CampIdEnum::Red, 0},
        {"Friend", 44, CampIdEnum::Blue, 100},
        {"CityNpc", 45, CampIdEnum::Red, 100},
    };
    for (const Character& c : characters)
        Share(c);
    // Fetched once, as the rows below switch this same collider between solid and trigger.
    auto* wall = Engine::GameObject::FindActive("AirWall")->GetComponent<Engine::BoxCollider>();
    ASSERT_NE(wall, nullptr);
    ASSERT_NE(MakeManager(), nullptr);
    Engine::CreateGameObject("Taps")->AddComponent<TapRecognizer>();
    BridgeFrame();

    // The wall's near face is x = -5.5; the way from the player to a point p
    // on the ground meets it at z = p.z * 4.5 / (p.x + 10).
    const TapRow rows[] = {
        {"empty ground: start and air-wall points stop at the wall",
         {3, 0, -8},
         true,
         -1,
         {},
         {-5.5f, 0, -8.0f * 4.5f / 13.0f},
         {-5.5f, 0, -8.0f * 4.5f / 13.0f}},
        {"a living enemy: its id, one effect and the start snapped to it",
         {5.3f, 0, 0.3f},
         false,
         42,
         {"execute 142", "Op_InputEffect 201 (5,0,0) 1 0"},
         {5, 0, 0},
         {5.3f, 0, 0.3f}},
        {"a dead enemy selects nothing", {0, 0, 5}, false, -1, {"execute 143"}, {0, 0, 5}, {0, 0, 5}},
        {"a friend selects nothing", {0, 0, -5}, false, -1, {"execute 144"}, {0, 0, -5}, {0, 0, -5}},
        {"a main-city NPC: the click before the enemy test",
         {8, 0, 8},
         false,
         45,
         {"ge_npc_click 0", "execute 145", "Op_InputEffect 201 (8,0,8) 1 0"},
         {8, 0, 8},
         {8, 0, 8}},
        {"ground beyond a solid wall", {0, 0, 3}, true, -1, {}, {-5.5f, 0, 1.35f}, {-5.5f, 0, 1.35f}},
        {"a trigger on the wall's layer stops nothing", {0, 0, 3}, false, -1, {}, {0, 0, 3}, {0, 0, 3}},
    };
    // With a solid wall, the way to (0, 0, 3) covers 4.5 of its 10 units in x before the near
    // face, so it stops at z = 3 * 0.45 = 1.35.
    for (const TapRow& row : rows) {
        SCOPED_TRACE(row.Name);
        // Set for each row, as the scene is shared and the previous row may have left the wall in
        // the other state. The last two rows tap the same point and differ in this alone.
        wall->SetTrigger(!row.SolidWall);
        m_Log.clear();
        const std::vector<const GestureArgs*> taps = TapAt(row.At);
        ASSERT_EQ(taps.size(), 1u);
        const GestureArgs& tap = *taps[0];
        EXPECT_EQ(tap.selectedObjID, row.Selected);
        // Compares the whole log, so a missing, extra or reordered entry fails. The dead enemy and
        // the friend still log their execute call although neither is selected.
        EXPECT_EQ(m_Log, row.Topics);
        // The ground point stays where the finger tapped, even when the wall stops the other two
        // or an enemy is hit.
        ExpectPoint(tap.gamePosX, tap.gamePosY, tap.gamePosZ, row.At, "ground");
        // Differs from the air-wall point for the living enemy: the start snaps to its position
        // (5, 0, 0), while the air-wall point stays at the tapped (5.3, 0, 0.3).
        ExpectPoint(tap.startGamePosX, tap.startGamePosY, tap.startGamePosZ, row.Start, "start");
        ExpectPoint(tap.airWelGamePosX, tap.airWelGamePosY, tap.airWelGamePosZ, row.AirWall, "air wall");
    }
}
