// The warehouse: opened for a slot or for browsing, its showcase steps,
// both sales and their answers, the equipment list rebuilt on each opening
// under the kept filter, the snapping list, the answer of a mount (a
// refusal keeps the window), and the walking sound's pitch and its return
// to the pool.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HangarFixture.h"
#include "HangarWindowSupport.h"
#include "Platform/Engine/Animation/Animator.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/Layer/Button.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/ScrollRect.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIEventHandlers.h"
#include "frontend/hallui/WalkState.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/SlotShowWindow.h"
#include "frontend/mecha/WareHouseWindow.h"
#include "frontend/mecha/WeaponScrollRect.h"

namespace FrontendTests {
namespace {

// Feeds small item, equipment and robot tables into the providers, logs a role in with a known
// depot and bag, then drives the warehouse through its child objects and checks what it shows and
// sends. The tests share one order: SetUp loads the rows, LogIn hands over the role, and then
// OpenWarehouseWindow builds the window from both. The helpers look objects up anew by path on
// each call, so they follow whatever the window has rebuilt. Server answers are imitated by
// publishing the result event, and the tests change the role's bag themselves, because that event
// carries no inventory.
class WarehouseTest : public HangarFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, before the three providers are filled with this test's
        // rows.
        HangarFixture::SetUp();
        // The ids here are the ExactIds that the bag's pieces carry in LogIn. The figures in the
        // equipment rows are raw: the window shows AddAd 4000 as 40 and AddAttackRange 6000 as
        // 60m.
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\tMaxStackNum\tPropertyRank\n"
                                 "3001\tPulse Rifle\ticon_equip_3001\t2\t3001\t1\t2\n"
                                 "3003\tRocket Pod\ticon_equip_3003\t2\t3003\t1\t2\n"
                                 "3004\tFlak Cannon\ticon_equip_3004\t2\t3004\t1\t2\n");
        ItemConfigProvider::Instance().Load(&items);
        // The rifle has a next level (3002); the others are at their top.
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tReloadDuration\tAddAd\tAddAttackRange\t"
                                  "SellPrice\tDesc\tNextLevelId\n"
                                  "3001\t3001\tPulse Rifle\t1\t1\t2.5\t1550\t3000\t120\tA rifle.\t3002\n"
                                  "3002\t3002\tPulse Rifle\t1\t2\t2.5\t1650\t3000\t150\tA rifle.\t0\n"
                                  "3003\t3003\tRocket Pod\t2\t2\t4\t4000\t6000\t300\tRockets.\t0\n"
                                  "3004\t3004\tFlak Cannon\t1\t3\t\t2500\t1500\t450\tFlak.\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        // AddSpd is raw too. The bar shows it times 0.36, so the Bulwark's 500 reads 180KM/H. The
        // two robots differ in name, level, price and introductions, so a text check tells which
        // row was used.
        std::istringstream robots("Id\tName\tLevel\tModel\tAddSpd\tSellPrice\tRobotIntroduce1\tRobotIntroduce2\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\t600\t500\tFront.\tArmour.\n"
                                  "1003\tBulwark\t2\tRobot/Bulwark\t500\t800\tHeavy.\tSlow.\n");
        RobotConfigProvider::Instance().Load(&robots);
    }

    // Three depot robots (guids 301 to 303) unless asked otherwise, and the
    // bag's pieces 3001 (light), 3003 (middle), 3004 (light).
    static void LogIn(int depot = 3)
    {
        // The role is filled while the test still owns it and is then moved into the client. Later
        // changes must go through CurrentRole under LockForWrite, since this pointer is empty
        // after the move.
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_SlotCount = 3;
        role->Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<::RobotInfo>(100, 1001, 0));
        // Depot index 0 becomes guid 301 with row 1003, while 302 and 303 both use row 1001. Those
        // two can be told apart by guid but not by their texts. A depot of 0 skips the loop and
        // leaves the list empty.
        for (int i = 0; i < depot; ++i)
            role->Bag().m_DepotRobots.push_back(
                std::make_unique<::RobotInfo>(301 + static_cast<std::uint64_t>(i), i == 0 ? 1003 : 1001, -1));
        // The bag order gives the list order the tests expect: 401 the rifle, 402 the rocket pod,
        // 403 the flak cannon. The first and the last are type 1, the middle one is type 2.
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3001, 401, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3003, 402, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3004, 403, 1));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }

    WareHouseWindow& Warehouse() { return Controller().getUI<WareHouseWindow>(); }
    // Returns null both when the window has no container yet and when the path leads nowhere, so
    // callers can tell absence from a hidden object. The pointer is borrowed and should not be
    // kept across a rebuild of the list.
    Engine::GameObject* Child(std::string_view path)
    {
        Engine::Transform* container = Warehouse().TransUIContainer();
        Engine::Transform* found = container != nullptr ? container->Find(path) : nullptr;
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    // False covers a missing object as well as an inactive one. Parents are not consulted by this
    // helper; it reads the object's own ActiveSelf.
    bool Shown(std::string_view path)
    {
        Engine::GameObject* object = Child(path);
        return object != nullptr && object->ActiveSelf();
    }
    // The path must exist and carry a Text, because nothing is checked before the dereference. Use
    // Child or Shown first for an object that may be absent.
    std::string TextOf(std::string_view path) { return Child(path)->GetComponent<Ui::Text>()->GetText(); }
    // The assertion is fatal for this helper but does not end the calling test; GoogleTest's
    // ASSERT macros return from the function they stand in, which must therefore return void.
    void Click(std::string_view path)
    {
        Engine::GameObject* object = Child(path);
        ASSERT_NE(object, nullptr) << path;
        object->GetComponent<Ui::Button>()->OnClick().Invoke();
    }
    // The showcase moves the camera rig rather than the robots, so the selected index can be read
    // from its x: two units per robot, 0 for index 0 and 4 for index 2.
    float RigX() { return ModelShowManager::Instance().cameraObj()->GetTransform().Position().x; }
    std::vector<std::uint64_t> ListedGuids()
    {
        std::vector<std::uint64_t> guids;
        for (const auto& piece : Warehouse().ListedPieces())
            guids.push_back(piece.Guid);
        return guids;
    }
    // Publishes the sale's result and then runs one tick, so that the checks after the call see
    // the window's reaction. Result 0 stands for success and the tests use 3 as a refusal. The
    // parameter types are part of the event's signature, hence the fixed-width integers.
    static void Answer(std::int32_t result, OperationItemType type, std::int64_t guid)
    {
        GfxSystem::PublishGfxEvent(GfxTopics::GeSellItemResult, result, type, guid);
        GfxSystem::Tick();
    }

    // As a member it is constructed before SetUp loads the rows and destroyed after the test's
    // TearDown.
    FreshDataTables m_Tables;
};

