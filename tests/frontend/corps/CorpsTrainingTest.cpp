// Corps training: the hub's tabs by training level, the single training's
// unlock state and progress, the challenge window (its challenge, attempts,
// marker, ranking with the player's row and own-rank panel, rewards keyed
// by challenge and rank), and the two statistics windows; the templates.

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
#include "Common/DataTable/Corps/CorpsChallengeConfigProvider.h"
#include "Common/DataTable/Corps/CorpsChallengeDamageRewardConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "frontend/corps/CorpsComponents.h"
#include "frontend/corps/NewCorpsMultiPveStatistics.h"
#include "frontend/corps/NewCorpsMultiTrainingManager.h"
#include "frontend/corps/NewCorpsSingleTrainingManager.h"
#include "frontend/corps/NewCorpsStatistics.h"
#include "frontend/corps/NewCorpsTrainingDetailManager.h"
#include "frontend/corps/NewCorpsTrainingManager.h"
#include "frontend/corps/NewCorpsTrainingRankItem.h"
#include "frontend/corps/NewCorpsTrainingStatistics.h"

namespace FrontendTests {
namespace {

// Shows the training windows against small in-memory tables and a lobby role, publishes results on
// the gfx channel as the logic side would, and reads what the windows print, show and ask for. The
// windows lead into one another: a hub tab opens the single training, a challenge there opens the
// detail window, and closing that returns to the hub. Challenge ids start at 1 while tabs and
// slots count from 0, so a click on Challenge1 concerns challenge 2. The statistics windows open
// themselves when a result arrives, but have to be shown once beforehand to be subscribed.
constexpr const char* c_TrainingRows =
    "3355\tNewCorpsTrainingUI\tUI/Corps/NewCorpsTrainingUI\t\t\t\t\t\t\t\t-1\t\t\n"
    "3356\tNewCorpsSingleTrainingUI\tUI/Corps/NewCorpsSingleTrainingUI\t\t\t\t\t\t\t\t-1\t\t\n"
    "3357\tNewCorpsMultiTrainingUI\tUI/Corps/NewCorpsMultiTrainingUI\t\t\t\t\t\t\t\t-1\t\t\n"
    "3358\tNewCorpsTrainingDetailUI\tUI/Corps/NewCorpsTrainingDetailUI\t\t\t\t\t\t\t\t-1\t\t\n"
    "3359\tNewCorpsTrainingStatistics\tUI/Corps/NewCorpsTrainingStatistics\t\t\t\t\t\t\t\t-1\t\t\n"
    "3360\tNewCorpsMuiltPveStatistics\tUI/Corps/NewCorpsMuiltPveStatistics\t\t\t\t\t\t\t\t-1\t\t\n";

// The lobby client and the data tables are singletons that outlive a test, so they are cleared
// both before and after each one.
class CorpsTrainingTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterCorpsComponents();
        ResetAllDataTables();
        // The doubled backslash puts a backslash and an n into the table, not a line break. The
        // windows turn the pair into a real break and fill {0} with the level, which gives the
        // two-line "Level 1" and "needed" the tests expect.
        std::istringstream texts("Id\tString\n17296\tLevel {0}\\nneeded\n1752\tLeaving\n");
        StrDictionaryProvider::Instance().Load(&texts);
        // Each challenge needs the training level equal to its id, so the slot at index 1 stands
        // for challenge 2 and its cover asks for level 2.
        std::istringstream challenges(
            "Id\tName\tTrainingLevel\tBossIdList\n1\tCave\t1\t\n2\tPeak\t2\t\n3\tVoid\t3\t\n");
        CorpsChallengeConfigProvider::Instance().Load(&challenges);
        UseRows(c_TrainingRows);
        // Loaded hidden, as a scene loads its windows.
        for (const char* name :
             {"NewCorpsTrainingUI", "NewCorpsSingleTrainingUI", "NewCorpsMultiTrainingUI", "NewCorpsTrainingDetailUI",
              "NewCorpsTrainingStatistics", "NewCorpsMuiltPveStatistics"})
            Windows().TryGetWindowGameObject(name);
        LobbyClient::Instance().Reset();
        auto role = std::make_unique<RoleInfo>();
        // The ranking knows the player's own row by this nickname, so a record named Ann is the
        // player's.
        role->m_Nickname = "Ann";
        role->m_HeroId = 1;
        // Ownership of the role passes to the lobby client; from here on it is reached through
        // CurrentRole, as SetTrainLevel does.
        LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // The frame is run here so that a test can count the requests of a showing straight after the
    // call. W has to sit on the window's own object, otherwise null comes back.
    template <class W>
    W* Open(const char* name)
    {
        Engine::GameObject* object = Windows().TryGetWindowGameObject(name);
        Windows().ShowWindowByName(name);
        // The requests of a showing go in its first frame.
        RunFrames(1);
        return object ? object->GetComponent<W>() : nullptr;
    }
    static Engine::Transform* At(WindowBase& window, const std::string& path)
    {
        return window.GetGameObject().GetTransform().Find(path);
    }
    static std::string Printed(WindowBase& window, const std::string& path)
    {
        Engine::Transform* found = At(window, path);
        Ui::UILabel* label = found ? found->GetGameObject().GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // Reads the object's own flag and not its parents', so a part can count as shown inside a
    // hidden window. A missing path gives false as well, so false alone does not prove that the
    // path exists.
    static bool Shown(WindowBase& window, const std::string& path)
    {
        Engine::Transform* found = At(window, path);
        return found && found->GetGameObject().ActiveSelf();
    }
    // Calls the button itself instead of going through pointer input, so whatever lies over it
    // plays no part. The path has to name an object with a button.
    static void Click(WindowBase& window, const std::string& path)
    {
        At(window, path)->GetGameObject().GetComponent<Ui::UIButton>()->OnClick();
    }
    // The write lock is held until the function returns, so the level changes under it. It needs
    // the role from SetUp, and the hub takes the new level in when it is next shown.
    static void SetTrainLevel(int level)
    {
        auto lock = LobbyClient::Instance().LockForWrite();
        LobbyClient::Instance().CurrentRole()->Social().m_Corps.TrainLevel = level;
    }
    GfxEventChannel& Channel() { return GfxSystem::Instance().EventChannelForGfx(); }
    // Sets only the fields the ranking checks use; the others keep the record's defaults.
    static CorpsDamageRank Record(int rank, const std::string& name, int damage)
    {
        CorpsDamageRank record;
        record.rank = rank;
        record.name = name;
        record.damage = damage;
        return record;
    }
};

TEST_F(CorpsTrainingTest, TheHubOpensEachTabFromItsTrainingLevel)
{
    // Tab i opens at level i + 1 and stays open above it: level 1 uncovers Tab0 alone, 2 uncovers
    // both, and 5 changes nothing more.
    const struct {
        int Level;
        bool Covered0;
        bool Covered1;
    } cases[] = {{0, true, true}, {1, false, true}, {2, false, false}, {5, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Level);
        SetTrainLevel(c.Level);
        auto* hub = Open<NewCorpsTrainingManager>(NewCorpsTrainingManager::c_WindowName);
        ASSERT_NE(hub, nullptr);
        EXPECT_EQ(Shown(*hub, "Tabs/Tab0/cover"), c.Covered0);
        EXPECT_EQ(Shown(*hub, "Tabs/Tab1/cover"), c.Covered1);
        // The hints name the needed level whether or not the tab is already open.
        EXPECT_EQ(Printed(*hub, "Hints/Hint0"), "Level 1\nneeded");
        EXPECT_EQ(Printed(*hub, "Hints/Hint1"), "Level 2\nneeded");
        if (c.Covered1) {
            EXPECT_EQ(Printed(*hub, "Tabs/Tab1/cover/label"), "Level 2\nneeded");
        }
        // Hidden at the end of each pass so that the next pass is a new showing, which reads the
        // changed level.
        Windows().HideWindowByName(NewCorpsTrainingManager::c_WindowName);
    }
    // The level is still 5 from the last case, so Tab0 is uncovered when it is clicked.
    auto* hub = Open<NewCorpsTrainingManager>(NewCorpsTrainingManager::c_WindowName);
    Click(*hub, "Tabs/Tab0");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsTrainingManager::c_WindowName));
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsSingleTrainingManager::c_WindowName));
}

