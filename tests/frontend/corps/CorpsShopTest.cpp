// The corps shop page, hosted by a stand-in mall window: the refresh
// countdown and the listing asked again once at 0, another shop's listing,
// sold-out goods, a purchase that leaves none, a failure, cells reused at a
// second showing, the page without a corps, currency counted over every bag
// entry, the name colours by rank; and the cell template.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Corps/CorpsShopConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Shop/ShopConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/CorpsMallManager.h"

namespace FrontendTests {
namespace {

// Mall holds the shop pages; ItemProperty is the pop-up a click on a price opens, here with a
// recording component in place of the full one.
constexpr const char* c_ShopRows = "3399\tMall\tUI/Fixture/MallFixture\t\t\t\t\t\t\t\t-1\t\t\n"
                                   "3398\tItemProperty\tUI/Fixture/CorpsItemPropertyFixture\t\t\t\t\t\t\t\t-1\t\t\n";

// The item pop-up as the page calls it: through the pop-up's own interface.
class CorpsItemPropertyFixture final : public ItemPropertyExchangeTarget {
public:
    CorpsItemPropertyFixture() = default;
    // Copies the base part alone. There is nothing else to copy, as the record of calls is static.
    CorpsItemPropertyFixture(const CorpsItemPropertyFixture& other)
        : ItemPropertyExchangeTarget(other)
    { }
    // Records nothing, so a page that took this way in would leave Calls empty and fail the test.
    void SetItemProperty(int, int, int, int, bool, bool) override { }
    // Keeps six of the ten arguments. The three unnamed numbers and the flag are dropped, so the
    // tests say nothing about them.
    void ExchangeGoodsSetItemProperty(const std::string& sprite, int exchangeId, int itemId, int, int, int, int price,
                                      bool, int shopType, int index) override
    {
        Calls.push_back({sprite, exchangeId, itemId, price, shopType, index});
    }
    // The order of the fields has to match the braces in push_back above; most are plain ints, so
    // a swap would still compile.
    struct Call {
        std::string Sprite;
        int ExchangeId, ItemId, Price, ShopType, Index;
    };
    // Static, so a test can read the calls without finding the pop-up's component. It therefore
    // outlives a test and is cleared in SetUp.
    static inline std::vector<Call> Calls;
};

// Fixture for the shop page. Page shows the mall and runs the first frame, Listing plays the
// answer that fills the cells, and Cell and Printed then read what the page made of it. Before a
// listing there are no cells to look at.
class CorpsShopTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        // Registered before the windows are loaded below, so that the template can find the
        // component by its name.
        Engine::ComponentRegistry::Register<CorpsItemPropertyFixture>("CorpsItemPropertyFixture");
        CorpsItemPropertyFixture::Calls.clear();
        ResetAllDataTables();
        // The failure tips sit at 4100 plus the result code: code 7 reads 4107 and code 9 reads
        // 4109. 1425 is the tip after a good purchase.
        std::istringstream texts("Id\tString\n1425\tBought\n4107\tNot enough\n4109\tNo refreshes\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Items 3001 to 3005 have ranks 1 to 5 and go into slots 0 to 4, so each slot shows a
        // different name colour.
        std::istringstream items("ItemId\tItemName\tItemTrueName\tPropertyRank\n"
                                 "3001\tPlain\tp\t1\n3002\tLeaf\tl\t2\n3003\tSky\ts\t3\n3004\tRose\tr\t4\n"
                                 "3005\tSun\tu\t5\n");
        ItemConfigProvider::Instance().Load(&items);
        std::istringstream shops("Id\tRefreshCost\n4\t30\n");
        ShopConfigProvider::Instance().Load(&shops);
        // The corps page takes its refresh cost from here by corps level, so level 2 gives 15. The
        // other table's 30 belongs to shop 4, and the two differ so that a mix-up would show.
        std::istringstream corpsShops("Id\tShopLevel\tRefreshCostPopularity\n1\t2\t15\n");
        CorpsShopConfigProvider::Instance().Load(&corpsShops);
        UseRows(c_ShopRows);
        // Loaded hidden, as a scene loads its windows.
        for (const char* name : {"Mall", "ItemProperty"})
            Windows().TryGetWindowGameObject(name);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        role->Social().m_Corps.Guid = 77;
        role->Social().m_Corps.Level = 2;
        role->m_Reputation = 640;
        // The same item in two bag entries, 5 and 3. The honour page has to show 8; a count that
        // stopped at the first entry would show 5.
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(200007, 1, 5));
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(200007, 2, 3));
        for (int slot = 0; slot < 5; ++slot) {
            role->m_GoodsId[slot] = 3001 + slot;
            role->m_GoodsCount[slot] = 1;
            role->m_GoodsPrice[slot] = 100 + slot;
            // Slot 1 sold out, slot 3 down to its last one.
            role->m_BuyTimes[slot] = slot == 1 ? 0 : slot == 3 ? 1 : 2;
        }
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    Engine::GameObject* Mall()
    {
        Engine::GameObject* mall = Windows().TryGetWindowGameObject("Mall");
        Windows().ShowWindowByName("Mall");
        // The page asks in its first frame shown.
        RunFrames(1);
        return mall;
    }
    // Shows the mall on every call, so a second call stands for a second showing. Gives null when
    // the window, the page or its component is missing.
    CorpsMallManager* Page(const char* name = "CorpsPage")
    {
        Engine::GameObject* mall = Mall();
        Engine::Transform* page = mall ? mall->GetTransform().Find(name) : nullptr;
        return page ? page->GetGameObject().GetComponent<CorpsMallManager>() : nullptr;
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    static std::string Printed(Engine::Transform& root, const std::string& path)
    {
        Engine::Transform* node = root.Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    static Engine::Transform& PageRoot(CorpsMallManager& page) { return page.GetGameObject().GetTransform(); }
    // Null when the store has no entry for the index or the entry's object is gone.
    static Engine::Transform* Cell(CorpsMallManager& page, int index)
    {
        auto it = page.Store().find(index);
        return it == page.Store().end() || !it->second.go.Get() ? nullptr : &it->second.go.Get()->GetTransform();
    }
    // The parameter types fix what is published, so tests can pass plain numbers and still send a
    // 32-bit shop, 64-bit seconds and a 32-bit refresh count.
    void Listing(std::int32_t shop, std::uint64_t seconds, std::int32_t left)
    {
        Channel().Publish(GfxTopics::GeRequestShopInfoResult, shop, seconds, left);
    }
};

TEST_F(CorpsShopTest, TheListingCountsDownAndAsksAgainOnceAtZero)
{
    Recorder().Clear();
    CorpsMallManager* page = Page();
    ASSERT_NE(page, nullptr);
    auto asked = Recorder().Of(LogicTopics::GeRequestShopInfo);
    ASSERT_EQ(asked.size(), 1u);
    // The corps page asks for shop 6. A listing for another number has to be ignored, as the one
    // for shop 4 below shows.
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 6);
    EXPECT_EQ(Printed(PageRoot(*page), "RefreshCost"), "15") << "the corps level's cost";
    EXPECT_EQ(Printed(PageRoot(*page), "Currency"), "640");

    // 3725 seconds are 1 hour, 2 minutes and 5 seconds. One frame lasting a second then takes the
    // text to 1:02:04.
    Listing(6, 3725, 3);
    EXPECT_EQ(Printed(PageRoot(*page), "NextRefreshTime"), "1:02:05");
    EXPECT_EQ(Printed(PageRoot(*page), "RefreshLimit"), "3");
    EXPECT_EQ(page->Store().size(), 5u);
    RunFrames(1, 1.0f);
    EXPECT_EQ(Printed(PageRoot(*page), "NextRefreshTime"), "1:02:04");
    // Hours are not padded and do not turn into days: 7 stays "7" and 30 hours read "30:00:00".
    // Minutes and seconds have two digits.
    EXPECT_EQ(CorpsMallManager::TimeText(7 * 3600 + 5 * 60 + 9), "7:05:09");
    EXPECT_EQ(CorpsMallManager::TimeText(30 * 3600), "30:00:00");

    // Another shop's listing changes nothing.
    Listing(4, 10, 9);
    EXPECT_EQ(Printed(PageRoot(*page), "RefreshLimit"), "3");

    Listing(6, 2, 3);
    Recorder().Clear();
    // Ten frames of half a second make 5 seconds, while the countdown holds 2. It runs out with
    // several frames to spare, and these must not ask again while no answer has come.
    RunFrames(10, 0.5f);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestShopInfo).size(), 1u) << "once at 0";

    Recorder().Clear();
    PageRoot(*page).Find("Refresh")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    ASSERT_EQ(Recorder().Of(LogicTopics::GeRefreshShop).size(), 1u);
    // Code 9 is a refusal, so the page shows text 4109 as its one tip.
    Channel().Publish(GfxTopics::GeRefreshShopResult, std::int32_t(9));
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "No refreshes");
}

