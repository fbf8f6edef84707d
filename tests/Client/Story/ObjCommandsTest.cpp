// The object commands against a fixture world: each story line acts on an
// NPC, a mecha or an equipment actor named by its object id, and the tables
// say what the character shows afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/IAiStateLogic.h"
#include "Client/Views/CharacterView.h"
#include "Client/Views/EntityManager.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "StoryFixture.h"
#include "StorySystem/StoryValueHelper.h"

namespace {

using namespace StoryTests;
using ScriptRuntime::Vector3;

// Runs object commands as script text and checks the actors afterwards. MakeScene builds a scene
// whose single story holds the lines under test, an optional prepare step puts the actors into a
// known state, and Go sends the message and ticks the world once. The checks then read movement,
// AI, skill, flag or view state straight from the actors. Table rows run in a new scene, so a row
// can't lean on what the row before it left behind. The order scene, prepare, message matters: the
// actors exist only after the first step, and the lines run in the last.
constexpr int c_Self = 1;
constexpr int c_Mecha = 2;
constexpr int c_Npc = 20101;
constexpr int c_Equip = 45001;
// No actor is created under this id. The script lines spell the ids out as literals, so a changed
// constant has to be changed in the strings too.
constexpr int c_Missing = 777;
// Has to name a row of c_Units, because the fixture NPC is created from that unit.
constexpr int c_NpcUnit = 7;
// Tab-separated rows under a header line. Unit 7 serves the plain NPC; unit 8 serves the NPCs that
// the animation tests create with a view.
const std::string c_Units = "Id\tPos\n7\t1,0,1\n8\t2,0,2\n";

// Lets a table row pick its actor before the scene that holds the actor exists; Of, AiOf and
// TargetOf turn it into the object after the run.
enum class Who { Npc, Mecha, Equip };

// The accessors look their actor up by id at each call, so after another Run they give the actors
// of the new scene. A reference kept from before a Run must not be used after it.
class ObjCommandsTest : public StoryFixture {
protected:
    // A city scene whose story 1 runs the lines on the message "go", with
    // the player's mecha, a second mecha, an NPC and an equipment actor.
    void MakeScene(const std::string& lines)
    {
        // Each run brings its own stories.
        ClearStories();
        // ASSERT macros return from the enclosing function, so this helper has to stay void.
        ASSERT_TRUE(StartScene("story(1){onmessage(\"go\"){" + lines + "};};", c_City, c_Units));
        ASSERT_NE(World().Characters().CreatePlayerSelf(c_Self, 0), nullptr);
        ASSERT_NE(World().Characters().CreateUser(c_Mecha, 0), nullptr);
        ASSERT_NE(World().Characters().CreateNpc(c_Npc, c_NpcUnit), nullptr);
        ASSERT_NE(World().EquipmentManager().AddEquipment(c_Equip, 1, 1), nullptr);
    }
    void Go()
    {
        // The message carries no arguments, so lines run this way can't use $0. The tests that
        // need it send the message themselves.
        Host().SendMessage("go", ObjectArray{});
        TickWorld(1);
    }
    // A fresh scene that runs the lines once, after prepare.
    void Run(const std::string& lines, const std::function<void()>& prepare = {})
    {
        MakeScene(lines);
        // An empty std::function converts to false, so a test without preparation can leave the
        // argument out. The step sits after MakeScene because it touches the actors, and before Go
        // because the lines must find its values.
        if (prepare)
            prepare();
        Go();
    }
    // Like Mecha and Equip below, this dereferences the lookup at once, so it may be called only
    // after MakeScene has created the actors.
    NpcInfo& Npc() { return *World().NpcManager().GetNpcInfo(c_Npc); }
    MechaInfo& Mecha() { return *World().Characters().GetMechaInfoById(c_Mecha); }
    EquipmentInfo& Equip() { return *World().EquipmentManager().GetEquipmentInfo(c_Equip); }
    // Gives the common base, which is enough for movement, skills and story flags. AI state is
    // reached through AiOf instead.
    CharacterInfo& Of(Who who)
    {
        switch (who) {
        case Who::Npc:
            return Npc();
        case Who::Mecha:
            return Mecha();
        // Leaves the switch for the return at the end, so the function ends in a return whatever
        // the value is.
        case Who::Equip:
            break;
        }
        return Equip();
    }
    // Meant for Npc and Mecha only: whatever is not Npc gets the mecha's AI state.
    AiStateInfo& AiOf(Who who)
    {
        if (who == Who::Npc)
            return Npc().GetAiStateInfo();
        return Mecha().GetAiStateInfo();
    }
    // Reads the target through the concrete character rather than through the AiStateInfo that
    // AiOf returns, so the two branches are written out. As in AiOf, whatever is not Npc means the
    // mecha.
    int TargetOf(Who who)
    {
        return who == Who::Npc ? Npc().GetAiStateInfo().Target() : Mecha().GetAiStateInfo().Target();
    }
    // Returns a copy of the way points. An empty result means either that there is no move data or
    // that its path is empty; tests that care about the difference ask for the data itself.
    static std::vector<Vector3> PathOf(AiStateInfo& ai)
    {
        const auto* data = ai.AiDatas().GetData<AiData_ForMoveCommand>();
        return data ? data->WayPoints : std::vector<Vector3>{};
    }
};

// A direction of zero or more sets both the current and the wanted direction, and 0.0 is a real
// direction, not a missing one. With -1 the character goes from 0.3 to the 0.7 it was turning to.
// The line with one parameter leaves 0.3 and 0.7 as they were.
TEST_F(ObjCommandsTest, FaceTurnsEveryKindOfCharacter)
{
    struct Case {
        std::string line;
        Who who;
        float face;
        float want;
    };
    // The want-face direction is 0.7 before each line.
    const std::vector<Case> cases = {
        {"objface(20101, 1.5);", Who::Npc, 1.5f, 1.5f}, {"objface(20101, 0.0);", Who::Npc, 0.0f, 0.0f},
        {"objface(20101, -1);", Who::Npc, 0.7f, 0.7f},  // snaps to where it was turning
        {"objface(2, 2.5);", Who::Mecha, 2.5f, 2.5f},   {"objface(45001, 2.0);", Who::Equip, 2.0f, 2.0f},
        {"objface(20101);", Who::Npc, 0.3f, 0.7f},  // needs two parameters: id 0 names nobody
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line, [&] {
            // The two start values differ so that the outcomes can be told apart: 0.3 means
            // untouched, 0.7 means snapped to the wanted direction, and another value means set by
            // the line.
            Of(c.who).GetMovementStateInfo().SetFaceDir(0.3f);
            Of(c.who).GetMovementStateInfo().SetWantFaceDir(0.7f);
        });
        EXPECT_FLOAT_EQ(Of(c.who).GetMovementStateInfo().GetFaceDir(), c.face);
        EXPECT_FLOAT_EQ(Of(c.who).GetMovementStateInfo().GetWantFaceDir(), c.want);
    }
}

