// The partner window ("Partner"), its list cells, its detail pane and the
// "PartnerJoin" pop-up: the templates, the left panel by strengthen level,
// the results with their tips, the list's cells, names and selection, the
// pages of the pane, and a window that no longer hears results.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "PartnerFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/skills/PartnerRecord.h"
#include "frontend/skills/UIPartnerInfo.h"
#include "frontend/skills/UIPartnerJoin.h"
#include "frontend/skills/UIPartnerList.h"
#include "frontend/toolkitui/UIScreenTipPosEnum.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace PartnerWindow {

// The colour expected of a level 1 partner, whose rank has no colour of its own among the Partners
// constants.
const Engine::Color c_White = Engine::Color::White();

// Adds readers that turn window state into plain strings and ids, so that a failed comparison
// prints something legible.
class PartnerWindowTest : public PartnerFixture {
protected:
    // A label that isn't found gives a text such as "<missing FragNum>", so the comparison fails
    // with the path in its message and no null pointer is followed.
    static std::string Text(Engine::Component& owner, const char* path)
    {
        Ui::UILabel* label = Child<Ui::UILabel>(owner, path);
        return label ? label->Text() : "<missing " + std::string(path) + ">";
    }
    // Collects the texts of the tips recorded since the last Recorder().Clear(), in order, and
    // checks on the way that each was aligned to the top. Tests clear the recorder first, or
    // earlier tips would be counted too.
    std::vector<std::string> Tips()
    {
        std::vector<std::string> texts;
        for (const RecordedEvent* tip : Recorder().Of(GfxTopics::GeScreenTipAligned)) {
            EXPECT_EQ(tip->Arg<UIScreenTipPosEnum>(1), UIScreenTipPosEnum::AlignTop);
            texts.push_back(tip->Arg<std::string>(0));
        }
        return texts;
    }
    static UIPartnerList& List(UIPartnerPanel& window) { return *window.uiPartnerList.Resolve(window); }
    static UIPartnerInfo& Pane(UIPartnerPanel& window) { return *window.uiPartnerInfo.Resolve(window); }
    // Joins partner id and object name, in the order of Cells(): "4:99" is partner 4 in the cell
    // named 99. One comparison thus covers order, names and number of cells.
    static std::vector<std::string> CellNames(UIPartnerPanel& window)
    {
        std::vector<std::string> names;
        for (UIPartnerItem* cell : List(window).Cells())
            names.push_back(std::to_string(cell->PartnerId()) + ":" + cell->GetGameObject().Name());
        return names;
    }
    // Every window unloaded: the next Open makes a new one.
    void Close()
    {
        Windows().UnLoadAllWindow();
        RunFrames(1);
    }
    // Changes the role only and publishes nothing. The window shows the new level after a result
    // is published or SetPartnerInfo is called, which is how tests separate the two steps.
    static void SetLevel(int partnerId, int level)
    {
        LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.SetPartnerLevel(partnerId, level);
    }
};

TEST_F(PartnerWindowTest, TheTemplatesHoldEveryPathTheirCodeLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<UIPartnerPanel>("UI/Partner/Partner"), std::vector<std::string>{});
    EXPECT_EQ(CheckWindowTemplate<UIPartnerJoin>("UI/Partner/PartnerJoin"), std::vector<std::string>{});
    // Root is the node the Paths are relative to; "" stands for the template's own root.
    struct Part {
        const char* Template;
        const char* Root;
        const std::vector<const char*>& Paths;
    };
    const Part parts[] = {
        {"UI/Partner/Partner", "", UIPartnerPanel::ChildPaths()},
        {"UI/Partner/Partner", "Info", UIPartnerInfo::ChildPaths()},
        {"UI/Partner/Partner", "List", UIPartnerList::ChildPaths()},
        {"UI/Partner/PartnerItem", "", UIPartnerItem::ChildPaths()},
    };
    for (const Part& part : parts) {
        Engine::GameObject* copy = LoadTemplate(part.Template);
        ASSERT_NE(copy, nullptr) << part.Template;
        // An empty Root takes the copy's own transform, while "Info" or "List" starts the lookups
        // at that child, as the pane and the list do with their own paths.
        Engine::Transform* root = *part.Root ? copy->GetTransform().Find(part.Root) : &copy->GetTransform();
        ASSERT_NE(root, nullptr) << part.Root;
        for (const char* path : part.Paths)
            EXPECT_NE(root->Find(path), nullptr) << part.Template << " " << part.Root << "/" << path;
    }
    EXPECT_NE(LoadTemplate("UI/Partner/PartnerItem")->GetComponent<UIPartnerItem>(), nullptr);
    EXPECT_NE(LoadTemplate("UI/Partner/IntensitySuccessed"), nullptr);
}

