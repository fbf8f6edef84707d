// The client's story values read by a story in a fixture world: each case
// is an expression the story assigns to a global, and the result expected.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Story/ClientStoryValues.h"
#include "GameObjects/Characters/CharacterStates.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/Skills/SkillInfo.h"
#include "StoryFixture.h"

namespace {

using namespace StoryTests;
using ScriptRuntime::Vector3;

// Evaluates the client's story values inside a running story and compares the results by kind and
// content. MakeScene writes the expressions into a handler for the message "go" and creates the
// characters, so it has to come before anything that touches them. A test then sets the characters
// up, and Go sends the message and ticks once, which evaluates all expressions in their order.
// Result(i) reads the global of expression i, so moving an expression in a list means moving its
// check as well.
constexpr int c_Self = 1;
constexpr int c_Mecha = 2;
constexpr int c_Npc = 20101;
constexpr int c_Npc2 = 20102;
constexpr int c_Npc3 = 20103;
// A header and two rows, split by tabs. MakeScene creates its NPCs from units 7 and 8, so both
// rows are needed.
const std::string c_Units = "Id\tPos\n7\t1,0,1\n8\t2,0,2\n";

class ClientStoryValuesTest : public StoryFixture {
protected:
    // A city scene with two mechas (the first the player's) and three NPCs
    // (units 7, 8 and 7 again); story 1 assigns @@r0, @@r1... from the
    // expressions on the message "go".
    void MakeScene(const std::vector<std::string>& expressions, const std::string& before = "")
    {
        // The text in before runs ahead of the expressions on every "go", not once per scene. It
        // needs its own closing semicolon, since the first assignment is appended directly: "@@r0
        // = 5;" and gethp() give "@@r0 = 5;@@r0 = gethp();".
        std::string lines = before;
        for (std::size_t i = 0; i < expressions.size(); ++i)
            lines += "@@r" + std::to_string(i) + " = " + expressions[i] + ";";
        // Each run brings its own stories.
        ClearStories();
        ASSERT_TRUE(StartScene("story(1){onmessage(\"go\"){" + lines + "};};", c_City, c_Units));
        // The order of creation matters: the id lists are expected in this order, and a unit id
        // resolves to the NPC that was added first.
        ASSERT_NE(World().Characters().CreatePlayerSelf(c_Self, 0), nullptr);
        ASSERT_NE(World().Characters().CreateUser(c_Mecha, 0), nullptr);
        ASSERT_NE(World().Characters().CreateNpc(c_Npc, 7), nullptr);
        ASSERT_NE(World().Characters().CreateNpc(c_Npc2, 8), nullptr);
        ASSERT_NE(World().Characters().CreateNpc(c_Npc3, 7), nullptr);
    }
    // Can be called repeatedly in one scene, and the same value instances are then evaluated
    // again. The arguments are what the expressions read as $0 and so on.
    void Go(const ObjectArray& args = {})
    {
        Host().SendMessage("go", args);
        TickWorld(1);
    }
    StoryObject Result(std::size_t i) { return Global("@@r" + std::to_string(i)); }
    // An item that is no integer becomes -999, so a wrong kind shows in the comparison instead of
    // shortening the list. Something that is no list gives an empty vector.
    static std::vector<int> Ints(const StoryObject& list)
    {
        std::vector<int> out;
        if (list.IsList() && list.AsList())
            for (const StoryObject& item : *list.AsList())
                out.push_back(item.IsInt() ? item.AsInt() : -999);
        return out;
    }
    // Neither this nor Mecha checks for a missing character, so they take only ids that MakeScene
    // created and the test has not removed.
    NpcInfo& Npc(int id) { return *World().NpcManager().GetNpcInfo(id); }
    MechaInfo& Mecha(int id) { return *World().Characters().GetMechaInfoById(id); }
};

// An exact expected result: kind and value.
struct Expect {
    std::string expression;
    // The type in the initialiser decides the expected kind: std::int32_t{0}, 0.0f and false are
    // three different results.
    StoryObject value;
};

// Takes the results through a function because Result is a protected member of the fixture, which
// a free function cannot call. The checks do not stop at a failure, so one run reports every wrong
// expression.
void CheckAll(const std::vector<Expect>& cases, const std::function<StoryObject(std::size_t)>& result)
{
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].expression);
        const StoryObject actual = result(i);
        EXPECT_EQ(actual.Kind(), cases[i].value.Kind()) << actual.KindName();
        EXPECT_TRUE(actual.IsSameObject(cases[i].value));
    }
}

