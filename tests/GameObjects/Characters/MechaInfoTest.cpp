// Mechas: loading from the player and robot tables, slots, mounted actors,
// item skills, the attribute pipeline, the reset of a pooled mecha and the
// view that windows read.

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "Common/DataTable/Corps/GodAsylumAttrConfigProvider.h"
#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GameObjects/Characters/UserAttrCalculator.h"
#include "GameObjects/MechaTestRows.h"
#include "GameObjects/Managers/SceneCharacters.h"

namespace {

using namespace MechaTestRows;

// Player 1 with a level-up row, player 2 with a skill list of its own;
// robots 1001 (three slots), 1002 (first fixed skill 0), 1003 (no slot
// list) and 1004 (a window position short).
void LoadMechaRows()
{
    // The Add columns hold hundredths: AddHpMax 100150 becomes a base of 1001 after truncation,
    // AddSpd 500 becomes 5 and AddCri 25 becomes 0.25. Scale, Radius, ViewRange and the times are
    // taken as written, so a number moved between the two kinds of column changes by a factor of
    // 100.
    LoadPlayers(Table({
        "Id\tName\tScale\tAiLogic\tAddHpMax\tAddRageMax\tAddEpMax\tAddAd\tAddADp\tAddSpd\tAddWalkSpd\tAddCri\t"
        "AddAttackRange\tViewRange\tPreSkillList\tFixedSkillList\tActionId\tModel\tRadius\tAvoidanceRadius\t"
        "Cross2StandTime\tCross2RunTime\tComabat2IdleTime\tCombat2IdleSkill\tIdle2CombatWeaponMoves\t"
        "IndicatorEffect\tIndicatorDis",
        "1\tWarrior\t1.5\t10004\t100150\t10000\t5000\t2000\t1000\t500\t300\t25\t1250\t20\t1001,1002\t1004\t1,2\t"
        "Hero/Warrior\t0.6\t2\t0.4\t0.2\t3\t1005\tdraw\tEffect/indicator\t12",
        "2\tRogue\t1\t10004\t50000\t0\t0\t0\t0\t0\t0\t0\t0\t15\t2001\t2002\t3\tHero/Rogue\t0.5\t1\t0.5\t0.3\t5\t0\t"
        "\t\t10",
    }));
    // Player 2 has no row here, and LoadDataOnAMechaWithSkillsAddsNone depends on that: its second
    // load must end with a null level-up row and no bonus. For player 1 the row is worth 80 hit
    // points and 4 attack at level 1.
    LoadPlayerLevelups(Table({
        "Id\tDescription\tAddHpMax\tAddAd",
        "1\tlevel one\t8000\t400",
    }));
    // Row 1001 carries an attack of 9900 that a robot load must ignore, and 1002 has skill 1106
    // behind its leading 0, which must not be picked up instead. Tidying those cells away would
    // leave the tests passing while they check less.
    LoadRobots(Table({
        "Id\tName\tAddHpMax\tAddSpd\tAddWalkSpd\tAddHeadRotateSpd\tAddBodyRotateSpd\tAddAd\tFixedSkillList\t"
        "SlotPos\tUiPos\tModel",
        "1001\tVanguard\t50000\t600\t200\t150\t120\t9900\t1104,1105\t4,5,6\t3,1,2\tRobot/Vanguard",
        "1002\tStrider\t42000\t700\t0\t0\t0\t0\t0,1106\t1,2\t2,1\tRobot/Strider",
        "1003\tHusk\t30000\t100\t0\t0\t0\t0\t1107\t\t\tRobot/Husk",
        "1004\tLopsided\t30000\t100\t0\t0\t0\t0\t\t7,8\t9\tRobot/Lopsided",
    }));
}

// Returns the ids in the list's own order, so a comparison with a vector checks the order in which
// skills were added as well as which ones are there.
std::vector<int> SkillIds(CharacterInfo& character)
{
    std::vector<int> ids;
    for (const auto& skill : character.GetSkillStateInfo().GetAllSkill())
        ids.push_back(skill->SkillId);
    return ids;
}

// Each test gets a new fixture object: m_Tables is built before SetUp loads the rows and destroyed
// after the test body, so it brackets the rows. Tests that need more rows load them in the body,
// after this setup.
class MechaInfoTest : public ::testing::Test {
protected:
    void SetUp() override { LoadMechaRows(); }

