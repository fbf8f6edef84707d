// The equipment level-up window: its template, what a refresh shows for
// role and robot equipment and at the top level, the workshop's running
// upgrade (of any item, and with its time already past), the results it
// takes and leaves, and the level-up clicks with enough and too little
// currency.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "HallFixture.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/EquipLevelUpWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/MoneyShopWindow.h"

namespace FrontendTests {
namespace {

// Ends in a slash so that widget names can be appended. The path starts at UIRoot, as
// UiDriver::Find is given whole paths and not ones relative to the window.
constexpr const char* c_Panel = "UIRoot/Normal/EquipLevelUpWindow/levelUpPanel/";
// The guids name single pieces, while the item ids in the tables name levels: 11 is item 3001, 12
// is 3011 on the robot, 13 is 3021 at the top level and 14 is 4000.
constexpr std::uint64_t c_RoleGuid = 11;
constexpr std::uint64_t c_RobotPieceGuid = 12;
constexpr std::uint64_t c_TopGuid = 13;
// Its item 4000 has a row in the item table but none in the equipment table.
constexpr std::uint64_t c_NoRowGuid = 14;
constexpr std::uint64_t c_RobotGuid = 100;
// The equipment table in SetUp spells this id out as 111 in its UpgradeCurrency column; the two
// must stay equal.
constexpr int c_Silver = 111;

// Loads two small tables, logs in a role owning one piece for each situation, and drives the
// window by guid: Show finds the piece and opens the window on it, the path helpers read the
// widgets, and Upgrades returns the requests that were sent. The expected texts, fills and prices
// all follow from the table rows in SetUp, so a changed row changes several tests.
class EquipLevelUpWindowTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\n"
                                 "3001\tPulse\tpulse1\t1\t3001\n"
                                 "3011\tPulse II\tpulse2\t1\t3011\n"
                                 "3021\tPulse III\tpulse3\t1\t3021\n"
                                 "4000\tBroken\tbroken\t1\t4000\n");
        ItemConfigProvider::Instance().Load(&items);
        // Bonuses 15, 25 and 40; the first level costs 300 silver and 60 s.
        std::istringstream equips(
            "EquipId\tItemId\tName\tLevel\tUpgradeTime\tUpgradeCurrency\tUpgradePrice\tNextLevelId\tAddAd\n"
            "3001\t3001\tPulse\t1\t60000\t111\t300\t3011\t1500\n"
            "3011\t3011\tPulse II\t2\t120000\t111\t500\t3021\t2500\n"
            "3021\t3021\tPulse III\t3\t0\t111\t0\t0\t4000\n");
        // NextLevelId chains the rows 3001, 3011, 3021 and ends with 0 at the top. AddAd is in
        // hundredths, so 1500 is shown as 15, and UpgradeTime is in milliseconds.
        EquipConfigProvider::Instance().Load(&equips);
        // 300 silver pays exactly for the first level and falls short of the 500 for the second;
        // with no gold, any price above zero for finishing early is too high.
        LogIn(300, 0);
    }
    void TearDown() override
    {
        // The role lives in a singleton and would otherwise stay logged in for the next test.
        LobbyClient::Instance().Reset();
        HallFixture::TearDown();
    }
    static void LogIn(int silver, int gold)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Guid = 1;
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3001, c_RoleGuid, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(3021, c_TopGuid, 1));
        role->Bag().m_Items.push_back(std::make_unique<RoleEquipInfo>(4000, c_NoRowGuid, 1));
        // Silver in two entries: holdings count every entry.
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_Silver, 50, silver / 2));
        // The remainder and not a second half, so an odd amount still adds up. With 300 the
        // entries hold 150 each, and neither alone would pay for a level.
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_Silver, 51, silver - silver / 2));
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(112, 52, gold));
        auto robot = std::make_unique<::RobotInfo>(c_RobotGuid, 0, 0);
        auto piece = std::make_unique<RobotEquipInfo>(3011, c_RobotPieceGuid, 1);
        // Robot equipment belongs to the robot and not to the bag's item list; Show looks it up by
        // this same robot guid.
        piece->robotId = c_RobotGuid;
        robot->equips.push_back(std::move(piece));
        role->Bag().m_BattleRobots.m_Robots.push_back(std::move(robot));
        // Ownership moves to the client, so later code reaches the role through CurrentRole.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Starts an upgrade of a piece with that many milliseconds to go.
    static void StartUpgrade(std::uint64_t guid, std::int64_t milliseconds)
    {
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // Held to the end of the function, so the upgrade is written under the lock. A negative
        // time puts the end of the upgrade in the past.
        auto lock = LobbyClient::Instance().LockForWrite();
        role->SetUpGradeInfo(OperationItemType::equip, guid, milliseconds, false, 0);
    }
    EquipLevelUpWindow& Window() { return Controller().getUI<EquipLevelUpWindow>(); }
    void Show(std::uint64_t guid, bool success = false)
    {
        const ItemDataInfo* piece = nullptr;
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // The two lookups return different pointer types; the cast to the common base lets the
        // conditional have one type.
        piece = guid == c_RobotPieceGuid
                    ? static_cast<const ItemDataInfo*>(role->Bag().GetRobotEquipByGuid(guid, c_RobotGuid))
                    : role->Bag().GetRoleEquipByGuid(guid);
        // Leaves only this helper when it fails; the calling test goes on.
        ASSERT_NE(piece, nullptr);
        Window().OpenRobotLevelUpWindow(*piece, success);
    }
    // Answers a marker with the path when the object or its text is not there, so a comparison
    // fails with the path in its message instead of crashing.
    static std::string TextAt(const std::string& path)
    {
        Engine::GameObject* object = UiDriver::Find(path);
        Ui::Text* text = object ? object->GetComponent<Ui::Text>() : nullptr;
        return text ? text->GetText() : "<missing " + path + ">";
    }
    // The path must exist and carry an image.
    static float FillAt(const std::string& path)
    {
        return UiDriver::Find(path)->GetComponent<Ui::Image>()->FillAmount();
    }
    // Looks at the object's own flag and not its parents'; a path that is not found counts as
    // hidden.
    static bool Shown(const std::string& path)
    {
        Engine::GameObject* object = UiDriver::Find(path);
        return object && object->ActiveSelf();
    }
    // Covers every request recorded so far in the test, so a check for one or none also speaks for
    // the earlier steps.
    std::vector<const RecordedEvent*> Upgrades() { return Recorder().Of(LogicTopics::GeUpgradeItemRobot); }

    // As a member it is constructed before SetUp loads the tables and destroyed after TearDown.
    FreshDataTables m_Tables;
};

