// The rankings: its templates; the Mars rows built, refilled, cut and
// emptied from the lobby's lists, outside names printed as typed; the first
// frame's one request; OpenType landing on its tab from any last tab; the
// pinned copies of the own row with the row absent and at index 10.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../Support/TemplateCheck.h"
#include "../Support/WindowDriver.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Partner/PartnerConfigProvider.h"
#include "Common/DataTable/Partner/PartnerLevelUpConfigProvider.h"
#include "GameObjects/Characters/CharacterProperty.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Ui/UIMarkup.h"
#include "PvpTestSupport.h"
#include "frontend/pvp/Ranking.h"
#include "frontend/pvp/UIPartnerSlot.h"
#include "frontend/windows/UiDriver.h"

namespace FrontendTests {
namespace {

// The tests feed the window through the event channel, as the lobby would, and read its rows
// directly afterwards.
class RankingTest : public PvpFixture {
protected:
    Ranking* Open()
    {
        Ranking* window = Show<Ranking>(Ranking::c_WindowName);
        EXPECT_NE(window, nullptr);
        return window;
    }
    // Every field follows from the index, so a row shows which entry filled it: index 2 has guid
    // 102, level 32, score 4998, Elo 1998 and the name "p3". Guids start at 100 and so do not meet
    // the player's own guid 1 unless a test sets it.
    static std::vector<GowDataForMsg> List(int count)
    {
        std::vector<GowDataForMsg> list;
        for (int i = 0; i < count; ++i) {
            GowDataForMsg entry;
            entry.m_Guid = 100 + static_cast<std::uint64_t>(i);
            // The first entry alone has a hero with a table row, so the rest test the missing
            // portrait.
            entry.m_Heroid = i == 0 ? 1 : 2;
            entry.m_Level = 30 + i;
            entry.m_FightingScore = 5000 - i;
            entry.m_GowElo = 2000 - i;
            entry.m_Nick = "p" + std::to_string(i + 1);
            list.push_back(entry);
        }
        return list;
    }
    // The tests look at the rows straight after this call without running a frame, so the window
    // has to handle the event inside Publish.
    static void Sync(const std::vector<GowDataForMsg>& list)
    {
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGowstarList, list);
    }
    static Engine::Vector3 LocalPosition(Engine::Transform* item) { return item->LocalPosition(); }
};

TEST_F(RankingTest, TemplatesHoldEveryPathTheWindowLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<Ranking>("UI/PartnerPvp/Ranking"), std::vector<std::string>());
    // The row cells are templates of their own, so their children are checked here separately from
    // the window's template.
    Engine::GameObject* cell = LoadTemplate(Ranking::c_MarsCellTemplate);
    ASSERT_NE(cell, nullptr);
    for (const char* child : {"Label4/Sprite", "Head", "Label0", "Label1", "Label2", "Label3", "Label4"})
        EXPECT_NE(cell->GetTransform().Find(child), nullptr) << child;
    Engine::GameObject* arenaCell = LoadTemplate(Ranking::c_RankingCellTemplate);
    ASSERT_NE(arenaCell, nullptr);
    EXPECT_NE(arenaCell->GetComponent<RankingCell>(), nullptr);
    EXPECT_NE(arenaCell->GetTransform().Find("playerName"), nullptr);
}