    FreshDataTables m_Tables;
};

// Follows one load from the row to the vitals: row values go to the base set, the pipeline adds
// the level-up bonus to give the actual set, and hit points and energy are filled from that. A
// late check can fail because of an earlier stage, so read the first failure first.
TEST_F(MechaInfoTest, LoadDataCopiesThePlayerRow)
{
    MechaInfo mecha(7);
    mecha.LoadData(1);
    EXPECT_TRUE(mecha.IsUser());
    EXPECT_EQ(mecha.GetLinkId(), 1);
    // The next check dereferences the pointer, so a null one has to end the test here.
    ASSERT_NE(mecha.Attributes().GetLevelupConfig(), nullptr);
    EXPECT_EQ(mecha.Attributes().GetLevelupConfig()->m_Id, 1);
    EXPECT_EQ(mecha.GetName(), "Warrior");
    EXPECT_EQ(mecha.Appearance().GetModel(), "Hero/Warrior");
    EXPECT_EQ(mecha.Behaviour().GetActionList(), (std::vector<int>{1, 2}));
    EXPECT_EQ(mecha.GetAiStateInfo().AiLogic(), 10004);
    EXPECT_FLOAT_EQ(mecha.Scale(), 1.5f);
    EXPECT_EQ(mecha.Behaviour().AvoidanceRadius(), 2);
    EXPECT_FLOAT_EQ(mecha.Behaviour().ViewRange(), 20);
    EXPECT_FLOAT_EQ(mecha.Appearance().Combat2IdleTime(), 3);
    EXPECT_EQ(mecha.Appearance().Combat2IdleSkill(), 1005);
    EXPECT_EQ(mecha.Appearance().Idle2CombatWeaponMoves(), "draw");
    EXPECT_EQ(mecha.GetIndicatorModel(), "Effect/indicator");
    EXPECT_FLOAT_EQ(mecha.IndicatorDis(), 12);
    EXPECT_FLOAT_EQ(mecha.GetRadius(), 0.6f);
    EXPECT_FLOAT_EQ(mecha.Appearance().Cross2StandTime(), 0.4f);
    EXPECT_FLOAT_EQ(mecha.Appearance().Cross2RunTime(), 0.2f);

    // The base set at reference 0 and level 0; ints truncated toward zero.
    const CharacterProperty& base = mecha.Attributes().GetBaseProperty();
    // 100150 hundredths are 1001.5 and the int property drops the half. Rounding up would give
    // 1002 here and 1082 for the hit points below.
    EXPECT_EQ(base.HpMax(), 1001);
    EXPECT_EQ(base.RageMax(), 100);
    EXPECT_EQ(base.EnergyMax(), 50);
    EXPECT_EQ(base.AttackBase(), 20);
    EXPECT_EQ(base.ADefenceBase(), 10);
    EXPECT_FLOAT_EQ(base.MoveSpeed(), 5);
    EXPECT_FLOAT_EQ(base.RunSpeed(), 5);  // the run-speed entry reads the move-speed column
    EXPECT_FLOAT_EQ(base.WalkSpeed(), 3);
    EXPECT_FLOAT_EQ(base.Critical(), 0.25f);
    EXPECT_FLOAT_EQ(base.AttackRange(), 12.5f);

    // The pipeline scales by the level-up row at the mecha's level (1 when new).
    EXPECT_EQ(mecha.Attributes().GetActualProperty().HpMax(), 1001 + 80);
    EXPECT_EQ(mecha.Attributes().GetActualProperty().AttackBase(), 20 + 4);
    // Hit points start at the actual maximum, 1001 + 80, not at the base one, so they can be
    // filled only after the pipeline has run. Rage starts at 0 although its maximum is 100.
    EXPECT_EQ(mecha.Vitals().Hp(), 1081);
    EXPECT_EQ(mecha.Vitals().Energy(), 50);
    EXPECT_EQ(mecha.Vitals().Rage(), 0);

    // The pre-skills, then the fixed skills, at level 1.
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{1001, 1002, 1004}));
    // Skills from a player row start at level 1, whereas the one from a robot row starts at 0.
    for (const auto& skill : mecha.GetSkillStateInfo().GetAllSkill())
        EXPECT_EQ(skill->SkillLevel, 1);
}

// Skills are filled in while the mecha has none, so a second load without a Reset keeps 1001, 1002
// and 1004 and ignores player 2's 2001 and 2002. The name, level-up row and maximum hit points do
// follow the new row.
TEST_F(MechaInfoTest, LoadDataOnAMechaWithSkillsAddsNone)
{
    MechaInfo mecha(7);
    mecha.LoadData(1);
    mecha.LoadData(2);
    EXPECT_EQ(mecha.GetName(), "Rogue");
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{1001, 1002, 1004}));
    EXPECT_EQ(mecha.Attributes().GetLevelupConfig(), nullptr);  // player 2 has no level-up row
    // 50000 hundredths and no level-up row: the 80 points that player 1's row added must not
    // linger.
    EXPECT_EQ(mecha.Attributes().GetActualProperty().HpMax(), 500);
}

