// The exchange store "Store": its templates, the goods a currency lists with
// their price ladders and sold-out marks, taps that open the item pop-up (or
// nothing), the results of purchases and refreshes, the refresh dialog, the
// owned amount, and the main city's switch.

#include <gtest/gtest.h>

#include <any>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UISprite.h"
#include "ShopsFixture.h"
#include "frontend/bag/ItemPropertyExchangeTarget.h"
#include "frontend/shops/Store.h"
#include "frontend/shops/TiliBuy.h"

namespace FrontendTests {
namespace {

using R = GeneralOperationResult;

// The item pop-up as the store sees it: what it was asked to offer.
class OfferedGoods final : public ItemPropertyExchangeTarget {
public:
    // Keeps six of the ten arguments of one call. ShopType and Index start at -1, a value the
    // tests never expect, so a check for 0 shows that the store really passed 0.
    struct Offer {
        std::string Sprite;
        int Good = 0;
        int Item = 0;
        int Price = 0;
        int ShopType = -1;
        int Index = -1;
    };
    // The store's goods arrive through the other overload, so a call here is ignored and leaves
    // Offers empty.
    void SetItemProperty(int, int, int, int, bool, bool) override { }
    // The argument named currency lands in Offer::Price: the ladder test compares it with 500, 10
    // and 20, not with a currency id such as 101. The unnamed arguments are dropped, so no test
    // here can check them.
    void ExchangeGoodsSetItemProperty(const std::string& sprite, int exchangedid, int itemid, int, int, int,
                                      int currency, bool, int shopType, int index) override
    {
        Offers.push_back({sprite, exchangedid, itemid, currency, shopType, index});
    }
    std::vector<Offer> Offers;
};

// Price is a ladder with one entry per purchase of the day, and the last entry repeats when
// DayLimit is longer: good 3 costs 10, 20, 20, 20. A DayLimit of 0 means no limit. Currency
// decides which store lists the good, so 101 lists 1, 2, 3, 4 and 6, and 102 lists only 5. Adding
// or moving a row changes the lists the tests compare in full.
constexpr const char* c_Goods = "Id\tItemID\tDayLimit\tPrice\tItemNum\tCurrency\n"
                                "1\t104\t0\t500\t1\t101\n"        // no limit
                                "2\t40101\t2\t10,20\t3\t101\n"    // a limit of 2, two prices
                                "3\t40102\t4\t10,20\t1\t101\n"    // a limit of 4, two prices
                                "4\t3003\t1\t150\t1\t101\n"       // once a day
                                "5\t2001\t5\t30\t5\t102\n"        // diamonds
                                "6\t99999\t1\t7\t1\t101\n";       // no item row

// Fixture for the store window. It loads the tables first and plants a recording pop-up in the
// place of the real one, so that a tap on a good can be checked by what it offered. Tests open the
// store through OpenOn and then drive it by published topics and taps.
class StoreTest : public ShopsFixture {
protected:
    void SetUp() override
    {
        ShopsFixture::SetUp();
        UseRows("3400\tStore\tUI/Store/Store\t\t\t\t\ttrue\t\t\t0\t1\t2\n"
                "7\tItemProperty\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t3\n"
                "665\tItemSourceTips\tUI/Fixture/PlainToolkitWindow\t\t\t\t\t\t\t\t0\t1\t3\n");
        // Listed ids read as T and the number, which is why later expectations look like T1000. Id
        // 1006 needs a placeholder because the refresh dialog prints its price through it.
        Texts({123, 140, 157, 1000, 1001, 1002, 1003, 1005, 1805}, "1006\tRefresh for {0}?\n");
        std::istringstream goods(c_Goods);
        StoreConfigProvider::Instance().Load(&goods);
        RoleInfo& role = EnterRole();
        // This is the owned amount of currency 101. It covers the dearest good, 500, so every
        // price starts affordable, and the colour test later drops it to 300 to cross that one
        // price.
        role.m_Money = 1000;
        role.m_Gold = 40;
        Engine::GameObject* popup = Windows().TryGetWindowGameObject("ItemProperty");
        // A fatal failure in SetUp keeps the test body from running, so the tests use m_Popup
        // without a null check.
        ASSERT_NE(popup, nullptr);
        m_Popup = popup->AddComponent<OfferedGoods>();
    }
    // The store loaded hidden, switched to a currency as the NPC does, then shown.
    Store* OpenOn(std::int32_t currency, const std::string& sprite = "coin")
    {
        // A null return covers both a window that did not load and one without a Store component;
        // callers assert on it before going on.
        Engine::GameObject* object = Windows().TryGetWindowGameObject(Store::c_WindowName);
        Store* store = object ? object->GetComponent<Store>() : nullptr;
        if (!store)
            return nullptr;
        EXPECT_TRUE(StoreSwitch::Instance().ChangeStore(*object, currency, sprite));
        Windows().ShowWindowByName(Store::c_WindowName);
        // The owned amount is painted during a frame, so callers can read the labels at once.
        RunFrames(1);
        return store;
    }
    // The good must be listed by the current currency: at() throws for an id that is not in the
    // dictionary, and the cell's object is dereferenced without a check.
    static Engine::GameObject& Cell(Store& store, int good)
    {
        return *store.StoreDic().at(good).go.Get();
    }
    std::string CellPath(int good) { return "Store(Clone)/sp_heikuang/ScrollView/Grid/" + FiveDigits(good); }
    // Pads with zeros to match the cell names, so 2 becomes 00002. Ids must have at most five
    // digits.
    static std::string FiveDigits(int good)
    {
        std::string name = std::to_string(good);
        return std::string(5 - name.size(), '0') + name;
    }
    // Reads the requests the store sent to the logic side since the last Recorder().Clear(), in
    // sending order. The topic of the same name in GfxTopics runs the other way and carries the
    // counts back.
    std::vector<std::int32_t> SyncRequests()
    {
        std::vector<std::int32_t> currencies;
        for (const RecordedEvent* event : Recorder().Of(LogicTopics::GeSyncExchanges))
            currencies.push_back(event->Arg<std::int32_t>(0));
        return currencies;
    }
    // Plays the lobby's answer to a purchase in currency 101. The false marks a purchase; the same
    // topic with true is the answer to a refresh.
    void Bought(int good, int count)
    {
        Publish(GfxTopics::GeExchangeGoods, std::int32_t{101}, false, R::LC_Succeed, std::int32_t{good},
                std::int32_t{count});
    }

