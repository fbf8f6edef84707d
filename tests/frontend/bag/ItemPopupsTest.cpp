// The item pop-up, the item-action pop-up with its number entry, and the
// item sources, each through its template and the window manager.

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <limits>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../GfxLogicBridge/Support/BridgeFixture.h"
#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "Common/DataTable/Shop/StoreConfigProvider.h"
#include "Common/Foundation/IActionQueue.h"
#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "frontend/bag/BagItemActions.h"
#include "frontend/bag/BagListCells.h"
#include "frontend/bag/CalculaterManage.h"
#include "frontend/bag/GodEquipManager.h"
#include "frontend/bag/ItemGetWay.h"
#include "frontend/bag/ItemGetWayManager.h"
#include "frontend/bag/ItemProperty.h"
#include "frontend/bag/ItemPropertyManager.h"
#include "frontend/bag/KnapsackItemManager.h"
#include "frontend/bag/UIItemSourceTips.h"
#include "frontend/toolkitui/ItemClick.h"
#include "frontend/toolkitui/QORUiRoot.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

using Ints = std::vector<std::int32_t>;

// Fixture for the item windows: it loads the window rows, texts and shops these tests rely on, and
// wraps the window manager, the event recorder and the UI driver in short helpers. Tests put a
// role in the lobby first, then open a window, act on it and read back labels, visibility and
// recorded messages.
class ItemPopupsTest : public BagFixture {
protected:
    void SetUp() override
    {
        // The base fixture has to be set up first; the rows, texts and shops below are then loaded
        // on top of it.
        BagFixture::SetUp();
        UseRows("7\tItemProperty\tUI/Bag/ItemProperty\t\t\t\t\t\t\t\t0\t1\t3\n"
                "667\tGodEquipUI\tUI/Bag/GodEquipUI\t\t\t\t\ttrue\t\t\t0\t1\t3\n"
                "3550\tKnapsackItemProperty\tUI/Bag/KnapsackItemProperty\t\t\t\t\t\t\t\t0\t1\t\n"
                "3551\tCalculaterUI\tUI/Bag/CalculaterUI\t\t\t\t\t\t\t\t0\t1\t\n"
                "3552\tItemGetWayUI\tUI/Bag/ItemGetWayUI\t\t\t\t\t\t\t\t0\t1\t\n"
                "665\tItemSourceTips\tUI/Bag/ItemSourceTips\t\t\t\t\t\t\t\t0\t1\t3\n");
        // These words are what the assertions compare against, such as "At your level" for id 170.
        // A changed string here has to be changed in the expectations too.
        std::istringstream texts("Id\tString\n46\tInlaid\n116\tWear\n121\tUpgrade\n152\tWorn\n153\tNot worn\n"
                                 "161\tCompare goods\n162\tGoods\n163\tNot enough\n170\tAt your level\n"
                                 "171\tNot here\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Three shops sell the same item 3004 at the same price and differ only in currency: 101,
        // 102 and 9000. The purchase test can therefore tell the currencies apart by the shop id
        // alone.
        std::istringstream stores("Id\tItemID\tPrice\tCurrency\n11\t3004\t100\t101\n12\t3004\t100\t102\n"
                                  "13\t3004\t100\t9000\n");
        StoreConfigProvider::Instance().Load(&stores);
    }
    // Gives the lobby a fresh role with 5000 money and 120 gold, the amounts the price cases are
    // built around. The lobby client takes ownership, so the returned reference must not be used
    // after LobbyClient::Reset or a later call of Role.
    RoleInfo& Role(int level = 10)
    {
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = level;
        role->m_Money = 5000;
        role->m_Gold = 120;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    // Adds a separate stack straight to the bag's list and merges nothing, so two calls with the
    // same id and property leave two entries. The second constructor argument grows with the bag,
    // 900 for the first item and 901 for the next, so stacks given one after another differ in it.
    static void Give(RoleInfo& role, int itemId, int count, int property = 0)
    {
        auto item = std::make_unique<ItemDataInfo>(itemId, 900 + role.Bag().m_Items.size(), count);
        item->SetRandomProperty(property);
        role.Bag().m_Items.push_back(std::move(item));
    }
    // Fetches a window's component through the window manager without showing the window. Returns
    // null when the window has no object or the object lacks the component, so callers assert on
    // the result before using it.
    template <class W>
    W* Load(const char* name)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        return object ? object->GetComponent<W>() : nullptr;
    }
    // Loads and shows the pop-up, then runs a frame, which also happens when loading failed. Tests
    // fill the view after this call, so the window is already on show when its content changes.
    ItemProperty* Popup()
    {
        auto* popup = Load<ItemProperty>(ItemProperty::c_WindowName);
        if (popup)
            Windows().ShowWindowByName(ItemProperty::c_WindowName);
        RunFrames(1);
        return popup;
    }
    bool Visible(const char* name) { return Windows().IsWindowVisible(name); }
    // Reads the object's own active flag, not that of its parents, so a button can count as active
    // inside a hidden window. A path that finds nothing gives false, the same answer as a hidden
    // object.
    static bool Active(Engine::Component& window, const char* path)
    {
        Engine::Transform* node = window.GetTransform().Find(path);
        return node && node->GetGameObject().ActiveSelf();
    }
    static std::string Text(Engine::Component& window, const char* path)
    {
        Engine::Transform* node = window.GetTransform().Find(path);
        auto* label = node ? node->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->Text() : "<none>";
    }
    // The queued tips and hints are delivered by the main thread's tick.
    std::vector<std::string> Tips()
    {
        GfxSystem::Tick();
        // Collects the first argument of every recorded tip in order. Nothing here clears the
        // recorder, so a test with several cases calls Recorder().Clear() before each one, or
        // older tips would be counted again.
        std::vector<std::string> texts;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeScreenTipAligned))
            texts.push_back(event->Arg<std::string>(0));
        return texts;
    }
    std::vector<bool> Hints()
    {
        GfxSystem::Tick();
        // Keeps only the second argument of each hint, its flag. A purchase that goes through is
        // expected to leave exactly one true, a refused one an empty list.
        std::vector<bool> shown;
        for (const RecordedEvent* event : Recorder().Of(GfxTopics::GeUiConnectHint))
            shown.push_back(event->Arg<bool>(1));
        return shown;
    }
    // Runs a one-step plan that clicks the object at this path below UIRoot and returns whether
    // the plan succeeded. Loaded windows carry "(Clone)" in their names, so a full path reads
    // "UIRoot/ItemProperty(Clone)/SpriteBuy".
    bool Click(const std::string& path)
    {
        UiDriver driver;
        driver.Click("UIRoot/" + path);
        return RunPlan(driver);
    }
};