TEST_F(EquipLevelUpWindowTest, TheTemplateHoldsEveryPath)
{
    EXPECT_EQ(CheckWindowTemplate<EquipLevelUpWindow>("Window/EquipLevelUpWindow"), std::vector<std::string>{});
}

struct RefreshCase {
    const char* Label;
    std::uint64_t Guid;
    std::string Name;
    std::string Hurt;
    float Fill;
    float AddFill;
};

// Both bars are measured against the top level's bonus of 40: the first shows the present bonus,
// the second the next level's. For the role piece that is 15 / 40 = 0.375 and 25 / 40 = 0.625; at
// the top both are full. Role and robot equipment also word the next level differently.
TEST_F(EquipLevelUpWindowTest, ARefreshShowsTheNextLevelOrTheTop)
{
    const std::string green = "<color=#09FF00FF>";
    const RefreshCase cases[] = {
        {"role equipment", c_RoleGuid, "Pulse" + green + "Upgrade升级到2</color>", "15" + green + "+10</color>",
         15.0f / 40.0f, 25.0f / 40.0f},
        {"robot equipment", c_RobotPieceGuid, "Pulse II" + green + "Upgrade3</color>", "25" + green + "+15</color>",
         25.0f / 40.0f, 1.0f},
        {"top level", c_TopGuid, green + "Top Level</color>", "40", 1.0f, 1.0f},
    };
    for (const RefreshCase& c : cases) {
        SCOPED_TRACE(c.Label);
        Show(c.Guid);
        EXPECT_EQ(TextAt(std::string(c_Panel) + "contentPanel/name"), c.Name);
        EXPECT_EQ(TextAt(std::string(c_Panel) + "contentPanel/hurt/num"), c.Hurt);
        EXPECT_FLOAT_EQ(FillAt(std::string(c_Panel) + "contentPanel/hurt/slider/propSlider"), c.Fill);
        EXPECT_FLOAT_EQ(FillAt(std::string(c_Panel) + "contentPanel/hurt/slider/propSliderAdd"), c.AddFill);
        // The button stays even at the top level, where a click only gives a tip.
        EXPECT_TRUE(Shown(std::string(c_Panel) + "LevelUpBtn"));
        EXPECT_FALSE(Shown(std::string(c_Panel) + "finishedBtn"));
    }
    // Shown again for other equipment while open: refreshed in place.
    EXPECT_TRUE(Window().IsOpen());
    // Passing true shows the success mark. Price and time come from the first row: 300 silver and
    // 60000 ms, which is one minute and no seconds.
    Show(c_RoleGuid, true);
    EXPECT_EQ(TextAt(std::string(c_Panel) + "LevelUpBtn/money/Text"), "300");
    EXPECT_EQ(TextAt(std::string(c_Panel) + "time"), "1分0秒");
    EXPECT_TRUE(Shown(std::string(c_Panel) + "success"));
}

