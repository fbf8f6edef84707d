// Weapon actors: loading from the equipment row, the magazine, reload and
// refill timelines, change flags and the reset a pool hands out.

#include <gtest/gtest.h>

#include <string>

#include "Common/Support/FreshDataTables.h"
#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/EquipmentInfo.h"
#include "GameObjects/MechaTestRows.h"

namespace {

using namespace MechaTestRows;

// Gives each test fresh data tables with two weapons: 3001, a magazine of 3 with a 2 s reload, and
// 3003, an auto-loader of 10. The tables are a member, so they are ready before SetUp fills them.
class EquipmentInfoTest : public ::testing::Test {
protected:
    void SetUp() override { LoadTwoWeapons(); }

    // An actor of the given row at level 4, as the manager loads it.
    static EquipmentInfo& Loaded(EquipmentInfo& equip, int resId)
    {
        // The level must be set before loading, because LoadData works out the per-level
        // attributes from it.
        equip.SetLevel(4);
        equip.LoadData(resId);
        return equip;
    }

    FreshDataTables m_Tables;
};

TEST_F(EquipmentInfoTest, LoadCopiesTheRowAndTheItemModel)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3001);
    EXPECT_EQ(equip.GetLinkId(), 3001);
    EXPECT_EQ(equip.Appearance().GetModel(), "Weapon/Rifle");
    EXPECT_EQ(equip.GetName(), "Rifle");
    EXPECT_EQ(equip.MaxBullet(), 3);
    EXPECT_EQ(equip.GetCurBullet(), 3);
    EXPECT_EQ(equip.CurBullet(), 3);
    EXPECT_FALSE(equip.AutoLoad());
    EXPECT_FLOAT_EQ(equip.ReloadDuration(), 2);
    EXPECT_EQ(equip.ReloadType(), 1);
    EXPECT_EQ(equip.AttackType(), 4);
    EXPECT_FLOAT_EQ(equip.GetRotateY(), 45);
    EXPECT_FLOAT_EQ(equip.GetRotateX(), 15);
    EXPECT_EQ(equip.GetIcon(), 7);
    EXPECT_TRUE(equip.IsUser());

    // Loading gives the actor one skill, taken from the equipment row, and the skill carries the
    // attack type of the weapon.
    const auto& skills = equip.GetSkillStateInfo().GetAllSkill();
    ASSERT_EQ(skills.size(), 1u);
    EXPECT_EQ(skills[0]->SkillId, 1001);
    EXPECT_EQ(skills[0]->SkillLevel, 0);
    EXPECT_EQ(skills[0]->attackType, 4);

    // Both sets have the value right after loading, with no separate update of the actual set.
    EXPECT_EQ(equip.Attributes().GetBaseProperty().AttackBase(), 15);
    EXPECT_EQ(equip.Attributes().GetActualProperty().AttackBase(), 15);
    EXPECT_FLOAT_EQ(equip.GetAttackRange(), 50);
    // (50 x 0.1 + 5) squared.
    EXPECT_FLOAT_EQ(equip.FixedAtkRange(), 100);

    // An equipment actor never dies.
    equip.Vitals().SetHp(OT_Absolute, 0);
    EXPECT_FALSE(equip.Vitals().IsDead());
}

TEST_F(EquipmentInfoTest, PerLevelAttributesUseTheActorsLevel)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3003);
    EXPECT_EQ(equip.Attributes().GetBaseProperty().AttackBase(), 2);  // 0.5 per level at level 4
    EXPECT_FLOAT_EQ(equip.FixedAtkRange(), 49);          // (20 x 0.1 + 5) squared
    EXPECT_TRUE(equip.AutoLoad());
}