TEST_F(CorpsShopTest, GoodsShowTheirRankColourAndSoldOutGoodsIgnoreTheirPrice)
{
    CorpsMallManager* page = Page();
    ASSERT_NE(page, nullptr);
    Listing(6, 100, 1);
    const Engine::Color colours[] = {{1, 1, 1, 1},
                                     {0, 251 / 255.0f, 74 / 255.0f, 1},
                                     {65 / 255.0f, 192 / 255.0f, 1, 1},
                                     {1, 0, 1, 1},
                                     {1, 163 / 255.0f, 0, 1}};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(index);
        Engine::Transform* cell = Cell(*page, index);
        ASSERT_NE(cell, nullptr);
        auto* name = cell->Find("name")->GetGameObject().GetComponent<Ui::UILabel>();
        // Reads the colour from the first run of the printed name. It is dereferenced without a
        // check, so even the white of rank 1 has to be set explicitly.
        const Engine::Color colour = *name->Runs().front().Style.Color;
        // The tolerance is wider than one step of 1/255, about 0.004, so rounding to whole colour
        // bytes passes.
        EXPECT_NEAR(colour.r, colours[index].r, 0.01f);
        EXPECT_NEAR(colour.g, colours[index].g, 0.01f);
        EXPECT_NEAR(colour.b, colours[index].b, 0.01f);
        EXPECT_EQ(Printed(*cell, "Price/Label"), std::to_string(100 + index));
        // Slot 1 alone has no purchases left; slot 3 with its last one must look like the others.
        EXPECT_EQ(cell->Find("SellOut")->GetGameObject().ActiveSelf(), index == 1);
        EXPECT_EQ(cell->Find("Matte")->GetGameObject().ActiveSelf(), index == 1);
        EXPECT_EQ(cell->GetGameObject().Name(), "0000" + std::to_string(index));
    }
    Cell(*page, 1)->Find("Price")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    EXPECT_TRUE(CorpsItemPropertyFixture::Calls.empty()) << "sold out";
    // The last one left is still for sale.
    Cell(*page, 3)->Find("Price")->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    // One call after two clicks: the sold-out cell added none. Slot 3 gives item 3001 + 3 = 3004
    // at the price 100 + 3 = 103.
    ASSERT_EQ(CorpsItemPropertyFixture::Calls.size(), 1u);
    const auto& call = CorpsItemPropertyFixture::Calls[0];
    EXPECT_EQ(call.Sprite, "xiao-hao-wu-pin1");
    EXPECT_EQ(call.ItemId, 3004);
    EXPECT_EQ(call.Price, 103);
    EXPECT_EQ(call.ShopType, 6);
    EXPECT_EQ(call.Index, 3);
}