TEST_F(ObjCommandsTest, MovesHandTheAiAPathAndLeaveTheWalkingToIt)
{
    struct Case {
        std::string line;
        Who who;
        // 0 is what CurState gives while the state stack is empty, so here it means that no
        // command reached the AI.
        int state;
        std::vector<Vector3> path;  // empty: no move data
    };
    // Both characters stand at (1, 0, 1).  The fixture scene has no map, so
    // no point passes: a move there leaves the AI as it was.
    const Vector3 start(1, 0, 1);
    // Way points are read as x z pairs with y 0, and the character's own position goes in front.
    // So "3 4 5 6" gives (1, 0, 1), (3, 0, 4), (5, 0, 6). Unlike objmove, the way-point form works
    // here without a map. The line for 777 names nobody, and its row checks that the NPC is not
    // touched instead.
    const std::vector<Case> cases = {
        {"objmove(20101, vector3(5, 0, 6));", Who::Npc, 0, {}},
        {"objmove(2, vector3(5, 0, 6));", Who::Mecha, 0, {}},
        {"objmove(20101);", Who::Npc, 0, {}},
        {"objmovewithwaypoints(20101, vector2list(\"3 4 5 6\"));",
         Who::Npc,
         AiStateId::MoveCommand,
         {start, Vector3(3, 0, 4), Vector3(5, 0, 6)}},
        {"objmovewithwaypoints(2, vector2list(\"3 4\"));",
         Who::Mecha,
         AiStateId::MoveCommand,
         {start, Vector3(3, 0, 4)}},
        {"objmove(777, vector3(5, 0, 6));", Who::Npc, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The path begins at the position held when the line runs, so the position is set here and
        // not left to how each character was created.
        Run(c.line, [&] { Of(c.who).GetMovementStateInfo().SetPosition(start); });
        AiStateInfo& ai = AiOf(c.who);
        EXPECT_EQ(ai.CurState(), c.state);
        const std::vector<Vector3> path = PathOf(ai);
        if (c.path.size() == 1) {
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.back(), c.path.back());
        } else {
            EXPECT_EQ(path, c.path);
        }
        // The character has not moved: the AI walks it in later ticks.
        EXPECT_EQ(Of(c.who).GetMovementStateInfo().GetPosition3D(), start);
    }
}