// The item table knows 3999 but the equipment table does not. Link id and model are still filled
// from the item, while skill and magazine stay empty and the log names the row once.
TEST_F(EquipmentInfoTest, MissingEquipmentRowLoadsNoWeapon)
{
    LoadItems(Table({"ItemId\tModel", "3999\tWeapon/Ghost"}));
    LogCapture log;
    EquipmentInfo equip(40000);
    equip.LoadData(3999);
    EXPECT_EQ(equip.GetLinkId(), 3999);
    EXPECT_EQ(equip.Appearance().GetModel(), "Weapon/Ghost");
    EXPECT_TRUE(equip.GetSkillStateInfo().GetAllSkill().empty());
    EXPECT_EQ(equip.MaxBullet(), 0);
    EXPECT_EQ(log.CountContaining("no equipment row 3999"), 1u);
}

// Shots at 1, 1.5 and 3 take the magazine from 3 to 0. The last one starts both the reload and the
// refill, so the 2 s count from 3 and not from the first shot.
TEST_F(EquipmentInfoTest, MagazineOfThreeReloadsAfterTheThirdShot)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3001);
    EXPECT_TRUE(equip.Shot(1));
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_SetBullet));
    EXPECT_FALSE(equip.HasFlag(EquipmentInfo::Equip_Flag_Reload));
    EXPECT_TRUE(equip.Shot(1.5f));
    EXPECT_EQ(equip.GetCurBullet(), 1);
    EXPECT_TRUE(equip.Shot(3));
    EXPECT_TRUE(equip.InReLoad());
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_Reload));
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_AddBullet));
    EXPECT_FLOAT_EQ(equip.ReloadStartTime(), 3);
    // Refused because the reload is running, only 0.1 s after it began.
    EXPECT_FALSE(equip.Shot(3.1f));

    // Exactly the duration is not enough: the reload ends strictly after it.
    equip.OnTick(5);
    EXPECT_TRUE(equip.InReLoad());
    EXPECT_FALSE(equip.Shot(5));
    EXPECT_FALSE(equip.HasFlag(EquipmentInfo::Equip_Flag_ReloadOver));

    // 2.25 s have passed, more than the duration of 2. The tick ends the reload, raises the flag
    // for it, and the magazine is full again.
    equip.OnTick(5.25f);
    EXPECT_FALSE(equip.InReLoad());
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_ReloadOver));
    EXPECT_FALSE(equip.IsAddBulletStart());
    EXPECT_EQ(equip.GetCurBullet(), 3);
    EXPECT_TRUE(equip.Shot(5.5f));
}

// ServerShot takes a bullet without starting a reload. That leaves an empty magazine with no
// reload running, and a further Shot is refused without starting one either.
TEST_F(EquipmentInfoTest, EmptyMagazineRefusesAShot)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3001);
    equip.ServerShot();
    equip.ServerShot();
    equip.ServerShot();
    EXPECT_EQ(equip.GetCurBullet(), 0);
    EXPECT_FALSE(equip.Shot(1));
    EXPECT_FALSE(equip.InReLoad());
}

TEST_F(EquipmentInfoTest, AutoLoaderRefillsAfterEachShotWithoutReload)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3003);
    EXPECT_TRUE(equip.Shot(1));
    EXPECT_EQ(equip.GetCurBullet(), 9);
    EXPECT_TRUE(equip.IsAddBulletStart());
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_AddBullet));
    EXPECT_FALSE(equip.HasFlag(EquipmentInfo::Equip_Flag_Reload));
    EXPECT_FALSE(equip.InReLoad());

    // 0.1 s gives 0.5 of a bullet. The count of 9.5 reads as 9, and the refill goes on.
    equip.OnTick(1.1f);  // half a bullet back
    EXPECT_EQ(equip.GetCurBullet(), 9);
    EXPECT_TRUE(equip.IsAddBulletStart());

    equip.OnTick(1.2f);  // 0.2 s x 10 / 2 s: one bullet, the magazine is full
    EXPECT_EQ(equip.GetCurBullet(), 10);
    EXPECT_EQ(equip.CurBullet(), 10);
    EXPECT_FALSE(equip.IsAddBulletStart());

    // Reloading by hand does nothing on an auto-loader.
    equip.DoReload(2);
    EXPECT_FALSE(equip.InReLoad());
}

