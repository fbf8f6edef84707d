// The player-self commands against a fixture world: each story line acts
// on the player's own mecha, and the tables say what it shows afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "AiSystem/AiLogicData.h"
#include "AiSystem/IAiStateLogic.h"
#include "Client/Network/NetworkSystem.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "Platform/Engine/Engine.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;
using ScriptRuntime::Vector3;

// Runs the player-self commands as script text and checks the player's own mecha, which these
// commands find without an id. Run builds a scene with one story, lets the test preset the mecha,
// then sends the message and ticks once. Most checks read the mecha's movement, AI or flags. The
// change command is also checked through the network system's hero id, and the visibility command
// through a scene object on the graphics side, which needs RunGfx before its effect can be seen.
// The last test runs the commands with no player at all.
constexpr int c_Self = 1;
// The id of the scene object on the graphics side, on purpose not the same number as the logic
// mecha's c_Self.
constexpr int c_ObjectId = 3;
const std::string c_Units = "Id\tPos\n7\t1,0,1\n";

// Self and Ai look the mecha up at each call, which matters after playerselfchange: they then give
// the replacement and not the mecha that was there before.
class PlayerselfCommandsTest : public StoryFixture {
protected:
    // A city scene whose story 1 runs the lines on the message "go", with
    // the player's mecha standing at (1, 0, 1).
    void MakeScene(const std::string& lines)
    {
        // Each run brings its own stories.
        ClearStories();
        ASSERT_TRUE(StartScene("story(1){onmessage(\"go\"){" + lines + "};};", c_City, c_Units));
        MechaInfo* self = World().Characters().CreatePlayerSelf(c_Self, 0);
        ASSERT_NE(self, nullptr);
        self->GetMovementStateInfo().SetPosition(Vector3(1, 0, 1));
    }
    // prepare runs after the mecha exists and before the message, so the lines find the values
    // that it set.
    void Run(const std::string& lines, const std::function<void()>& prepare = {})
    {
        MakeScene(lines);
        if (prepare)
            prepare();
        Host().SendMessage("go", ObjectArray{});
        TickWorld(1);
    }
    // Valid only while a player exists, since the lookup is dereferenced at once. The test without
    // a player asks the character manager directly.
    MechaInfo& Self() { return *World().Characters().GetPlayerSelf(); }
    UserAiStateInfo& Ai() { return Self().GetAiStateInfo(); }
    // Gives a copy, and an empty path also when there is no move data.
    std::vector<Vector3> Path()
    {
        const auto* data = Ai().AiDatas().GetData<AiData_ForMoveCommand>();
        return data ? data->WayPoints : std::vector<Vector3>{};
    }
};

// As with objface, -1 ends a running turn: 0.3 jumps to the wanted 0.7. A missing parameter is
// different here: it counts as direction 0 and does turn the mecha, because no id is needed to
// find it.
TEST_F(PlayerselfCommandsTest, FaceTurnsOrFinishesTheTurn)
{
    struct Case {
        std::string line;
        float face;
        float want;
    };
    // Facing 0.3 and wanting 0.7 before each line.
    const std::vector<Case> cases = {
        {"playerselfface(1.5);", 1.5f, 1.5f},
        {"playerselfface(0);", 0.0f, 0.0f},
        {"playerselfface(-1);", 0.7f, 0.7f},
        {"playerselfface();", 0.0f, 0.0f},  // no parameter: the default 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line, [&] {
            // Facing and wanted direction start apart, so that a finished turn (0.7) can't be
            // mistaken for no change (0.3).
            Self().GetMovementStateInfo().SetFaceDir(0.3f);
            Self().GetMovementStateInfo().SetWantFaceDir(0.7f);
        });
        EXPECT_FLOAT_EQ(Self().GetMovementStateInfo().GetFaceDir(), c.face);
        EXPECT_FLOAT_EQ(Self().GetMovementStateInfo().GetWantFaceDir(), c.want);
    }
}

TEST_F(PlayerselfCommandsTest, MovesAndPursuitsHandTheAiItsCommand)
{
    struct Case {
        std::string line;
        int state;
        std::vector<Vector3> path;  // the last point only for a found path
        int target;
    };
    // The six numbers of the way-point line make three x z points, and the mecha's position (1, 0,
    // 1) goes in front, which gives four. The pursuit leaves the path empty because it adds no
    // move data.
    const std::vector<Case> cases = {
        // The fixture scene has no map, so no point passes: nothing happens.
        {"playerselfmove(vector3(5, 0, 6));", 0, {}, 0},
        {"playerselfmovewithwaypoints(vector2list(\"3 4 5 6 7 8\"));",
         AiStateId::MoveCommand,
         {Vector3(1, 0, 1), Vector3(3, 0, 4), Vector3(5, 0, 6), Vector3(7, 0, 8)},
         0},
        // A unit id or any other number is taken as an object id, unchecked.
        {"playerselfpursuit(4242);", AiStateId::PursuitCommand, {}, 4242},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Run(c.line);
        EXPECT_EQ(Ai().CurState(), c.state);
        EXPECT_EQ(Ai().Target(), c.target);
        const std::vector<Vector3> path = Path();
        if (c.path.size() == 1) {
            ASSERT_FALSE(path.empty());
            EXPECT_EQ(path.back(), c.path.back());
        } else {
            EXPECT_EQ(path, c.path);
        }
        // The pursuit state comes with a data record of its own, so the state alone is not enough
        // to check.
        if (c.state == AiStateId::PursuitCommand) {
            EXPECT_NE(Ai().AiDatas().GetData<AiData_ForPursuitCommand>(), nullptr);
        }
        // Nothing moved yet: the AI walks the mecha in later ticks.
        EXPECT_EQ(Self().GetMovementStateInfo().GetPosition3D(), Vector3(1, 0, 1));
    }
}