// A second move must not inherit the progress of the first: an old Index of 2 or a set IsFinish
// would skip points of the new path.
TEST_F(ObjCommandsTest, AMoveDuringAMoveRestartsAtItsFirstPoint)
{
    Run("objmovewithwaypoints(20101, vector2list(\"3 4 5 6\"));", [&] {
        auto& ai = Npc().GetAiStateInfo();
        auto* data = ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(std::vector<Vector3>{}));
        // These three values differ from the ones a new move starts with, so the checks below fail
        // if one of them survives.
        data->Index = 2;
        data->IsFinish = true;
        data->EstimateFinishTime = 5000;
        // The state is already MoveCommand when the line runs, which is what makes this a move
        // during a move.
        ai.ChangeToState(AiStateId::MoveCommand);
    });
    // Looked up again after the run, so the test holds whether the command resets the old record
    // or puts a new one in its place.
    const auto* data = Npc().GetAiStateInfo().AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Index, 0);
    EXPECT_FALSE(data->IsFinish);
    EXPECT_EQ(data->EstimateFinishTime, 0);
    // The NPC's own position and the two points of the line.
    EXPECT_EQ(data->WayPoints.size(), 3u);
}

TEST_F(ObjCommandsTest, AMoveOnAnEquipmentActorDoesNothing)
{
    Run("objmove(45001, vector3(5, 0, 6)); objpursuit(45001, 2); objstop(45001);");
    // The actor was never placed, so the origin is where it stood before the three lines too.
    EXPECT_EQ(Equip().GetMovementStateInfo().GetPosition3D(), Vector3(0, 0, 0));
}

// No character has the id 4242, yet the AI enters the pursuit state and keeps that number as its
// target. A script that passes a wrong id therefore gets no error from the command itself.
TEST_F(ObjCommandsTest, PursuitTakesTheTargetIdUnchecked)
{
    for (Who who : {Who::Npc, Who::Mecha}) {
        const std::string id = who == Who::Npc ? "20101" : "2";
        SCOPED_TRACE(id);
        Run("objpursuit(" + id + ", 4242);");
        EXPECT_EQ(AiOf(who).CurState(), AiStateId::PursuitCommand);
        EXPECT_EQ(TargetOf(who), 4242);
        EXPECT_NE(AiOf(who).AiDatas().GetData<AiData_ForPursuitCommand>(), nullptr);
    }
}