// The arena row's partner portraits: hidden together; a partner paints its
// frame by its addition level's rank colour and its icon by its NPC's
// portrait, each only where its sprite and its row exist; the role's own
// partner is found by id.
TEST_F(RankingTest, AnArenaRowPaintsItsPartnersFromTheTablesAndHidesThem)
{
    // The three tables form a chain: partner 1 links to NPC 2001, whose portrait is npc_aria, and
    // the addition level picks the frame, level 1 giving frame_green.
    std::istringstream npcs("Id\tName\tPortrait\n2001\tAria\tnpc_aria\n2002\tBolt\tnpc_bolt\n");
    NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    std::istringstream partners("Id\tName\tLinkId\n1\tAria\t2001\n2\tBolt\t2002\n");
    PartnerConfigProvider::Instance().Load(&partners);
    std::istringstream levels("Id\tLevel\tPartnerRankColor\n1\t1\tframe_green\n2\t2\tframe_blue\n");
    PartnerLevelUpConfigProvider::Instance().Load(&levels);
    Engine::GameObject* row = LoadTemplate(Ranking::c_RankingCellTemplate);
    ASSERT_NE(row, nullptr);
    RankingCell* cell = row->GetComponent<RankingCell>();
    ASSERT_NE(cell, nullptr);
    for (int i = 0; i < RankingCell::c_PartnerCount; ++i) {
        ASSERT_NE(cell->Portrait(i), nullptr) << i;
        ASSERT_NE(cell->PortraitFrame(i), nullptr) << i;
    }
    struct Case {
        const char* Name;
        ArenaPartner Partner;
        const char* Frame;
        const char* Icon;
    };
    // In each partner the second value is the NPC link and the third the addition level. Level 7
    // has no row, so the frame keeps its name while the icon is still painted; link 2999 has no
    // row, so the icon keeps its name while level 2 still paints frame_blue. One missing row must
    // not stop the other half.
    const Case cases[] = {
        {"both rows", {1, 2001, 1, 0}, "frame_green", "npc_aria"},
        {"another level", {2, 2002, 2, 0}, "frame_blue", "npc_bolt"},
        {"no level row", {1, 2001, 7, 0}, "before", "npc_aria"},
        {"no NPC row", {1, 2999, 2, 0}, "frame_blue", "before"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Ui::UISprite* frame = cell->PortraitFrame(0);
        Ui::UISprite* icon = cell->Portrait(0);
        // Both sprites start from a marker name, so "before" in a result means that the call left
        // that sprite alone.
        frame->SetSpriteName("before");
        icon->SetSpriteName("before");
        RankingCell::SetPartnerIcon(frame, icon, &c.Partner);
        EXPECT_EQ(frame->SpriteName(), c.Frame);
        EXPECT_EQ(icon->SpriteName(), c.Icon);
        // Missing sprites or no partner paint nothing and do not fail.
        RankingCell::SetPartnerIcon(nullptr, nullptr, &c.Partner);
        RankingCell::SetPartnerIcon(frame, icon, nullptr);
        EXPECT_EQ(frame->SpriteName(), c.Frame);
    }
    // Switches off the portrait objects and leaves the frames active, whatever the name suggests.
    cell->SetPartnerPortraitActive();
    for (int i = 0; i < RankingCell::c_PartnerCount; ++i) {
        EXPECT_FALSE(cell->Portrait(i)->GetGameObject().ActiveSelf()) << i;
        EXPECT_TRUE(cell->PortraitFrame(i)->GetGameObject().ActiveSelf()) << "only the portraits go " << i;
    }
    ArenaPartner found;
    EXPECT_FALSE(RankingCell::GetPartnerInfoById(2, found)) << "no role yet";
    // The third argument comes back as the addition level. The link id is not passed in, so the
    // 2002 expected for partner 2 has to come from the partner table loaded above.
    EnterRole([](RoleInfo& role) {
        role.m_PartnerStateInfo.Reset();
        role.m_PartnerStateInfo.AddPartner(1, 1, 1);
        role.m_PartnerStateInfo.AddPartner(2, 1, 2);
    });
    ASSERT_TRUE(RankingCell::GetPartnerInfoById(2, found));
    EXPECT_EQ(found.LinkId, 2002);
    EXPECT_EQ(found.CurAdditionLevel, 2);
    // Partner 3 was not added, so the lookup reports false.
    EXPECT_FALSE(RankingCell::GetPartnerInfoById(3, found));
}

TEST_F(RankingTest, MarsRowsFollowTheListsOrderAndAreRefilledCutAndEmptied)
{
    Ranking* window = Open();
    ASSERT_NE(window, nullptr);
    // Opening the window is enough to send the request; the test has not touched a tab yet.
    const auto asked = Recorder().Of(LogicTopics::GeGetGowstarList);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 0);
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(1), 10);

    // The request carried 10, yet a list of twelve must give twelve rows: the list decides the
    // count.
    std::vector<GowDataForMsg> twelve = List(12);
    twelve[2].m_Nick = "[ff0000]Red";
    Sync(twelve);
    ASSERT_EQ(window->MarsRows().size(), 12u);
    // The first three places have their own badge texts, and from the fourth on it is the place
    // number followed by ETH, so index 3 gives "4ETH".
    const char* badges[] = {"NODA", "NODB", "NODC", "4ETH", "5ETH",  "6ETH",
                            "7ETH", "8ETH", "9ETH", "10ETH", "11ETH", "12ETH"};
    for (int i = 0; i < 12; ++i) {
        Engine::GameObject* row = window->MarsRows()[i].Get();
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(Text(row, "Label4"), badges[i]);
        // The sprite name uses the place, not the index: the row at index 0 has "no1".
        EXPECT_EQ(Sprite(row, "Label4/Sprite"), "no" + std::to_string(i + 1));
        EXPECT_EQ(Text(row, "Label0"), "Lv." + std::to_string(30 + i));
        EXPECT_EQ(Text(row, "Label1"), std::to_string(5000 - i));
        EXPECT_EQ(Text(row, "Label2"), std::to_string(2000 - i));
    }
    EXPECT_EQ(Sprite(window->MarsRows()[0].Get(), "Head"), "cell_01");
    EXPECT_EQ(Sprite(window->MarsRows()[1].Get(), "Head"), "") << "hero 2 has no row: unchanged";
    // The bracketed part looks like a colour tag. If the label read it as markup, the printed text
    // would be just "Red".
    EXPECT_EQ(Text(window->MarsRows()[2].Get(), "Label3"), "[ff0000]Red") << "a name prints as typed";

    // Kept to show that a shorter list reuses the row objects instead of building new ones.
    Engine::GameObject* first = window->MarsRows()[0].Get();
    Sync(List(5));
    ASSERT_EQ(window->MarsRows().size(), 5u);
    EXPECT_EQ(window->MarsRows()[0].Get(), first) << "refilled in place";
    EXPECT_EQ(Text(window->MarsRows()[2].Get(), "Label3"), "p3");
    Engine::Transform* grid = window->GetGameObject().GetTransform().Find("ScrollView2/Grid");
    // Read with no frame in between, so the cut rows must have left the grid by the time Publish
    // returns, not at the end of a frame.
    EXPECT_EQ(grid->ChildCount(), 5);
    // Growing again from five rows to seven must also give the new rows the right place badges.
    Sync(List(7));
    EXPECT_EQ(window->MarsRows().size(), 7u);
    EXPECT_EQ(Text(window->MarsRows()[6].Get(), "Label4"), "7ETH");
    Sync({});
    EXPECT_TRUE(window->MarsRows().empty());
    EXPECT_EQ(grid->ChildCount(), 0);

    // The request goes once per window object.
    Windows().HideWindowByName(Ranking::c_WindowName);
    Open();
    // The recorder was not cleared in this test, so the one request counted is still the first
    // open's.
    EXPECT_EQ(Recorder().Of(LogicTopics::GeGetGowstarList).size(), 1u);
}