TEST_F(ItemPopupsTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    // The check returns the list of paths that were not found, so comparing with an empty list
    // makes a failure print the missing ones.
    EXPECT_EQ(CheckWindowTemplate<ItemProperty>("UI/Bag/ItemProperty"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<ItemPropertyManager>("UI/Bag/KnapsackItemProperty"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<CalculaterManage>("UI/Bag/CalculaterUI"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<ItemGetWayManager>("UI/Bag/ItemGetWayUI"), std::vector<std::string>{});
    // The painter's and the layout's paths of both panels.
    Engine::GameObject* popup = LoadTemplate("UI/Bag/ItemProperty");
    ASSERT_NE(popup, nullptr);
    // Seven children are looked up under each of the two panels, 14 paths in all. Both panels need
    // the same children, because a comparison fills the two of them at once.
    for (const char* panel : {"SpriteBackLeft/", "SpriteBackRight/"})
        for (const char* child : {"Texture", "TextureFrame", "LabelName", "Container/DragThing/Property",
                                  "Container/DragThing/StarRock", "Container/DragThing/Bula", "line/Label"})
            EXPECT_NE(popup->GetTransform().Find(std::string(panel) + child), nullptr) << panel << child;
    // The digit keys, and each action button's label as its first child.
    Engine::GameObject* entry = LoadTemplate("UI/Bag/CalculaterUI");
    ASSERT_NE(entry, nullptr);
    // Only the ten digit keys are looked up here. Add, Sub, Back and OK are covered by the
    // number-entry tests, which have to find them in order to click them.
    for (int digit = 0; digit <= 9; ++digit)
        EXPECT_NE(entry->GetTransform().Find("Keys/" + std::to_string(digit)), nullptr) << digit;
    Engine::GameObject* actions = LoadTemplate("UI/Bag/KnapsackItemProperty");
    ASSERT_NE(actions, nullptr);
    for (const char* button : {"Buttons/Button01", "Buttons/Button02", "Buttons/Button03"}) {
        Engine::Transform* node = actions->GetTransform().Find(button);
        ASSERT_NE(node, nullptr) << button;
        // GetChild(0) below needs at least one child, so this stops the test before the lookup.
        ASSERT_GT(node->ChildCount(), 0) << button;
        EXPECT_NE(node->GetChild(0)->GetGameObject().GetComponent<Ui::UILabel>(), nullptr) << button;
        // The layouts disable a button by switching its collider off, so a button without one
        // could not be put into that state.
        EXPECT_NE(node->GetGameObject().GetComponent<Engine::Collider>(), nullptr) << button;
    }
    EXPECT_NE(actions->GetTransform().Find("Icon/Icon"), nullptr);
    Engine::GameObject* source = LoadTemplate(ItemGetWayManager::c_EntryTemplate);
    ASSERT_NE(source, nullptr);
    EXPECT_NE(source->GetComponent<ItemGetWayItem>(), nullptr);
    for (const char* child : {"Name", "Description"})
        EXPECT_NE(source->GetTransform().Find(child), nullptr) << child;
}

// ---- the item pop-up

TEST_F(ItemPopupsTest, EachViewShowsTheButtonsOfItsCase)
{
    Role(10);
    ItemProperty* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Fill is a plain function pointer, which only a lambda without captures converts to. Each
    // case therefore works solely through the pop-up it is handed.
    struct Case {
        const char* Name;
        void (*Fill)(ItemProperty&);
        std::vector<const char*> Shown;
        std::vector<const char*> Hidden;
    };
    // All cases run on one pop-up in this order, so the Hidden lists also catch buttons left over
    // from the case before. The second and third differ only in the last argument: true hides the
    // upgrade button and the sprite that false shows.
    const Case cases[] = {
        {"plain view", [](ItemProperty& p) { p.ShowItemProperty(3004, 1); }, {},
         {"SpriteInlay", "SpriteUpdate", "SpriteSearch", "SpriteBuy", "SpriteSale", "SpriteBackRight/Sprite",
          "SpriteBackLeft"}},
        {"upgradable", [](ItemProperty& p) { p.SetItemProperty(3004, 2, 9, 0, true, false); },
         {"SpriteUpdate", "SpriteBackRight/Sprite"}, {"SpriteInlay", "SpriteBuy", "SpriteSale", "SpriteBackLeft"}},
        {"button area hidden", [](ItemProperty& p) { p.SetItemProperty(3004, 2, 9, 0, true, true); }, {},
         {"SpriteUpdate", "SpriteBackRight/Sprite"}},
        {"comparison", [](ItemProperty& p) { p.Compare(3001, 3, 0, 3004, 5, 0, 1); },
         {"SpriteInlay", "SpriteSale", "SpriteBackLeft"}, {"SpriteUpdate", "SpriteBuy", "SpriteSearch"}},
        {"purchase", [](ItemProperty& p) { p.ExchangeGoodsSetItemProperty("coin", 11, 3004, 0, 1, 0, 100, false, 0, 0); },
         {"SpriteBuy"}, {"SpriteInlay", "SpriteUpdate", "SpriteSale", "SpriteSearch"}},
        // The same pop-up back in the plain view keeps nothing of the purchase.
        {"plain again", [](ItemProperty& p) { p.ShowItemProperty(3001, 1); }, {},
         {"SpriteBuy", "SpriteInlay", "SpriteUpdate", "SpriteSale"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Fill(*popup);
        for (const char* path : c.Shown)
            EXPECT_TRUE(Active(*popup, path)) << path;
        for (const char* path : c.Hidden)
            EXPECT_FALSE(Active(*popup, path)) << path;
    }
    // These read the state the last case left: item 3001, shown with 1 as its second argument,
    // gives "Lv.1" and its own name, with nothing left of item 3004.
    EXPECT_EQ(Text(*popup, "SpriteBackRight/LabelLv"), "Lv.1");
    EXPECT_EQ(Text(*popup, "SpriteBackRight/LabelName"), "Pulse Rifle");
}

TEST_F(ItemPopupsTest, TheUpgradeButtonIsGreyAtTheRolesLevelAndItsTapSaysWhy)
{
    Role(10);
    ItemProperty* popup = Popup();
    ASSERT_NE(popup, nullptr);
    struct Case {
        int Level;
        bool Enabled;
        std::vector<std::string> Tips;
    };
    // The role is level 10. An item at level 10 has caught up with the role and cannot be
    // upgraded; at level 9 there is room for one more. The pair pins the boundary, with equal
    // levels already refused.
    const Case cases[] = {{10, false, {"At your level"}}, {9, true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        // Without this the second case, which expects no tip, would still find the "At your level"
        // recorded by the first.
        Recorder().Clear();
        popup->SetItemProperty(3004, 0, c.Level, 0, true, false);
        EXPECT_EQ(popup->UpgradeEnabled(), c.Enabled);
        EXPECT_EQ(popup->spLevelUp.Resolve(*popup)->GetColor(),
                  c.Enabled ? Engine::Color::White() : ItemProperty::c_Grey);
        EXPECT_EQ(Text(*popup, "SpriteUpdate/Label"), "Upgrade");
        EXPECT_EQ(Text(*popup, "SpriteBackRight/line/Label"), "Worn");
        EXPECT_EQ(popup->rightTitle.Resolve(*popup)->GetColor(), ItemProperty::c_TitleColor);
        // The grey button still takes the tap.
        ASSERT_TRUE(Click("ItemProperty(Clone)/SpriteUpdate"));
        // The click has to succeed in both cases; only the tip differs. Being grey is a look and a
        // flag, and does not keep the button from being tapped.
        EXPECT_EQ(Tips(), c.Tips);
    }
}

TEST_F(ItemPopupsTest, AComparisonWithoutALeftItemCentresTheRightPanel)
{
    Role(10);
    ItemProperty* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // The first three arguments describe the left item and the next three the right one. Levels 3
    // and 5 end up on their own panels, while ID and property take the right item's 3004 and 7,
    // the values a later sale sends.
    popup->Compare(3001, 3, 0, 3004, 5, 7, 2);
    EXPECT_TRUE(Active(*popup, "SpriteBackLeft"));
    EXPECT_EQ(popup->spriteBackLeft.Resolve(*popup)->LocalPosition(), popup->leftLocalPos);
    EXPECT_EQ(popup->spriteBackRight.Resolve(*popup)->LocalPosition(), popup->rightLocalPos);
    EXPECT_EQ(Text(*popup, "SpriteBackRight/line/Label"), "Worn");
    EXPECT_EQ(Text(*popup, "SpriteBackLeft/LabelLv"), "Lv.3");
    EXPECT_EQ(Text(*popup, "SpriteBackRight/LabelLv"), "Lv.5");
    EXPECT_EQ(Text(*popup, "SpriteInlay/Label"), "Wear");
    EXPECT_EQ(Text(*popup, "SpriteBackRight/Container/DragThing/Bula"),
              ItemConfigProvider::Instance().GetDataById(3004)->m_Description);
    EXPECT_EQ(popup->ID, 3004);
    EXPECT_EQ(popup->property, 7);

    // A left id of 0 means there is nothing to compare with. The left panel goes, the right one
    // moves from rightLocalPos to the origin, and its title turns from "Worn" to a white "Not
    // worn".
    popup->Compare(0, 0, 0, 3004, 5, 0, 2);
    EXPECT_FALSE(Active(*popup, "SpriteBackLeft"));
    EXPECT_EQ(popup->spriteBackRight.Resolve(*popup)->LocalPosition(), Engine::Vector3());
    EXPECT_EQ(Text(*popup, "SpriteBackRight/line/Label"), "Not worn");
    EXPECT_EQ(popup->rightTitle.Resolve(*popup)->GetColor(), Engine::Color::White());
    // The content goes back to the top, "StarRock" under "Property" and "Bula" under both.
    Engine::Transform* content = popup->GetTransform().Find("SpriteBackRight/Container/DragThing");
    EXPECT_EQ(content->LocalPosition().y, 0.0f);
    // The position of "Property" is the anchor of the layout and is read after the view was
    // filled. With it at y = 100, "StarRock" is expected at 100 - 80 + 20 = 40 and "Bula" another
    // 60 lower, at -20.
    const Engine::Vector3 property = content->Find("Property")->LocalPosition();
    EXPECT_EQ(content->Find("StarRock")->LocalPosition(),
              Engine::Vector3(property.x, property.y - 80.0f + 20.0f, 0.0f));
    EXPECT_EQ(content->Find("Bula")->LocalPosition(),
              Engine::Vector3(property.x, property.y - 80.0f + 20.0f - 60.0f, 0.0f));
}

TEST_F(ItemPopupsTest, APurchaseChecksTheCurrencyOfItsShop)
{
    // One purchase attempt and its outcome. Store holds a row of the shop table for ShopType 0 and
    // is otherwise the id sent along with the purchase. The two trailing counts default to 0, so
    // only the honour and corps cases name them.
    struct Case {
        const char* Name;
        int Store;  // exchange id
        int ShopType;
        int Price;
        int StoryItems;  // of 200001 held
        bool Bought;
        bool StaysOpen;
        const char* PriceColour;  // "red" or "white"
        int HonorItems = 0;       // of 200007 held
        int Reputation = 0;
    };
    // Most prices sit right at the edge of what the role holds: 120 diamonds pay 120 but not 121.
    // The honour cases also hold five of 200001, so being refused at a price of 4 with three of
    // 200007 shows that only the latter count. A refusal keeps the window open for the typed
    // shops, but closes it for ShopType 0.
    const Case cases[] = {
        {"tool shop paid in diamonds", 3004, 1, 120, 0, true, false, "white"},
        {"secret shop short of diamonds", 3004, 2, 121, 0, false, true, "red"},
        {"honour shop paid in honour items", 3004, 4, 3, 5, true, false, "white", 3},
        {"honour shop short of honour items", 3004, 4, 4, 5, false, true, "red", 3},
        {"corps shop paid in reputation", 3004, 6, 50, 0, true, false, "white", 0, 50},
        {"corps shop short of reputation", 3004, 6, 51, 0, false, true, "red", 0, 50},
        {"story shop short", 200001, 3, 5, 2, false, true, "red"},
        {"story shop paid", 200001, 3, 5, 5, true, false, "white"},
        {"store short of coins", 11, 0, 6000, 0, false, false, "red"},
        {"store paid in coins", 11, 0, 4000, 0, true, false, "white"},
        {"store paid in diamonds", 12, 0, 120, 0, true, false, "white"},
        {"store short of the exchange currency", 13, 0, 1, 0, false, false, "red"},
        {"VIP goods paid in diamonds", 3004, 5, 100, 0, true, false, "white"},
        {"VIP goods short of diamonds", 3004, 5, 121, 0, false, true, "red"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Drops the previous case's role together with its bag, so items and reputation do not
        // carry over. The role reference of the earlier pass is dead from here on.
        LobbyClient::Instance().Reset();
        RoleInfo& role = Role(10);
        if (c.StoryItems > 0)
            Give(role, ItemProperty::c_StoryCurrencyItem, c.StoryItems);
        if (c.HonorItems > 0)
            Give(role, ItemProperty::c_HonorCurrencyItem, c.HonorItems);
        role.m_Reputation = c.Reputation;
        Recorder().Clear();
        ItemProperty* popup = Popup();
        ASSERT_NE(popup, nullptr);
        // The price passed here is the one that counts, not the 100 in the shop table: shop 11
        // refuses 6000 and accepts 4000 with 5000 money in hand, though the table price would be
        // affordable both times. The final 4 comes back as the first argument of the shop purchase
        // message.
        popup->ExchangeGoodsSetItemProperty("coin", c.Store, 3004, 0, 1, 0, c.Price, false, c.ShopType, 4);
        EXPECT_EQ(Text(*popup, "SpriteBuy/money"), std::to_string(c.Price));
        EXPECT_EQ(popup->buyMoney.Resolve(*popup)->GetColor(),
                  std::string(c.PriceColour) == "red" ? ItemProperty::c_Red : Engine::Color::White());
        EXPECT_EQ(popup->buyCurrency.Resolve(*popup)->SpriteName(), "coin");
        EXPECT_EQ(Text(*popup, "SpriteBackRight/line/Label"), "Goods");
        ASSERT_TRUE(Click("ItemProperty(Clone)/SpriteBuy"));
        EXPECT_EQ(Tips(), c.Bought ? std::vector<std::string>{} : std::vector<std::string>{"Not enough"});
        EXPECT_EQ(Hints(), c.Bought ? std::vector<bool>{true} : std::vector<bool>{});
        const auto shops = Recorder().Of(LogicTopics::GeNewBuyItem);
        const auto stores = Recorder().Of(LogicTopics::GeExchangeGoods);
        // A purchase goes out on one of two topics. The sum proves that exactly one message was
        // sent, or none after a refusal, and the blocks below check the arguments of whichever
        // topic it was.
        EXPECT_EQ(shops.size() + stores.size(), c.Bought ? 1u : 0u);
        if (!shops.empty()) {
            EXPECT_EQ(shops[0]->Arg<std::int32_t>(0), 4);
            EXPECT_EQ(shops[0]->Arg<std::int32_t>(1), c.Store);
            EXPECT_EQ(shops[0]->Arg<std::int32_t>(2), c.ShopType);
        }
        if (!stores.empty()) {
            EXPECT_EQ(stores[0]->Arg<std::int32_t>(0), c.Store);
            EXPECT_FALSE(stores[0]->Arg<bool>(1));
        }
        EXPECT_EQ(Visible(ItemProperty::c_WindowName), c.StaysOpen);
        // The exchange mark lives as long as the purchase view. Closing the window clears it,
        // whether the purchase went through or was refused.
        EXPECT_EQ(popup->signforExchange, c.StaysOpen);
        // A refused typed shop leaves the window open, so it is hidden here to let every case
        // start from a fresh show.
        Windows().HideWindowByName(ItemProperty::c_WindowName);
    }
}

TEST_F(ItemPopupsTest, SaleInlayAndTheRefusalTipFollowTheLastView)
{
    Role(10);
    ItemProperty* popup = Popup();
    ASSERT_NE(popup, nullptr);
    // Inlay does nothing outside a comparison.
    popup->SetItemProperty(3004, 0, 3, 0, true, false);
    // The plain view has no left item to inlay against, so the call neither closes the window nor
    // produces a tip.
    popup->InLay();
    EXPECT_TRUE(Visible(ItemProperty::c_WindowName));
    EXPECT_TRUE(Tips().empty());

    popup->Compare(3001, 3, 0, 3004, 5, 7, 2);
    // In a comparison the operation is refused with its own text, while the plain view at the end
    // of this test, with the item at the role's level, gets "At your level".
    popup->CheckOperation();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Not here"});
    ASSERT_TRUE(Click("ItemProperty(Clone)/SpriteSale"));
    const auto sales = Recorder().Of(LogicTopics::GeDiscardItem);
    ASSERT_EQ(sales.size(), 1u);
    // A discard message carries three parallel lists: ids, properties and counts. The single sale
    // here is one piece of 3004 with property 7, the right item's values from the comparison.
    EXPECT_EQ(sales[0]->Arg<Ints>(0), Ints{3004});
    EXPECT_EQ(sales[0]->Arg<Ints>(1), Ints{7});
    EXPECT_EQ(sales[0]->Arg<Ints>(2), Ints{1});
    EXPECT_FALSE(Visible(ItemProperty::c_WindowName));

    // The "Not here" tip is still recorded and would otherwise stand before "Inlaid" in the list
    // compared below.
    Recorder().Clear();
    // The sale has hidden the window, so it is shown again before the next view. The component
    // pointer stays usable across hiding and showing.
    Windows().ShowWindowByName(ItemProperty::c_WindowName);
    popup->Compare(3001, 3, 0, 3004, 5, 7, 2);
    popup->InLay();
    EXPECT_EQ(Tips(), std::vector<std::string>{"Inlaid"});
    EXPECT_FALSE(Visible(ItemProperty::c_WindowName));

    // A purchase view closed without buying: the next plain view at the
    // role's level answers as a plain view.
    Recorder().Clear();
    Windows().ShowWindowByName(ItemProperty::c_WindowName);
    popup->ExchangeGoodsSetItemProperty("coin", 11, 3004, 0, 1, 0, 100, false, 0, 0);
    RunFrames(1);
    ASSERT_TRUE(Click("ItemProperty(Clone)/CloseButton"));
    EXPECT_FALSE(Visible(ItemProperty::c_WindowName));
    Windows().ShowWindowByName(ItemProperty::c_WindowName);
    // Level 10 equals the role's level, so the plain view must answer with the level tip. A
    // purchase mark that survived the close button would change which view the operation is
    // checked for.
    popup->SetItemProperty(3004, 0, 10, 0, true, false);
    popup->CheckOperation();
    EXPECT_EQ(Tips(), std::vector<std::string>{"At your level"});
}

// ---- the item-action pop-up and the number entry

class ItemActionsTest : public ItemPopupsTest {
protected:
    // Unlike Popup this does not show the window. The item and a button layout are set first and
    // the window is shown afterwards, the order most tests below follow.
    ItemPropertyManager* Actions()
    {
        auto* actions = Load<ItemPropertyManager>(ItemPropertyManager::c_WindowName);
        RunFrames(1);
        return actions;
    }
    // Gives the number entry without showing it or running a frame. Null when it cannot be loaded.
    CalculaterManage* Entry() { return Load<CalculaterManage>(CalculaterManage::c_WindowName); }
    static constexpr const char* c_Actions = "KnapsackItemProperty(Clone)/Buttons/";
    static constexpr const char* c_Keys = "CalculaterUI(Clone)/Keys/";
    bool Key(const std::string& key) { return Click(c_Keys + key); }
    bool Tap(const char* button) { return Click(std::string(c_Actions) + button); }
};

TEST_F(ItemActionsTest, EachLayoutGivesItsButtonsTheirTextsAndStates)
{
    RoleInfo& role = Role(10);
    Give(role, 105, 3);
    ItemPropertyManager* actions = Actions();
    ASSERT_NE(actions, nullptr);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(105);
    // The pop-up is handed only the raw pointer of this object, so data stays owned by the test
    // until its end.
    auto data = role.Bag().GetItemDataInAll(105, 0);
    // Layout is a pointer to the member that arranges the buttons, so one loop can run every
    // layout. For a hidden button, marked by an empty text, the Enabled value is not looked at.
    struct Case {
        const char* Name;
        int Count;
        void (ItemPropertyManager::*Layout)();
        // Text of each button, "" for hidden; and whether it takes taps.
        const char* Texts[3];
        bool Enabled[3];
    };
    // Count decides within the consumables: at 0 the sell button disappears, and the use button
    // stays in sight but takes no taps. The debris layout likewise keeps its first button visible
    // with the collider off.
    const Case cases[] = {
        {"consumables, 3", 3, &ItemPropertyManager::InitConsumablesButton, {"使用", "出售", "获取"}, {true, true, true}},
        {"consumables, 0", 0, &ItemPropertyManager::InitConsumablesButton, {"使用", "", "获取"}, {false, true, true}},
        {"debris", 3, &ItemPropertyManager::InitDebrisButton, {"合成", "出售", "获取"}, {false, true, true}},
        {"runes", 1, &ItemPropertyManager::InitRuneButton, {"合成", "出售", "获取"}, {true, true, true}},
        {"materials", 3, &ItemPropertyManager::InitMaterialsButton, {"出售", "", "获取"}, {true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Hiding puts the buttons back to shown with their colliders on, so each layout starts
        // from the same state and not from what the previous one switched off.
        Windows().HideWindowByName(ItemPropertyManager::c_WindowName);
        actions->SetItemInfo(row, data.get(), c.Count);
        (actions->*c.Layout)();
        Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
        // A count of 0 leaves the number label empty and does not print "0".
        EXPECT_EQ(Text(*actions, "Num"), c.Count > 0 ? std::to_string(c.Count) : "");
        EXPECT_EQ(Text(*actions, "Name"), "Sweep Ticket");
        int i = 0;
        for (const char* button : {"Buttons/Button01", "Buttons/Button02", "Buttons/Button03"}) {
            SCOPED_TRACE(button);
            const bool shown = c.Texts[i][0] != '\0';
            EXPECT_EQ(Active(*actions, button), shown);
            if (shown) {
                EXPECT_EQ(Text(*actions, (std::string(button) + "/Label").c_str()), c.Texts[i]);
                auto* collider = actions->GetTransform().Find(button)->GetGameObject().GetComponent<Engine::Collider>();
                EXPECT_EQ(collider->Enabled(), c.Enabled[i]);
            }
            ++i;
        }
    }
    // Hiding shows the three buttons again, colliders on.
    Windows().HideWindowByName(ItemPropertyManager::c_WindowName);
    // The last case, materials, had hidden Button02, so finding it active here shows that hiding
    // the window really restored it.
    for (const char* button : {"Buttons/Button01", "Buttons/Button02"}) {
        EXPECT_TRUE(Active(*actions, button));
        EXPECT_TRUE(actions->GetTransform().Find(button)->GetGameObject().GetComponent<Engine::Collider>()->Enabled());
    }
}

TEST_F(ItemActionsTest, ACountOfOneActsAtOnceWithoutTheNumberEntry)
{
    RoleInfo& role = Role(10);
    Give(role, 105, 1, 4);
    ItemPropertyManager* actions = Actions();
    ASSERT_NE(actions, nullptr);
    const ItemConfig* row = ItemConfigProvider::Instance().GetDataById(105);
    // The copy of the entry found by id and property, as the bag cell hands it.
    auto data = role.Bag().GetItemDataInAll(105, 4);
    // The sales below expect this property, 4, in the second list of their message, so the object
    // handed to the pop-up has to carry it.
    data->SetRandomProperty(4);

    actions->SetItemInfo(row, data.get(), 1);
    actions->InitConsumablesButton();
    Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
    RunFrames(1);
    ASSERT_TRUE(Tap("Button01"));
    const auto uses = Recorder().Of(LogicTopics::GeItemUse);
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0]->Arg<std::int32_t>(0), 105);
    EXPECT_EQ(uses[0]->Arg<std::int32_t>(1), 1);
    // Both windows are closed: the pop-up shut itself after the use, and the number entry was not
    // left open for a count that leaves nothing to choose.
    EXPECT_FALSE(Visible(ItemPropertyManager::c_WindowName));
    EXPECT_FALSE(Visible(CalculaterManage::c_WindowName));

    // A sale of one, from the materials' first button or the consumables'
    // second, names the item's own property.
    struct Sale {
        const char* Name;
        void (ItemPropertyManager::*Layout)();
        const char* Button;
    };
    const Sale cases[] = {
        {"materials", &ItemPropertyManager::InitMaterialsButton, "Button01"},
        {"consumables", &ItemPropertyManager::InitConsumablesButton, "Button02"},
    };
    for (const Sale& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each pass expects exactly one sale, so the events of the pass before have to go first.
        Recorder().Clear();
        actions->SetItemInfo(row, data.get(), 1);
        (actions->*c.Layout)();
        Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
        RunFrames(1);
        ASSERT_TRUE(Tap(c.Button));
        const auto sales = Recorder().Of(LogicTopics::GeDiscardItem);
        ASSERT_EQ(sales.size(), 1u);
        EXPECT_EQ(sales[0]->Arg<Ints>(0), Ints{105});
        EXPECT_EQ(sales[0]->Arg<Ints>(1), Ints{4});
        EXPECT_EQ(sales[0]->Arg<Ints>(2), Ints{1});
        EXPECT_FALSE(Visible(ItemPropertyManager::c_WindowName));
        EXPECT_FALSE(Visible(CalculaterManage::c_WindowName));
    }

    // A consumable of count 0: the grey use button does nothing.
    Recorder().Clear();
    // The bag still holds one piece. The 0 passed here is what greys the button, so the layout
    // goes by the count it is given and not by the bag.
    actions->SetItemInfo(row, data.get(), 0);
    actions->InitConsumablesButton();
    Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
    RunFrames(1);
    // The result is not asserted because the button's collider is off. What matters is that no use
    // was sent and that the pop-up stays open.
    Tap("Button01");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeItemUse).empty());
    EXPECT_TRUE(Visible(ItemPropertyManager::c_WindowName));
}

TEST_F(ItemActionsTest, TheNumberEntryKeepsWithinItsLimit)
{
    Role(10);
    CalculaterManage* entry = Entry();
    ASSERT_NE(entry, nullptr);
    Windows().ShowWindowByName(CalculaterManage::c_WindowName);
    RunFrames(1);
    entry->limitNum = 35;
    struct Step {
        const char* Key;
        int Then;
    };
    // With a limit of 35, the second 9 would make 99 and is cut to 35, and Add stays there. Back
    // drops the last digit, 35 to 3. Sub counts down and stops at 0. A 0 typed on 0 stays 0, and 7
    // then replaces it.
    const Step steps[] = {{"9", 9}, {"9", 35}, {"Add", 35}, {"Back", 3}, {"Sub", 2}, {"Sub", 1},
                          {"Sub", 0}, {"Sub", 0}, {"0", 0}, {"7", 7}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.Key);
        ASSERT_TRUE(Key(step.Key));
        EXPECT_EQ(entry->currentNum, step.Then);
        EXPECT_EQ(Text(*entry, "Input"), std::to_string(step.Then));
    }
    // Hidden and shown again: empty, limit 0 until the caller sets one.
    int got = -1;
    // The callback fires on OK only: after the close button got is still -1. It also survives
    // hiding and showing, since the OK further down delivers 0. It captures got by reference, so
    // got has to outlive every OK.
    entry->CalCallBack = [&got](int n) { got = n; };
    ASSERT_TRUE(Click("CalculaterUI(Clone)/CloseButton"));
    EXPECT_EQ(got, -1);
    Windows().ShowWindowByName(CalculaterManage::c_WindowName);
    RunFrames(1);
    EXPECT_EQ(entry->limitNum, 0);
    EXPECT_EQ(Text(*entry, "Input"), "");
    // With the limit back at 0 any digit is cut to 0, so a caller has to set limitNum after
    // showing the entry, not before.
    ASSERT_TRUE(Key("5"));
    EXPECT_EQ(entry->currentNum, 0);
    ASSERT_TRUE(Key("OK"));
    EXPECT_EQ(got, 0);
    EXPECT_FALSE(Visible(CalculaterManage::c_WindowName));
    // A key that is no digit changes nothing and is logged.
    entry->currentNum = 4;
    // Called directly because no such key exists to click. The 4 set just before would reveal a
    // reset or an appended digit.
    entry->NumberClick("x");
    EXPECT_EQ(entry->currentNum, 4);
}

TEST_F(ItemActionsTest, TheSaleLimitOfStacksPastTheLimitTogetherHoldsAtTheLimit)
{
    constexpr int c_Max = std::numeric_limits<std::int32_t>::max();
    RoleInfo& role = Role(10);
    // The two stacks add up to 2147483646 + 5 = 2147483651, four more than a 32-bit integer holds.
    // The limit must stop at 2147483647; a wrapped sum would come out negative.
    Give(role, 105, c_Max - 1, 7);
    Give(role, 105, 5, 7);
    ItemPropertyManager* actions = Actions();
    ASSERT_NE(actions, nullptr);
    auto data = role.Bag().GetItemDataInAll(105, 7);
    data->SetRandomProperty(7);
    // The 3 is the count of the tapped cell. It does not bound the limit, which is summed over the
    // bag's stacks.
    actions->SetItemInfo(ItemConfigProvider::Instance().GetDataById(105), data.get(), 3);
    EXPECT_EQ(actions->LimitNum(), c_Max);
}

TEST_F(ItemActionsTest, AKeyedInSaleSellsThatCountOfTheItemsProperty)
{
    RoleInfo& role = Role(10);
    // The limit counts every stack of the id and property: 3 and 4 of property 7.
    Give(role, 105, 3, 7);
    Give(role, 105, 4, 7);
    // Same id but another property, so these nine must stay out of the limit: 3 + 4 = 7, not 16.
    Give(role, 105, 9, 0);
    ItemPropertyManager* actions = Actions();
    CalculaterManage* entry = Entry();
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(entry, nullptr);
    auto data = role.Bag().GetItemDataInAll(105, 7);
    data->SetRandomProperty(7);
    actions->SetItemInfo(ItemConfigProvider::Instance().GetDataById(105), data.get(), 3);
    EXPECT_EQ(actions->LimitNum(), 7);
    actions->InitConsumablesButton();
    Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
    RunFrames(1);
    ASSERT_TRUE(Tap("Button02"));
    RunFrames(1);
    EXPECT_TRUE(Visible(CalculaterManage::c_WindowName));
    // The pop-up hands its own limit to the number entry when it opens it.
    EXPECT_EQ(entry->limitNum, 7);
    // With a limit of 7 the number runs 1, then 19 cut to 7, Back to 0, Add to 1 and 2, Sub to 1,
    // Add to 2. OK then sells the two pieces checked below.
    for (const char* key : {"1", "9", "Back", "Add", "Add", "Sub", "Add", "OK"})
        ASSERT_TRUE(Key(key)) << key;
    const auto sales = Recorder().Of(LogicTopics::GeDiscardItem);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales[0]->Arg<Ints>(0), Ints{105});
    EXPECT_EQ(sales[0]->Arg<Ints>(1), Ints{7});
    EXPECT_EQ(sales[0]->Arg<Ints>(2), Ints{2});
    EXPECT_FALSE(Visible(ItemPropertyManager::c_WindowName));

    // Use of a keyed-in count; a count of 0 sends nothing but still closes.
    Recorder().Clear();
    actions->SetItemInfo(ItemConfigProvider::Instance().GetDataById(105), data.get(), 3);
    actions->InitConsumablesButton();
    Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
    RunFrames(1);
    ASSERT_TRUE(Tap("Button01"));
    RunFrames(1);
    // The entry was shown anew and nothing has been typed, so OK hands back 0 and not the 2 of the
    // sale before.
    ASSERT_TRUE(Key("OK"));
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeItemUse).empty());
    EXPECT_FALSE(Visible(ItemPropertyManager::c_WindowName));
}

TEST_F(ItemActionsTest, ATappedBagCellOpensThePopUpOfItsKind)
{
    RoleInfo& role = Role(10);
    Give(role, 105, 5);
    Give(role, 40011, 2);
    Engine::GameObject* cell = LoadTemplate("UI/GamePokey/KnapsackItem");
    ASSERT_NE(cell, nullptr);
    auto* record = cell->GetComponent<KnapsackItemManager>();
    auto* click = cell->GetComponent<ItemClick>();
    ASSERT_NE(record, nullptr);
    ASSERT_NE(click, nullptr);
    // Count matches the single stack given for each id, so the number on the cell and the limit
    // summed from the bag agree.
    struct Case {
        int Id;
        int Count;
        const char* First;
    };
    // The rune comes last on purpose of the steps after the loop, which tap the buttons of the
    // pop-up as this case leaves it.
    for (const Case& c : {Case{105, 5, "使用"}, Case{40011, 2, "合成"}}) {
        SCOPED_TRACE(c.Id);
        record->item = ItemConfigProvider::Instance().GetDataById(c.Id);
        record->itemNum = c.Count;
        // The id on the click component has to match the record's item, since the cell carries
        // both.
        click->ID = c.Id;
        record->OnClick();
        RunFrames(1);
        EXPECT_TRUE(Visible(ItemPropertyManager::c_WindowName));
        ItemPropertyManager* actions = Load<ItemPropertyManager>(ItemPropertyManager::c_WindowName);
        ASSERT_NE(actions, nullptr);
        EXPECT_EQ(actions->Config()->m_ItemId, c.Id);
        EXPECT_EQ(actions->LimitNum(), c.Count);
        EXPECT_EQ(Text(*actions, "Buttons/Button01/Label"), c.First);
    }
    // The rune's compound opens the rune tab with the rune selected, the pop-up stays.
    ASSERT_TRUE(Tap("Button01"));
    // A frame passes between the tap and the checks on the window it opens.
    RunFrames(1);
    Engine::GameObject* godEquip = Windows().TryGetWindowGameObject("GodEquipUI");
    ASSERT_NE(godEquip, nullptr);
    auto* manager = godEquip->GetComponentInChildren<GodEquipManager>(true);
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->selectRuneId, 40011);
    EXPECT_TRUE(Visible("GodEquipUI"));
    EXPECT_TRUE(Visible(ItemPropertyManager::c_WindowName));
    // The sources button opens the item sources on the item.
    ASSERT_TRUE(Tap("Button03"));
    RunFrames(1);
    EXPECT_TRUE(Visible(ItemGetWayManager::c_WindowName));
    EXPECT_EQ(Load<ItemGetWayManager>(ItemGetWayManager::c_WindowName)->ItemId(), 40011);
}