TEST_F(ObjCommandsTest, StopDropsCommandsAndSendsEveryAiStateIdle)
{
    struct Case {
        int before;
        int after;
        bool clears;  // target, time and command data
    };
    // The three command states are cleaned up: target 9 and time 300 go to 0 and the command data
    // is dropped. Pursuit and Combat also end in Idle but keep target, time and data. With no
    // state at all, nothing changes.
    const std::vector<Case> cases = {
        {AiStateId::MoveCommand, AiStateId::Idle, true},    {AiStateId::PatrolCommand, AiStateId::Idle, true},
        {AiStateId::PursuitCommand, AiStateId::Idle, true}, {AiStateId::Pursuit, AiStateId::Idle, false},
        {AiStateId::Combat, AiStateId::Idle, false},        {0, 0, false},  // an empty state stack stays empty
    };
    for (Who who : {Who::Npc, Who::Mecha}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.before) + (who == Who::Npc ? " npc" : " mecha"));
            Run(who == Who::Npc ? "objstop(20101);" : "objstop(2);", [&] {
                AiStateInfo& ai = AiOf(who);
                // All three records are added whatever the state is, so the clearing rows show
                // that a stop in one command state also drops the data of the other two.
                ai.AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(std::vector<Vector3>{}));
                ai.AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
                ai.AiDatas().AddData(std::make_shared<AiData_ForPatrolCommand>());
                // Time and target start away from 0, so that a cleared value can be told from a
                // kept one.
                ai.SetTime(300);
                if (who == Who::Npc)
                    Npc().GetAiStateInfo().SetTarget(9);
                else
                    Mecha().GetAiStateInfo().SetTarget(9);
                // The row with 0 skips this, because its point is a stack that holds no state.
                if (c.before != 0)
                    ai.ChangeToState(c.before);
            });
            AiStateInfo& ai = AiOf(who);
            EXPECT_EQ(ai.CurState(), c.after);
            EXPECT_EQ(TargetOf(who), c.clears ? 0 : 9);
            EXPECT_EQ(ai.Time(), c.clears ? 0 : 300);
            // Comparing the null test with c.clears checks both ways: the data is gone when it
            // should be cleared and still there when it should not.
            EXPECT_EQ(ai.AiDatas().GetData<AiData_ForMoveCommand>() == nullptr, c.clears);
            EXPECT_EQ(ai.AiDatas().GetData<AiData_ForPursuitCommand>() == nullptr, c.clears);
            EXPECT_EQ(ai.AiDatas().GetData<AiData_ForPatrolCommand>() == nullptr, c.clears);
        }
    }
}

// The word is compared exactly, so "False", "no" and even the number 0 switch the AI on.
TEST_F(ObjCommandsTest, EnableAiSwitchesOffOnlyForFalse)
{
    struct Case {
        std::string enable;
        bool before;
        bool after;
    };
    // Each row starts from the opposite of what it expects, so a command that did nothing would
    // fail.
    const std::vector<Case> cases = {
        {"\"false\"", true, false}, {"\"False\"", false, true}, {"\"no\"", false, true},
        {"\"true\"", false, true},  {"0", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.enable);
        // Both actors go through the same word in one run, since this command, unlike the moves,
        // also works on an equipment actor.
        Run("objenableai(20101, " + c.enable + "); objenableai(45001, " + c.enable + ");", [&] {
            Npc().Behaviour().SetAIEnable(c.before);
            Equip().Behaviour().SetAIEnable(c.before);
        });
        EXPECT_EQ(Npc().Behaviour().GetAIEnable(), c.after);
        EXPECT_EQ(Equip().Behaviour().GetAIEnable(), c.after);
    }
}

