// The mall "Mall" (its templates, the tab an opener asks for, the corps tab,
// the tool shop's and the VIP gift shop's slots, purchases and their
// results) and the rank list "RankingList" (pages, the player's own entry
// and bars, medals, the drag cool-down, the player details and their hint).

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Shop/VipShopConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/Environment.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIToggle.h"
#include "ShopsFixture.h"
#include "TestPaths.h"
#include "frontend/Interfaces/IShowRoleProperty.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/hallui/HallComponents.h"
#include "frontend/hallui/UIGetNewItems.h"
#include "frontend/shops/MallButtonEvents.h"
#include "frontend/shops/MallPanels.h"
#include "frontend/shops/PropMallManager.h"
#include "frontend/shops/RankingListManager.h"
#include "frontend/shops/VIPMallManager.h"

namespace FrontendTests {
namespace {

// Stands in for the item pop-up's component and writes down what the shop offers it. The parameter
// called currency receives the slot's price, so item 40101 at 20 in slot 0 of shop 1 reads
// "40101@20 type 1 slot 0".
class OfferedSlots final : public ItemPropertyExchangeTarget {
public:
    // Needed to complete the interface; the shop's offers are expected through the other method.
    void SetItemProperty(int, int, int, int, bool, bool) override { }
    void ExchangeGoodsSetItemProperty(const std::string&, int, int itemid, int, int, int, int currency, bool,
                                      int shopType, int index) override
    {
        Offers.push_back(std::to_string(itemid) + "@" + std::to_string(currency) + " type " + std::to_string(shopType) +
                         " slot " + std::to_string(index));
    }
    // Grows in the order of the offers and is not emptied by itself, so a test clears it before
    // checking that a tap adds nothing.
    std::vector<std::string> Offers;
};

// One slot of a shop; its position in the list given to Slots becomes the slot number.
struct ShopSlot {
    int Item;
    int Count;
    int Price;
    // Purchases left; at 0 the cell is painted as sold out.
    int Left;
};

// Runs the mall against the role's shop tables, with a recording component placed on the item
// pop-up and the mall's entry wired as other windows would reach it.
class MallTest : public ShopsFixture {
protected:
    void SetUp() override
    {
        ShopsFixture::SetUp();
        RegisterHallComponents();
        // Kept loaded while hidden, so a second showing meets its old cells.
        UseRows("3401\tMall\tUI/Store/Mall\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
                "7\tItemProperty\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t3\n"
                "3409\tGetNewItems\tUI/GetNewItems\t\t\t\t\t\t\t\t0\t1\t\n");
        Texts({1425, 4101, 4105}, "1441\tGift {0}\n");
        // Gift 2 is the one gift with a row: it costs 300 and its contents are drop record 1001.
        std::istringstream gifts("Id\tDesc\tDropId\tPrice\n2\tVIP 2\t1001\t300\n");
        VipShopConfigProvider::Instance().Load(&gifts);
        std::ifstream drops(ClientSourcePath("/data/sample/Public/SceneDropOut.txt"));
        SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
        RoleInfo& role = EnterRole();
        // The tool shop prints this amount in its diamond label.
        role.m_Gold = 500;
        // Hero 2 is the rogue, which selects the item list a bought gift shows.
        role.m_HeroId = 2;
        // The pop-up's object is fetched before it is ever shown, so that the recorder is on it by
        // the time the first offer comes. The window owns the component; m_Popup merely points to
        // it.
        Engine::GameObject* popup = Windows().TryGetWindowGameObject("ItemProperty");
        ASSERT_NE(popup, nullptr);
        m_Popup = popup->AddComponent<OfferedSlots>();
        Environment::Instance().MallPanel.Wire(&MallPanelEntry::Instance());
    }
    void TearDown() override
    {
        // The wiring is global and is taken back before the base clears up, so the next test does
        // not start with this one's.
        Environment::Instance().MallPanel.Unwire();
        ShopsFixture::TearDown();
    }
    // The lobby client's shop tables after a list of one shop.
    static void Slots(const std::vector<ShopSlot>& slots)
    {
        ChangeRole([&](RoleInfo& role) {
            // All four tables are emptied first. Otherwise a shorter list would keep the tail of a
            // longer one, and the shop would still find slots that the lobby no longer sent.
            role.m_GoodsId.clear();
            role.m_GoodsCount.clear();
            role.m_GoodsPrice.clear();
            role.m_BuyTimes.clear();
            // The four tables share the slot number as their key, so an entry has to be written to
            // all of them.
            for (std::size_t k = 0; k < slots.size(); ++k) {
                const int slot = static_cast<int>(k);
                role.m_GoodsId[slot] = slots[k].Item;
                role.m_GoodsCount[slot] = slots[k].Count;
                role.m_GoodsPrice[slot] = slots[k].Price;
                role.m_BuyTimes[slot] = slots[k].Left;
            }
        });
    }
    MallButtonEvents* OpenMall(std::int32_t tab)
    {
        Windows().TryGetWindowGameObject(MallButtonEvents::c_WindowName);
        Windows().ShowWindowByName(MallButtonEvents::c_WindowName);
        Engine::GameObject* mall = Windows().GetWindowGoByName(MallButtonEvents::c_WindowName);
        if (!mall)
            return nullptr;
        // The tab is asked for after the window is shown. A failure here is reported, but the mall
        // is still returned and the test goes on.
        EXPECT_TRUE(Environment::Instance().MallPanel->InitPanel(*mall, tab));
        return mall->GetComponent<MallButtonEvents>();
    }
    // Null stands for a missing path as well as for an object without the component.
    template <class P>
    P* Panel(MallButtonEvents& mall, const char* path)
    {
        Engine::GameObject* object = At(mall.GetGameObject(), path);
        return object ? object->GetComponent<P>() : nullptr;
    }
    static Engine::GameObject& Cell(const std::map<int, storeInfo>& slots, int slot)
    {
        // A slot that is not listed makes at() throw, which fails the test, where operator[] would
        // add an empty entry.
        return *slots.at(slot).go.Get();
    }
    void ListArrives(std::int32_t shopType)
    {
        // Nothing but the shop type varies: 1 is the tool shop and 5 the VIP gift shop. The slots
        // themselves have to be in the role's tables before this is published.
        Publish(GfxTopics::GeRequestShopInfoResult, shopType, std::uint64_t{0}, std::int32_t{3});
    }