// A failed look-up leaves the mecha half switched: it has the link id and level-up row of 9 but
// the name, base set and skills of player 2. The new link id is therefore no proof that a load
// worked.
TEST_F(MechaInfoTest, MissingPlayerRowChangesOnlyLinkAndLevelupRow)
{
    MechaInfo mecha(7);
    mecha.LoadData(2);
    // Id 9 is in the level-up table but not among the players. Without this row the level-up
    // pointer would be null before and after the load, and the test could not tell whether it had
    // been set.
    LoadPlayerLevelups(Table({"Id\tAddHpMax", "9\t100"}));
    LogCapture log;
    mecha.LoadData(9);
    EXPECT_EQ(log.CountContaining("no player row 9"), 1u);
    EXPECT_EQ(mecha.GetLinkId(), 9);
    ASSERT_NE(mecha.Attributes().GetLevelupConfig(), nullptr);
    EXPECT_EQ(mecha.Attributes().GetLevelupConfig()->m_Id, 9);
    EXPECT_EQ(mecha.GetName(), "Rogue");
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().HpMax(), 500);
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{2001, 2002}));
}

// A robot row fills less than a player row does: of the fixed skills 1104 and 1105 just the first
// is added, and the attack column is not applied.
TEST_F(MechaInfoTest, LoadRobotDataSetsSlotsSpeedsAndTheFirstFixedSkill)
{
    MechaInfo mecha(7);
    // Puts in an attack beforehand to show that the load leaves it alone. If the row's 9900 were
    // applied, the base would read 99 instead of 33.
    mecha.Attributes().GetBaseProperty().SetAttackBase(OT_Absolute, 33);
    mecha.LoadRobotData(1001);
    EXPECT_EQ(mecha.RobotId(), 1001);
    EXPECT_EQ(mecha.GetLinkId(), 1001);
    EXPECT_EQ(mecha.Appearance().GetModel(), "Robot/Vanguard");
    EXPECT_EQ(mecha.SlotCount(), 3);
    EXPECT_EQ(mecha.GetSlotPos(0), 4);
    EXPECT_EQ(mecha.GetSlotPos(2), 6);
    EXPECT_EQ(mecha.GetSlotUIPos(0), 3);
    EXPECT_EQ(mecha.GetSlotUIPos(2), 2);

    const CharacterProperty& base = mecha.Attributes().GetBaseProperty();
    EXPECT_EQ(base.HpMax(), 500);
    EXPECT_FLOAT_EQ(base.MoveSpeed(), 6);
    EXPECT_FLOAT_EQ(base.WalkSpeed(), 2);
    EXPECT_FLOAT_EQ(base.RunSpeed(), 6);
    EXPECT_FLOAT_EQ(base.HeadRotateSpeed(), 1.5f);
    EXPECT_FLOAT_EQ(base.BodyRoateSpeed(), 1.2f);
    EXPECT_EQ(base.AttackBase(), 33);  // the robot row sets no attack
    EXPECT_EQ(mecha.Vitals().Hp(), mecha.Attributes().GetActualProperty().HpMax());
    // Pins the number as well, since the check above would also pass if both sides were wrong in
    // the same way.
    EXPECT_EQ(mecha.Vitals().Hp(), 500);

    ASSERT_EQ(SkillIds(mecha), (std::vector<int>{1104}));
    EXPECT_EQ(mecha.GetSkillStateInfo().GetAllSkill()[0]->SkillLevel, 0);
}

// The answer 1 is a fallback and not an error mark: slot 1 of robot 1001 has a real window
// position of 1. Code that must tell the two apart has to compare the slot with SlotCount first.
TEST_F(MechaInfoTest, SlotLookUpsOutsideTheSlotsAnswerOne)
{
    MechaInfo mecha(7);
    // Before a load there are no slots, so even slot 0 lies outside them.
    for (int slot : {-1, 0, 3})
        EXPECT_EQ(mecha.GetSlotPos(slot), 1) << "before loading, slot " << slot;
    mecha.LoadRobotData(1001);
    struct Case {
        int slot;
        int pos;
        int uiPos;
    };
    // Row 1001 lists positions 4,5,6 and window positions 3,1,2. Slots -1 and 3 are the nearest
    // ones outside that range on either side.
    const Case cases[] = {{-1, 1, 1}, {0, 4, 3}, {1, 5, 1}, {2, 6, 2}, {3, 1, 1}, {100, 1, 1}};
    for (const Case& c : cases) {
        EXPECT_EQ(mecha.GetSlotPos(c.slot), c.pos) << c.slot;
        EXPECT_EQ(mecha.GetSlotUIPos(c.slot), c.uiPos) << c.slot;
    }
}

