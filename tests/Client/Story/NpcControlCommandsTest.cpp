// The NPC control commands against a world: the AI state and command data
// each leaves on the first NPC of its unit id, the skills, flags and facing
// it changes, and the AI's reports back to the stories once a command ends.

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"
#include "AiSystem/IAiStateLogic.h"
#include "Client/Views/AiViewManager.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "Common/DataTable/Skill/SkillConfigProvider.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StoryFixture.h"
#include "TestPaths.h"

namespace {

using namespace StoryTests;
using ScriptRuntime::Vector3;

// Two NPCs share unit 1; unit 2 is a third one.  Link 1001 is the sample
// grunt, so the NPCs live; their AI stays off unless a test switches it on.
const std::string c_Units = "Id\tLinkId\tCampId\tPos\tRotAngle\tAiLogic\n"
                            "1\t1001\t2\t4,0,6\t0\t60000\n"
                            "2\t1001\t2\t8,0,8\t0\t60000\n";

// The extra handlers become part of the same story, next to the one for "go". They are pasted in
// as they are, so each has to bring its own closing semicolon.
std::string OnGo(const std::string& commands, const std::string& handlers = "")
{
    return "story(1){onmessage(\"go\"){" + commands + "};" + handlers + "};";
}

// Base of the tests that command NPCs already in the scene. Two NPCs share a unit id, so that each
// test can check that a command by unit id reaches the first and leaves the second alone.
class NpcControlCommands : public StoryFixture {
protected:
    void SetUp() override
    {
        StoryFixture::SetUp();
        // The NPC table must be in place before Prepare creates NPCs with link 1001, which are
        // looked up in it.
        std::ifstream in(std::string(ClientSourceDir()) + "/data/sample/Public/NpcConfig.txt");
        std::ostringstream text;
        text << in.rdbuf();
        std::istringstream npcs(text.str());
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    }
    // Loads the scene with the story, adds the first and second NPC of unit
    // 1 and the NPC of unit 2 (stored in @@first, @@second, @@other).
    void Prepare(const std::string& commands, const std::string& handlers = "")
    {
        // Each scene of a test gets its own stories.
        ClearStories();
        // The ASSERT macros return from the function on failure, which is why Prepare returns
        // void. They end Prepare, not the test that called it.
        ASSERT_TRUE(StartScene(OnGo(commands, handlers), c_City, c_Units));
        // The order matters: commands that take a unit id pick the NPC added first, so swapping
        // these two lines would turn the expectations about First and Second around.
        m_First = World().Characters().CreateNpcEntity(1);
        m_Second = World().Characters().CreateNpcEntity(1);
        m_Other = World().Characters().CreateNpcEntity(2);
        // CreateNpcEntity gives the new object id; 0 means that no NPC was created.
        ASSERT_NE(m_First, 0);
        ASSERT_NE(m_Second, 0);
        ASSERT_NE(m_Other, 0);
        // The ids exist only now, after the story was loaded. Storing them as globals lets its
        // handler name a particular NPC, including the second of unit 1, once "go" arrives.
        auto& globals = Host().GlobalVariables();
        globals["@@first"] = StoryObject(m_First);
        globals["@@second"] = StoryObject(m_Second);
        globals["@@other"] = StoryObject(m_Other);
    }
    // A map of the default size, open everywhere on it (the fixture's
    // scenes name no map file, and a missing file falls back to that).
    void OpenMap() { World().GetSpatialSystem().Init("no-such-map.map", nullptr); }
    void Go()
    {
        Host().SendMessage("go", ObjectArray{});
        TickWorld(1);
    }
    // The id must belong to an NPC that is in the scene, since the result is dereferenced at once.
    // First and Second look the NPC up anew on each call, so they follow the ids of the latest
    // Prepare, while a reference kept from before it does not.
    NpcInfo& Npc(int objId) { return *World().NpcManager().GetNpcInfo(objId); }
    NpcInfo& First() { return Npc(m_First); }
    NpcInfo& Second() { return Npc(m_Second); }

