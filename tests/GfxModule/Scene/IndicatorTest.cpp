/*
 * These tests check the marker that follows a character and points to the next road sign or in a
 * direction given by the logic. SetUp loads the scene and way-point tables, shows scene 5 and
 * registers the owner under actor id 7; MakeIndicator then builds the marker and ties it to that
 * id. The order matters, because the marker collects its signs and subscriptions from the scene
 * and tables it finds. Tests change the owner's position or shared record, or publish a visibility
 * event, and run a frame before looking at the result.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Scene/SceneWayPointConfigProvider.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxModule/Scene/Indicator.h"
#include "GfxModule/Scene/ShownScene.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "SceneTestSupport.h"

namespace SceneTests {
namespace {

using Engine::Vector3;

// The shown scene: a stage (not pure-client), asked of the graphics side as
// scene 5.
constexpr int c_SceneId = 5;
void ShowScene(int sceneId)
{
    GfxSystem::Instance().Loading().LoadScene("stage", 0, sceneId, nullptr, {});
    // The load is only requested above; the graphics tick carries it out, and the shown scene can
    // be checked after that.
    GfxSystem::Tick();
    ASSERT_EQ(ShownScene::Id(), sceneId);
}
void EnterStage()
{
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                              "5\tStage\t1\tstage\t0\n");
    // The row for scene 5 has to be present when its kind is asked for: type 1 here makes it a
    // stage, while the pure-client test below uses type 0.
    SceneConfigProvider::Instance().Load(&scenes);
    ShowScene(c_SceneId);
    ASSERT_FALSE(ShownScene::IsPureClient());
}

class IndicatorTest : public SceneTest {
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        // Rows that an earlier test loaded must not mix with the ones set here.
        ResetAllDataTables();
        EnterStage();
        // Three numbers make a point, so this row gives two signs, at (10, 0, 0) and (20, 0, 0).
        std::istringstream table("Id\tWayPoints\n5\t10,0,0,20,0,0\n");
        SceneWayPointConfigProvider::Instance().Load(&table);
        m_Owner = Engine::CreateGameObject("Mecha");
        m_Info = std::make_shared<SharedGameObjectInfo>();
        m_Info->IsIndicatorVisible = true;
        m_Info->IndicatorType = Indicator::ROAD_SING;
        GfxSystem::Instance().Objects().RememberGameObject(7, m_Owner, m_Info);
    }
    void TearDown() override
    {
        ResetAllDataTables();
        SceneTest::TearDown();
    }
    Indicator* MakeIndicator()
    {
        m_Object = Engine::CreateGameObject("Indicator");
        // Both part fields must be filled before the component is enabled; the owner is named
        // afterwards, by message.
        m_Object->SetActive(false);
        m_Door = Part("Door");
        m_Mon = Part("Mon");
        auto* indicator = m_Object->AddComponent<Indicator>();
        indicator->m_DoorEffect = m_Door;
        indicator->m_MonEffect = m_Mon;
        m_Object->SetActive(true);
        m_Object->SendMessage("SetOwner", 7);
        return indicator;
    }
    Engine::GameObject* Part(const std::string& name)
    {
        Engine::GameObject* part = Engine::CreateGameObject(name);
        part->GetTransform().SetParent(&m_Object->GetTransform());
        // Parts start hidden, so a visible one has been switched on by the indicator.
        part->AddComponent<Engine::MeshRenderer>()->SetEnabled(false);
        return part;
    }
    static bool Shown(Engine::GameObject* part) { return part->GetComponent<Engine::MeshRenderer>()->Enabled(); }

    Engine::GameObject* m_Owner = nullptr;
    std::shared_ptr<SharedGameObjectInfo> m_Info;
    Engine::GameObject* m_Object = nullptr;
    Engine::GameObject* m_Door = nullptr;
    Engine::GameObject* m_Mon = nullptr;
};

TEST_F(IndicatorTest, WayPointsBecomeInvisibleTriggerCubes)
{
    Indicator* indicator = MakeIndicator();
    ASSERT_EQ(indicator->RoadSignCount(), 2u);
    EXPECT_EQ(indicator->SubscriptionCount(), 2u);
    Engine::GameObject* first = indicator->RoadSign(0);
    // Sign names count from 1 while the index counts from 0.
    EXPECT_EQ(first->Name(), "roads1");
    EXPECT_EQ(indicator->RoadSign(1)->Name(), "roads2");
    EXPECT_EQ(first->GetTransform().Position(), Vector3(10, 0, 0));
    EXPECT_EQ(first->GetTransform().LocalScale(), Vector3(7, 9, 7));
    EXPECT_FALSE(first->GetComponent<Engine::MeshRenderer>()->Enabled());
    // The cubes only detect the owner: they are triggers that block nobody, and their renderers
    // stay off.
    EXPECT_TRUE(first->GetComponent<Engine::BoxCollider>()->IsTrigger());
}

TEST_F(IndicatorTest, NamedRoadSignsWinOverWayPoints)
{
    // This object must exist before the indicator is made, since the signs are gathered at that
    // point. A single sign is then found, and the table's two points add nothing.
    Engine::GameObject* door = Engine::CreateGameObject("BDoor");
    door->AddComponent<Engine::BoxCollider>()->SetTrigger(true);
    Indicator* indicator = MakeIndicator();
    ASSERT_EQ(indicator->RoadSignCount(), 1u);
    EXPECT_EQ(indicator->RoadSign(0), door);
    EXPECT_EQ(Engine::GameObject::FindActive("roads1"), nullptr);
}

TEST_F(IndicatorTest, PureClientSceneSubscribesToNothingAndStaysHidden)
{
    // The same scene, with its way points, of the pure-client kind.
    ResetAllDataTables();
    std::istringstream table("Id\tWayPoints\n5\t10,0,0,20,0,0\n");
    SceneWayPointConfigProvider::Instance().Load(&table);
    std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                              "5\tCity\t0\tcity\t0\n");
    SceneConfigProvider::Instance().Load(&scenes);
    // The scene was not loaded again, only its row replaced, so the kind is read from the table at
    // the moment of asking.
    ASSERT_TRUE(ShownScene::IsPureClient());
    Indicator* indicator = MakeIndicator();
    EXPECT_EQ(indicator->SubscriptionCount(), 0u);
    EXPECT_EQ(indicator->RoadSignCount(), 0u);
    Frame();
    EXPECT_FALSE(Shown(m_Door));
    EXPECT_FALSE(Shown(m_Mon));
}

TEST_F(IndicatorTest, PointsAtTheFirstUnreachedSignAndFollowsTheOwner)
{
    Indicator* indicator = MakeIndicator();
    Frame();
    EXPECT_EQ(indicator->TargetType(), Indicator::ROAD_SING);
    EXPECT_TRUE(Shown(m_Door));
    EXPECT_FALSE(Shown(m_Mon));
    // The marker sits 0.3 above the owner, who is at the origin.
    EXPECT_EQ(m_Object->GetTransform().LocalPosition(), Vector3(0, 0.3f, 0));
    EXPECT_NEAR(m_Object->GetTransform().Forward().x, 1.0f, 1e-5f);

    // Reaching the second sign first marks only that one.
    m_Owner->GetTransform().SetPosition({20, 0, 0});
    Frame();
    ASSERT_EQ(indicator->TriggeredSigns().size(), 1u);
    EXPECT_EQ(indicator->TriggeredSigns()[0], "roads2");
    // Signs are marked by name and not as a running count, so passing the second one leaves the
    // first as the goal. From x = 20 the way back to x = 10 points along negative x.
    EXPECT_EQ(indicator->GetRoadSign(), indicator->RoadSign(0));
    EXPECT_NEAR(m_Object->GetTransform().Forward().x, -1.0f, 1e-5f);

    // Close to the sign it hides.
    m_Owner->GetTransform().SetPosition({9, 0, 0});
    Frame();
    Frame();
    EXPECT_FALSE(Shown(m_Door));
    EXPECT_EQ(indicator->TriggeredSigns().size(), 2u);
    Frame();
    // With both signs reached there is no goal left, and the door part stays off.
    EXPECT_EQ(indicator->GetRoadSign(), nullptr);
    EXPECT_FALSE(Shown(m_Door));
}

TEST_F(IndicatorTest, ParkedWhileEitherTheRecordOrAStoryHidesIt)
{
    MakeIndicator();
    // Away from the origin, so that parked at zero and following the owner cannot be confused.
    m_Owner->GetTransform().SetPosition({0, 0, -50});
    m_Info->IsIndicatorVisible = false;
    Frame();
    EXPECT_EQ(m_Object->GetTransform().LocalPosition(), Vector3::Zero());
    m_Info->IndicatorType = Indicator::NPC;
    Frame();
    EXPECT_TRUE(Shown(m_Mon));  // parts still switch while parked
    EXPECT_FALSE(Shown(m_Door));

    // The record allows the marker again, but the story's event now hides it: the two conditions
    // are separate and both must agree.
    m_Info->IsIndicatorVisible = true;
    GfxSystem::PublishGfxEvent(GfxTopics::GeSetIndicatorInvisible);
    // Published events are handled in the graphics tick, so it has to come before the frame that
    // acts on them.
    GfxSystem::Tick();
    Frame();
    EXPECT_EQ(m_Object->GetTransform().LocalPosition(), Vector3::Zero());
    GfxSystem::PublishGfxEvent(GfxTopics::GeSetIndicatorVisible);
    GfxSystem::Tick();
    Frame();
    // Both conditions hold again, and the marker is back at the owner's place plus the lift of
    // 0.3.
    EXPECT_EQ(m_Object->GetTransform().LocalPosition(), Vector3(0, 0.3f, -50));
}

TEST_F(IndicatorTest, NpcKindTurnsToTheLogicDirectionAndNoneShowsNothing)
{
    MakeIndicator();
    m_Info->IndicatorType = Indicator::NPC;
    // The angle is in radians, measured from the z axis towards x: a quarter turn gives a forward
    // x of 1.
    m_Info->IndicatorDir = 3.1415927f / 2.0f;
    Frame();
    EXPECT_NEAR(m_Object->GetTransform().Forward().x, 1.0f, 1e-4f);
    m_Info->IndicatorType = Indicator::NONE;
    Frame();
    EXPECT_FALSE(Shown(m_Door));
    EXPECT_FALSE(Shown(m_Mon));
}

TEST_F(IndicatorTest, DestroyingDropsTheSubscriptions)
{
    Indicator* indicator = MakeIndicator();
    EXPECT_EQ(indicator->SubscriptionCount(), 2u);
    Engine::DestroyNow(m_Object);
    // Publishing after the destruction is the point: a subscription left over would be called in
    // the tick below, on a component that no longer exists.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSetIndicatorInvisible);
    EXPECT_NO_FATAL_FAILURE(GfxSystem::Tick());
}

// The indicator template names its two parts by child path: each copy
// finds its own, not the template's.
TEST_F(IndicatorTest, ACopyOfTheTemplateFindsItsOwnPartsByPath)
{
    Engine::GameObject* model = Engine::CreateGameObject("IndicatorModel");
    // The template stays inactive throughout; only its copy is switched on.
    model->SetActive(false);
    for (const char* name : {"Door", "Mon"}) {
        Engine::GameObject* part = Engine::CreateGameObject(name);
        part->GetTransform().SetParent(&model->GetTransform());
        part->AddComponent<Engine::MeshRenderer>()->SetEnabled(false);
    }
    auto* authored = model->AddComponent<Indicator>();
    // Paths are set in place of object references. A copied reference could still lead to the
    // template's part, while a path is resolved under the copy itself.
    authored->m_DoorEffectPath = "Door";
    authored->m_MonEffectPath = "Mon";
    Engine::GameObject* copy = Engine::Instantiate(*model);
    copy->SetActive(true);
    copy->SendMessage("SetOwner", 7);
    Frame();
    auto* indicator = copy->GetComponent<Indicator>();
    ASSERT_NE(indicator, nullptr);
    Engine::Transform* door = copy->GetTransform().Find("Door");
    Engine::Transform* mon = copy->GetTransform().Find("Mon");
    ASSERT_TRUE(door && mon);
    EXPECT_EQ(indicator->m_DoorEffect.Get(), &door->GetGameObject());
    EXPECT_EQ(indicator->m_MonEffect.Get(), &mon->GetGameObject());
    // The road-sign kind shows the door part of the copy only.
    EXPECT_EQ(indicator->CurrentEffect(), &door->GetGameObject());
    EXPECT_TRUE(door->GetGameObject().GetComponent<Engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(mon->GetGameObject().GetComponent<Engine::MeshRenderer>()->Enabled());
}

TEST_F(IndicatorTest, LabelFacesAlongTheCameraView)
{
    Engine::GameObject* eye = Engine::CreateGameObject("MainCamera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Engine::Camera>();
    Engine::GameObject* label = Engine::CreateGameObject("Label");
    // Off to the side on purpose. Turning towards the camera's position would give a forward z of
    // about -10 / 10.44 = -0.96, while facing against the view direction gives exactly -1.
    label->GetTransform().SetPosition({3, 0, 10});
    label->AddComponent<LabelBillboard>();
    Frame();
    EXPECT_NEAR(label->GetTransform().Forward().z, -1.0f, 1e-5f);
}

}
}