TEST_F(EquipLevelUpWindowTest, AnUpgradeOfAnotherItemOffersOnlyTheFinishButtonAndTicks)
{
    // One hour on the top piece while the window shows the role piece: an upgrade of any item
    // takes the level-up button away.
    StartUpgrade(c_TopGuid, 3'600'000);
    Show(c_RoleGuid);
    EXPECT_FALSE(Shown(std::string(c_Panel) + "LevelUpBtn"));
    EXPECT_TRUE(Shown(std::string(c_Panel) + "finishedBtn"));
    // The countdown is written during a frame, so one has to run before the text is read.
    RunFrames(1);
    const std::string time = TextAt(std::string(c_Panel) + "time");
    // The time runs on a real clock, so the text depends on whether a moment has already passed
    // since the start.
    EXPECT_TRUE(time == "00:59:59" || time == "01:00:00") << time;
    EXPECT_EQ(TextAt(std::string(c_Panel) + "finishedBtn/num"), "26");
}

TEST_F(EquipLevelUpWindowTest, AFinishedTimeStillRecordedCostsNothingAndFinishesAtOnce)
{
    // The upgrade ended five seconds ago, but its record is still on the role.
    StartUpgrade(c_RoleGuid, -5'000);
    Show(c_RoleGuid);
    RunFrames(1);
    // The time left stops at zero and does not turn negative, and neither does the price.
    EXPECT_EQ(TextAt(std::string(c_Panel) + "time"), "00:00:00");
    EXPECT_EQ(TextAt(std::string(c_Panel) + "finishedBtn/num"), "0");
    Window().OnClickFinishedBtn();
    const auto sent = Upgrades();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int64_t>(1), static_cast<std::int64_t>(c_RoleGuid));
    // The last value marks finishing now; an ordinary level-up click sends false in its place.
    EXPECT_TRUE(sent[0]->Arg<bool>(4));
    // A price of zero is covered by the role's zero gold, so no shortfall panel comes up.
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
}

// Finishing now with too little gold: the shortfall panel names gold, sends
// nothing, and its Buy opens the money shop on gold.
TEST_F(EquipLevelUpWindowTest, FinishingWithTooLittleGoldOffersTheMoneyShopOnGold)
{
    StartUpgrade(c_TopGuid, 3'600'000);
    Show(c_RoleGuid);
    RunFrames(1);
    // Pins the price before the click: the shortfall arises because 26 is more than the 0 gold
    // held.
    ASSERT_EQ(TextAt(std::string(c_Panel) + "finishedBtn/num"), "26");
    Window().OnClickFinishedBtn();
    EXPECT_TRUE(Upgrades().empty());
    ConfirmWindow& confirm = Controller().ConfirmWindow();
    ASSERT_EQ(confirm.GetCurIsShowPanel(), &confirm.sureCancelPanel());
    EXPECT_EQ(confirm.sureCancelPanel().contentTxt->GetText(), "Need More Gold");
    EXPECT_EQ(confirm.sureCancelPanel().cancelTxt->GetText(), "Cancel");
    EXPECT_EQ(confirm.sureCancelPanel().sureTxt->GetText(), "Buy");
    confirm.sureCancelPanel().sureBtn->OnClick().Invoke();
    MoneyShopWindow& shop = Controller().getUI<MoneyShopWindow>();
    EXPECT_TRUE(shop.IsOpen());
    // The shop must open on the currency that was short; this window can also be short of silver.
    EXPECT_EQ(shop.moneyItem(), MoneyItemId::gold);
    // Buying leads to the shop and does not send the finish request afterwards.
    EXPECT_TRUE(Upgrades().empty());
}