// The second shot and the explicit start must both leave the start time at 1. Counted from 1.05,
// the tick at 1.4 would give only 1.75 bullets on top of 8, and the count would read 9 instead of
// 10.
TEST_F(EquipmentInfoTest, RunningRefillIsNotRestarted)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3003);
    EXPECT_TRUE(equip.Shot(1));
    EXPECT_TRUE(equip.Shot(1.05f));
    equip.StartAddBullt(1.5f);
    equip.OnTick(1.3f);  // from the first shot: 0.3 s give 1.5 bullets on 8
    EXPECT_EQ(equip.GetCurBullet(), 9);
    equip.OnTick(1.4f);  // 2 bullets: full
    EXPECT_EQ(equip.GetCurBullet(), 10);
}

// With a duration of 0 there is no rate to work out, so the first tick fills the magazine at once,
// even at the time of the shot itself.
TEST_F(EquipmentInfoTest, ZeroReloadDurationFillsAtTheFirstTick)
{
    LoadEquips(Table({
        "EquipId\tSkillId\tMaxCapacity\tAutoLoad\tReloadDuration",
        "4001\t1\t10\ttrue\t0",
        "4002\t1\t1\tfalse\t0",
    }));
    EquipmentInfo autoLoader(40000);
    autoLoader.LoadData(4001);
    EXPECT_TRUE(autoLoader.Shot(1));
    autoLoader.OnTick(1);  // no time has passed, and no division by the duration
    EXPECT_EQ(autoLoader.GetCurBullet(), 10);
    EXPECT_EQ(autoLoader.CurBullet(), 10);
    EXPECT_FALSE(autoLoader.IsAddBulletStart());

    // One shot empties a magazine of 1 and starts a reload. The tick at the same moment brings the
    // bullet back, yet the reload state needs a later tick to end, so the weapon can fire only
    // after 1.01.
    EquipmentInfo single(40001);
    single.LoadData(4002);
    EXPECT_TRUE(single.Shot(1));
    EXPECT_TRUE(single.InReLoad());
    single.OnTick(1);
    EXPECT_EQ(single.GetCurBullet(), 1);
    EXPECT_TRUE(single.InReLoad());  // ends strictly after 0 s
    single.OnTick(1.01f);
    EXPECT_FALSE(single.InReLoad());
    EXPECT_TRUE(single.Shot(1.02f));
}

// A negative duration is read as 0 and logged once, so the weapon then behaves like one that fills
// at the first tick.
TEST_F(EquipmentInfoTest, ReloadDurationThatIsNoTimeReadsZero)
{
    LoadEquips(Table({
        "EquipId\tSkillId\tMaxCapacity\tAutoLoad\tReloadDuration",
        "4003\t1\t4\ttrue\t-3",
    }));
    LogCapture log;
    EquipmentInfo equip(40000);
    equip.LoadData(4003);
    EXPECT_FLOAT_EQ(equip.ReloadDuration(), 0);
    EXPECT_EQ(log.CountContaining("equipment row 4003: reload duration"), 1u);
    EXPECT_TRUE(equip.Shot(1));
    equip.OnTick(0.5f);  // a clock that went back still fills, never a negative count
    EXPECT_EQ(equip.GetCurBullet(), 4);
}

// SetBullet alone is up, yet a mask that also names ReloadOver matches. To test several flags for
// all being set, each needs its own call.
TEST_F(EquipmentInfoTest, FlagsAreTestedByAnyBitAndClearedByToggling)
{
    EquipmentInfo equip(40000);
    equip.SetFlag(EquipmentInfo::Equip_Flag_SetBullet);
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_SetBullet | EquipmentInfo::Equip_Flag_ReloadOver));
    equip.ClearFlag(EquipmentInfo::Equip_Flag_SetBullet);
    EXPECT_FALSE(equip.HasFlag(EquipmentInfo::Equip_Flag_SetBullet));
    // Clearing a bit that is not set sets it: the world clears only flags it saw set.
    equip.ClearFlag(EquipmentInfo::Equip_Flag_SetBullet);
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_SetBullet));
}