// The rank offset and colour by strengthen level; a level past the tables
// keeps what the partner shown before left.
TEST_F(PartnerWindowTest, TheLeftPanelShowsTheRankOfEachLevel)
{
    // Offset is compared only where OffsetShown is true; at level 1 the label is hidden and its
    // text doesn't matter.
    struct Case {
        int Level;
        bool OffsetShown;
        const char* Offset;
        Engine::Color Color;
    };
    const Case cases[] = {
        {1, false, "", c_White},
        {3, true, "+1", Partners::c_Green},
        {6, true, "+2", Partners::c_Blue},
        {9, true, "+2", Partners::c_Gray},
        // Past the tables: the level-6 partner's rank stays.
        {10, true, "+2", Partners::c_Blue},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Level);
        // Partner 2 at level 6 is played, so the window opens on it and leaves "+2" in blue
        // behind. Partner 1 must then overwrite that, except at level 10, where the blue has to
        // stay. Level 9 also reads "+2", so only its gray tells the two apart.
        EnterRole({{1, c.Level}, {2, 6}}, 2);
        UIPartnerPanel* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->SelectedPartnerId(), 2);
        window->SetPartnerInfo(1);
        Ui::UILabel* offset = window->lblRankOffset.Resolve(*window);
        EXPECT_EQ(offset->GetGameObject().ActiveSelf(), c.OffsetShown);
        if (c.OffsetShown) {
            EXPECT_EQ(offset->Text(), c.Offset);
        }
        EXPECT_EQ(window->lblPartnerName.Resolve(*window)->GetColor(), c.Color);
        EXPECT_EQ(window->spRankColor.Resolve(*window)->GetColor(), c.Color);
        // The next case needs a new window, because a kept one would carry over the rank of this
        // case.
        Close();
    }
}

TEST_F(PartnerWindowTest, TheLeftPanelShowsThePartnerItsPlayedStateAndItsStages)
{
    // Partner 1 is at level 2 and stage 2 but not played; partner 2 is played. The two therefore
    // differ in each thing checked below.
    EnterRole({{1, 2, 2}, {2, 1, 1}}, 2);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    // The played partner is shown first: no played button, the badge.
    EXPECT_FALSE(window->btnPlayed.Resolve(*window)->GetGameObject().ActiveSelf());
    EXPECT_TRUE(window->spPlayed.Resolve(*window)->GetGameObject().ActiveSelf());
    EXPECT_EQ(window->lblUnderBtnPlayed.Resolve(*window)->Alpha(), 0.0f);

    window->SetPartnerInfo(1);
    EXPECT_EQ(Text(*window, "left/Title/Name"), "Aria");
    EXPECT_EQ(Text(*window, "left/Info/Cd"), "12.5s");
    // Level 2 picks the second entry of partner 1's lists: 0.15 from 0.1,0.15,... for attack and
    // 0.12 from 0.1,0.12,... for defence.
    EXPECT_EQ(Text(*window, "left/Info/InheritAttack"), "15%");
    EXPECT_EQ(Text(*window, "left/Info/InheritDefence"), "12%");
    EXPECT_EQ(Text(*window, "left/Info/Fighting"), "+0");
    EXPECT_FALSE(Shown(*window, "left/Info/FightingCompare"));
    Ui::UIButton* played = window->btnPlayed.Resolve(*window);
    EXPECT_TRUE(played->GetGameObject().ActiveSelf());
    // The sprite sits on the same object as the button, so it is fetched from there and not by a
    // path.
    EXPECT_EQ(played->GetGameObject().GetComponent<Ui::UISprite>()->SpriteName(), "button_small3");
    EXPECT_FALSE(window->spPlayed.Resolve(*window)->GetGameObject().ActiveSelf());
    // Stage 2: two white icons, two gray ones with locks.
    for (int i = 0; i < 4; ++i) {
        // The sprite names i0 to i3 come from the Icon columns of partner 1. With stage 2, indexes
        // 0 and 1 are reached and 2 and 3 are locked.
        const std::string icon = "left/Info/Skill" + std::to_string(i);
        auto* sprite = Child<Ui::UISprite>(*window, icon.c_str());
        EXPECT_EQ(sprite->SpriteName(), "i" + std::to_string(i));
        EXPECT_EQ(sprite->GetColor(), i < 2 ? window->WhiteColor : window->AshColor) << i;
        EXPECT_EQ(Shown(*window, (icon + "/Lock").c_str()), i >= 2) << i;
    }
    // The attribute rows stay hidden although partner 1's table row has five AttrAppend values.
    for (int i = 0; i < 5; ++i)
        EXPECT_FALSE(Shown(*window, ("left/Info/Attr" + std::to_string(i)).c_str()));

    Recorder().Clear();
    UiDriver driver;
    driver.Click("UIRoot/Partner(Clone)/left/Info/PlayedButton");
    ASSERT_TRUE(RunPlan(driver));
    auto selects = Recorder().Of(LogicTopics::GeSelectPartner);
    ASSERT_EQ(selects.size(), 1u);
    // The request has to name the partner on view, 1, and not the played one, 2.
    EXPECT_EQ(selects[0]->Arg<int>(0), 1);
}

