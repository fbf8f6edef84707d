// The robot level-up window: its template, the stats of a row with a next
// level and of the top row, the busy workshop (this robot's countdown and
// finish, another item's upgrade answering "Workshop Busying"), the money
// checks before a request, the success path of both upgrade kinds, and the
// photo of a warehouse robot.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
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
#include "GfxModule/Scene/SceneComponents.h"
#include "HangarFixture.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/RawImage.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIEventHandlers.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotLevelUpWindow.h"

namespace FrontendTests {
namespace {

// c_Battle is a battle robot on the row with a next level, c_Depot a warehouse robot on the top
// row, and c_Piece an equipment item in the bag. The three guids pick the cases of the tests
// below.
constexpr std::uint64_t c_Battle = 100;
constexpr std::uint64_t c_Depot = 200;
constexpr std::uint64_t c_Piece = 300;

class RobotLevelUpWindowTest : public HangarFixture {
protected:
    void SetUp() override
    {
        HangarFixture::SetUp();
        // Row 1001 leads to 1011 and costs 2000 of item 111. Row 1011 has NextLevelId 0, which is
        // what makes it the top level.
        std::istringstream robots("Id\tName\tLevel\tModel\tAddHpMax\tAddSpd\tNextLevelId\tUpgradeTime\t"
                                  "UpgradeCurrency\tUpgradePrice\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\t500\t500\t1011\t90000\t111\t2000\n"
                                  "1011\tVanguard\t2\tRobot/Vanguard\t1000\t600\t0\t0\t111\t0\n");
        RobotConfigProvider::Instance().Load(&robots);
        std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\n"
                                 "3001\tPulse Rifle\t2\t3001\t1\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tUpgradeTime\tUpgradePrice\tNextLevelId\n"
                                  "3001\t3001\tPulse Rifle\t1\t1\t1000\t10\t0\n");
        EquipConfigProvider::Instance().Load(&equips);
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_SlotCount = 3;
        role->Bag().m_BattleRobots.m_Robots.push_back(std::make_unique<::RobotInfo>(c_Battle, 1001, 0));
        role->Bag().m_DepotRobots.push_back(std::make_unique<::RobotInfo>(c_Depot, 1011, -1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3001, c_Piece, 1));
        // The role is filled before it is handed over. From here the lobby client owns it, and the
        // helpers below change it only under the client's write lock.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }

    RobotLevelUpWindow& Window() { return Controller().getUI<RobotLevelUpWindow>(); }
    static RoleInfo& Role() { return *LobbyClient::Instance().CurrentRole(); }
    // Looks the robot up in the bag at each call, so a changed row id is picked up on reopening. A
    // failed ASSERT leaves only this helper.
    void OpenOn(std::uint64_t guid, bool success = false)
    {
        const ::RobotInfo* robot = Role().Bag().GetRobotByGuid(guid);
        ASSERT_NE(robot, nullptr);
        Window().OpenRobotLevelUpWindow(*robot, success);
    }
    // Gives null for an unknown path; TextOf and Shown use the result unchecked, so they need a
    // path the template holds.
    Engine::GameObject* Child(std::string_view path)
    {
        Engine::Transform* found = Window().TransUIContainer()->Find(path);
        return found != nullptr ? &found->GetGameObject() : nullptr;
    }
    std::string TextOf(std::string_view path) { return Child(path)->GetComponent<Ui::Text>()->GetText(); }
    bool Shown(std::string_view path) { return Child(path)->ActiveSelf(); }
    // Each call adds a separate bag entry instead of raising an existing count, so two calls leave
    // one currency spread over two entries.
    static void Hold(int item, int count)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        Role().Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(item, 0, count));
    }
    static void Upgrading(OperationItemType type, std::uint64_t guid, std::int64_t milliseconds)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        Role().SetUpGradeInfo(type, guid, milliseconds, false, 0);
    }
    // Returns the finish flag of each recorded upgrade request, oldest first, and checks on the
    // way that each names the robot c_Battle. The recorder is not emptied between calls, so a
    // test's later lists include its earlier requests.
    std::vector<bool> Sent()
    {
        std::vector<bool> fast;
        for (const auto* event : Recorder().Of(LogicTopics::GeUpgradeItemRobot)) {
            EXPECT_EQ(event->Arg<OperationItemType>(0), OperationItemType::robot);
            EXPECT_EQ(event->Arg<std::int64_t>(1), static_cast<std::int64_t>(c_Battle));
            fast.push_back(event->Arg<bool>(4));
        }
        return fast;
    }
    std::vector<std::string> Tips() { return Controller().getUI<FloatTipsWindow>().Messages(); }

    FreshDataTables m_Tables;
};