    OfferedSlots* m_Popup = nullptr;
};

TEST_F(MallTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<MallButtonEvents>("UI/Store/Mall"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<PropMallManager>("UI/Store/Mall", "Panels/Prop"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<VIPMallManager>("UI/Store/Mall", "Panels/Vip"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<RankingListManager>("UI/Rank/RankingList"), std::vector<std::string>{});
    // The cells are created from their own template, so the window check above does not reach
    // these paths.
    Engine::GameObject* cell = LoadTemplate(PropMallManager::c_CellTemplate);
    ASSERT_NE(cell, nullptr);
    for (const char* path : {"name", "kuang", "kuang/Texture", "kuang/Limit", "Price", "Price/Label", "Price/Currency",
                             "SellOut", "Matte"})
        EXPECT_NE(cell->GetTransform().Find(path), nullptr) << path;
    for (const char* path : {"UI/Store/MallMysteryItem", "UI/Store/MallExpItem", "UI/Store/MallHonorItem"})
        EXPECT_NE(LoadTemplate(path), nullptr) << path;
    Engine::GameObject* row = LoadTemplate(RankingListManager::c_RowTemplate);
    ASSERT_NE(row, nullptr);
    RankItem* item = row->GetComponent<RankItem>();
    ASSERT_NE(item, nullptr);
    // The rank tests read the labels by position, 0 for the rank and 1 for the name, and the three
    // flags are the medals.
    EXPECT_GE(item->Labels().size(), 4u);
    EXPECT_EQ(item->Flags().size(), 3u);
}

TEST_F(MallTest, EachOpenerGetsItsTabATenthOfASecondAfterAFreshMallStarts)
{
    // The tab asked for and the toggle that has to be on afterwards. VIP is not among the tabs an
    // opener can ask for, so the template's own choice, the tool shop, remains.
    struct Case {
        const char* name;
        MallTypeEnum asked;
        const char* chosen;
    };
    const Case cases[] = {
        {"the PvP entrance", MallTypeEnum::HONOR, "Tabs/Honor"},
        {"the trial lobby", MallTypeEnum::EXPERIENCE, "Tabs/Exp"},
        {"the corps map", MallTypeEnum::MALL, "Tabs/Corps"},
        {"any other: the template's", MallTypeEnum::VIP, "Tabs/Prop"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Any corps id other than 0 makes the corps tab available, which the third case needs.
        ChangeRole([](RoleInfo& role) { role.Social().m_Corps.Guid = 77; });
        MallButtonEvents* mall = OpenMall(static_cast<std::int32_t>(c.asked));
        ASSERT_NE(mall, nullptr);
        // Three frames of 0.02 s make 0.06 s, short of the 0.1 s wait; five more make 0.16 s and
        // pass it.
        RunFrames(3, 0.02f);
        EXPECT_FALSE(mall->TabChosen()) << "not before 0.1 s";
        RunFrames(5, 0.02f);
        EXPECT_TRUE(mall->TabChosen());
        EXPECT_TRUE(At(mall->GetGameObject(), c.chosen)->GetComponent<Ui::UIToggle>()->Value());
        Windows().HideWindowByName(MallButtonEvents::c_WindowName);
        // Hiding leaves the mall loaded, and a mall that has already started would not show the
        // delay. It is destroyed so that the next case gets a fresh one.
        Engine::DestroyNow(&mall->GetGameObject());
        RunFrames(1);
    }
    // Without a corps the corps tab is not offered.
    ChangeRole([](RoleInfo& role) { role.Social().m_Corps.Guid = 0; });
    MallButtonEvents* mall = OpenMall(static_cast<std::int32_t>(MallTypeEnum::PROP));
    ASSERT_NE(mall, nullptr);
    EXPECT_FALSE(Active(mall->GetGameObject(), "Tabs/Corps"));
    // The empty panels lay out their fixed cells when first shown.
    At(mall->GetGameObject(), "Tabs/Honor")->GetComponent<Ui::UIToggle>()->SetValue(true);
    EXPECT_TRUE(Active(mall->GetGameObject(), "Panels/Honor"));
    EXPECT_FALSE(Active(mall->GetGameObject(), "Panels/Prop"));
    EXPECT_EQ(At(mall->GetGameObject(), "Panels/Honor/Table")->GetTransform().ChildCount(), 8);
    mall->OnCloseButtonClick();
    EXPECT_FALSE(Windows().IsWindowVisible(MallButtonEvents::c_WindowName));
}

TEST_F(MallTest, TheToolShopListsTheLobbysSlotsAndOffersOnlyThoseLeftToBuy)
{
    // The middle slot has nothing left, which makes it the sold-out one; the other two can be
    // bought.
    Slots({{40101, 3, 20, 2}, {3003, 1, 150, 0}, {104, 5, 30, 1}});
    MallButtonEvents* mall = OpenMall(static_cast<std::int32_t>(MallTypeEnum::PROP));
    ASSERT_NE(mall, nullptr);
    auto* shop = Panel<PropMallManager>(*mall, "Panels/Prop");
    ASSERT_NE(shop, nullptr);
    // Each enabling of the tool shop asks for its list.
    const auto asked = Recorder().Of(LogicTopics::GeRequestShopInfo);
    ASSERT_FALSE(asked.empty());
    for (const RecordedEvent* request : asked)
        EXPECT_EQ(request->Arg<std::int32_t>(0), 1);
    EXPECT_EQ(Printed(mall->GetGameObject(), "Panels/Prop/Diamond/Label"), "500");

    // The role's tables are already filled, so a shop that did not compare the type would list
    // them here.
    ListArrives(5);
    EXPECT_TRUE(shop->StoreDic().empty()) << "another shop's list";
    ListArrives(1);
    ASSERT_EQ(shop->StoreDic().size(), 3u);
    Engine::GameObject& first = Cell(shop->StoreDic(), 0);
    // The cell is named by its slot in five digits, and the tap paths below find the cells by that
    // name.
    EXPECT_EQ(first.Name(), "00000");
    EXPECT_EQ(Printed(first, "name"), "Training Manual");
    EXPECT_EQ(Printed(first, "Price/Label"), "20");
    EXPECT_FALSE(Active(first, "SellOut"));
    Engine::GameObject& soldOut = Cell(shop->StoreDic(), 1);
    EXPECT_TRUE(Active(soldOut, "SellOut"));
    EXPECT_TRUE(Active(soldOut, "Matte"));
    RunFrames(1);

    // The tap itself has to land. Otherwise an empty offer list would prove a missed cell and not
    // a refused slot.
    ASSERT_TRUE(Tap("Mall(Clone)/Panels/Prop/Table/00001/Price"));
    EXPECT_TRUE(m_Popup->Offers.empty()) << "a sold-out slot offers nothing";
    ASSERT_TRUE(Tap("Mall(Clone)/Panels/Prop/Table/00000/Price"));
    // One offer in all, so the tap on the sold-out cell left nothing behind either.
    EXPECT_EQ(m_Popup->Offers, std::vector<std::string>{"40101@20 type 1 slot 0"});
    Windows().HideWindowByName("ItemProperty");

    // Shown again with a shorter list: the extra cell keeps its earlier
    // contents but belongs to no slot, so a tap on it offers nothing.
    Windows().HideWindowByName(MallButtonEvents::c_WindowName);
    Slots({{40101, 3, 20, 2}});
    // The same object as before, so the old cells are still in the table when the shorter list
    // arrives.
    ASSERT_EQ(OpenMall(static_cast<std::int32_t>(MallTypeEnum::PROP)), mall);
    ListArrives(1);
    EXPECT_EQ(shop->StoreDic().size(), 1u);
    // Slot 2 held item 104, the Relive Stone. Its cell stays visible with that name, while
    // StoreDic no longer lists it.
    EXPECT_TRUE(Active(mall->GetGameObject(), "Panels/Prop/Table/00002"));
    EXPECT_EQ(Printed(mall->GetGameObject(), "Panels/Prop/Table/00002/name"), "Relive Stone");
    // The offer from the first showing is still recorded and would hide what the next tap does.
    m_Popup->Offers.clear();
    RunFrames(1);
    ASSERT_TRUE(Tap("Mall(Clone)/Panels/Prop/Table/00002/Price"));
    EXPECT_TRUE(m_Popup->Offers.empty());
}

TEST_F(MallTest, APurchaseResultRepaintsFromTheRolesTablesAndAVipGiftShowsItsContents)
{
    MallButtonEvents* mall = OpenMall(static_cast<std::int32_t>(MallTypeEnum::PROP));
    ASSERT_NE(mall, nullptr);
    // The VIP tab shows the gift panel; its slots hold VipShop ids.
    At(mall->GetGameObject(), "Tabs/Vip")->GetComponent<Ui::UIToggle>()->SetValue(true);
    auto* gifts = Panel<VIPMallManager>(*mall, "Panels/Vip");
    ASSERT_NE(gifts, nullptr);
    EXPECT_FALSE(Active(mall->GetGameObject(), "Panels/Prop"));
    // The first numbers are gift ids, not item ids. Gift 1 is sold out and gift 2 can be bought
    // once, for 300.
    Slots({{1, 1, 100, 0}, {2, 1, 300, 1}});
    ListArrives(5);
    ASSERT_EQ(gifts->StoreDic().size(), 2u);
    Engine::GameObject& gift = Cell(gifts->StoreDic(), 1);
    // Text 1441 is "Gift {0}", filled with the gift's id.
    EXPECT_EQ(Printed(gift, "name"), "Gift 2");
    EXPECT_EQ(Printed(gift, "kuang/Limit"), "1");
    RunFrames(1);

    // The gift shop asks the lobby at once, with the cell's slot.
    Recorder().Clear();
    ASSERT_TRUE(Tap("Mall(Clone)/Panels/Vip/Table/00001/Price"));
    const auto bought = Recorder().Of(LogicTopics::GeNewBuyItem);
    ASSERT_EQ(bought.size(), 1u);
    // The request carries the slot, then 0, then the shop type 5. The slot is counted from 0, so
    // the second cell sends 1.
    EXPECT_EQ(bought[0]->Arg<std::int32_t>(0), 1);
    EXPECT_EQ(bought[0]->Arg<std::int32_t>(1), 0);
    EXPECT_EQ(bought[0]->Arg<std::int32_t>(2), 5);
    // A sold-out gift asks too: the lobby checks what is left.
    Recorder().Clear();
    EXPECT_TRUE(Active(Cell(gifts->StoreDic(), 0), "SellOut"));
    // Differs from the tool shop, which stops a sold-out slot on its own side.
    ASSERT_TRUE(Tap("Mall(Clone)/Panels/Vip/Table/00000/Price"));
    const auto soldOut = Recorder().Of(LogicTopics::GeNewBuyItem);
    ASSERT_EQ(soldOut.size(), 1u);
    EXPECT_EQ(soldOut[0]->Arg<std::int32_t>(0), 0);

    // A refusal tips its code and changes nothing.
    Recorder().Clear();
    // Code 5 shows text 4105. No pop-up is asked about here, just the tip and the unchanged cell.
    Publish(GfxTopics::GeNewBuyItemResult, std::int32_t{5}, std::int32_t{0}, std::int32_t{0});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T4105"});
    EXPECT_FALSE(Active(gift, "SellOut"));

    // The lobby client recorded the slot's purchases left before its result.
    Recorder().Clear();
    // The table is changed before the result is published, because the cell is repainted from the
    // table and the result does not say how many are left.
    ChangeRole([](RoleInfo& role) { role.m_BuyTimes[1] = 0; });
    Publish(GfxTopics::GeNewBuyItemResult, std::int32_t{0}, std::int32_t{1}, std::int32_t{0});
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1425"});
    // The reference taken before the purchase still points to the painted cell, so the result
    // updates the cell in place.
    EXPECT_TRUE(Active(gift, "SellOut"));
    EXPECT_EQ(Printed(gift, "kuang/Limit"), "0");
    // A rogue gets the rogue list of the gift's drop record.
    EXPECT_TRUE(Windows().IsWindowVisible(UIGetNewItems::c_WindowName));
    auto* items = Windows().GetWindowGoByName(UIGetNewItems::c_WindowName)->GetComponent<UIGetNewItems>();
    ASSERT_NE(items, nullptr);
    // Four rogue items (3001, 2001, 3003, 3005) then money and experience.
    EXPECT_EQ(items->CellCount(), 6u);
}

// ---- the rank list

class RecordedProperty final : public IShowRoleProperty {
public:
    bool InitUI(Engine::GameObject&, const MechaInfo&, const CharacterProperty&) override
    {
        ++Calls;
        return true;
    }
    int Calls = 0;
};

// Runs the rank list for a player with id 42 in corps 900, the two ids the boards compare to mark
// the player's own row.
class RankListTest : public ShopsFixture {
protected:
    void SetUp() override
    {
        ShopsFixture::SetUp();
        UseRows("3402\tRankingList\tUI/Rank/RankingList\t\t\t\t\ttrue\ttrue\t\t-1\t\t2\n"
                "660\tShowRoleProperty\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t\n");
        Texts({}, "6000\tOffline\n");
        // Hero names such as "Warrior" come from the sample file, not from a string here.
        std::ifstream heroes(ClientSourcePath("/data/sample/Public/PlayerConfig.txt"));
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        RoleInfo& role = EnterRole();
        role.m_Guid = 42;
        role.Social().m_Corps.Guid = 900;
        // The wiring points to a member of this fixture, so TearDown has to undo it before the
        // fixture is destroyed.
        Environment::Instance().ShowRoleProperty.Wire(&m_Property);
    }
    void TearDown() override
    {
        Environment::Instance().ShowRoleProperty.Unwire();
        ShopsFixture::TearDown();
    }
    // No frame is run after showing, so the request for the first page is already recorded when
    // this returns.
    RankingListManager* Open()
    {
        Windows().ShowWindowByName(RankingListManager::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(RankingListManager::c_WindowName);
        return object ? object->GetComponent<RankingListManager>() : nullptr;
    }
    // Written as board, first and last rank: "1:1-10" is page one of the fighting-score board, and
    // 2 stands for the level board.
    std::vector<std::string> Requests()
    {
        std::vector<std::string> pages;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeRequestRankList))
            pages.push_back(std::to_string(static_cast<int>(event->Arg<RankListType>(0))) + ":" +
                            std::to_string(event->Arg<std::int32_t>(1)) + "-" +
                            std::to_string(event->Arg<std::int32_t>(2)));
        return pages;
    }
    // The answer's entries as the lobby client stores them; ranks from `first`.
    static void LevelAnswer(std::vector<std::uint64_t> guids, int first = 1)
    {
        ChangeRole([&](RoleInfo& role) {
            role.Social().m_LevelRankInfo.clear();
            // Entry 0 is the player's own and gets rank 7, apart from the board. The rest count up
            // from `first`: with 1, entry 1 has rank 1 and entry 4 has rank 4. The names carry
            // colour markup to show that it is printed and not applied.
            for (std::size_t i = 0; i < guids.size(); ++i)
                role.Social().m_LevelRankInfo.push_back({i == 0 ? 7 : first + static_cast<int>(i) - 1, guids[i],
                                                         "P[ff0000]" + std::to_string(guids[i]), 2, 30});
        });
        Publish(GfxTopics::QueryLevelRankResult, std::int32_t{1}, std::int32_t{10});
    }
    static std::vector<RankItem*> Rows(RankingListManager& window, int table)
    {
        std::vector<RankItem*> rows;
        // Table children without a RankItem are passed over, so the indices used by the tests
        // count rows alone.
        for (Engine::Transform* child : window.Table(table)->GetTransform().Children())
            if (auto* item = child->GetGameObject().GetComponent<RankItem>())
                rows.push_back(item);
        return rows;
    }

    // Its call count has to be reset between cases that share one test.
    RecordedProperty m_Property;
};

TEST_F(RankListTest, PagesFillTheBoardsAndTheOwnEntryFillsTheBars)
{
    RankingListManager* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Requests(), std::vector<std::string>{"1:1-10"}) << "the first tab's first page";
    // A fighting-score answer of the player's own entry alone changes nothing.
    ChangeRole([](RoleInfo& role) { role.Social().m_FightScoreRankInfo = {{9, 42, "Ann", 1, 1234567890123ULL}}; });
    Publish(GfxTopics::QueryFightscoreRankResult, std::int32_t{1}, std::int32_t{10});
    EXPECT_TRUE(Rows(*window, 0).empty());
    EXPECT_FALSE(window->CurrentButton()->isInit);
    EXPECT_TRUE(window->CurrentButton()->strs.empty());
    EXPECT_EQ(window->CurrentButton()->end, 1);
    // With one row after it the table fills and the own entry fills the bars.
    ChangeRole([](RoleInfo& role) {
        role.Social().m_FightScoreRankInfo = {{9, 42, "Ann", 1, 1234567890123ULL}, {1, 77, "Bo", 2, 5ULL}};
    });
    Publish(GfxTopics::QueryFightscoreRankResult, std::int32_t{1}, std::int32_t{10});
    EXPECT_EQ(Rows(*window, 0).size(), 1u);
    EXPECT_TRUE(window->CurrentButton()->isInit);
    // `end` is the next rank to ask for: it starts at 1 and grows by the rows added, here one.
    EXPECT_EQ(window->CurrentButton()->end, 2);
    // Rank, name, hero name and score. The score is larger than 32 bits can hold and has to print
    // in full.
    EXPECT_EQ(window->CurrentButton()->strs, (std::vector<std::string>{"9", "Ann", "Warrior", "1234567890123"}));
    // The bar is filled while it is hidden, so its text is right whenever it is shown.
    EXPECT_FALSE(window->TopMyself()->ActiveSelf());
    EXPECT_EQ(Printed(*window->TopMyself(), "Score"), "1234567890123");

    // The level tab: the first page, then an answer of 11 entries.
    Recorder().Clear();
    ASSERT_TRUE(Tap("RankingList(Clone)/Tabs/Tab1"));
    EXPECT_EQ(Requests(), std::vector<std::string>{"2:1-10"});
    std::vector<std::uint64_t> guids{42};
    // Ten ids after the own entry make 11 entries and thus 10 rows.
    for (std::uint64_t g = 100; g < 110; ++g)
        guids.push_back(g);
    // Entry 4 becomes row 3, because entry 0 is no row. The player is then on the board at rank 4
    // as well as in the bars.
    guids[4] = 42;  // the player's own row on the board
    LevelAnswer(guids);
    const std::vector<RankItem*> rows = Rows(*window, 1);
    ASSERT_EQ(rows.size(), 10u);
    // 1 + 10 rows, which is where the next page begins.
    EXPECT_EQ(window->CurrentButton()->end, 11);
    // Ranks 1 to 3 show medals instead of numbers; rank 4 its number.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const std::vector<Ui::UISprite*> flags = rows[static_cast<std::size_t>(i)]->Flags();
        // Row i shows flag i and no other: rank 1 the first medal, rank 3 the third. For i = 3 no
        // flag matches, so the number is printed.
        for (int f = 0; f < 3; ++f)
            EXPECT_EQ(flags[static_cast<std::size_t>(f)]->GetGameObject().ActiveSelf(), f == i);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)]->Labels()[0]->Text(), i < 3 ? "" : "4");
    }
    // The name prints as sent: markup in it is text.
    EXPECT_EQ(rows[0]->Labels()[1]->PrintedText(), "P[ff0000]100");
    EXPECT_EQ(rows[0]->nickname, "P[ff0000]100");
    EXPECT_TRUE(rows[3]->isMe);
    EXPECT_FALSE(rows[2]->isMe);

    // Two drags within 5 s ask for one page; after the cool-down another.
    Recorder().Clear();
    window->Scroll(1)->OnDragFinished().Invoke();
    window->Scroll(1)->OnDragFinished().Invoke();
    // The request starts at `end`, 11, and reaches 20 further to 31. The second drag falls inside
    // the cool-down and is dropped.
    EXPECT_EQ(Requests(), std::vector<std::string>{"2:11-31"});
    // 320 frames of 0.016 s make 5.12 s, just past the 5 s cool-down.
    RunFrames(320, 0.016f);
    window->Scroll(1)->OnDragFinished().Invoke();
    EXPECT_EQ(Requests().size(), 2u);

    // Back to a tab that holds rows: no request, its bars' texts again.
    Recorder().Clear();
    ASSERT_TRUE(Tap("RankingList(Clone)/Tabs/Tab0"));
    // The tab was marked as filled by its first answer, which is what spares it the request.
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(Printed(*window->TopMyself(), "Name"), "Ann");

    // An answer for a board that is not the selected tab's is ignored.
    LevelAnswer({42, 200, 201});
    EXPECT_EQ(Rows(*window, 1).size(), 10u);
}