TEST_F(ObjCommandsTest, SetAiReplacesTheLogicAndUpToEightParameters)
{
    struct Case {
        std::string line;
        int logic;
        std::vector<std::string> params;  // the eight slots after the line
    };
    // Ten words fill the eight slots and "i" and "j" are dropped. Two words replace slots 0 and 1
    // and leave "old" in the other six. A missing object or a missing list leaves the logic at 5
    // and the slots as they were.
    const std::vector<Case> cases = {
        {"objsetai(20101, 7, stringlist(\"a b c d e f g h i j\"));", 7, {"a", "b", "c", "d", "e", "f", "g", "h"}},
        {"objsetai(20101, 8, stringlist(\"a b\"));", 8, {"a", "b", "old", "old", "old", "old", "old", "old"}},
        {"objsetai(2, 9, stringlist(\"x\"));", 9, {"x", "old", "old", "old", "old", "old", "old", "old"}},
        {"objsetai(777, 9, stringlist(\"x\"));", 5, std::vector<std::string>(8, "old")},
        {"objsetai(20101, 9);", 5, std::vector<std::string>(8, "old")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The comma matters: "(2," matches the line for mecha 2 but not "(20101,". The line for
        // 777 falls to the NPC, which has to stay unchanged.
        const Who who = c.line.find("(2,") != std::string::npos ? Who::Mecha : Who::Npc;
        Run(c.line, [&] {
            AiStateInfo& ai = AiOf(who);
            ai.SetAiLogic(5);
            ai.AiParam().fill(std::string("old"));
            // A state on the stack and a data record let the checks below tell what a new logic
            // resets from what it keeps.
            ai.ChangeToState(AiStateId::Combat);
            ai.AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
        });
        AiStateInfo& ai = AiOf(who);
        EXPECT_EQ(ai.AiLogic(), c.logic);
        for (std::size_t i = 0; i < c.params.size(); ++i)
            EXPECT_EQ(ai.AiParam()[i].value_or("<none>"), c.params[i]) << "slot " << i;
        // A new logic starts from an empty state stack; its data stays.
        EXPECT_EQ(ai.CurState(), c.logic == 5 ? AiStateId::Combat : 0);
        EXPECT_NE(ai.AiDatas().GetData<AiData_ForPursuitCommand>(), nullptr);
    }
}

TEST_F(ObjCommandsTest, SkillsAreAddedOnceAndRemovedOnAnyCharacter)
{
    struct Case {
        std::string lines;
        std::vector<int> skills;
    };
    // The lines use @id, which the run sets first, so one table serves all three kinds of
    // character. Adding 100 twice keeps one entry, and removing the absent 300 is harmless.
    const std::vector<Case> cases = {
        {"objaddskill(@id, 100);", {100}},
        {"objaddskill(@id, 100); objaddskill(@id, 100);", {100}},
        {"objaddskill(@id, 100); objaddskill(@id, 200); objremoveskill(@id, 100);", {200}},
        {"objremoveskill(@id, 300);", {}},
    };
    for (const auto& [who, id] :
         {std::pair{Who::Npc, c_Npc}, std::pair{Who::Mecha, c_Mecha}, std::pair{Who::Equip, c_Equip}}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.lines + " on " + std::to_string(id));
            // Starts from an empty list, so the comparison sees only what the lines added,
            // whatever skills the character was created with.
            Run("@id = " + std::to_string(id) + "; " + c.lines, [&] { Of(who).GetSkillStateInfo().RemoveAllSkill(); });
            std::vector<int> skills;
            for (const auto& skill : Of(who).GetSkillStateInfo().GetAllSkill())
                skills.push_back(skill->SkillId);
            EXPECT_EQ(skills, c.skills);
        }
    }
}

TEST_F(ObjCommandsTest, ListenSwitchesDamageReportsWithExactWords)
{
    struct Case {
        std::string args;
        bool before;
        bool after;
    };
    // For the exact event "damage", "true" sets the flag and another word clears it. An event name
    // that doesn't match changes nothing: the "Damage" row starts with the flag off and the "hit"
    // row with it on, so a wrong match would show in both.
    const std::vector<Case> cases = {
        {"\"damage\", \"true\"", false, true},  {"\"damage\", \"True\"", true, false},
        {"\"damage\", \"false\"", true, false}, {"\"Damage\", \"true\"", false, false},
        {"\"hit\", \"false\"", true, true},
    };
    for (Who who : {Who::Npc, Who::Mecha, Who::Equip}) {
        const int id = who == Who::Npc ? c_Npc : who == Who::Mecha ? c_Mecha : c_Equip;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.args + " on " + std::to_string(id));
            Run("objlisten(" + std::to_string(id) + ", " + c.args + ");", [&] {
                if (c.before)
                    Of(who).StateFlags().AddStoryFlag(1);
            });
            EXPECT_EQ(Of(who).StateFlags().IsHaveStoryFlag(1), c.after);
        }
    }
}

TEST_F(ObjCommandsTest, SetStoresAnyValueUnderItsNameAndGetReadsItBack)
{
    // The @list written first is 1, 2. It is stored on the equipment actor, read back into @@same,
    // and slot 0 of @@same is set to 9. Reading slot 0 of the first @list then shows whether both
    // names mean one list.
    Run("objset(20101, \"count\", 3); objset(20101, \"count\", 4); objset(2, \"where\", vector3(1, 2, 3));"
        "@list = intlist(\"1 2\"); objset(45001, \"list\", @list);"
        "@@count = objget(20101, \"count\"); @@where = objget(2, \"where\");"
        "@@same = objget(45001, \"list\"); listset(@@same, 0, 9); @@first = listget(@list, 0);");
    const auto& vars = Npc().LocalVariables();
    ASSERT_EQ(vars.count("count"), 1u);
    ASSERT_TRUE(Global("@@count").IsInt());
    // The second objset under the same name replaces the 3.
    EXPECT_EQ(Global("@@count").AsInt(), 4);
    EXPECT_EQ(StoryValueHelper::CastTo<Vector3>(Global("@@where")), Vector3(1, 2, 3));
    // The stored list is the story's own list, not a copy.
    EXPECT_EQ(StoryValueHelper::CastTo<std::int32_t>(Global("@@first")), 9);
}