TEST_F(PartnerWindowTest, EachResultShowsItsTipOrItsChange)
{
    EnterRole({{1, 1, 1}, {2, 1, 1}}, 2);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    window->SetPartnerInfo(1);
    // The four topics share one payload, a result code: 0 is success, and other values are
    // refusals. That lets one loop publish them.
    struct Case {
        GfxTopic<std::int32_t> Topic;
        const char* Tip;
    };
    const Case failures[] = {
        {GfxTopics::GePartnerSelectResult, "The partner could not be selected."},
        {GfxTopics::GePartnerUpgradeLevelResult, "The partner upgrade failed."},
        {GfxTopics::GePartnerUpgradeSkillResult, "The partner skill upgrade failed."},
        {GfxTopics::GePartnerCompoundResult, "Not enough fragments."},
    };
    for (const Case& c : failures) {
        // Cleared for each case, since Tips() would otherwise return the earlier cases' texts as
        // well.
        Recorder().Clear();
        Publish(c.Topic, 1);
        EXPECT_EQ(Tips(), std::vector<std::string>{c.Tip}) << c.Topic.NameText();
    }
    // A refused select left the played marks as they were.
    EXPECT_TRUE(List(*window).GetPartnerItemById(2)->IsPlayed());
    EXPECT_FALSE(List(*window).GetPartnerItemById(1)->IsPlayed());

    // An accepted one moves them (the lobby client made 1 the active partner).
    LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.SetActivePartner(1);
    // The event carries only the code 0, not a partner id, so the role has to hold the new active
    // partner before it is published. The window takes the id from there.
    Publish(GfxTopics::GePartnerSelectResult, 0);
    EXPECT_EQ(window->ActivePartnerId(), 1);
    EXPECT_TRUE(List(*window).GetPartnerItemById(1)->IsPlayed());
    EXPECT_FALSE(List(*window).GetPartnerItemById(2)->IsPlayed());
    // The played cell is always named "0", so the name moves along with the mark.
    EXPECT_EQ(List(*window).GetPartnerItemById(1)->GetGameObject().Name(), "0");

    // A compound: the list grows by the new partner and the tip says so.
    Recorder().Clear();
    // As with the select result, the role is changed first: the event doesn't say which partner
    // was gained, and the list is rebuilt from the role.
    LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.AddPartner(3, 1, 1);
    Publish(GfxTopics::GePartnerCompoundResult, 0);
    EXPECT_EQ(Tips(), std::vector<std::string>{"A new partner joined you!"});
    EXPECT_NE(List(*window).GetPartnerItemById(3), nullptr);
}

// The strengthen result: the level the lobby reported shows either way; a
// success shows one "IntensitySuccessed" for 4 s, restarted by the next.
TEST_F(PartnerWindowTest, AStrengthenResultShowsTheReportedLevelAndOneSuccessPopUp)
{
    EnterRole({{1, 1, 1}}, 1);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    // The role gets its new level before the result goes out, because the result says only whether
    // the upgrade worked.
    SetLevel(1, 2);
    Publish(GfxTopics::GePartnerUpgradeLevelResult, 0);
    EXPECT_EQ(window->lblPartnerName.Resolve(*window)->GetColor(), Partners::c_Green);
    Engine::GameObject* popUp = window->IntensityResult();
    ASSERT_NE(popUp, nullptr);
    EXPECT_TRUE(popUp->ActiveInHierarchy());
    // Twelve frames of 0.25 s are 3 s, which leaves the first pop-up one second before its end.
    RunFrames(12, 0.25f);
    // A second success within the 4 s: the same pop-up, its time again.
    SetLevel(1, 3);
    Publish(GfxTopics::GePartnerUpgradeLevelResult, 0);
    EXPECT_EQ(window->IntensityResult(), popUp);
    // Another 3 s: 6 s after the first success but only 3 s after the second. The pop-up can be
    // alive here only if its time was started again.
    RunFrames(12, 0.25f);
    EXPECT_EQ(window->IntensityResult(), popUp);
    // Eight more frames add 2 s, so 5 s have passed since the second success and the pop-up must
    // be gone.
    RunFrames(8, 0.25f);
    EXPECT_EQ(window->IntensityResult(), nullptr);

    // A failure that demoted: the panel and the cell at level 1, white, tip 701.
    Recorder().Clear();
    SetLevel(1, 1);
    // A code other than 1 is used on purpose: any value but 0 has to be treated as a failure, and
    // the lowered level still has to be shown.
    Publish(GfxTopics::GePartnerUpgradeLevelResult, 2);
    EXPECT_EQ(window->lblPartnerName.Resolve(*window)->GetColor(), c_White);
    EXPECT_EQ(Child<Ui::UILabel>(*List(*window).GetPartnerItemById(1), "Name")->GetColor(), c_White);
    EXPECT_EQ(Tips(), std::vector<std::string>{"The partner upgrade failed."});
    EXPECT_EQ(window->IntensityResult(), nullptr);

    // A close within the 4 s takes the pop-up along.
    Publish(GfxTopics::GePartnerUpgradeLevelResult, 0);
    // Held by ObjectRef because the object is about to be destroyed. The reference then tests
    // false, whereas a raw pointer would keep its old value and say nothing.
    Engine::ObjectRef<Engine::GameObject> shown = window->IntensityResult();
    ASSERT_TRUE(shown);
    Windows().HideWindowByName(UIPartnerPanel::c_WindowName);
    RunFrames(2);
    EXPECT_FALSE(shown);
    EXPECT_EQ(window->IntensityResult(), nullptr);
}