    // Owned by the pop-up's game object, and set anew by SetUp for each test.
    OfferedGoods* m_Popup = nullptr;
};

TEST_F(StoreTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // The check returns its complaints as strings, so comparing with an empty list prints them
    // when it fails.
    EXPECT_EQ(CheckWindowTemplate<Store>("UI/Store/Store"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<TiliBuy>("UI/Shop/TiliBuy"), std::vector<std::string>{});
    Engine::GameObject* cell = LoadTemplate(Store::c_CellTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<Ui::UIButton>(), nullptr);
    // The cell is a template of its own, outside the window's, so its children are looked up here
    // one by one.
    for (const char* path :
         {"name", "kuang", "kuang/Texture", "kuang/Limit", "Price/Label", "Price/Currency", "SellOut", "Matte"})
        EXPECT_NE(cell->GetTransform().Find(path), nullptr) << path;
}

TEST_F(StoreTest, ANpcsCurrencyListsItsGoodsAtFullCountAndAsksForTheDaysCounts)
{
    Store* store = OpenOn(101, "coin");
    ASSERT_NE(store, nullptr);
    EXPECT_EQ(store->CurrencyId(), 101);
    // Every good of the currency with a table row, named by its id; the one
    // without an item row is listed but unpainted.
    std::vector<int> goods;
    // The comparison below depends on the dictionary being walked in ascending id order.
    for (const auto& [id, info] : store->StoreDic())
        goods.push_back(id);
    EXPECT_EQ(goods, (std::vector<int>{1, 2, 3, 4, 6}));
    EXPECT_EQ(Cell(*store, 2).Name(), "00002");
    EXPECT_EQ(Printed(Cell(*store, 2), "name"), "Training Manual");
    // Despite the child's name, this label shows ItemNum, the 3 pieces one purchase gives, and not
    // the day limit, which is 2 for this good.
    EXPECT_EQ(Printed(Cell(*store, 2), "kuang/Limit"), "3");
    EXPECT_EQ(At(Cell(*store, 2), "Price/Currency")->GetComponent<Ui::UISprite>()->SpriteName(), "coin");
    auto* seacher = At(store->GetGameObject(), "suipian/Seacher")->GetComponent<Ui::UIButton>();
    EXPECT_EQ(seacher->NormalSprite(), "coin");
    // The role's cached counts for the currency, then the server's state.
    EXPECT_EQ(SyncRequests(), (std::vector<std::int32_t>{101, 0}));
    EXPECT_EQ(Hint(), "hidden");
    // The owned money shows from the first frame.
    EXPECT_EQ(Printed(store->GetGameObject(), "suipian/Label"), "1000");

    // Opened again on the same currency: the same goods, only the server is asked.
    Recorder().Clear();
    // Leaves one of good 2's two purchases. If opening the same currency again rebuilt the list,
    // the count checked below would be back at 2.
    Bought(2, 1);
    EXPECT_TRUE(StoreSwitch::Instance().ChangeStore(store->GetGameObject(), 101, "coin"));
    EXPECT_EQ(SyncRequests(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 1);

    // Diamonds list one good: the cells left over are hidden.
    EXPECT_TRUE(StoreSwitch::Instance().ChangeStore(store->GetGameObject(), 102, "gem"));
    ASSERT_EQ(store->StoreDic().size(), 1u);
    int shown = 0;
    // The grid keeps the cells of the five goods shown before and switches them off, so the test
    // counts active children and not children.
    for (Engine::Transform* child : At(store->GetGameObject(), "sp_heikuang/ScrollView/Grid")->GetTransform().Children())
        shown += child->GetGameObject().ActiveSelf() ? 1 : 0;
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Cell(*store, 5).Name(), "00005");
}

TEST_F(StoreTest, EachGoodsLabelSoldOutMarkAndPopUpPriceFollowOneLadder)
{
    Store* store = OpenOn(101);
    ASSERT_NE(store, nullptr);
    struct Case {
        const char* name;
        int good;
        int bought;
        const char* label;
        bool soldOut;
        int offered;  // the pop-up's price; -1 when a tap opens nothing
    };
    // The expected price is the ladder entry at the bought count, held at the last entry. Good 3
    // with 2 bought would want entry 2, but the ladder ends at entry 1, so it costs 20 with 2
    // purchases left. Sold out is decided by the limit alone: the same good still sells at 3
    // bought and stops at 4.
    const Case cases[] = {
        {"no day limit, bought often", 1, 9, "500", false, 500},
        {"limit 2, first purchase", 2, 0, "10", false, 10},
        {"limit 2, second purchase", 2, 1, "20", false, 20},
        {"limit 2, bought out: the last price, no pop-up", 2, 2, "20", true, -1},
        {"two prices, limit 4: the third purchase costs the last", 3, 2, "20", false, 20},
        {"two prices, limit 4: so does the fourth", 3, 3, "20", false, 20},
        {"two prices, limit 4: bought out", 3, 4, "20", true, -1},
        {"a cached count above the limit", 4, 3, "150", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A sync replaces the good's count and does not add to it, so the cases for one good do
        // not build on each other.
        Publish(GfxTopics::GeSyncExchanges, std::int32_t{101}, std::vector<std::int32_t>{c.good},
                std::vector<std::int32_t>{c.bought});
        Engine::GameObject& cell = Cell(*store, c.good);
        EXPECT_EQ(Printed(cell, "Price/Label"), c.label);
        EXPECT_EQ(Active(cell, "SellOut"), c.soldOut);
        EXPECT_EQ(Active(cell, "Matte"), c.soldOut);
        // The last case has 3 bought against a limit of 1; the remaining count must stop at 0 and
        // not become -2.
        EXPECT_GE(store->StoreDic().at(c.good).CanBuyTime, 0);
        m_Popup->Offers.clear();
        // An earlier case may have left the pop-up open, which would spoil the visibility checks
        // below.
        Windows().HideWindowByName("ItemProperty");
        // The tap itself succeeds on a sold-out cell too, so an empty offer list means that the
        // store turned it down.
        ASSERT_TRUE(Tap(CellPath(c.good)));
        if (c.offered < 0) {
            EXPECT_TRUE(m_Popup->Offers.empty());
            EXPECT_FALSE(Windows().IsWindowVisible("ItemProperty"));
            continue;
        }
        ASSERT_EQ(m_Popup->Offers.size(), 1u);
        const OfferedGoods::Offer& offer = m_Popup->Offers.front();
        EXPECT_EQ(offer.Good, c.good);
        EXPECT_EQ(offer.Price, c.offered);
        EXPECT_EQ(offer.ShopType, 0);
        EXPECT_EQ(offer.Index, 0);
        EXPECT_TRUE(Windows().IsWindowVisible("ItemProperty"));
    }
    // A good without an item row offers nothing.
    m_Popup->Offers.clear();
    // Calls the click handler directly, without going through the input camera.
    store->StoreItemClick(Cell(*store, 6));
    EXPECT_TRUE(m_Popup->Offers.empty());
}

TEST_F(StoreTest, PurchaseAndRefreshResultsRepaintTheirCurrencyOnlyAndTipEachFailure)
{
    Store* store = OpenOn(101);
    ASSERT_NE(store, nullptr);
    Recorder().Clear();
    Bought(2, 1);
    // The tip joins text 1005, the item's name and the pieces received. X3 is the good's ItemNum,
    // not the purchase count of 1. Comparing the whole list also shows that there was just one
    // tip.
    EXPECT_EQ(Tips(), std::vector<std::string>{"T1005Training ManualX3"});
    EXPECT_EQ(Printed(Cell(*store, 2), "Price/Label"), "20");
    EXPECT_EQ(Hint(), "hidden");

    struct Failure {
        R result;
        const char* tip;
    };
    // Each failure is published with a count of 2, which would leave nothing to buy if it were
    // applied. The remaining count staying at 1 therefore shows that the result is checked before
    // the count is used.
    for (const Failure& f : {Failure{R::LC_Failure_CostError, "T1000"}, Failure{R::LC_Failure_LevelError, "T1002"},
                             Failure{R::LC_Failure_Overflow, "T1001"},
                             Failure{R::LC_Failuer_Bag_SpaceNotEnough, "T1805"},
                             Failure{R::LC_Failure_Unknown, "T1003"}}) {
        Recorder().Clear();
        Publish(GfxTopics::GeExchangeGoods, std::int32_t{101}, false, f.result, std::int32_t{2}, std::int32_t{2});
        EXPECT_EQ(Tips(), std::vector<std::string>{f.tip});
        EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 1) << "a failure changes no count";
    }

    // Another currency's result is not this store's.
    Recorder().Clear();
    // Names good 2, which this store does list, with a success and a count of 2. Only the currency
    // tells the store to ignore it.
    Publish(GfxTopics::GeExchangeGoods, std::int32_t{102}, false, R::LC_Succeed, std::int32_t{2}, std::int32_t{2});
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 1);

    // A refused refresh keeps every count and says why.
    Recorder().Clear();
    // The true marks a refresh, so good and count are 0. Unlike a failed purchase, a refused
    // refresh is told in a dialog and not in a tip.
    Publish(GfxTopics::GeExchangeGoods, std::int32_t{101}, true, R::LC_Failure_CostError, std::int32_t{0},
            std::int32_t{0});
    EXPECT_EQ(Dialogs(), std::vector<std::string>{"T123|T140"});
    EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 1);