// ---- the item sources and the cell markers

TEST_F(ItemActionsTest, ASourceEntryNamesItsKindAndItsTapClosesTheItemWindows)
{
    Role(10);
    ItemGetWayManager* sources = Load<ItemGetWayManager>(ItemGetWayManager::c_WindowName);
    ASSERT_NE(sources, nullptr);
    // The sources are bound to the item before the window is shown; AddSource below then adds an
    // entry by hand, so the test does not depend on configured sources.
    sources->InitItemGetWay(105);
    Windows().ShowWindowByName(ItemGetWayManager::c_WindowName);
    RunFrames(1);
    ItemGetWayItem* entry = sources->AddSource(1010, 4, "2005", "The field");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->m_itemSourceTargetID, 2005);
    EXPECT_EQ(Text(*entry, "Name"), "打野区");
    EXPECT_EQ(Text(*entry, "Description"), "The field");
    struct Case {
        int Type;
        const char* Target;
        int TargetId;
        const char* Name;
    };
    // The target is text and becomes a number only when it is one: "7" gives 7, while "x12" and an
    // empty string give 0. Types 3 and 5 share one name.
    for (const Case& c : {Case{1, "x12", 0, "任务"}, Case{2, "", 0, "PVP"}, Case{3, "7", 7, "副本"},
                          Case{5, "8", 8, "副本"}}) {
        SCOPED_TRACE(c.Type);
        entry->SetItemInfo(105, 1010, c.Type, c.Target, "d");
        EXPECT_EQ(entry->m_itemSourceTargetID, c.TargetId);
        EXPECT_EQ(Text(*entry, "Name"), c.Name);
    }
    // An entry of no item still closes the item windows and opens the city panel.
    entry->m_ID = 0;
    entry->FindItem();
    EXPECT_FALSE(Visible(ItemGetWayManager::c_WindowName));
    // Hiding destroyed the entries.
    RunFrames(1);
    // The entry pointer must not be used any more once the frame above has run, because its object
    // went with the window's entries.
    EXPECT_EQ(sources->EntryCount(), 0u);
}

