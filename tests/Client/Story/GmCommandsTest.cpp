// The GM commands in GM scripts and scene stories: the role guard, the
// events they hand the lobby with the argument types its handlers take, and
// their local changes to the role and the player's character.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../../Common/Support/LogCapture.h"
#include "Client/Lobby/JsonMessage.h"
#include "Client/Lobby/JsonMessageID.h"
#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Lobby/RoleRecords.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/GlobalVariables.h"
#include "EngineMessageFixture.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Skills/PresetInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;

// Feeds GM commands to the client as script text and checks what comes out: lobby events, lobby
// requests, and changes to the role, the character and the GM globals. Gm() hands the text to the
// mission handler and ticks the world once, so a test can read the effects as soon as it returns.
// Watch() turns lobby events into lines in m_Events, while the request tests tap the lobby's
// outgoing messages into a local vector. The current role and the debug flag live in singletons
// shared by the tests, so TearDown puts them back. A second fixture runs sethd from scene stories
// and reads the recorded engine messages.
class GmCommands : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        GlobalVariables::Instance().SetIsDebug(true);
        // A failed start ends SetUp with a fatal failure, and gtest then skips the test body.
        ASSERT_TRUE(StartScene(StartHandler("")));
    }
    void TearDown() override
    {
        // The flag and the role outlive the fixture, so without these two resets the next test
        // would start with whatever this one left.
        GlobalVariables::Instance().SetIsDebug(false);
        LobbyClient::Instance().Reset();
        StoryFixture::TearDown();
    }
    RoleInfo& MakeRole()
    {
        auto role = std::make_unique<RoleInfo>();
        // Level 3 differs from the 12 that the levelto test sets, so that change shows. The role
        // moves into LobbyClient and tests keep only a reference.
        role->m_Level = 3;
        return LobbyClient::Instance().SetCurrentRole(std::move(role));
    }
    void Gm(const std::string& commands)
    {
        World().Missions().ExecCommand(commands);
        // One tick is enough for commands that do not wait, and several separated by semicolons
        // run in that same tick.
        TickWorld(1);
    }
    // Records each lobby event with the parameter types of its handler.
    template <class... A>
    void Watch(const LogicTopic<A...>& topic)
    {
        const std::string name = topic.NameText();
        // The name is copied into the handler, so the handler does not depend on the topic. The
        // cast lets integers and enums share one to_string call, but it rejects strings, so topics
        // with a string parameter need their own subscription. The fold adds the arguments from
        // left to right: 0, 1001 and 1 give "ge_upgrade_skill 0 1001 1", and a topic with no
        // parameters gives just its name.
        GfxSystem::EventChannelForLogic().Subscribe(topic, MyAction<A...>([this, name](A... args) {
                                                        std::string text = name;
                                                        ((text += " " + std::to_string(static_cast<long long>(args))),
                                                         ...);
                                                        m_Events.push_back(text);
                                                    }));
    }
    // The variables of the GM stories, which are kept apart from the scene's own that Global()
    // reads.
    StoryVariables& GmGlobals() { return ClientGmStorySystem::Instance().GlobalVariables(); }

    // Events in order of arrival. A test that checks several scripts has to empty it between them.
    std::vector<std::string> m_Events;
};