    // The lobby's reset (currency 0) brings every good back to its full count.
    Publish(GfxTopics::GeRefreshExchangeNum, std::int32_t{101}, std::int32_t{2});
    EXPECT_EQ(store->RefreshNum(), 2);
    // Currency 0 stands for all currencies here, so a store showing 101 must accept it, while 102
    // above was ignored.
    Publish(GfxTopics::GeExchangeGoods, std::int32_t{0}, true, R::LC_Succeed, std::int32_t{0}, std::int32_t{0});
    Publish(GfxTopics::GeRefreshExchangeNum, std::int32_t{0}, std::int32_t{0});
    EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 2);
    EXPECT_EQ(store->RefreshNum(), 0);

    // Unequal lists and another currency's counts are skipped.
    Publish(GfxTopics::GeSyncExchanges, std::int32_t{101}, std::vector<std::int32_t>{2, 3},
            std::vector<std::int32_t>{2});
    // The skipped sync before this one had two goods and one count. Had either message been
    // applied to good 2, its 2 remaining purchases would have dropped to 0.
    Publish(GfxTopics::GeSyncExchanges, std::int32_t{102}, std::vector<std::int32_t>{2},
            std::vector<std::int32_t>{2});
    EXPECT_EQ(store->StoreDic().at(2).CanBuyTime, 2);
}