TEST_F(EquipmentInfoTest, ResetClearsOnlyTheReloadState)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3001);
    // Three shots empty the magazine, which is what starts the reload that the reset has to clear.
    equip.Shot(1);
    equip.Shot(1);
    equip.Shot(1);
    ASSERT_TRUE(equip.InReLoad());
    // Only the reload state and its start time go. The skill, the running refill and the raised
    // flags stay, so Reset alone does not make an actor ready for another owner.
    equip.Reset();
    EXPECT_FALSE(equip.InReLoad());
    EXPECT_FLOAT_EQ(equip.ReloadStartTime(), 0);
    EXPECT_EQ(equip.GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_TRUE(equip.IsAddBulletStart());
    EXPECT_TRUE(equip.HasFlag(EquipmentInfo::Equip_Flag_Reload));
}

// Fills the slots, target, AI, statistics and reload state first, so that each check after the
// reset would catch a value that was left behind.
TEST_F(EquipmentInfoTest, ResetForReuseLeavesNothingOfTheLastUse)
{
    EquipmentInfo equip(40000);
    Loaded(equip, 3001);
    equip.SetSlot(2);
    equip.SetSlotPos(3);
    equip.SetUISlot(4);
    equip.SetTargetId(77);
    equip.Behaviour().SetAiFlags(true, 99);
    equip.SetCanTarget(true);
    equip.SetReloadTime(1234);
    equip.GetCombatStatisticInfo().AddTotalDamageToMyself(50);
    equip.GetCombatStatisticInfo().SetTime(12);
    // Emptying the magazine starts reload and refill and raises their flags, which gives the reset
    // something to clear.
    equip.Shot(1);
    equip.Shot(1);
    equip.Shot(1);

    equip.ResetForReuse();
    EXPECT_TRUE(equip.GetSkillStateInfo().GetAllSkill().empty());
    EXPECT_EQ(equip.GetSlot(), 0);
    EXPECT_EQ(equip.GetSlotPos(), 0);
    EXPECT_EQ(equip.GetUISlot(), 0);
    EXPECT_EQ(equip.TargetId(), -1);
    EXPECT_FALSE(equip.Behaviour().IsAI());
    EXPECT_EQ(equip.Behaviour().AiOwnerGuid(), 0u);
    EXPECT_FALSE(equip.CanTarget());
    EXPECT_EQ(equip.ReloadTime(), 0);
    EXPECT_EQ(equip.GetCombatStatisticInfo().TotalDamageToMyself(), 0);
    // The time goes back to 0 as well, although the Reset of the statistics alone would keep it.
    EXPECT_FLOAT_EQ(equip.GetCombatStatisticInfo().Time(), 0);
    EXPECT_FALSE(equip.InReLoad());
    EXPECT_FALSE(equip.IsAddBulletStart());
    EXPECT_EQ(equip.GetCurBullet(), 0);
    EXPECT_EQ(equip.MaxBullet(), 0);
    for (int flag : {EquipmentInfo::Equip_Flag_Reload, EquipmentInfo::Equip_Flag_AddBullet,
                     EquipmentInfo::Equip_Flag_SetBullet, EquipmentInfo::Equip_Flag_ReloadOver})
        EXPECT_FALSE(equip.HasFlag(flag)) << flag;
    EXPECT_EQ(equip.GetName(), "");
    EXPECT_EQ(equip.Appearance().GetModel(), "");
    EXPECT_EQ(equip.GetLinkId(), 0);
    EXPECT_EQ(equip.Attributes().GetBaseProperty().AttackBase(), 0);
    EXPECT_FLOAT_EQ(equip.FixedAtkRange(), 0);

    // Loaded again, it holds one weapon skill, as a new actor would.
    Loaded(equip, 3003);
    // Exactly one skill shows that the one from row 3001 is gone and that the new load did not add
    // to it. The magazine of 10 comes from row 3003.
    ASSERT_EQ(equip.GetSkillStateInfo().GetAllSkill().size(), 1u);
    EXPECT_EQ(equip.GetSkillStateInfo().GetAllSkill()[0]->SkillId, 1003);
    EXPECT_EQ(equip.GetCurBullet(), 10);
}

}