// Opened for slot 2 the tab bar and the develop button hide and assign
// reads "配置到机库3" and sends slot 2; browsing shows them and hides assign.
TEST_F(WarehouseTest, OpenedForASlotItAssignsToThatSlotAndBrowsingShowsTheTabs)
{
    struct Case {
        const char* name;
        int slot;
        bool tabs;
    };
    // Slot -1 means browsing. The window is not closed between the two cases, so the second
    // opening must also undo what the first one hid.
    const Case cases[] = {{"slot 2", 2, false}, {"browsing", -1, true}};
    LogIn();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Warehouse().OpenWarehouseWindow(c.slot);
        ASSERT_TRUE(Warehouse().IsOpen());
        EXPECT_EQ(Shown("topTglPanel"), c.tabs);
        EXPECT_EQ(Shown("robotBottomPanel/developBtn"), c.tabs);
        EXPECT_EQ(Shown("robotBottomPanel/replaceBtn"), !c.tabs);
        // Opening selects the first depot robot in both modes, whatever slot was asked for.
        EXPECT_EQ(Warehouse().curCheckedRobotIndex(), 0);
        ASSERT_TRUE(Warehouse().curCheckedRobotInfo());
        EXPECT_EQ(Warehouse().curCheckedRobotInfo()->Guid, 301u);
        // Depot robot 0 is the Bulwark: 500 x 0.36.
        EXPECT_EQ(TextOf("robotBottomPanel/speedNum/num"), "180KM/H");
        EXPECT_FLOAT_EQ(RigX(), 0.0f);
    }
    // Slots count from 0 while the label counts from 1, so slot 2 reads as hangar 3. The request
    // further down carries the 0-based slot.
    Warehouse().OpenWarehouseWindow(2);
    EXPECT_EQ(TextOf("robotBottomPanel/replaceBtn/Text"), "配置到机库3");
    Warehouse().SetCurCheckedRobotIndex(1);
    Click("robotBottomPanel/replaceBtn");
    const auto sent = Recorder().Of(LogicTopics::GeMountBattleRobot);
    ASSERT_EQ(sent.size(), 1u);
    // Index 1 was selected, so the request names guid 302, followed by the slot the window was
    // opened for.
    EXPECT_EQ(sent[0]->Arg<std::int64_t>(0), 302);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), 2);
    // Sending the request does not close the window. That waits for the mount result, which
    // AMountResultClosesTheWarehouseAndARefusalSaysSo plays through.
    EXPECT_TRUE(Warehouse().IsOpen());
}