// The first entry alone decides: a 0 there means no skill, and the load does not move on to 1106.
// The slots of the row are still set.
TEST_F(MechaInfoTest, RobotRowWithFirstFixedSkillZeroAddsNoSkill)
{
    MechaInfo mecha(7);
    mecha.LoadRobotData(1002);
    EXPECT_TRUE(mecha.GetSkillStateInfo().GetAllSkill().empty());
    EXPECT_EQ(mecha.SlotCount(), 2);
}

// Unlike LoadData with a missing player, a missing robot row leaves the link id alone too, so the
// mecha stays robot 1001 in all that is checked here.
TEST_F(MechaInfoTest, MissingRobotRowKeepsWhatTheMechaHad)
{
    MechaInfo mecha(7);
    mecha.LoadRobotData(1001);
    LogCapture log;
    mecha.LoadRobotData(4242);
    EXPECT_EQ(log.CountContaining("no robot row 4242"), 1u);
    EXPECT_EQ(mecha.RobotId(), 1001);
    EXPECT_EQ(mecha.GetLinkId(), 1001);
    EXPECT_EQ(mecha.Appearance().GetModel(), "Robot/Vanguard");
    EXPECT_EQ(mecha.SlotCount(), 3);
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().HpMax(), 500);
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{1104}));
}

// A blank slot cell logs a message and skips just the slot step. A mecha that already had slots
// ends up as robot 1003 with the slot positions of 1001, so callers who want neither must Reset
// between the loads.
TEST_F(MechaInfoTest, RobotRowWithoutSlotsKeepsTheSlotsAndLoadsTheRest)
{
    MechaInfo mecha(7);
    mecha.LoadRobotData(1001);
    LogCapture log;
    mecha.LoadRobotData(1003);
    EXPECT_EQ(log.CountContaining("robot row 1003 lists no slot positions"), 1u);
    EXPECT_EQ(mecha.SlotCount(), 3);
    EXPECT_EQ(mecha.GetSlotPos(1), 5);
    EXPECT_EQ(mecha.RobotId(), 1003);
    EXPECT_EQ(mecha.Appearance().GetModel(), "Robot/Husk");
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().HpMax(), 300);

    // On a new mecha there are no earlier slots to keep, so the same row leaves it with none and
    // the look-up falls back to 1.
    MechaInfo fresh(8);
    fresh.LoadRobotData(1003);
    EXPECT_EQ(fresh.SlotCount(), 0);
    EXPECT_EQ(fresh.GetSlotPos(0), 1);
}

// The slot count follows the list of slot positions, here 7,8, and not the shorter window list,
// here 9. Slot 1 therefore exists with position 8, while its window position falls back to 1
// instead of being read past the end of the list.
TEST_F(MechaInfoTest, WindowPositionListShorterThanTheSlots)
{
    MechaInfo mecha(7);
    LogCapture log;
    mecha.LoadRobotData(1004);
    EXPECT_EQ(log.CountContaining("2 slot positions but 1 window positions"), 1u);
    EXPECT_EQ(mecha.SlotCount(), 2);
    EXPECT_EQ(mecha.GetSlotPos(1), 8);
    EXPECT_EQ(mecha.GetSlotUIPos(0), 9);
    EXPECT_EQ(mecha.GetSlotUIPos(1), 1);
}

// The mecha points at the two actors, which are members declared before it. Members are destroyed
// in reverse order, so the mecha goes first, while its actors are still alive; keep m_Mecha last.
class MountedActorsTest : public MechaInfoTest {
protected:
    MountedActorsTest()
    {
        // The slots differ, 0 and 1, but both actors share window slot 2, which gives the look-up
        // by window slot a tie to settle.
        m_Left.SetSlot(0);
        m_Left.SetUISlot(2);
        m_Right.SetSlot(1);
        m_Right.SetUISlot(2);
        m_Mecha.SetEquipmentInfo({&m_Left, &m_Right});
    }

    EquipmentInfo m_Left{40000};
    EquipmentInfo m_Right{40001};
    MechaInfo m_Mecha{7};
};