TEST_F(ClientStoryValuesTest, CharacterValuesReadTheWorldAndGiveDefaultsForAMissingId)
{
    // The ids 777 and 99 name nothing in the scene. What comes back is the zero of the value's own
    // kind: an integer for hit points, a float for one coordinate, a vector for the position.
    const std::vector<Expect> cases = {
        {"gethp(20101)", std::int32_t{40}},
        {"getenergy(20101)", std::int32_t{12}},
        {"getrage(2)", std::int32_t{8}},
        {"getmaxhp(20101)", std::int32_t{100}},
        {"getmaxenergy(20101)", std::int32_t{50}},
        {"getmaxrage(2)", std::int32_t{30}},
        {"getposition(20101)", Vector3(3, 4, 5)},
        {"getpositionx(20101)", 3.0f},
        {"getpositiony(20101)", 4.0f},
        {"getpositionz(20101)", 5.0f},
        {"getcamp(20101)", std::int32_t{2}},
        {"objid2unitid(20102)", std::int32_t{8}},
        {"unitid2objid(8)", std::int32_t{c_Npc2}},
        // Two NPCs of unit 7: the one added first.
        {"unitid2objid(7)", std::int32_t{c_Npc}},
        {"gethp(777)", std::int32_t{0}},
        {"getmaxhp(777)", std::int32_t{0}},
        {"getcamp(777)", std::int32_t{0}},
        {"objid2unitid(777)", std::int32_t{0}},
        {"unitid2objid(99)", std::int32_t{0}},
        {"getposition(777)", Vector3(0, 0, 0)},
        {"getpositionx(777)", 0.0f},
    };
    std::vector<std::string> expressions;
    for (const Expect& c : cases)
        expressions.push_back(c.expression);
    MakeScene(expressions);
    NpcInfo& npc = Npc(c_Npc);
    // The maxima and current values of this NPC are four different numbers, so a value that read
    // the wrong one would not pass.
    npc.Attributes().GetActualProperty().SetHpMax(OT_Absolute, 100);
    npc.Attributes().GetActualProperty().SetEnergyMax(OT_Absolute, 50);
    npc.Vitals().SetHp(OT_Absolute, 40);
    npc.Vitals().SetEnergy(OT_Absolute, 12);
    npc.GetMovementStateInfo().SetPosition(Vector3(3, 4, 5));
    npc.SetCampId(2);
    Mecha(c_Mecha).Attributes().GetActualProperty().SetRageMax(OT_Absolute, 30);
    Mecha(c_Mecha).Vitals().SetRage(OT_Absolute, 8);
    Go();
    CheckAll(cases, [this](std::size_t i) { return Result(i); });
}

TEST_F(ClientStoryValuesTest, ValuesWithoutParametersReadTheWorldAtEveryEvaluation)
{
    MakeScene({"playerselfid()", "winuserid()", "lostuserid()", "livingusercount()", "useridlist()", "npcidlist()",
               "combatnpccount()", "isplayerselfbusy()", "playerselfrole()",
               // Parameters of a value that takes none are ignored.
               "playerselfid(5, 6)"});
    Go();
    // In a scene that has just begun the player's character is the winner and nobody has lost,
    // which reads as 0.
    EXPECT_TRUE(Result(0).IsSameObject(std::int32_t{c_Self}));
    EXPECT_TRUE(Result(1).IsSameObject(std::int32_t{c_Self}));
    EXPECT_TRUE(Result(2).IsSameObject(std::int32_t{0}));
    // The expected count comes from the world itself, so the check covers the link between value
    // and world and not the counting rule.
    EXPECT_TRUE(Result(3).IsSameObject(std::int32_t{World().Characters().GetLivingUserCount()}));
    EXPECT_EQ(Ints(Result(4)), (std::vector<int>{c_Self, c_Mecha}));
    EXPECT_EQ(Ints(Result(5)), (std::vector<int>{c_Npc, c_Npc2, c_Npc3}));
    EXPECT_TRUE(Result(6).IsSameObject(std::int32_t{World().Characters().GetBattleNpcCount()}));
    EXPECT_TRUE(Result(7).IsSameObject(false));
    EXPECT_TRUE(Result(8).IsSameObject(std::int32_t{World().Characters().HeroId()}));
    EXPECT_TRUE(Result(9).IsSameObject(std::int32_t{c_Self}));

    // The next evaluation reads the world again, into a new list.
    const StoryObject firstNpcs = Result(5);
    World().NpcManager().RemoveNpc(c_Npc2);
    Go();
    EXPECT_EQ(Ints(Result(5)), (std::vector<int>{c_Npc, c_Npc3}));
    EXPECT_FALSE(Result(5).IsSameObject(firstNpcs));
}