TEST_F(WarehouseTest, TheShowcaseStepsTwoUnitsAndNothingHappensAtTheEnds)
{
    LogIn();
    Warehouse().OpenWarehouseWindow(-1);
    struct Step {
        bool left;
        int index;
        float rig;
    };
    // Right at the first robot, three lefts (the third at the last robot), then right.
    const Step steps[] = {{false, 0, 0.0f}, {true, 1, 2.0f}, {true, 2, 4.0f}, {true, 2, 4.0f}, {false, 1, 2.0f}};
    for (const Step& s : steps) {
        // A slide to the left brings the next robot and one to the right the previous. With three
        // robots the index stays within 0 to 2, and at either end neither the index nor the rig
        // changes.
        Warehouse().OnRobotsSlidingEnd(s.left);
        EXPECT_EQ(Warehouse().curCheckedRobotIndex(), s.index);
        EXPECT_FLOAT_EQ(RigX(), s.rig);
    }
    EXPECT_EQ(Warehouse().curCheckedRobotInfo()->Guid, 302u);
    // The buttons are the same steps.
    Click("robotsPanel/nextBtn");
    // The next button acts like a left slide, taking index 1 to 2, and the previous button takes
    // it back.
    EXPECT_EQ(Warehouse().curCheckedRobotIndex(), 2);
    Click("robotsPanel/prevBtn");
    EXPECT_EQ(Warehouse().curCheckedRobotIndex(), 1);
}

TEST_F(WarehouseTest, AnEmptyDepotHidesTheRobotBarAndTheEquipmentTabStillWorks)
{
    // With no depot robots there is nothing to select, so the selected robot must stay empty
    // rather than point at an index 0 that does not exist.
    LogIn(0);
    Warehouse().OpenWarehouseWindow(-1);
    EXPECT_FALSE(Shown("robotBottomPanel"));
    EXPECT_FALSE(Warehouse().curCheckedRobotInfo());
    // Switching the toggle on fires its listeners, which is how the window learns of the tab
    // change.
    Child("topTglPanel/equipment")->GetComponent<Ui::Toggle>()->SetIsOn(true);
    EXPECT_TRUE(Shown("equipListPanel"));
    EXPECT_TRUE(Shown("equipBottomPanel"));
    EXPECT_FALSE(Shown("robotsPanel"));
    // No filter has been chosen yet, so pieces of both types are listed in bag order, and the
    // first of them becomes the selected piece.
    EXPECT_EQ(ListedGuids(), (std::vector<std::uint64_t>{401, 402, 403}));
    ASSERT_TRUE(Warehouse().curCheckedItem());
    EXPECT_EQ(Warehouse().curCheckedItem()->Guid, 401u);
    EXPECT_EQ(TextOf("equipBottomPanel/reloadTime/num"), "2.5s");
    Engine::Transform& rows = Child("equipListPanel/Scroll View/Viewport/equipList")->GetTransform();
    // There is one row object per listed piece. Row 0 combines the level from the equipment row
    // with the name wrapped in a colour tag.
    ASSERT_EQ(rows.ChildCount(), 3);
    EXPECT_EQ(rows.GetChild(0)->Find("name")->GetGameObject().GetComponent<Ui::Text>()->GetText(),
              "Lv.1  <color=#FF8C26>Pulse Rifle</color>");
}

