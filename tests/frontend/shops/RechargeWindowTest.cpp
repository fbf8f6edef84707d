// The recharge window: its templates; tab clicks and OpenType showing one
// panel and marking its button, an unknown button and values outside the
// tabs; "firstpay_to_recharge" switching a hidden window until
// "ge_ui_unsubscribe"; the seven fixed offers; the first-recharge panel's
// name, reward row and button; the charge panel's five cells and its
// purchase line.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "RechargeTestSupport.h"
#include "frontend/bag/BagComponents.h"
#include "frontend/bag/ItemProperty.h"
#include "frontend/shops/ActivityRechargePanel.h"
#include "frontend/shops/FirstPayPanel.h"
#include "frontend/shops/RechargeChargePanel.h"
#include "frontend/shops/RechargeFirstPayPanel.h"
#include "frontend/shops/RechargePanel.h"
#include "frontend/shops/VipPanel.h"
#include "frontend/social/MailAward.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// Prefix of the click paths. The shown window is a copy named "Recharge(Clone)" directly under the
// UI root, and the closing slash lets a test append a child path as it stands.
constexpr const char* c_RechargeRoot = "UIRoot/Recharge(Clone)/";

// The panel order of Shown and the tab order of TabSprites differ, so a position in one is no
// index into the other: VIP is panel 1 but tab 2, first recharge is panel 2 but tab 0.
class RechargeWindowTest : public RechargeFixture {
protected:
    // Which of the four panels show, in the order offers, VIP, first
    // recharge, rebate.
    static std::vector<bool> Shown(Recharge& window)
    {
        return {Active(&window.GetGameObject(), "RechargePanel"), Active(&window.GetGameObject(), "VipPanel"),
                Active(&window.GetGameObject(), "FirstPayPanel"), Active(&window.GetGameObject(), "ActivityPanel")};
    }
    // The tab sprites in index order (first recharge, offers, VIP, rebate).
    static std::vector<std::string> TabSprites(Recharge& window)
    {
        std::vector<std::string> sprites;
        for (int i = 0; i < Recharge::c_ButtonNumber; ++i) {
            Ui::UIButton* button = window.TabButton(i);
            sprites.push_back(button ? Sprite(&button->GetGameObject()) + "/" + button->NormalSprite() : "<none>");
        }
        return sprites;
    }
    static std::string Tab(bool selected)
    {
        // Gives the "shown/normal" form TabSprites returns when both halves agree, so the same
        // name stands on both sides of the slash.
        const std::string name = selected ? Recharge::c_TabSelected : Recharge::c_TabNormal;
        return name + "/" + name;
    }
};