TEST_F(RankingTest, AMarsRowClickedAsksForThatPlayerAndShowsTheAnswerInThePropertyWindow)
{
    // The shared rows are passed again together with the property window's row, so that both
    // windows are known.
    UseRows(std::string(c_PvpRows) + "3555\tShowRoleProperty\tUI/Bag/ShowRoleProperty\t\t\t\t\t\t\t\t0\t1\t\n");
    std::istringstream texts("Id\tString\n6000\tOffline\n");
    StrDictionaryProvider::Instance().Load(&texts);
    // The role gets guid 1 and nothing else, which makes guids from 100 on other players'.
    EnterRole([](RoleInfo&) {});
    Ranking* window = Open();
    ASSERT_NE(window, nullptr);
    // The driver clicks through the UI camera, so it is set up before the first click.
    SetUpDriverCamera(*UICameraObject());
    // All rows carry the same clone name, and the path reaches the first of them, as the guid 100
    // asked for below confirms.
    auto clickFirstRow = [&] {
        UiDriver driver;
        driver.Click("UIRoot/Ranking(Clone)/ScrollView2/Grid/MarsCell(Clone)");
        return RunPlan(driver);
    };
    // The last hint event decides. "untouched" means none since the recorder was cleared, which
    // differs from a hint that was shown and taken down.
    auto waitHint = [&] {
        const auto hints = Recorder().Of(GfxTopics::GeWaitHint);
        return hints.empty() ? std::string("untouched") : hints.back()->Arg<bool>(0) ? "shown" : "hidden";
    };
    auto mecha = std::make_shared<const MechaInfo>(1);
    // A result of 0 or more is published as the answer; -1 is no code but selects the branch that
    // waits.
    struct Case {
        const char* name;
        std::int32_t result;  // -1: no answer, the time-out
        bool shown;
        std::size_t tips;
    };
    const Case cases[] = {
        {"found", 0, true, 0},
        {"offline: a tip", 20, false, 1},
        {"another code", 8, false, 0},
        {"no answer within 10 s", -1, false, 0},
    };
    Sync(List(3));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The window shown by the first case would otherwise still be visible and spoil the later
        // cases that expect it hidden.
        Windows().HideWindowByName("ShowRoleProperty");
        // Cleared per case so that the request, the hint and the tips all belong to this click.
        Recorder().Clear();
        ASSERT_TRUE(clickFirstRow());
        const auto asked = Recorder().Of(LogicTopics::GeRequestUserInfo);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0]->Arg<std::uint64_t>(0), 100u);
        EXPECT_EQ(asked[0]->Arg<std::string>(1), "p1");
        EXPECT_EQ(waitHint(), "shown");
        // Without an answer the test runs 700 frames of 0.016 s, about 11.2 s, which is past the
        // 10 s time-out.
        if (c.result >= 0)
            LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestUserInfoResult, c.result,
                                                      std::shared_ptr<const MechaInfo>(mecha), CharacterProperty());
        else
            RunFrames(700, 0.016f);
        // The hint must come down and the asking state must end on every way out: success, an
        // error code or the time-out.
        EXPECT_EQ(waitHint(), "hidden");
        EXPECT_FALSE(window->IsAskingDetails());
        EXPECT_EQ(Windows().IsWindowVisible("ShowRoleProperty"), c.shown);
        EXPECT_EQ(Recorder().Of(GfxTopics::GeScreenTipInvoke).size(), c.tips);
    }
    // An answer this window did not ask for is another window's.
    Windows().HideWindowByName("ShowRoleProperty");
    // The result is 0, which opened the property window in the first case. Nothing is being asked
    // for now, so the same answer must be ignored.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeRequestUserInfoResult, 0,
                                              std::shared_ptr<const MechaInfo>(mecha), CharacterProperty());
    EXPECT_FALSE(Windows().IsWindowVisible("ShowRoleProperty"));

    // The player's own row asks nothing; hiding the window takes the hint down.
    std::vector<GowDataForMsg> own = List(3);
    // Guid 1 is the role's own, which turns the first row into the player's.
    own[0].m_Guid = 1;
    Sync(own);
    Recorder().Clear();
    ASSERT_TRUE(clickFirstRow());
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeRequestUserInfo).empty());
    // Puts another player back in the first row, so that the next click has a request to leave
    // open.
    Sync(List(3));
    ASSERT_TRUE(clickFirstRow());
    EXPECT_EQ(waitHint(), "shown");
    // Hidden while the request is still unanswered: the window has to drop both the hint and the
    // asking state by itself.
    Windows().HideWindowByName(Ranking::c_WindowName);
    EXPECT_EQ(waitHint(), "hidden");
    EXPECT_FALSE(window->IsAskingDetails());
}