TEST_F(StoreTest, TheRefreshDialogPricesTheNextRefreshAndItsHintComesDownOnEveryEnd)
{
    Store* store = OpenOn(101);
    ASSERT_NE(store, nullptr);
    // With two refreshes done, the next one costs the 150 expected in the dialog's text.
    Publish(GfxTopics::GeRefreshExchangeNum, std::int32_t{101}, std::int32_t{2});
    Recorder().Clear();
    ASSERT_TRUE(Tap("Store(Clone)/RefreshButton"));
    const auto dialogs = Recorder().Of(GfxTopics::GeShowDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_EQ(dialogs[0]->Arg<std::string>(0), "Refresh for 150?");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(1), "") << "no button 0";
    EXPECT_EQ(dialogs[0]->Arg<std::string>(2), "T140");
    EXPECT_EQ(dialogs[0]->Arg<std::string>(3), "T157");
    // The test holds the dialog's callback and calls it in place of a button press. It may be
    // called again, even after the store has closed.
    auto answer = dialogs[0]->Arg<MyAction<std::int32_t>>(4);

    // Only button 1 refreshes.
    answer(2);
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRefreshExchanges).empty());
    answer(1);
    const auto refreshes = Recorder().Of(LogicTopics::GeRefreshExchanges);
    ASSERT_EQ(refreshes.size(), 1u);
    EXPECT_EQ(refreshes[0]->Arg<std::int32_t>(0), 101);
    EXPECT_EQ(Hint(), "shown");
    // Its answer takes the hint down ...
    Publish(GfxTopics::GeExchangeGoods, std::int32_t{101}, true, R::LC_Succeed, std::int32_t{0}, std::int32_t{0});
    EXPECT_EQ(Hint(), "hidden");
    // ... as does the link losing it, or the store closing.
    answer(1);
    // The failure carries the id of the request that was lost; with the refresh request's id the
    // store stops waiting.
    Publish(GfxTopics::GeLobbyRequestFailed, static_cast<std::int32_t>(JsonMessageID::RequestRefreshExchange));
    EXPECT_EQ(Hint(), "hidden");
    answer(1);
    ASSERT_TRUE(Tap("Store(Clone)/CloseButton"));
    EXPECT_FALSE(Windows().IsWindowVisible(Store::c_WindowName));
    EXPECT_EQ(Hint(), "hidden");
    // An answer after the store is gone reaches nothing.
    Engine::DestroyNow(&store->GetGameObject());
    answer(1);
    // The recorder was last cleared before the dialog opened, so the three earlier calls with 1
    // are all counted. The fourth came after the store was destroyed and must add nothing.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRefreshExchanges).size(), 3u);
}