// The three look-ups go by place in the list, by slot and by window slot. A key without a match
// gives null, and so do the indexes -1 and 2 just outside the list.
TEST_F(MountedActorsTest, LookUpsByIndexSlotAndWindowSlot)
{
    EXPECT_EQ(m_Mecha.EquipCount(), 2);
    EXPECT_EQ(m_Mecha.GetEquipByIndex(0), &m_Left);
    EXPECT_EQ(m_Mecha.GetEquipByIndex(1), &m_Right);
    EXPECT_EQ(m_Mecha.GetEquipByIndex(2), nullptr);
    EXPECT_EQ(m_Mecha.GetEquipByIndex(-1), nullptr);
    EXPECT_EQ(m_Mecha.GetEquipmentInfo(1), &m_Right);
    EXPECT_EQ(m_Mecha.GetEquipmentInfo(5), nullptr);
    EXPECT_EQ(m_Mecha.GetEquipmentInfoByUISlot(2), &m_Left);  // the first that matches
    EXPECT_EQ(m_Mecha.GetEquipmentInfoByUISlot(0), nullptr);

    // Index 0 and slot 0 both matched before this call. The actors belong to the fixture and live
    // on; the mecha merely lets go of them.
    m_Mecha.ResetEquip();
    EXPECT_EQ(m_Mecha.EquipCount(), 0);
    EXPECT_EQ(m_Mecha.GetEquipByIndex(0), nullptr);
    EXPECT_EQ(m_Mecha.GetEquipmentInfo(0), nullptr);
}

// The mecha passes its target and AI flags on to the actors mounted at the time of the call, so a
// caller sets them once on the mecha.
TEST_F(MountedActorsTest, TargetAndAiReachEveryMountedActor)
{
    m_Mecha.SetTarget(55);
    // The casts give the braced list one element type. MechaInfo and EquipmentInfo pointers side
    // by side would not deduce to one, and the loop would not compile.
    for (const CharacterInfo* c : {static_cast<CharacterInfo*>(&m_Mecha), static_cast<CharacterInfo*>(&m_Left),
                                   static_cast<CharacterInfo*>(&m_Right)}) {
        EXPECT_EQ(c->TargetId(), 55) << c->GetId();
    }
    m_Mecha.SetIsAI(true, 9001);
    for (const CharacterInfo* c : {static_cast<CharacterInfo*>(&m_Mecha), static_cast<CharacterInfo*>(&m_Left),
                                   static_cast<CharacterInfo*>(&m_Right)}) {
        EXPECT_TRUE(c->Behaviour().IsAI()) << c->GetId();
        EXPECT_EQ(c->Behaviour().AiOwnerGuid(), 9001u) << c->GetId();
    }
    // Switching the AI off has to reach the mounted actors as well, or they would go on acting for
    // the old owner.
    m_Mecha.SetIsAI(false, 0);
    EXPECT_FALSE(m_Right.Behaviour().IsAI());
}

// The call logs one warning and returns with both actors still mounted, so an unchanged EquipCount
// is how a caller can notice that nothing was removed.
TEST_F(MountedActorsTest, RemovalWithoutAnEquipmentManagerKeepsTheList)
{
    LogCapture log;
    SceneCharacters::RemvoeALlEquipment(m_Mecha);
    EXPECT_EQ(m_Mecha.EquipCount(), 2);
    EXPECT_EQ(log.Texts(Log_Type::LT_Warn).size(), 1u);
}

// The character takes ownership of the impact. The returned pointer is for reading and setting
// flags and holds only as long as the character keeps the impact.
ImpactInfo* AddImpact(CharacterInfo& c, int id, bool isItem)
{
    auto impact = std::make_unique<ImpactInfo>();
    impact->m_ImpactId = id;
    impact->m_IsItemImpact = isItem;
    return c.GetSkillStateInfo().AddImpact(std::move(impact));
}

// The item flag is set after adding, as the constructor used here takes just the id and the level.
// The character owns the skill, and the pointer is good until it is removed.
SkillInfo* AddSkill(CharacterInfo& c, int id, bool isItem)
{
    SkillInfo* skill = c.GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(id, 1));
    skill->IsItemSkill = isItem;
    return skill;
}

// An ordinary skill and impact must be neither removed nor marked. The marks are checked
// separately because an entry can be marked and still be in the list.
TEST_F(MechaInfoTest, RefreshItemSkillsWithoutItemsChangesNothing)
{
    MechaInfo mecha(7);
    AddSkill(mecha, 1, false);
    ImpactInfo* impact = AddImpact(mecha, 10, false);
    mecha.RefreshItemSkills();
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{1}));
    EXPECT_FALSE(mecha.GetSkillStateInfo().GetAllSkill()[0]->IsMarkToRemove);
    EXPECT_FALSE(impact->m_IsMarkToRemove);
}