TEST_F(ObjCommandsTest, AnimationMarksTheViewForTheGivenTime)
{
    struct Case {
        std::string args;
        bool playingAfter1999;
        bool playingAfter2001;
    };
    const std::vector<Case> cases = {
        {"1", true, false},       // 2,000 ms by default
        {"1, 5000", true, true},  // the given time
        {"1, 0", false, false},   // no new end: the earlier one (none) stays
        {"1, 3000, \"queued\"", true, true},
        {"1, 3000, \"isqueued\"", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        // The NPC's id is known only after it is created, which is after the story text is fixed,
        // so the line takes it from the message as $0.
        MakeScene("objanimation($0, " + c.args + ");");
        // An NPC with a view; the story gets its id with the message.
        const int npcId = World().Characters().CreateNpcEntity(8, 0.0f);
        ASSERT_NE(npcId, 0);
        CharacterView* view = EntityManager::Instance().GetCharacterViewById(npcId);
        ASSERT_NE(view, nullptr);
        // Makes sure that a mark seen later comes from the command.
        ASSERT_FALSE(view->IsPlayingStoryAnim());
        Host().SendMessage("go", MakeArgs(npcId));
        TickWorld(1);
        // The two steps land just before and just after the 2,000 ms default: 1999, then 1999 + 2
        // = 2001. The view is updated after each step so that it takes in the new time before it
        // is asked.
        AdvanceMs(1999);
        view->UpdateStoryAnim();
        EXPECT_EQ(view->IsPlayingStoryAnim(), c.playingAfter1999);
        AdvanceMs(2);
        view->UpdateStoryAnim();
        EXPECT_EQ(view->IsPlayingStoryAnim(), c.playingAfter2001);
    }
}

TEST_F(ObjCommandsTest, AnimationWithOneParameterOrWithoutAViewDoesNothing)
{
    // The first line names an NPC that has a view but gives no animation. The second gives one,
    // but NPC 20101 has no view. In both runs the view of the other NPC is what must stay
    // unmarked.
    for (const std::string line : {"objanimation($0);", "objanimation(20101, 1);"}) {
        SCOPED_TRACE(line);
        MakeScene(line);
        const int npcId = World().Characters().CreateNpcEntity(8, 0.0f);
        CharacterView* view = EntityManager::Instance().GetCharacterViewById(npcId);
        ASSERT_NE(view, nullptr);
        Host().SendMessage("go", MakeArgs(npcId));
        TickWorld(1);
        EXPECT_FALSE(view->IsPlayingStoryAnim());
    }
}

TEST_F(ObjCommandsTest, CommandsOnAMissingObjectChangeNothing)
{
    // The commands stand in one handler in front of @@done, so a command that threw or kept
    // waiting would leave @@done unset.
    Run("objface(777, 1); objmove(777, vector3(1, 0, 1)); objstop(777); objanimation(777, 1);"
        "objpursuit(777, 2); objenableai(777, \"false\"); objsetai(777, 1, stringlist(\"a\"));"
        "objaddimpact(777, 1); objremoveimpact(777, 1); objcastskill(777, 1); objstopskill(777);"
        "objaddskill(777, 1); objremoveskill(777, 1); objlisten(777, \"damage\", \"true\");"
        "objset(777, \"k\", 1); @@done = 1;");
    // Every command finished in its tick: the line after them ran.
    ASSERT_TRUE(Global("@@done").IsInt());
    // None of the commands, objset included, creates an object for an id that it doesn't find.
    EXPECT_EQ(World().Characters().GetCharacterById(c_Missing), nullptr);
}

}  // namespace