// The logic thread's queue as lines: the story messages ("story NAME ARG"),
// the player's moves ("move X Y Z") and the path findings ("path" and the
// eight arguments) that a source entry queued, in order.
class SourceCalls final : public IActionQueue {
public:
    // Routes the logic queue and the notifications to this object. GfxSystem gets bare pointers,
    // so Uninstall has to run before the object goes out of scope.
    void Install()
    {
        GfxSystem::SetLogicInvoker(this);
        GfxSystem::SetGameLogicNotification(&m_Notification);
    }
    // Hands the queue back to the one the fixture uses, which the caller passes in, and takes the
    // notification away.
    void Uninstall(IActionQueue& previous)
    {
        GfxSystem::SetGameLogicNotification(nullptr);
        GfxSystem::SetLogicInvoker(&previous);
    }
    using IActionQueue::QueueActionWithDelegation;
    // Turns each queued call into one line of text instead of running it. The casts name exact
    // types, so an argument boxed as another type throws and fails the test, where a real call
    // would fail on unboxing.
    void QueueActionWithDelegation(std::shared_ptr<const IDelegate> action, ObjectArray args) override
    {
        // A null action gives an empty name and a parameter count of -1, which can never equal the
        // number of arguments, so the check below reports it.
        const std::string method = action ? action->MethodText() : std::string();
        // The logic thread calls it with these arguments: as many as it takes
        // (their types are checked below, as the call unboxes them).
        EXPECT_EQ(action ? action->ParameterCount() : -1, static_cast<int>(args.size())) << method;
        std::ostringstream line;
        if (method.find("OnGfxSendStoryMessage") != std::string::npos) {
            line << "story " << std::any_cast<std::string>(args.at(0));
            // The message's own arguments travel as a nested array in the second slot. Each is
            // appended after the name, as in "story cityplayermove 4".
            for (const std::any& value : std::any_cast<const ObjectArray&>(args.at(1)))
                line << ' ' << std::any_cast<std::int32_t>(value);
        } else if (method.find("PlayerSelfMove") != std::string::npos) {
            const auto& to = std::any_cast<const ScriptRuntime::Vector3&>(args.at(0));
            line << "move " << to.X << ' ' << to.Y << ' ' << to.Z;
        } else if (method.find("StartMissionFindPath") != std::string::npos) {
            line << "path";
            for (const std::any& value : args) {
                // The pointer form of any_cast gives null for another type instead of throwing, so
                // it can probe for the flag. Whatever is not a bool must be a 32-bit integer.
                if (const bool* flag = std::any_cast<bool>(&value))
                    line << (*flag ? " true" : " false");
                else
                    line << ' ' << std::any_cast<std::int32_t>(value);
            }
        } else {
            // An unexpected call still leaves a line, so it shows up as a difference in the
            // comparison and is not lost.
            line << "other " << method;
        }
        Lines.push_back(line.str());
    }
    // Plain actions are dropped: they are neither run nor recorded.
    void QueueAction(MyAction<> action) override { (void)action; }
    std::vector<std::string> Lines;

private:
    BridgeTests::RecordingNotification m_Notification;
};

