/*
 * Checks how an NPC is filled from its unit row and its NPC row, and how it is emptied for the
 * next owner. A unit row gives place, camp and AI settings and links to an NPC row, whose values
 * pass through the attribute pipeline before hit points and energy are filled. The fixture loads a
 * small NPC table and a level-up table, and some tests load narrower tables to try a column or
 * two. For the reset, one helper fills an NPC with state and another turns its state into text by
 * name, to be compared with a new NPC. New state has to be added to both helpers to be covered.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Common/Shapes/Circle.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Skills/ImpactInfo.h"
#include "GameObjects/Characters/NpcInfo.h"
#include "GameObjects/NpcTestRows.h"

namespace {

using NpcTestRows::MakeUnit;
using ScriptRuntime::Vector3;

// Names and cells match by position, so a column added here needs a cell at the same place in both
// rows below, even if it is blank.
const std::string c_NpcHeader =
    "Id\tName\tNpcType\tNpcFigure\tLevel\tScale\tParticleScale\tBloodNum\tAddHpMax\tAddEpMax\tAddAd\tAddSpd\t"
    "AddWalkSpd\tCauseStiff\tAcceptStiff\tAcceptStiffEffect\tViewRange\tPatrolRange\tPatrolRate\tPatrolInterval\t"
    "GohomeRange\tSkillList\tDeadSkill\tActionId\tModel\tBornEffect\tBornEffectTime\tMeetEnemyImpact\tBornAnimTime\t"
    "AvoidanceRadius\tCanMove\tCanHitMove\tCross2StandTime\tCross2RunTime\tTauntSound\tHitSound\tShapeType\t"
    "ShapeParamNum\tShapeParam0";

// Row 1 sets every column it can; row 6 is a second, smaller kind; the
// attack of row 1 is a bonus per level (10 a level, at level 2).
const std::string c_NpcRows =
    "1\tGrunt\t0\t3\t2\t1.5\t0.8\t2\t80000\t20000\t2000001000\t300\t150\tFalse\tFalse\tFalse\t12\t4\t30\t5000\t25\t"
    "5001,5003\t5009\t101,102\tMonster/Grunt\tEffect/born\t0.7\t77\t650\t3\tTrue\tFalse\t0.25\t0.15\t"
    "taunt_a|taunt_b\thit_1|hit_2\tCircle\t1\t2.5\n"
    "6\tSpitter\t5\t1\t1\t1\t1\t1\t30000\t0\t0\t0\t0\tTrue\tTrue\tTrue\t8\t0\t0\t0\t9\t"
    "6001\t-1\t\tMonster/Spitter\t\t-1\t0\t400\t1\tFalse\tTrue\t0.5\t0.3\t"
    "hiss\thit_9\t\t\t\n";

// The two tables overlap in part. Id 1 is in both, 6 has an NPC row but no level-up row, and 42
// has a level-up row but no NPC row; the tests for a missing row and for a reused NPC rely on
// those gaps.
class NpcInfoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        NpcTestRows::LoadNpcTable(c_NpcHeader, c_NpcRows);
        NpcTestRows::LoadNpcLevelupTable("Id\tAddHpMax\tAddAd", "1\t5000\t100\n42\t100\t0\n");
    }

    FreshDataTables m_Tables;
};

// A unit with id 7 in camp 2 that links to NPC row 1. The AI parameters have gaps between the
// filled ones, so a load that packed them together or stopped at the first blank would put p7 in
// the wrong place.
Data_Unit RichUnit()
{
    Data_Unit unit = MakeUnit(7, 1, 2);
    unit.m_Pos = Vector3(3, 0, 4);
    unit.m_RotAngle = 1.25f;
    unit.m_AiLogic = 5;
    unit.m_AiParam = {"p0", "", "p2 x", "", "", "", "", "p7"};
    return unit;
}

// Loading by unit row also loads the NPC row it links to, which is why the name is there at the
// end without a second call.
TEST_F(NpcInfoTest, UnitRowPlacesAndConfiguresTheNpc)
{
    NpcInfo npc(20000);
    npc.LoadData(RichUnit());

    EXPECT_EQ(npc.GetUnitId(), 7);
    EXPECT_EQ(npc.GetCampId(), 2);
    EXPECT_EQ(npc.GetMovementStateInfo().GetPosition3D(), Vector3(3, 0, 4));
    EXPECT_FLOAT_EQ(npc.GetMovementStateInfo().GetFaceDir(), 1.25f);
    EXPECT_EQ(npc.GetAiStateInfo().AiLogic(), 5);
    // Every slot holds a string, the empty ones too.
    const std::vector<std::string> expected = {"p0", "", "p2 x", "", "", "", "", "p7"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // Reading an empty optional is undefined, so a slot without a value has to end the test
        // before the next line.
        ASSERT_TRUE(npc.GetAiStateInfo().AiParam()[i].has_value()) << i;
        EXPECT_EQ(*npc.GetAiStateInfo().AiParam()[i], expected[i]) << i;
    }
    EXPECT_EQ(npc.GetLinkId(), 1);
    EXPECT_EQ(npc.GetName(), "Grunt");
}

// Loads by NPC row id, without a unit row, and compares the cells one by one. Most values in row 1
// are unlike the usual defaults, so a column that was not copied shows up.
TEST_F(NpcInfoTest, NpcRowIsCopied)
{
    NpcInfo npc(20000);
    npc.LoadData(1);
    // The row is needed below to compare the addresses of the two shapes.
    const Data_NpcConfig* row = NpcConfigProvider::Instance().GetNpcConfigById(1);
    ASSERT_NE(row, nullptr);

    EXPECT_EQ(npc.GetLinkId(), 1);
    // Compares addresses: the NPC points at the level-up row held by the provider and has no copy
    // of it, unlike its shape.
    EXPECT_EQ(npc.Attributes().GetLevelupConfig(), NpcConfigProvider::Instance().GetNpcLevelupConfigById(1));
    EXPECT_EQ(npc.NpcType(), 0);
    EXPECT_EQ(npc.NpcFigure(), 3);
    EXPECT_EQ(npc.GetLevel(), 2);
    // Loading a level also raises the changed flag.
    EXPECT_TRUE(npc.Attributes().LevelChanged());
    EXPECT_FLOAT_EQ(npc.Scale(), 1.5f);
    EXPECT_FLOAT_EQ(npc.Appearance().ParticleScale(), 0.8f);
    EXPECT_EQ(npc.Vitals().GetBloodNum(), 2);
    EXPECT_FALSE(npc.Vitals().CauseStiff());
    EXPECT_TRUE(npc.Vitals().UltraArmor());  // does not accept stiffness
    EXPECT_FALSE(npc.Vitals().AcceptStiffEffect());
    EXPECT_TRUE(npc.CanMove());
    EXPECT_FALSE(npc.CanHitMove());
    EXPECT_EQ(npc.BornAnimTimeMs(), 650);
    EXPECT_EQ(npc.Appearance().GetModel(), "Monster/Grunt");
    EXPECT_EQ(npc.Appearance().GetBornEffect(), "Effect/born");
    EXPECT_FLOAT_EQ(npc.Appearance().GetBornEffectTime(), 0.7f);
    EXPECT_EQ(npc.Behaviour().GetActionList(), (std::vector<int>{101, 102}));
    EXPECT_EQ(npc.Behaviour().AvoidanceRadius(), 3);
    EXPECT_FLOAT_EQ(npc.Behaviour().ViewRange(), 12);
    EXPECT_FLOAT_EQ(npc.Behaviour().PatrolRange(), 4);
    EXPECT_FLOAT_EQ(npc.Behaviour().GohomeRange(), 25);
    EXPECT_EQ(npc.Behaviour().PatrolRate(), 30);
    EXPECT_EQ(npc.Behaviour().PatrolInterval(), 5000);
    EXPECT_EQ(npc.Vitals().GetMeetEnemyImpact(), 77);
    EXPECT_FLOAT_EQ(npc.Appearance().Cross2StandTime(), 0.25f);
    EXPECT_FLOAT_EQ(npc.Appearance().Cross2RunTime(), 0.15f);
    // A sound cell lists several names with a bar between them.
    EXPECT_EQ(npc.TauntSound(), (std::vector<std::string>{"taunt_a", "taunt_b"}));
    EXPECT_EQ(npc.Appearance().GetHitSounds(), (std::vector<std::string>{"hit_1", "hit_2"}));

    // The shape is the NPC's own copy.
    ASSERT_NE(npc.GetShape(), nullptr);
    // A different address shows that the row's shape is not shared, so a change to one NPC's shape
    // cannot reach the table or other NPCs of the same kind.
    EXPECT_NE(npc.GetShape(), row->m_Shape.get());
    EXPECT_NE(dynamic_cast<const MerrowgateSpatial::Circle*>(npc.GetShape()), nullptr);
    EXPECT_FLOAT_EQ(npc.GetRadius(), 2.5f);

    std::vector<int> skills;
    for (const auto& skill : npc.GetSkillStateInfo().GetAllSkill()) {
        skills.push_back(skill->SkillId);
        EXPECT_EQ(skill->SkillLevel, 0);
    }
    // The skill list comes first and the dead skill 5009 is appended to it. They start at level 0.
    EXPECT_EQ(skills, (std::vector<int>{5001, 5003, 5009}));
}

// The order matters: hit points and energy are filled from the actual set, so the pipeline must
// have run by then. Filled from the base set, this NPC would start with 800 of 900 hit points.
TEST_F(NpcInfoTest, HitPointsAndEnergyAreTheActualMaximaAfterThePipeline)
{
    NpcInfo npc(20000);
    npc.LoadData(1);

    const CharacterProperty& base = npc.Attributes().GetBaseProperty();
    const CharacterProperty& actual = npc.Attributes().GetActualProperty();
    // 80000 and 20000 hundredths.
    EXPECT_EQ(base.HpMax(), 800);
    EXPECT_EQ(base.EnergyMax(), 200);
    EXPECT_EQ(base.AttackBase(), 20);  // 10 a level at level 2
    EXPECT_FLOAT_EQ(base.MoveSpeed(), 3);
    EXPECT_FLOAT_EQ(base.WalkSpeed(), 1.5f);
    // The level-up row adds level x its bonus.
    EXPECT_EQ(actual.HpMax(), 900);
    // The level-up row gives 100 hundredths, which is 1 attack a level and 2 at level 2, on top of
    // the base 20.
    EXPECT_EQ(actual.AttackBase(), 22);
    EXPECT_EQ(npc.Vitals().Hp(), actual.HpMax());
    EXPECT_EQ(npc.Vitals().Energy(), actual.EnergyMax());
    EXPECT_EQ(npc.Vitals().Energy(), 200);
}

// The three shape cells of row 6 are blank. The NPC still gets a shape, so code that asks for its
// radius or tests for hits needs no special case for such rows.
TEST_F(NpcInfoTest, RowWithoutShapeGetsUnitCircleAtTheOrigin)
{
    NpcInfo npc(20000);
    npc.LoadData(6);
    const auto* circle = dynamic_cast<const MerrowgateSpatial::Circle*>(npc.GetShape());
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->GetRadius(), 1.0f);
    EXPECT_EQ(circle->GetRelateCenterPos(), Vector3(0, 0, 0));
}

// The dead skill joins the list when it is above 0 and not there already: 5003 in row 11 is not
// added twice, and 0 and -1 mean none. Row 14 shows that it does not depend on the list having
// entries.
TEST_F(NpcInfoTest, DeadSkillIsAddedOnceAndOnlyWhenPositive)
{
    NpcTestRows::LoadNpcTable("Id\tSkillList\tDeadSkill", "11\t5001,5003\t5003\n"
                                                          "12\t5001\t0\n"
                                                          "13\t5001\t-1\n"
                                                          "14\t\t5009\n");
    const std::map<int, std::vector<int>> cases = {
        {11, {5001, 5003}},
        {12, {5001}},
        {13, {5001}},
        {14, {5009}},
    };
    for (const auto& [rowId, expected] : cases) {
        NpcInfo npc(20000);
        npc.LoadData(rowId);
        std::vector<int> skills;
        for (const auto& skill : npc.GetSkillStateInfo().GetAllSkill())
            skills.push_back(skill->SkillId);
        EXPECT_EQ(skills, expected) << "row " << rowId;
    }
}

// The link id and level-up row change even though the NPC row is missing, and everything else
// checked stays with row 1. The caller is left with a Grunt whose link says 42, and the log
// message is the sign that the load failed.
TEST_F(NpcInfoTest, MissingNpcRowSetsOnlyTheLinkAndLevelupRow)
{
    NpcInfo npc(20000);
    npc.LoadData(1);
    // Kept to show that the vitals are not worked out again. With row 42's bonus of 1 hit point a
    // level they would be 802 instead of 900.
    const int hp = npc.Vitals().Hp();

    LogCapture log;
    npc.LoadData(42);
    EXPECT_EQ(npc.GetLinkId(), 42);
    EXPECT_EQ(npc.Attributes().GetLevelupConfig(), NpcConfigProvider::Instance().GetNpcLevelupConfigById(42));
    EXPECT_EQ(npc.NpcType(), 0);
    EXPECT_EQ(npc.GetName(), "Grunt");
    EXPECT_EQ(npc.Vitals().Hp(), hp);
    EXPECT_EQ(npc.GetSkillStateInfo().GetAllSkill().size(), 3u);
    EXPECT_EQ(log.CountContaining("no row 42"), 1u);
}

// Builds one row for each type from 0 to 13, with the id 100 + type, and checks the roles that
// follow from the type alone.
TEST_F(NpcInfoTest, NpcTypesDecideRoles)
{
    std::ostringstream rows;
    // The sum binds tighter than the stream operator, so type 5 writes the row "105, 5" without
    // brackets.
    for (int type = 0; type <= 13; ++type)
        rows << 100 + type << '\t' << type << '\n';
    NpcTestRows::LoadNpcTable("Id\tNpcType", rows.str());

    struct Case {
        int type;
        bool combat, target, deadAnim, unavoidable, mecha, horse;
    };
    // The combat types 0, 8 and 9 are targets too, while 5, 10 and 12 are targets only. Type 12 is
    // the one without a death animation, 1 and 6 are the ones others do not avoid, and 4, 7, 11
    // and 13 have no special role. A new type needs a line here and a higher loop limit above.
    const std::vector<Case> cases = {
        {0, true, true, true, false, false, false},    {1, false, false, true, true, false, false},
        {2, false, false, true, false, true, false},   {3, false, false, true, false, false, true},
        {4, false, false, true, false, false, false},  {5, false, true, true, false, false, false},
        {6, false, false, true, true, false, false},   {7, false, false, true, false, false, false},
        {8, true, true, true, false, false, false},    {9, true, true, true, false, false, false},
        {10, false, true, true, false, false, false},  {11, false, false, true, false, false, false},
        {12, false, true, false, false, false, false}, {13, false, false, true, false, false, false},
    };
    for (const Case& c : cases) {
        NpcInfo npc(20000);
        npc.LoadData(100 + c.type);
        EXPECT_EQ(npc.NpcType(), c.type);
        EXPECT_EQ(npc.IsCombatNpc(), c.combat) << "type " << c.type;
        EXPECT_EQ(npc.IsTargetNpc(), c.target) << "type " << c.type;
        EXPECT_EQ(npc.CanPlayDeadAnim(), c.deadAnim) << "type " << c.type;
        // The table states the exception, so the answer of the space object is turned round before
        // it is compared.
        EXPECT_EQ(!npc.SpaceObject()->IsAvoidable(), c.unavoidable) << "type " << c.type;
        EXPECT_EQ(npc.IsMecha(), c.mecha) << "type " << c.type;
        EXPECT_EQ(npc.IsHorse(), c.horse) << "type " << c.type;
    }
}

// The space object must report the same id as its NPC, also after InitId gives a pooled NPC a new
// one; with the old id, collisions would be put down to the wrong object.
TEST_F(NpcInfoTest, NewNpcAndItsAdapter)
{
    NpcInfo npc(20007);
    EXPECT_EQ(npc.GetId(), 20007);
    EXPECT_TRUE(npc.IsNpc());
    EXPECT_EQ(npc.SpaceObject()->GetID(), 20007u);
    // The owner and the end of life start at -1 and not 0, so a Reset that simply zeroed them
    // would differ from a new NPC.
    EXPECT_EQ(npc.SummonOwnerId(), -1);
    EXPECT_EQ(npc.LifeEndTimeForTest(), -1);
    EXPECT_TRUE(npc.FollowSummonerDead());
    EXPECT_FLOAT_EQ(npc.Scale(), 1);
    EXPECT_TRUE(npc.CanMove());
    EXPECT_TRUE(npc.TauntSound().empty());
    npc.InitId(20008);
    EXPECT_EQ(npc.SpaceObject()->GetID(), 20008u);
}

// Counts how often it is recycled, to show that Reset hands queued commands back. It lives on the
// test's stack, so the queue must recycle it and never delete it.
class CountingCommand final : public IAiCommand {
public:
    bool Execute(std::int64_t) override { return false; }
    void Recycle() override { ++Recycled; }
    int Recycled = 0;
};

// Stands for any data an AI might store. It has no content because only the number of entries is
// checked.
struct SummonMark { };

// What a user of an NPC can see of it; a reset NPC must show what a new one does.
std::map<std::string, std::string> Observable(NpcInfo& npc)
{
    std::map<std::string, std::string> v;
    // Turns each value into text, so values of different types fit one map and a mismatch is
    // reported by name. Floats are written with six significant digits, so smaller differences do
    // not show.
    auto put = [&v](const std::string& name, const auto& value) {
        std::ostringstream text;
        text << value;
        v[name] = text.str();
    };
    put("UnitId", npc.GetUnitId());
    put("LinkId", npc.GetLinkId());
    put("Name", npc.GetName());
    put("Model", npc.Appearance().GetModel());
    put("BornEffect", npc.Appearance().GetBornEffect());
    put("BornEffectTime", npc.Appearance().GetBornEffectTime());
    put("NpcType", npc.NpcType());
    put("NpcFigure", npc.NpcFigure());
    put("Scale", npc.Scale());
    put("CanMove", npc.CanMove());
    put("CanHitMove", npc.CanHitMove());
    put("BornAnimTimeMs", npc.BornAnimTimeMs());
    put("IsBorning", npc.IsBorning());
    put("IsTaunt", npc.IsTaunt());
    put("NeedDelete", npc.NeedDelete());
    put("SummonOwnerId", npc.SummonOwnerId());
    put("IsSimulateMove", npc.IsSimulateMove());
    put("LifeEndTime", npc.LifeEndTimeForTest());
    put("MeetEnemyStayTime", npc.MeetEnemyStayTime());
    put("MeetEnemyWalkTime", npc.MeetEnemyWalkTime());
    put("FollowSummonerDead", npc.FollowSummonerDead());
    put("SignForSkill", npc.SignForSkill());
    // Lists are compared by size here and pointers further down by whether they are set. That is
    // enough for a reset, which must leave what a new NPC has, and it avoids comparing addresses
    // that differ between two objects.
    put("TauntSounds", npc.TauntSound().size());
    put("HitSounds", npc.Appearance().GetHitSounds().size());
    put("Skills", npc.GetSkillStateInfo().GetAllSkill().size());
    put("Impacts", npc.GetSkillStateInfo().GetAllImpact().size());
    put("Summons", npc.GetSkillStateInfo().GetSummonObject().size());
    put("Hp", npc.Vitals().Hp());
    put("Energy", npc.Vitals().Energy());
    put("BaseHpMax", npc.Attributes().GetBaseProperty().HpMax());
    put("ActualHpMax", npc.Attributes().GetActualProperty().HpMax());
    put("ActualAttack", npc.Attributes().GetActualProperty().AttackBase());
    put("ActualRageMax", npc.Attributes().GetActualProperty().RageMax());
    put("LevelupConfig", npc.Attributes().GetLevelupConfig() != nullptr);
    put("LevelChanged", npc.Attributes().LevelChanged());
    put("BloodNum", npc.Vitals().GetBloodNum());
    put("ViewRange", npc.Behaviour().ViewRange());
    put("PatrolRange", npc.Behaviour().PatrolRange());
    put("GohomeRange", npc.Behaviour().GohomeRange());
    put("PatrolRate", npc.Behaviour().PatrolRate());
    put("PatrolInterval", npc.Behaviour().PatrolInterval());
    put("CauseStiff", npc.Vitals().CauseStiff());
    put("UltraArmor", npc.Vitals().UltraArmor());
    put("AcceptStiffEffect", npc.Vitals().AcceptStiffEffect());
    put("NoShowSuperArmor", npc.Vitals().NoShowSuperArmor());
    put("SuperArmor", npc.Vitals().SuperArmor());
    put("AvoidanceRadius", npc.Behaviour().AvoidanceRadius());
    put("HasShape", npc.GetShape() != nullptr);
    put("Cross2StandTime", npc.Appearance().Cross2StandTime());
    put("Cross2RunTime", npc.Appearance().Cross2RunTime());
    put("Combat2IdleSkill", npc.Appearance().Combat2IdleSkill());
    put("Idle2CombatWeaponMoves", npc.Appearance().Idle2CombatWeaponMoves());
    put("StateFlag", npc.StateFlags().StateFlag());
    put("StoryFlag1", npc.StateFlags().IsHaveStoryFlag(1));
    put("IsAI", npc.Behaviour().IsAI());
    put("AiOwnerGuid", npc.Behaviour().AiOwnerGuid());
    put("AIEnable", npc.Behaviour().GetAIEnable());
    put("CampId", npc.GetCampId());
    put("MakeDamage", npc.Vitals().MakeDamage());
    put("LocalVariables", npc.LocalVariables().size());
    put("HateList", npc.Vitals().HateList().size());
    put("FightingScoreCB", static_cast<bool>(npc.Attributes().FightingScoreChangeCB()));
    put("Controller", npc.ControllerObject() != nullptr);
    put("Controlled", npc.ControlledObject() != nullptr);
    put("SkillController", npc.SkillController() != nullptr);
    put("SightCellRow", npc.Behaviour().SightCell().row);
    put("Collisions", npc.SpaceObject()->GetCollideObjects().size());
    CombatStatisticInfo& stats = npc.GetCombatStatisticInfo();
    put("DeadCount", stats.DeadCount());
    put("DamageFromMyself", stats.TotalDamageFromMyself());
    put("DamageToMyself", stats.TotalDamageToMyself());
    put("DamageById", stats.MechaDamageFromMyselfDic().size());
    put("StatTime", stats.Time());
    put("StatRank", stats.Rank());
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    put("AiLogic", ai.AiLogic());
    // Tells an unset parameter from one set to an empty string, which a unit row with a blank cell
    // leaves behind.
    put("AiParam0", ai.AiParam()[0].has_value());
    put("AiState", ai.CurState());
    put("AiCommands", ai.CommandQueue().size());
    put("AiDatas", ai.AiDatas().Count());
    put("AiTime", ai.Time());
    put("AiPatrolTime", ai.PatrolTime());
    put("AiTarget", ai.Target());
    put("AiHateTarget", ai.HateTarget());
    put("AiHomeX", ai.HomePos().X);
    put("AiLastChangeTarget", ai.LastChangeTargetTime());
    return v;
}

// Uses an NPC in every way one battle would.
void UseInBattle(NpcInfo& npc, NpcInfo& other, CountingCommand& command)
{
    // The load gives the reset a full row to clear: shape, skills, sounds, level-up row, position
    // and AI parameters. The values set below it should differ from those of a new NPC, such as
    // false for FollowSummonerDead, or a field that Reset forgets would still compare equal.
    npc.LoadData(RichUnit());
    npc.SetIsBorning(true);
    npc.SetIsTaunt(true);
    npc.SetNeedDelete(true);
    npc.SetSummonOwnerId(other.GetId());
    npc.SetIsSimulateMove(true);
    npc.SetLifeEndTime(123456);
    npc.SetFollowSummonerDead(false);
    npc.SetSignForSkill(9);
    npc.Vitals().SetMakeDamage(55);
    npc.StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
    npc.StateFlags().AddStoryFlag(1);
    npc.Behaviour().SetAiFlags(true, 77);
    npc.Appearance().SetCombat2IdleSkill(3);
    npc.Appearance().SetIdle2CombatWeaponMoves("draw");
    npc.Vitals().SetNoShowSuperArmor(true);
    npc.Behaviour().SetSightCell(CellPos(4, 5));
    // The cast only yields a pointer that is not null. No object of that type stands behind it, so
    // nothing may call through it, and Reset has to drop it unused.
    npc.SetSkillController(reinterpret_cast<ISkillController*>(&other));
    npc.LocalVariables()["seen"] = 1;
    npc.Vitals().AddHateList(&other);
    npc.Attributes().AddPropertyInfoChangeCB(MyAction<float, int>([](float, int) {}));
    // Ties the two NPCs together from both sides, so a reset of one has to undo the tie in the
    // other as well.
    CharacterInfo::ControlObject(&npc, &other);
    npc.SpaceObject()->GetCollideObjects().push_back(other.SpaceObject());
    // The NPC takes ownership of the impact, while the summoned object added after it is just
    // pointed at and stays with the test.
    auto impact = std::make_unique<ImpactInfo>();
    impact->m_ImpactId = 9;
    npc.GetSkillStateInfo().AddImpact(std::move(impact));
    npc.GetSkillStateInfo().AddSummonObject(&other);
    CombatStatisticInfo& stats = npc.GetCombatStatisticInfo();
    stats.SetDeadCount(2);
    stats.AddTotalDamageFromMyself(40, 3001);
    stats.AddTotalDamageToMyself(15);
    stats.SetTime(12.5f);
    stats.SetRank(3);
    NpcAiStateInfo& ai = npc.GetAiStateInfo();
    ai.ChangeToState(4);
    // The queue gets a plain pointer, so the command has to live until the queue is emptied.
    ai.CommandQueue().push_back(&command);
    ai.AiDatas().AddData(std::make_shared<SummonMark>());
    ai.SetTime(80);
    ai.SetPatrolTime(900);
    ai.SetTarget(other.GetId());
    ai.SetHateTarget(other.GetId());
    ai.SetHomePos(Vector3(3, 0, 4));
    ai.SetLastChangeTargetTime(5000);
}

// The expected values come from a new NPC instead of a list of constants, so a changed default
// needs no edit here.
TEST_F(NpcInfoTest, ResetLeavesNothingOfTheLastOwner)
{
    NpcInfo fresh(20000);
    const auto expected = Observable(fresh);

    NpcInfo npc(20000);
    NpcInfo other(20001);
    CountingCommand command;
    UseInBattle(npc, other, command);
    npc.Reset();

    // Exactly once: 0 would mean the command was lost from the queue, 2 that it was handed back
    // twice.
    EXPECT_EQ(command.Recycled, 1);
    // The other NPC was not reset itself, so these two show that the tie was cut from its side
    // too. A pointer left there would lead to an NPC that now serves another owner.
    EXPECT_EQ(other.ControlledObject(), nullptr);
    EXPECT_EQ(other.ControllerObject(), nullptr);
    // Not const, because the look-up by name in the loop may insert. Both maps come from the same
    // helper, so the names agree.
    auto actual = Observable(npc);
    for (const auto& [name, value] : expected)
        EXPECT_EQ(actual[name], value) << name;
}

// Follows a pooled NPC through its second life in the order a pool needs: Reset, then InitId, then
// LoadData. Row 6 leaves many cells blank that row 1 filled, so leftovers have nothing to cover
// them.
TEST_F(NpcInfoTest, PooledNpcLoadedFromTwoRowsHoldsOnlyTheSecond)
{
    NpcInfo npc(20000);
    NpcInfo other(20001);
    CountingCommand command;
    UseInBattle(npc, other, command);
    // Makes sure there are two sounds to clear, or the check for a single one later would prove
    // little.
    ASSERT_EQ(npc.TauntSound().size(), 2u);

    npc.Reset();
    npc.InitId(20005);
    Data_Unit second = MakeUnit(8, 6, 3);
    // One parameter is set, in a slot the first unit used as well. The others must be empty
    // strings at the end, without the first unit's p0 and p7.
    second.m_AiParam[2] = "only";
    npc.LoadData(second);

    EXPECT_EQ(npc.GetId(), 20005);
    EXPECT_EQ(npc.GetName(), "Spitter");
    EXPECT_EQ(npc.NpcType(), 5);
    EXPECT_EQ(npc.TauntSound(), (std::vector<std::string>{"hiss"}));
    EXPECT_EQ(npc.Appearance().GetHitSounds(), (std::vector<std::string>{"hit_9"}));
    // One skill from the list and none from the dead skill, which is -1 in row 6.
    ASSERT_EQ(npc.GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(npc.GetSkillStateInfo().GetAllSkill()[0]->SkillId, 6001);
    EXPECT_TRUE(npc.GetSkillStateInfo().GetAllImpact().empty());
    EXPECT_EQ(npc.Attributes().GetLevelupConfig(), nullptr);
    // Row 6 gives 30000 hundredths and has no level-up row, so the actual maximum equals the base.
    // A bonus kept from row 1 would add 50 at level 1 and give 350.
    EXPECT_EQ(npc.Attributes().GetActualProperty().HpMax(), 300);
    EXPECT_EQ(npc.Vitals().Hp(), 300);
    EXPECT_EQ(npc.Attributes().GetActualProperty().AttackBase(), 0);
    EXPECT_EQ(npc.Behaviour().GetActionList(), std::vector<int>());
    // Row 6 accepts stiffness, which switches off the armor that row 1 had switched on.
    EXPECT_FALSE(npc.Vitals().UltraArmor());
    EXPECT_EQ(npc.GetCampId(), 3);
    EXPECT_EQ(npc.SummonOwnerId(), -1);
    EXPECT_TRUE(npc.FollowSummonerDead());
    EXPECT_EQ(npc.SignForSkill(), 0);
    EXPECT_FALSE(npc.IsTaunt());
    EXPECT_EQ(npc.GetCombatStatisticInfo().TotalDamageFromMyself(), 0);
    EXPECT_EQ(npc.GetAiStateInfo().AiDatas().Count(), 0);
    EXPECT_EQ(npc.GetAiStateInfo().Target(), 0);
    // The slot holds a value again after the load, though a blank one, and must do so before it is
    // read.
    ASSERT_TRUE(npc.GetAiStateInfo().AiParam()[0].has_value());
    EXPECT_EQ(*npc.GetAiStateInfo().AiParam()[0], "");
    EXPECT_EQ(*npc.GetAiStateInfo().AiParam()[2], "only");
    EXPECT_EQ(*npc.GetAiStateInfo().AiParam()[7], "");
}

}  // namespace