    int m_First = 0;
    int m_Second = 0;
    int m_Other = 0;
};

// Copies the patrol's queue into a vector so that ExpectSame can serve both kinds of path.
std::vector<Vector3> Points(const std::deque<Vector3>& queue) { return {queue.begin(), queue.end()}; }

void ExpectSame(const std::vector<Vector3>& actual, const std::vector<Vector3>& expected)
{
    // The sizes are asserted first, because the loop indexes both lists by the length of one of
    // them.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].X, expected[i].X, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].Y, expected[i].Y, 1e-4f) << "point " << i;
        EXPECT_NEAR(actual[i].Z, expected[i].Z, 1e-4f) << "point " << i;
    }
}

TEST_F(NpcControlCommands, MoveCommandsHandTheFirstNpcOfTheUnitAPathFromItsOwnPlace)
{
    // The script's list holds pairs of X and Z: "5 7 9 3" means the ground points (5, 0, 7) and
    // (9, 0, 3). The command puts the NPC's own place, (4, 0, 6), in front, so the path has three
    // points.
    Prepare("npcmovewithwaypoints(1, vector2list(\"5 7 9 3\"));");
    Go();
    NpcAiStateInfo& ai = First().GetAiStateInfo();
    EXPECT_EQ(ai.CurState(), AiStateId::MoveCommand);
    const auto* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    ExpectSame(data->WayPoints, {{4, 0, 6}, {5, 0, 7}, {9, 0, 3}});
    EXPECT_EQ(data->Index, 0);
    EXPECT_FALSE(data->IsFinish);
    // Only the NPC added first takes the command.
    EXPECT_EQ(Second().GetAiStateInfo().CurState(), 0);
    EXPECT_EQ(Second().GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>(), nullptr);
}

TEST_F(NpcControlCommands, ASecondMoveRestartsTheWalkOnTheNewPathFromPointZero)
{
    Prepare("npcmovewithwaypoints(1, vector2list(\"5 7 9 3\"));");
    Go();
    auto* data = First().GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    // The record is given the values of a finished walk, so that the checks after the second "go"
    // can tell a reset from fields that were still at their start values.
    data->Index = 2;
    data->IsFinish = true;
    data->EstimateFinishTime = 99;
    Go();
    // The same address shows that the command refills the existing record and does not add another
    // one beside it.
    EXPECT_EQ(First().GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>(), data);
    EXPECT_EQ(data->Index, 0);
    EXPECT_FALSE(data->IsFinish);
    EXPECT_EQ(data->EstimateFinishTime, 0);
    // The NPC's AI is off, so it has not walked and the new path starts from (4, 0, 6) again.
    ExpectSame(data->WayPoints, {{4, 0, 6}, {5, 0, 7}, {9, 0, 3}});
}

TEST_F(NpcControlCommands, NpcMoveEndsTheSearchedPathAtTheGoal)
{
    Prepare("npcmove(1, vector3(10, 0, 10));");
    // The search needs a map to run on, and it is set up after Prepare because Prepare starts a
    // new scene.
    OpenMap();
    Go();
    NpcAiStateInfo& ai = First().GetAiStateInfo();
    ASSERT_EQ(ai.CurState(), AiStateId::MoveCommand);
    const auto* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    // Just the length and the end of the path are checked; the points between come from the
    // search, and the test does not depend on them.
    ASSERT_GE(data->WayPoints.size(), 2u);
    const Vector3& goal = data->WayPoints.back();
    EXPECT_NEAR(goal.X, 10, 1e-4f);
    EXPECT_NEAR(goal.Z, 10, 1e-4f);
}