TEST_F(CorpsShopTest, APurchaseThatLeavesNoneSellsOutAndAFailureChangesNothing)
{
    CorpsMallManager* page = Page();
    ASSERT_NE(page, nullptr);
    Listing(6, 100, 1);
    {
        // The role changes before any result arrives, so the label tells when the page reads it
        // again: 640 after the failure, 540 after the purchase. The braces release the lock before
        // the results are published.
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->m_Reputation = 540;
    }
    Recorder().Clear();
    // Code 7 for slot 0 with none left. The count in a failed result must be ignored, or slot 0
    // would be marked sold out.
    Channel().Publish(GfxTopics::GeNewBuyItemResult, std::int32_t(7), std::int32_t(0), std::int32_t(0));
    auto tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "Not enough");
    EXPECT_FALSE(Cell(*page, 0)->Find("SellOut")->GetGameObject().ActiveSelf());
    EXPECT_EQ(Printed(PageRoot(*page), "Currency"), "640");

    Recorder().Clear();
    // Code 0 for slot 2 with none left: the cell, the page's store and the role's own record all
    // have to follow.
    Channel().Publish(GfxTopics::GeNewBuyItemResult, std::int32_t(0), std::int32_t(2), std::int32_t(0));
    tips = Recorder().Of(GfxTopics::GeScreenTipAligned);
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "Bought");
    EXPECT_TRUE(Cell(*page, 2)->Find("SellOut")->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->Store().at(2).CanBuyTime, 0);
    EXPECT_EQ(Printed(PageRoot(*page), "Currency"), "540") << "the amount after the purchase";
    LobbyClient::Instance().ReadRole([](const RoleInfo& role) {
        // The role keeps the count by slot, and 0 stays as an entry instead of being removed. The
        // ASSERT leaves just the lambda.
        const int* kept = role.m_ExchangeGoodsDic.Find(2);
        ASSERT_NE(kept, nullptr);
        EXPECT_EQ(*kept, 0);
    });
}