// Item skills leave the list at once, while item impacts stay in it with a mark, so the two kinds
// need different checks.
TEST_F(MechaInfoTest, RefreshItemSkillsRemovesItemSkillsAndHandsOnItemImpacts)
{
    MechaInfo mecha(7);
    AddSkill(mecha, 1, false);
    // The item skills 2 and 3 stand side by side: a removal loop that moved on one place after
    // erasing 2 would step over 3 and leave it behind.
    AddSkill(mecha, 2, true);
    AddSkill(mecha, 3, true);
    ImpactInfo* plain = AddImpact(mecha, 10, false);
    ImpactInfo* item = AddImpact(mecha, 11, true);
    ImpactInfo* other = AddImpact(mecha, 12, true);

    // Without a stop callback the impacts are only marked.
    mecha.RefreshItemSkills();
    EXPECT_EQ(SkillIds(mecha), (std::vector<int>{1}));
    // The mecha still holds all three impacts, which is what keeps the pointers read below valid.
    EXPECT_EQ(mecha.GetSkillStateInfo().GetAllImpact().size(), 3u);
    EXPECT_FALSE(plain->m_IsMarkToRemove);
    EXPECT_TRUE(item->m_IsMarkToRemove);
    EXPECT_TRUE(other->m_IsMarkToRemove);

    std::vector<int> stopped;
    int sentToSelf = 0;
    mecha.RefreshItemSkills(MyAction<int>([&](int) { ++sentToSelf; }),
                            MyAction<int>([&](int id) { stopped.push_back(id); }));
    // The second callback gets the item impacts in list order, although the first refresh had
    // already marked both. The first callback is not called in this case.
    EXPECT_EQ(stopped, (std::vector<int>{11, 12}));
    EXPECT_EQ(sentToSelf, 0);
}

// 1001 x 0.5 is 500.5 and 301 x 0.25 is 75.25, both truncated. The coefficients act on the actual
// set and leave the base at 1001, so running Calc again does not shrink the maximum twice.
TEST_F(MechaInfoTest, PipelineAppliesTheRoomsCoefficients)
{
    MechaInfo mecha(7);
    mecha.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 1001);
    mecha.Attributes().GetBaseProperty().SetEnergyMax(OT_Absolute, 301);
    mecha.Attributes().SetHpMaxCoefficient(0.5f);
    mecha.Attributes().SetEnergyMaxCoefficient(0.25f);
    UserAttrCalculator::Calc(mecha);
    EXPECT_EQ(mecha.Attributes().GetActualProperty().HpMax(), 500);
    EXPECT_EQ(mecha.Attributes().GetActualProperty().EnergyMax(), 75);
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().HpMax(), 1001);
}

// Rows add up: corps level 3 takes the rows that require 1 and 3. The attack of row 2 is a bonus
// per level, 2 a level, which is 10 for this mecha at level 5. If row 3 were read, corps level 1
// would give 1110 attack instead of 110.
TEST_F(MechaInfoTest, PipelineAddsTheCorpsRowsOfTheCorpsLevel)
{
    Load(GodAsylumAttrConfigProvider::Instance(),
         Table({
             "Id\tRequiredCorpsLevel\tAddAd\tAddHpMax", "1\t1\t1000\t0", "2\t3\t2000000200\t5000",
             "3\t1\t100000\t100000",  // the last row is never read
         }));
    MechaInfo mecha(7);
    mecha.SetLevel(5);
    mecha.Attributes().GetBaseProperty().SetAttackBase(OT_Absolute, 100);
    mecha.Attributes().GetBaseProperty().SetHpMax(OT_Absolute, 1000);
    mecha.Attributes().SetHpMaxCoefficient(0.5f);

    struct Case {
        int corpsLevel;
        int attack;
        int hpMax;
    };
    // The corps bonus goes in before the coefficient: (1000 + 50) x 0.5 is 525, while the other
    // order would give 550.
    const Case cases[] = {{0, 100, 500}, {1, 110, 500}, {3, 110 + 10, (1000 + 50) / 2}};
    for (const Case& c : cases) {
        mecha.SetCorpsLevel(c.corpsLevel);
        EXPECT_TRUE(mecha.CorpsLevelChanged());
        // Lowered by hand so that the next SetCorpsLevel has to raise it again.
        mecha.SetCorpsLevelChanged(false);
        // Calc starts from the base set each time. If it built on its last result, the third case
        // would count row 1 twice and give 130 attack.
        UserAttrCalculator::Calc(mecha);
        EXPECT_EQ(mecha.Attributes().GetActualProperty().AttackBase(), c.attack) << c.corpsLevel;
        EXPECT_EQ(mecha.Attributes().GetActualProperty().HpMax(), c.hpMax) << c.corpsLevel;
    }
}