TEST_F(NpcControlCommands, NpcMoveToAPointOffTheMapLeavesAPatrolGoingOn)
{
    // Both commands run in one handler, patrol first. No path leads to (-5, 0, -5), so npcmove has
    // to give up before it touches the AI: a state change or a stored move record would break off
    // the patrol.
    Prepare("npcpatrol(1, vector2list(\"5 7\"), \"isloop\"); npcmove(1, vector3(-5, 0, -5));");
    OpenMap();
    Go();
    NpcAiStateInfo& ai = First().GetAiStateInfo();
    EXPECT_EQ(ai.CurState(), AiStateId::PatrolCommand);
    EXPECT_EQ(ai.AiDatas().GetData<AiData_ForMoveCommand>(), nullptr);
}

TEST_F(NpcControlCommands, PatrolCommandsQueueTheGroundPointsAndLoopOnlyOnIsloop)
{
    struct Case {
        const char* line;
        bool loop;
    };
    // The word is compared exactly: "IsLoop" and "true" still start a patrol, but one that does
    // not loop. The last case gives the NPC by object id and must have the same result.
    const Case cases[] = {
        {"npcpatrol(1, vector2list(\"5 7 9 3\"), \"isloop\");", true},
        {"npcpatrol(1, vector2list(\"5 7 9 3\"), \"IsLoop\");", false},
        {"npcpatrol(1, vector2list(\"5 7 9 3\"), \"true\");", false},
        {"npcpatrolwithobjid(@@first, vector2list(\"5 7 9 3\"), \"isloop\");", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Prepare(c.line);
        Go();
        NpcAiStateInfo& ai = First().GetAiStateInfo();
        EXPECT_EQ(ai.CurState(), AiStateId::PatrolCommand);
        const auto* data = ai.AiDatas().GetData<AiData_ForPatrolCommand>();
        ASSERT_NE(data, nullptr);
        // Unlike a move, a patrol does not put the NPC's own place among the points. It is kept
        // apart as the start position, checked next.
        ExpectSame(Points(data->PatrolPath.PathPoints()), {{5, 0, 7}, {9, 0, 3}});
        EXPECT_NEAR(data->PatrolPath.StartPos().X, 4, 1e-4f);
        EXPECT_NEAR(data->PatrolPath.StartPos().Z, 6, 1e-4f);
        EXPECT_EQ(data->IsLoopPatrol, c.loop);
        EXPECT_EQ(Second().GetAiStateInfo().CurState(), 0);
    }
}

TEST_F(NpcControlCommands, PatrolByObjIdReachesTheSecondNpcButNotTheMecha)
{
    // The second NPC cannot be reached through its unit id, since the first one answers to it; the
    // object id form can. The player's id is a valid object id too, but not that of an NPC, so
    // that call must leave no patrol record.
    Prepare("npcpatrolwithobjid(@@second, vector2list(\"1 1\"), \"\");"
            "npcpatrolwithobjid(playerselfid(), vector2list(\"1 1\"), \"\");");
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    Go();
    EXPECT_EQ(Second().GetAiStateInfo().CurState(), AiStateId::PatrolCommand);
    EXPECT_EQ(First().GetAiStateInfo().CurState(), 0);
    EXPECT_EQ(World().Characters().GetPlayerSelf()->GetAiStateInfo().AiDatas().GetData<AiData_ForPatrolCommand>(), nullptr);
}

TEST_F(NpcControlCommands, PursuitAndAttackSetTheTargetAndState)
{
    // The ids of the player and of the NPC of unit 2 are not known when the table is written, so
    // negative numbers stand for them and are replaced once the scene is up.
    struct Case {
        const char* line;
        int state;   // of the first NPC of unit 1 afterwards
        int target;  // 0: none; -1: the player self; -2: the NPC of unit 2
    };
    // npcpursuit takes an object id and stores it even though nobody has the id 4242. npcattack
    // takes a unit id, or the player when there is none, and needs the target to exist: unit 9 has
    // no NPC, so state and target stay 0.
    const Case cases[] = {
        // The target of a pursuit is an object id, taken as it is.
        {"npcpursuit(1, 4242);", AiStateId::PursuitCommand, 4242},
        {"npcattack(1);", AiStateId::Pursuit, -1},
        {"npcattack(1, 2);", AiStateId::Pursuit, -2},
        {"npcattack(1, 9);", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Prepare(c.line);
        ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
        Go();
        NpcAiStateInfo& ai = First().GetAiStateInfo();
        EXPECT_EQ(ai.CurState(), c.state);
        // The player self is created with object id 1, so -1 becomes 1, and -2 becomes the id that
        // Prepare got for unit 2.
        const int target = c.target == -1 ? 1 : c.target == -2 ? m_Other : c.target;
        EXPECT_EQ(ai.Target(), target);
        // The command record goes with the PursuitCommand state alone. An attack uses the AI's own
        // Pursuit state and leaves no such record.
        EXPECT_EQ(ai.AiDatas().GetData<AiData_ForPursuitCommand>() != nullptr, c.state == AiStateId::PursuitCommand);
    }
}

// Without a second parameter the target is the player, and here none was created. The NPC must
// then stay as it was and not enter Pursuit with an empty target.
TEST_F(NpcControlCommands, AttackOfThePlayerWithoutAPlayerDoesNothing)
{
    Prepare("npcattack(1);");
    Go();
    EXPECT_EQ(First().GetAiStateInfo().CurState(), 0);
    EXPECT_EQ(First().GetAiStateInfo().Target(), 0);
}

TEST_F(NpcControlCommands, StopDropsCommandDataOnlyInTheCommandStates)
{
    // From a move command: Idle, target, time and all three records gone.
    Prepare("npcstop(1);");
    NpcAiStateInfo& ai = First().GetAiStateInfo();
    // State, target, time and records are set directly, without a script command, so that the stop
    // can be checked against all three records at once, a mix that the state alone would not
    // produce.
    ai.ChangeToState(AiStateId::MoveCommand);
    ai.SetTarget(77);
    ai.SetTime(500);
    ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(std::vector<Vector3>{}));
    ai.AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    ai.AiDatas().AddData(std::make_shared<AiData_ForPatrolCommand>());
    Go();
    EXPECT_EQ(ai.CurState(), AiStateId::Idle);
    EXPECT_EQ(ai.Target(), 0);
    EXPECT_EQ(ai.Time(), 0);
    EXPECT_EQ(ai.AiDatas().GetData<AiData_ForMoveCommand>(), nullptr);
    EXPECT_EQ(ai.AiDatas().GetData<AiData_ForPursuitCommand>(), nullptr);
    EXPECT_EQ(ai.AiDatas().GetData<AiData_ForPatrolCommand>(), nullptr);

    // From the AI's own pursuit: Idle, everything else kept.
    Prepare("npcstop(1);");
    // Prepare has started another scene with new NPCs, so the reference is fetched again; the one
    // from the first part belongs to an NPC of the old scene.
    NpcAiStateInfo& pursuing = First().GetAiStateInfo();
    pursuing.ChangeToState(AiStateId::Pursuit);
    pursuing.SetTarget(77);
    pursuing.SetTime(500);
    pursuing.AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
    Go();
    EXPECT_EQ(pursuing.CurState(), AiStateId::Idle);
    EXPECT_EQ(pursuing.Target(), 77);
    EXPECT_EQ(pursuing.Time(), 500);
    // Pursuit is not one of the states that commands put an NPC in, so the stop changes the state
    // and leaves target, time and record for the AI.
    EXPECT_NE(pursuing.AiDatas().GetData<AiData_ForPursuitCommand>(), nullptr);

    // An empty state stack stays empty.
    Prepare("npcstop(1);");
    Go();
    EXPECT_EQ(First().GetAiStateInfo().CurState(), 0);
}

TEST_F(NpcControlCommands, FaceTurnsOrSnapsToTheWantedDirection)
{
    struct Case {
        const char* line;
        float face;
        float want;
    };
    // The NPC faces 0 and wants 2 before each line.
    const Case cases[] = {
        {"npcface(1, 0.5);", 0.5f, 0.5f},
        {"npcface(1, 0.0);", 0, 0},
        {"npcface(1, -1);", 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Prepare(c.line);
        // Facing and wanted facing start out different, so that each of the three results can be
        // told from no change at all.
        First().GetMovementStateInfo().SetFaceDir(0);
        First().GetMovementStateInfo().SetWantFaceDir(2);
        Go();
        EXPECT_FLOAT_EQ(First().GetMovementStateInfo().GetFaceDir(), c.face);
        EXPECT_FLOAT_EQ(First().GetMovementStateInfo().GetWantFaceDir(), c.want);
        // The second NPC still wants the 0 of its row, so the command did not reach it.
        EXPECT_FLOAT_EQ(Second().GetMovementStateInfo().GetWantFaceDir(), 0);
    }
}

TEST_F(NpcControlCommands, ListenSwitchesDamageReportsOnlyForTheExactWords)
{
    struct Case {
        const char* line;
        bool before;
        bool after;
    };
    // The two words fail in different ways. With "damage" a value other than the exact "true"
    // switches the reports off, so "True" clears a flag that was set. With a word other than
    // "damage" the flag keeps its old value, set or not.
    const Case cases[] = {
        {"npclisten(1, \"damage\", \"true\");", false, true}, {"npclisten(1, \"damage\", \"false\");", true, false},
        {"npclisten(1, \"damage\", \"True\");", true, false}, {"npclisten(1, \"Damage\", \"true\");", false, false},
        {"npclisten(1, \"Damage\", \"false\");", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Prepare(c.line);
        if (c.before)
            First().StateFlags().AddStoryFlag(1);
        Go();
        EXPECT_EQ(First().StateFlags().IsHaveStoryFlag(1), c.after);
        EXPECT_FALSE(Second().StateFlags().IsHaveStoryFlag(1));
    }
}

TEST_F(NpcControlCommands, SkillsAreAddedOnceAndRemoved)
{
    Prepare("npcaddskill(1, 424242); npcaddskill(1, 424242);");
    // The NPC may bring skills from its table row, so the test counts them before the commands and
    // expects one more, not a total of one.
    const std::size_t before = First().GetSkillStateInfo().GetAllSkill().size();
    Go();
    SkillStateInfo& skills = First().GetSkillStateInfo();
    // The second npcaddskill finds the skill already there and must not add a duplicate.
    EXPECT_EQ(skills.GetAllSkill().size(), before + 1);
    ASSERT_NE(skills.GetSkillInfoById(424242), nullptr);
    EXPECT_EQ(skills.GetSkillInfoById(424242)->SkillLevel, 0);
    EXPECT_EQ(Second().GetSkillStateInfo().GetSkillInfoById(424242), nullptr);

    Prepare("npcaddskill(1, 424242); npcremoveskill(1, 424242);");
    Go();
    EXPECT_EQ(First().GetSkillStateInfo().GetSkillInfoById(424242), nullptr);
}

TEST_F(NpcControlCommands, AnNpcGivesItselfAnImpactAndStopsIt)
{
    std::istringstream impacts("Id\tLogicId\tImpactType\tImpactTime\n7\t6\t1\t3000\n");
    // The table has a single row, impact 7 with a duration of 3000. It must be loaded before "go",
    // because the command looks the impact up by its id.
    ASSERT_TRUE(SkillConfigProvider::Instance().LoadImpactConfig(&impacts));

    Prepare("npcaddimpact(1, 7);");
    Go();
    const ImpactInfo* impact = First().GetSkillStateInfo().GetImpactInfoById(7);
    ASSERT_NE(impact, nullptr);
    EXPECT_TRUE(impact->m_IsActivated);
    // The NPC is both sender and receiver of the impact.
    EXPECT_EQ(impact->m_ImpactSenderId, m_First);
    EXPECT_EQ(impact->m_ImpactDuration, 3000);
    EXPECT_EQ(Second().GetSkillStateInfo().GetImpactInfoById(7), nullptr);

    Prepare("npcaddimpact(1, 7); npcremoveimpact(1, 7);");
    Go();
    const ImpactInfo* stopped = First().GetSkillStateInfo().GetImpactInfoById(7);
    // Stopping may leave the record in the list as inactive or drop it altogether. The test
    // accepts either, and asks just that the impact no longer works on the NPC.
    EXPECT_TRUE(stopped == nullptr || !stopped->m_IsActivated);

    // No such impact in the tables: nothing is added.
    Prepare("npcaddimpact(1, 8);");
    Go();
    EXPECT_EQ(First().GetSkillStateInfo().GetImpactInfoById(8), nullptr);
}

TEST_F(NpcControlCommands, TooFewParametersRunOnDefaultsAndFindNoNpc)
{
    // Each of these calls names unit 1 but has fewer parameters than its command needs. The given
    // unit id is then not used either, so the first NPC keeps its empty state, its cleared flag
    // and its wanted direction.
    Prepare("npcmovewithwaypoints(1); npcpatrol(1, vector2list(\"1 1\")); npcpursuit(1); npcface(1);"
            "npclisten(1, \"damage\");");
    Go();
    EXPECT_EQ(First().GetAiStateInfo().CurState(), 0);
    EXPECT_FALSE(First().StateFlags().IsHaveStoryFlag(1));
    EXPECT_FLOAT_EQ(First().GetMovementStateInfo().GetWantFaceDir(), 0);
}

TEST_F(NpcControlCommands, WayPointsThatAreNoListOfGroundPointsAreRefusedWithALogLine)
{
    struct Case {
        const char* line;
        const char* logged;
    };
    // Two checks with their own messages: the value must be a list at all, which 5 and the string
    // "5 7" are not, and each element must be a 2D point, which those of a vector3list are not.
    // The message starts with the name of the command that refused.
    const Case cases[] = {
        {"npcmovewithwaypoints(1, 5);", "npcmovewithwaypoints: the way points are no list of 2D points"},
        {"npcmovewithwaypoints(1, vector3list(\"1 0 1\"));", "npcmovewithwaypoints: a way point is no 2D point"},
        {"npcpatrol(1, \"5 7\", \"isloop\");", "npcpatrol: the way points are no list of 2D points"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Prepare(c.line);
        // Created after Prepare and alive during Go, so that the count covers the lines the
        // command logs and not those of the scene's start.
        LogCapture log;
        Go();
        EXPECT_EQ(log.CountContaining(c.logged), 1u);
        // The refusal comes before the AI is changed: no state is entered with a half-read path.
        EXPECT_EQ(First().GetAiStateInfo().CurState(), 0);
    }
}

TEST_F(NpcControlCommands, CastingASkillTheNpcLacksStartsNothingAndTheControllerSaysSo)
{
    // The stop follows the failed cast in the same handler, so it meets an NPC with no skill
    // running and has to cope with that as well.
    Prepare("npccastskill(1, 999); npcstopskill(1);");
    LogCapture log;
    Go();
    // The line names the NPC's object id, which ties the failure to the first NPC of the unit.
    EXPECT_EQ(log.CountContaining("----------ForceStartSkillError: " + std::to_string(m_First) +
                                  " set cur skill 999 failed! it's not exist"),
              1u);
    EXPECT_FALSE(First().GetSkillStateInfo().IsSkillActivated());
}

// With the NPC's AI on, the stories hear how a command ended.
class NpcControlReports : public NpcControlCommands {
protected:
    void SetUp() override
    {
        NpcControlCommands::SetUp();
        AiViewManager::Instance().Init();
    }
    void TearDown() override
    {
        AiViewManager::Instance().Release();
        NpcControlCommands::TearDown();
    }
};

TEST_F(NpcControlReports, AnEmptyWayPointListArrivesAtTheNextAiTick)
{
    // The first handler is bound to unit 1 and the second takes the message for any object; both
    // get the NPC's object id as $0. One arrival is expected to reach both.
    Prepare("npcmovewithwaypoints(1, vector2list(\"\"));", "onmessage(\"npcarrived\", 1){ @@npcarrived = $0; };"
                                                           "onmessage(\"objarrived\"){ @@objarrived = $0; };");
    // The AI is off by default in these scenes. Without this line the NPC would hold its command
    // but not carry it out, and no arrival would be reported.
    First().Behaviour().SetAIEnable(true);
    Go();
    // More than one tick, because the AI has to notice the end of the path first and the story
    // handles the resulting message after that.
    TickWorld(3);
    ASSERT_TRUE(Global("@@npcarrived").IsInt());
    EXPECT_EQ(Global("@@npcarrived").AsInt(), m_First);
    ASSERT_TRUE(Global("@@objarrived").IsInt());
    EXPECT_EQ(Global("@@objarrived").AsInt(), m_First);
    EXPECT_EQ(First().GetAiStateInfo().CurState(), AiStateId::Idle);
    // The path held no point beyond the NPC's own place, so it must arrive without having moved.
    ExpectSame({First().GetMovementStateInfo().GetPosition3D()}, {{4, 0, 6}});
}

TEST_F(NpcControlReports, AListeningNpcHitByThePlayerIsReportedByItsUnitId)
{
    Prepare("npclisten(1, \"damage\", \"true\");", "onmessage(\"npcdamage\", 1){ @@hp = $2; @@by = $1; };");
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    Go();
    // The hit on the second NPC comes first. It has the same unit id, so a report would reach the
    // same handler and set "@@hp"; that the variable stays null shows that listening belongs to
    // one NPC and not to the unit.
    World().Combat().NpcManager_OnDamage(m_Second, 1, true, false, -40, 0);
    TickWorld(1);
    // The second NPC of the unit does not listen.
    EXPECT_TRUE(Global("@@hp").IsNull());
    World().Combat().NpcManager_OnDamage(m_First, 1, true, false, -50, 0);
    TickWorld(1);
    ASSERT_TRUE(Global("@@hp").IsInt());
    // The handler gets the damage with its sign, -50 and not 50, as $2, and the object id of the
    // one who dealt it, here the player's 1, as $1.
    EXPECT_EQ(Global("@@hp").AsInt(), -50);
    EXPECT_EQ(Global("@@by").AsInt(), 1);
}

TEST_F(NpcControlReports, APursuitOfNobodyIsAbandonedWithTheExitMessages)
{
    // The id 4242 belongs to nobody. The command still starts the pursuit, and it is the AI that
    // finds no target and ends it, so the AI has to be switched on below.
    Prepare("npcpursuit(1, 4242);", "onmessage(\"npcpursuitexit\", 1){ @@exit = $0; };"
                                    "onmessage(\"objpursuitexit\"){ @@objexit = $0; };");
    First().Behaviour().SetAIEnable(true);
    Go();
    TickWorld(3);
    ASSERT_TRUE(Global("@@exit").IsInt());
    // $0 is the pursuing NPC and not the target it lost, in the message bound to the unit as well
    // as in the general one.
    EXPECT_EQ(Global("@@exit").AsInt(), m_First);
    ASSERT_TRUE(Global("@@objexit").IsInt());
    EXPECT_EQ(Global("@@objexit").AsInt(), m_First);
    EXPECT_EQ(First().GetAiStateInfo().CurState(), AiStateId::Idle);
}

}  // namespace