// Sales: the sure button sends (1, robot) or (2, piece); success rebuilds
// the showcase or the list, a refusal changes nothing.
TEST_F(WarehouseTest, BothSalesSendTheirRequestAndASuccessRebuilds)
{
    LogIn();
    Warehouse().OpenWarehouseWindow(-1);
    // One step left selects index 1, guid 302, a Vanguard. Its price of 500 differs from the
    // Bulwark's 800, so the panel is seen to follow the selection and not the first robot.
    Warehouse().OnRobotsSlidingEnd(true);
    Click("robotBottomPanel/sellBtn");
    EXPECT_TRUE(Shown("robotSellPanel"));
    EXPECT_EQ(TextOf("robotSellPanel/bg/contentPanel/name"), "Vanguard");
    EXPECT_EQ(TextOf("robotSellPanel/bg/contentPanel/level"), "Lv.1");
    EXPECT_EQ(TextOf("robotSellPanel/bg/contentPanel/price/num"), "500");
    Click("robotSellPanel/bg/sureBtn");
    // The panel closes as soon as the sale is confirmed, before any answer has been published.
    EXPECT_FALSE(Shown("robotSellPanel"));
    auto sold = Recorder().Of(LogicTopics::GeSellItem);
    ASSERT_EQ(sold.size(), 1u);
    EXPECT_EQ(sold[0]->Arg<std::int32_t>(0), 1);
    EXPECT_EQ(sold[0]->Arg<std::int64_t>(1), 302);
    // A refusal leaves the selection at index 1. A rebuild would have put it back to 0, which is
    // how the two outcomes are told apart here.
    Answer(3, OperationItemType::robot, 302);
    EXPECT_EQ(Warehouse().curCheckedRobotIndex(), 1);
    {
        // The braces release the lock before the answer goes out, so it is not held while the
        // window rebuilds from the same depot. The robot is removed first because the rebuild
        // reads what the depot holds at that moment.
        auto lock = LobbyClient::Instance().LockForWrite();
        auto& depot = LobbyClient::Instance().CurrentRole()->Bag().m_DepotRobots;
        depot.erase(depot.begin() + 1);
    }
    Answer(0, OperationItemType::robot, 302);
    // After the rebuild the depot is 301 and 303, with the selection and the rig back at the
    // start.
    EXPECT_EQ(Warehouse().curCheckedRobotIndex(), 0);
    EXPECT_FLOAT_EQ(RigX(), 0.0f);
    // Two robots: bays 0 to 9 stand, the eleventh is put away.
    EXPECT_TRUE(ModelShowManager::Instance().Bay(9)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(ModelShowManager::Instance().Bay(10)->GetGameObject().ActiveSelf());

    Child("topTglPanel/equipment")->GetComponent<Ui::Toggle>()->SetIsOn(true);
    // Index 1 is the rocket pod, guid 402, whose row gives the price 300 and level 2 checked next.
    Warehouse().SetCurCheckedEquipIndex(1);
    Click("equipBottomPanel/sellBtn");
    EXPECT_EQ(TextOf("equipSellPanel/bg/contentPanel/price/num"), "300");
    EXPECT_EQ(TextOf("equipSellPanel/bg/contentPanel/level"), "Lv.2");
    Click("equipSellPanel/bg/sureBtn");
    sold = Recorder().Of(LogicTopics::GeSellItem);
    // The recorder keeps the earlier robot sale, so the equipment sale is the second entry and is
    // read at index 1.
    ASSERT_EQ(sold.size(), 2u);
    EXPECT_EQ(sold[1]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(sold[1]->Arg<std::int64_t>(1), 402);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        auto& items = LobbyClient::Instance().CurrentRole()->Bag().m_Items;
        items.erase(items.begin() + 1);
    }
    Answer(0, OperationItemType::equip, 402);
    EXPECT_EQ(ListedGuids(), (std::vector<std::uint64_t>{401, 403}));
    // The sold piece had been the selected one, so the selection falls back to the first piece
    // left.
    EXPECT_EQ(Warehouse().curCheckedItem()->Guid, 401u);
}

// The list is the bag of each opening, under the filter kept from the last.
TEST_F(WarehouseTest, EachOpeningListsTheBagUnderTheKeptFilter)
{
    LogIn();
    Warehouse().OpenWarehouseWindow(-1);
    // The dropdown's value is used as the equipment type. Value 1 keeps the rifle 401 and the flak
    // cannon 403 and drops the rocket pod, which is type 2.
    Child("equipListPanel/Dropdown")->GetComponent<Ui::Dropdown>()->SetValue(1);
    EXPECT_EQ(Warehouse().curCheckedEquipType(), 1);
    EXPECT_EQ(ListedGuids(), (std::vector<std::uint64_t>{401, 403}));
    // Type 3 holds nothing: the piece shown before stays.
    Child("equipListPanel/Dropdown")->GetComponent<Ui::Dropdown>()->SetValue(3);
    EXPECT_TRUE(ListedGuids().empty());
    EXPECT_EQ(Warehouse().curCheckedItem()->Guid, 401u);
    // Goes back to a filter other than the starting one before closing, so that the reopened
    // window proves it kept the choice.
    Child("equipListPanel/Dropdown")->GetComponent<Ui::Dropdown>()->SetValue(1);
    Warehouse().Close();
    {
        // The piece is added while the window is closed. Only a list built from the bag on opening
        // can contain guid 404 afterwards.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3004, 404, 1));
    }
    Warehouse().OpenWarehouseWindow(-1);
    EXPECT_EQ(Warehouse().curCheckedEquipType(), 1);
    EXPECT_EQ(ListedGuids(), (std::vector<std::uint64_t>{401, 403, 404}));
    // A frame runs before the rows are counted. Three rows for three pieces shows that no row of
    // the earlier lists is left behind.
    RunFrames(1);
    EXPECT_EQ(Child("equipListPanel/Scroll View/Viewport/equipList")->GetTransform().ChildCount(), 3);
}

// Half to even: with five items 0.375 snaps to 2 (1.5) and 0.625 to 2
// (2.5); one item reports 0 and steps do nothing; none reports nothing.
TEST_F(WarehouseTest, TheSnappingListGoesToTheNearestItemHalvesToEven)
{
    LogIn();
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        auto& items = LobbyClient::Instance().CurrentRole()->Bag().m_Items;
        // Two more pieces bring the list to five, so the items sit at 0, 0.25, 0.5, 0.75 and 1.
        // The guids 405 and 406 follow 403, which leaves the first three indices as they were.
        items.push_back(std::make_unique<RoleEquipInfo>(3001, 405, 1));
        items.push_back(std::make_unique<RoleEquipInfo>(3001, 406, 1));
    }
    Warehouse().OpenWarehouseWindow(-1);
    Child("topTglPanel/equipment")->GetComponent<Ui::Toggle>()->SetIsOn(true);
    RunFrames(1);
    auto* scroll = Child("equipListPanel/Scroll View")->GetComponent<WeaponScrollRect>();
    ASSERT_NE(scroll, nullptr);
    Ui::ScrollRect& view = *scroll->View();
    std::vector<int> reported;
    // The listener writes into the test's own vector by reference, so it is cleared before each
    // check to count that step's reports alone.
    scroll->OnPositionChanged.AddListener([&](int index) { reported.push_back(index); });
    struct Case {
        float position;
        int index;
    };
    // The index is the position times 4, rounded: 0.9 gives 3.6 and so 4, 0.3 gives 1.2 and so 1.
    // Rounding halves up would turn 0.125 (0.5) into 1 and 0.625 (2.5) into 3. These eighths are
    // exact in binary, so the ties are real ties.
    const Case cases[] = {{0.0f, 0}, {1.0f, 4}, {0.375f, 2}, {0.625f, 2}, {0.125f, 0}, {0.9f, 4}, {0.3f, 1}};
    for (const Case& c : cases) {
        reported.clear();
        view.SetHorizontalNormalizedPosition(c.position);
        scroll->Snap();
        // Comparing the whole vector also demands exactly one report per snap, including at the
        // two ends.
        EXPECT_EQ(reported, std::vector<int>{c.index}) << c.position;
        // For positions between the ends the view must come to rest on the item itself, index 2 at
        // 0.5 for instance, without a frame being run.
        if (c.position > 0.0f && c.position < 1.0f) {
            EXPECT_NEAR(view.HorizontalNormalizedPosition(), c.index / 4.0f, 1e-4f) << c.position;
        }
    }
    // Steps from item 2: next reports 3, previous 2; none at the ends.
    view.SetHorizontalNormalizedPosition(0.5f);
    reported.clear();
    scroll->MoveNext();
    scroll->MovePrev();
    view.SetHorizontalNormalizedPosition(1.0f);
    scroll->MoveNext();
    view.SetHorizontalNormalizedPosition(0.0f);
    scroll->MovePrev();
    // The two steps taken at the ends add nothing to the vector, so it still holds just the
    // reports from the middle.
    EXPECT_EQ(reported, (std::vector<int>{3, 2}));
    // The window follows the reports, not the raw position: the view was last put at 0, yet the
    // last report was 2, which is guid 403 in the list.
    EXPECT_EQ(Warehouse().curCheckedItem()->Guid, 403u);

    struct Few {
        int type;
        std::vector<int> reported;
    };
    // Type 2 holds the rocket pod alone and type 3 nothing. The length of the expected reports
    // doubles as the expected item count.
    const Few few[] = {{2, {0}}, {3, {}}};
    for (const Few& f : few) {
        Warehouse().OnEquipTypeChanged(f.type);
        RunFrames(1);
        EXPECT_EQ(scroll->ItemCount(), static_cast<int>(f.reported.size())) << f.type;
        reported.clear();
        // With one item there is no distance to divide by, and the snap still reports index 0. The
        // two steps that follow must add no report in either case.
        scroll->Snap();
        scroll->MoveNext();
        scroll->MovePrev();
        EXPECT_EQ(reported, f.reported) << f.type;
    }
}