// Text is the progress as it is sent, the amount reached and the amount needed with a bar between
// them. Value is the fill from 0 to 1 and Label the whole percent.
struct ProgressCase {
    const char* Text;
    float Value;
    const char* Label;
};

TEST_F(CorpsTrainingTest, TheSingleTrainingShowsUnlockStateAndProgress)
{
    Recorder().Clear();
    auto* single = Open<NewCorpsSingleTrainingManager>(NewCorpsSingleTrainingManager::c_WindowName);
    ASSERT_NE(single, nullptr);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsTrainingInfo).size(), 1u);
    // One flag for each challenge, true for unlocked. The progress list is empty here, and the
    // unlocked challenge gets its bar all the same.
    Channel().Publish(GfxTopics::GeRequestCorpsTrainingInfoResult, std::vector<bool>{true, false, false},
                      std::vector<std::string>{});
    EXPECT_FALSE(Shown(*single, "Challenges/Challenge0/cover"));
    EXPECT_TRUE(Shown(*single, "Challenges/Challenge0/ExpProgressBar"));
    // A locked challenge has a cover in place of its bar. Indices 1 and 2 are challenges 2 and 3,
    // so their covers name levels 2 and 3.
    for (int i : {1, 2}) {
        const std::string challenge = "Challenges/Challenge" + std::to_string(i);
        EXPECT_TRUE(Shown(*single, challenge + "/cover"));
        EXPECT_FALSE(Shown(*single, challenge + "/ExpProgressBar"));
        EXPECT_EQ(Printed(*single, challenge + "/cover/label"), "Level " + std::to_string(i + 1) + "\nneeded");
    }

    // The percent is cut and not rounded: 7 of 8 is 0.875, printed as 87%. A part that is not a
    // number counts as 0, and a needed amount of 0 gives an empty bar instead of a division by
    // zero.
    const ProgressCase cases[] = {
        {"5|10", 0.5f, "50%"},
        {"7|8", 0.875f, "87%"},
        {"x|10", 0.0f, "0%"},
        {"3|0", 0.0f, "0%"},
    };
    auto* bar = At(*single, "Challenges/Challenge0/ExpProgressBar")->GetGameObject().GetComponent<Ui::UIProgressBar>();
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.Text);
        Channel().Publish(GfxTopics::GeRequestCorpsTrainingInfoResult, std::vector<bool>{true},
                          std::vector<std::string>{c.Text});
        EXPECT_FLOAT_EQ(bar->Value(), c.Value);
        EXPECT_EQ(Printed(*single, "Challenges/Challenge0/ExpProgressBar/Label"), c.Label);
    }
    // Text without exactly two parts is ignored, unlike the bad numbers above, which empty the
    // bar. 5|10 is sent first because the last case left the bar at 0, where being ignored and
    // being emptied would look the same.
    for (const char* text : {"10", "1|2|3"}) {
        SCOPED_TRACE(text);
        Channel().Publish(GfxTopics::GeRequestCorpsTrainingInfoResult, std::vector<bool>{true},
                          std::vector<std::string>{"5|10"});
        Channel().Publish(GfxTopics::GeRequestCorpsTrainingInfoResult, std::vector<bool>{true},
                          std::vector<std::string>{text});
        EXPECT_FLOAT_EQ(bar->Value(), 0.5f) << "left as it was";
        EXPECT_EQ(Printed(*single, "Challenges/Challenge0/ExpProgressBar/Label"), "50%");
    }

    Windows().HideWindowByName(NewCorpsSingleTrainingManager::c_WindowName);
    Recorder().Clear();
    Open<NewCorpsSingleTrainingManager>(NewCorpsSingleTrainingManager::c_WindowName);
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsTrainingInfo).size(), 1u) << "asked again when shown again";

    // A challenge opens its window on it.
    Recorder().Clear();
    Click(*single, "Challenges/Challenge1");
    // The detail window asks for its challenge in its first frame, so the request is there only
    // after this.
    RunFrames(1);
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsTrainingDetailManager::c_WindowName));
    const auto asked = Recorder().Of(LogicTopics::GeRequestCorpsChallengeDetail);
    ASSERT_EQ(asked.size(), 1u);
    // Slot index 1 is sent as challenge id 2.
    EXPECT_EQ(asked[0]->Arg<std::int32_t>(0), 2);
}