// A tapped source entry closes the item windows and sends the player on its
// way: to a field area by its monster, to a stage of the scene on show by the
// city's story, to a stage elsewhere by the path finding's logic move, first
// walking to the city's gate when the source lies in the role's city.
TEST_F(ItemActionsTest, ATappedSourceSendsThePlayerOnItsWay)
{
    RoleInfo& role = Role(10);
    // Scene 1 becomes the role's city, so the cases with scene 1 are the ones that expect the walk
    // to the gate.
    role.m_CitySceneId = 1;
    // The scene on show is a static value shared by all tests, so it is saved here and put back at
    // the end.
    const std::int32_t shownBefore = QORUiRoot::NowSceneID;
    QORUiRoot::NowSceneID = 1001;
    ItemGetWayManager* sources = Load<ItemGetWayManager>(ItemGetWayManager::c_WindowName);
    ASSERT_NE(sources, nullptr);
    sources->InitItemGetWay(105);
    Windows().ShowWindowByName(ItemGetWayManager::c_WindowName);
    RunFrames(1);
    ItemGetWayItem* entry = sources->AddSource(1, 4, "2005", "The field");
    ASSERT_NE(entry, nullptr);
    const std::string gate = "move 10.3 11.2 24.64";
    // Mission 1, the scene, npc 0, the monster, story 0, state none, no
    // auto-finish, the logic move.
    auto path = [](int scene, int monster, int move) {
        // Builds the expected line. For scene 1, monster 2005 and move 0 it reads "path 1 1 0 2005
        // 0 -1 false 0".
        return "path 1 " + std::to_string(scene) + " 0 " + std::to_string(monster) + " 0 -1 false " +
               std::to_string(move);
    };
    struct Case {
        const char* Name;
        int Item;
        int Scene;
        int Type;
        std::vector<std::string> Calls;
    };
    // Every case is given the target "2005", but only type 4 passes it on as the monster; the
    // others expect 0. The story message carries the type, 4 or 3. The logic move at the end is 2
    // for type 2, 1 for type 1 and 0 for the rest.
    const Case cases[] = {
        {"a field area in the city", 105, 1, 4, {"story cityplayermove 4", gate, path(1, 2005, 0)}},
        {"a field area elsewhere", 105, 1010, 4, {"story cityplayermove 4", path(1010, 2005, 0)}},
        {"a stage of the scene on show", 105, 1001, 3, {"story cityplayermove 3", path(1001, 0, 0)}},
        {"a stage in the city", 105, 1, 2, {gate, path(1, 0, 2)}},
        {"a stage elsewhere", 105, 2002, 1, {path(2002, 0, 1)}},
        {"another kind", 105, 2002, 5, {path(2002, 0, 0)}},
        {"no item", 0, 1, 4, {}},
    };
    SourceCalls calls;
    calls.Install();
    // No frame may run inside this loop. Closing the window destroys its entries, and the one
    // entry is used again in every pass.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        calls.Lines.clear();
        // Both windows are opened anew in each pass, so finding them closed afterwards is the work
        // of this pass's FindItem.
        Windows().ShowWindowByName(ItemGetWayManager::c_WindowName);
        Windows().ShowWindowByName(ItemPropertyManager::c_WindowName);
        entry->SetItemInfo(c.Item, c.Scene, c.Type, "2005", "d");
        entry->FindItem();
        EXPECT_EQ(calls.Lines, c.Calls);
        EXPECT_FALSE(Visible(ItemGetWayManager::c_WindowName));
        EXPECT_FALSE(Visible(ItemPropertyManager::c_WindowName));
    }
    // Without a role the windows close and nothing moves.
    calls.Lines.clear();
    // Takes the role away, so the role reference from the top of the test is no longer valid.
    LobbyClient::Instance().Reset();
    entry->SetItemInfo(105, 1, 4, "2005", "d");
    entry->FindItem();
    EXPECT_EQ(calls.Lines, std::vector<std::string>{});
    // This has to happen before calls leaves scope, as the system still points to it. Only EXPECT
    // checks stand between Install and here, so a failed one does not skip it.
    calls.Uninstall(Recorder());
    QORUiRoot::NowSceneID = shownBefore;
}

