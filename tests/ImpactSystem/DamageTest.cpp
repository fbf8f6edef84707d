// The damage of a hit: the formula's worked values, and what a hit does to
// hit points, statistics, hate, the killer and the damage event.

#include <gtest/gtest.h>

#include <memory>

#include "GameObjects/Characters/AttackIgoreArmor.h"
#include "ImpactSystem/DamageCalculator.h"
#include "ImpactTestScene.h"

namespace {

using ImpactTest::Events;
using ImpactTest::ImpactRow;
using ImpactTest::LoadImpactRows;

// Feeds DamageCalculator directly with two scene characters. No impact is sent, so type, factor
// and configured damage come from each test, and no hit points are involved.
class DamageFormula : public ImpactTest::Scene {
protected:
    // Writes absolute values, so arming the same character again replaces the numbers of the
    // previous case instead of adding to them.
    void Arm(CharacterInfo& c, int attack, int aDefence, int mDefence)
    {
        c.Attributes().GetActualProperty().SetAttackBase(OT_Absolute, attack);
        c.Attributes().GetActualProperty().SetADefenceBase(OT_Absolute, aDefence);
        c.Attributes().GetActualProperty().SetMDefenceBase(OT_Absolute, mDefence);
    }
};

TEST_F(DamageFormula, WorkedValues)
{
    // Factor scales the sender's attack, Configured is the flat part of the damage, and Level is
    // the receiver's, because the defence factor depends on it.
    struct Case {
        const char* What;
        int Type;
        int Attack;
        float Factor;
        int Configured;
        int ADefence;
        int MDefence;
        int Level;
        int Expected;
    };
    // Type 0 puts both parts through the physical defence: (150 + 20) x 100 / 150 = 113.33. Type 1
    // puts the attack part through the magical defence and the configured part through the
    // physical one: 150 + 13.33 = 163.33. Type 2 drops the attack part. The minimum of 1 holds
    // from receiver level 1 up; below that the configured damage comes back as it is, 0 included.
    // The 0.4 case is 1 x 10 / (10 + 15).
    const Case cases[] = {
        {"physical: 1.5 x 100 x 0.6667 + 20 x 0.6667 = 113.33", 0, 100, 1.5f, 20, 50, 0, 10, 113},
        {"magical, no magical defence; the configured part meets the physical one", 1, 100, 1.5f, 20, 50, 0, 10, 163},
        {"another type: the configured part only, 13.33", 2, 100, 1.5f, 20, 50, 0, 10, 13},
        {"magical defence 10 x level halves the attack part", 1, 100, 1.0f, 0, 0, 100, 10, 50},
        {"negative defence raises the damage", 0, 100, 1.0f, 0, -100, 0, 10, 150},
        {"a receiver below level 1 takes the configured damage unchanged", 0, 100, 1.5f, 20, 50, 0, 0, 20},
        {"... even none", 0, 100, 1.5f, 0, 50, 0, 0, 0},
        {"a result of 0.4 from level 1 up gives 1", 2, 0, 1.0f, 1, 15, 0, 1, 1},
        {"nothing at all still gives 1", 0, 0, 1.0f, 0, 0, 0, 5, 1},
    };
    NpcInfo* sender = AddNpc();
    NpcInfo* receiver = AddNpc();
    for (const Case& c : cases) {
        Arm(*sender, c.Attack, 0, 0);
        Arm(*receiver, 0, c.ADefence, c.MDefence);
        receiver->SetLevel(c.Level);
        // Starts true so that the check after the call proves that the calculator itself writes
        // false.
        bool critical = true;
        EXPECT_EQ(DamageCalculator::CalcImpactDamage(sender, receiver, c.Type, c.Factor, c.Configured, critical),
                  c.Expected)
            << c.What;
        EXPECT_FALSE(critical) << c.What;
    }
}

// With one side missing there is nothing to compute attack against defence from, so the factor of
// 1.5 has no effect and the configured 20 comes back.
TEST_F(DamageFormula, WithoutASenderOrReceiverTheConfiguredDamageIsDealt)
{
    NpcInfo* npc = AddNpc();
    bool critical = true;
    EXPECT_EQ(DamageCalculator::CalcImpactDamage(nullptr, npc, 0, 1.5f, 20, critical), 20);
    EXPECT_FALSE(critical);
    EXPECT_EQ(DamageCalculator::CalcImpactDamage(npc, nullptr, 0, 1.5f, 20, critical), 20);
}

TEST(DamageCalculatorTest, DefenceFactor)
{
    // From defence 0 up the values fit 10 x level / (10 x level + defence): 1 without defence
    // whatever the level, 100 / 200 for defence 100 at level 10, and 100 / 150 for defence 50.
    EXPECT_FLOAT_EQ(DamageCalculator::DefenceFactor(0, 7), 1.0f);
    EXPECT_FLOAT_EQ(DamageCalculator::DefenceFactor(100, 10), 0.5f);
    EXPECT_NEAR(DamageCalculator::DefenceFactor(50, 10), 0.6667f, 1e-4f);
    EXPECT_GT(DamageCalculator::DefenceFactor(-50, 10), 1.0f);
    // The same defence of -100 is valid at level 10 and invalid at level -10, so validity depends
    // on the pair and not on the defence alone.
    EXPECT_FALSE(DamageCalculator::IsInvalid(-100, 10));
    EXPECT_TRUE(DamageCalculator::IsInvalid(-100, -10));
}

// Hits through logic 1 (no delay): 50 deals 300 configured damage, 51 is
// ordinary attack damage that grows with the skill level.
class DamageHit : public ImpactTest::Scene {
protected:
    DamageHit()
    {
        // Row 50 has damage type 2, so the attacker's attack plays no part and its 300 stays exact
        // against a victim without defence. Row 51 is physical with a factor of 1 + level x 0.5.
        // Row 70 uses logic 6, which deals no damage; it serves as the armour talent's impact.
        LoadImpactRows({
            ImpactRow(50, 1, 1000, {"0"}).Damage(2, 300),
            ImpactRow(51, 1, 1000, {"0"}).Damage(0, 0, 1.0f, 0.5f),
            ImpactRow(70, 6, 5000),
        });
    }
};

// The victim has 120 of 1000 hit points and is hit for 300. Hit points stop at 0, while the
// attacker's statistic and the event keep the full 300 and not the 120 that were left.
TEST_F(DamageHit, AHitBeyondTheHitPointsLeavesZeroAndReportsTheWholeHit)
{
    NpcInfo* attacker = AddNpc();
    NpcInfo* victim = AddNpc(120, 1000);
    Events events;
    ASSERT_TRUE(Send(attacker, 50, victim));
    EXPECT_EQ(victim->Vitals().Hp(), 0);
    EXPECT_TRUE(victim->Vitals().IsDead());
    EXPECT_EQ(victim->Vitals().KillerId(), attacker->GetId());
    EXPECT_EQ(attacker->Vitals().MakeDamage(), 300);
    EXPECT_EQ(victim->Vitals().HateList(), std::vector<CharacterInfo*>{attacker});
    ASSERT_EQ(events.Damages.size(), 1u);
    // Damage is reported as a negative change. The first flag marks the killing hit, the last one
    // an ordinary attack.
    EXPECT_EQ(events.Damages[0], (Events::Damage{victim, attacker->GetId(), -300, true, false, false}));
}

TEST_F(DamageHit, AHitOnAWreckDealsNothingAndKillsNobodyAgain)
{
    // A dead NPC still takes impacts (a dead user does not).
    MechaInfo* owner = AddMecha(10);
    NpcInfo* wreck = AddNpc(200, 1000);
    ASSERT_TRUE(Send(owner, 50, wreck));
    ASSERT_TRUE(wreck->Vitals().IsDead());
    // Created after the killing hit, so an empty list means that the two later hits raised
    // nothing.
    Events events;
    EXPECT_TRUE(Send(owner, 50, wreck));
    EXPECT_TRUE(Send(owner, 50, wreck));
    // The counters still show the first hit alone: one kill and 300 damage after three hits.
    EXPECT_EQ(owner->GetCombatStatisticInfo().KillMechaCount(), 1);
    EXPECT_EQ(owner->GetCombatStatisticInfo().TotalDamageFromMyself(), 300);
    EXPECT_EQ(owner->Vitals().MakeDamage(), 300);
    EXPECT_TRUE(events.Damages.empty());
    EXPECT_EQ(wreck->Vitals().Hp(), 0);
}

TEST_F(DamageHit, MechasCountDamageTakenDealtAndKills)
{
    struct Case {
        const char* What;
        bool SenderIsMecha;
        bool NpcOwnedByMecha;
        int DealtByCredited;
        int Kills;
    };
    // The 300 damage kills the victim with its 200 hit points in each case, so damage and kill
    // credit are tested together. Credit follows ownership: the NPC's owner gets it, or nobody
    // does.
    for (const Case& c : {Case{"an NPC without a mecha owner credits nobody", false, false, 0, 0},
                          Case{"an NPC credits its mecha owner", false, true, 300, 1},
                          Case{"a mecha credits itself", true, false, 300, 1}}) {
        MechaInfo* owner = AddMecha(10);
        MechaInfo* victim = AddMecha(11, 200, 1000);
        // The link id is the key under which the attacker's per-mecha damage is looked up below.
        victim->SetLinkId(4);
        CharacterInfo* attacker = owner;
        if (!c.SenderIsMecha) {
            NpcInfo* npc = AddNpc();
            if (c.NpcOwnedByMecha)
                npc->SetOwnerId(owner->GetId());
            attacker = npc;
        }
        ASSERT_TRUE(Send(attacker, 50, victim)) << c.What;
        EXPECT_EQ(victim->GetCombatStatisticInfo().TotalDamageToMyself(), 300) << c.What;
        EXPECT_EQ(victim->GetCombatStatisticInfo().BeHitCount(), 1) << c.What;
        EXPECT_EQ(owner->GetCombatStatisticInfo().TotalDamageFromMyself(), c.DealtByCredited) << c.What;
        if (c.DealtByCredited > 0) {
            EXPECT_EQ(owner->GetCombatStatisticInfo().MechaDamageFromMyselfDic().at(4), 300) << c.What;
        }
        EXPECT_EQ(owner->GetCombatStatisticInfo().KillMechaCount(), c.Kills) << c.What;
        // The killer is the character that struck, even when the statistics go to its owner.
        EXPECT_EQ(victim->Vitals().KillerId(), attacker->GetId()) << c.What;
        // Ids 10 and 11 are added again in the next round, which needs fresh mechas with
        // statistics at zero.
        m_Mechas.RemoveMecha(10);
        m_Mechas.RemoveMecha(11);
    }
}

TEST_F(DamageHit, TheSendersSkillGivesTheLevelAndTheOrdinaryFlag)
{
    NpcInfo* attacker = AddNpc();
    attacker->Attributes().GetActualProperty().SetAttackBase(OT_Absolute, 100);
    // Level 2 feeds the row's damage per level, and the attack category set next makes the hit
    // count as ordinary.
    SkillInfo* skill = attacker->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(55, 2));
    skill->Category = SkillCategory::kAttack;
    NpcInfo* victim = AddNpc();
    Events events;
    // factor = 1 + 2 x 0.5 = 2: 200 damage, ordinary.
    ASSERT_TRUE(Send(attacker, 51, victim, 55));
    EXPECT_EQ(victim->Vitals().Hp(), 800);
    ASSERT_EQ(events.Damages.size(), 1u);
    EXPECT_EQ(events.Damages[0], (Events::Damage{victim, attacker->GetId(), -200, false, false, true}));