TEST_F(EquipLevelUpWindowTest, OnlyASuccessfulEquipmentResultRefreshes)
{
    Show(c_RoleGuid);
    // Taken before the piece changes, so the two results to be ignored can be checked against the
    // old text.
    const std::string before = TextAt(std::string(c_Panel) + "contentPanel/name");
    // The lobby moved the piece to its next level.
    LobbyClient::Instance().CurrentRole()->Bag().GetRoleEquipByGuid(c_RoleGuid)->SetItemId(3011);
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // Successful but for a robot; the next one is for equipment but carries a code other than 0.
    // Each fails just one of the two conditions for a refresh.
    channel.Publish(GfxTopics::GeUpgradeItemResult, std::int32_t(0), OperationItemType::robot, std::int64_t(1));
    channel.Publish(GfxTopics::GeUpgradeItemResult, std::int32_t(4), OperationItemType::equip,
                    static_cast<std::int64_t>(c_RoleGuid));
    EXPECT_EQ(TextAt(std::string(c_Panel) + "contentPanel/name"), before);
    channel.Publish(GfxTopics::GeUpgradeItemResult, std::int32_t(0), OperationItemType::equip,
                    static_cast<std::int64_t>(c_RoleGuid));
    // The refresh reads the piece's present item id, 3011, and so offers level 3, although the
    // window was opened on 3001.
    EXPECT_EQ(TextAt(std::string(c_Panel) + "contentPanel/name"), "Pulse II<color=#09FF00FF>Upgrade升级到3</color>");
}

TEST_F(EquipLevelUpWindowTest, TheTopLevelAndAMissingRowSendNothing)
{
    Show(c_TopGuid);
    Window().OnClickLevelUpBtn();
    // Exactly one message: the click at the top level gives the tip and nothing else.
    EXPECT_EQ(Controller().getUI<FloatTipsWindow>().Messages(), std::vector<std::string>{"Top Level"});
    Show(c_NoRowGuid);
    // Drops what was logged up to here, so the one line expected below comes from the click.
    ClearLog();
    Window().OnClickLevelUpBtn();
    // Covers both clicks, the one at the top level and the one without a row.
    EXPECT_TRUE(Upgrades().empty());
    EXPECT_FALSE(Controller().ConfirmWindow().IsOpen());
    EXPECT_EQ(LogLinesWith("no equipment row 4000").size(), 1u);
}

// The steps are only queued here and run in order inside RunPlan. A step that returns an empty
// string has passed; other text is its failure message, and for that reason every branch of the
// lambdas yields a std::string.
TEST_F(EquipLevelUpWindowTest, ScriptedLevelUpWithEnoughAndWithTooLittleSilver)
{
    UiDriver driver;
    driver.Then([this] {
        Show(c_RobotPieceGuid);
        return std::string();
    });
    driver.Frames(1);
    // 500 silver needed for the second level: the role holds 300.
    driver.Click(std::string(c_Panel) + "LevelUpBtn");
    driver.Then([this] {
        const ConfirmWindow::BasePanel* shown = Controller().ConfirmWindow().GetCurIsShowPanel();
        if (!shown || shown->obj->Name() != "SureCancelPanel")
            return std::string("no shortfall panel");
        if (shown->contentTxt->GetText() != "Need More Silver" || shown->sureTxt->GetText() != "Buy" ||
            shown->cancelTxt->GetText() != "Cancel")
            return "texts " + shown->contentTxt->GetText();
        // Cleared before Buy is clicked, because the next step counts the log lines that name the
        // shop.
        ClearLog();
        return Upgrades().empty() ? std::string() : std::string("a request without the silver");
    });
    driver.Click("UIRoot/AlwaysFirst/ConfirmWindow/SureCancelPanel/sureBtn");
    driver.Then([this] {
        // The money shop opens by its window name (or the controller says it has none).
        UIBase* shop = Controller().isUIAviable<ConfirmWindow>() ? Controller().GetUI("MoneyShopWindow") : nullptr;
        // Two outcomes are accepted: the shop is open, or exactly one log line names it.
        const bool opened = shop && shop->IsOpen();
        if (!opened && LogLinesWith("MoneyShopWindow").size() != 1)
            return std::string("Buy did not reach the money shop");
        // Back from the shop to the level-up window.
        if (auto* window = opened ? dynamic_cast<UIWindow*>(shop) : nullptr)
            window->Close();
        // Switches to the role piece, whose price of 300 is just what the role holds, so the next
        // click must go through.
        Show(c_RoleGuid);
        return std::string();
    });
    driver.Click(std::string(c_Panel) + "LevelUpBtn");
    ASSERT_TRUE(RunPlan(driver));
    const auto sent = Upgrades();
    // One request in all: the click on the robot piece, short of silver, added none.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Group, "lobby");
    EXPECT_EQ(sent[0]->Arg<OperationItemType>(0), OperationItemType::equip);
    EXPECT_EQ(sent[0]->Arg<std::int64_t>(1), static_cast<std::int64_t>(c_RoleGuid));
    EXPECT_FALSE(sent[0]->Arg<bool>(2));
    EXPECT_EQ(sent[0]->Arg<std::int64_t>(3), 0);
    EXPECT_FALSE(sent[0]->Arg<bool>(4));
}

}
}