TEST_F(GmCommands, LobbyEventsCarryTheArgumentsTheirHandlersTake)
{
    // The lobby commands need a current role; without one liftskill, for example, sends no event.
    MakeRole();
    Watch(LogicTopics::GeSetNewbieFlag);
    Watch(LogicTopics::GeSetNewbieActionFlag);
    Watch(LogicTopics::GeUpgradeSkill);
    Watch(LogicTopics::GeUnlockSkill);
    Watch(LogicTopics::GeLiftSkill);
    Watch(LogicTopics::GeUpgradeItem);
    Watch(LogicTopics::GeReceiveMail);
    Watch(LogicTopics::GeCancelMatch);
    Watch(LogicTopics::GeUnmountSkill);
    Watch(LogicTopics::GeMountSkill);
    Watch(LogicTopics::GeSwapSkill);
    Watch(LogicTopics::GeDeleteFriend);
    Watch(LogicTopics::GeGetMailList);
    GfxSystem::EventChannelForLogic().Subscribe(
        LogicTopics::GeAddFriend,
        MyAction<std::string>([this](std::string name) { m_Events.push_back("ge_add_friend " + name); }));
    GfxSystem::EventChannelForLogic().Subscribe(
        LogicTopics::GeQueryFriendInfo,
        MyAction<QueryType, std::string, std::int32_t, std::int32_t, std::int32_t, std::int32_t>(
            [this](QueryType type, std::string name, std::int32_t level, std::int32_t score, std::int32_t fortune,
                   std::int32_t gender) {
                m_Events.push_back(StringFormat("ge_query_friend_info {0} {1} {2} {3} {4} {5}", static_cast<int>(type),
                                                name, level, score, fortune, gender));
            }));
    struct Case {
        const char* script;
        std::vector<std::string> events;
    };
    // Some expected values come from the command and not from the script: upgradeskill(1001)
    // arrives as 0 1001 1, where only 1001 was typed. The mountskill case expects two events, the
    // unmount first and with the same 2, so the order within a case matters too.
    const std::vector<Case> cases = {
        {"setnewbieflag(3, 1);", {"ge_set_newbie_flag 3 1"}},
        {"setnewbieactionflag(4, 2);", {"ge_set_newbie_action_flag 4 2"}},
        {"upgradeskill(1001);", {"ge_upgrade_skill 0 1001 1"}},
        {"unlockskill(1002);", {"ge_unlock_skill 0 1002"}},
        {"liftskill(1003);", {"ge_lift_skill 1003"}},
        {"upgradeitem(2, 3001);", {"ge_upgrade_item 2 3001 1"}},
        {"receivemail(42);", {"ge_receive_mail 42"}},
        {"cancelmatch();", {"ge_cancel_match 3001"}},
        {"mountskill(1001, 2);", {"ge_unmount_skill 0 2 0", "ge_mount_skill 0 1001 2 0"}},
        {"swapskill(1001, 1, 2);", {"ge_swap_skill 0 1001 0 1 2 0 0"}},
        {"addfriend(\"bob\");", {"ge_add_friend bob"}},
        {"delfriend(77);", {"ge_delete_friend 77"}},
        {"queryfriend(1, \"al\", 2, 3, 4, 5);", {"ge_query_friend_info 1 al 2 3 4 5"}},
        {"getmaillist();", {"ge_get_mail_list"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Gm(c.script);
        // The exchange returns the events and leaves the list empty, so each case is compared only
        // with its own. Comparing whole lists also catches an extra event.
        EXPECT_EQ(std::exchange(m_Events, {}), c.events);
    }
}

TEST_F(GmCommands, LobbyCallsSendTheirRequestsWhenTheirGuardsPass)
{
    MakeRole();
    // The player's character is created only if the scene has not already made one.
    ASSERT_NE(World().Characters().GetPlayerSelf() ? World().Characters().GetPlayerSelf()
                                                   : World().Characters().CreatePlayerSelf(1, 0),
              nullptr);
    std::vector<JsonMessageID> sent;
    // The tap holds a reference to the local vector, so it has to be taken off again before the
    // test returns.
    LobbyNetworkSystem::Instance().Game().SetGameRequestTap(MyAction<const JsonMessage&>(
        [&](const JsonMessage& msg) { sent.push_back(static_cast<JsonMessageID>(msg.m_ID)); }));
    struct Case {
        const char* script;
        std::vector<JsonMessageID> sent;
    };
    // The empty lists are the guard cases: assets that are all zero and an item id of 0 send no
    // request, while a single nonzero amount is enough for lobbyaddassets.
    const std::vector<Case> cases = {
        {"lobbyaddassets(1, 0, 0, 0);", {JsonMessageID::AddAssets}},
        {"lobbyaddassets(0, 0, 0, 0);", {}},
        {"lobbyadditem(3001);", {JsonMessageID::AddItem}},
        {"lobbyadditem(0);", {}},
        {"lobbyresetmission();", {JsonMessageID::GMResetDailyMissions}},
        {"updatemaxusercount(500, 100, 0);", {JsonMessageID::GmUpdateMaxUserCount}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        Gm(c.script);
        EXPECT_EQ(std::exchange(sent, {}), c.sent);
    }
    // Without a current role none of them acts.
    LobbyClient::Instance().Reset();
    // The same calls that sent a request above are repeated, so an empty list can only come from
    // the missing role.
    Gm("lobbyaddassets(1, 0, 0, 0); lobbyadditem(3001); lobbyresetmission(); updatemaxusercount(500, 100, 0);");
    EXPECT_TRUE(sent.empty());
    LobbyNetworkSystem::Instance().Game().SetGameRequestTap({});
}

TEST_F(GmCommands, SceneStoriesAndStoriesOutsideDebugModeRunThemToo)
{
    MakeRole();
    Watch(LogicTopics::GeLiftSkill);
    {
        SCOPED_TRACE("a scene story outside debug mode");
        GlobalVariables::Instance().SetIsDebug(false);
        // The assignment after the command shows that the handler carries on past it.
        ASSERT_TRUE(StartScene(StartHandler("liftskill(7); @@after = 1;")));
        TickWorld(2);
        // Emptying the list here lets the next block expect only its own event.
        EXPECT_EQ(std::exchange(m_Events, {}), (std::vector<std::string>{"ge_lift_skill 7"}));
        EXPECT_EQ(Global("@@after").AsInt(), 1);
    }
    {
        SCOPED_TRACE("a GM script goes on after it switched debug mode off");
        GlobalVariables::Instance().SetIsDebug(true);
        // SwitchDebug comes first on purpose: the two commands after it still have to act although
        // debug mode is off by then.
        Gm("switchdebug(); liftskill(8); allocmemory(\"m\", 16);");
        EXPECT_FALSE(GlobalVariables::Instance().IsDebug());
        EXPECT_EQ(m_Events, (std::vector<std::string>{"ge_lift_skill 8"}));
        EXPECT_EQ(GmGlobals().count("m"), 1u);
    }
}

TEST_F(GmCommands, WithoutARoleOnlyTheLoadAndDebugCommandsAct)
{
    Watch(LogicTopics::GeLiftSkill);
    // No role was made here. The two commands that need one come first, so the block and the
    // cleared flag also show that a command without its role does not stop the rest of the script.
    Gm("liftskill(7); levelto(9); allocmemory(\"m\", 8); switchdebug();");
    EXPECT_TRUE(m_Events.empty());
    EXPECT_EQ(GmGlobals().count("m"), 1u);
    EXPECT_FALSE(GlobalVariables::Instance().IsDebug());
}

TEST_F(GmCommands, LocalChangesToTheRoleAndTheCharacter)
{
    RoleInfo& role = MakeRole();
    MechaInfo* self = World().Characters().GetPlayerSelf() ? World().Characters().GetPlayerSelf()
                                                           : World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(self, nullptr);
    Gm("levelto(12);");
    // Levelto has to change both the role and the live character, which hold separate levels.
    EXPECT_EQ(role.m_Level, 12);
    EXPECT_EQ(self->GetLevel(), 12);

    // Clearing first makes the count exact. Adding 1001 twice leaves two entries in the role's
    // list, as duplicates are not merged there.
    Gm("clearskills(); addskill(1001); addskill(1001);");
    ASSERT_EQ(role.Skills().m_SkillInfos.size(), 2u);
    EXPECT_EQ(role.Skills().m_SkillInfos[1]->SkillId, 1001);
    EXPECT_NE(self->GetSkillStateInfo().GetSkillInfoById(1001), nullptr);
    Gm("clearskills();");
    EXPECT_TRUE(role.Skills().m_SkillInfos.empty());
    // The character's own skill state has to be emptied along with the role's list.
    EXPECT_EQ(self->GetSkillStateInfo().GetSkillInfoById(1001), nullptr);

    // One hit point is set first so that full() has something to restore.
    self->Vitals().SetHp(OT_Absolute, 1);
    Gm("full();");
    EXPECT_EQ(self->Vitals().Hp(), self->Attributes().GetActualProperty().HpMax());
}

TEST_F(GmCommands, MemoryBlocksAreBoundedAndReplaced)
{
    LogCapture log;
    // The second "a" replaces the first, so its size must be 32 and neither 16 nor 48. The
    // negative and the oversized request leave no variable behind, and the oversized one is also
    // logged.
    Gm("allocmemory(\"a\", 16); allocmemory(\"a\", 32); allocmemory(\"neg\", -1); allocmemory(\"big\", 100000000);");
    ASSERT_EQ(GmGlobals().count("a"), 1u);
    // The pointer form of any_cast gives null for another type, so the next check also proves that
    // the handle holds a byte vector.
    const auto* block = std::any_cast<std::vector<std::uint8_t>>(GmGlobals()["a"].AsHandle().get());
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(block->size(), 32u);
    EXPECT_EQ(GmGlobals().count("neg"), 0u);
    EXPECT_EQ(GmGlobals().count("big"), 0u);
    EXPECT_EQ(log.CountContaining("allocmemory big"), 1u);
    // Freeing an unknown name and asking for negative CPU time only have to return; the check
    // below is about "a", which was allocated again just before it was freed.
    Gm("allocmemory(\"a\", 16); freememory(\"a\"); freememory(\"none\"); consumecpu(200); consumecpu(-5);");
    EXPECT_EQ(GmGlobals().count("a"), 0u);
}

TEST_F(GmCommands, SendMailReadsAllTenParametersOrNone)
{
    MakeRole();
    ASSERT_NE(World().Characters().GetPlayerSelf() ? World().Characters().GetPlayerSelf()
                                                   : World().Characters().CreatePlayerSelf(1, 0),
              nullptr);
    std::vector<nlohmann::json> sent;
    LobbyNetworkSystem::Instance().Game().SetGameRequestTap(MyAction<const JsonMessage&>([&](const JsonMessage& msg) {
        // Other requests may pass through the tap, so only mail is kept.
        if (msg.m_ID == static_cast<std::int32_t>(JsonMessageID::SendMail))
            sent.push_back(msg.m_JsonData);
    }));
    // The numbers after the three texts run from 1 to 7, so each value tells its position: the
    // level demand is the fifth parameter and reads 2, the stamina is the tenth and reads 7.
    Gm("sendmail(\"bob\", \"t\", \"x\", 1, 2, 3, 4, 5, 6, 7);");
    Gm("sendmail(\"bob\", \"t\", \"x\", 1, 2, 3, 4, 5, 6);");
    // The tap comes off before the ASSERT, which could return early and leave it pointing at a
    // vector that is gone.
    LobbyNetworkSystem::Instance().Game().SetGameRequestTap({});
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["m_Receiver"], "bob");
    EXPECT_EQ(sent[0]["m_LevelDemand"], 2);
    EXPECT_EQ(sent[0]["m_Stamina"], 7);
    // Nine are too few: none is read, and the request goes with every value unset.
    EXPECT_EQ(sent[1]["m_Receiver"], "");
    EXPECT_EQ(sent[1]["m_Title"], "");
    EXPECT_EQ(sent[1]["m_LevelDemand"], 0);
    EXPECT_EQ(sent[1]["m_Stamina"], 0);
}

// Adds the role reset to the engine message fixture. Its commands run as handlers of a scene
// story, not through the GM runner.
class GmEngineCommands : public EngineMessageFixture {
protected:
    void TearDown() override
    {
        LobbyClient::Instance().Reset();
        EngineMessageFixture::TearDown();
    }
};

TEST_F(GmEngineCommands, SetHdTellsTheRootObjectWhetherTheFlagIsAboveZero)
{
    LobbyClient::Instance().SetCurrentRole(std::make_unique<RoleInfo>());
    // The 7 and the -3 show that the sign decides and not merely being nonzero. A call with no
    // argument counts as false and still sends its message.
    LoadCases({"sethd(1);", "sethd(7);", "sethd(0);", "sethd(-3);", "sethd();"});
    const std::vector<std::vector<std::string>> expected = {{"GfxGameRoot:SetHD(true)"},
                                                            {"GfxGameRoot:SetHD(true)"},
                                                            {"GfxGameRoot:SetHD(false)"},
                                                            {"GfxGameRoot:SetHD(false)"},
                                                            {"GfxGameRoot:SetHD(false)"}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(RunCase(i), expected[i]);
    }
    // Without a current role it sends nothing.
    LobbyClient::Instance().Reset();
    // Case 0 sent a message above, so the silence here comes from the missing role.
    EXPECT_TRUE(RunCase(0).empty());
}

}  // namespace