TEST_F(CorpsTrainingTest, TheChallengeWindowShowsItsOwnDetailsOnly)
{
    // Taken from the window while it is loaded but hidden, so that the button can be tried before
    // SetDetail has named a challenge.
    auto* detail = Windows()
                       .TryGetWindowGameObject(NewCorpsTrainingDetailManager::c_WindowName)
                       ->GetComponent<NewCorpsTrainingDetailManager>();
    ASSERT_NE(detail, nullptr);
    Recorder().Clear();
    detail->OnChallengeClick();
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeCorpsTrainingChallenge).empty()) << "no challenge set yet";

    // The challenge is set before the window is shown, because the title is read straight after
    // the showing, without a frame in between.
    detail->SetDetail(1);
    Windows().ShowWindowByName(NewCorpsTrainingDetailManager::c_WindowName);
    EXPECT_EQ(Printed(*detail, "Title"), "Cave") << "the challenge's own name";
    // The first argument names the challenge the result is for. The third and fourth are the
    // attempts, printed here as 0/3, the fifth is the status, where 2 turns the marker on, and the
    // last is the ranking.
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(1), std::uint64_t(0),
                      std::int32_t(0), std::int32_t(3), std::int32_t(2), std::vector<CorpsDamageRank>{});
    EXPECT_EQ(Printed(*detail, "Count"), "0/3");
    EXPECT_TRUE(Shown(*detail, "IsFight"));
    // Challenge 2's details while challenge 1 is shown.
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(2), std::uint64_t(0),
                      std::int32_t(5), std::int32_t(5), std::int32_t(1),
                      std::vector<CorpsDamageRank>{Record(1, "X", 1)});
    // Had the result of challenge 2 been taken, the count would read 5/5, status 1 would have
    // hidden the marker, and the grid would hold a row.
    EXPECT_EQ(Printed(*detail, "Count"), "0/3");
    EXPECT_TRUE(Shown(*detail, "IsFight"));
    EXPECT_EQ(detail->RowCount(), 0u) << "an empty ranking leaves the grid empty";
    // Status 4 leaves the marker; 1 hides it.
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(1), std::uint64_t(0),
                      std::int32_t(1), std::int32_t(3), std::int32_t(4), std::vector<CorpsDamageRank>{});
    EXPECT_TRUE(Shown(*detail, "IsFight"));
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(1), std::uint64_t(0),
                      std::int32_t(1), std::int32_t(3), std::int32_t(1), std::vector<CorpsDamageRank>{});
    EXPECT_FALSE(Shown(*detail, "IsFight"));

    Recorder().Clear();
    Click(*detail, "Challenge");
    const auto sent = Recorder().Of(LogicTopics::GeCorpsTrainingChallenge);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->Arg<std::int32_t>(0), 1);
    // Result 0 is the case that puts no tip on the screen.
    Channel().Publish(GfxTopics::GeCorpsTrainingChallengeResult, std::int32_t(0));
    EXPECT_TRUE(Recorder().Of(GfxTopics::GeScreenTipAligned).empty());

    // Closing goes back to the hub and asks for the training again.
    Recorder().Clear();
    // No frame is run after this click, so the hub has to be visible and the request sent by the
    // time the click returns.
    Click(*detail, "Close");
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsTrainingDetailManager::c_WindowName));
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsTrainingManager::c_WindowName));
    EXPECT_EQ(Recorder().Of(LogicTopics::GeRequestCorpsTrainingInfo).size(), 1u);
}