// The map is set up in prepare, after the scene has been built without one, so the same command
// that does nothing in the table above finds a path here.
TEST_F(PlayerselfCommandsTest, AMoveToAPassablePointWalksTheFoundPathAndEndsAtThePoint)
{
    // A map of the default size, open everywhere (a missing map file falls
    // back to one).
    Run("playerselfmove(vector3(10, 0, 10));", [&] { World().GetSpatialSystem().Init("no-such-map.map", nullptr); });
    EXPECT_EQ(Ai().CurState(), AiStateId::MoveCommand);
    const auto* data = Ai().AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Index, 0);
    EXPECT_FALSE(data->IsFinish);
    // Only a start and an end are demanded; how many points the path search puts between them is
    // left open.
    ASSERT_GE(data->WayPoints.size(), 2u);
    // The last point is the exact one from the line, not merely one near it.
    EXPECT_EQ(data->WayPoints.back(), Vector3(10, 0, 10));
}

TEST_F(PlayerselfCommandsTest, AMoveDuringAMoveRestartsAtItsFirstPoint)
{
    // Both moves run in the same message. The second path again starts at (1, 0, 1), because the
    // mecha hasn't walked yet, and the first move's (3, 0, 4) is gone from it.
    Run("playerselfmovewithwaypoints(vector2list(\"3 4\")); playerselfmovewithwaypoints(vector2list(\"5 6\"));", [&] {
        // The record is seeded with progress that neither move may keep. No state has to be set,
        // since the first line puts the AI into the move state before the second line runs.
        auto* data = Ai().AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(std::vector<Vector3>{}));
        data->Index = 3;
        data->IsFinish = true;
    });
    const auto* data = Ai().AiDatas().GetData<AiData_ForMoveCommand>();
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->Index, 0);
    EXPECT_FALSE(data->IsFinish);
    EXPECT_EQ(data->WayPoints, (std::vector<Vector3>{Vector3(1, 0, 1), Vector3(5, 0, 6)}));
}