// Both loads run first, so there is player data and robot data to clear. State added to a mecha
// needs a value unlike its reset value before the Reset and a check after it, or a leftover goes
// unnoticed.
TEST_F(MechaInfoTest, ResetLeavesNothingOfTheLastOwner)
{
    MechaInfo mecha(7);
    mecha.LoadData(1);
    mecha.LoadRobotData(1001);
    EquipmentInfo equip(40000);
    mecha.SetEquipmentInfo({&equip});
    mecha.SetNickName("Ace");
    mecha.SetGuid(123);
    mecha.SetCorpsName("Wolves");
    mecha.SetCorpsIconIndex(4);
    mecha.SetCorpsLevel(6);
    mecha.SetCustomData(std::any(42));
    mecha.SetMaxAttackRange(30);
    mecha.SetPartnerId(5);
    mecha.SetLastSummonPartnerTime(9000);
    mecha.SetTarget(3);
    mecha.SetIsAI(true, 77);
    mecha.Attributes().SetHpMaxCoefficient(0.5f);
    mecha.GetAiStateInfo().SetTarget(3);
    mecha.GetAiStateInfo().ChangeToState(2);
    mecha.GetCombatStatisticInfo().AddKillMechaCount(2);
    mecha.GetCombatStatisticInfo().SetTime(30);
    mecha.GetMovementStateInfo().SetPosition(5, 0, 5);
    AddImpact(mecha, 10, false);
    mecha.StateFlags().AddStoryFlag(4);

    mecha.Reset();
    EXPECT_TRUE(mecha.GetSkillStateInfo().GetAllSkill().empty());
    EXPECT_TRUE(mecha.GetSkillStateInfo().GetAllImpact().empty());
    EXPECT_EQ(mecha.EquipCount(), 0);
    EXPECT_EQ(mecha.GetEquipByIndex(0), nullptr);
    EXPECT_EQ(mecha.GetNickName(), "");
    EXPECT_EQ(mecha.Guid(), 0u);
    EXPECT_EQ(mecha.GetCorpsName(), "");
    EXPECT_EQ(mecha.GetCorpsIconIndex(), 0);
    EXPECT_EQ(mecha.CorpsLevel(), 0);
    EXPECT_FALSE(mecha.CorpsLevelChanged());
    EXPECT_FALSE(mecha.CustomData().has_value());
    EXPECT_EQ(mecha.MaxAttackRange(), 0);
    EXPECT_EQ(mecha.PartnerId(), 0);
    EXPECT_EQ(mecha.LastSummonPartnerTime(), 0);
    // The mecha's own target goes back to -1 but the one in its AI state to 0, so the two need
    // different tests for no target.
    EXPECT_EQ(mecha.TargetId(), -1);
    EXPECT_FALSE(mecha.Behaviour().IsAI());
    EXPECT_EQ(mecha.Behaviour().AiOwnerGuid(), 0u);
    // The neutral value is 1; a coefficient reset to 0 would wipe out the next owner's maximum.
    EXPECT_FLOAT_EQ(mecha.Attributes().HpMaxCoefficient(), 1);
    EXPECT_EQ(mecha.GetAiStateInfo().Target(), 0);
    EXPECT_EQ(mecha.GetAiStateInfo().CurState(), 0);
    EXPECT_EQ(mecha.GetAiStateInfo().AiLogic(), 0);
    EXPECT_EQ(mecha.GetCombatStatisticInfo().KillMechaCount(), 0);
    EXPECT_FLOAT_EQ(mecha.GetCombatStatisticInfo().Time(), 0);
    EXPECT_FLOAT_EQ(mecha.GetMovementStateInfo().GetPosition3D().X, 0);
    EXPECT_FLOAT_EQ(mecha.GetMovementStateInfo().GetPosition3D().Z, 0);
    EXPECT_FALSE(mecha.StateFlags().IsHaveStoryFlag(4));
    EXPECT_EQ(mecha.SlotCount(), 0);
    EXPECT_EQ(mecha.GetSlotPos(0), 1);
    EXPECT_EQ(mecha.RobotId(), 0);
    EXPECT_EQ(mecha.GetName(), "");
    EXPECT_EQ(mecha.Attributes().GetLevelupConfig(), nullptr);
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().HpMax(), 0);
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().AttackBase(), 0);
    EXPECT_FLOAT_EQ(mecha.Scale(), 1);
    EXPECT_EQ(mecha.GetIndicatorModel(), MechaInfo::c_DefaultIndicatorEffect);
    EXPECT_EQ(mecha.GetShape(), nullptr);

    // Reset has to publish by itself, as nothing here calls PublishWindowView. Clearing just the
    // live fields would leave the last owner's name on show in windows.
    const MechaInfo::WindowView view = mecha.GetWindowView();
    EXPECT_EQ(view.Name, "");
    EXPECT_EQ(view.NickName, "");
    EXPECT_EQ(view.ActualProperty.HpMax(), 0);

    // A robot loaded after the reset takes only what its row gives.
    mecha.LoadRobotData(1002);
    EXPECT_TRUE(mecha.GetSkillStateInfo().GetAllSkill().empty());
    // A robot load sets no attack, so anything left of player 1's 20 would show here.
    EXPECT_EQ(mecha.Attributes().GetBaseProperty().AttackBase(), 0);
    // 42000 hundredths at a coefficient of 1; a kept coefficient of 0.5 would give 210.
    EXPECT_EQ(mecha.Attributes().GetActualProperty().HpMax(), 420);
}

