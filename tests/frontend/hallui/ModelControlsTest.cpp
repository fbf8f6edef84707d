// The controls of the hangar's models: a press is a tap when it ends less
// than 5 pixels sideways of where it began; a group keeps one model
// selected; a swipe longer than its distance reports left (true) or right
// (false).  The scripted flows tap the robot models of the hangar through
// the physics raycaster with injected input, and show that a UI button
// over a model takes the tap instead.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HallFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Layer/PhysicsRaycaster.h"
#include "Platform/Ui/Layer/RectTransform.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/RobotBgModel.h"

namespace FrontendTests {
namespace {

// The controls are tested at two levels. The first fixture calls the pointer handlers itself with
// hand-made events that carry little more than a position, so thresholds can be probed to the
// pixel. The second builds the hangar from a role with two robots and lets a driver click at scene
// paths, so raycasting decides who receives the press. In both, toggle listeners append to a
// shared list of names and states, which lets a test check the order of the callbacks as well as
// the final selection.
Ui::PointerEventData PointerAt(float x, float y)
{
    Ui::PointerEventData data;
    data.Position = Engine::Vector2(x, y);
    return data;
}

class ModelControlsTest : public HallFixture {
protected:
    // Each toggle's callbacks, as "A:on" / "A:off".
    ModelToggle* Toggle(const std::string& name, ModelToggleGroup* group)
    {
        auto* toggle = Engine::CreateGameObject(name)->AddComponent<ModelToggle>();
        toggle->SetGroup(group);
        // The name is captured by value because the listener outlives this call and its reference
        // parameter.
        toggle->AddListenerToOnValueChanged([this, name](bool on) { m_Heard.push_back(name + (on ? ":on" : ":off")); });
        return toggle;
    }
    std::vector<std::string> m_Heard;
};

TEST_F(ModelControlsTest, APressIsATapWhenItEndsLessThanFivePixelsSideways)
{
    struct Case {
        float dx;
        float dy;
        bool tap;
    };
    // The limit is strict and works the same both ways: 4.9 is still a tap, 5 and -5 are not.
    // Vertical movement does not count at all, so 100 pixels up or down remains a tap.
    const Case cases[] = {{4, 0, true},   {-4, 0, true},  {4.9f, 0, true}, {5, 0, false},
                          {-5, 0, false}, {30, 0, false}, {0, 100, true},  {0, -100, true}};
    for (const Case& c : cases) {
        // A new object for each case, so neither the count nor a press position carries over from
        // the one before.
        auto* click = Engine::CreateGameObject("model")->AddComponent<ModelClick>();
        int clicks = 0;
        click->AddListenerToOnClick([&clicks] { ++clicks; });
        auto down = PointerAt(200, 300);
        auto up = PointerAt(200 + c.dx, 300 + c.dy);
        click->OnPointerDown(down);
        click->OnPointerUp(up);
        EXPECT_EQ(clicks, c.tap ? 1 : 0) << c.dx << "," << c.dy;

        // The toggle gets the same press and release as the plain click, which keeps both controls
        // to one rule. The fresh group has nothing selected, so after a movement that is no tap
        // its checked toggle must still be null.
        auto* group = Engine::CreateGameObject("group")->AddComponent<ModelToggleGroup>();
        ModelToggle* toggle = Toggle("T", group);
        m_Heard.clear();
        toggle->OnPointerDown(down);
        toggle->OnPointerUp(up);
        EXPECT_EQ(toggle->isOn(), c.tap) << c.dx << "," << c.dy;
        EXPECT_EQ(group->curCheckedTgl(), c.tap ? toggle : nullptr);
    }
    // Listeners come off one at a time or all together.
    auto* click = Engine::CreateGameObject("model")->AddComponent<ModelClick>();
    int first = 0;
    int second = 0;
    const auto id = click->AddListenerToOnClick([&first] { ++first; });
    click->AddListenerToOnClick([&second] { ++second; });
    // The first listener is taken off by its id before anything is invoked, so it never counts.
    // The second hears the first Invoke and is gone before the next one, which leaves it at 1.
    click->RemoveOnClickListener(id);
    click->OnClick.Invoke();
    click->RemoveAllOnClickListener();
    click->OnClick.Invoke();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(ModelControlsTest, AGroupSwitchesTheSelectedOffBeforeTheNewOneOn)
{
    auto* group = Engine::CreateGameObject("group")->AddComponent<ModelToggleGroup>();
    ModelToggle* a = Toggle("A", group);
    ModelToggle* b = Toggle("B", group);
    group->Switch(*a);
    group->Switch(*b);
    // The first switch finds nothing selected and gives just "A:on". The second turns A off before
    // B goes on, so a listener never sees two selected models.
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"A:on", "A:off", "B:on"}));
    EXPECT_FALSE(a->isOn());
    EXPECT_TRUE(b->isOn());
    // Switching to the selected one runs both on it.
    m_Heard.clear();
    group->Switch(*b);
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"B:off", "B:on"}));
    // Writing the value tells the listeners even when it does not change.
    m_Heard.clear();
    b->setIsOn(true);
    b->setIsOn(true);
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"B:on", "B:on"}));
    // A selected toggle that is gone leaves the group able to select another.
    Engine::DestroyNow(&b->GetGameObject());
    // B was the selected toggle when it was destroyed. The pointer b dangles from here on and must
    // not be used again; the group has to cope with this too, so the next switch gives "A:on"
    // without a "B:off" before it.
    m_Heard.clear();
    group->Switch(*a);
    EXPECT_EQ(m_Heard, std::vector<std::string>{"A:on"});
}