TEST_F(RobotLevelUpWindowTest, TheTemplateHoldsEveryPathAndARowShowsItsNextLevelOrTheTop)
{
    EXPECT_EQ(CheckWindowTemplate<RobotLevelUpWindow>("Window/RobotLevelUpWindow"), std::vector<std::string>{});
    struct Case {
        const char* name;
        std::uint64_t guid;
        const char* title;
        const char* speed;
        const char* price;
    };
    // Speeds are the table's times 0.36: 500 gives 180KM/H, and the gain of 600 - 500 = 100 gives
    // +36KM/H. The top row has no gain to show and prints its bare 600. The title names the next
    // level, 2, and the price of 2000 is shortened to 2K.
    const Case cases[] = {
        {"a next level", c_Battle, "Vanguard<color=#09FF00FF>Upgrade2</color>",
         "180KM/H<color=#09FF00FF>+36KM/H</color>", "2K"},
        {"the top row", c_Depot, "<color=#09FF00FF>Top Level</color>", "600", "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenOn(c.guid);
        ASSERT_TRUE(Window().IsOpen());
        EXPECT_EQ(TextOf("levelUpPanel/contentPanel/name"), c.title);
        EXPECT_EQ(TextOf("levelUpPanel/contentPanel/speed/num"), c.speed);
        EXPECT_EQ(TextOf("levelUpPanel/LevelUpBtn/money/Text"), c.price);
        EXPECT_TRUE(Shown("levelUpPanel/LevelUpBtn"));
        EXPECT_FALSE(Shown("levelUpPanel/finishedBtn"));
        Window().Close();
    }
    // The top row's button answers "Top Level" and sends nothing.
    OpenOn(c_Depot);
    Window().OnClickLevelUpBtn();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Top Level"});
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeUpgradeItemRobot).empty());
    // A warehouse robot has no photo.
    EXPECT_EQ(Child("levelUpPanel/robot")->GetComponent<Ui::RawImage>()->GetTexture(), nullptr);
}

// Short of silver: "Need More Silver" with "Buy", nothing sent; with it,
// one request without the finish flag.
TEST_F(RobotLevelUpWindowTest, ALevelUpShortOfItsMoneyOffersTheMoneyShopAndSendsNothing)
{
    OpenOn(c_Battle);
    Window().OnClickLevelUpBtn();
    EXPECT_TRUE(Sent().empty());
    ConfirmWindow& confirm = Controller().ConfirmWindow();
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.TransUIContainer()
                  ->Find("SureCancelPanel/content")
                  ->GetGameObject()
                  .GetComponent<Ui::Text>()
                  ->GetText(),
              "Need More Silver");
    EXPECT_EQ(confirm.TransUIContainer()
                  ->Find("SureCancelPanel/sureBtn/Text")
                  ->GetGameObject()
                  .GetComponent<Ui::Text>()
                  ->GetText(),
              "Buy");
    confirm.Close();
    // 1500 + 500 is exactly the price of 2000, so the window has to add up the entries, and
    // meeting the price without a surplus is enough.
    Hold(111, 1500);
    Hold(111, 500);
    Window().OnClickLevelUpBtn();
    EXPECT_EQ(Sent(), std::vector<bool>{false});
}