TEST_F(RechargeWindowTest, TemplatesHoldEveryPathTheCodeLooksUp)
{
    // An empty list is the passing result. Comparing with an empty vector, rather than testing for
    // emptiness, makes a failure print the entries. The four panels are checked inside the
    // window's own template, by the name of their child object.
    const char* window = "UI/Recharge/Recharge";
    EXPECT_EQ(CheckWindowTemplate<Recharge>(window), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<RechargePanel>(window, "RechargePanel"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<VipPanel>(window, "VipPanel"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<FirstPayPanel>(window, "FirstPayPanel"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<ActivityRechargePanel>(window, "ActivityPanel"), std::vector<std::string>());
    struct Cell {
        const char* Template;
        std::vector<const char*> Children;
    };
    // Templates that are copied at run time, with the child paths each has to hold. A path with
    // slashes, such as "Money/Item/Icon", is looked up level by level from the copy's root, so
    // renaming a parent breaks it too.
    const Cell cells[] = {
        {RechargePanel::c_CellTemplate, {"Diamond", "Note", "Price", "Icon", "Bg", "LimitBuy", "SellOut"}},
        {VipPanel::c_CellTemplate, {"Chose", "Level"}},
        {ActivityRechargePanel::c_TabTemplate, {"Chose", "Name"}},
        {"UI/Recharge/1FirstRechargeEquipCell", {"icon", "Label"}},
        {"UI/Recharge/ChargePanel",
         {"Notice", "Money/Item/Icon", "Money/Item/Info", "Money/Item/Name", "Money/Item/Price", "Money/Item/Diamond",
          "Money/Item/Purchase", "Money/Grid"}},
    };
    for (const Cell& cell : cells) {
        Engine::GameObject* copy = LoadTemplate(cell.Template);
        // Fatal, because the child lookups below go through the pointer.
        ASSERT_NE(copy, nullptr) << cell.Template;
        for (const char* child : cell.Children)
            EXPECT_NE(copy->GetTransform().Find(child), nullptr) << cell.Template << ": " << child;
    }
    // The loop above has asserted that these three templates load, so the results are used here
    // without another null check. A cell without its component would still have its children and
    // pass that loop.
    EXPECT_NE(LoadTemplate(RechargePanel::c_CellTemplate)->GetComponent<RechargeItem>(), nullptr);
    EXPECT_NE(LoadTemplate(VipPanel::c_CellTemplate)->GetComponent<VipItem>(), nullptr);
    EXPECT_NE(LoadTemplate(ActivityRechargePanel::c_TabTemplate)->GetComponent<ActivityItem>(), nullptr);
    // The rebate panel also exists as a template of its own, so it is checked a second time with
    // no child name.
    EXPECT_EQ(CheckWindowTemplate<ActivityRechargePanel>("UI/Recharge/Activity"), std::vector<std::string>());
}

TEST_F(RechargeWindowTest, TabClicksShowOnePanelAndMarkTheirButton)
{
    EnterRole();
    Recharge* window = ShowRecharge();
    ASSERT_NE(window, nullptr);
    // Showing the window chooses no tab, so all four panels are still active. The first click
    // below therefore has to hide three panels, not merely swap one for another.
    EXPECT_EQ(Shown(*window), (std::vector<bool>{true, true, true, true})) << "no tab is chosen at start";
    struct Case {
        const char* Tab;
        std::vector<bool> Panels;
        int Marked;
    };
    // Marked is the tab's index and Panels is in panel order. The first click is on VIP, which
    // shows panel 1 and marks tab 2. The last two rows click the same tab twice, since a click on
    // the chosen tab must leave its panel showing and its mark in place.
    const Case cases[] = {
        {"Tabs/2VIP", {false, true, false, false}, 2},
        {"Tabs/3FirstRecharge", {false, false, true, false}, 0},
        {"Tabs/4activity", {false, false, false, true}, 3},
        {"Tabs/1Recharge", {true, false, false, false}, 1},
        {"Tabs/1Recharge", {true, false, false, false}, 1},
    };
    for (const Case& c : cases) {
        UiDriver driver;
        driver.Click(std::string(c_RechargeRoot) + c.Tab);
        ASSERT_TRUE(RunPlan(driver)) << c.Tab;
        EXPECT_EQ(Shown(*window), c.Panels) << c.Tab;
        // The expected sprites of the whole row, so a tab that keeps an old mark fails as well.
        // For Marked 2 the list is normal, normal, selected, normal.
        std::vector<std::string> marks;
        for (int i = 0; i < Recharge::c_ButtonNumber; ++i)
            marks.push_back(Tab(i == c.Marked));
        EXPECT_EQ(TabSprites(*window), marks) << c.Tab;
    }
}

TEST_F(RechargeWindowTest, OpenTypeTakesFourTabsAndNothingElse)
{
    EnterRole();
    Recharge* window = ShowRecharge();
    ASSERT_NE(window, nullptr);
    struct Case {
        int Type;
        std::vector<bool> Panels;
    };
    // The type numbers follow neither the panel order nor the tab order: 2 is the rebate panel and
    // 3 is first recharge. The rows share one window and run in order. 4 and -1 come right after 3
    // and expect its panel again, because a value outside the tabs changes nothing.
    const Case cases[] = {
        {0, {true, false, false, false}}, {1, {false, true, false, false}}, {2, {false, false, false, true}},
        {3, {false, false, true, false}}, {4, {false, false, true, false}}, {-1, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        window->OpenType(c.Type);
        EXPECT_EQ(Shown(*window), c.Panels) << c.Type;
    }
    EXPECT_EQ(TabSprites(*window)[0], Tab(true)) << "OpenType 4 and -1 left the first-recharge tab marked";

    // A tab button whose name is none of the four hides every panel and is
    // painted as the selected tab.
    Engine::GameObject* stranger = At(*window, "Close");
    window->OnButtonClick(stranger->GetComponent<Ui::UIButton>());
    EXPECT_EQ(Shown(*window), (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(Sprite(stranger), Recharge::c_TabSelected);
    // The four real tabs all go back to normal, since none of them is the button that was passed
    // in.
    for (const std::string& sprite : TabSprites(*window))
        EXPECT_EQ(sprite, Tab(false));
    // A null button must neither crash nor bring a panel back.
    window->OnButtonClick(nullptr);
    EXPECT_EQ(Shown(*window), (std::vector<bool>{false, false, false, false}));
}

TEST_F(RechargeWindowTest, PanelsTurnEvenAHiddenWindowToItsOffersUntilUnsubscribed)
{
    EnterRole();
    // Loaded but not shown. The assertion on ActiveSelf below holds the test to that, as the point
    // is that the window reacts to the topic while it is hidden.
    Recharge* window = LoadRecharge();
    ASSERT_NE(window, nullptr);
    ASSERT_FALSE(window->GetGameObject().ActiveSelf());
    // The handlers of the three panels' buttons, called directly because the hidden window cannot
    // be tapped. Each publishes the same topic.
    const std::function<void()> publishers[] = {
        [&] { At(*window, "VipPanel")->GetComponent<VipPanel>()->BtnRecharge(); },
        [&] { At(*window, "FirstPayPanel")->GetComponent<FirstPayPanel>()->RechargeButton(); },
        [&] { At(*window, "ActivityPanel")->GetComponent<ActivityRechargePanel>()->RechargeButton(); },
    };
    for (const auto& publish : publishers) {
        // Starts each round on VIP, so the offers panel and its mark can only come from the
        // publisher and not from the round before.
        window->OpenType(RechargeOpenType::Vip_t);
        publish();
        EXPECT_EQ(Shown(*window), (std::vector<bool>{true, false, false, false}));
        EXPECT_EQ(TabSprites(*window)[1], Tab(true));
    }
    // One event for each of the three publishers, so no handler publishes twice.
    EXPECT_EQ(Recorder().Of(GfxTopics::FirstpayToRecharge).size(), 3u);

    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeUiUnsubscribe);
    // OpenType still works after the unsubscribe, because it is a direct call. The VIP panel it
    // shows must then survive the topic that used to turn the window to its offers.
    window->OpenType(RechargeOpenType::Vip_t);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::FirstpayToRecharge);
    EXPECT_EQ(Shown(*window), (std::vector<bool>{false, true, false, false})) << "unsubscribed";

    // A destroyed copy's subscriptions go with it.
    auto* copy = LoadWindow<Recharge>("UI/Recharge/Recharge");
    ASSERT_NE(copy, nullptr);
    // The copy holds one receipt for its subscriptions. Without this check the test could pass
    // with a copy that had never subscribed.
    EXPECT_EQ(copy->ReceiptCount(), 1u);
    Engine::DestroyNow(&copy->GetGameObject());
    // Drops the lines logged so far, so an error found below comes from the two publishes. A
    // handler still subscribed would run there for the destroyed copy.
    ClearLog();
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::FirstpayToRecharge);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickVipRecharge, 5);
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

TEST_F(RechargeWindowTest, OffersAreSevenFixedCellsThatSendNothing)
{
    EnterRole();
    Recharge* window = ShowRecharge();
    ASSERT_NE(window, nullptr);
    window->OpenType(RechargeOpenType::Recharge_t);
    RunFrames(2);
    auto* panel = At(*window, "RechargePanel")->GetComponent<RechargePanel>();
    EXPECT_EQ(Sprite(&panel->GetGameObject(), "Title/Head"), "hero_01");
    EXPECT_EQ(Text(*panel, "Title/CurLevel"), "13");
    EXPECT_EQ(Text(*panel, "Title/NextLevel"), "14");
    EXPECT_EQ(Text(*panel, "Title/NeedDiamond"), "");
    EXPECT_EQ(Text(*panel, "Title/VipExp"), "100/800");
    struct Offer {
        int Id;
        const char* Icon;
        const char* Bg;
        bool DiamondShown;
        const char* DiamondSprite;
        const char* Note;
        const char* Price;
        bool Limit;
    };
    // Rows are compared by position, not by id. The ids skip 6, so position 6 holds id 7. In the
    // rows that show a diamond its sprite is named after the amount, and the amount is ten times
    // the price: id 4 has 1980 in sprite and note and 198 in the price.
    const Offer offers[] = {
        {0, "yueka1", "yueka_bc", false, "", "T1403 0", "T1405 25", false},
        {1, "zuanshi11", "zuanshi_bc", true, "60", "T1404 60", "T1405 6", true},
        {2, "zuanshi11", "zuanshi_bc", true, "300", "T1404 300", "T1405 30", true},
        {3, "zuanshi11", "zuanshi_bc", true, "980", "T1404 980", "T1405 98", true},
        {4, "zuanshi11", "zuanshi_bc", true, "1980", "T1404 1980", "T1405 198", true},
        {5, "zuanshi11", "zuanshi_bc", true, "3280", "T1404 3280", "T1405 328", true},
        {7, "zuanshi11", "zuanshi_bc", true, "6480", "T1404 6480", "T1405 648", true},
    };
    // Fatal, because the loop below indexes seven cells.
    ASSERT_EQ(panel->Cells().size(), 7u);
    Engine::Transform* grid = panel->GetGameObject().GetTransform().Find("ScrollView/Grid");
    EXPECT_EQ(grid->ChildCount(), 7);
    for (std::size_t i = 0; i < 7; ++i) {
        Engine::GameObject* cell = panel->Cells()[i].Get();
        ASSERT_NE(cell, nullptr);
        const Offer& o = offers[i];
        EXPECT_EQ(cell->GetComponent<RechargeItem>()->ItemID(), o.Id) << i;
        EXPECT_EQ(Sprite(cell, "Icon"), o.Icon) << i;
        EXPECT_EQ(Sprite(cell, "Bg"), o.Bg) << i;
        EXPECT_EQ(Active(cell, "Diamond"), o.DiamondShown) << i;
        // The sprite is compared just where the diamond shows. The first offer hides it and has no
        // expected sprite.
        if (o.DiamondShown) {
            EXPECT_EQ(Sprite(cell, "Diamond"), o.DiamondSprite) << i;
        }
        EXPECT_EQ(Text(cell, "Note"), o.Note) << i;
        EXPECT_TRUE(Active(cell, "Note")) << i;
        EXPECT_EQ(Text(cell, "Price"), o.Price) << i;
        EXPECT_EQ(Active(cell, "LimitBuy"), o.Limit) << i;
        EXPECT_FALSE(Active(cell, "SellOut")) << i << ": left as the template has it";
    }

    // Entering the role and opening the window may have recorded events. Clearing them leaves
    // those of the click alone.
    Recorder().Clear();
    UiDriver driver;
    // The path takes the cell's name from the live object, so the test does not depend on how the
    // cells are named.
    driver.Click(std::string(c_RechargeRoot) + "RechargePanel/ScrollView/Grid/" + panel->Cells()[3].Get()->Name());
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Recorder().Events().empty()) << "an offer click sends nothing";
    EXPECT_EQ(grid->ChildCount(), 7);
    // Reopening keeps the one list.
    Windows().HideWindowByName(Recharge::c_WindowName);
    // A list built again on each showing would leave 7 + 7 = 14 children in the grid.
    ShowRecharge();
    EXPECT_EQ(grid->ChildCount(), 7);
}

TEST_F(RechargeWindowTest, FirstRechargeShowsTheNameFourRewardsAndItsButton)
{
    // The nickname looks like a colour tag followed by a name. A label that read it as markup
    // would print "Ann" without the brackets.
    EnterRole([](RoleInfo& role) { role.m_Nickname = "[ff0000]Ann"; });
    Recharge* window = ShowRecharge();
    ASSERT_NE(window, nullptr);
    window->OpenType(RechargeOpenType::FirstPay_t);
    RunFrames(1);
    auto* panel = At(*window, "FirstPayPanel")->GetComponent<FirstPayPanel>();
    auto* label = At(*panel, "PlayerName")->GetComponent<Ui::UILabel>();
    EXPECT_EQ(label->PrintedText(), "[ff0000]Ann") << "a name prints as typed";
    EXPECT_EQ(Text(*panel, "Recharge/Label"), "T1401");
    ASSERT_EQ(panel->Cells().size(), 4u);
    const int counts[] = {11, 41, 51, 91};
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject* cell = panel->Cells()[i].Get();
        ASSERT_NE(cell, nullptr);
        // The cells hang directly under the panel, so the local positions checked next are offsets
        // from the panel itself.
        EXPECT_EQ(&cell->GetTransform().Parent()->GetGameObject(), &panel->GetGameObject());
        const Engine::Vector3 at = cell->GetTransform().LocalPosition();
        // The row starts at -69 and moves 100 to the right for each cell: -69, 31, 131, 231.
        EXPECT_FLOAT_EQ(at.x, -69.0f + 100.0f * static_cast<float>(i)) << i;
        EXPECT_FLOAT_EQ(at.y, -72.0f) << i;
        EXPECT_FLOAT_EQ(at.z, 0.0f) << i;
        if (i < 2) {
            EXPECT_EQ(Text(cell, "Label"), "X" + std::to_string(counts[i])) << i;
        }
    }
    // The button's text comes back each showing; its click turns to the offers.
    At(*panel, "Recharge/Label")->GetComponent<Ui::UILabel>()->SetText("changed");
    // Going to VIP and back hides the panel and shows it again, which is when the changed text has
    // to be replaced.
    window->OpenType(RechargeOpenType::Vip_t);
    window->OpenType(RechargeOpenType::FirstPay_t);
    EXPECT_EQ(Text(*panel, "Recharge/Label"), "T1401");
    UiDriver driver;
    driver.Click(std::string(c_RechargeRoot) + "FirstPayPanel/Recharge");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(Shown(*window), (std::vector<bool>{true, false, false, false}));
    // The panel has been shown twice by now. Rewards added on each showing would make eight cells.
    EXPECT_EQ(panel->Cells().size(), 4u);
}

// A reward cell's click opens the item pop-up for its item; a pop-up that is
// showing already keeps what it shows, and without a pop-up nothing happens.
TEST_F(RechargeWindowTest, ARewardCellOpensTheItemPopupForItsItemUnlessItShowsAlready)
{
    // The component types are registered before the window table and the windows are used, so the
    // pop-up and the reward cells get their components when their templates are built.
    RegisterBagComponents();
    RegisterSocialComponents();
    // Adds the pop-up's row to the recharge rows. The last step of the test takes it away again.
    UseRows(std::string(c_RechargeRows) + "7\tItemProperty\tUI/Bag/ItemProperty\t\t\t\t\t\t\t\t0\t1\t3\n");
    EnterRole();
    Recharge* window = ShowRecharge();
    ASSERT_NE(window, nullptr);
    window->OpenType(RechargeOpenType::FirstPay_t);
    RunFrames(1);
    auto* panel = At(*window, "FirstPayPanel")->GetComponent<FirstPayPanel>();
    ASSERT_EQ(panel->Cells().size(), 4u);
    for (std::size_t i = 0; i < panel->Cells().size(); ++i) {
        auto* award = panel->Cells()[i].Get()->GetComponent<MailAward>();
        ASSERT_NE(award, nullptr) << i;
        // The cells follow the order of c_Rewards, which is why cell 2 below stands for the third
        // reward.
        EXPECT_EQ(award->ItemId(), FirstPayPanel::c_Rewards[i].itemID) << i;
    }
    Engine::GameObject* popupObject = Windows().TryGetWindowGameObject(ItemProperty::c_WindowName);
    ASSERT_NE(popupObject, nullptr);
    auto* popup = popupObject->GetComponent<ItemProperty>();
    ASSERT_NE(popup, nullptr);
    // The pop-up object exists before it is first shown. It has to start hidden, or the first
    // click would find it showing and leave its item alone.
    ASSERT_FALSE(Windows().IsWindowVisible(ItemProperty::c_WindowName));

    const std::string cell = std::string(c_RechargeRoot) + "FirstPayPanel/1FirstRechargeEquipCell(Clone)";
    UiDriver driver;
    driver.Click(cell);
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(Windows().IsWindowVisible(ItemProperty::c_WindowName));
    EXPECT_EQ(popup->curItemId, 14101);

    // -7 is a mark that no reward uses. If the second click set the item again, the mark would be
    // overwritten.
    popup->curItemId = -7;
    UiDriver again;
    again.Click(cell);
    ASSERT_TRUE(RunPlan(again));
    EXPECT_EQ(popup->curItemId, -7) << "a showing pop-up keeps its item";

    // Hidden again, so the next call counts as an opening and takes the third reward's item.
    Windows().HideWindowByName(ItemProperty::c_WindowName);
    auto* award = panel->Cells()[2].Get()->GetComponent<MailAward>();
    EXPECT_TRUE(award->OnClick());
    EXPECT_EQ(popup->curItemId, 410001);

    // Replaces the table with the plain recharge rows, which have no pop-up, so OnClick has
    // nothing to open and returns false.
    UseRows(c_RechargeRows);
    EXPECT_FALSE(award->OnClick()) << "no pop-up in the window table";
}

TEST_F(RechargeWindowTest, ChargePanelShowsFiveAlikeCellsWhosePurchaseOnlyLogs)
{
    // This panel is loaded as a template of its own, outside the recharge window, so its click
    // path below runs through "UIRoot/Normal" and not c_RechargeRoot.
    Engine::GameObject* panel = LoadTemplate("UI/Recharge/ChargePanel");
    ASSERT_NE(panel, nullptr);
    RunFrames(2);
    EXPECT_EQ(Text(panel, "Notice"), UIChargePanel::c_Notice);
    Engine::Transform* grid = panel->GetTransform().Find("Money/Grid");
    ASSERT_EQ(grid->ChildCount(), 5);
    for (int i = 0; i < 5; ++i) {
        auto* cell = grid->GetChild(i)->GetGameObject().GetComponent<UIChargeMoneyItem>();
        ASSERT_NE(cell, nullptr);
        // All five cells carry the goods id -1, so a purchase has no particular goods to name.
        EXPECT_EQ(cell->GoodsId(), -1);
    }
    Recorder().Clear();
    UiDriver driver;
    driver.Click("UIRoot/Normal/ChargePanel(Clone)/Money/Grid/" + grid->GetChild(2)->GetGameObject().Name() +
                 "/Purchase");
    // Cleared right before the plan runs, so the exact comparison below sees one line from one
    // click and nothing logged while the panel was set up.
    Engine::Console::Clear();
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(Engine::Console::Texts(Engine::ConsoleLevel::Log),
              std::vector<std::string>{UIChargeMoneyItem::c_PurchaseLine});
    EXPECT_TRUE(Recorder().Events().empty());
    EXPECT_EQ(grid->ChildCount(), 5);
}

}
}