// The skill-lift red dot: held over every bag entry of the stage-up item
// against the stage's cost; never at stage 4.
TEST_F(PartnerWindowTest, TheLiftRedDotFollowsTheStageAndTheHeldItems)
{
    struct Case {
        int Stage;
        std::vector<TestItem> Items;
        bool Dot;
    };
    // Stage 3 costs 4 items of 40102. In the third case the two entries of 2 add up to 4, and the
    // 9 items of 40101 between them must not count. At stage 4 there is nothing left to buy, so
    // even 99 items give no dot.
    const Case cases[] = {
        {3, {{40102, 4}}, true},
        {3, {{40102, 3}}, false},
        {3, {{40102, 2}, {40101, 9}, {40102, 2}}, true},
        {4, {{40102, 99}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Stage);
        EnterRole({{1, 1, c.Stage}}, 1, c.Items);
        UIPartnerPanel* window = Open();
        ASSERT_NE(window, nullptr);
        // The dot appears in two places, on the lift button and on the partner's list cell, and
        // both must agree.
        EXPECT_EQ(Shown(*window, "left/Buttons/03Lift/Tip"), c.Dot);
        EXPECT_EQ(Shown(*List(*window).GetPartnerItemById(1), "Tip"), c.Dot);
        Close();
    }
}

TEST_F(PartnerWindowTest, AWindowAfterUnsubscribeOrDestructionHearsNoResult)
{
    EnterRole({{1, 1, 1}}, 1);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    // The window object stays alive here and only its subscriptions end, so the silence below
    // can't come from a destroyed window.
    Publish(GfxTopics::GeUiUnsubscribe);
    Recorder().Clear();
    // Partner 2 is given to the role so that a handler still listening would leave a trace: the
    // list would gain a cell for it.
    LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.AddPartner(2, 1, 1);
    Publish(GfxTopics::GePartnerCompoundResult, 0);
    Publish(GfxTopics::GeRefreshPartner);
    EXPECT_TRUE(Tips().empty());
    EXPECT_EQ(List(*window).GetPartnerItemById(2), nullptr);

    Engine::DestroyNow(&window->GetGameObject());
    RunFrames(1);
    // Both codes are sent, since success and refusal lead to different work in the window.
    for (int result : {0, 1}) {
        Publish(GfxTopics::GePartnerSelectResult, result);
        Publish(GfxTopics::GePartnerUpgradeLevelResult, result);
        Publish(GfxTopics::GePartnerUpgradeSkillResult, result);
        Publish(GfxTopics::GePartnerCompoundResult, result);
    }
    Publish(GfxTopics::GeRefreshPartner);
    // The recorder was last cleared before the first publish, so this covers the living and the
    // destroyed window alike. The log is read as well, for a handler that fails without showing a
    // tip.
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(LogLinesWith("Exception").empty());
}

// ---- the list

TEST_F(PartnerWindowTest, FragmentCellsCountTheirFragmentsAndTheirClickCompoundsOrOpensTheSources)
{
    struct Case {
        int Partner;
        int Held;
        const char* Count;
        bool Summon;
        float Bar;  // -1: the template's value stays
    };
    // Partners 4 and 3 are not owned, so their fragments make the cells. 1 of 30 gives a bar of
    // 1/30 and no summon button, and 30 of 30 fills the bar. Partner 3 needs 0 fragments: it can
    // be summoned at once, but 1/0 has no ratio, so its bar isn't set.
    const Case cases[] = {
        {4, 1, "1/30", false, 1.0f / 30.0f},
        {4, 30, "30/30", true, 1.0f},
        {3, 1, "1/0", true, -1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Count);
        // Follows the fragment ids in the fixture's table: partner 4 gives 40014 and partner 3
        // gives 40013. New partners there must keep this pattern to be used here.
        const int fragment = 40010 + c.Partner;
        EnterRole({{1}}, 1, {{fragment, c.Held}});
        UIPartnerPanel* window = Open();
        ASSERT_NE(window, nullptr);
        UIPartnerItem* cell = List(*window).GetPartnerItemById(c.Partner);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsPartnerFrag());
        EXPECT_EQ(Text(*cell, "FragNum"), c.Count);
        EXPECT_EQ(Shown(*cell, "SummonBtn"), c.Summon);
        EXPECT_FALSE(Shown(*cell, "RankOffset"));
        // A Bar of -1 stands for "not set", and the template's own value is 0.
        EXPECT_FLOAT_EQ(Child<Ui::UIProgressBar>(*cell, "ProgressBar")->Value(), c.Bar < 0 ? 0.0f : c.Bar);
        Recorder().Clear();
        // The click path is built from the object's current name, because names depend on the
        // cell's place in the list.
        const std::string path = "UIRoot/Partner(Clone)/List/ScrollView/Grid/" + cell->GetGameObject().Name();
        UiDriver driver;
        driver.Click(path);
        // Clicked twice to show that the cell still reacts after its first click: two clicks have
        // to give two events of the one kind and none of the other.
        driver.Click(path);
        ASSERT_TRUE(RunPlan(driver));
        auto compounds = Recorder().Of(LogicTopics::GeCompoundPartner);
        auto sources = Recorder().Of(GfxTopics::GeItemComeFrom);
        EXPECT_EQ(compounds.size(), c.Summon ? 2u : 0u);
        EXPECT_EQ(sources.size(), c.Summon ? 0u : 2u);
        // An empty result has no element 0, so each check runs only for the kind of event this
        // case expects.
        if (!compounds.empty()) {
            EXPECT_EQ(compounds[0]->Arg<int>(0), c.Partner);
        }
        if (!sources.empty()) {
            EXPECT_EQ(sources[0]->Arg<int>(0), fragment);
        }
        Close();
    }
}

