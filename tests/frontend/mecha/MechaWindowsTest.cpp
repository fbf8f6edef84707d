// The mecha battle's windows as the hall's routing reaches them: the weapon
// panel opened where the scene has the battle joystick, fed and closed
// through the battle topics, reports that never make a panel, the driver's
// target for the control window, and the joystick canvas of every mecha
// battle scene, whose camera pad the panel binds when it is built there.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/MechaBattleState.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "GfxLogicBridge/Support/BridgeFixture.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "Platform/Engine/Assets/SceneManager.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Joystick/TouchPad.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "Platform/Ui/Layer/RectTransformUtility.h"
#include "frontend/mecha/BattlePlayerUpdate.h"
#include "frontend/mecha/MechaBattleFixture.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/SkillWindow.h"

namespace FrontendTests {
namespace {

class MechaWindowsTest : public MechaBattleFixture {
protected:
    void SetUp() override
    {
        MechaBattleFixture::SetUp();
        // Weapons at UI slots 1 and 2 (equipment slots 11 and 12).
        MechaBattleSnapshot battle;
        battle.HasOwnMecha = true;
        battle.Weapons = {{1, 11, 10, 2.5f, false, 0, 3001}, {2, 12, 10, 2.5f, true, 0, 3002}};
        MechaBattleState::Instance().Take(battle);
    }
    // Built: the window holds a container (a look-up by name makes the
    // window alone).
    bool PanelBuilt()
    {
        return Controller().isUIAviable<SkillWindow>() && Controller().getUI<SkillWindow>().TransUIContainer() != nullptr;
    }
    // The screen point at an element's pivot: the map from screen to the
    // element's space is affine, so three points give it.
    Engine::Vector2 ScreenPointAtPivot(Ui::RectTransform& rect)
    {
        const Engine::Camera* camera = Controller().UICamera();
        Engine::Vector2 o;
        Engine::Vector2 x;
        Engine::Vector2 y;
        EXPECT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 0}, camera, o));
        EXPECT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {1, 0}, camera, x));
        EXPECT_TRUE(Ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {0, 1}, camera, y));
        const float a = x.x - o.x;
        const float b = y.x - o.x;
        const float c = x.y - o.y;
        const float d = y.y - o.y;
        const float det = a * d - b * c;
        EXPECT_NE(det, 0.0f);
        return {(-o.x * d + o.y * b) / det, (o.x * c - o.y * a) / det};
    }

};

TEST_F(MechaWindowsTest, TheBattleTopicsOpenFeedAndCloseTheWeaponPanel)
{
    // Reports and closes before the battle shows the panel make none.
    Publish(GfxTopics::GeReload, std::int32_t(11));
    Publish(GfxTopics::GeSetBullet, std::int32_t(11), std::int32_t(4));
    Publish(GfxTopics::GeHidenOperationUI);
    EXPECT_FALSE(PanelBuilt());
    // A scene without the battle's joystick (the city) keeps the panel closed.
    Publish(GfxTopics::GeShowSkill);
    EXPECT_FALSE(PanelBuilt());
    EXPECT_EQ(LogLinesWith("the weapon panel stays closed").size(), 1u);

    AddJoystickCanvas();
    Publish(GfxTopics::GeShowSkill);
    ASSERT_TRUE(PanelBuilt());
    EXPECT_TRUE(LogLinesWith("touch pad not Install").empty());
    SkillWindow& panel = Controller().getUI<SkillWindow>();
    ASSERT_TRUE(panel.IsOpen());
    EquipSoltUI* first = panel.Position(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->solt, 11);

    Publish(GfxTopics::GeSetBullet, std::int32_t(11), std::int32_t(4));
    RunFrames(1, 0.02f);
    EXPECT_FLOAT_EQ(first->BulletBar()->FillAmount(), 0.4f);
    Publish(GfxTopics::GeAdBullet, std::int32_t(11));
    EXPECT_TRUE(first->StartAddBullet);
    Publish(GfxTopics::GeReload, std::int32_t(11));
    EXPECT_TRUE(first->isReLoad);
    EXPECT_EQ(first->ReloadText()->GetText(), "3");
    // A slot no position holds changes nothing.
    Publish(GfxTopics::GeReload, std::int32_t(13));
    EXPECT_FALSE(panel.Position(1)->isReLoad);

    Publish(GfxTopics::GeHidenOperationUI);
    EXPECT_FALSE(panel.IsOpen());
    // Reports after the close still reach the built panel, which shows them
    // when it opens again.
    Publish(GfxTopics::GeSetBullet, std::int32_t(12), std::int32_t(5));
    EXPECT_FLOAT_EQ(panel.Position(1)->curBullet, 5.0f);
}