TEST_F(ClientStoryValuesTest, CampRelations)
{
    // The relations are integers 1 and 0, not booleans. Different numbers do not make enemies: 1
    // and 3 are friends, while 2 and 3 are enemies. Camp 0 is neither friend nor enemy to 2, so a
    // 0 from isfriend does not imply a 1 from isenemy.
    const std::vector<Expect> cases = {
        {"isenemy(0, 2)", std::int32_t{0}},  {"isfriend(0, 2)", std::int32_t{0}}, {"isfriend(2, 0)", std::int32_t{0}},
        {"isfriend(2, 2)", std::int32_t{1}}, {"isfriend(1, 3)", std::int32_t{1}}, {"isenemy(1, 3)", std::int32_t{0}},
        {"isenemy(2, 3)", std::int32_t{1}},  {"isfriend(2, 3)", std::int32_t{0}},
    };
    std::vector<std::string> expressions;
    for (const Expect& c : cases)
        expressions.push_back(c.expression);
    MakeScene(expressions);
    Go();
    CheckAll(cases, [this](std::size_t i) { return Result(i); });
}

TEST_F(ClientStoryValuesTest, DirectionFromOneCharacterToAnotherOnTheGround)
{
    struct Case {
        Vector3 target;  // the object stands at (1, 0, 1)
        float dir;
    };
    // The angle is 0 towards +z and grows towards +x. From (1, 0, 1) the target (3, 0, 1) lies
    // along +x and gives a quarter turn. The target (-1, 0, 1) gives three quarters, about 4.712,
    // and not minus a quarter, so negative angles are not expected.
    const std::vector<Case> cases = {
        {Vector3(1, 0, 3), 0.0f},
        {Vector3(3, 0, 1), static_cast<float>(std::numbers::pi / 2)},
        {Vector3(1, 0, -1), static_cast<float>(std::numbers::pi)},
        {Vector3(-1, 0, 1), 4.712389f},
        {Vector3(1, 7, 1), 0.0f},  // the same ground point, height ignored
        {Vector3(-1, 9, 1), 4.712389f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dir);
        // The two expressions with 777 lack one end of the direction each, and both have to give
        // the float 0.
        MakeScene({"calcdir(20101, 20102)", "calcdir(20101, 777)", "calcdir(777, 20101)"});
        Npc(c_Npc).GetMovementStateInfo().SetPosition(Vector3(1, 0, 1));
        Npc(c_Npc2).GetMovementStateInfo().SetPosition(c.target);
        Go();
        ASSERT_TRUE(Result(0).IsFloat());
        EXPECT_NEAR(Result(0).AsFloat(), c.dir, 1e-5);
        EXPECT_TRUE(Result(1).IsSameObject(0.0f));
        EXPECT_TRUE(Result(2).IsSameObject(0.0f));
    }
}

TEST_F(ClientStoryValuesTest, AWrongParameterCountOrAnUnsetVariableGivesNoValue)
{
    // Each global holds 5 first; an expression without a value assigns nothing.
    MakeScene({"gethp(20101, 1)", "gethp()", "gethp(@never)", "calcdir(20101)", "objget(20101)"},
              "@@r0 = 5; @@r1 = 5; @@r2 = 5; @@r3 = 5; @@r4 = 5;");
    // Gives the NPC hit points other than 5: if gethp(20101, 1) were evaluated in spite of its
    // extra parameter, the global would show 40.
    Npc(c_Npc).Vitals().SetHp(OT_Absolute, 40);
    Go();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_TRUE(Result(i).IsSameObject(std::int32_t{5})) << i;
}

