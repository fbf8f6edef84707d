// The hangar's robot shop: the details of an offer, the showcase's steps
// and their ends, the purchase (the confirmation, the stock check, the
// request), the answer (the tip for the shop's own purchases, a bought robot
// into the first free open slot) and the weapon lists by type.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../hallui/HallFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Item/RobotConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "Common/DataTable/Shop/EquipShopConfigProvider.h"
#include "Common/DataTable/Shop/RobotShopConfigProvider.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "GfxModule/Scene/SceneComponents.h"
#include "HangarFixture.h"
#include "HangarWindowSupport.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Layer/Dropdown.h"
#include "Platform/Ui/Layer/Toggle.h"
#include "TestPaths.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallCurrency.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/ModelShowManager.h"
#include "frontend/hallui/UIStringValues.h"
#include "frontend/mecha/MechaWindows.h"
#include "frontend/mecha/RobotsDevelopWindow.h"
#include "frontend/mecha/RobotsShopWindow.h"

namespace FrontendTests {
namespace {

class RobotsShopTest : public HangarFixture {
protected:
    void SetUp() override
    {
        HangarFixture::SetUp();
        std::istringstream items("ItemId\tItemName\tItemTrueName\tItemCategory\tExactId\tMaxStackNum\tDescription\n"
                                 "111\tSilver\ticon_silver\t3\t0\t999999\tCoins.\n"
                                 "112\tGold\ticon_gold\t3\t0\t999999\tBars.\n"
                                 "3001\tPulse Rifle\ticon_equip_3001\t2\t3001\t1\tA rifle.\n"
                                 "3003\tRocket Pod\ticon_equip_3003\t2\t3003\t1\tRockets.\n"
                                 "3004\tFlak Cannon\ticon_equip_3004\t2\t3004\t1\tFlak.\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream equips("EquipId\tItemId\tName\tType\tLevel\tReloadDuration\tAddAd\tAddAttackRange\n"
                                  "3001\t3001\tPulse Rifle\t1\t1\t2.5\t1550\t3000\n"
                                  "3003\t3003\tRocket Pod\t2\t2\t4\t4000\t6000\n"
                                  "3004\t3004\tFlak Cannon\t2\t3\t1.25\t2500\t1500\n");
        EquipConfigProvider::Instance().Load(&equips);
        std::istringstream robots("Id\tName\tLevel\tModel\tAddHpMax\tAddSpd\tRobotIntroduce1\tRobotIntroduce2\n"
                                  "1001\tVanguard\t1\tRobot/Vanguard\t200000\t25\tFront.\tArmour.\n"
                                  "1002\tStrider\t1\tRobot/Strider\t150000\t30\tFast.\tLight.\n"
                                  "1003\tBulwark\t1\tRobot/Bulwark\t99900\t500\tHeavy.\tSlow.\n");
        RobotConfigProvider::Instance().Load(&robots);
        std::istringstream offers("Id\tRobotId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                                  "1\t1001\t1\t112\t0\ttrue\n"
                                  "2\t1002\t5\t112\t3000\ttrue\n"
                                  "3\t1003\t10\t111\t300\tfalse\n");
        RobotShopConfigProvider::Instance().Load(&offers);
        // Type 1: offer 11; type 2: offers 12 and 14 in table order; offer 13
        // names no equipment row and is left out; type 3 has none.
        std::istringstream weapons("Id\tEquipId\tUnlockLevel\tBuyCurrency\tBuyPrice\tAvailable\n"
                                   "12\t3004\t1\t111\t2000\ttrue\n"
                                   "11\t3001\t1\t111\t500\ttrue\n"
                                   "13\t3999\t1\t111\t1\ttrue\n"
                                   "14\t3003\t1\t112\t120\ttrue\n");
        EquipShopConfigProvider::Instance().Load(&weapons);
    }
    // Robots in the battle slots named; the bag holds that much gold.
    static void LogIn(int openSlots, const std::vector<int>& takenSlots, int gold)
    {
        auto role = std::make_unique<RoleInfo>();
        role->Bag().m_BattleRobots.m_SlotCount = openSlots;
        for (int slot : takenSlots)
            role->Bag().m_BattleRobots.m_Robots.push_back(
                std::make_unique<::RobotInfo>(100 + static_cast<std::uint64_t>(slot), 1001, slot));
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(112, 50, gold));
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    RobotsShopWindow& Shop() { return Controller().getUI<RobotsShopWindow>(); }
    float RigX() { return ModelShowManager::Instance().cameraObj()->GetTransform().Position().x; }
    std::vector<std::string> Tips() { return Controller().getUI<FloatTipsWindow>().Messages(); }
    std::string ConfirmText(const char* path) { return HangarText(Controller().ConfirmWindow(), path); }
    void Sure() { HangarClick(Controller().ConfirmWindow(), "SureCancelPanel/sureBtn"); }
    void WeaponTab() { HangarChild(Shop(), "toggleBtn/weaponBtn")->GetComponent<Ui::Toggle>()->SetIsOn(true); }
    static void Answer(std::int32_t result, std::int32_t type, std::optional<std::uint64_t> robotGuid)
    {
        std::optional<MerrowgateMessage::RobotDataMessage> robot;
        if (robotGuid) {
            robot.emplace();
            robot->set_RobotGuid(static_cast<std::int64_t>(*robotGuid));
            robot->set_RobotId(1002);
            robot->set_SlotPosition(-1);
            robot->set_Level(1);
        }
        GfxSystem::PublishGfxEvent(GfxTopics::GeBuyItemResult, result, type, std::int32_t{2}, robot,
                                   std::optional<MerrowgateMessage::ItemDataMsg>());
        GfxSystem::Tick();
    }

