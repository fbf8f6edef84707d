// The NPC creation and removal commands against a world: where "createnpc"
// puts an NPC in each form, where an "objid" part stores its object id, how
// "createnpcbyscore", "createnpcborneffect" and "dropnpc" read their
// parameters, and that a destroyed NPC leaves the scene.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../Views/ViewTestSupport.h"
#include "AiSystem/AiLogic_DropOut_AutoPick.h"
#include "Common/DataTable/Character/NpcConfigProvider.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "StoryFixture.h"
#include "TestPaths.h"

namespace {

using namespace StoryTests;
using ScriptRuntime::Vector3;

// Unit 2 walks from Pos to Pos2; units 1 and 3 have no second position; unit
// 0 exists so that a call without parameters has a row to find.
const std::string c_Units = "Id\tLinkId\tCampId\tPos\tPos2\tRotAngle\tAiLogic\n"
                            "0\t0\t2\t9,0,9\t\t0\t0\n"
                            "1\t0\t2\t4,0,6\t\t90\t0\n"
                            "2\t0\t2\t2,0,2\t6,0,10\t0\t0\n"
                            "3\t0\t2\t3,0,3\t\t0\t0\n";

// Unit 1's row has a RotAngle of 90, which the world holds in radians: 90 degrees is pi / 2, or
// 1.5707964.
constexpr float c_HalfPi = 1.5707964f;

// The commands run from the handler of "go", which the test sends once the
// world around them is ready.
std::string OnGo(const std::string& commands) { return "story(1){onmessage(\"go\"){" + commands + "};};"; }

// Base of the tests in which a script line creates or removes NPCs. A test loads a scene whose
// story waits for "go", sends it, and then looks at the world and at the story's global variables.
class NpcCreationCommands : public StoryFixture {
protected:
    // Loads the city with a story whose "go" handler runs the commands.
    bool Load(const std::string& commands, const std::string& units = c_Units)
    {
        // Each scene of a test gets its own stories.
        ClearStories();
        // The commands are loaded here but do not run yet: the handler waits for Go. A test that
        // needs a player or a global in place first calls Load, sets them up, and calls Go itself.
        return StartScene(OnGo(commands), c_City, units);
    }
    // Load and Go in one step, for commands that need nothing but the scene. A false result means
    // that the scene did not start and "go" was not sent, so callers assert on it.
    bool Run(const std::string& commands, const std::string& units = c_Units)
    {
        if (!Load(commands, units))
            return false;
        Go();
        return true;
    }
    void Go()
    {
        // The tick after the message belongs to the step: when Go returns, the handler has had its
        // turn and its effects can be checked. A removal needs one more tick than this.
        Host().SendMessage("go", ObjectArray{});
        TickWorld(1);
    }
    int NpcCount() { return World().NpcManager().Npcs().Count(); }
    NpcInfo* NpcOfUnit(int unitId) { return World().NpcManager().GetNpcInfoByUnitId(unitId); }
    // The NPC the manager visits first, whatever its unit, or null when there is none. It suits
    // cases that create a single NPC but differ in the unit they name.
    NpcInfo* FirstNpc()
    {
        NpcInfo* first = nullptr;
        World().NpcManager().Npcs().VisitValues([&](std::unique_ptr<NpcInfo>& npc) {
            if (first == nullptr)
                first = npc.get();
        });
        return first;
    }
    // Reads a global the story should have set. Anything but an int gives -1, so a variable that
    // was not set stays distinct from the 0 that a failed creation stores.
    int GlobalInt(const std::string& name)
    {
        const StoryObject value = Global(name);
        return value.IsInt() ? value.AsInt() : -1;
    }
};

// Compares each axis with a small tolerance, because positions between two points come out of
// float arithmetic.
void ExpectAt(const NpcInfo& npc, const Vector3& expected)
{
    const Vector3& pos = npc.GetMovementStateInfo().GetPosition3D();
    EXPECT_NEAR(pos.X, expected.X, 1e-4f);
    EXPECT_NEAR(pos.Y, expected.Y, 1e-4f);
    EXPECT_NEAR(pos.Z, expected.Z, 1e-4f);
}

TEST_F(NpcCreationCommands, EachFormOfCreateNpcPlacesTheNpcOfItsUnit)
{
    // One script line with the unit it should create, and the place and facing expected of that
    // NPC.
    struct Case {
        const char* line;
        int unitId;
        Vector3 pos;
        float dir;
    };
    // With two parameters the second is a fraction of the way from Pos to Pos2. For unit 2, from
    // (2, 0, 2) to (6, 0, 10), 0.5 gives 2 + 0.5 * 4 = 4 and 2 + 0.5 * 8 = 6; 2.0 gives 2 + 2 * 4
    // = 10 and 2 + 2 * 8 = 18. With a vector as second parameter, place and facing come from the
    // call instead of the row, and a fourth parameter changes nothing.
    const Case cases[] = {
        {"createnpc(1);", 1, {4, 0, 6}, c_HalfPi},
        {"createnpc(2, 0.0);", 2, {2, 0, 2}, 0},
        {"createnpc(2, 1.0);", 2, {6, 0, 10}, 0},
        {"createnpc(2, 0.5);", 2, {4, 0, 6}, 0},
        // The fraction is not clamped: 2 lies beyond the second position.
        {"createnpc(2, 2.0);", 2, {10, 0, 18}, 0},
        // A second position at the origin: the first position, whatever the fraction.
        {"createnpc(3, 0.5);", 3, {3, 0, 3}, 0},
        {"createnpc(1, vector3(5, 1, 7), 1.5);", 1, {5, 1, 7}, 1.5f},
        {"createnpc(1, vector3(5, 1, 7), 1.5, 99);", 1, {5, 1, 7}, 1.5f},
        // Unit 0 at the origin, facing 0: the position form with defaults.
        {"createnpc();", 0, {0, 0, 0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Each case starts its own scene, so the count of one below covers this line's NPC and
        // none left from the case before.
        ASSERT_TRUE(Run(c.line));
        ASSERT_EQ(NpcCount(), 1);
        NpcInfo* npc = NpcOfUnit(c.unitId);
        ASSERT_NE(npc, nullptr);
        ExpectAt(*npc, c.pos);
        EXPECT_NEAR(npc->GetMovementStateInfo().GetFaceDir(), c.dir, 1e-4f);
    }
}

// The name decides where the id goes: "@id" is a local of the handler, while "@@id" and a name
// without a prefix are both found among the globals. The part works the same behind each form of
// createnpc and behind createnpcbyscore.
TEST_F(NpcCreationCommands, AnObjIdPartStoresTheNewObjectIdByTheFormOfItsName)
{
    struct Case {
        const char* line;
        const char* global;  // the global that receives the id, or null
        int npcs;
    };
    const Case cases[] = {
        // A single "@" is a local: copied out to look at it.
        {"createnpc(1)objid(\"@id\"); @@seen = @id;", "@@seen", 1},
        {"createnpc(1)objid(\"@@id\");", "@@id", 1},
        {"createnpc(1)objid(\"plain\");", "plain", 1},
        {"createnpc(2, 0.5)objid(\"@@id\");", "@@id", 1},
        {"createnpc(1, vector3(1, 0, 1), 0.0)objid(\"@@id\");", "@@id", 1},
        {"createnpcbyscore(1, 10, 2, 3)objid(\"@@id\");", "@@id", 1},
        // A second part of another name, or with two parameters, is ignored.
        {"createnpc(1)other(\"@@id\");", nullptr, 1},
        {"createnpc(1)objid(\"@@id\", 2);", nullptr, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(Run(c.line));
        ASSERT_EQ(NpcCount(), c.npcs);
        NpcInfo* npc = FirstNpc();
        ASSERT_NE(npc, nullptr);
        if (c.global != nullptr) {
            // Comparing with the id of the NPC itself, not just with a non-zero value, shows that
            // the stored number can be used to address that NPC later.
            EXPECT_EQ(GlobalInt(c.global), npc->GetId());
        } else {
            // The NPC is still created when its second part is ignored; just the storing is left
            // out.
            EXPECT_TRUE(Global("@@id").IsNull());
        }
        // Checked in each case: a local must not turn up among the globals, not even in the first
        // case, which does set "@id".
        EXPECT_TRUE(Global("@id").IsNull());
    }
}

TEST_F(NpcCreationCommands, AUnitIdOutsideTheTableCreatesNothingAndStoresZero)
{
    // The table has units 0 to 3, so 9 finds no row. The objid parts still run and store 0, which
    // lets a script test whether its NPC came up. Had they been skipped, GlobalInt would give -1
    // here.
    ASSERT_TRUE(Run("createnpc(9)objid(\"@@a\"); createnpcbyscore(9, 1, 1, 1)objid(\"@@b\");"));
    EXPECT_EQ(NpcCount(), 0);
    EXPECT_EQ(GlobalInt("@@a"), 0);
    EXPECT_EQ(GlobalInt("@@b"), 0);
}

TEST_F(NpcCreationCommands, TwoNpcsOfOneUnitGetTheirOwnIdsAndDestroyNpcRemovesTheFirst)
{
    // All three commands run in one handler, in this order, so both NPCs exist when destroynpc
    // looks for unit 1. It goes by unit id and takes the one created first.
    ASSERT_TRUE(Run("createnpc(1)objid(\"@@a\"); createnpc(1)objid(\"@@b\"); destroynpc(1);"));
    const int first = GlobalInt("@@a");
    const int second = GlobalInt("@@b");
    EXPECT_NE(first, second);
    // Marked in the story's tick, removed by the world's next tick.
    TickWorld(1);
    EXPECT_EQ(World().Characters().GetCharacterById(first), nullptr);
    ASSERT_NE(World().Characters().GetCharacterById(second), nullptr);
    // With the first NPC gone, a lookup by unit id must now lead to the second, which shows that
    // the removed one no longer hides it.
    ASSERT_NE(NpcOfUnit(1), nullptr);
    EXPECT_EQ(NpcOfUnit(1)->GetId(), second);
    EXPECT_EQ(World().NpcManager().Npcs().Count(), 1);
}

TEST_F(NpcCreationCommands, DestroyNpcWithObjIdRemovesThatNpcOnlyAndLeavesTheMechaAlone)
{
    // Besides the real target, the story names three that must be left without effect: the
    // player's mecha, an object id nobody has, and a unit without an NPC.
    ASSERT_TRUE(Load("createnpc(1)objid(\"@@a\"); createnpc(1)objid(\"@@b\");"
                     "destroynpcwithobjid(@@b); destroynpcwithobjid(playerselfid());"
                     "destroynpcwithobjid(12345); destroynpc(7);"));
    // The player has to exist before Go, because playerselfid() is evaluated when the handler
    // runs. Its object id is 1, which the last check of this test relies on.
    ASSERT_NE(World().Characters().CreatePlayerSelf(1, 0), nullptr);
    Go();
    TickWorld(1);
    EXPECT_NE(World().Characters().GetCharacterById(GlobalInt("@@a")), nullptr);
    EXPECT_EQ(World().Characters().GetCharacterById(GlobalInt("@@b")), nullptr);
    EXPECT_NE(World().Characters().GetPlayerSelf(), nullptr);
    EXPECT_NE(World().Characters().GetCharacterById(1), nullptr);
}

// Summoner and summon refer to each other, and removing the summon has to clear the summoner's
// side too. Otherwise the list would go on naming an NPC that has left the scene.
TEST_F(NpcCreationCommands, ADestroyedSummonLeavesItsSummonersList)
{
    ASSERT_TRUE(Load("destroynpcwithobjid(@@summon);"));
    MechaInfo* self = World().Characters().CreatePlayerSelf(1, 0);
    ASSERT_NE(self, nullptr);
    NpcInfo* summon = World().Characters().CreateNpc(0, 1);
    ASSERT_NE(summon, nullptr);
    // Both directions of the link are set by hand: the summon knows its owner by object id 1, and
    // the owner holds the summon in its list.
    summon->SetSummonOwnerId(1);
    self->GetSkillStateInfo().AddSummonObject(summon);
    // The id is known only after the NPC was created from C++, so it is handed to the already
    // loaded story through a global before "go" is sent.
    Host().GlobalVariables()["@@summon"] = StoryObject(summon->GetId());
    Go();
    TickWorld(1);
    EXPECT_EQ(NpcCount(), 0);
    EXPECT_TRUE(self->GetSkillStateInfo().GetSummonObject().empty());
}

TEST_F(NpcCreationCommands, CreateNpcByScoreTakesTheLevelAndOptionalPlaceAndFacing)
{
    struct Case {
        const char* line;
        int level;
        Vector3 pos;
        float dir;
    };
    // The parameters are unit, score, type, level, then place and facing. Each of the last two
    // falls back on its own: without a place the row's (4, 0, 6) is used, and with a place but no
    // facing the row's 90 degrees still apply.
    const Case cases[] = {
        {"createnpcbyscore(1, 500, 1, 7);", 7, {4, 0, 6}, c_HalfPi},
        // Score and type play no part.
        {"createnpcbyscore(1, 0, 9, 7);", 7, {4, 0, 6}, c_HalfPi},
        {"createnpcbyscore(1, 500, 1, 7, vector3(8, 0, 2));", 7, {8, 0, 2}, c_HalfPi},
        {"createnpcbyscore(1, 500, 1, 7, vector3(8, 0, 2), 0.25);", 7, {8, 0, 2}, 0.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(Run(c.line));
        NpcInfo* npc = NpcOfUnit(1);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->GetLevel(), c.level);
        ExpectAt(*npc, c.pos);
        EXPECT_NEAR(npc->GetMovementStateInfo().GetFaceDir(), c.dir, 1e-4f);
    }
    // Missing leading parameters count as 0: unit 0, level 0.
    ASSERT_TRUE(Run("createnpcbyscore();"));
    ASSERT_NE(NpcOfUnit(0), nullptr);
    EXPECT_EQ(NpcOfUnit(0)->GetLevel(), 0);
}

// Adds a recorder in place of the graphics commands, so a test can compare which effects were
// asked for, and where, as plain text lines.
class NpcEffectCommands : public NpcCreationCommands {
protected:
    void SetUp() override
    {
        NpcCreationCommands::SetUp();
        ViewGfxCommands::Install(&m_Gfx);
    }
    void TearDown() override
    {
        // The recorder is a member of the fixture and is destroyed with it, so it is uninstalled
        // first; the installed pointer must not outlive it.
        ViewGfxCommands::Install(nullptr);
        NpcCreationCommands::TearDown();
    }
    ViewTests::RecordingGfx m_Gfx;
};

TEST_F(NpcEffectCommands, CreateNpcBornEffectPlaysAtTheUnitOnlyWithTwoParameters)
{
    struct Case {
        const char* line;
        std::vector<std::string> played;
    };
    // A recorded line carries the effect's name and its place: "2,0,2" is the Pos of unit 2. A
    // missing or surplus parameter, a unit without a row and an empty name each leave the list
    // empty.
    const Case cases[] = {
        {"createnpcborneffect(2, \"Effect/born\");", {"ParticleAt Effect/born 1 2,0,2 -1"}},
        {"createnpcborneffect(2, \"Effect/born\")objid(\"@@x\");", {"ParticleAt Effect/born 1 2,0,2 -1"}},
        {"createnpcborneffect(2);", {}},
        {"createnpcborneffect(2, \"Effect/born\", 1);", {}},
        {"createnpcborneffect(9, \"Effect/born\");", {}},
        {"createnpcborneffect(2, \"\");", {}},
        // The name is read when the script loads: a variable stays unset.
        {"@name = \"Effect/born\"; createnpcborneffect(2, @name);", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(Load(c.line));
        // Takes out what was recorded while the scene loaded, so that the comparison below covers
        // what the handler caused.
        m_Gfx.Take();
        Go();
        EXPECT_EQ(m_Gfx.Starting("ParticleAt"), c.played);
        // The command shows an effect and nothing more: no NPC comes up, and an objid part behind
        // it has no id to store.
        EXPECT_EQ(NpcCount(), 0);
        EXPECT_TRUE(Global("@@x").IsNull());
    }
}

// A drop is itself an NPC, so the test finds it through the NPC manager and checks its owner, its
// place and the data its AI will work with.
TEST_F(NpcCreationCommands, DropNpcDropsAPickUpOfThePlayerAtTheDroppingNpc)
{
    struct Case {
        const char* drop;  // the dropnpc call; @@a is a living NPC at (4, 0, 6)
        bool dropped;
    };
    const Case cases[] = {
        {"dropnpc(0, @@a, 1, \"Drop/Hp\", \"Effect/hp\", 30);", true},
        // The owner given is not used: the player self owns the drop.
        {"dropnpc(777, @@a, 1, \"Drop/Hp\", \"Effect/hp\", 30);", true},
        {"dropnpc(0, 0, 1, \"Drop/Hp\", \"Effect/hp\", 30);", false},
        {"dropnpc(0, @@a, 1, \"Drop/Hp\", \"Effect/hp\");", false},
        {"dropnpc(0, 4242, 1, \"Drop/Hp\", \"Effect/hp\", 30);", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drop);
        // The dropping NPC is created in the same handler, ahead of the drop, so "@@a" already
        // holds its id when dropnpc reads it.
        ASSERT_TRUE(Load(std::string("createnpc(1)objid(\"@@a\");") + c.drop));
        MechaInfo* self = World().Characters().CreatePlayerSelf(1, 0);
        ASSERT_NE(self, nullptr);
        // The player's camp is set to 1 while unit 1's row says 2. The camp check below can
        // therefore tell that the drop takes the player's side and not that of the NPC it fell
        // from.
        self->SetCampId(1);
        Go();
        // A drop has no row in the unit table and carries the unit id -1, which sets it apart from
        // the NPC of unit 1.
        NpcInfo* drop = NpcOfUnit(-1);
        if (!c.dropped) {
            EXPECT_EQ(drop, nullptr);
            // The one NPC left is the dropping NPC that createnpc made, so a refused drop adds
            // nothing.
            EXPECT_EQ(NpcCount(), 1);
            continue;
        }
        ASSERT_NE(drop, nullptr);
        EXPECT_EQ(drop->GetLinkId(), 110002);
        EXPECT_EQ(drop->GetAiStateInfo().AiLogic(), 1001);
        EXPECT_EQ(drop->OwnerId(), 1);
        EXPECT_EQ(drop->GetCampId(), 1);
        ExpectAt(*drop, {4, 0, 6});
        // The last four script parameters arrive in this record: the type 1 as HP, then the model,
        // the particle and the value 30.
        const DropOutInfo* info = drop->GetAiStateInfo().AiDatas().GetData<DropOutInfo>();
        ASSERT_NE(info, nullptr);
        EXPECT_EQ(info->DropType, DropOutType::HP);
        EXPECT_EQ(info->Model, "Drop/Hp");
        EXPECT_EQ(info->Particle, "Effect/hp");
        EXPECT_EQ(info->Value, 30);
    }
}

// The sample stage's unit table and NPC table, as the scene stories meet them.
class NpcSampleDataCommands : public NpcCreationCommands {
protected:
    // A file that cannot be opened yields an empty string and no error, so a test that depends on
    // the content should first assert that it is not empty.
    static std::string ReadSample(const std::string& path)
    {
        std::ifstream in(std::string(ClientSourceDir()) + "/data/sample/" + path);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void SetUp() override
    {
        NpcCreationCommands::SetUp();
        std::istringstream npcs(ReadSample("Public/NpcConfig.txt"));
        // The link ids in the sample unit table refer to rows of this NPC table, so it has to be
        // loaded before a test creates NPCs from those units.
        NpcConfigProvider::Instance().LoadNpcConfig(&npcs);
    }
};

TEST_F(NpcSampleDataCommands, EveryUnitOfTheSampleStageComesUpWhereItsRowSaysWithItsView)
{
    const std::string units = ReadSample("Scene/Stage_1001/Unit.txt");
    ASSERT_FALSE(units.empty());
    struct Case {
        int unitId;
        int linkId;
        Vector3 pos;
    };
    // Positions written with commas, spaces and bars alike.
    const Case cases[] = {
        {1, 1001, {10, 0, 12}}, {2, 1001, {14, 0, 12}}, {3, 1002, {18, 0, 12}},
        {4, 9001, {25, 0, 25}}, {5, 2001, {3, 0, 3}},
    };
    std::string lines;
    // One createnpc call per case, joined into a single handler, so all five NPCs stand in the
    // same scene when they are checked.
    for (const Case& c : cases)
        lines += "createnpc(" + std::to_string(c.unitId) + ");";
    ASSERT_TRUE(Run(lines, units));
    ASSERT_EQ(NpcCount(), 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitId);
        NpcInfo* npc = NpcOfUnit(c.unitId);
        ASSERT_NE(npc, nullptr);
        EXPECT_EQ(npc->GetLinkId(), c.linkId);
        ExpectAt(*npc, c.pos);
        EXPECT_GT(npc->Vitals().Hp(), 0);
        // The view is looked up by the NPC's object id, so this also shows that creating an NPC by
        // script brings up its visible side.
        EXPECT_NE(EntityManager::Instance().GetNpcViewById(npc->GetId()), nullptr);
    }
}

TEST_F(NpcSampleDataCommands, AWaveOnTheSampleAreaUnitSpreadsAlongItsTwoPositions)
{
    const std::string units = ReadSample("Scene/Stage_1001/Unit.txt");
    ASSERT_TRUE(Run("createnpc(100, 0.0); createnpc(100, 0.5); createnpc(100, 1.0);", units));
    std::vector<Vector3> places;
    // The places are compared by index below, which relies on the manager visiting the NPCs in the
    // order the script created them.
    World().NpcManager().Npcs().VisitValues(
        [&](std::unique_ptr<NpcInfo>& npc) { places.push_back(npc->GetMovementStateInfo().GetPosition3D()); });
    ASSERT_EQ(places.size(), 3u);
    // The fractions 0, 0.5 and 1 on the way from (8, 0, 8) to (12, 0, 16): the middle one is 8 +
    // 0.5 * 4 = 10 and 8 + 0.5 * 8 = 12.
    const Vector3 expected[] = {{8, 0, 8}, {10, 0, 12}, {12, 0, 16}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(places[i].X, expected[i].X, 1e-4f);
        EXPECT_NEAR(places[i].Z, expected[i].Z, 1e-4f);
    }
}

}  // namespace