TEST_F(ClientStoryValuesTest, ObjGetReadsTheCharactersVariablesAndTheDefaultOnlyWithoutTheCharacter)
{
    // The variable is written by objset in the same handler, ahead of the reads, so this goes
    // through the script side both ways.
    MakeScene({"objget(20101, \"k\")", "objget(20101, \"never\", 9)", "objget(777, \"k\", 9)", "objget(777, \"k\")",
               "objget(2, \"k\", 9)"},
              "objset(20101, \"k\", \"v\");");
    Go();
    EXPECT_TRUE(Result(0).IsString());
    EXPECT_EQ(StoryValueHelper::CastTo<std::string>(Result(0)), "v");
    // A name the character never stored is null, default or not.
    EXPECT_TRUE(Result(1).IsNull());
    // Character 777 does not exist, so the default 9 is used, and without a default the result is
    // null. Character 2 exists but has no "k", so the last expression gives null although it
    // carries a default.
    EXPECT_TRUE(Result(2).IsSameObject(std::int32_t{9}));
    EXPECT_TRUE(Result(3).IsNull());
    EXPECT_TRUE(Result(4).IsNull());
}

TEST_F(ClientStoryValuesTest, ObjGetConvertsAVariableTheClientStored)
{
    MakeScene({"objget(20101, \"level\")"});
    // Stored from the client's side and not through objset. It has to follow MakeScene, which
    // creates the NPC that owns the variables.
    Npc(c_Npc).LocalVariables()["level"] = std::int32_t{12};
    Go();
    EXPECT_TRUE(Result(0).IsSameObject(std::int32_t{12}));
}

TEST_F(ClientStoryValuesTest, IsCombatNpcKeepsItsLastResultForOtherCharacters)
{
    // $0 names the character; one value instance is evaluated three times.
    MakeScene({"iscombatnpc($0)"}, "@@r0 = 5;");
    // The handler sets the global to 5 again on each run. When a later run shows the first result,
    // the value must have delivered it again; an evaluation without a value would have left 5.
    Go(MakeArgs(c_Npc));
    const StoryObject first = Result(0);
    ASSERT_TRUE(first.IsInt());
    EXPECT_EQ(first.AsInt(), Npc(c_Npc).IsCombatNpc() ? 1 : 0);
    // A mecha and a missing id: the value has a value, the previous one.
    Go(MakeArgs(c_Mecha));
    EXPECT_TRUE(Result(0).IsSameObject(first));
    Go(MakeArgs(777));
    EXPECT_TRUE(Result(0).IsSameObject(first));
}

TEST_F(ClientStoryValuesTest, IsCombatNpcOfAUserFirstIsNull)
{
    MakeScene({"iscombatnpc(2)"}, "@@r0 = 5;");
    Go();
    // Null was assigned over the 5. That differs from an expression without a value, which would
    // have left the 5 in place.
    EXPECT_TRUE(Result(0).IsNull());
}

TEST_F(ClientStoryValuesTest, PlayerselfBusyWhileItsSkillIsActive)
{
    MakeScene({"isplayerselfbusy()"});
    MechaInfo& self = Mecha(c_Self);
    self.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(100, 1));
    // The skill must have been added under this id before, and it must be the current one before
    // the next line can mark it as active.
    self.GetSkillStateInfo().SetCurSkillInfo(100);
    self.GetSkillStateInfo().GetCurSkillInfo()->IsSkillActivated = true;
    Go();
    EXPECT_TRUE(Result(0).IsSameObject(true));
}

TEST_F(ClientStoryValuesTest, LobbyValuesNeedNoScene)
{
    MakeScene({"islobbyconnected()", "islobbylogining()", "islobbylogged()"});
    Go();
    // The expected results are read from the lobby system at the time of the check, so the test
    // holds in whatever state the lobby is.
    EXPECT_TRUE(Result(0).IsSameObject(LobbyNetworkSystem::Instance().IsConnected()));
    EXPECT_TRUE(Result(1).IsSameObject(LobbyNetworkSystem::Instance().IsLogining()));
    EXPECT_TRUE(Result(2).IsSameObject(LobbyNetworkSystem::Instance().HasLoggedOn()));
}

}  // namespace