TEST_F(CorpsTrainingTest, TheRankingHighlightsThePlayerAndShowsTheRewardsOfThisChallengesRank)
{
    // Both challenges have a reward for rank 1 but with different drops, so a lookup by rank alone
    // could give challenge 2 the drop of challenge 1, and the award slots would show it.
    std::istringstream rewards("Id\tCorpsChallengeId\tRank\tDropId\n1\t1\t1\t9001\n2\t2\t1\t9002\n");
    CorpsChallengeDamageRewardConfigProvider::Instance().Load(&rewards);
    // ItemCount tells how many of the item and count pairs are filled: drop 9001 gives one of item
    // 2001, drop 9002 gives five of 2001 and three of 2002.
    std::istringstream drops("Id\tItemCount\tWarriorItem0\tCount0\tWarriorItem1\tCount1\n"
                             "9001\t1\t2001\t1\t\t\n9002\t2\t2001\t5\t2002\t3\n");
    SceneConfigProvider::Instance().LoadDropOutConfig(&drops);
    std::istringstream items("ItemId\tItemName\tItemTrueName\n2001\tGem\tgem\n2002\tOre\tore\n");
    ItemConfigProvider::Instance().Load(&items);

    auto* detail = Windows()
                       .TryGetWindowGameObject(NewCorpsTrainingDetailManager::c_WindowName)
                       ->GetComponent<NewCorpsTrainingDetailManager>();
    detail->SetDetail(2);
    Windows().ShowWindowByName(NewCorpsTrainingDetailManager::c_WindowName);
    std::vector<CorpsDamageRank> ranks = {Record(1, "[ff0000]Rust", 900), Record(2, "Bob", 800), Record(3, "Ann", 700)};
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(2), std::uint64_t(0),
                      std::int32_t(1), std::int32_t(3), std::int32_t(1), ranks);
    Engine::Transform* grid = At(*detail, NewCorpsTrainingDetailManager::c_GridPath);
    ASSERT_EQ(grid->ChildCount(), 3);
    // Ann stands third, so the background is on for the row at index 2 and off for the two others.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(grid->GetChild(i)->Find("Background")->GetGameObject().ActiveSelf(), i == 2) << i;
    EXPECT_FALSE(Shown(*detail, "Rank/MyRank")) << "the player's row is in the list";
    // The brackets at the start of the name come out as plain text and are not taken for a colour
    // code.
    EXPECT_EQ(grid->GetChild(0)->Find("Name")->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(),
              "[ff0000]Rust");
    // Rank 1 of challenge 2 reads reward row 2001 (drop 9002: two items).
    Engine::Transform* first = grid->GetChild(0);
    // The two items of drop 9002 fill two slots and the third is switched off. Drop 9001 would
    // have left the second off too and printed X1 in the first.
    EXPECT_TRUE(first->Find("Awards/Award0")->GetGameObject().ActiveSelf());
    EXPECT_TRUE(first->Find("Awards/Award1")->GetGameObject().ActiveSelf());
    EXPECT_FALSE(first->Find("Awards/Award2")->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->Find("Awards/Award0/Count")->GetGameObject().GetComponent<Ui::UILabel>()->PrintedText(), "X5");

    // Twenty records: twenty rows, whatever the panel's size; the player's
    // rank 12 lies beyond the small panel's five and stands in the own panel.
    ranks.clear();
    // The damage falls from 999 to 980 as the rank goes up, so the records are in ranking order,
    // and rank 12 carries the player's nickname.
    for (int rank = 1; rank <= 20; ++rank)
        ranks.push_back(Record(rank, rank == 12 ? "Ann" : "M" + std::to_string(rank), 1000 - rank));
    Channel().Publish(GfxTopics::GeRequestCorpsChallengeDetailResult, std::int32_t(2), std::uint64_t(0),
                      std::int32_t(1), std::int32_t(3), std::int32_t(1), ranks);
    // 20 and not 23: the new result replaces the three rows of the one before.
    EXPECT_EQ(grid->ChildCount(), 20);
    EXPECT_EQ(detail->RowCount(), 20u);
    EXPECT_TRUE(Shown(*detail, "Rank/MyRank"));
    EXPECT_EQ(Printed(*detail, "Rank/MyRank/Rank"), "12");
    EXPECT_EQ(Printed(*detail, "Rank/MyRank/Name"), "Ann");
    // The large panel's fifteen hold the player.
    Click(*detail, "Rank/RankDetail");
    // Switching the size leaves the rows alone and only decides whether the own panel is needed:
    // rank 12 is within fifteen but not within five.
    EXPECT_EQ(grid->ChildCount(), 20);
    EXPECT_FALSE(Shown(*detail, "Rank/MyRank"));
    // The same button switches back to the small panel, and the own panel returns with it.
    Click(*detail, "Rank/RankDetail");
    EXPECT_EQ(grid->ChildCount(), 20);
    EXPECT_TRUE(Shown(*detail, "Rank/MyRank"));
}

