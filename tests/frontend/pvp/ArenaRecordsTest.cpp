// The arena records and introductions: their templates; the places won and
// lost and the opponent's row; the history query once per run; the stored
// results listed newest first and the detail window's sides, mark and bars;
// the fighter introduction's positions and slots; the rule introduction's
// layout for no rank and rank 0.

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "ArenaTestSupport.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UIEventListener.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/bag/ItemPropertyTarget.h"
#include "frontend/pvp/RecordPvP.h"
#include "frontend/pvp/UIFighterIntro.h"
#include "frontend/pvp/UIRecordData.h"
#include "frontend/pvp/UIRuleIntro.h"

namespace FrontendTests {
namespace {

using namespace std::chrono_literals;

// The item pop-up's part that the fighter introduction calls.
class RecordingItemProperty final : public ItemPropertyTarget {
public:
    // Declaring the copy constructor suppresses the implicit default one, so both are spelled out.
    // A copy carries the calls recorded so far.
    RecordingItemProperty() = default;
    RecordingItemProperty(const RecordingItemProperty&) = default;
    // Stores the arguments in their own order, with the two flags turned into 1 or 0, so that one
    // call compares as a plain list of six integers.
    void SetItemProperty(int itemid, int pos, int itemlevel, int propertyid, bool isUpgrade, bool hideBtnArea) override
    {
        Calls.push_back({itemid, pos, itemlevel, propertyid, isUpgrade ? 1 : 0, hideBtnArea ? 1 : 0});
    }
    std::vector<std::vector<int>> Calls;
};

// Builds challenge records seen from either side and reads back the cells the records window makes
// of them. The tests enter a role with guid 1 first, since who counts as the player decides sides,
// results and opponent.
class ArenaRecordsTest : public ArenaFixture {
protected:
    // The names carry the guid after a C or a T, so a shown name reveals both the party and its
    // role: C9 is challenger 9. Levels and scores differ between the sides for the same reason.
    // Rank -1 means unranked. End time and damages keep their defaults until a test sets them.
    static ChallengeInfo Challenge(std::uint64_t challenger, int challengerRank, std::uint64_t target, int targetRank,
                                   bool challengerWon)
    {
        ChallengeInfo info;
        info.Challenger.Guid = challenger;
        info.Challenger.Rank = challengerRank;
        info.Challenger.NickName = "C" + std::to_string(challenger);
        info.Challenger.Level = 30;
        info.Challenger.FightScore = 4000;
        info.Challenger.HeroId = 1;
        info.Target.Guid = target;
        info.Target.Rank = targetRank;
        info.Target.NickName = "T" + std::to_string(target);
        info.Target.Level = 31;
        info.Target.FightScore = 5000;
        info.Target.HeroId = 1;
        info.IsChallengerSuccess = challengerWon;
        return info;
    }
    RecordPvP* OpenRecords() { return ShowArena<RecordPvP>(RecordPvP::c_WindowName); }
    // Collects the live cells in grid order. A destroyed cell can still hang under the grid, so it
    // is skipped; otherwise a clear followed by an add in the same frame would count the old cells
    // too.
    static std::vector<Engine::GameObject*> Cells(RecordPvP& window)
    {
        std::vector<Engine::GameObject*> cells;
        Engine::Transform* grid = window.GetGameObject().GetTransform().Find("Scroll/Grid");
        for (int i = 0; i < grid->ChildCount(); ++i)
            if (!grid->GetChild(i)->GetGameObject().IsDestroyed())
                cells.push_back(&grid->GetChild(i)->GetGameObject());
        return cells;
    }
};

TEST_F(ArenaRecordsTest, TemplatesHoldEveryPathTheWindowsLookUp)
{
    // Compared with an empty list rather than tested for emptiness, so a failure prints the
    // entries that were reported.
    EXPECT_EQ(CheckWindowTemplate<RecordPvP>("UI/PartnerPvp/Record"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UIRecordData>("UI/PartnerPvp/PPVPRecordData"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UIFighterIntro>("UI/PartnerPvp/PPVPFighterIntro"), std::vector<std::string>());
    EXPECT_EQ(CheckWindowTemplate<UIRuleIntro>("UI/PartnerPvp/PPVPRuleIntro"), std::vector<std::string>());
    // The cell is not a window, so its components and paths are checked by hand here.
    Engine::GameObject* cell = LoadTemplate(RecordPvP::c_CellTemplate);
    ASSERT_NE(cell, nullptr);
    EXPECT_NE(cell->GetComponent<RecordCell>(), nullptr);
    EXPECT_NE(cell->GetComponent<Ui::UIButton>(), nullptr);
    for (const char* path :
         {RecordCell::c_Win, RecordCell::c_WinLabel, RecordCell::c_Fail, RecordCell::c_FailNum,
          RecordCell::c_PlayerName, RecordCell::c_PlayerLevel, RecordCell::c_PlayerScore, RecordCell::c_HeroHead})
        EXPECT_NE(cell->GetTransform().Find(path), nullptr) << path;
    Engine::GameObject* detail = LoadTemplate("UI/PartnerPvp/PPVPRecordData");
    ASSERT_NE(detail, nullptr);
    for (const char* side : {UIRecordData::c_LeftItems, UIRecordData::c_RightItems}) {
        Engine::Transform* items = detail->GetTransform().Find(side);
        ASSERT_NE(items, nullptr) << side;
        // At least two rows per side are required: the first shows the fighter's own damage and
        // those after it the partners'.
        ASSERT_GE(items->ChildCount(), 2) << side;
        for (int i = 0; i < items->ChildCount(); ++i)
            for (const char* child : {"value", "value/Label", "Sprite"})
                EXPECT_NE(items->GetChild(i)->Find(child), nullptr) << side << " " << i << " " << child;
    }
    Engine::GameObject* intro = LoadTemplate("UI/PartnerPvp/PPVPFighterIntro");
    ASSERT_NE(intro, nullptr);
    // The template names its positions from 0 up. The fighter introduction finds a position by
    // that name, so a gap would leave one unbound.
    for (int i = 0; i < UIFighterIntro::c_EquipNum; ++i)
        EXPECT_NE(intro->GetTransform().Find("Equips/" + std::to_string(i)), nullptr) << i;
    Engine::Transform* slot = intro->GetTransform().Find("PartnerSlot");
    ASSERT_NE(slot, nullptr);
    for (const char* path : UIPartnerSlot::c_Paths)
        EXPECT_NE(slot->Find(path), nullptr) << path;
}

TEST_F(ArenaRecordsTest, CellsTellThePlacesMovedAndTheOpponent)
{
    EnterRole([](RoleInfo&) {});  // guid 1
    RecordPvP* window = OpenRecords();
    ASSERT_NE(window, nullptr);
    struct Case {
        const char* Name;
        ChallengeInfo Info;
        // Seen from the player, not the challenger: a target that holds its place has won although
        // the record says the challenger lost. A null label below means that side's text is not
        // checked.
        bool Won;
        const char* WinLabel;
        const char* FailNum;
        const char* Opponent;
    };
    // Places are won only by a challenger who beats a better, that is lower, rank: 12 against 0
    // wins 12, and 10 against 20 wins none. From no rank, 15 and the expected 7985 add up to 8000.
    // A beaten target loses the gap to a worse-ranked winner, 40 - 30 = 10, or its rank plus one
    // to an unranked winner, 30 + 1 = 31. A target beaten by 12, already ahead of it, loses none.
    const Case cases[] = {
        {"unranked beats 15", Challenge(1, -1, 7, 15, true), true, "7985", nullptr, "T7"},
        {"12 beats 0", Challenge(1, 12, 7, 0, true), true, "12", nullptr, "T7"},
        {"10 beats 20", Challenge(1, 10, 7, 20, true), true, "0", nullptr, "T7"},
        {"beats an unranked target", Challenge(1, 10, 7, -1, true), true, "0", nullptr, "T7"},
        {"a lost challenge", Challenge(1, 10, 7, 3, false), false, nullptr, "0", "T7"},
        {"30 beaten by unranked", Challenge(9, -1, 1, 30, true), false, nullptr, "31", "C9"},
        {"30 beaten by 12", Challenge(9, 12, 1, 30, true), false, nullptr, "0", "C9"},
        {"30 beaten by 40", Challenge(9, 40, 1, 30, true), false, nullptr, "10", "C9"},
        {"held as the target", Challenge(9, 40, 1, 30, false), true, "0", nullptr, "C9"},
    };
    for (const Case& c : cases) {
        // The same window serves the whole table, so it is emptied before each record and must
        // then hold exactly one cell.
        window->ClearItem();
        window->AddItem(&c.Info);
        std::vector<Engine::GameObject*> cells = Cells(*window);
        ASSERT_EQ(cells.size(), 1u) << c.Name;
        Engine::GameObject* cell = cells[0];
        EXPECT_EQ(cell->GetTransform().Find("Win")->GetGameObject().ActiveSelf(), c.Won) << c.Name;
        EXPECT_EQ(cell->GetTransform().Find("Fail")->GetGameObject().ActiveSelf(), !c.Won) << c.Name;
        if (c.WinLabel) {
            EXPECT_EQ(Text(cell, RecordCell::c_WinLabel), c.WinLabel) << c.Name;
        }
        if (c.FailNum) {
            EXPECT_EQ(Text(cell, RecordCell::c_FailNum), c.FailNum) << c.Name;
        }
        // The opponent is whichever party does not carry the player's guid, so the first five
        // cases show the target and the rest the challenger.
        EXPECT_EQ(Text(cell, RecordCell::c_PlayerName), c.Opponent) << c.Name;
        EXPECT_EQ(Sprite(cell, RecordCell::c_HeroHead), "cell_01") << c.Name;
    }
    ChallengeInfo marked = Challenge(9, 1, 1, 2, true);
    // The bracketed prefix has the form of a colour code. It must reach the label as part of the
    // name and not be taken as markup.
    marked.Challenger.NickName = "[ff0000]Red";
    window->ClearItem();
    window->AddItem(&marked);
    window->AddItem(nullptr);
    ASSERT_EQ(Cells(*window).size(), 1u) << "a null record adds nothing";
    Engine::GameObject* cell = Cells(*window)[0];
    EXPECT_EQ(Text(cell, RecordCell::c_PlayerName), "[ff0000]Red") << "a name prints as typed";
    EXPECT_EQ(Text(cell, RecordCell::c_PlayerLevel), "Lv.30");
    EXPECT_EQ(Text(cell, RecordCell::c_PlayerScore), "4000");
}

TEST_F(ArenaRecordsTest, TheHistoryIsAskedOnceAndTheStoredResultsAreListedNewestFirst)
{
    EnterRole([](RoleInfo&) {});
    // Installed before anything is published, because the store collects its records from the
    // result events.
    ArenaRecordStore::Instance().Install();
    // A fixed point counted from the clock's epoch, so the order of the records does not depend on
    // when the test runs.
    const auto at = std::chrono::system_clock::time_point{} + 100h;
    ChallengeInfo ten = Challenge(1, 5, 7, 3, true);
    ten.ChallengeEndTime = at + 10h;
    ChallengeInfo twelve = Challenge(1, 5, 8, 3, true);
    twelve.ChallengeEndTime = at + 12h;
    ChallengeInfo eleven = Challenge(1, 5, 9, 3, true);
    eleven.ChallengeEndTime = at + 11h;
    // The comparison is positive when the first record ended earlier, which places it after the
    // second. Equal times give 0.
    EXPECT_EQ(RecordPvP::ChallengeSort(ten, twelve), 1);
    EXPECT_EQ(RecordPvP::ChallengeSort(twelve, ten), -1);
    EXPECT_EQ(RecordPvP::ChallengeSort(ten, ten), 0);
    auto& channel = LogicSystem::EventChannelForGfx();
    // Published as 10, 12, 11 hours, neither rising nor falling, so the order listed later cannot
    // come from the order of arrival.
    for (const ChallengeInfo* info : {&ten, &twelve, &eleven})
        channel.Publish(GfxTopics::GePartnerpvpResult, *info);
    ASSERT_EQ(ArenaRecordStore::Instance().Records().size(), 3u);

    RecordPvP* window = OpenRecords();
    ASSERT_NE(window, nullptr);
    // The first opening sends the query and clears masterRecord, which then keeps later openings
    // from asking again. Although the store already holds three records, the list stays empty
    // until the answer arrives.
    EXPECT_EQ(Recorder().Of(LogicTopics::QueryHistory).size(), 1u);
    EXPECT_FALSE(UIDataCache::Instance().masterRecord);
    EXPECT_TRUE(Cells(*window).empty()) << "until the answer";
    channel.Publish(GfxTopics::QueryHistoryResult);
    std::vector<std::string> opponents;
    for (Engine::GameObject* cell : Cells(*window))
        opponents.push_back(Text(cell, RecordCell::c_PlayerName));
    // By end time the order is 12, 11, 10 hours, which are the opponents with guids 8, 9 and 7.
    EXPECT_EQ(opponents, (std::vector<std::string>{"T8", "T9", "T7"}));

    // Closed and shown again: no second query; the list is built anew.
    window->ClosePanel();
    // Closing empties both the grid and the window's own count. They are checked separately
    // because the cells and the bookkeeping could fall out of step.
    EXPECT_TRUE(Cells(*window).empty());
    EXPECT_EQ(window->CellCount(), 0u);
    // Three rounds would show 3, 6 and 9 cells if old ones survived. No answer is published here:
    // with the query already made, showing the window is enough to fill it.
    for (int round = 0; round < 3; ++round) {
        Windows().ShowWindowByName(RecordPvP::c_WindowName);
        RunFrames(1);
        EXPECT_EQ(Cells(*window).size(), 3u) << round;
        Windows().HideWindowByName(RecordPvP::c_WindowName);
    }
    EXPECT_EQ(Recorder().Of(LogicTopics::QueryHistory).size(), 1u);
}

TEST_F(ArenaRecordsTest, ACellClickShowsItsRecordInTheDetailWindow)
{
    EnterRole([](RoleInfo&) {});
    ArenaRecordStore::Instance().Install();
    // The challenger won, so the record's success flag is true while the player's result is a
    // defeat.
    ChallengeInfo info = Challenge(9, 4, 1, 2, true);  // the player, the target, lost
    std::vector<DamageInfo> partners{{1, 300}, {2, 0}};
    // The target gets two partners and the challenger none, which gives the two sides different
    // numbers of rows. The vector is copied into the shared one.
    info.Target.PartnerDamage = std::make_shared<std::vector<DamageInfo>>(partners);
    info.Target.UserDamage = 150;
    info.Challenger.UserDamage = 600;
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GePartnerpvpResult, info);
    // With the flag already cleared the records are listed on opening, without waiting for a
    // query's answer.
    UIDataCache::Instance().masterRecord = false;
    // Fetches the detail window before the click, so that its object exists when the click is
    // handled.
    ASSERT_NE(Windows().TryGetWindowGameObject(UIRecordData::c_WindowName), nullptr);
    RecordPvP* window = OpenRecords();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(Cells(*window).size(), 1u);
    RunFrames(1);
    Cells(*window)[0]->GetComponent<Ui::UIButton>()->OnClick();
    ASSERT_TRUE(Windows().IsWindowVisible(UIRecordData::c_WindowName));
    Engine::GameObject* detail = Windows().GetWindowGoByName(UIRecordData::c_WindowName);
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(Text(detail, "Left/Name"), "T1") << "the player on the left";
    EXPECT_EQ(Text(detail, "Right/Name"), "C9");
    EXPECT_EQ(Sprite(detail, "Left/Head"), "hero_01");
    EXPECT_EQ(Sprite(detail, "WinOrLose"), "lose");
    EXPECT_FALSE(detail->GetTransform().Find("WinOrLose/Light")->GetGameObject().ActiveSelf());
    // Reads a row's bar by its path under the detail window, for instance "Left/Items/Item0".
    const auto bar = [&](const std::string& item) {
        return detail->GetTransform().Find(item + "/value")->GetGameObject().GetComponent<Ui::UIProgressBar>()->Value();
    };
    // The bars share one scale, the largest damage on either side, here 600. The player's 150
    // gives 0.25, the first partner's 300 gives 0.5 and the challenger's 600 fills the bar.
    EXPECT_FLOAT_EQ(bar("Left/Items/Item0"), 0.25f) << "at its share at once";
    EXPECT_FLOAT_EQ(bar("Left/Items/Item1"), 0.5f);
    EXPECT_FLOAT_EQ(bar("Right/Items/Item0"), 1.0f);
    EXPECT_EQ(Text(detail, "Left/Items/Item2/value/Label"), "0");
    EXPECT_EQ(Sprite(detail, "Left/Items/Item1/Sprite"), "npc_aria");
    // A partner with 0 damage still has its row, with the label "0". Rows beyond the partners
    // present are hidden, so Item3 is the first hidden one on the left and Item1 on the right.
    EXPECT_TRUE(detail->GetTransform().Find("Left/Items/Item2")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(detail->GetTransform().Find("Left/Items/Item3")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(detail->GetTransform().Find("Right/Items/Item1")->GetGameObject().ActiveSelf()) << "no partners";

    // All damages 0: empty bars, "0" labels; a won record lights the mark.
    ChallengeInfo zero = Challenge(1, 4, 9, 2, true);
    auto* data = detail->GetComponent<UIRecordData>();
    data->ShowRecord(zero);
    // The largest damage is the divisor for the bars, so at 0 the window has to show empty ones
    // instead of dividing.
    EXPECT_EQ(data->MaxDamage(), 0);
    EXPECT_FLOAT_EQ(bar("Left/Items/Item0"), 0.0f);
    EXPECT_EQ(Text(detail, "Left/Items/Item0/value/Label"), "0");
    EXPECT_EQ(Sprite(detail, "WinOrLose"), "win");
    EXPECT_TRUE(detail->GetTransform().Find("WinOrLose/Light")->GetGameObject().ActiveSelf());
    // A click on an object the list does not hold keeps the content.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::ClickRecordItem, &window->GetGameObject());
    // The content is still that of the record shown directly before, where the player was the
    // challenger and so stands on the left as C1.
    EXPECT_EQ(Text(detail, "Left/Name"), "C1");
    data->OnClickClose();
    EXPECT_FALSE(Windows().IsWindowVisible(UIRecordData::c_WindowName));
}

TEST_F(ArenaRecordsTest, TheFighterIntroBindsPositionsByNameAndMakesThreeSlots)
{
    // The object is taken before the window is shown, so its children can be renamed and added to
    // before the introduction starts.
    Engine::GameObject* object = Windows().TryGetWindowGameObject(UIFighterIntro::c_WindowName);
    ASSERT_NE(object, nullptr);
    auto* intro = object->GetComponent<UIFighterIntro>();
    // Positions in any order, one name that is no number, two old slots.
    Engine::Transform* equips = object->GetTransform().Find("Equips");
    // One name for each child of Equips, in child order. None matches its own index, so binding by
    // order instead of by name would be noticed.
    const char* names[] = {"3", "x", "5", "1", "2", "4"};
    for (int i = 0; i < equips->ChildCount(); ++i)
        equips->GetChild(i)->GetGameObject().SetName(names[i]);
    Engine::Transform* partners = object->GetTransform().Find("Partners");
    // Two slots are left over on purpose. Three children afterwards mean the old ones were
    // removed, as adding to them would give five.
    for (int i = 0; i < 2; ++i)
        Engine::Instantiate(object->GetTransform().Find("PartnerSlot")->GetGameObject(), partners);
    Windows().ShowWindowByName(UIFighterIntro::c_WindowName);
    // The introduction binds its positions and makes its slots as it starts, and a frame is run
    // for that before anything is checked.
    RunFrames(1);
    ASSERT_TRUE(intro->HasStarted());
    EXPECT_EQ(partners->ChildCount(), 3);
    EXPECT_EQ(intro->PartnerSlots().size(), 3u);
    for (int i = 0; i < equips->ChildCount(); ++i) {
        const int pos = UIFighterIntro::PositionOf(names[i]);
        EXPECT_EQ(intro->Equip(pos).equipSlot.Get(), &equips->GetChild(i)->GetGameObject()) << names[i];
    }
    EXPECT_EQ(intro->Equip(0).equipSlot.Get(), &equips->GetChild(1)->GetGameObject()) << "no number: position 0";
    // The whole name must be a number: "12" gives 12, while "7a" gives 0 and not 7.
    EXPECT_EQ(UIFighterIntro::PositionOf("12"), 12);
    EXPECT_EQ(UIFighterIntro::PositionOf("7a"), 0);

    // A click opens the hidden pop-up for that position, once.
    Engine::GameObject* popup = Windows().TryGetWindowGameObject(UIFighterIntro::c_ItemWindow);
    ASSERT_NE(popup, nullptr);
    // The recorder is attached to the pop-up before the click, so that the click finds it there as
    // its target.
    auto* property = popup->GetOrAddComponent<RecordingItemProperty>();
    Ui::UIEventListener::Get(equips->GetChild(0)->GetGameObject())->OnClick();
    EXPECT_TRUE(Windows().IsWindowVisible(UIFighterIntro::c_ItemWindow));
    // Child 0 was renamed "3", so the call carries position 3. The item values are 0, no upgrade
    // is asked for and the button area is hidden.
    EXPECT_EQ(property->Calls, (std::vector<std::vector<int>>{{0, 3, 0, 0, 0, 1}}));
    Ui::UIEventListener::Get(equips->GetChild(2)->GetGameObject())->OnClick();
    EXPECT_EQ(property->Calls.size(), 1u) << "already shown: not refilled";
    intro->OnClickClose();
    // Closing the introduction takes the pop-up with it. That also lets the next click fill it
    // again, since a visible pop-up is left as it is.
    EXPECT_FALSE(Windows().IsWindowVisible(UIFighterIntro::c_ItemWindow));
    EXPECT_FALSE(Windows().IsWindowVisible(UIFighterIntro::c_WindowName));
    intro->SlotButtonClick(&equips->GetChild(1)->GetGameObject());
    EXPECT_EQ(property->Calls.back(), (std::vector<int>{0, 0, 0, 0, 0, 1})) << "no number: position 0";
    // A null object must simply be accepted; this call has nothing to check beyond returning.
    intro->SlotButtonClick(nullptr);
}

TEST_F(ArenaRecordsTest, TheRuleIntroLaysOutForNoRankAndRankZero)
{
    EnterRole([](RoleInfo&) {});
    UIRuleIntro* intro = ShowArena<UIRuleIntro>(UIRuleIntro::c_WindowName);
    ASSERT_NE(intro, nullptr);
    EXPECT_EQ(Text(*intro, "TxtRule/Rule"), "line one\nline two");
    Engine::Transform* rule = intro->GetGameObject().GetTransform().Find("TxtRule");
    Engine::Transform* award = intro->GetGameObject().GetTransform().Find("AwardRule");
    // The starting positions are kept as values, because the layout moves both blocks and every
    // later check measures from here.
    const Engine::Vector3 ruleAt = rule->LocalPosition();
    const Engine::Vector3 awardAt = award->LocalPosition();
    Engine::Transform* grid = intro->GetGameObject().GetTransform().Find("AwardRule/Grid");
    // One stale award row is put in the grid, so that the empty grid checked after ShowIntro shows
    // a removal.
    Engine::Instantiate(intro->GetGameObject().GetTransform().Find("AwardRuleItem")->GetGameObject(), grid);
    // The second round catches an offset that builds up: applied to the current position instead
    // of the original one, it would reach 176 where 88 is expected.
    for (int round = 0; round < 2; ++round) {
        intro->UpdateLabel(-1);
        intro->UpdatePosition(-1);
        EXPECT_EQ(Text(*intro, "RankTxt"), "T1101");
        EXPECT_EQ(Text(*intro, "MyRank"), "");
        EXPECT_FALSE(At(*intro, "CurrentAward")->ActiveSelf());
        EXPECT_FLOAT_EQ(rule->LocalPosition().y, ruleAt.y + 88.0f);
        EXPECT_FLOAT_EQ(award->LocalPosition().y, awardAt.y + 88.0f);
        // Lays the window out again from the entered role, whose rank is 0. That counts as a real
        // rank: it is printed as "0", the current award returns and both blocks go back to where
        // they began.
        intro->ShowIntro();
        EXPECT_EQ(Text(*intro, "RankTxt"), "T1102");
        EXPECT_EQ(Text(*intro, "MyRank"), "0");
        EXPECT_TRUE(At(*intro, "CurrentAward")->ActiveSelf());
        EXPECT_EQ(Text(*intro, "CurrentAward/Txt"), "T1100 .");
        EXPECT_EQ(rule->LocalPosition(), ruleAt) << "no drift";
        EXPECT_EQ(award->LocalPosition(), awardAt);
        EXPECT_EQ(grid->ChildCount(), 0) << "the award rows are cleared";
    }
}

}
}