// Another item's upgrade: the level-up button stays and answers
// "Workshop Busying"; this robot's own: the countdown and finish now,
// which checks the gold against the price.
TEST_F(RobotLevelUpWindowTest, AnyUpgradeUnderWayOffersFinishingNowForThisRobotWithoutAGoldCheck)
{
    // A piece's upgrade: the window counts it down and finishing now sends
    // this window's robot, the lobby deciding.
    Upgrading(OperationItemType::equip, c_Piece, 60000 + 500);
    // The 500 ms on top of the minute keep the shown second steady: 60500 ms is cut to 00:01:00,
    // and stays so while the opening and the one frame take less than half a second.
    OpenOn(c_Battle);
    RunFrames(1);
    // The piece's upgrade, too, swaps the level-up button for finishing now; the buttons go by any
    // running upgrade and not by whose it is.
    EXPECT_FALSE(Shown("levelUpPanel/LevelUpBtn"));
    EXPECT_TRUE(Shown("levelUpPanel/finishedBtn"));
    EXPECT_EQ(TextOf("levelUpPanel/time"), "00:01:00");
    // The button is hidden, so its handler is called directly: even then it answers with a tip and
    // sends no request, which the list of one below shows.
    Window().OnClickLevelUpBtn();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Workshop Busying"});
    Window().OnClickFinishedBtn();
    EXPECT_EQ(Sent(), std::vector<bool>{true});
    Window().Close();

    struct Case {
        std::int64_t milliseconds;
        const char* countdown;
    };
    // 90000 ms is 1 min 30 s, 36000000 ms is 10 h and 360000000 ms is 100 h: hours are not turned
    // into days, and the field grows to three digits.
    const Case cases[] = {{90000, "00:01:30"}, {36000000, "10:00:00"}, {360000000, "100:00:00"}};
    for (const Case& c : cases) {
        Upgrading(OperationItemType::robot, c_Battle, c.milliseconds + 500);
        OpenOn(c_Battle);
        RunFrames(1);
        EXPECT_FALSE(Shown("levelUpPanel/LevelUpBtn")) << c.countdown;
        EXPECT_TRUE(Shown("levelUpPanel/finishedBtn")) << c.countdown;
        EXPECT_EQ(TextOf("levelUpPanel/time"), c.countdown);
        Window().Close();
    }
    // 90 s left costs ceil(2 x 0.6) = 2 gold; with none held the request
    // still goes at once.
    Upgrading(OperationItemType::robot, c_Battle, 90000);
    OpenOn(c_Battle);
    RunFrames(1);
    EXPECT_EQ(TextOf("levelUpPanel/finishedBtn/num"), "2");
    Window().OnClickFinishedBtn();
    // The first entry is the request made during the piece's upgrade, the second is this click's.
    // No dialog opens, as the price is shown but the gold held is not compared with it.
    EXPECT_EQ(Sent(), (std::vector<bool>{true, true}));
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
}

// The lobby's upgrade-finished messages reopen the windows with the success
// mark; the equipment's look-up takes the role's own piece when it is not
// on a robot.
TEST_F(RobotLevelUpWindowTest, TheSuccessPathReopensEachKindWithTheMark)
{
    // Opened without the mark first, so that its showing later can only come from the handler.
    OpenOn(c_Battle);
    EXPECT_FALSE(Shown("levelUpPanel/success"));
    {
        // The same guid moves to row 1011 before the handler runs, and the "Top Level" title below
        // shows that the reopened window took the new row. The block ends first to give back the
        // write lock.
        auto lock = LobbyClient::Instance().LockForWrite();
        Role().Bag().GetRobotByGuid(c_Battle)->robotId = 1011;
    }
    UpGradeEventHandler::Instance().OnRobotUpGradeSuccess(static_cast<std::int64_t>(c_Battle));
    EXPECT_TRUE(Window().IsOpen());
    EXPECT_TRUE(Shown("levelUpPanel/success"));
    EXPECT_EQ(TextOf("levelUpPanel/contentPanel/name"), "<color=#09FF00FF>Top Level</color>");
    ASSERT_TRUE(Window().curRobotInfo());
    EXPECT_EQ(Window().curRobotInfo()->RobotId, 1011);

    // 999 is no guid of this role and the piece lies in the bag, so the window takes it from there
    // and marks it as Role.
    UpGradeEventHandler::Instance().OnEquipUpGradeSuccess(static_cast<std::int64_t>(c_Piece), false, 999);
    EquipLevelUpWindow& equip = Controller().getUI<EquipLevelUpWindow>();
    EXPECT_TRUE(equip.IsOpen());
    ASSERT_TRUE(equip.curEquipInfo());
    EXPECT_EQ(equip.curEquipInfo()->Guid, c_Piece);
    EXPECT_EQ(equip.curEquipInfo()->Kind, EquipLevelUpWindow::EquipKind::Role);
}

}
}
