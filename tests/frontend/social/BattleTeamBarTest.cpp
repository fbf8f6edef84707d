// The battle team bar: heads and captain flag by the team's count and the
// player's place in it; head 1 the first mate and head 2 the second in
// member order, names as typed; bars full until the mate's battle user
// appears, then following its health; the offline tint; the leave notice.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "../../Common/Support/FreshDataTables.h"
#include "../Support/TemplateCheck.h"
#include "../toolkitui/ToolkitFixture.h"
#include "Client/Lobby/TeamOperateResult.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "TeamTestSupport.h"
#include "frontend/social/BattleTeamUI.h"
#include "frontend/social/SocialComponents.h"
#include "frontend/toolkitui/QORUiRoot.h"

namespace FrontendTests {
namespace {

// Shares process-wide state between tests: the data tables, the LobbyClient singleton and the
// static GfxUserInfoListForUI. Both SetUp and TearDown therefore reset all three, so a test
// neither inherits nor leaves behind a team or battle users.
class BattleTeamBarTest : public ToolkitFixture {
protected:
    // The base fixture comes up first, and the tables are reset before the team texts are loaded,
    // so each test starts from the same rows.
    void SetUp() override
    {
        ToolkitFixture::SetUp();
        RegisterSocialComponents();
        ResetAllDataTables();
        LoadTeamTexts();
        UseRows("");
        LobbyClient::Instance().Reset();
        QORUiRoot::GfxUserInfoListForUI.clear();
    }
    // Cleans up while the toolkit is still there; the base TearDown has to stay last.
    void TearDown() override
    {
        QORUiRoot::GfxUserInfoListForUI.clear();
        LobbyClient::Instance().Reset();
        ResetAllDataTables();
        ToolkitFixture::TearDown();
    }
    // The team is entered before the window loads, so the bar can find it on opening, and one
    // frame then runs before a test looks at it. Tests assert the result is not null before using
    // it.
    BattleTeamUI* Open(const GroupInfo& group)
    {
        EnterRoleWithTeam(group);
        BattleTeamUI* bar = LoadWindow<BattleTeamUI>("UI/Team/BattleTeamBar");
        RunFrames(1);
        return bar;
    }
    static Engine::GameObject* Child(Engine::GameObject* head, const char* path)
    {
        Engine::Transform* found = head ? head->GetTransform().Find(path) : nullptr;
        return found ? &found->GetGameObject() : nullptr;
    }
    static std::string Name(BattleTeamUI& bar, int head)
    {
        Engine::GameObject* label = Child(bar.Head(head), "name");
        return label ? label->GetComponent<Ui::UILabel>()->PrintedText() : "<none>";
    }
    static float Health(BattleTeamUI& bar, int head)
    {
        return Child(bar.Head(head), "HeroView-HpBar")->GetComponent<Ui::UIProgressBar>()->Value();
    }
    // Sets just the two fields these tests rely on: the nick, which ties the user to a team
    // member, and the actor id, which ties it to an object registered through RememberGameObject.
    static GfxUserInfo User(int actor, const std::string& nick)
    {
        GfxUserInfo user;
        user.m_ActorId = actor;
        user.m_Nick = nick;
        return user;
    }
};

TEST_F(BattleTeamBarTest, TemplatesHoldEveryPathTheBarLooksUp)
{
    EXPECT_EQ(CheckWindowTemplate<BattleTeamUI>("UI/Team/BattleTeamBar"), std::vector<std::string>());
    // The heads come from a template of their own, so their child paths are checked separately
    // from the window's.
    Engine::GameObject* head = LoadTemplate(BattleTeamUI::c_HeadTemplate);
    ASSERT_NE(head, nullptr);
    EXPECT_NE(Child(head, "HeroView-HpBar")->GetComponent<Ui::UIProgressBar>(), nullptr);
    EXPECT_NE(Child(head, "name")->GetComponent<Ui::UILabel>(), nullptr);
    EXPECT_NE(Child(head, "level_label")->GetComponent<Ui::UILabel>(), nullptr);
    EXPECT_NE(Child(head, "portrait")->GetComponent<Ui::UISprite>(), nullptr);
}

TEST_F(BattleTeamBarTest, HeadsAndFlagFollowTheCountAndThePlayersPlace)
{
    // One team and the bar expected for it. FlagX is 15 when the captain is member 1, the player,
    // and 30 otherwise, including the empty team whose flag is hidden.
    struct Case {
        std::vector<GroupMemberInfo> Members;
        std::uint64_t Captain;
        bool Head1, Head2, Flag;
        float FlagX;
    };
    // The last row puts the player between two mates, so both heads show only if the player is
    // skipped by identity and not by position.
    const Case cases[] = {
        {{}, 0, false, false, false, 30.0f},
        {{Member(1, "Ann")}, 1, false, false, true, 15.0f},
        {{Member(1, "Ann"), Member(2, "Bob")}, 2, true, false, true, 30.0f},
        {{Member(2, "Bob"), Member(1, "Ann"), Member(3, "Cid")}, 1, true, true, true, 15.0f},
    };
    BattleTeamUI* bar = Open(GroupInfo());
    ASSERT_NE(bar, nullptr);
    // One bar goes through all the rows in turn, so heads and flag must also change from the
    // previous state. No frame runs between publishing and checking: the bar has to update while
    // the event is handled.
    for (const Case& c : cases) {
        const GroupInfo group = Team(c.Captain, c.Members);
        EnterRoleWithTeam(group);
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeSyncGroupInfo, group);
        EXPECT_EQ(bar->Head(0)->ActiveSelf(), c.Head1) << c.Members.size();
        EXPECT_EQ(bar->Head(1)->ActiveSelf(), c.Head2) << c.Members.size();
        Engine::GameObject* flag = Child(&bar->GetGameObject(), "UIPanel_1/UIAnchor-TopLeft/flag");
        EXPECT_EQ(flag->ActiveSelf(), c.Flag) << c.Members.size();
        EXPECT_FLOAT_EQ(flag->GetTransform().LocalPosition().x, c.FlagX) << c.Members.size();
    }
    // Both heads are visible after the last row; the second sits 100 units below the first.
    EXPECT_FLOAT_EQ(bar->Head(0)->GetTransform().LocalPosition().y, -203.0f);
    EXPECT_FLOAT_EQ(bar->Head(1)->GetTransform().LocalPosition().y, -303.0f);
}

TEST_F(BattleTeamBarTest, EachHeadFollowsItsOwnMateFullUntilItsBattleUserAppears)
{
    GroupMemberInfo offline = Member(3, "Cid", 7);
    offline.Status = UserState::DropOrOffline;
    BattleTeamUI* bar = Open(Team(1, {Member(1, "Ann"), Member(2, "[ff0000]Bob", 35), offline}));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(Name(*bar, 0), "[ff0000]Bob");
    EXPECT_EQ(Name(*bar, 1), "Cid");
    EXPECT_EQ(Child(bar->Head(0), "level_label")->GetComponent<Ui::UILabel>()->PrintedText(), "Lv.35");
    // Only a difference in colour is required, so the exact offline tint can change without
    // breaking this test.
    EXPECT_NE(Child(bar->Head(1), "portrait")->GetComponent<Ui::UISprite>()->GetColor(),
              Child(bar->Head(0), "portrait")->GetComponent<Ui::UISprite>()->GetColor());
    EXPECT_FLOAT_EQ(Health(*bar, 0), 1.0f);
    EXPECT_FLOAT_EQ(Health(*bar, 1), 1.0f);

    // Cid's character appears first; Bob's head stays full meanwhile.
    auto cid = std::make_shared<SharedGameObjectInfo>();
    // 50 of 200 gives the 0.25 expected on the second head.
    cid->Blood = 50.0f;
    cid->MaxBlood = 200.0f;
    Engine::GameObject* cidObject = Engine::CreateGameObject("Cid");
    // Actor id 30 differs from member id 3 on purpose: the nick "Cid" is the link from member to
    // user, and the actor id the link from user to health.
    GfxSystem::Instance().Objects().RememberGameObject(30, cidObject, cid);
    QORUiRoot::GfxUserInfoListForUI.push_back(User(30, "Cid"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Health(*bar, 0), 1.0f);
    EXPECT_FLOAT_EQ(Health(*bar, 1), 0.25f);
    EXPECT_EQ(bar->UserOf(1).m_ActorId, 30);
    // A mate without a matching battle user reports actor id 0.
    EXPECT_EQ(bar->UserOf(0).m_ActorId, 0);

    auto bob = std::make_shared<SharedGameObjectInfo>();
    bob->Blood = 0.0f;
    bob->MaxBlood = 100.0f;
    GfxSystem::Instance().Objects().RememberGameObject(20, Engine::CreateGameObject("Bob"), bob);
    // The nick carries the same bracketed text as the member name, so matching has to use the raw
    // string. Health 0 of 100 is a valid value and empties the bar.
    QORUiRoot::GfxUserInfoListForUI.push_back(User(20, "[ff0000]Bob"));
    RunFrames(1);
    EXPECT_FLOAT_EQ(Health(*bar, 0), 0.0f);
    // Values outside the guard leave the bar as it was.
    cid->MaxBlood = 0.0f;
    // With a maximum of 0 there is no ratio to compute, so the last good value, 0.25, has to
    // remain.
    RunFrames(1);
    EXPECT_FLOAT_EQ(Health(*bar, 1), 0.25f);
}

TEST_F(BattleTeamBarTest, AMateLeavingIsToldWhereTheTeamPanelIsNotLoaded)
{
    BattleTeamUI* bar = Open(Team(1, {Member(1, "Ann"), Member(2, "Bob"), Member(3, "[ff0000]Cid")}));
    ASSERT_NE(bar, nullptr);
    // The role's team already lacks Cid when the result is published, and the recorder is cleared
    // afterwards so that only later tips are counted.
    EnterRoleWithTeam(Team(1, {Member(1, "Ann"), Member(2, "Bob")}));
    Recorder().Clear();
    for (TeamOperateResult result : {TeamOperateResult::OR_Succeed, TeamOperateResult::OR_Notice})
        LogicSystem::EventChannelForGfx().Publish(GfxTopics::GeLeaveGroupResult, std::string("[ff0000]Cid"), result);
    const auto tips = Recorder().Of(GfxTopics::GeScreenTipInvoke);
    // Two results are published for the same name, yet only one tip may appear.
    ASSERT_EQ(tips.size(), 1u);
    // The name is escaped inside the tip, so its brackets are shown as text and not read as a
    // colour.
    EXPECT_EQ(tips[0]->Arg<std::string>(0), "T580 " + Ui::Markup::Escape("[ff0000]Cid"));
    EXPECT_TRUE(bar->Head(0)->ActiveSelf());
    // The test publishes no GeSyncGroupInfo here; the head still has to be hidden once the leave
    // result has been handled.
    EXPECT_FALSE(bar->Head(1)->ActiveSelf());
}

}
}