TEST_F(ItemActionsTest, OnlyTheLastTappedCellShowsItsMarker)
{
    // Builds a cell with a child named "select" as its marker. The marker is attached before the
    // toggle component is added, so it is in place whenever the toggle looks for it.
    auto cell = [this](const char* name) {
        Engine::GameObject* object = LoadTemplate("UI/GamePokey/KnapsackItem");
        object->SetName(name);
        Engine::GameObject* marker = Engine::CreateGameObject("select");
        marker->GetTransform().SetParent(&object->GetTransform());
        object->AddComponent<KnapsackItemToggle>();
        return object;
    };
    // The list of toggles is shared by all cells, so the test compares with the count found at the
    // start and does not assume an empty list.
    const std::size_t before = KnapsackItemToggle::SharedCount();
    Engine::GameObject* a = cell("A");
    Engine::GameObject* b = cell("B");
    RunFrames(1);
    EXPECT_EQ(KnapsackItemToggle::SharedCount(), before + 2);
    a->GetComponent<KnapsackItemToggle>()->SetSelected();
    EXPECT_TRUE(a->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    // Selecting through a tap works like SetSelected and also takes the marker off the cell chosen
    // before.
    b->GetComponent<KnapsackItemToggle>()->OnClick();
    EXPECT_FALSE(a->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    EXPECT_TRUE(b->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
    // Deactivating a cell takes it off the shared list and hides its marker, so a cell that
    // returns later does not still look selected.
    b->SetActive(false);
    EXPECT_EQ(KnapsackItemToggle::SharedCount(), before + 1);
    EXPECT_FALSE(b->GetComponent<KnapsackItemToggle>()->Marker()->ActiveSelf());
}

TEST_F(ItemActionsTest, RankCellStarsFollowTheLevel)
{
    Engine::GameObject* object = Engine::CreateGameObject("Rank");
    Engine::GameObject* stars = Engine::CreateGameObject("Stars");
    Engine::GameObject* intensify = Engine::CreateGameObject("Intensify");
    // The stars hang under Rank/Intensify/Stars, and the whole tree is built before RankEquipItem
    // is added, so the component finds its five stars.
    intensify->GetTransform().SetParent(&object->GetTransform());
    stars->GetTransform().SetParent(&intensify->GetTransform());
    for (int i = 0; i < 5; ++i) {
        Engine::GameObject* star = Engine::CreateGameObject("Star" + std::to_string(i));
        star->AddComponent<Ui::UISprite>();
        star->GetTransform().SetParent(&stars->GetTransform());
    }
    auto* rank = object->AddComponent<RankEquipItem>();
    for (int level : {0, 3, 5}) {
        SCOPED_TRACE(level);
        rank->UpdateStars(level);
        EXPECT_EQ(rank->StarCount(), 5u);
        // A level lights that many stars from the left: level 3 turns on the stars at 0, 1 and 2
        // and leaves 3 and 4 off.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stars->GetTransform().GetChild(i)->GetGameObject().ActiveSelf(), i < level) << i;
    }
    // Removes the hand-built tree at once, children included, so nothing of it is left for later
    // tests.
    Engine::DestroyNow(object);
}

TEST_F(ItemActionsTest, AChipOfNoKnownNeedIsNeverReadyAndItsTapShowsItsSources)
{
    Role(10);
    Engine::GameObject* cell = LoadTemplate("UI/GamePokey/ChipCell");
    ASSERT_NE(cell, nullptr);
    auto* chip = cell->GetComponent<ChipItem>();
    ASSERT_NE(chip, nullptr);
    // A need of 0 means it is not known. Four pieces held would pass a bare 4 >= 0 test, yet the
    // chip must not be ready, and its progress must be 0 and not the result of a division by zero.
    chip->maxNum = 0;
    chip->SetItemInformation(40011, 0, 4);
    RunFrames(1);
    // The sources not loaded yet: the tap neither loads nor shows them.
    chip->OnClickCompound();
    EXPECT_EQ(Windows().GetWindowGoByName(UIItemSourceTips::c_WindowName), nullptr);
    // From here the sources window exists but is hidden, the state in which a tap may show it.
    UIItemSourceTips* tips = Load<UIItemSourceTips>(UIItemSourceTips::c_WindowName);
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
    EXPECT_EQ(chip->lblNum.Resolve(*chip)->Text(), "4/0");
    EXPECT_EQ(chip->progress.Resolve(*chip)->Value(), 0.0f);
    EXPECT_FALSE(chip->CanCompound());
    EXPECT_FALSE(chip->btnCompound.Resolve(*chip)->GetGameObject().ActiveSelf());
    chip->OnClickCompound();
    EXPECT_TRUE(Visible(UIItemSourceTips::c_WindowName));
    // Shown already: the tap leaves it as it is.
    chip->OnClickCompound();
    EXPECT_TRUE(Visible(UIItemSourceTips::c_WindowName));
    // None of the three taps may have asked for a compound, whether the sources were missing,
    // hidden or already shown.
    EXPECT_TRUE(Recorder().Of(LogicTopics::CompoundEquip).empty());
}

TEST_F(ItemActionsTest, AReadyChipsTapAsksTheLobbyForItsCompound)
{
    Role(10);
    Engine::GameObject* cell = LoadTemplate("UI/GamePokey/ChipCell");
    ASSERT_NE(cell, nullptr);
    auto* chip = cell->GetComponent<ChipItem>();
    ASSERT_NE(chip, nullptr);
    // Ten pieces for a need of ten: exactly enough already counts as ready.
    chip->maxNum = 10;
    chip->SetItemInformation(40011, 0, 10);
    RunFrames(1);
    ASSERT_TRUE(chip->CanCompound());
    // Leaves only what the tap itself sends, so a single message can be expected.
    Recorder().Clear();
    chip->OnClickCompound();
    const auto sent = Recorder().Of(LogicTopics::CompoundEquip);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 40011);
    // A ready chip's tap goes to the lobby alone and does not bring up the item sources, the
    // reverse of the chip in the test above.
    EXPECT_FALSE(Visible(UIItemSourceTips::c_WindowName));
}

}
}