TEST_F(ModelControlsTest, ASwipeCountsWhenItIsLongerThanTheSlidingDistance)
{
    struct Case {
        const char* name;
        float dx;
        std::vector<bool> heard;
    };
    // The limit is strict here as well: 10 pixels report nothing, 11 do. A negative dx is a swipe
    // to the left and is heard as true.
    const Case cases[] = {{"10 left", -10, {}},
                          {"11 left", -11, {true}},
                          {"11 right", 11, {false}},
                          {"10 right", 10, {}},
                          {"vertical", 0, {}}};
    for (const Case& c : cases) {
        auto* sliding = Engine::CreateGameObject("panel")->AddComponent<ModelSliding>();
        // The default distance is pinned because the cases are built around 10.
        EXPECT_FLOAT_EQ(sliding->slidingDis, 10.0f);
        std::vector<bool> heard;
        sliding->SlidingEndCallBack.AddListener([&heard](bool left) { heard.push_back(left); });
        // The drag begins past the threshold; the press went down at 400.
        auto begin = PointerAt(400 + c.dx * 0.9f, 330);
        // The distance counts from the press and not from where the drag began. For "11 left" the
        // drag begins at 390.1 and ends at 389, just 1.1 pixels further, yet 11 from the press at
        // 400, so it must be reported.
        begin.PressPosition = Engine::Vector2(400, 300);
        auto middle = PointerAt(400 + c.dx / 2, 340);
        // The pointer also ends 80 pixels from the press in y. The "vertical" case has that
        // movement alone and must stay silent.
        auto end = PointerAt(400 + c.dx, 380);
        sliding->OnBeginDrag(begin);
        sliding->OnDrag(middle);
        sliding->OnEndDrag(end);
        EXPECT_EQ(heard, c.heard) << c.name;
        // The buttons report their way whatever drag came before.
        heard.clear();
        // MoveNext is heard like a swipe to the left, MovePrev like one to the right.
        sliding->MoveNext();
        sliding->MovePrev();
        EXPECT_EQ(heard, (std::vector<bool>{true, false})) << c.name;
    }
}

// The hangar's slot view with robots in slots 0 and 2, the rig slid to
// look between them.
class HangarTapTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        DefineProjectLayers();
        SetUpDriverCamera(*UICameraObject());
        // The hangar is a singleton, so what an earlier test left in it is cleared before it is
        // built from this test's role.
        ModelShowManager::ResetForTests();
        // The ids match the second argument of the robots put in the bag below; that is how each
        // finds its model.
        std::istringstream robots("Id\tName\tLevel\tModel\n"
                                  "1001\tWalker\t1\tRobot/Bulwark\n"
                                  "1002\tRunner\t1\tRobot/Strider\n");
        RobotConfigProvider::Instance().Load(&robots);
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<::RobotInfo>(500, 1001, 0));
        role->Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<::RobotInfo>(502, 1002, 2));
        // The client takes ownership of the role, so the local pointer is empty afterwards. The
        // role has to be in place before the slot view is shown, because the view takes its robots
        // from it.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        ModelShowManager& hangar = ModelShowManager::Instance();
        hangar.SetSlotShow();
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the rig
        // and the models without checking them again.
        ASSERT_NE(hangar.cameraObj(), nullptr);
        Engine::Transform& rig = hangar.cameraObj()->GetTransform();
        rig.SetPosition(Engine::Vector3(2.0f, 1.2f, -6.0f));
        // Bays are counted with an offset of four from the slots: slot 0 is bay 4 and slot 2 is
        // bay 6.
        for (int bay : {4, 6}) {
            Engine::GameObject* model = hangar.Bay(bay)->robot();
            ASSERT_NE(model, nullptr) << bay;
            // The short names serve as the last part of the click paths and as the prefix of the
            // heard entries. The rename must come before the listener is added, because the
            // listener copies the name at that moment.
            model->SetName(bay == 4 ? "A" : "B");
            model->GetComponent<ModelToggle>()->AddListenerToOnValueChanged(
                [this, name = model->Name()](bool on) { m_Heard.push_back(name + (on ? ":on" : ":off")); });
        }
    }
    // The hangar goes first, while the role it was built from still exists, then the lobby, then
    // the base fixture.
    void TearDown() override
    {
        ModelShowManager::ResetForTests();
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }
    // Builds the scene path of a bay's model. Bay 4 with "A" gives the slot parent, then "slot4",
    // the spawn point and "A".
    static std::string ModelPath(int bay, const char* name)
    {
        return std::string(ModelShowManager::c_SlotParentName) + "/slot" + std::to_string(bay) + "/" +
               RobotBgModel::c_SpawnPoint + "/" + name;
    }

    FreshDataTables m_Tables;
    std::vector<std::string> m_Heard;
};

