// The enter-battle confirmation: its template; the slots filled from the
// team in member order with names as typed and a member beyond the slots
// skipped with one line; 20 s of real time before the one automatic ready,
// whatever the frame rate; the confirm button ending the count-down; a
// refusal closing the window with the first refusing member named; a team
// type without a scene row leaving the window as it was.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UISprite.h"
#include "TeamTestSupport.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/social/TeamEnterConfirmManager.h"

namespace FrontendTests {
namespace {

// Opens the confirmation window on a made-up team, then moves it on by playing frames of a chosen
// length, pressing its buttons or publishing the prepare-state topic after swapping the team.
// Results are read from the window's labels and from the recorder, which holds the ready or refuse
// answers and the screen tips. Opening clears the recorder, so the counts in a test start at its
// last opening.
constexpr const char* c_ConfirmRows = "3201\tTeamEnterConfirm\tUI/Team/TeamEnterConfirm\t\t\t\t\t\ttrue\t\t0\t1\t\n";

// Loads tables just large enough for one kind of team and offers short ways to open the window,
// read a path in it and collect the answers it sent.
class TeamEnterConfirmTest : public ToolkitFixture {
protected:
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        LoadTeamTexts();
        // The only scene row. An Attempt team finds it, which is where "Trial" in the window's
        // title comes from; a Gold team finds none, and the last test depends on that.
        std::istringstream scenes("Id\tName\tType\tClientSceneFile\tDropId\n4011\tTrial\t6\tstage\t0\n");
        SceneConfigProvider::Instance().Load(&scenes);
        // Hero 1 is the only hero row, and its Portrait column is what the slots' icons are
        // checked against.
        std::istringstream heroes("Id\tName\tPortrait\tPortraitForCell\n1\tHero\thero_01\tcell_01\n");
        PlayerConfigProvider::Instance().LoadPlayerConfig(&heroes);
        UseRows(c_ConfirmRows);
        LobbyClient::Instance().Reset();
    }
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // A team led by guid 2, which is Bob in these tests, and of the type that has a scene row. The
    // player is guid 1, so the leader and the player are different members.
    static GroupInfo TrialTeam(std::vector<GroupMemberInfo> members)
    {
        GroupInfo group = Team(2, std::move(members));
        group.GroupType = GroupType::Attempt;
        return group;
    }
    TeamEnterConfirmManager* Open(const GroupInfo& group)
    {
        // The role and its team have to be in place before the window is shown, because it fills
        // its slots from them.
        EnterRoleWithTeam(group);
        Windows().ShowWindowByName(TeamEnterConfirmManager::c_WindowName);
        Engine::GameObject* object = Windows().GetWindowGoByName(TeamEnterConfirmManager::c_WindowName);
        // Cleared after opening, so Answers() and the tip counts see only what happens from here
        // on.
        Recorder().Clear();
        return object ? object->GetComponent<TeamEnterConfirmManager>() : nullptr;
    }
    // Null when the path does not exist. The test for the missing bar uses this to check its
    // template.
    static Engine::GameObject* At(TeamEnterConfirmManager& window, const std::string& path)
    {
        Engine::Transform* found = window.GetGameObject().GetTransform().Find(path);
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Text(TeamEnterConfirmManager& window, const std::string& path)
    {
        Engine::GameObject* object = At(window, path);
        Ui::UILabel* label = object ? object->GetComponent<Ui::UILabel>() : nullptr;
        return label ? label->PrintedText() : "<none>";
    }
    // The answers sent since the last opening, in the order they were recorded. Reading does not
    // clear them, so a later call returns the earlier ones again.
    std::vector<UserPrepareState> Answers()
    {
        std::vector<UserPrepareState> answers;
        for (const RecordedEvent* answer : Recorder().Of(LogicTopics::GePrepareEnterBattle))
            answers.push_back(answer->Arg<UserPrepareState>(0));
        return answers;
    }
};

TEST_F(TeamEnterConfirmTest, TemplateHoldsEveryPathTheWindowLooksUp)
{
    // The check returns a list of findings, so comparing it with an empty list prints them when it
    // fails.
    EXPECT_EQ(CheckWindowTemplate<TeamEnterConfirmManager>("UI/Team/TeamEnterConfirm"), std::vector<std::string>());
    Engine::GameObject* copy = LoadTemplate("UI/Team/TeamEnterConfirm");
    ASSERT_NE(copy, nullptr);
    // Three slots with six children each, 18 paths in all. The slot tests dereference some of
    // these without checking, so a renamed child should fail here first.
    for (const char* slot : {"Members/Member1", "Members/Member2", "Members/Member3"})
        for (const char* child : {"Leader", "Icon", "Level", "Name", "Status", "MineIcon"})
            EXPECT_NE(copy->GetTransform().Find(std::string(slot) + "/" + child), nullptr) << slot << "/" << child;
}

TEST_F(TeamEnterConfirmTest, SlotsFollowTheTeamInMemberOrderAndAFourthMemberIsSkippedWithOneLine)
{
    // Guid 2 comes before guid 1, which shows that the slots follow the list and not the ids or
    // the player. Cid gets the default level 10 and is not ready; Dan is the fourth and has no
    // slot.
    TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "[ff0000]Bob", 35, UserPrepareState::REDEAY),
                                                      Member(1, "Ann", 12), Member(3, "Cid"), Member(4, "Dan")}));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Text(*window, "InstanceName"), "准备进入Trial");
    struct Slot {
        const char* Path;
        std::string Name;
        std::string Level;
        std::string Status;
        bool Leader;
        bool Mine;
    };
    const Slot slots[] = {
        {"Members/Member1", "[ff0000]Bob", "35", "已确认", true, false},
        {"Members/Member2", "Ann", "12", "未确认", false, true},
        {"Members/Member3", "Cid", "10", "未确认", false, false},
    };
    for (const Slot& s : slots) {
        const std::string path = s.Path;
        EXPECT_TRUE(At(*window, path)->ActiveSelf()) << path;
        EXPECT_EQ(Text(*window, path + "/Name"), s.Name) << path;
        EXPECT_EQ(Text(*window, path + "/Level"), s.Level) << path;
        EXPECT_EQ(Text(*window, path + "/Status"), s.Status) << path;
        EXPECT_EQ(At(*window, path + "/Leader")->ActiveSelf(), s.Leader) << path;
        EXPECT_EQ(At(*window, path + "/MineIcon")->ActiveSelf(), s.Mine) << path;
        EXPECT_EQ(At(*window, path + "/Icon")->GetComponent<Ui::UISprite>()->SpriteName(), "hero_01");
    }
    // Dan is the one member left over, so exactly one line is logged.
    EXPECT_EQ(LogLinesWith("has no slot").size(), 1u);
    // Ann, the player, has not confirmed yet, so the part with the count-down shows and the
    // prepared part stays hidden.
    EXPECT_TRUE(At(*window, "Wait")->ActiveSelf());
    EXPECT_FALSE(At(*window, "Prepare")->ActiveSelf());
}