    FreshDataTables m_Tables;
};

TEST_F(RobotsShopTest, BothTemplatesHoldEveryPathTheirWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<RobotsShopWindow>("Window/RobotsShopWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<RobotsDevelopWindow>("Window/RobotsDevelopWindow"), std::vector<std::string>{});
    // The development window's slot widgets, found by name.
    LogIn(3, {0}, 0);
    RobotsDevelopWindow& develop = Controller().getUI<RobotsDevelopWindow>();
    develop.OpenDevelopBattleRobots(0);
    ASSERT_TRUE(develop.IsOpen());
    for (int i = 1; i <= RobotsDevelopWindow::Max_Equip_Count; ++i)
        for (const char* part : RobotsDevelopWindow::c_SlotParts) {
            const std::string path =
                std::string(RobotsDevelopWindow::c_SlotsPath) + "/equip" + std::to_string(i) + "/" + part;
            EXPECT_NE(HangarChild(develop, path), nullptr) << path;
        }
    // The list row template and its parts.
    EXPECT_NE(HangarChild(develop, "equipListPanel/item/icon"), nullptr);
    EXPECT_NE(HangarChild(develop, "equipListPanel/item/name"), nullptr);
}

// Offer k + 1 at step k: its price, HP and speed; the rig moves 2 units a
// step and nothing moves or changes at either end.
TEST_F(RobotsShopTest, TheShowcaseStepsThroughTheOffersAndStopsAtBothEnds)
{
    LogIn(3, {0}, 10);
    Shop().Open();
    ASSERT_TRUE(Shop().IsOpen());
    EXPECT_TRUE(Shop().robotPanelShow());
    EXPECT_TRUE(HangarShown(Shop(), "detailPanel/robotPanel"));
    EXPECT_FALSE(HangarShown(Shop(), "detailPanel/equipPanel"));
    EXPECT_FALSE(HangarShown(Shop(), "equipListPanel"));
    struct Step {
        const char* name;
        bool left;
        int index;
        float rig;
        const char* price;
        const char* hp;
        const char* speed;
    };
    const Step steps[] = {
        {"right at the first", false, 0, 0.0f, "0", "2K", "9KM/H"},
        {"left", true, 1, 2.0f, "3K", "1500", "10.8KM/H"},
        {"left to the last", true, 2, 4.0f, "300", "999", "180KM/H"},
        {"left at the last", true, 2, 4.0f, "300", "999", "180KM/H"},
        {"right", false, 1, 2.0f, "3K", "1500", "10.8KM/H"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        Shop().OnRobotsSlidingEnd(s.left);
        EXPECT_EQ(Shop().curRobotSelectIndex(), s.index);
        EXPECT_FLOAT_EQ(RigX(), s.rig);
        EXPECT_EQ(HangarText(Shop(), "detailPanel/buyBtn/num"), s.price);
        EXPECT_EQ(HangarText(Shop(), "detailPanel/robotPanel/hpNum/num"), s.hp);
        EXPECT_EQ(HangarText(Shop(), "detailPanel/robotPanel/speedNum/num"), s.speed);
    }
    // The buttons are the same steps; the help shows the offer's robot.
    HangarClick(Shop(), "robotsPanel/prevBtn");
    EXPECT_EQ(Shop().curRobotSelectIndex(), 0);
    HangarClick(Shop(), "detailPanel/helpBtn");
    EXPECT_TRUE(HangarShown(Shop(), "robotHelpPanel"));
    EXPECT_EQ(HangarText(Shop(), "robotHelpPanel/bg/name"), "Vanguard");
    EXPECT_EQ(HangarText(Shop(), "robotHelpPanel/bg/content2"), "Armour.");
    // Each opening starts again at the first offer, the help hidden.
    Shop().OnRobotsSlidingEnd(true);
    Shop().Close();
    Shop().Open();
    EXPECT_EQ(Shop().curRobotSelectIndex(), 0);
    EXPECT_FLOAT_EQ(RigX(), 0.0f);
    EXPECT_FALSE(HangarShown(Shop(), "robotHelpPanel"));
}

// The sure button checks the stock of the price's currency: a stock equal
// to the price sends the purchase; one short shows the shortfall with the
// money shop and sends nothing.
TEST_F(RobotsShopTest, ABuyIsSentWhenTheStockCoversThePriceElseTheMoneyShopIsOffered)
{
    struct Case {
        const char* name;
        int gold;
        bool sent;
    };
    const Case cases[] = {{"a stock equal to the price", 3000, true}, {"one short", 2999, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder().Clear();
        LogIn(3, {0}, c.gold);
        Shop().Open();
        Shop().OnRobotsSlidingEnd(true);
        HangarClick(Shop(), "detailPanel/buyBtn");
        ASSERT_TRUE(Controller().ConfirmWindow().IsOpen());
        EXPECT_EQ(ConfirmText("SureCancelPanel/content"), "Sure to buy?");
        Sure();
        const auto sent = Recorder().Of(LogicTopics::GeBuyItem);
        ASSERT_EQ(sent.size(), c.sent ? 1u : 0u);
        if (c.sent) {
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 1);
            EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), 2);
        } else {
            ASSERT_TRUE(Controller().ConfirmWindow().IsOpen());
            EXPECT_EQ(ConfirmText("SureCancelPanel/content"), "Need More Gold");
            EXPECT_EQ(ConfirmText("SureCancelPanel/sureBtn/Text"), "Buy");
            Controller().ConfirmWindow().Close();
        }
        Shop().Close();
    }
}

// The answer: "Success" for any purchase's success, the money shop's too; a
// bought robot goes into the first open slot without one and the shop gives
// way to the main window; with every open slot taken it stays in the
// warehouse and the shop stays open.
TEST_F(RobotsShopTest, ABoughtRobotIsMountedInTheFirstFreeOpenSlot)
{
    struct Case {
        const char* name;
        int open;
        std::vector<int> taken;
        std::int32_t result;
        std::int32_t type;
        bool robot;
        bool success;
        std::optional<int> mountedAt;
    };
    const Case cases[] = {
        {"slot 2 free", 3, {0, 1}, 0, 1, true, true, 2},
        {"slot 1 free between", 4, {0, 2, 3}, 0, 1, true, true, 1},
        {"all five taken", 5, {0, 1, 2, 3, 4}, 0, 1, true, true, std::nullopt},
        {"every open slot taken", 3, {0, 1, 2}, 0, 1, true, true, std::nullopt},
        {"a weapon", 3, {0}, 0, 2, false, true, std::nullopt},
        {"a money-shop purchase", 3, {0}, 0, 4, false, true, std::nullopt},
        {"a refusal", 3, {0}, 6, 1, true, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder().Clear();
        LogIn(c.open, c.taken, 0);
        Shop().Open();
        const std::size_t before = Tips().size();
        Answer(c.result, c.type, c.robot ? std::optional<std::uint64_t>(777) : std::nullopt);
        const std::vector<std::string> tips = Tips();
        std::vector<std::string> told;
        if (c.success)
            told.push_back("Success");
        EXPECT_EQ(std::vector<std::string>(tips.begin() + static_cast<std::ptrdiff_t>(before), tips.end()), told);
        const auto mounts = Recorder().Of(LogicTopics::GeMountBattleRobot);
        ASSERT_EQ(mounts.size(), c.mountedAt ? 1u : 0u);
        if (c.mountedAt) {
            EXPECT_EQ(mounts[0]->Arg<std::int64_t>(0), 777);
            EXPECT_EQ(mounts[0]->Arg<std::int32_t>(1), *c.mountedAt);
        }
        EXPECT_EQ(Shop().IsOpen(), !c.mountedAt);
        Shop().Close();
    }
}

// The weapon tab lists one type's offers in table order (a row without its
// equipment row left out); the filter rebuilds and selects the first; an
// empty type keeps the selection; a position outside the list changes
// nothing; the sure button sends the row id.
TEST_F(RobotsShopTest, TheWeaponListShowsOneTypeAndItsSelectionFollowsTheList)
{
    LogIn(3, {0}, 0);
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(111, 51, 2000));
    }
    Shop().Open();
    EXPECT_EQ(Shop().weaponShopList(0), std::vector<int>{11});
    EXPECT_EQ(Shop().weaponShopList(1), (std::vector<int>{12, 14}));
    EXPECT_EQ(Shop().weaponShopList(2), std::vector<int>{});
    WeaponTab();
    EXPECT_FALSE(Shop().robotPanelShow());
    EXPECT_TRUE(HangarShown(Shop(), "equipListPanel"));
    EXPECT_TRUE(HangarShown(Shop(), "detailPanel/equipPanel"));
    EXPECT_FALSE(HangarShown(Shop(), "robotsPanel"));
    EXPECT_EQ(Shop().ListedWeapons(), std::vector<int>{11});
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 11);
    EXPECT_EQ(HangarText(Shop(), "detailPanel/equipPanel/damageNum/num"), "15.5");
    EXPECT_EQ(HangarText(Shop(), "detailPanel/equipPanel/reloadNum/num"), "2.5");
    EXPECT_EQ(HangarText(Shop(), "detailPanel/equipPanel/distanceNum/num"), "30");
    EXPECT_EQ(HangarText(Shop(), "detailPanel/buyBtn/num"), "500");
    Engine::Transform& rows = HangarChild(Shop(), "equipListPanel/Scroll View/Viewport/equipList")->GetTransform();
    ASSERT_EQ(rows.ChildCount(), 1);
    EXPECT_EQ(rows.GetChild(0)->Find("name")->GetGameObject().GetComponent<Ui::Text>()->GetText(),
              "Lv.1  <color=#FF8C26>Pulse Rifle</color>");