TEST_F(RankListTest, TheCorpsBoardMarksThePlayersCorpsAndAnOwnEntryWithoutIdLeavesTheBars)
{
    RankingListManager* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Tap("RankingList(Clone)/Tabs/Tab2"));
    ChangeRole([](RoleInfo& role) {
        // The own corps comes first for the bars and again as the last entry, where it is a row of
        // the board.
        role.Social().m_CorpsRankInfo = {
            {5, 900, "Mine", 3, 800}, {1, 901, "Other", 9, 5000}, {5, 900, "Mine", 3, 800}};
    });
    Publish(GfxTopics::QueryCorpsRankResult, std::int32_t{1}, std::int32_t{10});
    const std::vector<RankItem*> rows = Rows(*window, 2);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0]->isMe);
    // The corps board compares with the role's corps id 900 and not with the player's id 42.
    EXPECT_TRUE(rows[1]->isMe);
    EXPECT_EQ(Printed(*window->TopMyself(), "Name"), "Mine");
    // An own entry of id 0 leaves the bars as they were.
    ChangeRole([](RoleInfo& role) { role.Social().m_CorpsRankInfo = {{0, 0, "None", 0, 0}}; });
    Publish(GfxTopics::QueryCorpsRankResult, std::int32_t{1}, std::int32_t{10});
    EXPECT_EQ(Printed(*window->TopMyself(), "Name"), "Mine");
    // Hiding the window resets every tab.
    Windows().HideWindowByName(RankingListManager::c_WindowName);
    // The selected tab can still be read after hiding, and it is back in the state it had before
    // any answer.
    EXPECT_FALSE(window->CurrentButton()->isInit);
    EXPECT_EQ(window->CurrentButton()->end, 1);
}

