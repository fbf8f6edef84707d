// The soul injection window ("XHun") through its template: the held inject
// button on the engine clock, the soul kinds and the inject button's state,
// the bottom section's descriptions and bars, the experience bar's tween,
// the title bar and the level view.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/ObjectPaths.h"
#include "../Support/TemplateCheck.h"
#include "BagFixture.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIToggle.h"
#include "frontend/bag/GoldBuy.h"
#include "frontend/bag/TweenProgressBar.h"
#include "frontend/bag/XHunPanel.h"
#include "frontend/toolkitui/UIManager.h"

namespace FrontendTests {
namespace {

// Drives the soul injection window on a fixture that loads it from its template with a known role
// and bag. The role is made current first, then the window is fetched and shown, so that titles
// and counts have fixed numbers to match. The tests call the panel's handlers or flip its toggles,
// run engine frames, and read the outcome back from labels, colours and active flags. Waiting is
// done through RunFrames, which lets a test say in which frame something happens. Tests may clear
// references or replace callbacks, as SetUp runs again before each one.
class XHunWindowTest : public BagFixture {
protected:
    // The asserts here guard the whole suite: gtest skips a test's body after a fatal failure in
    // SetUp, so the tests use m_Window, m_Panel and m_Right without checking them.
    void SetUp() override
    {
        BagFixture::SetUp();
        UseRows("21\tGoldBuy\tUI/Shop/GoldBuy\t\t\t\t\t\t\t\t0\t1\t3\n"
                "3575\tXHun\tUI/XHun/XHun\t\t\t\t\t\t\t\t0\t1\t3\n");
        auto role = std::make_unique<RoleInfo>();
        role->m_Level = 10;
        role->m_Money = 5000;
        role->m_Gold = 120;
        // Two stacks of the same item with different counts tell the first entry's count, 5, from
        // a sum, 12.
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 901, 5));
        role->Bag().m_Items.push_back(std::make_unique<ItemDataInfo>(104, 902, 7));
        // The role is handed over before the window is fetched, so the window's first showing
        // already finds its money and its bag.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
        Engine::GameObject* object = Windows().TryGetWindowGameObject(XHunPanel::c_WindowName);
        ASSERT_NE(object, nullptr);
        m_Window = object;
        m_Panel = object->GetComponent<XHunPanel>();
        ASSERT_NE(m_Panel, nullptr);
        Windows().ShowWindowByName(XHunPanel::c_WindowName);
        RunFrames(2);
        m_Right = m_Panel->rightInjectContainer.Resolve(*m_Panel);
        ASSERT_NE(m_Right, nullptr);
    }
    // Gives null both for a path that does not exist and for an object without a T, so a null
    // result alone does not tell which of the two is wrong.
    template <class T>
    T* Part(const std::string& path)
    {
        Engine::GameObject* object = At(*m_Window, path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // The cell must be Small, Middle or Big, the names under Right/Souls; the result of the lookup
    // is used unchecked.
    void Select(const char* cell, bool on) { Part<Ui::UIToggle>("Right/Souls/" + std::string(cell))->SetValue(on); }
    bool ButtonEnabled() { return m_Right->injectButton.Resolve(*m_Right)->IsEnabled(); }

    // Plain pointers into the window's objects; the fixture does not own them.
    Engine::GameObject* m_Window = nullptr;
    XHunPanel* m_Panel = nullptr;
    RightInjectContainer* m_Right = nullptr;
};

TEST_F(XHunWindowTest, TheTemplateHoldsEveryPathItsCodeLooksUp)
{
    // Compared with an empty list rather than tested for emptiness, so that a failure prints the
    // entries the check returned.
    EXPECT_EQ(CheckWindowTemplate<XHunPanel>("UI/XHun/XHun"), std::vector<std::string>{});
    // A second copy of the template, apart from the shown m_Window: the references below are
    // resolved on objects that SetUp has not touched.
    Engine::GameObject* copy = LoadTemplate("UI/XHun/XHun");
    ASSERT_NE(copy, nullptr);
    auto* title = At(*copy, "Title")->GetComponent<XHunTitle>();
    ASSERT_NE(title, nullptr);
    EXPECT_NE(title->lblDiamond.Resolve(*title), nullptr);
    EXPECT_NE(title->lblMoneyCoin.Resolve(*title), nullptr);
    EXPECT_NE(title->btnClose.Resolve(*title), nullptr);
    EXPECT_NE(title->btnBuyCoin.Resolve(*title), nullptr);
    EXPECT_NE(title->btnBuyDiamond.Resolve(*title), nullptr);
    auto* right = At(*copy, "Right")->GetComponent<RightInjectContainer>();
    ASSERT_NE(right, nullptr);
    for (auto* ref : {&right->labelSmallNum, &right->labelMiddleNum, &right->labelBigNum})
        EXPECT_NE(ref->Resolve(*right), nullptr);
    for (auto* ref : {&right->itemSmall, &right->itemMiddle, &right->itemBig}) {
        XHunItem* cell = ref->Resolve(*right);
        // Fatal, unlike the checks around it, because the next lines go through the cell.
        ASSERT_NE(cell, nullptr);
        EXPECT_NE(cell->lblName.Resolve(*cell), nullptr);
        EXPECT_NE(cell->GetGameObject().GetComponent<Ui::UIToggle>(), nullptr);
        // Looked up from the cell's own transform, so the same two paths must exist under all
        // three cells.
        for (const char* path : {"Sprite/Texture", "LabelNum"})
            EXPECT_NE(cell->GetTransform().Find(path), nullptr) << path;
    }
    EXPECT_NE(right->injectButton.Resolve(*right), nullptr);
    auto* bottom = At(*copy, "Bottom")->GetComponent<BottomInfoContainer>();
    ASSERT_NE(bottom, nullptr);
    for (auto* ref : {&bottom->progressHp, &bottom->progressDamage, &bottom->progressArmor, &bottom->progressMdef})
        EXPECT_NE(ref->Resolve(*bottom), nullptr);
    for (auto* ref : {&bottom->labelHp, &bottom->labelDamage, &bottom->labelArmor, &bottom->labelMdef})
        EXPECT_NE(ref->Resolve(*bottom), nullptr);
    for (auto* ref : {&bottom->labelDes1, &bottom->labelDes2, &bottom->labelDes3, &bottom->labelDes4}) {
        Ui::UILabel* label = ref->Resolve(*bottom);
        ASSERT_NE(label, nullptr);
        // The colour test recolours this child together with its parent label, so a description
        // label without it would not do.
        EXPECT_NE(label->GetTransform().Find("LabelDesc"), nullptr);
    }
    EXPECT_NE(At(*copy, "Exp/Progress")->GetComponent<TweenProgressBar>(), nullptr);
}

TEST_F(XHunWindowTest, AHeldInjectButtonStepsAtThePressThenAfterMoreThan03s)
{
    ASSERT_NE(m_Panel->PressTween(), nullptr);
    // The counter is compared as a difference from here on, so its value before the press does not
    // matter.
    const int before = m_Panel->InjectSteps();
    m_Panel->OnInjectButtonPress();
    EXPECT_TRUE(m_Panel->IsInjectHeld());
    // Frames of 0.15 s: exactly 0.3 s after a step does not step again.
    std::vector<int> steps;
    for (int frame = 0; frame < 6; ++frame) {
        RunFrames(1, 0.15f);
        steps.push_back(m_Panel->InjectSteps() - before);
    }
    // Counted from the press, which accounts for the first step: 0.15 s and 0.30 s add nothing,
    // and 0.45 s is the first frame past 0.3 s, so the third entry is 2. The wait then starts over
    // at that step, and three more frames bring the sixth entry to 3.
    EXPECT_EQ(steps, (std::vector<int>{1, 1, 2, 2, 2, 3}));
    m_Panel->OnInjectButtonRelease();
    // Five frames make 0.75 s, long enough for another step if the button were still held.
    RunFrames(5, 0.15f);
    EXPECT_EQ(m_Panel->InjectSteps() - before, 3);

    // Showing again lets go of a held button.
    m_Panel->OnInjectButtonPress();
    Windows().HideWindowByName(XHunPanel::c_WindowName);
    RunFrames(1);
    Windows().ShowWindowByName(XHunPanel::c_WindowName);
    RunFrames(1);
    EXPECT_FALSE(m_Panel->IsInjectHeld());

    // Without its right-hand section the press does not hold.
    m_Panel->rightInjectContainer.Clear();
    m_Panel->OnInjectButtonPress();
    EXPECT_FALSE(m_Panel->IsInjectHeld());
    const int now = m_Panel->InjectSteps();
    // Four frames make 0.6 s, twice the wait between steps, so a hold that had started after all
    // would show in the counter.
    RunFrames(4, 0.15f);
    EXPECT_EQ(m_Panel->InjectSteps(), now);
}

TEST_F(XHunWindowTest, TheSelectedSoulKindDecidesTheInjectButton)
{
    // One id for each cell, in the order small, middle, big: 104 is in the bag, 105 is not, and
    // 777 has no item row.
    const int ids[] = {104, 105, 777};
    const std::string bigName = "Big soul";
    // A text set beforehand makes "left as it was" checkable, whatever name the template carries.
    Part<Ui::UILabel>("Right/Souls/Big/LabelName")->SetText(bigName);
    m_Right->UpdateHunNum(ids);
    // An id without an item row leaves the cell's name as it was.
    EXPECT_EQ(Text(*m_Window, "Right/Souls/Big/LabelName"), bigName);
    // These three labels are not the cells' own LabelNum: they stay at 0 while the small cell
    // shows X5.
    EXPECT_EQ(Text(*m_Window, "Right/SmallNum"), "0");
    EXPECT_EQ(Text(*m_Window, "Right/MiddleNum"), "0");
    EXPECT_EQ(Text(*m_Window, "Right/BigNum"), "0");
    // The first bag entry's count, as "X" and the number.
    EXPECT_EQ(m_Right->numSmall, 5);
    EXPECT_EQ(m_Right->numMiddle, 0);
    EXPECT_EQ(Text(*m_Window, "Right/Souls/Small/LabelNum"), "X5");
    EXPECT_EQ(Text(*m_Window, "Right/Souls/Middle/LabelNum"), "X0");
    EXPECT_EQ(Text(*m_Window, "Right/Souls/Small/LabelName"),
              ItemConfigProvider::Instance().GetDataById(104)->m_ItemName);

    // Nothing selected: a change leaves the button as it was.
    m_Right->injectButton.Resolve(*m_Right)->SetIsEnabled(false);
    // The button is disabled by hand before this call, so an update that enabled it with nothing
    // selected would be caught.
    m_Right->UpdateInjectButtonState();
    EXPECT_FALSE(ButtonEnabled());
    EXPECT_EQ(m_Right->GetSelectHunType(), 0);
    struct Case {
        bool Small, Middle, Big;
        // The kind GetSelectHunType should give: 1 small, 2 middle, 3 big; 0, seen above, means
        // none is selected.
        int Kind;
        // Follows the count held of the selected kind: five small souls enable the button, while
        // zero middle or big ones disable it. With Small and Big both on, kind 1 is expected, so
        // Small is taken ahead of Big.
        bool Enabled;
    };
    const Case cases[] = {
        {true, false, false, 1, true},
        {false, true, false, 2, false},
        {true, false, true, 1, true},
        {false, false, true, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // The cases share one window, so the earlier selection is taken off first. Without this,
        // Small would still be on in the second case and the kind would come out as 1 instead of
        // 2.
        for (const char* cell : {"Small", "Middle", "Big"})
            Select(cell, false);
        if (c.Small)
            Select("Small", true);
        if (c.Middle)
            Select("Middle", true);
        if (c.Big)
            Select("Big", true);
        EXPECT_EQ(m_Right->GetSelectHunType(), c.Kind);
        // The loop does not call UpdateInjectButtonState, so the button has to follow the toggles'
        // changes by itself.
        EXPECT_EQ(ButtonEnabled(), c.Enabled);
    }
}

TEST_F(XHunWindowTest, TheBottomColoursTheLevelsReachedAndShowsTheBars)
{
    auto* bottom = Part<BottomInfoContainer>("Bottom");
    ASSERT_NE(bottom, nullptr);
    ItemDataInfo item(3001, 1, 1);
    // Must come before the list is read: the checks below expect it to hold the four description
    // labels, and the first description to be empty for this item.
    bottom->InitLabels(&item);
    ASSERT_TRUE(bottom->desLabelList);
    ASSERT_EQ(bottom->desLabelList->size(), 4u);
    EXPECT_EQ(Text(*m_Window, "Bottom/Des1/LabelDesc"), "");
    // Orange has full red, as white does, so the checks below compare green and blue, where the
    // two differ.
    const Engine::Color orange(1.0f, 134.0f / 255.0f, 46.0f / 255.0f, 1.0f);
    const float grey = 99.0f / 255.0f;
    struct Case {
        std::vector<int> Thresholds;
        int Level;
        // How many labels, counted from the first, should be orange. A threshold equal to the
        // level counts as reached: level 20 against 10, 20, 30, 40 gives 2. Without thresholds the
        // answer is 0 at any level.
        std::size_t Orange;
    };
    // The item's level is its GetLevel; a plain item is level 0.
    class Levelled : public ItemDataInfo {
    public:
        explicit Levelled(int level)
            : ItemDataInfo(3001, 1, 1)
            , m_Level(level)
        { }
        // Seen by UpdateView only if it takes the item by reference; a copy made as ItemDataInfo
        // would lose this override and read as level 0.
        int GetLevel() const override { return m_Level; }

    private:
        int m_Level;
    };
    const Case cases[] = {
        {{10, 20, 30, 40}, 20, 2}, {{10, 20, 30, 40}, 40, 4}, {{10, 20, 30, 40}, 5, 0}, {{}, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        // Set directly, so the expected colours do not depend on thresholds that belong to item
        // 3001. The labels are reused between cases, and level 5 after level 40 shows that orange
        // labels turn grey again.
        bottom->lvList = c.Thresholds;
        bottom->UpdateView(Levelled(c.Level));
        for (std::size_t i = 0; i < 4; ++i) {
            Ui::UILabel* label = (*bottom->desLabelList)[i];
            const auto* child = label->GetTransform().Find("LabelDesc")->GetGameObject().GetComponent<Ui::UILabel>();
            if (i < c.Orange) {
                EXPECT_NEAR(label->GetColor().g, orange.g, 1e-6) << i;
                EXPECT_NEAR(label->GetColor().b, orange.b, 1e-6) << i;
                // A reached level's child is not orange like its label: its green is 1.0, against
                // 134/255, about 0.53, for the label.
                EXPECT_FLOAT_EQ(child->GetColor().g, 1.0f) << i;
            } else {
                EXPECT_NEAR(label->GetColor().r, grey, 1e-6) << i;
                EXPECT_NEAR(child->GetColor().b, grey, 1e-6) << i;
            }
        }
    }
    Ui::UIProgressBar* bar = bottom->progressHp.Resolve(*bottom);
    Ui::UILabel* number = bottom->labelHp.Resolve(*bottom);
    // A maximum of 0 must not be divided by: the bar goes to 0 and its parent is hidden, while the
    // bar's own active flag stays on. The number is cut, not rounded, so 12.9 prints as 12.
    BottomInfoContainer::SetProgressValue(bar, number, 12.9f, 0.0f);
    EXPECT_FALSE(bar->GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_TRUE(bar->GetGameObject().ActiveSelf());
    EXPECT_EQ(bar->Value(), 0.0f);
    EXPECT_EQ(number->Text(), "12");
    // A maximum above 0 brings the parent back, and the bar shows 5 / 20 = 0.25.
    BottomInfoContainer::SetProgressValue(bar, number, 5.0f, 20.0f);
    EXPECT_TRUE(bar->GetTransform().Parent()->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(bar->Value(), 0.25f);
}

TEST_F(XHunWindowTest, TheTweenRunsToItsTargetWithOrWithoutTheMaximumFirst)
{
    TweenProgressBar* tween = m_Panel->PressTween();
    ASSERT_NE(tween, nullptr);
    Ui::UIProgressBar* bar = tween->progress.Resolve(*tween);
    ASSERT_NE(bar, nullptr);
    struct Case {
        float From;
        bool MaxFirst;
        int Maxima;
    };
    // From 0.8 the bar passes its maximum once before it arrives at 0.5; from 0.2 it goes to 0.5
    // without touching the maximum.
    for (const Case& c : {Case{0.8f, true, 1}, Case{0.2f, false, 0}}) {
        SCOPED_TRACE(c.MaxFirst);
        bar->SetValue(c.From);
        int steps = 0;
        int maxima = 0;
        int finishes = 0;
        // These three replace the callbacks the window gave its tween, so the window's label and
        // level-up effect take no part in the counts.
        tween->onProgressFun = [&](float) { ++steps; };
        tween->onProgressMax = [&] { ++maxima; };
        tween->onProgressFinish = [&] { ++finishes; };
        tween->SetValue(0.5f, c.MaxFirst);
        int frames = 0;
        // The limit turns a tween that never ends into a failed IsRunning check below instead of a
        // test that hangs.
        while (tween->IsRunning() && frames < 500) {
            RunFrames(1);
            ++frames;
        }
        EXPECT_FALSE(tween->IsRunning());
        // An exact comparison: the last step has to land on the target itself, neither short of it
        // nor past it.
        EXPECT_EQ(bar->Value(), 0.5f);
        // One progress call a frame, with the frame that reaches the maximum and the final one
        // counted too.
        EXPECT_EQ(steps, frames);
        EXPECT_EQ(maxima, c.Maxima);
        EXPECT_EQ(finishes, 1);
    }
    // The window's own label: 0/0 whatever the step, the maximum being 0.
    m_Panel->OnExpProgress(0.7f);
    EXPECT_EQ(Text(*m_Window, "Exp/Label"), "0/0");
    m_Panel->OnExpProgressFinish();
    EXPECT_EQ(Text(*m_Window, "Exp/Label"), "0/0");
}

// The experience bar reaching its maximum (through the callbacks the window
// gives its tween when shown) plays the level-up effect: one copy at the
// effect's anchor, gone two seconds later.
TEST_F(XHunWindowTest, TheBarsMaximumPlaysTheLevelUpEffectAtItsAnchorForTwoSeconds)
{
    TweenProgressBar* tween = m_Panel->PressTween();
    ASSERT_NE(tween, nullptr);
    Ui::UIProgressBar* bar = tween->progress.Resolve(*tween);
    ASSERT_NE(bar, nullptr);
    Engine::GameObject* anchor = At(*m_Window, "Exp/EffectPos");
    ASSERT_NE(anchor, nullptr);
    const char* effect = "UpgradeEffect(Clone)";
    // The effect is found by name among active objects, so one already present would make the
    // later finds meaningless.
    ASSERT_EQ(Engine::GameObject::FindActive(effect), nullptr);
    // The bar starts 0.015 below its maximum: the first frame's step does not cover that and the
    // second's does, which fixes the frame in which the effect appears.
    bar->SetValue(0.985f);
    tween->SetValue(0.5f, true);
    RunFrames(1);
    EXPECT_EQ(Engine::GameObject::FindActive(effect), nullptr);
    RunFrames(1);
    Engine::GameObject* played = Engine::GameObject::FindActive(effect);
    ASSERT_NE(played, nullptr);
    EXPECT_EQ(played->GetTransform().Position(), anchor->GetTransform().Position());
    EXPECT_EQ(bar->Value(), 0.0f) << "wrapped to go on to the target";
    // On to 0.5 without a second maximum; the copy stays its two seconds.
    RunFrames(115);
    EXPECT_FALSE(tween->IsRunning());
    EXPECT_EQ(Engine::GameObject::FindActive(effect), played);
    // The copy is still there 115 frames after it appeared and gone by 125, so the two seconds end
    // in between; at sixty frames a second that would be frame 120.
    RunFrames(10);
    EXPECT_EQ(Engine::GameObject::FindActive(effect), nullptr);
}

TEST_F(XHunWindowTest, TheTitleShowsTheRolesMoneyAndItsButtonsCloseAndBuy)
{
    // The role's gold goes to the Diamond label and its money to the Coin label, which is easy to
    // mix up; the different amounts would show a swap.
    EXPECT_EQ(Text(*m_Window, "Title/Diamond"), "120");
    EXPECT_EQ(Text(*m_Window, "Title/Coin"), "5000");
    // Fetched before the click, so a window that cannot be loaded is told apart from a button that
    // does not open it.
    ASSERT_NE(Windows().TryGetWindowGameObject(GoldBuy::c_WindowName), nullptr);
    Click(*m_Window, "Title/BuyCoin");
    EXPECT_TRUE(Windows().IsWindowVisible(GoldBuy::c_WindowName));
    Click(*m_Window, "Title/Close");
    EXPECT_FALSE(Windows().IsWindowVisible(XHunPanel::c_WindowName));
}

TEST_F(XHunWindowTest, TheLevelViewMarksTheLevelsReachedAndHidingDestroysItsEntries)
{
    Engine::GameObject* grid = At(*m_Window, "View/ScrollView/Grid");
    ASSERT_NE(grid, nullptr);
    // The entries are built by hand with the minimum the panel needs: a child named CheckBox that
    // carries a toggle.
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* entry = Engine::CreateGameObject("Entry" + std::to_string(i));
        entry->GetTransform().SetParent(&grid->GetTransform(), false);
        Engine::GameObject* box = Engine::CreateGameObject("CheckBox");
        box->GetTransform().SetParent(&entry->GetTransform(), false);
        box->AddComponent<Ui::UIToggle>();
        m_Panel->ViewList().emplace_back(entry);
    }
    // Levels count from 1 and entries from 0, so level n is entry n - 1. With level 2 reached, the
    // boxes of entries 0 and 1 are active; with level 1 shown, entry 0 is the one ticked.
    m_Panel->currentLv = 2;
    m_Panel->showLv = 1;
    m_Panel->UpdateShowSelect();
    EXPECT_EQ(m_Panel->realLv, 2);
    for (int i = 0; i < 3; ++i) {
        Engine::GameObject* box = At(*m_Panel->ViewList()[static_cast<std::size_t>(i)].Get(), "CheckBox");
        EXPECT_EQ(box->ActiveSelf(), i < 2) << i;
        EXPECT_EQ(box->GetComponent<Ui::UIToggle>()->Value(), i == 0) << i;
    }
    // The view opens centred on the entry of the level shown; a level with
    // no entry only opens it.
    auto* centre = m_Panel->centerOnChild.Resolve(*m_Panel);
    ASSERT_NE(centre, nullptr);
    m_Panel->showLv = 2;
    m_Panel->OnViewButtonClick();
    EXPECT_TRUE(At(*m_Window, "View")->ActiveSelf());
    EXPECT_EQ(centre->CenteredObject(), m_Panel->ViewList()[1].Get());
    m_Panel->OnCloseView();
    // Three entries cover levels 1 to 3, so level 4 has none, and the centred object stays the one
    // from level 2.
    m_Panel->showLv = 4;
    m_Panel->OnViewButtonClick();
    EXPECT_TRUE(At(*m_Window, "View")->ActiveSelf());
    EXPECT_EQ(centre->CenteredObject(), m_Panel->ViewList()[1].Get());
    // An entry's toggle turned on reports its level; turned off, nothing.
    Engine::GameObject* entry = m_Panel->ViewList()[2].Get();
    auto* item = entry->AddComponent<XHunViewItem>();
    // The level, toggle and callback are all in place before the frame runs, and the toggle is
    // changed after it.
    item->lv = 3;
    item->toggle.Set(At(*entry, "CheckBox")->GetComponent<Ui::UIToggle>());
    std::vector<int> reported;
    item->onToggleChange = [&](int level) { reported.push_back(level); };
    RunFrames(1);
    item->toggle.Resolve(*item)->SetValue(true);
    item->toggle.Resolve(*item)->SetValue(false);
    EXPECT_EQ(reported, std::vector<int>{3});
    m_Panel->OnCloseView();
    EXPECT_FALSE(At(*m_Window, "View")->ActiveSelf());

    Windows().HideWindowByName(XHunPanel::c_WindowName);
    // Gives a deferred destruction time to take effect before the grid's children are counted.
    RunFrames(1);
    // The list is emptied along with the objects, so no references to destroyed entries are left
    // in it.
    EXPECT_TRUE(m_Panel->ViewList().empty());
    EXPECT_EQ(grid->GetTransform().ChildCount(), 0);
}

}
}