TEST_F(MechaWindowsTest, TheControlWindowsTargetIsTheDriversOrNone)
{
    IMechaWindows& windows = Environment::Instance().MechaWindows.Get();
    EXPECT_EQ(windows.CurrentTarget().ActorId, -1);
    Engine::GameObject* root = Engine::CreateGameObject("GfxGameRoot");
    BattlePlayerUpdate* driver = BattlePlayerUpdate::AddBattlePlayerUpdate(*root);
    ASSERT_NE(driver, nullptr);
    EXPECT_EQ(windows.CurrentTarget().ActorId, driver->CurrentTarget().ActorId);
    Engine::DestroyNow(root);
    EXPECT_EQ(BattlePlayerUpdate::instance(), nullptr);
    EXPECT_EQ(windows.CurrentTarget().ActorId, -1);
}

// Every scene a mecha battle is fought in carries the joystick canvas with
// its move stick and the camera pad "camCtrl"; the weapon panel built there
// binds the pad without an error, and a pad touch that starts on the
// all-fire area fires every shown position until the touch lifts.
TEST_F(MechaWindowsTest, EveryMechaBattleSceneHasTheJoystickWhosePadThePanelBinds)
{
    DefineProjectLayers();
    Engine::KeepAcrossSceneLoads(*UIRoot());
    for (const char* scene : {"Training", "Stage_1001", "Arena"}) {
        SCOPED_TRACE(scene);
        ClearLog();
        ASSERT_TRUE(Engine::SceneManager::LoadScene(scene))
            << ::testing::PrintToString(Engine::Console::Texts(Engine::ConsoleLevel::Error));
        RunFrames(1);
        Engine::GameObject* canvas = Engine::GameObject::FindActive(Ui::VirtualJoystick::CanvasName);
        ASSERT_NE(canvas, nullptr);
        Ui::VirtualJoystick* control = Ui::VirtualJoystick::Current();
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(&control->GetGameObject(), canvas);
        EXPECT_EQ(control->Sticks().size(), 1u);
        Ui::TouchPad* pad = Ui::VirtualJoystick::FindTouchPad("camCtrl");
        ASSERT_NE(pad, nullptr);
        EXPECT_EQ(pad->AxisX(), "Horizontal1");
        EXPECT_EQ(pad->AxisY(), "Vertical1");

        // A map change destroys the panel; the next battle builds it anew.
        Controller().ClearUI();
        Publish(GfxTopics::GeShowSkill);
        ASSERT_TRUE(PanelBuilt());
        SkillWindow& panel = Controller().getUI<SkillWindow>();
        ASSERT_TRUE(panel.IsOpen());
        EXPECT_TRUE(LogLinesWith("touch pad not Install").empty());

        Ui::RectTransform* area =
            panel.TransUIContainer()->Find("fireBtn/AREA")->GetGameObject().GetComponent<Ui::RectTransform>();
        ASSERT_NE(area, nullptr);
        const Engine::Vector2 onArea = ScreenPointAtPivot(*area);
        pad->OnTouchStart().Invoke(onArea);
        EXPECT_TRUE(panel.Position(0)->isHold);
        EXPECT_TRUE(panel.Position(1)->isHold);
        pad->OnTouchUp().Invoke();
        EXPECT_FALSE(panel.Position(0)->isHold);
        EXPECT_FALSE(panel.Position(1)->isHold);
    }
}

}
}