    Ui::Dropdown* filter = HangarChild(Shop(), "equipListPanel/Dropdown")->GetComponent<Ui::Dropdown>();
    filter->SetValue(1);
    EXPECT_EQ(Shop().curType(), 1);
    EXPECT_EQ(Shop().ListedWeapons(), (std::vector<int>{12, 14}));
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 12);
    EXPECT_EQ(HangarText(Shop(), "detailPanel/equipPanel/reloadNum/num"), "1.25");
    Shop().OnWeaponScrollPosChanged(1);
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 14);
    EXPECT_EQ(HangarText(Shop(), "detailPanel/buyBtn/num"), "120");
    for (int outside : {-1, 2})
        Shop().OnWeaponScrollPosChanged(outside);
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 14);
    // An empty type: no rows, the selection and its details stay.
    filter->SetValue(2);
    EXPECT_TRUE(Shop().ListedWeapons().empty());
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 14);
    EXPECT_EQ(HangarText(Shop(), "detailPanel/buyBtn/num"), "120");
    // Bought in gold, which the role lacks; then back to type 2: offer 12,
    // whose price in silver the role holds exactly.
    HangarClick(Shop(), "detailPanel/buyBtn");
    Sure();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeBuyItem).empty());
    Controller().ConfirmWindow().Close();
    filter->SetValue(1);
    HangarClick(Shop(), "detailPanel/buyBtn");
    Sure();
    const auto sent = Recorder().Of(LogicTopics::GeBuyItem);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 2);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(1), 12);
    // The tab and the selection stay for the next opening.
    Shop().Close();
    Shop().Open();
    EXPECT_FALSE(Shop().robotPanelShow());
    EXPECT_EQ(Shop().curWeaponSelectIndex(), 12);
    EXPECT_TRUE(HangarShown(Shop(), "equipListPanel"));
    EXPECT_EQ(HangarText(Shop(), "detailPanel/buyBtn/num"), "2K");
}