// Any mount result closes the warehouse and opens the garage; a refusal
// also shows a tip naming the code.
TEST_F(WarehouseTest, AMountResultClosesTheWarehouseAndARefusalSaysSo)
{
    LogIn();
    Warehouse().OpenWarehouseWindow(2);
    // Code 9 is not 0 and so a refusal, for slot 2. The warehouse closes all the same, and the tip
    // is what tells the two results apart.
    HallEventHandler::Instance().ChangedRobotResult(9, 2);
    EXPECT_FALSE(Warehouse().IsOpen());
    EXPECT_TRUE(Controller().getUI<SlotShowWindow>().IsOpen());
    EXPECT_TRUE(Controller().getUI<FloatTipsWindow>().IsOpen());
    // The tips window keeps its messages, so the count after the refusal is the baseline: the
    // successful mount must not add to it.
    const std::size_t tips = Controller().getUI<FloatTipsWindow>().Messages().size();
    Warehouse().OpenWarehouseWindow(2);
    HallEventHandler::Instance().ChangedRobotResult(0, 2);
    EXPECT_FALSE(Warehouse().IsOpen());
    EXPECT_TRUE(Controller().getUI<SlotShowWindow>().IsOpen());
    EXPECT_EQ(Controller().getUI<FloatTipsWindow>().Messages().size(), tips);
}