TEST_F(HangarTapTest, TappingOneRobotThenAnotherMovesTheSelection)
{
    UiDriver driver;
    driver.Click(ModelPath(4, "A"));
    driver.Click(ModelPath(6, "B"));
    // A tap on the robot that is already selected is not ignored: it adds "B:off" and "B:on" to
    // the list and leaves B selected.
    driver.Click(ModelPath(6, "B"));
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(m_Heard, (std::vector<std::string>{"A:on", "A:off", "B:on", "B:off", "B:on"}));
    // The group sits on the parent of the slots, so robots in different bays share one selection.
    ModelToggleGroup* group = ModelShowManager::Instance().robotsSlotParent()->GetComponent<ModelToggleGroup>();
    EXPECT_EQ(group->curCheckedTgl(), ModelShowManager::Instance().Bay(6)->robot()->GetComponent<ModelToggle>());
}

TEST_F(HangarTapTest, APressThatDragsElevenPixelsLeftOnTheSlidePanelReportsLeft)
{
    Engine::GameObject* panel = Engine::CreateGameObject("robotPanel");
    // With false the panel keeps its local placement under the layer instead of its former place
    // in the world.
    panel->GetTransform().SetParent(&Layer("Normal")->GetTransform(), false);
    auto* rect = panel->AddComponent<Ui::RectTransform>();
    rect->SetSizeDelta(Engine::Vector2(400.0f, 200.0f));
    // The image gives the panel something the UI raycast can hit; the sliding component draws
    // nothing itself.
    panel->AddComponent<Ui::Image>();
    auto* sliding = panel->AddComponent<ModelSliding>();
    std::vector<bool> heard;
    sliding->SlidingEndCallBack.AddListener([&heard](bool left) { heard.push_back(left); });
    UiDriver driver;
    // 11 pixels is one more than the default sliding distance of 10, the smallest whole number
    // that counts.
    driver.DragBy("UIRoot/Normal/robotPanel", Engine::Vector2(-11.0f, 0.0f));
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(heard, std::vector<bool>{true});
    // The models under the panel heard nothing.
    EXPECT_TRUE(m_Heard.empty());
}

TEST_F(HangarTapTest, TheSameTapUnderAUiButtonDoesNotReachTheModel)
{
    Engine::GameObject* cover = Engine::CreateGameObject("cover");
    cover->GetTransform().SetParent(&Layer("Normal")->GetTransform(), false);
    auto* rect = cover->AddComponent<Ui::RectTransform>();
    // Large enough to lie over the point on the screen where robot A is seen.
    rect->SetSizeDelta(Engine::Vector2(2000.0f, 2000.0f));
    cover->AddComponent<Ui::Image>();
    int pressed = 0;
    cover->AddComponent<Ui::Button>()->OnClick().AddListener([&pressed] { ++pressed; });
    UiDriver driver;
    // The click is aimed at the model's place on the screen, but whatever lies on top there
    // receives it. The plan still succeeds, and the counter shows that the button took the press.
    driver.Click(ModelPath(4, "A"));
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(pressed, 1);
    EXPECT_TRUE(m_Heard.empty());
    EXPECT_FALSE(ModelShowManager::Instance().Bay(4)->robot()->GetComponent<ModelToggle>()->isOn());
}

}
}
