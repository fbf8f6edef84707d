// The garage: its template and assets, the state of each battle slot on a
// refresh (robot, select button, buy panel), the slot purchase with and
// without a price, the drag paging with its bounds, and where its buttons
// lead; its floating controls on the client's screen on the pages that show
// their bays, and the crawl's screen check of them; then, against the lobby
// server test peer, a bought slot getting its select button from the
// lobby's answer and that button's warehouse mounting the depot robot there
// (the test thread plays the logic thread between frames).

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../../Client/Lobby/LobbyPeerProcess.h"
#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Character/PLBPlayerConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Shop/SlotShopConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/Foundation/ClientConcurrentActionProcessor.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HangarFixture.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Image.h"
#include "Platform/Ui/Text.h"
#include "frontend/UiCrawl.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/LoginWindow.h"
#include "frontend/hallui/ModelControls.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/RobotBgModel.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotLevelUpWindow.h"
#include "frontend/mecha/RobotNameWindow.h"
#include "frontend/mecha/RobotsDevelopWindow.h"
#include "frontend/mecha/RobotsShopWindow.h"
#include "frontend/mecha/SlotShowWindow.h"
#include "frontend/mecha/WareHouseWindow.h"
#include "frontend/resupdate/CoroutineInsManager.h"

namespace FrontendTests {
namespace {

class GarageTest : public HangarFixture {
protected:
    void SetUp() override
    {
        HangarFixture::SetUp();
        std::istringstream player("Id\tInitLevel\tInitGold\tInitSilver\tInitRobotId\tInitRobotSlotNum\n"
                                  "1\t1\t0\t0\t1001\t3\n");
        PLBPlayerConfigProvider::Instance().Load(&player);
        // The row of the slot for sale is the one of open slots - 3 + 1.
        std::istringstream slots("Id\tDesc\tCurrency\tPrice\tRequireLevel\tSlot\n"
                                 "1\tfourth\t112\t50\t1\t1\n"
                                 "2\tfifth\t111\t0\t1\t2\n"
                                 "3\tspare fourth\t101\t999\t1\t1\n");
        SlotShopConfigProvider::Instance().Load(&slots);
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\tMaxStackNum\tPropertyRank\n"
                                 "111\tSilver\ticon_exp\t4\t0\t1\t1\n"
                                 "112\tGold\ticon_gold\t4\t0\t1\t1\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream robots("Id\tName\tLevel\tModel\tAddSpd\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\t500\n"
                                  "1002\tStrider\t1\tRobot/Strider\t750\n"
                                  "1003\tBulwark\t1\tRobot/Bulwark\t480\n");
        RobotConfigProvider::Instance().Load(&robots);
    }

    // A role with that many open slots, battle robots in the given slots
    // (guid 100 + slot) and that many depot robots (guid 200 + i).
    static void LogIn(int openSlots, std::vector<int> robotSlots, int depot)
    {
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_SlotCount = openSlots;
        for (int slot : robotSlots)
            role->Bag().m_BattleRobots.m_Robots.push_back(
                std::make_unique<::RobotInfo>(100 + static_cast<std::uint64_t>(slot), 1001, slot));
        for (int i = 0; i < depot; ++i)
            role->Bag().m_DepotRobots.push_back(
                std::make_unique<::RobotInfo>(200 + static_cast<std::uint64_t>(i), 1003, -1));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // The lobby's side of a bought slot: one more open slot.
    static void OpenOneMoreSlot()
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        ++LobbyClient::Instance().CurrentRole()->Bag().m_BattleRobots.m_SlotCount;
    }