// The pitch is 0.751 x 2 over the state's length; the sound object goes
// back to the pool with the behaviour.
TEST_F(WarehouseTest, TheWalkingSoundFitsItsPitchAndGoesBackToThePool)
{
    struct Case {
        float length;
        float pitch;
    };
    // Worked out, 1.502 / 0.5 is 3.004, 1.502 / 1.502 is 1 and 1.502 / 2 is 0.751. A shorter state
    // plays the sound faster, so that it fits the walk.
    const Case cases[] = {{0.5f, 3.004f}, {1.502f, 1.0f}, {2.0f, 0.751f}};
    for (const Case& c : cases) {
        Engine::GameObject* sound = Engine::CreateGameObject("moveSound");
        auto* source = sound->AddComponent<Engine::AudioSource>();
        Engine::GameObject* body = Engine::CreateGameObject("mecha");
        auto* animator = body->AddComponent<Engine::Animator>();
        {
            // The inner scope ends the behaviour while its sound object still exists, since the
            // behaviour hands that object back when it goes. Destroying the sound first would
            // leave it with a dead source.
            WalkState walk;
            walk.audio = source;
            Engine::AnimatorStateInfo state;
            state.Length = c.length;
            walk.OnStateEnter(*animator, state);
            EXPECT_NEAR(source->Pitch(), c.pitch, 1e-4f) << c.length;
            walk.OnStateExit(*animator, state);
            EXPECT_FALSE(source->IsPlaying());
        }
        // These objects were created directly and not taken from the pool, so the test destroys
        // them itself.
        Engine::Destroy(body);
        Engine::Destroy(sound);
    }
    // A pooled sound object: the behaviour's end returns it.
    Engine::GameObject* pooled = ResourceSystem::NewObject("Sound/plb/moveSound");
    ASSERT_NE(pooled, nullptr);
    auto* source = pooled->GetComponent<Engine::AudioSource>();
    ASSERT_NE(source, nullptr);
    {
        WalkState walk;
        walk.audio = source;
        // A null object is refused with false and not treated as an error.
        EXPECT_FALSE(ResourceSystem::RecycleObject(nullptr));
    }
    // No state exit was called here, so it is the end of the behaviour's scope alone that put the
    // object away.
    EXPECT_FALSE(pooled->ActiveSelf());
    // Already back: a second return is refused.
    EXPECT_FALSE(ResourceSystem::RecycleObject(pooled));
}