    // Without the skill: level 0, not ordinary.
    ASSERT_TRUE(Send(attacker, 51, victim, 99));
    // Skill 99 is not among the attacker's skills, so the factor falls back to 1 and the hit takes
    // 100 from the remaining 800.
    EXPECT_EQ(victim->Vitals().Hp(), 700);
    EXPECT_EQ(events.Damages[1], (Events::Damage{victim, attacker->GetId(), -100, false, false, false}));
}

// Sending still succeeds on such a client, but hit points, hate and the damage event are left
// untouched.
TEST_F(DamageHit, TheClientOfARoomServerBattleDealsNoDamage)
{
    m_Context.SetIsRunWithRoomServer(true);
    NpcInfo* attacker = AddNpc();
    NpcInfo* victim = AddNpc();
    Events events;
    ASSERT_TRUE(Send(attacker, 50, victim));
    EXPECT_EQ(victim->Vitals().Hp(), 1000);
    EXPECT_TRUE(events.Damages.empty());
    EXPECT_TRUE(victim->Vitals().HateList().empty());

    // The same scene off the client computes it.
    GlobalVariables::Instance().SetIsClient(false);
    // With the client flag off the room-server flag alone holds nothing back: 1000 - 300 = 700.
    ASSERT_TRUE(Send(attacker, 50, victim));
    EXPECT_EQ(victim->Vitals().Hp(), 700);
}