    SlotShowWindow& Garage() { return Controller().getUI<SlotShowWindow>(); }
    Engine::GameObject* Child(std::string_view path)
    {
        Engine::Transform* container = Garage().TransUIContainer();
        Engine::Transform* found = container != nullptr ? container->Find(path) : nullptr;
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    void Click(std::string_view path)
    {
        Engine::GameObject* object = Child(path);
        ASSERT_NE(object, nullptr) << path;
        ASSERT_NE(object->GetComponent<Ui::Button>(), nullptr) << path;
        object->GetComponent<Ui::Button>()->OnClick().Invoke();
    }
    std::string PriceText()
    {
        return Child("slotOpenPanel/openSlotBtn/needMoney/num")->GetComponent<Ui::Text>()->GetText();
    }
    bool IconShown() { return Child("slotOpenPanel/openSlotBtn/needMoney/glodIcon")->ActiveSelf(); }
    std::vector<int> SelectButtons()
    {
        std::vector<int> ids;
        for (const auto& item : Garage().selectRobotItemList())
            ids.push_back(item.id);
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<std::int32_t> BuyRequests()
    {
        std::vector<std::int32_t> sent;
        for (const auto* event : Recorder().Of(LogicTopics::GeBuySlot))
            sent.push_back(event->Arg<std::int32_t>(0));
        return sent;
    }
    float RigX() { return ModelShowManager::Instance().cameraObj()->GetTransform().Position().x; }
    static void Publish(std::int32_t result, std::int32_t slot)
    {
        GfxSystem::PublishGfxEvent(GfxTopics::GeBuySlotResult, result, slot);
        GfxSystem::Tick();
    }

    FreshDataTables m_Tables;
};

TEST_F(GarageTest, TheTemplateAndTheAssetsHoldEveryPathTheGarageLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<SlotShowWindow>("Window/SlotShowWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<WareHouseWindow>("Window/WareHouseWindow"), std::vector<std::string>{});
    EXPECT_NE(ResourceSystem::GetSharedResource<Engine::ObjectTemplate>(SlotShowWindow::c_SelectEffect), nullptr);
    LogIn(5, {0}, 0);
    Garage().Open();
    ASSERT_TRUE(Garage().IsOpen());
    // The button template has the button the copies bind.
    Engine::GameObject* model = Child(std::string("model/selectRobotModel/") + SlotShowWindow::c_SelectButton);
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->GetComponent<Ui::Button>(), nullptr);
    // The hangar's rig has the garage's camera; the effect is made once, on slot 0's robot.
    EXPECT_NE(ModelShowManager::Instance().cameraObj()->GetTransform().Find(ModelShowManager::c_MainCamera), nullptr);
    ASSERT_NE(Garage().checkedEff(), nullptr);
    EXPECT_TRUE(Garage().checkedEff()->ActiveSelf());
    EXPECT_EQ(LogLines(Log_Type::LT_Error), std::vector<std::string>{});
}

// Each slot is occupied, empty open, for sale or locked; the selection
// starts on slot 0 when it holds a robot.
TEST_F(GarageTest, EachSlotShowsItsStateOnARefresh)
{
    struct Case {
        const char* name;
        int open;
        std::vector<int> robots;
        std::vector<int> buttons;
        int forSale;   // -1: none
        int selected;  // -1: none
        const char* price;
    };
    const Case cases[] = {
        {"all five open", 5, {0, 2}, {1, 3, 4}, -1, 0, ""},
        {"three open, slot 0 empty", 3, {1}, {0, 2}, 3, -1, "50"},
        {"four open, the last slot free", 4, {0, 1, 2, 3}, {}, 4, 0, "Free"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(c.open, c.robots, 0);
        Garage().Open();
        RunFrames(1);
        EXPECT_EQ(SelectButtons(), c.buttons);
        EXPECT_EQ(Garage().SelectedSlot(), c.selected);
        EXPECT_EQ(Garage().OperationPanel()->ActiveSelf(), c.selected >= 0);
        EXPECT_EQ(Garage().BuySlotPanel()->ActiveSelf(), c.forSale >= 0);
        if (c.forSale >= 0) {
            ASSERT_NE(Garage().curCanBuySlot(), nullptr);
            EXPECT_EQ(Garage().curCanBuySlot()->id, c.forSale);
            EXPECT_EQ(PriceText(), c.price);
            EXPECT_EQ(IconShown(), std::string(c.price) != "Free");
        } else {
            EXPECT_EQ(Garage().curCanBuySlot(), nullptr);
        }
        if (c.selected >= 0) {
            RobotBgModel* bay = ModelShowManager::Instance().Bay(c.selected + 4);
            EXPECT_EQ(Garage().curCheckedRobot(), bay);
            EXPECT_EQ(Garage().checkedEff()->GetTransform().Position(), bay->robot()->GetTransform().Position());
        }
        // The rig starts over slot 1, and the slider runs from 2 to 6.
        EXPECT_FLOAT_EQ(RigX(), 2.0f);
        EXPECT_EQ(Garage().sliding()->leftValue, 2);
        EXPECT_EQ(Garage().sliding()->rightValue, 6);
        Garage().Close();
        EXPECT_FALSE(Garage().checkedEff()->ActiveSelf());
        LobbyClient::Instance().Reset();
    }
}

// Priced: a confirmation, then one request carrying 1; free: the request at
// once.  A success refreshes (the new slot gets a select button, the next
// slot the buy panel with its own row); a failure changes nothing.
TEST_F(GarageTest, BuyingASlotAsksFirstUnlessItIsFreeAndTheAnswerRefreshes)
{
    LogIn(3, {0, 1}, 0);
    Garage().Open();
    RunFrames(1);
    EXPECT_EQ(SelectButtons(), std::vector<int>{2});
    Click("slotOpenPanel/openSlotBtn");
    EXPECT_TRUE(BuyRequests().empty());
    ConfirmWindow& confirm = Controller().ConfirmWindow();
    ASSERT_TRUE(confirm.IsOpen());
    Engine::Transform* sure = confirm.TransUIContainer()->Find("SureCancelPanel/sureBtn");
    ASSERT_NE(sure, nullptr);
    sure->GetGameObject().GetComponent<Ui::Button>()->OnClick().Invoke();
    EXPECT_EQ(BuyRequests(), std::vector<std::int32_t>{1});

    // A refusal: nothing moves.
    Publish(7, 3);
    EXPECT_EQ(SelectButtons(), std::vector<int>{2});
    EXPECT_EQ(Garage().curCanBuySlot()->id, 3);

    OpenOneMoreSlot();
    Publish(0, 3);
    RunFrames(1);
    EXPECT_EQ(SelectButtons(), (std::vector<int>{2, 3}));
    ASSERT_NE(Garage().curCanBuySlot(), nullptr);
    EXPECT_EQ(Garage().curCanBuySlot()->id, 4);
    EXPECT_EQ(PriceText(), "Free");
    EXPECT_FALSE(IconShown());
    EXPECT_EQ(Garage().SelectedSlot(), 0);

    // The free slot is bought without a dialog, again with 1.
    confirm.Close();
    Click("slotOpenPanel/openSlotBtn");
    EXPECT_FALSE(confirm.IsOpen());
    EXPECT_EQ(BuyRequests(), (std::vector<std::int32_t>{1, 1}));
    OpenOneMoreSlot();
    Publish(0, 4);
    RunFrames(1);
    EXPECT_EQ(Garage().curCanBuySlot(), nullptr);
    EXPECT_FALSE(Garage().BuySlotPanel()->ActiveSelf());
    EXPECT_EQ(SelectButtons(), (std::vector<int>{2, 3, 4}));
}

TEST_F(GarageTest, ASlotWithoutAShopRowShowsNoBuyPanelAndBuysNothing)
{
    // Two open slots of three to start with: the row of Slot 0, which the table lacks.
    LogIn(2, {0}, 0);
    Garage().Open();
    RunFrames(1);
    EXPECT_EQ(Garage().curCanBuySlot(), nullptr);
    EXPECT_FALSE(Garage().BuySlotPanel()->ActiveSelf());
    EXPECT_FALSE(LogLinesWith("no slot shop row").empty());
    Garage().OnClickBuySlotBtn();
    EXPECT_TRUE(BuyRequests().empty());
}

// The step is applied after the updates, only while the rig is inside the
// bound it moves towards; a step past a bound stays.
TEST_F(GarageTest, PagingStepsBetweenTheBoundsAndADragPastOneIsNotUndone)
{
    LogIn(5, {0}, 0);
    Garage().Open();
    SlotSliding& slide = *Garage().sliding();
    struct Step {
        const char* name;
        float moveValue;
        float rigBefore;
        float rigAfter;
    };
    const Step steps[] = {
        {"next from 2", -2.0f, 2.0f, 4.0f},
        {"next from 4", -2.0f, 4.0f, 6.0f},
        {"next at 6 refused", -2.0f, 6.0f, 6.0f},
        {"prev at 2 refused", 2.0f, 2.0f, 2.0f},
        {"a long drag from 5", -3.0f, 5.0f, 8.0f},
        {"next past the bound", -2.0f, 8.0f, 8.0f},
        {"prev from past the bound", 2.0f, 8.0f, 6.0f},
        {"zero counts as next", 0.0f, 5.0f, 5.0f},
    };
    Engine::Transform& rig = ModelShowManager::Instance().cameraObj()->GetTransform();
    for (const Step& s : steps) {
        rig.SetPosition(Engine::Vector3(s.rigBefore, 0.0f, 0.0f));
        slide.moveValue = s.moveValue;
        slide.ApplyStep();
        EXPECT_FLOAT_EQ(RigX(), s.rigAfter) << s.name;
        EXPECT_EQ(slide.moveValue, 0.0f) << s.name;
    }
    // The buttons set the step; the frame applies it.
    rig.SetPosition(Engine::Vector3(2.0f, 0.0f, 0.0f));
    Click("nextBtn");
    RunFrames(1);
    EXPECT_FLOAT_EQ(RigX(), 4.0f);
    Click("prevBtn");
    RunFrames(1);
    EXPECT_FLOAT_EQ(RigX(), 2.0f);
    // A drag: the step is the pointer's travel times 0.02, against it.
    Ui::PointerEventData data;
    data.PressPosition = Engine::Vector2(300.0f, 0.0f);
    slide.OnBeginDrag(data);
    data.Position = Engine::Vector2(200.0f, 0.0f);
    slide.OnDrag(data);
    EXPECT_FLOAT_EQ(slide.moveValue, -2.0f);
    // A second event of the same frame replaces the step.
    data.Position = Engine::Vector2(150.0f, 0.0f);
    slide.OnDrag(data);
    EXPECT_FLOAT_EQ(slide.moveValue, -1.0f);
    RunFrames(1);
    EXPECT_FLOAT_EQ(RigX(), 3.0f);
    slide.OnEndDrag(data);
    EXPECT_EQ(slide.moveValue, 0.0f);
}

TEST_F(GarageTest, TheButtonsLeadToTheWarehouseForASlotOrToTheShop)
{
    struct Case {
        const char* name;
        int depot;
        bool warehouse;
    };
    const Case cases[] = {{"an empty warehouse", 0, false}, {"a stocked warehouse", 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogIn(3, {0, 1}, c.depot);
        Controller().OpenUI("MainWindow");
        Garage().Open();
        ClearLog();
        Click(std::string("selectRobotParent/") + SlotShowWindow::c_SelectButton + "2/" +
              SlotShowWindow::c_SelectButton);
        EXPECT_FALSE(Garage().IsOpen());
        WareHouseWindow& warehouse = Controller().getUI<WareHouseWindow>();
        EXPECT_EQ(warehouse.IsOpen(), c.warehouse);
        if (c.warehouse) {
            EXPECT_EQ(warehouse.curCheckedSlotId(), 2);
            warehouse.Close();
        } else {
            RobotsShopWindow& shop = Controller().getUI<RobotsShopWindow>();
            EXPECT_TRUE(shop.IsOpen());
            shop.Close();
        }
        LobbyClient::Instance().Reset();
    }
    // The bottom's warehouse button browses (-1); replace names the selected slot.
    LogIn(3, {0, 1}, 1);
    Garage().Open();
    Click("bottom/warehouseBtn");
    EXPECT_EQ(Controller().getUI<WareHouseWindow>().curCheckedSlotId(), -1);
    Controller().getUI<WareHouseWindow>().Close();
    Garage().Open();
    Click("operationPanel/replaceBtn");
    EXPECT_EQ(Controller().getUI<WareHouseWindow>().curCheckedSlotId(), 0);
}

TEST_F(GarageTest, TwentyOpeningsLeaveOneButtonPerEmptySlotAndOneEffect)
{
    LogIn(4, {0}, 0);
    Garage().Open();
    RunFrames(1);
    const int buttons = Child("selectRobotParent")->GetTransform().ChildCount();
    EXPECT_EQ(buttons, 3);
    for (int i = 0; i < 20; ++i) {
        Garage().Close();
        Garage().Open();
        RunFrames(1);
    }
    EXPECT_EQ(Child("selectRobotParent")->GetTransform().ChildCount(), buttons);
    EXPECT_EQ(SelectButtons(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(ModelShowManager::Instance().BayCount(), 13);
}

// In the hall, each of the role's robots standing in the garage gets its
// plate (level and name) one frame after its model is placed, under the
// plate window, following that model; a robot that leaves the garage takes
// its plate with it, and so does the hangar's end.  The call waits on the
// delayed-call service where its host exists, else on the bay itself.
TEST_F(GarageTest, TheGaragesRobotsCarryTheirNamePlatesWhileTheirModelsStand)
{
    struct Case {
        const char* Name;
        bool ServiceHost;
    };
    for (Case c : {Case{"through the delayed-call service", true}, Case{"without the service's host", false}}) {
        SCOPED_TRACE(c.Name);
        Engine::GameObject* host =
            c.ServiceHost ? Engine::CreateGameObject(CoroutineInsManager::c_HostObjectName) : nullptr;
        ASSERT_EQ(CoroutineInsManager::Instance() != nullptr, c.ServiceHost);
        RobotNameManager& plates = RobotNameManager::Instance();
        LogIn(5, {0, 2}, 0);
        Controller().OpenUI("MainWindow");
        Garage().Open();
        EXPECT_EQ(plates.GetRobotsNameListCount(), 0) << "not in the frame the models are placed";
        RunFrames(2);
        ASSERT_EQ(plates.GetRobotsNameListCount(), 2);
        RobotNameWindow& window = Controller().getUI<RobotNameWindow>();
        ASSERT_NE(window.TransUIContainer(), nullptr);
        Engine::Transform* parent = window.TransUIContainer()->Find("robotsNameParent");
        ASSERT_NE(parent, nullptr);
        for (int slot : {0, 2}) {
            SCOPED_TRACE(slot);
            const RobotsNameItem* item = plates.GetRobotNameItemByGuid(100 + slot);
            ASSERT_NE(item, nullptr);
            RobotBgModel* bay = ModelShowManager::Instance().Bay(slot + 4);
            ASSERT_NE(bay->robot(), nullptr);
            EXPECT_EQ(item->robot.Get(), bay->robot());
            Engine::GameObject* plate = item->itemTran.Get();
            ASSERT_NE(plate, nullptr);
            EXPECT_EQ(plate->GetTransform().Parent(), parent);
            EXPECT_TRUE(plate->ActiveSelf());
            auto text = [plate](const char* path) {
                Engine::Transform* label = plate->GetTransform().Find(path);
                return label != nullptr ? label->GetGameObject().GetComponent<Ui::Text>()->GetText() : "(none)";
            };
            EXPECT_EQ(text(RobotNameWindow::c_Level), "1");
            EXPECT_EQ(text(RobotNameWindow::c_Name), "Vanguard");
        }

        // The robot of slot 2 goes to the depot: its plate goes with its model.
        const Engine::ObjectRef<Engine::GameObject> leaving(plates.GetRobotNameItemByGuid(102)->itemTran.Get());
        {
            auto lock = LobbyClient::Instance().LockForWrite();
            auto& robots = LobbyClient::Instance().CurrentRole()->Bag().m_BattleRobots.m_Robots;
            std::erase_if(robots, [](const auto& robot) { return robot->guId == 102; });
        }
        Garage().Close();
        Garage().Open();
        RunFrames(2);
        EXPECT_EQ(leaving.Get(), nullptr);
        EXPECT_EQ(plates.GetRobotNameItemByGuid(102), nullptr);
        ASSERT_NE(plates.GetRobotNameItemByGuid(100), nullptr);
        EXPECT_EQ(plates.GetRobotNameItemByGuid(100)->robot.Get(), ModelShowManager::Instance().Bay(4)->robot());
        EXPECT_EQ(parent->ChildCount(), 1);

        // The hangar's end takes the last plate.
        const Engine::ObjectRef<Engine::GameObject> last(plates.GetRobotNameItemByGuid(100)->itemTran.Get());
        Garage().Close();
        ModelShowManager::ResetForTests();
        RunFrames(1);
        EXPECT_EQ(plates.GetRobotsNameListCount(), 0);
        EXPECT_EQ(last.Get(), nullptr);
        if (host != nullptr)
            Engine::DestroyNow(host);
        LobbyClient::Instance().Reset();
    }
}

// ---- on the client's screen

// The garage as a player sees it on the 1136 x 640 screen: the rig starts
// over slot 1 and each press of the next button pages it one slot on.
class GarageScreenTest : public GarageTest {
protected:
    void SetUp() override
    {
        GarageTest::SetUp();
        SetUpDriverCamera(*UICameraObject());
    }
    // The garage opened for the role, then paged on that many times.
    void OpenOnPage(int open, std::vector<int> robots, int pages)
    {
        LogIn(open, std::move(robots), 0);
        Garage().Open();
        RunFrames(1);
        for (int page = 0; page < pages; ++page) {
            Click("nextBtn");
            RunFrames(2);
        }
    }
};

// A control floating over a bay lies whole on the screen, clear of the
// paging buttons, on the page a player brings its bay in with: a new role's
// first slot for sale (slot 3) already on the first page, the rig over
// slot 1.
TEST_F(GarageScreenTest, EachFloatingControlLiesWholeOnTheScreenOnThePageThatShowsItsBay)
{
    struct Case {
        const char* name;
        int open;
        std::vector<int> robots;
        std::string path;
        int pages;
    };
    const std::string select = std::string("selectRobotParent/") + SlotShowWindow::c_SelectButton;
    const Case cases[] = {
        {"a new role's slot for sale (slot 3), on the first page", 3, {0, 1}, "slotOpenPanel/openSlotBtn", 0},
        {"slot 0's develop button, on the first page", 3, {0, 1}, "operationPanel/developBtn", 0},
        {"slot 0's replace button, on the first page", 3, {0, 1}, "operationPanel/replaceBtn", 0},
        {"an empty slot 3's button, on the first page", 4, {0, 1}, select + "3/" + SlotShowWindow::c_SelectButton, 0},
        {"the fifth slot for sale, one page on", 4, {0, 1}, "slotOpenPanel/openSlotBtn", 1},
        {"an empty slot 4's button, one page on", 5, {0}, select + "4/" + SlotShowWindow::c_SelectButton, 1},
    };
    const float width = float(Engine::Screen::Width());
    const float height = float(Engine::Screen::Height());
    ASSERT_EQ(width, 1136.0f);
    ASSERT_EQ(height, 640.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOnPage(c.open, c.robots, c.pages);
        Engine::GameObject* control = Child(c.path);
        ASSERT_NE(control, nullptr) << c.path;
        ASSERT_TRUE(control->ActiveInHierarchy()) << c.path;
        const std::optional<Engine::SpriteRect> rect = UiDriver::ScreenRect(*control);
        ASSERT_TRUE(rect) << c.path;
        EXPECT_TRUE(rect->x >= 0.0f && rect->y >= 0.0f && rect->x + rect->width <= width &&
                    rect->y + rect->height <= height)
            << c.path << " spans x " << rect->x << " to " << rect->x + rect->width << ", y " << rect->y << " to "
            << rect->y + rect->height << " with the rig at x " << RigX();
        // Clear of the paging buttons, which lie over it and would take its taps.
        for (const char* arrow : {"nextBtn", "prevBtn"}) {
            const std::optional<Engine::SpriteRect> over = UiDriver::ScreenRect(*Child(arrow));
            ASSERT_TRUE(over) << arrow;
            EXPECT_TRUE(rect->x + rect->width < over->x || over->x + over->width < rect->x ||
                        rect->y + rect->height < over->y || over->y + over->height < rect->y)
                << c.path << " lies under " << arrow;
        }
        Garage().Close();
        LobbyClient::Instance().Reset();
    }
}

// The crawl checks each garage button where the garage shows it: a new
// role's slot for sale on the screen as it opens, the fifth slot's brought
// in by the drag, which pages the row to it; a button that no page brings
// in is off the screen, not excused by the drag.
TEST_F(GarageScreenTest, TheCrawlChecksTheGaragesButtonsOnThePagesItsDragReaches)
{
    enum class Found { OnTheScreen, BroughtIn, OffTheScreen };
    struct Case {
        const char* name;
        int open;
        std::vector<int> robots;
        const char* path;
        // Moved this far right in its parent before the crawl.
        float shift;
        Found found;
    };
    const Case cases[] = {
        {"a new role's slot for sale", 3, {0, 1}, "slotOpenPanel/openSlotBtn", 0.0f, Found::OnTheScreen},
        {"the fifth slot for sale", 4, {0, 1}, "slotOpenPanel/openSlotBtn", 0.0f, Found::BroughtIn},
        {"the shop button moved beyond the right edge", 3, {0, 1}, "bottom/shopBtn", 1200.0f, Found::OffTheScreen},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOnPage(c.open, c.robots, 0);
        if (c.shift != 0.0f) {
            auto* rect = Child(c.path)->GetComponent<Ui::RectTransform>();
            rect->SetAnchoredPosition(rect->AnchoredPosition() + Engine::Vector2(c.shift, 0.0f));
        }
        UiCrawl::Limits limits;
        limits.Depth = 0;
        limits.Presses = 0;
        UiCrawl crawl(limits);
        std::string notes;
        crawl.SetReport([&notes](const std::string& line) { notes += line + "\n"; });
        for (int frame = 0; frame < 2000 && !crawl.Finished(); ++frame) {
            crawl.QueueFrame();
            RunFrames(1);
        }
        ASSERT_TRUE(crawl.Finished()) << notes;
        EXPECT_EQ(crawl.Error(), "") << notes;
        const std::string tail = std::string("SlotShowWindow/") + c.path;
        const auto named = [&](const std::string& path) { return path.ends_with(tail); };
        const auto listed = [&](const std::vector<UiCrawl::OffScreenButton>& buttons) {
            return std::any_of(buttons.begin(), buttons.end(),
                               [&](const UiCrawl::OffScreenButton& off) { return named(off.Path); });
        };
        EXPECT_TRUE(std::any_of(crawl.ButtonsChecked().begin(), crawl.ButtonsChecked().end(), named))
            << tail << " not checked\n"
            << notes;
        EXPECT_EQ(listed(crawl.BroughtIn()), c.found == Found::BroughtIn) << notes;
        EXPECT_EQ(listed(crawl.OffScreen()), c.found == Found::OffTheScreen) << notes;
        for (const UiCrawl::OffScreenButton& off : crawl.BroughtIn())
            EXPECT_TRUE(!named(off.Path) || off.BroughtInBy.ends_with("SlotShowWindow/bg")) << off.BroughtInBy;
        Garage().Close();
        LobbyClient::Instance().Reset();
    }
}

// ---- against the lobby test peer

using namespace std::chrono_literals;

constexpr const char* c_GarageLogin = "UIRoot/Normal/LoginWindow/";
constexpr int c_GarageBuySlot = 335;
constexpr int c_GarageMountRobot = 331;
constexpr int c_GarageUpgrade = 342;

class GarageLobbyPeerTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        DefineProjectLayers();
        ModelShowManager::ResetForTests();
        Environment::Instance().MechaWindows.Wire(&MechaWindows::Instance());
        SetUpDriverCamera(*UICameraObject());
        GfxSystem::SetLogicInvoker(&m_Logic);
        WorldSystem::Instance().ResetForTests();
        LobbyClient::Instance().Reset();
        Lobby().Init(m_Logic);
        Lobby().Reset();
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n"
                                  "1\tCity\t0\tcity\t0\n"
                                  "9\tHall\t4\thall\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        std::istringstream player("Id\tInitLevel\tInitGold\tInitSilver\tInitRobotId\tInitRobotSlotNum\n"
                                  "1\t1\t0\t0\t1001\t3\n");
        PLBPlayerConfigProvider::Instance().Load(&player);
        std::istringstream slots("Id\tDesc\tCurrency\tPrice\tRequireLevel\tSlot\n"
                                 "1\tfourth\t112\t50\t1\t1\n"
                                 "2\tfifth\t112\t80\t1\t2\n");
        SlotShopConfigProvider::Instance().Load(&slots);
        std::istringstream robots("Id\tName\tLevel\tModel\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\n"
                                  "1002\tStrider\t1\tRobot/Strider\n"
                                  "1003\tBulwark\t1\tRobot/Bulwark\n");
        RobotConfigProvider::Instance().Load(&robots);
        m_Peer = std::make_unique<LobbyPeerProcess>();
        std::istringstream servers("ServerId\tServerName\tNodeIp\tNodePort\n3\tPeer\t127.0.0.1\t" +
                                   std::to_string(m_Peer->Port()) + "\n");
        ServerConfigProvider::Instance().Load(&servers);
        LoginWindow::SetIdentitySources({[] { return std::string(); }, [] { return std::string("pilot-hangar-3"); }});
    }
    void TearDown() override
    {
        if (m_Peer) {
            EXPECT_EQ(m_Peer->Rejected(), 0);
        }
        ModelShowManager::ResetForTests();
        Lobby().Reset();
        RunLogic();
        LobbyClient::Instance().Reset();
        WorldSystem::Instance().ResetForTests();
        m_Peer.reset();
        LoginWindow::ResetIdentitySources();
        GfxSystem::SetLogicInvoker(&Recorder());
        HallFixture::TearDown();
    }
    static LobbyNetworkSystem& Lobby() { return LobbyNetworkSystem::Instance(); }
    void RunLogic() { m_Logic.HandleActions(100000); }
    // Plays the logic thread and the main thread's queue until the condition
    // holds; false after ten seconds of real time.
    bool PumpUntil(const std::function<bool()>& done)
    {
        const auto until = std::chrono::steady_clock::now() + 10s;
        while (std::chrono::steady_clock::now() < until) {
            RunLogic();
            Lobby().Tick();
            RunLogic();
            GfxSystem::Tick();
            RunFrames(1);
            if (done())
                return true;
            std::this_thread::sleep_for(2ms);
        }
        return false;
    }
    SlotShowWindow& Garage() { return Controller().getUI<SlotShowWindow>(); }
    static void Press(Engine::Transform* under, std::string_view path)
    {
        ASSERT_NE(under, nullptr);
        Engine::Transform* found = under->Find(path);
        ASSERT_NE(found, nullptr) << path;
        found->GetGameObject().GetComponent<Ui::Button>()->OnClick().Invoke();
    }
    static int SlotOf(int robotId)
    {
        int slot = -2;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            for (int s = 0; s < RoleBag::GetBattleRobotsSlotMaxCount(); ++s)
                if (const ::RobotInfo* robot = role.Bag().GetBattleRobotsByIndex(s); robot && robot->robotId == robotId)
                    slot = s;
        });
        return slot;
    }

    FreshDataTables m_Tables;
    ClientAsyncActionProcessor m_Logic;
    std::unique_ptr<LobbyPeerProcess> m_Peer;
};

TEST_F(GarageLobbyPeerTest, ABoughtSlotGetsItsButtonAndItsWarehouseMountsTheDepotRobot)
{
    m_Peer->AddRole("pilot-hangar-3", 2, "Ann");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    RunLogic();
    UiDriver driver;
    driver.Click(std::string(c_GarageLogin) + "curSelectServerPanel");
    driver.Click(std::string(c_GarageLogin) + "selectServerPanel/bg/serverListPanel/serverItem(Clone)");
    driver.Click(std::string(c_GarageLogin) + "playBtn");
    ASSERT_TRUE(RunPlan(driver));
    ASSERT_TRUE(PumpUntil([] { return SlotOf(1002) == 1; }));
    // The role's entry opens the garage; a scene that loads over it may clear it.
    if (!Garage().IsOpen())
        Garage().Open();
    RunFrames(1);
    EXPECT_EQ(Garage().SelectedSlot(), 0);
    ASSERT_EQ(Garage().selectRobotItemList().size(), 1u);
    EXPECT_EQ(Garage().selectRobotItemList()[0].id, 2);
    ASSERT_NE(Garage().curCanBuySlot(), nullptr);
    EXPECT_EQ(Garage().curCanBuySlot()->id, 3);

    // The slot for sale, confirmed: one request, and the answer's refresh.
    Press(Garage().TransUIContainer(), "slotOpenPanel/openSlotBtn");
    Press(Controller().ConfirmWindow().TransUIContainer(), "SureCancelPanel/sureBtn");
    ASSERT_TRUE(PumpUntil([this] { return Garage().selectRobotItemList().size() == 2; }));
    EXPECT_EQ(m_Peer->Received(c_GarageBuySlot).size(), 1u);
    ASSERT_NE(Garage().curCanBuySlot(), nullptr);
    EXPECT_EQ(Garage().curCanBuySlot()->id, 4);

    // Slot 2's button: the depot holds 1003, so the warehouse opens for slot 2.
    Press(Garage().TransUIContainer(),
          std::string("selectRobotParent/") + SlotShowWindow::c_SelectButton + "2/" + SlotShowWindow::c_SelectButton);
    WareHouseWindow& warehouse = Controller().getUI<WareHouseWindow>();
    ASSERT_TRUE(warehouse.IsOpen());
    EXPECT_EQ(warehouse.curCheckedSlotId(), 2);
    Press(warehouse.TransUIContainer(), "robotBottomPanel/replaceBtn");
    ASSERT_TRUE(PumpUntil([&] { return !warehouse.IsOpen() && Garage().IsOpen(); }));
    EXPECT_EQ(m_Peer->Received(c_GarageMountRobot).size(), 1u);
    EXPECT_EQ(SlotOf(1003), 2);
    RobotBgModel* bay = ModelShowManager::Instance().Bay(2 + ModelShowManager::CompensationModelNum);
    ASSERT_NE(bay, nullptr);
    ASSERT_TRUE(bay->robotInfo());
    EXPECT_EQ(bay->robotInfo()->ConfigId, 1003);
    EXPECT_NE(bay->robot(), nullptr);
}

// The workshop's answer from the peer: a robot's level-up starts the role's
// upgrade; the next level-up answers "Workshop Busying" and sends nothing.
TEST_F(GarageLobbyPeerTest, ARobotLevelUpStartsTheRolesUpgradeAndTheNextFindsTheWorkshopBusy)
{
    std::istringstream robots("Id\tName\tLevel\tModel\tNextLevelId\tUpgradeTime\tUpgradeCurrency\tUpgradePrice\n"
                              "1001\tVanguard\t1\tRobot/Vanguard\t1011\t60000\t112\t5\n"
                              "1011\tVanguard\t2\tRobot/Vanguard\t0\t0\t112\t0\n"
                              "1002\tStrider\t1\tRobot/Strider\t0\t0\t112\t0\n"
                              "1003\tBulwark\t1\tRobot/Bulwark\t0\t0\t112\t0\n");
    RobotConfigProvider::Instance() = RobotConfigProvider();
    RobotConfigProvider::Instance().Load(&robots);
    m_Peer->AddRole("pilot-hangar-3", 2, "Ann");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    RunLogic();
    UiDriver driver;
    driver.Click(std::string(c_GarageLogin) + "curSelectServerPanel");
    driver.Click(std::string(c_GarageLogin) + "selectServerPanel/bg/serverListPanel/serverItem(Clone)");
    driver.Click(std::string(c_GarageLogin) + "playBtn");
    ASSERT_TRUE(RunPlan(driver));
    ASSERT_TRUE(PumpUntil([] { return SlotOf(1001) == 0; }));
    std::optional<::RobotInfo> robot;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        if (const ::RobotInfo* held = role.Bag().GetBattleRobotsByIndex(0))
            robot.emplace(held->guId, held->robotId, held->slotPosition);
    });
    ASSERT_TRUE(robot);
    RobotLevelUpWindow& levelUp = Controller().getUI<RobotLevelUpWindow>();
    levelUp.OpenRobotLevelUpWindow(*robot, false);
    // The role holds the five sweep tickets the price asks for.
    Press(levelUp.TransUIContainer(), "levelUpPanel/LevelUpBtn");
    ASSERT_TRUE(PumpUntil([] {
        bool upgrading = false;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { upgrading = role.GetCurIsHaveUpGradeItem(); });
        return upgrading;
    }));
    ASSERT_EQ(m_Peer->Received(c_GarageUpgrade).size(), 1u);
    // The accepted upgrade's result turns the window to its countdown.
    EXPECT_TRUE(levelUp.TransUIContainer()->Find("levelUpPanel/finishedBtn")->GetGameObject().ActiveSelf());
    // Another robot's level-up, from the workshop: busy, nothing sent.
    RobotsDevelopWindow& develop = Controller().getUI<RobotsDevelopWindow>();
    develop.OpenDevelopBattleRobots(1);
    Press(develop.TransUIContainer(), "robotBottomPanel/levelUpBtn");
    EXPECT_EQ(Controller().getUI<FloatTipsWindow>().Messages().back(), "Workshop Busying");
    RunLogic();
    EXPECT_EQ(m_Peer->Received(c_GarageUpgrade).size(), 1u);
}

