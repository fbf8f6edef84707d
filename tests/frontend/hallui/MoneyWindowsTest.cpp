// The money bar and the money shop: their templates, the silver limit
// (exceeded by one, exactly reached), the paying currency, the purchase
// dialog's three answers, another shop's result, the tabs, the short and
// plain number forms, an id that is no currency, and the scripted purchase
// whose amounts change only after the pushed success.

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/CurrencyShopConfigProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "HallFixture.h"
#include "HallRoleSupport.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/Text.h"
#include "frontend/hallui/ConfirmWindow.h"
#include "frontend/hallui/HallCurrency.h"
#include "frontend/hallui/MoneyShopWindow.h"
#include "frontend/hallui/MoneyWindow.h"

namespace FrontendTests {
namespace {

// The tests give the role its amounts, act through the money bar and the shop, and then read the
// labels, the shared confirm dialog, the tips and the recorded purchase topic. No lobby answers
// here, so each result and each change of money is published by the test itself. The windows show
// what they last read and not the live role, which several tests use: they change the role
// quietly, check that the old number still stands, and then publish the topic that should refresh
// it.
constexpr const char* c_Bar = "UIRoot/Normal/MoneyWindow/";
constexpr const char* c_Shop = "UIRoot/Normal/MoneyShopWindow/";
constexpr const char* c_Confirm = "UIRoot/AlwaysFirst/ConfirmWindow/";
// The same numbers serve as rows of the item table, as values of MoneyItemId and as the currency
// columns of the shop packs, so they have to agree with the tables loaded in SetUp.
constexpr int c_Silver = 111;
constexpr int c_Gold = 112;
constexpr int c_Factory = 113;
constexpr int c_Purple = 114;
constexpr int c_Diamond = 102;

class MoneyWindowsTest : public HallFixture {
protected:
    void SetUp() override
    {
        HallFixture::SetUp();
        SetUpDriverCamera(*UICameraObject());
        // MaxStackNum of row 111 is the silver limit of 10000 that the purchase tests work
        // against.
        std::istringstream items("ItemId\tItemName\tItemCategory\tExactId\tMaxStackNum\n"
                                 "111\tSilver\t4\t0\t10000\n"
                                 "112\tGold\t4\t0\t99999\n");
        ItemConfigProvider::Instance().Load(&items);
        // Pack 1 gives 500 silver for 20 gold, pack 2 1000 for 5 diamonds,
        // pack 3 12000 for 30 factory coins; 7 to 12 are gold packs.
        std::string packs = "Id\tCurrencyId\tCurrencyNumber\tUnlockLevel\tBuyCurrency\tBuyType\tBuyPrice\tAvailable\n"
                            "1\t111\t500\t0\t112\t1\t20\ttrue\n"
                            "2\t111\t1000\t0\t102\t1\t5\ttrue\n"
                            "3\t111\t12000\t0\t113\t1\t30\ttrue\n"
                            "4\t111\t2000\t0\t112\t1\t40\ttrue\n"
                            "5\t111\t3000\t0\t112\t1\t60\ttrue\n"
                            "6\t111\t4000\t0\t112\t1\t80\ttrue\n";
        // Each gold pack is derived from its id: pack 7 gives 7000 for a price of 7 and pack 12
        // gives 12000 for 12. Their BuyType is 2 where the silver packs have 1, and the shop shows
        // such prices with a dollar sign.
        for (int id = 7; id <= 12; ++id)
            packs += std::to_string(id) + "\t112\t" + std::to_string(id * 1000) + "\t0\t0\t2\t" + std::to_string(id) +
                     "\ttrue\n";
        std::istringstream shop(packs);
        CurrencyShopConfigProvider::Instance().Load(&shop);
        // 9500 is chosen so that pack 1 with its 500 silver lands exactly on the limit of 10000.
        // Gold and purple are large enough to show the "K" and "M" forms.
        m_Role.SetItem(c_Silver, 9500);
        m_Role.SetItem(c_Gold, 12000);
        m_Role.SetItem(c_Factory, 7);
        m_Role.SetItem(c_Purple, 1000000);
    }
    // Expects a path that starts with "UIRoot/", which is cut off by length because the search
    // begins below the root. Returns null when no node is there.
    Engine::GameObject* Find(const std::string& path) const
    {
        Engine::Transform* node = UIRoot()->GetTransform().Find(path.substr(std::string("UIRoot/").size()));
        return node ? &node->GetGameObject() : nullptr;
    }
    std::string Label(const std::string& path) const
    {
        Engine::GameObject* object = Find(path);
        auto* text = object ? object->GetComponent<Ui::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Reads the four amounts in a fixed order, which the expected lists below follow. The strings
    // are node names and must match the template letter for letter. The panel has to end with a
    // slash because "moneyPanel/" is appended directly.
    std::vector<std::string> Amounts(const std::string& panel) const
    {
        std::vector<std::string> amounts;
        for (const char* currency : {"silver", "glod", "factory", "purple"})
            amounts.push_back(Label(panel + "moneyPanel/" + currency + "/bg/num"));
        return amounts;
    }
    MoneyShopWindow& Shop() { return Controller().getUI<MoneyShopWindow>(); }
    MoneyWindow& Bar() { return Controller().getUI<MoneyWindow>(); }
    ConfirmWindow& Confirm() { return Controller().ConfirmWindow(); }
    // Tips are observed through the log line they write. The log keeps growing during a test, so a
    // count for one step needs a ClearLog before it.
    std::vector<std::string> TipLines() const { return LogLinesWith("FloatTipsWindow.AddMessage"); }

    FreshDataTables m_Tables;
    HallRole m_Role;
};

TEST_F(MoneyWindowsTest, BothTemplatesHoldEveryPathTheWindowsLookUp)
{
    EXPECT_EQ(CheckWindowTemplate<MoneyWindow>("Window/MoneyWindow"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<MoneyShopWindow>("Window/MoneyShopWindow"), std::vector<std::string>{});
}

TEST_F(MoneyWindowsTest, TheHallCurrenciesMapToTheirItemRowsAndNothingElseIsACurrency)
{
    EXPECT_EQ(HallCurrency::ItemRowOf(MoneyItemId::silver), 111);
    EXPECT_EQ(HallCurrency::ItemRowOf(MoneyItemId::purple), 114);
    // 115 lies just past the last hall currency, and 101 is outside their range too; both must
    // give no value instead of a wrong currency.
    EXPECT_FALSE(HallCurrency::FromId(115).has_value());
    EXPECT_FALSE(HallCurrency::FromId(101).has_value());
    // This number comes from the MaxStackNum column and not from a constant, so a change of the
    // table row moves the limit.
    EXPECT_EQ(HallCurrency::MaxStack(MoneyItemId::silver), 10000);
    // Counted over every bag entry, not the first.
    {
        // The write lock covers the change alone and is released at the closing brace, before
        // Count reads the bag.
        auto lock = LobbyClient::Instance().LockForWrite();
        m_Role.Role().Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(c_Factory, 0, 3));
    }
    // SetUp gave 7 factory coins and the second entry adds 3. Stopping at the first entry would
    // give 7.
    EXPECT_EQ(HallCurrency::Count(MoneyItemId::factory), 10);
}

// One purchase attempt: the silver and gold held, the pack clicked and the reaction expected.
// "need" is the dialog with a single sure button, "confirm" the one that can be cancelled, and
// "tip" opens no dialog.
struct SilverCase {
    const char* Name;
    std::int32_t Silver;
    std::int32_t Gold;
    int Pack;
    // "tip", "need", or "confirm".
    std::string Outcome;
};

TEST_F(MoneyWindowsTest, ASilverPackOverTheLimitOrUnpaidAsksNothingAndAnAllowedOneAsksFirst)
{
    // Pack 1 adds 500 silver: 9501 makes 10001 and is refused, 9500 makes exactly 10000 and is
    // allowed. It costs 20 gold, so 19 is too little and 20 is enough. Pack 2 is paid with
    // diamonds, of which the role was given none, so the 100 gold does not help.
    const SilverCase cases[] = {
        {"one coin over the limit", 9501, 100, 1, "tip"},
        {"exactly the limit", 9500, 100, 1, "confirm"},
        {"gold short by one", 9000, 19, 1, "need"},
        {"gold exactly the price", 9000, 20, 1, "confirm"},
        {"diamonds short", 0, 100, 2, "need"},
        {"factory coins short", 0, 100, 3, "tip"},
    };
    Shop().Open();
    for (const SilverCase& c : cases) {
        SCOPED_TRACE(c.Name);
        m_Role.SetItem(c_Silver, c.Silver);
        m_Role.SetItem(c_Gold, c.Gold);
        // The dialog, the log and the recorder are shared by the cases and are reset here, so that
        // each outcome is judged by this click alone.
        Confirm().Close();
        ClearLog();
        Recorder().Clear();
        Shop().OnClickSilverPack(c.Pack);
        EXPECT_EQ(TipLines().size(), c.Outcome == "tip" ? 1u : 0u);
        if (c.Outcome == "tip") {
            EXPECT_FALSE(Confirm().IsOpen());
        } else if (c.Outcome == "need") {
            ASSERT_TRUE(Confirm().IsOpen());
            // The panel is checked as well as the text, because both kinds of question use the
            // same window.
            EXPECT_EQ(Confirm().GetCurIsShowPanel(), &Confirm().surePanel());
            EXPECT_EQ(Confirm().surePanel().contentTxt->GetText(), MoneyShopWindow::c_NeedMoreText);
        } else {
            ASSERT_TRUE(Confirm().IsOpen());
            EXPECT_EQ(Confirm().GetCurIsShowPanel(), &Confirm().sureCancelPanel());
            EXPECT_EQ(Confirm().sureCancelPanel().contentTxt->GetText(), MoneyShopWindow::c_SureToBuyText);
        }
        // Whatever the outcome, the click itself buys nothing; a purchase has to wait for an
        // answer in the dialog.
        EXPECT_EQ(Recorder().Of(LogicTopics::GeBuyItem).size(), 0u);
    }
}

TEST_F(MoneyWindowsTest, OnlyTheSureAnswerOfTheConfirmPublishesThePurchase)
{
    Shop().Open();
    // With 9500 silver and 12000 gold from SetUp, pack 1 passes both checks, so each of the three
    // clicks opens the confirm.
    Shop().OnClickSilverPack(1);
    Confirm().sureCancelPanel().cancelBtn->OnClick().Invoke();
    Shop().OnClickSilverPack(1);
    Confirm().sureCancelPanel().closeBtn->OnClick().Invoke();
    EXPECT_EQ(Recorder().Of(LogicTopics::GeBuyItem).size(), 0u);
    Shop().OnClickSilverPack(1);
    Confirm().sureCancelPanel().sureBtn->OnClick().Invoke();
    const auto buys = Recorder().Of(LogicTopics::GeBuyItem);
    // Exactly one also shows that the two dismissed questions left no callback behind; a leftover
    // would publish a second purchase on this click.
    ASSERT_EQ(buys.size(), 1u);
    // The first argument is the number of the currency shop, the same 4 that its results carry,
    // and the second is the id of the pack.
    EXPECT_EQ(buys[0]->Arg<std::int32_t>(0), 4);
    EXPECT_EQ(buys[0]->Arg<std::int32_t>(1), 1);
}

TEST_F(MoneyWindowsTest, OnlyASuccessOfTheCurrencyShopRewritesTheAmountsAndAFailureTips)
{
    Shop().Open();
    // Changed after the shop has drawn its labels, so they are out of date until something makes
    // the window read the role again. "9500" therefore means no refresh and "10K" means a refresh.
    m_Role.SetItem(c_Silver, 10000);
    auto& channel = GfxSystem::Instance().EventChannelForGfx();
    // Both results are successes, but of shops 1 and 2, so this window must leave them alone.
    for (std::int32_t otherShop : {1, 2}) {
        channel.Publish(GfxTopics::GeBuyItemResult, std::int32_t(0), otherShop, std::int32_t(1),
                        std::optional<MerrowgateMessage::RobotDataMessage>(),
                        std::optional<MerrowgateMessage::ItemDataMsg>());
        EXPECT_EQ(Label(std::string(c_Shop) + "moneyInfoPanel/moneyPanel/silver/bg/num"), "9500");
    }
    // The right shop with a result other than 0: it gives one tip and leaves the amounts as they
    // were.
    channel.Publish(GfxTopics::GeBuyItemResult, std::int32_t(3), std::int32_t(4), std::int32_t(1),
                    std::optional<MerrowgateMessage::RobotDataMessage>(),
                    std::optional<MerrowgateMessage::ItemDataMsg>());
    EXPECT_EQ(Label(std::string(c_Shop) + "moneyInfoPanel/moneyPanel/silver/bg/num"), "9500");
    EXPECT_EQ(TipLines().size(), 1u);
    channel.Publish(GfxTopics::GeBuyItemResult, std::int32_t(0), std::int32_t(4), std::int32_t(1),
                    std::optional<MerrowgateMessage::RobotDataMessage>(),
                    std::optional<MerrowgateMessage::ItemDataMsg>());
    // The robot and item parts of the result were empty, so the new amount comes from the role:
    // 10000 is written as "10K".
    EXPECT_EQ(Label(std::string(c_Shop) + "moneyInfoPanel/moneyPanel/silver/bg/num"), "10K");
}

TEST_F(MoneyWindowsTest, TheShopOpensOnTheSilverTabOnlyForSilver)
{
    // Silver appears again at the end to show that the tab also changes back after the gold tab
    // was shown. 0 is not a currency and opens the gold tab like the others.
    const std::pair<int, bool> cases[] = {{111, true},  {112, false}, {113, false},
                                          {114, false}, {0, false},   {111, true}};
    for (const auto& [currency, silverTab] : cases) {
        SCOPED_TRACE(currency);
        // Closed before each case so that the tab is chosen by a new opening and not left over
        // from the last one.
        Shop().Close();
        MoneyShopWindow::OpenMoneyShopWindow(static_cast<MoneyItemId>(currency));
        EXPECT_EQ(Shop().IsSilverTabShown(), silverTab);
        EXPECT_EQ(Find(std::string(c_Shop) + "goldPanel")->ActiveSelf(), !silverTab);
    }
}

TEST_F(MoneyWindowsTest, AmountsAreShortInTheShopAndPlainInTheBar)
{
    Shop().Open();
    Bar().Open();
    // The short form leaves 9500 as it is and shortens 12000 to "12K" and 1000000 to "1M". The bar
    // shows the same role in full digits.
    EXPECT_EQ(Amounts(std::string(c_Shop) + "moneyInfoPanel/"), (std::vector<std::string>{"9500", "12K", "7", "1M"}));
    EXPECT_EQ(Amounts(c_Bar), (std::vector<std::string>{"9500", "12000", "7", "1000000"}));
    EXPECT_EQ(Label(std::string(c_Shop) + "silverPanel/grid/item3/gameMoney"), "12K");
    EXPECT_EQ(Label(std::string(c_Shop) + "silverPanel/grid/item1/cashMoney"), "20");
    // Items are counted from 1 on each tab while the pack ids run on: item 6 of the gold tab is
    // pack 12 with 12000 gold, and item 1 is pack 7 with a price of 7.
    EXPECT_EQ(Label(std::string(c_Shop) + "goldPanel/grid/item6/gameMoney"), "12K");
    EXPECT_EQ(Label(std::string(c_Shop) + "goldPanel/grid/item1/cashMoney"), "$7");
}

TEST_F(MoneyWindowsTest, TheBarFollowsChangesWhileOpenIgnoresOtherIdsAndCatchesUpOnOpening)
{
    auto& channel = GfxSystem::Instance().EventChannelForGfx();
    Bar().Open();
    channel.Publish(GfxTopics::GeMoneyChanged, MoneyItemId::gold, std::int32_t(12000));
    // An id that is no hall currency must not end up in one of the four labels; the 5 may appear
    // nowhere.
    channel.Publish(GfxTopics::GeMoneyChanged, static_cast<MoneyItemId>(115), std::int32_t(5));
    EXPECT_EQ(Amounts(c_Bar), (std::vector<std::string>{"9500", "12000", "7", "1000000"}));
    Bar().Close();
    m_Role.SetItem(c_Factory, 8);
    // The bar is closed, so it ignores this change and its label keeps the old 7. The label can be
    // read because closing leaves the window's objects in place.
    channel.Publish(GfxTopics::GeMoneyChanged, MoneyItemId::factory, std::int32_t(8));
    EXPECT_EQ(Label(std::string(c_Bar) + "moneyPanel/factory/bg/num"), "7");
    Bar().Open();
    // Opening reads the role again, so a change missed while the bar was closed shows up without a
    // further topic.
    EXPECT_EQ(Label(std::string(c_Bar) + "moneyPanel/factory/bg/num"), "8");
}

TEST_F(MoneyWindowsTest, TheScriptedPurchaseTipsOverTheLimitAndChangesTheBarOnlyAfterThePushedSuccess)
{
    // 9600 + 500 = 10100 is over the limit of 10000, so the first click on pack 1 has to end in a
    // tip.
    m_Role.SetItem(c_Silver, 9600);
    Bar().Open();
    UiDriver driver;
    // The add button beside silver opens the shop on its silver tab, which makes the pack clicked
    // next reachable.
    driver.Click(std::string(c_Bar) + "moneyPanel/silver/addBtn");
    driver.Click(std::string(c_Shop) + "silverPanel/grid/item1");
    driver.Then([this] {
        // A step fails when it returns a text. Three things have to hold together here: one tip,
        // no open dialog and nothing published to the lobby.
        if (TipLines().size() != 1 || Confirm().IsOpen() || !Recorder().Keys(EventChannelKind::Logic).empty())
            return std::string("a pack over the limit asked or published");
        // 9000 + 500 stays below the limit, so the same pack asks for confirmation next time. No
        // topic goes with this change, which is why the bar still shows 9600.
        m_Role.SetItem(c_Silver, 9000);
        return std::string();
    });
    driver.Click(std::string(c_Shop) + "silverPanel/grid/item1");
    driver.Click(std::string(c_Confirm) + "SureCancelPanel/sureBtn");
    driver.Then([this] {
        // 9600 is the number from opening the bar. It proves that neither the quiet change to 9000
        // nor the confirmed purchase touched the bar before a result arrived.
        if (Label(std::string(c_Bar) + "moneyPanel/silver/bg/num") != "9600")
            return std::string("the bar changed before the result");
        // The lobby's success: the role is paid and credited, then both topics.
        m_Role.SetItem(c_Silver, 9500);
        // Gold falls by the pack's price, 12000 - 20 = 11980, and silver rises from 9000 by 500 to
        // 9500. The role has to be updated before the topics go out, because the shop reads its
        // amounts from the role.
        m_Role.SetItem(c_Gold, 11980);
        GfxSystem::PublishGfxEvent(GfxTopics::GeBuyItemResult, std::int32_t(0), std::int32_t(4), std::int32_t(1),
                                   std::optional<MerrowgateMessage::RobotDataMessage>(),
                                   std::optional<MerrowgateMessage::ItemDataMsg>());
        GfxSystem::PublishGfxEvent(GfxTopics::GeMoneyChanged, MoneyItemId::gold, std::int32_t(11980));
        GfxSystem::PublishGfxEvent(GfxTopics::GeMoneyChanged, MoneyItemId::silver, std::int32_t(9500));
        // Delivers the three queued topics in the order they were published, still within this
        // step.
        GfxSystem::Tick();
        return std::string();
    });
    ASSERT_TRUE(RunPlan(driver));
    // Covers the whole run: the refused pack, the tab and the dialog sent nothing to the lobby,
    // and the sure click sent one topic.
    EXPECT_EQ(Recorder().Keys(EventChannelKind::Logic), std::vector<std::string>{"lobby#ge_buy_item"});
    const auto buys = Recorder().Of(LogicTopics::GeBuyItem);
    ASSERT_EQ(buys.size(), 1u);
    EXPECT_EQ(buys[0]->Arg<std::int32_t>(0), 4);
    EXPECT_EQ(buys[0]->Arg<std::int32_t>(1), 1);
    EXPECT_EQ(Label(std::string(c_Bar) + "moneyPanel/silver/bg/num"), "9500");
    EXPECT_EQ(Label(std::string(c_Bar) + "moneyPanel/glod/bg/num"), "11980");
    // The shop is still open and was refreshed by the purchase result, so both windows agree; 9500
    // looks the same in the short and the plain form.
    EXPECT_EQ(Label(std::string(c_Shop) + "moneyInfoPanel/moneyPanel/silver/bg/num"), "9500");
}

}
}