TEST_F(RankingTest, OpenTypeLandsOnItsTabWhateverTheLastTabWas)
{
    Ranking* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::GameObject* mars = At(*window, "ScrollView2");
    Engine::GameObject* arena = At(*window, "ScrollView");
    struct Case {
        int Type;
        int Table;
        bool MarsShown;
        const char* GodSprite;
    };
    // The order 1, 1, 0, 0, 1 covers staying on each tab and changing in both directions. The
    // current table is static and outlives a call, so a result that depended on the last tab would
    // show up here.
    const Case cases[] = {
        {1, Ranking::c_TableArena, false, Ranking::c_TabOff}, {1, Ranking::c_TableArena, false, Ranking::c_TabOff},
        {0, Ranking::c_TableMars, true, Ranking::c_TabOn},    {0, Ranking::c_TableMars, true, Ranking::c_TabOn},
        {1, Ranking::c_TableArena, false, Ranking::c_TabOff},
    };
    for (const Case& c : cases) {
        window->OpenType(c.Type);
        EXPECT_EQ(Ranking::CurrentTable(), c.Table) << c.Type;
        EXPECT_EQ(mars->ActiveSelf(), c.MarsShown);
        EXPECT_EQ(arena->ActiveSelf(), !c.MarsShown);
        EXPECT_EQ(Sprite(&window->GetGameObject(), "Tabs/GodWar"), c.GodSprite);
    }
    // A type that is neither 0 nor 1 leaves the current table on c_Switching, and the event that
    // follows has to lead out of that state.
    window->OpenType(5);
    EXPECT_EQ(Ranking::CurrentTable(), Ranking::c_Switching);
    // "query_rank_result" switches to the arena.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::QueryRankResult);
    EXPECT_EQ(Ranking::CurrentTable(), Ranking::c_TableArena);
}