// The lobby's upgrade success: a finish now of the running upgrade is
// answered and followed by the success push at once; with an upgrade time
// set, a started upgrade ends by itself.  Each moves the robot to its next
// row and reopens the level-up window on it with the success mark.
TEST_F(GarageLobbyPeerTest, TheUpgradeSuccessPushMovesTheRobotOnAndShowsTheSuccessMark)
{
    std::istringstream robots("Id\tName\tLevel\tModel\tNextLevelId\tUpgradeTime\tUpgradeCurrency\tUpgradePrice\n"
                              "1001\tVanguard\t1\tRobot/Vanguard\t1011\t60000\t112\t1\n"
                              "1011\tVanguard\t2\tRobot/Vanguard\t0\t0\t112\t0\n"
                              "1002\tStrider\t1\tRobot/Strider\t1021\t60000\t112\t1\n"
                              "1021\tStrider\t2\tRobot/Strider\t0\t0\t112\t0\n"
                              "1003\tBulwark\t1\tRobot/Bulwark\t0\t0\t112\t0\n");
    RobotConfigProvider::Instance() = RobotConfigProvider();
    RobotConfigProvider::Instance().Load(&robots);
    m_Peer->AddRole("pilot-hangar-3", 2, "Ann");
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeShowLogin);
    RunLogic();
    UiDriver driver;
    driver.Click(std::string(c_GarageLogin) + "curSelectServerPanel");
    driver.Click(std::string(c_GarageLogin) + "selectServerPanel/bg/serverListPanel/serverItem(Clone)");
    driver.Click(std::string(c_GarageLogin) + "playBtn");
    ASSERT_TRUE(RunPlan(driver));
    ASSERT_TRUE(PumpUntil([] { return SlotOf(1001) == 0 && SlotOf(1002) == 1; }));
    auto robotIn = [](int slot) {
        std::optional<::RobotInfo> robot;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            if (const ::RobotInfo* held = role.Bag().GetBattleRobotsByIndex(slot))
                robot.emplace(held->guId, held->robotId, held->slotPosition);
        });
        return robot;
    };
    auto upgrading = [] {
        bool running = false;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { running = role.GetCurIsHaveUpGradeItem(); });
        return running;
    };
    RobotLevelUpWindow& levelUp = Controller().getUI<RobotLevelUpWindow>();
    Engine::Transform* success = nullptr;
    auto successShown = [&] {
        success =
            levelUp.TransUIContainer() != nullptr ? levelUp.TransUIContainer()->Find("levelUpPanel/success") : nullptr;
        return success != nullptr && success->GetGameObject().ActiveSelf();
    };

    // Slot 0's robot: started, then finished now; the push follows the answer.
    const std::optional<::RobotInfo> first = robotIn(0);
    ASSERT_TRUE(first);
    levelUp.OpenRobotLevelUpWindow(*first, false);
    Press(levelUp.TransUIContainer(), "levelUpPanel/LevelUpBtn");
    ASSERT_TRUE(PumpUntil(upgrading));
    EXPECT_FALSE(successShown());
    Press(levelUp.TransUIContainer(), "levelUpPanel/finishedBtn");
    ASSERT_TRUE(PumpUntil([&] { return SlotOf(1011) == 0; }));
    ASSERT_TRUE(PumpUntil(successShown));
    EXPECT_FALSE(upgrading());
    ASSERT_TRUE(levelUp.curRobotInfo());
    EXPECT_EQ(levelUp.curRobotInfo()->RobotId, 1011);
    const auto upgrades = m_Peer->Received(c_GarageUpgrade);
    ASSERT_EQ(upgrades.size(), 2u);
    EXPECT_NE(upgrades[1].m_BodyText.find("fastUpgrade: true"), std::string::npos) << upgrades[1].m_BodyText;

    // Slot 1's robot with an upgrade time of 0.2 s: it ends by itself.
    for (const char* bad : {"upgradetime", "upgradetime -5", "upgradetime 1.5", "upgradetime soon"})
        EXPECT_EQ(m_Peer->Command(bad), "error upgradetime <ms from 0>|off") << bad;
    m_Peer->SetUpgradeTime(200ms);
    const std::optional<::RobotInfo> second = robotIn(1);
    ASSERT_TRUE(second);
    levelUp.OpenRobotLevelUpWindow(*second, false);
    EXPECT_FALSE(successShown());
    Press(levelUp.TransUIContainer(), "levelUpPanel/LevelUpBtn");
    ASSERT_TRUE(PumpUntil([&] { return SlotOf(1021) == 1; }));
    ASSERT_TRUE(PumpUntil(successShown));
    EXPECT_FALSE(upgrading());
    EXPECT_EQ(m_Peer->Received(c_GarageUpgrade).size(), 3u);
}
}
}