TEST_F(DamageHit, AnOrdinaryAttackWithTheArmourTalentSendsItsImpact)
{
    NpcInfo* attacker = AddNpc();
    SkillInfo* skill = attacker->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(55, 1));
    skill->Category = SkillCategory::kAttack;
    attacker->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(56, 1))->Category = SkillCategory::kSkillA;
    auto* talent = ImpactTest::EquipTalent<AttackIgoreArmor>(*attacker);
    // A rate of 1 takes chance out of the test, so a missing impact 70 means that the hit did not
    // qualify.
    talent->TriggerRate = 1;
    talent->ImpactId = 70;
    talent->IgnoreArmor = -25;
    talent->RemainTime = 800;
    NpcInfo* victim = AddNpc();

    ASSERT_TRUE(Send(attacker, 50, victim, 56));  // not an ordinary attack
    EXPECT_EQ(Impact(victim, 70), nullptr);

    // Also in a room-server battle: the talent is checked before that.
    m_Context.SetIsRunWithRoomServer(true);
    ASSERT_TRUE(Send(attacker, 50, victim, 55));
    const ImpactInfo* armor = Impact(victim, 70);
    ASSERT_NE(armor, nullptr);
    // The talent's RemainTime of 800 replaces the 5000 of row 70.
    EXPECT_EQ(armor->m_ImpactDuration, 800);
    EXPECT_EQ(armor->m_ImpactSenderId, attacker->GetId());
    EXPECT_EQ(armor->m_DynamicAttributes.ADefence, -25);

    talent->SetIsActive(false);
    // The stop ends the impact and the tick takes it off the list. Without both, the old impact 70
    // would hide whether the inactive talent had sent a new one.
    ImpactSystem::Instance().StopImpactById(victim, 70);
    Tick(victim);
    ASSERT_TRUE(Send(attacker, 50, victim, 55));
    EXPECT_EQ(Impact(victim, 70), nullptr);
}

// The victim starts at 0 hit points instead of being killed by a hit, so the damage is refused
// because of its state and not because of an earlier killer.
TEST_F(DamageHit, ADeadTargetTakesNoFurtherDamage)
{
    NpcInfo* attacker = AddNpc();
    NpcInfo* victim = AddNpc(0, 1000);
    Events events;
    ASSERT_TRUE(Send(attacker, 50, victim));
    EXPECT_TRUE(events.Damages.empty());
    EXPECT_EQ(attacker->Vitals().MakeDamage(), 0);
}

}