// The sample's robot and weapon shops price every offer in one of the
// hall's currencies, so a shortfall names the currency to buy.
TEST(SampleHallShops, EveryOfferIsPricedInAHallCurrency)
{
    RobotShopConfigProvider robots;
    std::ifstream robotRows(ClientSourcePath("/data/sample/Public/Shop/RobotShop.txt"));
    robots.Load(&robotRows);
    EquipShopConfigProvider weapons;
    std::ifstream weaponRows(ClientSourcePath("/data/sample/Public/Shop/EquipShop.txt"));
    weapons.Load(&weaponRows);
    ASSERT_GT(robots.GetCount(), 0);
    ASSERT_GT(weapons.GetCount(), 0);
    auto expectHallCurrency = [](const std::string& offer, int currency) {
        EXPECT_TRUE(HallCurrency::FromId(currency).has_value()) << offer << " is priced in " << currency;
        EXPECT_NE(HallShortfall::NeedMoreText(currency), "Need More Unknown") << offer;
    };
    for (const auto& entry : robots.Manager().GetData())
        expectHallCurrency("robot offer " + std::to_string(entry.Key), entry.Value->m_BuyCurrency);
    for (const auto& entry : weapons.Manager().GetData())
        expectHallCurrency("weapon offer " + std::to_string(entry.Key), entry.Value->m_BuyCurrency);
}