TEST_F(RankingTest, PinnedRowsFollowTheArenaViewWithTheOwnRowAbsentAndAtIndexTen)
{
    EnterRole([](RoleInfo&) {});
    Ranking* window = Open();
    ASSERT_NE(window, nullptr);
    Engine::Transform* view = window->GetGameObject().GetTransform().Find("ScrollView");
    Engine::Transform* up = window->GetGameObject().GetTransform().Find("UpItem");
    Engine::Transform* down = window->GetGameObject().GetTransform().Find("DownItem");
    enum Shown { None, Top, Bottom };
    struct Case {
        float Y;
        Shown Expected;
    };
    // The pinned rows are placed during a frame, so one is run after the view moves. A copy counts
    // as shown when it stands exactly at upPos or downPos.
    const auto check = [&](const Case& c, int own) {
        view->SetLocalPosition({0.0f, c.Y, 0.0f});
        RunFrames(1);
        const bool top = LocalPosition(up) == window->upPos;
        const bool bottom = LocalPosition(down) == window->downPos;
        EXPECT_EQ(top, c.Expected == Top) << "own row " << own << ", y " << c.Y;
        EXPECT_EQ(bottom, c.Expected == Bottom) << "own row " << own << ", y " << c.Y;
    };
    window->OpenType(1);
    // No arena row exists yet, so the own row is absent and the index is -1.
    ASSERT_EQ(window->CurPosition(), -1);
    // The pairs half a unit apart close in on both edges: the top copy appears between 107 and
    // 107.5, the bottom one between -203.5 and -204, and neither shows in between.
    for (const Case c : {Case{107.0f, None}, Case{107.5f, Top}, Case{0.0f, None}, Case{-203.5f, None},
                         Case{-204.0f, Bottom}, Case{-500.0f, Bottom}})
        check(c, -1);

    for (int i = 0; i < 12; ++i)
        window->AddPointItem();
    ASSERT_EQ(window->ArenaRows().size(), 12u);
    // Two rows get the player's name, so the expected index 10 also proves that the search does
    // not stop at the first match, index 3.
    for (int i : {3, 10}) {
        Engine::Transform* name = window->ArenaRows()[i].Get()->GetTransform().Find("playerName");
        name->GetGameObject().GetComponent<Ui::UILabel>()->SetText("Ann");
    }
    // The index is read after the tab is opened again, as the names were set after the first
    // OpenType.
    window->OpenType(1);
    ASSERT_EQ(window->CurPosition(), 10) << "the last row of the player's name";
    // Both edges have moved up by 1111 against the case of index -1: 107 becomes 1218 and -204
    // becomes 907. That is eleven steps of 101, one step for each row of difference, so a changed
    // row height moves all these numbers.
    for (const Case c : {Case{907.0f, Bottom}, Case{0.0f, Bottom}, Case{907.5f, None}, Case{1218.0f, None},
                         Case{1218.5f, Top}})
        check(c, 10);

    // On the Mars tab both stay parked.
    window->OpenType(0);
    // At 2000 the arena tab would show the top copy, being past 1218.5, so a parked position here
    // comes from the tab and not from the scroll.
    view->SetLocalPosition({0.0f, 2000.0f, 0.0f});
    RunFrames(1);
    EXPECT_EQ(LocalPosition(up), window->outPos);
    EXPECT_EQ(LocalPosition(down), window->outPos);
    window->ClearItem();
    EXPECT_TRUE(window->ArenaRows().empty());
}

}
}