// LoadData and SetNickName publish by themselves, but SetLevel does not, so its value waits for
// PublishWindowView. Code that sets such a field for windows to see must publish afterwards.
TEST_F(MechaInfoTest, WindowViewFollowsLoadsAndNickname)
{
    MechaInfo mecha(7);
    EXPECT_EQ(mecha.GetWindowView().Name, "");
    mecha.LoadData(1);
    mecha.SetNickName("Ace");
    MechaInfo::WindowView view = mecha.GetWindowView();
    EXPECT_EQ(view.Name, "Warrior");
    EXPECT_EQ(view.NickName, "Ace");
    EXPECT_EQ(view.Level, 1);
    EXPECT_EQ(view.Vip, 0);
    EXPECT_EQ(view.ActualProperty.HpMax(), 1081);

    // A change is seen once it is published.
    mecha.SetLevel(3);
    EXPECT_EQ(mecha.GetWindowView().Level, 1);
    mecha.PublishWindowView();
    EXPECT_EQ(mecha.GetWindowView().Level, 3);
}

}

// A positive range is used as it stands, while a blank, zero or negative one gives way to the
// default. It needs none of the fixture's rows, so it is a plain test with tables of its own.
TEST(MechaInfoViewRange, ARobotSeesAsFarAsItsRowSaysOrTheDefault)
{
    FreshDataTables tables;
    MechaTestRows::LoadRobots(MechaTestRows::Table({
        "Id\tName\tViewRange\tSlotPos\tUiPos\tModel",
        "1\tKeen\t18.5\t1\t1\tRobot/Keen",
        "2\tBlank\t\t1\t1\tRobot/Blank",
        "3\tZero\t0\t1\t1\tRobot/Zero",
        "4\tNegative\t-3\t1\t1\tRobot/Negative",
    }));
    const struct {
        int RobotId;
        float ViewRange;
    } cases[] = {{1, 18.5f},
                 {2, MechaInfo::c_DefaultRobotViewRange},
                 {3, MechaInfo::c_DefaultRobotViewRange},
                 {4, MechaInfo::c_DefaultRobotViewRange}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.RobotId);
        // A new mecha for each row keeps the range of one case from hiding a load that set nothing
        // in the next.
        MechaInfo mecha(10 + c.RobotId);
        mecha.LoadRobotData(c.RobotId);
        EXPECT_FLOAT_EQ(mecha.Behaviour().ViewRange(), c.ViewRange);
    }
    // A table without the column, and a mecha loaded again from a row that
    // gives none after one that did.
    MechaInfo reloaded(20);
    // This load leaves 18.5 behind, so a second load that merely skipped the absent column would
    // be caught with the old value.
    reloaded.LoadRobotData(1);
    ResetAllDataTables();
    MechaTestRows::LoadRobots(MechaTestRows::Table({"Id\tName\tSlotPos\tUiPos\tModel", "1\tKeen\t1\t1\tRobot/Keen"}));
    reloaded.LoadRobotData(1);
    EXPECT_FLOAT_EQ(reloaded.Behaviour().ViewRange(), MechaInfo::c_DefaultRobotViewRange);
    // Pins the number itself, since the checks above would follow any change of the constant.
    EXPECT_FLOAT_EQ(MechaInfo::c_DefaultRobotViewRange, 20.0f);
}