TEST_F(CorpsTrainingTest, TheStatisticsWindowsShowThemselvesAndLeaveOnce)
{
    Windows().TryGetWindowGameObject(NewCorpsTrainingStatistics::c_WindowName);
    Engine::GameObject* multiObject = Windows().TryGetWindowGameObject(NewCorpsMultiPveStatistics::c_WindowName);
    ASSERT_NE(multiObject, nullptr);
    // Made and started (subscribed) as the scene makes them.
    Windows().ShowWindowByName(NewCorpsTrainingStatistics::c_WindowName);
    Windows().HideWindowByName(NewCorpsTrainingStatistics::c_WindowName);
    Windows().ShowWindowByName(NewCorpsMultiPveStatistics::c_WindowName);
    Windows().HideWindowByName(NewCorpsMultiPveStatistics::c_WindowName);

    // The arguments are the damage, the rank and the flag that switches KillBoss. The window was
    // hidden just above, so it has to bring itself up when they arrive.
    Channel().Publish(GfxTopics::GeCorpsTrainingStatistics, std::int32_t(12345), std::int32_t(3), false);
    auto* training = Windows()
                         .TryGetWindowGameObject(NewCorpsTrainingStatistics::c_WindowName)
                         ->GetComponent<NewCorpsTrainingStatistics>();
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsTrainingStatistics::c_WindowName));
    EXPECT_EQ(Printed(*training, "DamageValue"), "12345");
    EXPECT_EQ(Printed(*training, "RankValue"), "3");
    EXPECT_FALSE(Shown(*training, "KillBoss"));
    Recorder().Clear();
    Click(*training, "Ok");
    EXPECT_EQ(Recorder().Of(LogicTopics::GeReturnMaincity).size(), 1u);

    auto* multi = multiObject->GetComponent<NewCorpsMultiPveStatistics>();
    // The two lists belong together entry by entry, so two entries against one make the whole
    // result void, and the window does not open even for the kill count.
    Channel().Publish(GfxTopics::GeCorpsMpveStatistics, std::int32_t(4), std::vector<std::int32_t>{101, 102},
                      std::vector<std::int32_t>{1});
    EXPECT_FALSE(Windows().IsWindowVisible(NewCorpsMultiPveStatistics::c_WindowName)) << "unequal lists";
    Channel().Publish(GfxTopics::GeCorpsMpveStatistics, std::int32_t(4), std::vector<std::int32_t>{101, 102},
                      std::vector<std::int32_t>{1, 5});
    EXPECT_TRUE(Windows().IsWindowVisible(NewCorpsMultiPveStatistics::c_WindowName));
    EXPECT_EQ(multi->RowCount(), 2u);
    EXPECT_EQ(Printed(*multi, "KillCount"), "4");
    Channel().Publish(GfxTopics::GeCorpsMpveStatistics, std::int32_t(6), std::vector<std::int32_t>{103},
                      std::vector<std::int32_t>{2});
    EXPECT_EQ(multi->RowCount(), 1u) << "the rows of the first are replaced";
    // The table is counted as well as the window's own list, with no frame in between, so the old
    // rows have to leave the table at once.
    EXPECT_EQ(At(*multi, "Table")->ChildCount(), 1);

    Recorder().Clear();
    // Each accepted result starts the ten seconds afresh, and no frame has run since the last.
    // After 9.6 s, 0.4 s remain, which print as 0 because the seconds are cut, while the quit is
    // still to come.
    RunFrames(24, 0.4f);  // 9.6 s
    EXPECT_EQ(Printed(*multi, "CountDown"), "Leaving(0)");
    EXPECT_TRUE(Recorder().Of(LogicTopics::GeQuitBattle).empty());
    // This brings the total to 11.6 s. Time runs out on the way, and the frames after that must
    // not send the quit again.
    RunFrames(5, 0.4f);
    const auto quits = Recorder().Of(LogicTopics::GeQuitBattle);
    ASSERT_EQ(quits.size(), 1u) << "once";
    EXPECT_FALSE(quits[0]->Arg<bool>(0));
    // A new result gives ten seconds again.
    Channel().Publish(GfxTopics::GeCorpsMpveStatistics, std::int32_t(6), std::vector<std::int32_t>{103},
                      std::vector<std::int32_t>{2});
    // Read before a frame runs, so the full ten seconds are still there.
    EXPECT_FLOAT_EQ(multi->RemainTime(), 10.0f);
}