TEST_F(PlayerselfCommandsTest, StopDropsOnlyAStoryWalkOrPursuit)
{
    struct Case {
        int before;
        int after;
        bool clears;
    };
    // Narrower than objstop: Combat and Pursuit stay as they are instead of going to Idle. Only
    // the three command states end in Idle and lose target, time and command data.
    const std::vector<Case> cases = {
        {AiStateId::MoveCommand, AiStateId::Idle, true},    {AiStateId::PatrolCommand, AiStateId::Idle, true},
        {AiStateId::PursuitCommand, AiStateId::Idle, true}, {AiStateId::Combat, AiStateId::Combat, false},
        {AiStateId::Idle, AiStateId::Idle, false},          {AiStateId::Pursuit, AiStateId::Pursuit, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        // The command takes no parameters; the 1 and 2 show that extra ones don't disturb it.
        Run("playerselfstop(1, 2);", [&] {
            Ai().AiDatas().AddData(std::make_shared<AiData_ForMoveCommand>(std::vector<Vector3>{}));
            Ai().AiDatas().AddData(std::make_shared<AiData_ForPursuitCommand>());
            Ai().AiDatas().AddData(std::make_shared<AiData_ForPatrolCommand>());
            // Non-zero target and time make a clearing visible, and the three data records above
            // are present in every row, so each clearing row has to drop them all.
            Ai().SetTarget(9);
            Ai().SetTime(300);
            Ai().ChangeToState(c.before);
        });
        EXPECT_EQ(Ai().CurState(), c.after);
        EXPECT_EQ(Ai().Target(), c.clears ? 0 : 9);
        EXPECT_EQ(Ai().Time(), c.clears ? 0 : 300);
        EXPECT_EQ(Ai().AiDatas().GetData<AiData_ForMoveCommand>() == nullptr, c.clears);
        EXPECT_EQ(Ai().AiDatas().GetData<AiData_ForPursuitCommand>() == nullptr, c.clears);
        EXPECT_EQ(Ai().AiDatas().GetData<AiData_ForPatrolCommand>() == nullptr, c.clears);
    }
}

TEST_F(PlayerselfCommandsTest, ListenSwitchesDamageReportsWithExactWords)
{
    struct Case {
        std::string args;
        bool before;
        bool after;
    };
    // With the exact event "damage", only the exact "true" switches the reports on; "True" and
    // "no" switch them off. A different event name, or a single parameter, leaves the flag as it
    // was.
    const std::vector<Case> cases = {
        {"\"damage\", \"true\"", false, true},
        {"\"damage\", \"True\"", true, false},
        {"\"damage\", \"no\"", true, false},
        {"\"Damage\", \"true\"", false, false},
        {"\"damage\"", true, true},  // needs two parameters: the event is none
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        Run("playerselflisten(" + c.args + ");", [&] {
            if (c.before)
                Self().StateFlags().AddStoryFlag(1);
        });
        EXPECT_EQ(Self().StateFlags().IsHaveStoryFlag(1), c.after);
    }
}

TEST_F(PlayerselfCommandsTest, ChangeReplacesThePlayerSelfWhereItStood)
{
    // The parameter is the hero id that the network system reports afterwards. Left out or given
    // as 0, it ends up as 1.
    for (const auto& [line, hero] : {std::pair{"playerselfchange(3);", 3}, std::pair{"playerselfchange();", 1},
                                     std::pair{"playerselfchange(0);", 1}}) {
        SCOPED_TRACE(line);
        Run(line, [&] {
            // Away from the (1, 0, 1) where MakeScene puts the mecha, so a replacement put back at
            // the usual start would fail.
            Self().GetMovementStateInfo().SetPosition(Vector3(4, 0, 5));
            Self().GetMovementStateInfo().SetFaceDir(1.25f);
        });
        ASSERT_NE(World().Characters().GetPlayerSelf(), nullptr);
        // The replacement keeps the object id 1, so scripts and lookups that use the id still find
        // the player.
        EXPECT_EQ(World().Characters().PlayerSelfId(), 1);
        EXPECT_EQ(NetworkSystem::Instance().HeroId(), hero);
        EXPECT_EQ(Self().GetMovementStateInfo().GetPosition3D(), Vector3(4, 0, 5));
        EXPECT_FLOAT_EQ(Self().GetMovementStateInfo().GetFaceDir(), 1.25f);
    }
}

TEST_F(PlayerselfCommandsTest, SetVisibleShowsOrHidesTheSceneObjectOnly)
{
    MakeScene("playerselfsetvisible($0);");
    // The object has to be registered under its id and then marked as the player's, because the
    // command names no object itself.
    Engine::GameObject* object = Engine::CreateGameObject("PlayerMecha");
    GfxSystem::Instance().Objects().RememberGameObject(c_ObjectId, object, std::make_shared<SharedGameObjectInfo>());
    GfxSystem::Instance().Objects().MarkPlayerSelf(c_ObjectId);
    // Lets the graphics side take in the registration before the first message, so the check below
    // sees the object in its settled state.
    RunGfx();
    ASSERT_TRUE(object->ActiveSelf());
    // Hides, shows and hides again in one scene: the object starts active, so each step is a real
    // change.
    for (bool visible : {false, true, false}) {
        SCOPED_TRACE(visible);
        Host().SendMessage("go", MakeArgs(visible));
        TickWorld(1);
        // The tick runs the command on the logic side; the object is looked at only after the
        // graphics side has run too.
        RunGfx();
        EXPECT_EQ(object->ActiveSelf(), visible);
        // The logic mecha stays as it was.
        EXPECT_EQ(World().Characters().GetPlayerSelf()->GetId(), c_Self);
    }
}

TEST_F(PlayerselfCommandsTest, CommandsWithoutAPlayerSelfDoNothing)
{
    // Calls StartScene directly, since MakeScene would create the player that has to be absent
    // here.
    ASSERT_TRUE(StartScene("story(1){onmessage(\"go\"){playerselfface(1); playerselfmove(vector3(2, 0, 2));"
                           "playerselfmovewithwaypoints(vector2list(\"1 1\")); playerselfpursuit(3); playerselfstop();"
                           "playerselflisten(\"damage\", \"true\"); playerselfchange(2); playerselfsetvisible(false);"
                           "@@done = 1;};};",
                           c_City, c_Units));
    ASSERT_EQ(World().Characters().GetPlayerSelf(), nullptr);
    Host().SendMessage("go", ObjectArray{});
    TickWorld(1);
    // Gives the graphics side its turn as well, so a visibility request with no object behind it
    // would also be carried out before the checks.
    RunGfx();
    EXPECT_TRUE(Global("@@done").IsInt());
    // playerselfchange replaces an existing player only; it doesn't create a first one.
    EXPECT_EQ(World().Characters().GetPlayerSelf(), nullptr);
}

}  // namespace