TEST_F(RankListTest, PlayerDetailsOpenThePropertyWindowAndTheirHintAlwaysComesDown)
{
    RankingListManager* window = Open();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(Tap("RankingList(Clone)/Tabs/Tab1"));
    LevelAnswer({42, 100, 101});
    // The own entry 42 makes no row, so index 1 is player 101.
    RankItem* row = Rows(*window, 1).at(1);
    // Reads the latest hint and tells "never touched" from "taken down", so a look-up that showed
    // no hint at all cannot pass as hidden.
    auto waitHint = [&] {
        const auto hints = Recorder().Of(GfxTopics::GeWaitHint);
        return hints.empty() ? std::string("untouched") : hints.back()->Arg<bool>(0) ? "shown" : "hidden";
    };
    auto mecha = std::make_shared<const MechaInfo>(1);
    // Whatever the outcome, the hint has to be gone in the end; the outcomes differ in the tip and
    // in whether the details window is filled and shown.
    struct Case {
        const char* name;
        std::int32_t result;  // -1: no answer, the time-out
        const char* tip;
        int filled;
    };
    const Case cases[] = {
        {"found", 0, nullptr, 1},
        {"offline: text 6000", 20, "Offline", 0},
        {"another code", 8, nullptr, 0},
        {"no answer within 10 s", -1, nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Recorder().Clear();
        m_Property.Calls = 0;
        // Hidden at the start of a case, so the window left open by the "found" case does not
        // count for the next.
        Windows().HideWindowByName("ShowRoleProperty");
        // The row pointer stays in use over all cases, as nothing in the loop sends a new board
        // answer.
        window->OnLookInfoClick(*row);
        const auto asked = Recorder().Of(LogicTopics::GeRequestUserInfo);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]->Arg<std::uint64_t>(0), 101u);
        EXPECT_EQ(asked[0]->Arg<std::string>(1), "P[ff0000]101");
        EXPECT_EQ(waitHint(), "shown");
        // The same character data goes out with the failure codes too, so the code alone must keep
        // the window closed. With no answer, 700 frames of 0.016 s make 11.2 s and pass the 10 s
        // limit.
        if (c.result >= 0)
            Publish(GfxTopics::GeRequestUserInfoResult, c.result, std::shared_ptr<const MechaInfo>(mecha),
                    CharacterProperty());
        else
            RunFrames(700, 0.016f);
        EXPECT_EQ(waitHint(), "hidden");
        EXPECT_FALSE(window->WaitingForDetails());
        EXPECT_EQ(m_Property.Calls, c.filled);
        // The window is expected to be visible in exactly the case that filled it.
        EXPECT_EQ(Windows().IsWindowVisible("ShowRoleProperty"), c.filled == 1);
        const auto tips = Recorder().Of(GfxTopics::GeScreenTipInvoke);
        // Code 20 has a tip; code 8 and the time-out end without one.
        EXPECT_EQ(tips.size(), c.tip ? 1u : 0u);
        if (c.tip && !tips.empty()) {
            EXPECT_EQ(tips[0]->Arg<std::string>(0), c.tip);
        }
    }
}

}
}