TEST_F(StoreTest, PricesTurnRedWhenTheOwnedAmountDropsBelowThemAndNothingRepaintsWhileItStays)
{
    Store* store = OpenOn(101);
    ASSERT_NE(store, nullptr);
    // A baseline, since opening the store has already painted it.
    const int repaints = store->Repaints();
    RunFrames(5);
    EXPECT_EQ(store->Repaints(), repaints) << "an unchanged amount repaints nothing";
    auto colour = [&](int good) {
        return At(Cell(*store, good), "Price/Label")->GetComponent<Ui::UILabel>()->GetColor();
    };
    EXPECT_NE(colour(1).g, 0.0f) << "1000 covers 500";
    // 300 lies between the prices, below good 1's 500 and above good 2's 10, so one change shows
    // both colours.
    ChangeRole([](RoleInfo& role) { role.m_Money = 300; });
    RunFrames(1);
    // One more repaint than the baseline: the change is painted once, in the frame that notices
    // it.
    EXPECT_EQ(store->Repaints(), repaints + 1);
    // Red is told by the green channel: an unaffordable price has red 1 and green 0, while an
    // affordable one keeps some green.
    EXPECT_EQ(colour(1).r, 1.0f);
    EXPECT_EQ(colour(1).g, 0.0f);
    EXPECT_NE(colour(2).g, 0.0f) << "300 covers 10";
    EXPECT_EQ(Printed(store->GetGameObject(), "suipian/Label"), "300");
}

TEST_F(StoreTest, TheCurrencyButtonAsksWhereTheCurrencyComesFromAndTheSwitchNeedsAStore)
{
    Store* store = OpenOn(102);
    ASSERT_NE(store, nullptr);
    // Made with the city, hidden, as the window table makes it.
    ASSERT_NE(Windows().TryGetWindowGameObject("ItemSourceTips"), nullptr);
    Recorder().Clear();
    ASSERT_TRUE(Tap("Store(Clone)/suipian/Seacher"));
    const auto asked = Recorder().Of(GfxTopics::GeItemComeFrom);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 102);
    EXPECT_TRUE(Windows().IsWindowVisible("ItemSourceTips"));
    // The pop-up's object has no Store component, so the switch reports false and leaves the
    // currency unchanged for nobody.
    EXPECT_FALSE(StoreSwitch::Instance().ChangeStore(*Windows().GetWindowGoByName("ItemProperty"), 101, "coin"));
}

}
}