TEST_F(TeamEnterConfirmTest, CountDownSendsReadyOnceAfterTwentySecondsOfRealTimeAtAnyFrameRate)
{
    // The same times are played in steps of 0.05 s and of 0.005 s. A count-down that went by
    // frames would fail at one of the two rates.
    for (const int framesPerSecond : {20, 200}) {
        TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
        ASSERT_NE(window, nullptr);
        const float dt = 1.0f / static_cast<float>(framesPerSecond);
        EXPECT_EQ(Text(*window, "CountDown/Label"), "20秒");
        // One and a half seconds: 30 frames at 20 a second, 300 at 200. That leaves 18.5 s, and
        // the label shows the whole seconds, 18.
        RunFrames(framesPerSecond * 3 / 2, dt);
        EXPECT_EQ(Text(*window, "CountDown/Label"), "18秒") << framesPerSecond;
        // Brings the time to 19.5 s, and the next step to 20.5 s. Staying half a second off the
        // limit keeps rounding in the summed frame times from deciding the result.
        RunFrames(framesPerSecond * 18, dt);
        EXPECT_TRUE(Answers().empty()) << framesPerSecond << " frames a second, at 19.5 s";
        RunFrames(framesPerSecond, dt);
        EXPECT_EQ(Answers(), std::vector<UserPrepareState>{UserPrepareState::REDEAY}) << framesPerSecond;
        // Ten more seconds, to show that the ready is not sent again and that the window stays
        // open after it.
        RunFrames(framesPerSecond * 10, dt);
        EXPECT_EQ(Answers().size(), 1u) << framesPerSecond;
        EXPECT_TRUE(Windows().IsWindowVisible(TeamEnterConfirmManager::c_WindowName));
        // Closed so that the next frame rate starts from a fresh opening with the full 20 s.
        Windows().HideWindowByName(TeamEnterConfirmManager::c_WindowName);
    }
}