// The help panels fill from the robot and equipment rows, the bar shows the
// piece's figures, and the equipment level-up answers a busy workshop and
// the top level with a tip before it opens the hall's level-up window.
TEST_F(WarehouseTest, TheHelpPanelsAndTheEquipmentLevelUpAnswerFromTheRows)
{
    LogIn();
    Warehouse().OpenWarehouseWindow(-1);
    Click("robotBottomPanel/helpBtn");
    EXPECT_TRUE(Shown("robotHelpPanel"));
    EXPECT_EQ(TextOf("robotHelpPanel/bg/name"), "Bulwark");
    // The two paragraphs come from the RobotIntroduce1 and RobotIntroduce2 columns of row 1003,
    // the first depot robot.
    EXPECT_EQ(TextOf("robotHelpPanel/bg/content1"), "Heavy.");
    EXPECT_EQ(TextOf("robotHelpPanel/bg/content2"), "Slow.");
    Click("robotHelpPanel/bg/closeBtn");
    EXPECT_FALSE(Shown("robotHelpPanel"));

    Child("topTglPanel/equipment")->GetComponent<Ui::Toggle>()->SetIsOn(true);
    Warehouse().SetCurCheckedEquipIndex(1);
    // The raw figures are divided by 100: 4000 damage reads 40 and 6000 range reads 60m. The
    // reload time is printed as it stands, without trailing zeros.
    EXPECT_EQ(TextOf("equipBottomPanel/damageNum/num"), "40");
    EXPECT_EQ(TextOf("equipBottomPanel/attackDis/num"), "60m");
    EXPECT_EQ(TextOf("equipBottomPanel/reloadTime/num"), "4s");
    Click("equipBottomPanel/helpBtn");
    EXPECT_TRUE(Shown("equipHelpPanel"));
    EXPECT_EQ(TextOf("equipHelpPanel/bg/name"), "Rocket Pod");
    EXPECT_EQ(TextOf("equipHelpPanel/bg/type"), "中等");
    EXPECT_EQ(TextOf("equipHelpPanel/bg/content"), "Rockets.");

    // The rifle (index 0) has a next level; the rocket pod (1) has none.
    for (const LevelUpCase& c : c_LevelUpCases) {
        SCOPED_TRACE(c.name);
        SetWorkshopBusy(c.busy, 403);
        Warehouse().SetCurCheckedEquipIndex(c.index);
        FloatTipsWindow& tips = Controller().getUI<FloatTipsWindow>();
        // Tips pile up over the cases, so the count before the click marks where this case's
        // messages begin.
        const std::size_t before = tips.Messages().size();
        Click("equipBottomPanel/levelUpBtn");
        EXPECT_EQ(TipsAfter(tips.Messages(), before), ExpectedTips(c));
        EquipLevelUpWindow& levelUp = Controller().getUI<EquipLevelUpWindow>();
        EXPECT_EQ(levelUp.IsOpen(), c.opens);
        if (c.opens) {
            ASSERT_TRUE(levelUp.curEquipInfo());
            EXPECT_EQ(levelUp.curEquipInfo()->Guid, 401u);
            // Closed again so that the next case starts from a closed window. Left open, it would
            // satisfy IsOpen for a case that must not open it.
            levelUp.Close();
        }
    }
}

}
}

// The warehouse's equipment help names the weight class by the row's type.
TEST(WarehouseWeightClass, EachTypeHasItsTextAndAnyOtherIsAll)
{
    // The function is static and works on the number alone, so no fixture or table is needed. 0
    // and 7 lie on both sides of the known types 1 to 3 and share the fallback text.
    const std::pair<int, const char*> cases[] = {{1, "轻量"}, {2, "中等"}, {3, "沉重"}, {0, "所有"}, {7, "所有"}};
    for (const auto& [type, text] : cases)
        EXPECT_EQ(WareHouseWindow::WeightClassText(type), text) << type;
}