TEST_F(CorpsTrainingTest, EveryPathTheTrainingWindowsLookUpExists)
{
    // An empty answer is the pass: nothing the component looks up is missing from its template.
    // The rank item is checked by a template path of its own because it is a row in the grid and
    // not a window.
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsTrainingManager>("UI/Corps/NewCorpsTrainingUI").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsSingleTrainingManager>("UI/Corps/NewCorpsSingleTrainingUI").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsMultiTrainingManager>("UI/Corps/NewCorpsMultiTrainingUI").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsTrainingDetailManager>("UI/Corps/NewCorpsTrainingDetailUI").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsTrainingRankItem>(NewCorpsTrainingRankItem::c_TemplatePath).empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsTrainingStatistics>("UI/Corps/NewCorpsTrainingStatistics").empty());
    EXPECT_TRUE(CheckWindowTemplate<NewCorpsMultiPveStatistics>("UI/Corps/NewCorpsMuiltPveStatistics").empty());
    auto* hub = LoadWindow<NewCorpsTrainingManager>("UI/Corps/NewCorpsTrainingUI");
    // The references are resolved one index at a time against the loaded hub, so each tab must
    // have its button and its hint in the template.
    for (std::size_t i = 0; i < NewCorpsTrainingManager::c_Tabs; ++i) {
        EXPECT_NE(hub->trainingButton[i].Resolve(*hub), nullptr);
        EXPECT_NE(hub->HintLabel[i].Resolve(*hub), nullptr);
        // The cover's text is looked up from the button's own object, so it has to lie beneath
        // each tab and not elsewhere in the window.
        EXPECT_NE(hub->trainingButton[i].Resolve(*hub)->GetGameObject().GetTransform().Find("cover/label"), nullptr);
    }
    auto* single = LoadWindow<NewCorpsSingleTrainingManager>("UI/Corps/NewCorpsSingleTrainingUI");
    // Each slot needs its portrait, bar and label, including slots that start out locked, since a
    // later result can unlock them.
    for (std::size_t i = 0; i < NewCorpsSingleTrainingManager::c_Challenges; ++i) {
        EXPECT_NE(single->trainingButton[i].Resolve(*single), nullptr);
        EXPECT_NE(single->BossPortrait[i].Resolve(*single), nullptr);
        EXPECT_NE(single->ProgressBar[i].Resolve(*single), nullptr);
        EXPECT_NE(single->ProgressLabel[i].Resolve(*single), nullptr);
    }
    auto* detail = LoadWindow<NewCorpsTrainingDetailManager>("UI/Corps/NewCorpsTrainingDetailUI");
    // The ranking rows are put under this path, so it has to exist in the template before there is
    // a row in it.
    EXPECT_NE(At(*detail, NewCorpsTrainingDetailManager::c_GridPath), nullptr);
    // The row is loaded by itself, and its references resolve from its own component and not from
    // the detail window.
    Engine::GameObject* row = LoadTemplate(NewCorpsTrainingRankItem::c_TemplatePath);
    auto* item = row->GetComponent<NewCorpsTrainingRankItem>();
    // Each slot needs both a texture and a count label. A drop with fewer items switches slots
    // off, as drop 9002 does with the third, but does not remove them.
    for (std::size_t i = 0; i < NewCorpsTrainingRankItem::c_Slots; ++i) {
        EXPECT_NE(item->awardItemTexture[i].Resolve(*item), nullptr);
        EXPECT_NE(item->awardItemCount[i].Resolve(*item), nullptr);
    }
}

}
}