TEST_F(TeamEnterConfirmTest, ATemplateWithoutTheBarCountsNothingDownAndSendsNoReady)
{
    UseRows("3201\tTeamEnterConfirm\tUI/Fixture/TeamEnterConfirmWithoutBar\t\t\t\t\t\ttrue\t\t0\t1\t\n");
    TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
    ASSERT_NE(window, nullptr);
    // Makes sure that the fixture template lacks the bar but still has the label, so the result
    // below comes from the missing bar alone.
    ASSERT_EQ(At(*window, "CountDown/Bar"), nullptr);
    ASSERT_NE(At(*window, "CountDown/Label"), nullptr);
    // 600 frames of 0.05 s are 30 s, well past the 20 s at which a ready would be sent.
    RunFrames(30 * 20, 0.05f);
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(Windows().IsWindowVisible(TeamEnterConfirmManager::c_WindowName));
}

TEST_F(TeamEnterConfirmTest, ConfirmStopsTheCountDownAndCancelRefusesAndCloses)
{
    TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
    ASSERT_NE(window, nullptr);
    // One second passes before the click, so the count-down is running when it is stopped. The 30
    // s played afterwards would bring a second ready if it went on.
    RunFrames(10, 0.1f);
    window->OnClickOk();
    EXPECT_FALSE(At(*window, "Wait")->ActiveSelf());
    RunFrames(300, 0.1f);
    EXPECT_EQ(Answers(), std::vector<UserPrepareState>{UserPrepareState::REDEAY});

    Windows().HideWindowByName(TeamEnterConfirmManager::c_WindowName);
    // Opening again clears the recorder, so the ready from the first half is gone and the refusal
    // has to be the only answer.
    window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
    window->OnClickCancel();
    EXPECT_EQ(Answers(), std::vector<UserPrepareState>{UserPrepareState::REFUSE});
    EXPECT_FALSE(Windows().IsWindowVisible(TeamEnterConfirmManager::c_WindowName));
    // A closed window must not send the automatic ready later: 30 s on, the refusal is still the
    // only answer.
    RunFrames(300, 0.1f);
    EXPECT_EQ(Answers().size(), 1u);
}

TEST_F(TeamEnterConfirmTest, PushesRefreshInPlaceOrCloseOnTheFirstRefusal)
{
    TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
    ASSERT_NE(window, nullptr);
    // The player's ready state shows the waiting part.
    EnterRoleWithTeam(TrialTeam({Member(2, "Bob"), Member(1, "Ann", 10, UserPrepareState::REDEAY)}));
    // The labels are checked right after publishing, with no frame played between, so the window
    // has to refresh inside the call.
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupPrepareState);
    EXPECT_EQ(Text(*window, "Members/Member2/Status"), "已确认");
    EXPECT_FALSE(At(*window, "Wait")->ActiveSelf());
    EXPECT_TRUE(At(*window, "Prepare")->ActiveSelf());

    // Both Bob and Cid refuse, and only Bob, who comes first in the list, may be named. Ann has
    // not answered, which is no refusal. Bob's name carries a colour code for the check of the tip
    // below.
    EnterRoleWithTeam(TrialTeam({Member(1, "Ann"), Member(2, "[ff0000]Bob", 10, UserPrepareState::REFUSE),
                                 Member(3, "Cid", 10, UserPrepareState::REFUSE)}));
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupPrepareState);
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipInvoke);
    ASSERT_EQ(tips.size(), 1u);
    // The tip text is markup, so the name has to go in escaped for the code to print as typed.
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "T589 " + Ui::Markup::Escape("[ff0000]Bob"));
    EXPECT_FALSE(Windows().IsWindowVisible(TeamEnterConfirmManager::c_WindowName));
    // Closed: a later push is not followed.
    RunFrames(1);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupPrepareState);
    // The recorder was not cleared after the first tip, so a count of 1 means that the second push
    // added none.
    EXPECT_EQ(Recorder().Of(GfxTopics::GeScreenTipInvoke).size(), 1u);
}

TEST_F(TeamEnterConfirmTest, ATeamTypeWithoutASceneRowLeavesTheWindowAsItWas)
{
    TeamEnterConfirmManager* window = Open(TrialTeam({Member(2, "Bob"), Member(1, "Ann")}));
    ASSERT_NE(window, nullptr);
    GroupInfo other = TrialTeam({Member(5, "Eve")});
    // The type is changed after the team is built, which leaves a team with another member and no
    // scene row to match.
    other.GroupType = GroupType::Gold;
    EnterRoleWithTeam(other);
    LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupPrepareState);
    // The role already holds Eve's team, yet the window keeps Bob, its title and its count-down:
    // when the scene row is missing, nothing of the new team may be written.
    EXPECT_EQ(Text(*window, "Members/Member1/Name"), "Bob");
    EXPECT_EQ(Text(*window, "InstanceName"), "准备进入Trial");
    EXPECT_TRUE(window->CountingDown());
}

}
}