TEST_F(CorpsShopTest, ASecondShowingReusesTheCellsAndOtherShopsCountEveryBagEntry)
{
    CorpsMallManager* page = Page();
    ASSERT_NE(page, nullptr);
    Listing(6, 100, 1);
    Engine::Transform* table = PageRoot(*page).Find("ScrollView/Table");
    ASSERT_EQ(table->ChildCount(), 5);
    // The address is kept to prove that the second showing fills the same object, which the
    // unchanged child count alone would not.
    Engine::GameObject* first = &Cell(*page, 0)->GetGameObject();
    Windows().HideWindowByName("Mall");
    Page();
    Listing(6, 100, 1);
    EXPECT_EQ(table->ChildCount(), 5) << "no new cells";
    EXPECT_EQ(&Cell(*page, 0)->GetGameObject(), first);

    // The honour shop counts item 200007 over both bag entries.
    Engine::Transform* honour = Windows().TryGetWindowGameObject("Mall")->GetTransform().Find("HonorPage");
    honour->GetGameObject().SetActive(true);
    auto* honourPage = honour->GetGameObject().GetComponent<CorpsMallManager>();
    // Both labels are read straight after the page becomes active, with no frame and no listing in
    // between. 30 is the cost of shop 4.
    EXPECT_EQ(Printed(PageRoot(*honourPage), "Currency"), "8");
    EXPECT_EQ(Printed(PageRoot(*honourPage), "RefreshCost"), "30");
}

TEST_F(CorpsShopTest, WithoutACorpsTheCorpsPageLeavesTheCurrencyAlone)
{
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        // Guid 0 means no corps and is set before the page is shown. The level stays 2, so the
        // blank cost below comes from the missing corps and not from a missing table row.
        LobbyClient::Instance().CurrentRole()->Social().m_Corps.Guid = 0;
    }
    CorpsMallManager* page = Page();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Printed(PageRoot(*page), "Currency"), "");
    EXPECT_EQ(Printed(PageRoot(*page), "RefreshCost"), "");
}

TEST_F(CorpsShopTest, EveryPathTheShopPageLooksUpExists)
{
    EXPECT_TRUE(CheckWindowTemplate<CorpsMallManager>("UI/Fixture/MallFixture", "CorpsPage").empty());
    Engine::GameObject* cell = LoadTemplate(CorpsMallManager::c_CellPath);
    ASSERT_NE(cell, nullptr);
    // The cell is a template of its own, so the check of the page's window does not stand in for
    // it.
    for (const char* child :
         {"name", "Price", "Price/Label", "Price/Currency", "SellOut", "Matte", "kuang/Texture", "kuang/Limit"})
        EXPECT_NE(cell->GetTransform().Find(child), nullptr) << child;
}

}
}