// Each hall currency is a row of the sample item table of its own, and no
// other row (the toolkit's experience, relive stones, sweep tickets, month
// card and the rest) is read as one; the money shop's packs give hall
// currencies.
TEST(SampleHallShops, EachHallCurrencyHasItsOwnItemRowAndNoOtherRowIsOne)
{
    ItemConfigProvider items;
    std::ifstream itemRows(ClientSourcePath("/data/sample/Public/Item/ItemConfig.txt"));
    items.Load(&itemRows);
    for (MoneyItemId currency : HallCurrency::c_All) {
        const ItemConfig* row = items.GetDataById(HallCurrency::ItemRowOf(currency));
        ASSERT_NE(row, nullptr) << "no item row for " << UIStringValues::GetMoneyName(currency);
        EXPECT_EQ(row->m_ItemCategory, ItemCategory::kcurrency) << row->m_ItemName;
        EXPECT_EQ(row->m_ItemName, UIStringValues::GetMoneyName(currency));
        EXPECT_GT(row->m_MaxStack, 1) << row->m_ItemName;
    }
    for (const auto& entry : items.Manager().GetData()) {
        const auto currency = HallCurrency::FromId(entry.Key);
        if (currency) {
            EXPECT_EQ(entry.Value->m_ItemName, UIStringValues::GetMoneyName(*currency))
                << "item " << entry.Key << " is read as a hall currency";
        }
    }
    const int toolkitItems[] = {ItemConfigProvider::GetGoldId(),
                                ItemConfigProvider::GetDiamondId(),
                                ItemConfigProvider::GetExpId(),
                                ItemConfigProvider::GetReliveStoneId(),
                                ItemConfigProvider::GetSweepStageItemId(),
                                ItemConfigProvider::GetMonthCardId(),
                                ItemConfigProvider::GetPopularityId()};
    for (int id : toolkitItems)
        EXPECT_FALSE(HallCurrency::FromId(id).has_value()) << "item " << id << " is also a hall currency";

    // The lobby takes an upgrade's price from the role's silver, so every
    // upgrade is priced in a hall currency the windows can check.
    RobotConfigProvider robots;
    std::ifstream robotRows(ClientSourcePath("/data/sample/Public/Item/RobotConfig.txt"));
    robots.Load(&robotRows);
    EquipConfigProvider equips;
    std::ifstream equipRows(ClientSourcePath("/data/sample/Public/Item/EquipConfig.txt"));
    equips.Load(&equipRows);
    ASSERT_GT(robots.GetCount(), 0);
    ASSERT_GT(equips.GetCount(), 0);
    for (const auto& entry : robots.Manager().GetData())
        EXPECT_TRUE(HallCurrency::FromId(entry.Value->m_UpgradeCurrency).has_value())
            << "robot " << entry.Key << " upgrades for item " << entry.Value->m_UpgradeCurrency;
    for (const auto& entry : equips.Manager().GetData())
        EXPECT_TRUE(HallCurrency::FromId(entry.Value->m_UpgradeCurrency).has_value())
            << "equipment " << entry.Key << " upgrades for item " << entry.Value->m_UpgradeCurrency;

    CurrencyShopConfigProvider packs;
    std::ifstream packRows(ClientSourcePath("/data/sample/Public/Shop/CurrencyShop.txt"));
    packs.Load(&packRows);
    ASSERT_GT(packs.GetCount(), 0);
    for (const auto& entry : packs.Manager().GetData())
        EXPECT_TRUE(HallCurrency::FromId(entry.Value->m_CurrencyId).has_value())
            << "pack " << entry.Key << " gives item " << entry.Value->m_CurrencyId;
}

}
}