TEST_F(PartnerWindowTest, TheListSortsFragmentsFirstInTableOrderAndNamesThePlayedCellZero)
{
    EnterRole({{1}, {2}, {3}}, 2, {{40014, 5}, {40015, 5}, {40011, 3}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    // Names count down from 99 by place: partner 4 gets 99, 5 gets 98 and 1 gets 97. Partner 2 is
    // fourth and would be 96, but as the played one it is named 0. Its number is used up all the
    // same, so partner 3 gets 95.
    EXPECT_EQ(CellNames(*window), (std::vector<std::string>{"4:99", "5:98", "1:97", "2:0", "3:95"}));
    EXPECT_EQ(window->SelectedPartnerId(), 2);
    // An owned partner's fragments make no second cell.
    EXPECT_EQ(List(*window).Cells().size(), 5u);
}

TEST_F(PartnerWindowTest, WithoutAPlayedPartnerTheLastCellIsSelected)
{
    {
        // The cells are 4, 1, 2 in that order, the fragment first, so the last one is partner 2.
        EnterRole({{1}, {2}}, -1, {{40014, 5}});
        UIPartnerPanel* window = Open();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->SelectedPartnerId(), 2);
        EXPECT_TRUE(window->goLeftInfo.Resolve(*window)->GetGameObject().ActiveSelf());
        Close();
    }
    // Only fragments: a fragment partner is selected, the left panel hidden.
    EnterRole({}, -1, {{40014, 5}, {40015, 5}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    // Partners 4 and 5 come in table order, which makes 5 the last. It isn't owned, so there is no
    // level or stage for the left panel to show.
    EXPECT_EQ(window->SelectedPartnerId(), 5);
    EXPECT_FALSE(window->goLeftInfo.Resolve(*window)->GetGameObject().ActiveSelf());
    EXPECT_FALSE(window->goLeftButtons.Resolve(*window)->GetGameObject().ActiveSelf());
}

// A rebuild with fewer partners destroys the surplus cells; the red dots
// recorded for a partner survive rebuilds.
TEST_F(PartnerWindowTest, ARebuildWithFewerPartnersLeavesNoStaleCellAndKeepsTheRedDots)
{
    // Stage 3 with 4 of 40102 in the bag lights partner 1's dot. Fragments of 4 and 5 add two
    // cells to the two owned ones, which gives the four cells expected below.
    RoleInfo& role = EnterRole({{1, 1, 3}, {2}}, 1, {{40102, 4}, {40014, 5}, {40015, 5}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::Transform* grid = window->GetTransform().Find("List/ScrollView/Grid");
    ASSERT_EQ(List(*window).Cells().size(), 4u);
    EXPECT_TRUE(Shown(*List(*window).GetPartnerItemById(1), "Tip"));
    // The entries stay in the bag with a count of 0, so this also checks that an empty entry makes
    // no cell.
    for (auto& item : role.Bag().m_Items)
        if (item->ItemId() == 40014 || item->ItemId() == 40015)
            item->SetItemNum(0);
    // Three rebuilds run without a frame between them, so each one meets what the previous one
    // left. The counts are read after one frame has passed.
    for (int i = 0; i < 3; ++i)
        window->RefreshParnterList();
    RunFrames(1);
    // With the fragments gone, partner 1 is first and played, hence 0 in place of 99, and partner
    // 2 is second with 98.
    EXPECT_EQ(CellNames(*window), (std::vector<std::string>{"1:0", "2:98"}));
    EXPECT_EQ(grid->ChildCount(), 2);
    EXPECT_TRUE(Shown(*List(*window).GetPartnerItemById(1), "Tip"));
    // Twenty showings make no more cells.
    for (int i = 0; i < 20; ++i) {
        Windows().HideWindowByName(UIPartnerPanel::c_WindowName);
        RunFrames(1);
        Windows().ShowWindowByName(UIPartnerPanel::c_WindowName);
        RunFrames(1);
    }
    EXPECT_EQ(grid->ChildCount(), 2);
}

// The list's sort without a rebuild: the cells there are take the role's
// played partner, which the window then selects; the cells keep what they
// show, the scroll view stays where it is, and the argument changes nothing.
TEST_F(PartnerWindowTest, ASortWithoutRebuildSelectsThePlayedPartnerAndKeepsTheCellsAndTheScroll)
{
    RoleInfo& role = EnterRole({{1}, {2}}, -1, {{40014, 5}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(CellNames(*window), (std::vector<std::string>{"4:99", "1:98", "2:97"}));
    EXPECT_EQ(window->SelectedPartnerId(), 2);
    Engine::Transform* scroll = window->GetTransform().Find("List/ScrollView");
    ASSERT_NE(scroll, nullptr);
    const Engine::Vector3 start = scroll->LocalPosition();
    // An offset of 120 from the start position, so that a reset of the scroll view would show in
    // the comparison.
    const Engine::Vector3 scrolled = start + Engine::Vector3(0.0f, 120.0f, 0.0f);

    // Partner 1 is played now, and the fragments are gone: a rebuild would drop their cell.
    role.m_PartnerStateInfo.SetActivePartner(1);
    for (auto& item : role.Bag().m_Items)
        item->SetItemNum(0);
    for (int argument : {0, 7}) {
        SCOPED_TRACE(argument);
        // Set again for each argument, so the second pass doesn't depend on what the first one
        // left.
        scroll->SetLocalPosition(scrolled);
        List(*window).InitPartnerList(argument);
        EXPECT_EQ(CellNames(*window), (std::vector<std::string>{"4:99", "1:0", "2:97"}));
        // The bag now holds 0 of these fragments. The old "5/30" proves that the cell was only
        // sorted and not filled anew.
        EXPECT_EQ(Text(*List(*window).GetPartnerItemById(4), "FragNum"), "5/30");
        EXPECT_EQ(window->SelectedPartnerId(), 1);
        EXPECT_EQ(scroll->LocalPosition(), scrolled);
    }
    // Without a role nothing changes.
    window->SetPartnerInfo(2);
    // This ends the role that the local reference named, so role must not be used from here on.
    LobbyClient::Instance().Reset();
    List(*window).InitPartnerList(0);
    EXPECT_EQ(CellNames(*window), (std::vector<std::string>{"4:99", "1:0", "2:97"}));
    EXPECT_EQ(window->SelectedPartnerId(), 2);
}

TEST_F(PartnerWindowTest, AClickOnAnOwnedCellSelectsItsPartner)
{
    EnterRole({{1}, {2}}, 1);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    UIPartnerItem* first = List(*window).GetPartnerItemById(1);
    UIPartnerItem* second = List(*window).GetPartnerItemById(2);
    EXPECT_TRUE(Shown(*first, "SelectFlag"));
    EXPECT_FALSE(Shown(*second, "SelectFlag"));
    UiDriver driver;
    // The second cell is not played, so its name is 98 and the path ends in Grid/98.
    driver.Click("UIRoot/Partner(Clone)/List/ScrollView/Grid/" + second->GetGameObject().Name());
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_EQ(window->SelectedPartnerId(), 2);
    EXPECT_FALSE(Shown(*first, "SelectFlag"));
    EXPECT_TRUE(Shown(*second, "SelectFlag"));
    EXPECT_EQ(Text(*window, "left/Title/Name"), "Bolt");
    // The detail pane has to follow the selection too, or its buttons would ask for the partner
    // shown before.
    EXPECT_EQ(Pane(*window).PartnerId(), 2);
}

// ---- the detail pane

TEST_F(PartnerWindowTest, TheStrengthenPageShowsTheCostTheChanceAndTheFullLevel)
{
    EnterRole({{2, 2}, {1, 1}}, 2, {{40101, 2}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    UIPartnerInfo& pane = Pane(*window);
    // Partner 2 at its last level.
    EXPECT_EQ(Text(pane, "Strengthen/StrengthenButton/Label"), "Max level");
    EXPECT_FALSE(Child<Ui::UIButton>(pane, "Strengthen/StrengthenButton")->IsEnabled());
    EXPECT_EQ(Child<Ui::UIButton>(pane, "Strengthen/StrengthenButton")->DefaultColor(), pane.AshColor);
    EXPECT_TRUE(Shown(pane, "Strengthen/FullLevel"));
    EXPECT_FALSE(Shown(pane, "Strengthen/Next"));
    // Partner 2's attack list is 0.05,0.1, so level 2 reads 10%. There is no third entry, and the
    // hidden next value is expected as "0%".
    EXPECT_EQ(Text(pane, "Strengthen/CurrentAttack"), "10%");
    EXPECT_EQ(Text(pane, "Strengthen/Next/Attack"), "0%");

    // Partner 1 below it: 2 items of 3, a 35% chance that demotes.
    window->SetPartnerInfo(1);
    EXPECT_EQ(Text(pane, "Strengthen/StrengthenButton/Label"), "Strengthen");
    EXPECT_FALSE(Shown(pane, "Strengthen/FullLevel"));
    EXPECT_TRUE(Shown(pane, "Strengthen/Next"));
    // The next level is 2, whose attack entry is 0.15.
    EXPECT_EQ(Text(pane, "Strengthen/Next/Attack"), "15%");
    EXPECT_EQ(Text(pane, "Strengthen/ItemNum"), "2");
    // The text is the item's name, an "x" and the cost from the level row, while ItemNum above it
    // is the number held. 2 held against a cost of 3 keeps the button disabled.
    EXPECT_EQ(Text(pane, "Strengthen/ItemName"), "Training Manualx3");
    EXPECT_EQ(Text(pane, "Strengthen/SuccessRate"), "35%");
    EXPECT_TRUE(Shown(pane, "Strengthen/FailedResult"));
    EXPECT_EQ(Text(pane, "Strengthen/FailedResult"), "A failure lowers the level.");
    EXPECT_FALSE(Child<Ui::UIButton>(pane, "Strengthen/StrengthenButton")->IsEnabled());
    // At level 2 (a row without demotion) the one item held is enough.
    SetLevel(1, 2);
    // The level 2 row costs 1 item and the bag holds 2, so the button is enabled. Its rate of 1
    // reads 100%, and its FailedDemote of 0 hides the warning.
    window->SetPartnerInfo(1);
    EXPECT_FALSE(Shown(pane, "Strengthen/FailedResult"));
    EXPECT_TRUE(Child<Ui::UIButton>(pane, "Strengthen/StrengthenButton")->IsEnabled());
    EXPECT_EQ(Text(pane, "Strengthen/SuccessRate"), "100%");
}

TEST_F(PartnerWindowTest, TheLiftPageShowsTheStagesAndTheirCost)
{
    struct Case {
        int Stage;
        int Held;
        const char* Count;  // "" when hidden
        float Bar;
        bool CanLift;
    };
    // Stage 2 costs 5: holding 3 gives a bar of 3/5 = 0.6, and 5 is just enough. Stage 4 has no
    // cost, so the bar is full with nothing held, and count and button disappear.
    const Case cases[] = {
        {2, 3, "3/5", 0.6f, false},
        {2, 5, "5/5", 1.0f, true},
        {4, 0, "", 1.0f, false},
    };
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: stage 2 with 3 held is traced
        // as 203.
        SCOPED_TRACE(c.Stage * 100 + c.Held);
        EnterRole({{1, 1, c.Stage}}, 1, {{40102, c.Held}});
        UIPartnerPanel* window = Open();
        ASSERT_NE(window, nullptr);
        UIPartnerInfo& pane = Pane(*window);
        for (int i = 0; i < 4; ++i) {
            const std::string stage = "SkillLift/Stage" + std::to_string(i);
            // i counts from 0 and stages from 1, so stage 2 has reached indexes 0 and 1.
            const bool reached = i < c.Stage;
            EXPECT_EQ(Child<Ui::UISprite>(pane, (stage + "/Icon").c_str())->GetColor(),
                      reached ? pane.LightColor : pane.AshColor);
            EXPECT_EQ(Child<Ui::UILabel>(pane, (stage + "/Text").c_str())->GetColor(),
                      reached ? pane.SectionColor : pane.AshColor);
            EXPECT_EQ(Text(pane, (stage + "/Text").c_str()), "d" + std::to_string(i));
        }
        // Arrow i leads from stage i + 1 to the next one and is lit once that next stage is
        // reached. At stage 2 only arrow 0 is lit, at stage 4 all three are.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Child<Ui::UISprite>(pane, ("SkillLift/Arrow" + std::to_string(i)).c_str())->SpriteName(),
                      i + 1 < c.Stage ? "sheng-ji-jian-tou1" : "sheng-ji-jian-tou2");
        EXPECT_FLOAT_EQ(Child<Ui::UIProgressBar>(pane, "SkillLift/ProgressBar")->Value(), c.Bar);
        if (*c.Count) {
            EXPECT_EQ(Text(pane, "SkillLift/ItemNum"), c.Count);
            EXPECT_EQ(Child<Ui::UIButton>(pane, "SkillLift/LiftButton")->IsEnabled(), c.CanLift);
        } else {
            EXPECT_FALSE(Shown(pane, "SkillLift/ItemNum"));
            EXPECT_FALSE(Shown(pane, "SkillLift/LiftButton"));
            EXPECT_EQ(Text(pane, "SkillLift/ItemName"), "Maximum stage");
        }
        Close();
    }
}

TEST_F(PartnerWindowTest, ThePagesOpenInPlaceOfTheListAndTheirButtonsSendTheRequests)
{
    // The counts are chosen so that both buttons are enabled: level 2 costs 1 of 40101 with 5
    // held, and stage 1 costs 5 of 40102 with 9 held.
    EnterRole({{1, 2, 1}}, 1, {{40101, 5}, {40102, 9}});
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    UIPartnerInfo& pane = Pane(*window);
    EXPECT_FALSE(pane.GetGameObject().ActiveSelf());
    // The biography's two markers make three lines.
    EXPECT_EQ(Text(pane, "Biography/Label"), "One\ntwo\nthree");

    UiDriver driver;
    driver.Click("UIRoot/Partner(Clone)/left/Buttons/01Biography");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_TRUE(pane.GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(pane, "Biography"));
    EXPECT_FALSE(List(*window).GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(*window, "left/Buttons/01Biography/Highlight"));

    UiDriver strengthen;
    // The steps of one driver run in order, so the page is opened before the button on it is
    // clicked.
    strengthen.Click("UIRoot/Partner(Clone)/left/Buttons/02Strengthen");
    strengthen.Click("UIRoot/Partner(Clone)/Info/Strengthen/StrengthenButton");
    ASSERT_TRUE(RunPlan(strengthen));
    EXPECT_FALSE(Shown(pane, "Biography"));
    EXPECT_TRUE(Shown(pane, "Strengthen"));
    EXPECT_FALSE(Shown(*window, "left/Buttons/01Biography/Highlight"));
    // The recorder isn't cleared in this test; each topic is counted over the whole run, so a
    // request sent by merely opening a page would be noticed as well.
    auto levels = Recorder().Of(LogicTopics::GeUpgradePartnerLevel);
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0]->Arg<int>(0), 1);

    UiDriver lift;
    lift.Click("UIRoot/Partner(Clone)/left/Buttons/03Lift");
    lift.Click("UIRoot/Partner(Clone)/Info/SkillLift/LiftButton");
    // The material's icon asks where the item comes from, so the event carries the item id 40102
    // and not the partner's id.
    lift.Click("UIRoot/Partner(Clone)/Info/SkillLift/LiftMaterial/item");
    ASSERT_TRUE(RunPlan(lift));
    auto stages = Recorder().Of(LogicTopics::GeUpgradePartnerStage);
    ASSERT_EQ(stages.size(), 1u);
    EXPECT_EQ(stages[0]->Arg<int>(0), 1);
    auto sources = Recorder().Of(GfxTopics::GeItemComeFrom);
    ASSERT_EQ(sources.size(), 1u);
    EXPECT_EQ(sources[0]->Arg<int>(0), 40102);

    UiDriver close;
    close.Click("UIRoot/Partner(Clone)/Info/CloseButton");
    ASSERT_TRUE(RunPlan(close));
    // Closing undoes what the first page button did: the list returns to the pane's place and no
    // page button stays highlighted.
    EXPECT_FALSE(pane.GetGameObject().ActiveSelf());
    EXPECT_TRUE(List(*window).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(*window, "left/Buttons/03Lift/Highlight"));
}

TEST_F(PartnerWindowTest, TheJoinPopUpShowsAnOwnedPartnerAndItsConfirmRefreshesTheList)
{
    EnterRole({{1}}, 1);
    UIPartnerPanel* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject* object = Windows().TryGetWindowGameObject(UIPartnerJoin::c_WindowName);
    ASSERT_NE(object, nullptr);
    auto* join = object->GetComponent<UIPartnerJoin>();
    // Id 7 is neither in the table nor owned by the role, so the pop-up must stay hidden.
    join->HandlerAddPartner(7);
    RunFrames(1);
    EXPECT_FALSE(object->ActiveSelf());
    // The pop-up shows owned partners, so 3 joins the role before the handler is called again.
    LobbyClient::Instance().CurrentRole()->m_PartnerStateInfo.AddPartner(3, 1, 1);
    join->HandlerAddPartner(3);
    RunFrames(2);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(join->lblPartnerName.Resolve(*join)->Text(), "Cinder");
    UiDriver driver;
    driver.Click("UIRoot/PartnerJoin(Clone)/ConfirmButton");
    ASSERT_TRUE(RunPlan(driver));
    EXPECT_FALSE(object->ActiveSelf());
    // No compound or refresh event is published in this test, so the new cell is the work of the
    // confirm button.
    EXPECT_NE(List(*window).GetPartnerItemById(3), nullptr);
}

// A plain TEST without the fixture, because these helpers work on numbers alone and need neither
// tables nor windows.
TEST(PartnerNumbers, TheGeneralFormatKeepsSevenDigitsAndBarsStayInRange)
{
    EXPECT_EQ(Partners::GeneralNumber(12.5f), "12.5");
    EXPECT_EQ(Partners::Percent(0.15f), "15%");
    // 0.35f is slightly below 0.35, so times a hundred it could print as 34.99999... Seven
    // significant digits round that to 35.
    EXPECT_EQ(Partners::Percent(0.35f), "35%");
    EXPECT_EQ(Partners::Percent(0.2f), "20%");
    float value = -1.0f;
    // Needing 0 gives no ratio: the call returns false and leaves value untouched, which the -1
    // makes visible. The caller can then keep the bar as it is.
    EXPECT_FALSE(Partners::BarValue(3, 0, value));
    EXPECT_EQ(value, -1.0f);
    // 45 of 30 would be 1.5 and is held at 1.
    EXPECT_TRUE(Partners::BarValue(45, 30, value));
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(Partners::BarValue(3, 5, value));
    EXPECT_FLOAT_EQ(value, 0.6f);
}

}
}
