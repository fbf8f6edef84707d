// The eighteen impact logics: one row per logic id with its observable
// effect, then the details of each logic, and the ends of the logics that
// set a flag or count.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <sstream>

#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GameObjects/Characters/AddSpeedWithSuperArmor.h"
#include "GameObjects/Characters/AddSuperArmorLifeRate.h"
#include "GameObjects/Characters/KillAddDamage.h"
#include "GameObjects/Characters/LifeTriggerSuperArmor.h"
#include "GameObjects/Skills/ISkillController.h"
#include "ImpactSystem/Logics/ImpactLogic_DamageImmunityShield.h"
#include "ImpactSystem/Logics/ImpactLogic_SuperArmorShield.h"
#include "ImpactTestScene.h"

namespace {

using ImpactTest::Events;
using ImpactTest::ImpactRow;
using ImpactTest::LoadImpactRows;
using Shield = ImpactLogic_SuperArmorShield::SuperArmorShieldInfo;
using HitShield = ImpactLogic_DamageImmunityShield::DamageImmunityShieldInfo;

// A skill controller that keeps one head per category.
class FakeSkillController final : public ISkillController {
public:
    // Looks the category up with count first, because operator[] alone would insert an empty entry
    // and spoil the test that expects m_Heads to stay empty.
    SkillNode* GetHead(int category) override { return m_Heads.count(category) ? m_Heads[category] : nullptr; }
    // Hands back the replaced head, or null for a category without one, so that the caller can
    // restore it later.
    SkillNode* ChangeCategorySkill(int category, SkillNode* head) override
    {
        SkillNode* old = GetHead(category);
        m_Heads[category] = head;
        return old;
    }
    // Builds a single node that carries just the skill id, which is all the tests compare. The
    // node belongs to m_Made and the caller gets a plain pointer to it.
    SkillNode* InitCategorySkillNode(const std::vector<std::unique_ptr<SkillInfo>>&, const SkillInfo& skill) override
    {
        auto node = std::make_unique<SkillNode>();
        node->SkillId = skill.SkillId;
        m_Made.push_back(std::move(node));
        return m_Made.back().get();
    }
    void PushSkill(int, const ScriptRuntime::Vector3&) override { }

    // Does not own its nodes: some come from m_Made, others are local variables of a test.
    std::map<int, SkillNode*> m_Heads;
    // Keeps the made nodes alive as long as the controller. Growing the vector moves the
    // unique_ptrs but not the nodes, so pointers handed out earlier stay valid.
    std::vector<std::unique_ptr<SkillNode>> m_Made;
};

class ImpactLogics : public ImpactTest::Scene {
protected:
    // Runs before the constructors of the derived fixtures, which load their own impact rows and
    // may already use both characters.
    ImpactLogics()
    {
        m_Sender = AddNpc();
        m_Target = AddNpc();
    }

    NpcInfo* m_Sender = nullptr;
    NpcInfo* m_Target = nullptr;
};

TEST_F(ImpactLogics, EachLogicIdHasItsEffect)
{
    struct Case {
        int LogicId;
        std::vector<std::string> Params;
        // Runs after impact 100 of the logic was sent from s to t.
        std::function<void(ImpactLogics&, NpcInfo* s, NpcInfo* t)> Check;
    };
    const std::vector<Case> cases = {
        {1,
         {"0", "0", "0", "0", "0"},
         [](ImpactLogics&, NpcInfo*, NpcInfo* t) {
             EXPECT_EQ(t->Vitals().Hp(), 900);  // the row's 100 configured damage
             EXPECT_TRUE(t->Vitals().HurtStatus());
         }},
        {2, {}, [](ImpactLogics&, NpcInfo*, NpcInfo* t) { EXPECT_TRUE(t->Vitals().SuperArmor()); }},
        {3,
         {},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             // Invincibility is set by the impact's tick and not by its start, so the flag is
             // still missing right after the send.
             EXPECT_FALSE(t->StateFlags().IsHaveStateFlag(CST_Invincible));
             f.Tick(t);
             EXPECT_TRUE(t->StateFlags().IsHaveStateFlag(CST_Invincible));
         }},
        {4,
         {"2", "77"},
         [](ImpactLogics&, NpcInfo*, NpcInfo* t) {
             // The cast is valid because the loop below attaches a FakeSkillController to each
             // target.
             auto* controller = static_cast<FakeSkillController*>(t->SkillController());
             ASSERT_NE(controller->GetHead(2), nullptr);
             EXPECT_EQ(controller->GetHead(2)->SkillId, 77);
         }},
        {5, {"7", "0"}, [](ImpactLogics& f, NpcInfo*, NpcInfo* t) { EXPECT_FALSE(f.Impact(t, 7)->m_IsActivated); }},
        {6, {}, [](ImpactLogics&, NpcInfo* s, NpcInfo* t) { EXPECT_EQ(t->GetAiStateInfo().HateTarget(), s->GetId()); }},
        {7,
         {"501", "7", "fx|bone", "10"},
         [](ImpactLogics& f, NpcInfo* s, NpcInfo* t) {
             // Created after impact 100 was sent, so it hears just the skill that the block
             // starts.
             Events events;
             // Impact 7 plays two parts here: it is the attack on the blocker, and it is also the
             // counter named by the second parameter, sent back to the attacker.
             ASSERT_TRUE(f.Send(s, 7, t));
             EXPECT_FALSE(f.Impact(t, 100)->m_IsActivated);
             EXPECT_EQ(events.Skills, (std::vector<std::pair<CharacterInfo*, int>>{{t, 501}}));
             ASSERT_NE(f.Impact(s, 7), nullptr);  // the counter
             EXPECT_EQ(f.Impact(s, 7)->m_ImpactSenderId, t->GetId());
         }},
        {8,
         {"0.3", "fx"},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             EXPECT_TRUE(t->Vitals().UltraArmor());
             // The first parameter is a share of the maximum hit points: 0.3 x 1000 = 300.
             EXPECT_EQ(f.Impact(t, 100)->LogicDatas.GetData<Shield>()->DamageRemain, 300);
         }},
        {9,
         {"2", "1", "fx"},
         [](ImpactLogics& f, NpcInfo* s, NpcInfo* t) {
             // The shield starts with a count of 2. It takes the whole hit whatever its damage and
             // has 1 left.
             ASSERT_TRUE(f.Send(s, 8, t));  // a hit of 50
             EXPECT_EQ(t->Vitals().Hp(), 1000);
             EXPECT_EQ(f.Impact(t, 100)->LogicDatas.GetData<HitShield>()->CountRemain, 1);
         }},
        {10, {}, [](ImpactLogics& f, NpcInfo*, NpcInfo* t) { EXPECT_TRUE(f.Impact(t, 100)->m_IsActivated); }},
        {11,
         {"7"},
         [](ImpactLogics& f, NpcInfo* s, NpcInfo* t) {
             ASSERT_TRUE(f.Send(s, 8, t));
             ASSERT_NE(f.Impact(s, 7), nullptr);
             EXPECT_EQ(f.Impact(s, 7)->m_ImpactSenderId, t->GetId());
         }},
        {12,
         {"a", "b"},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             // Logics 12 to 14 are checked through the parameter list that their impact keeps, in
             // the order of the row.
             EXPECT_EQ(f.Impact(t, 100)->m_ImpactParams, (std::vector<std::string>{"a", "b"}));
         }},
        {13,
         {"a", "b"},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             EXPECT_EQ(f.Impact(t, 100)->m_ImpactParams, (std::vector<std::string>{"a", "b"}));
         }},
        {14,
         {"HP", "5"},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             EXPECT_EQ(f.Impact(t, 100)->m_ImpactParams, (std::vector<std::string>{"HP", "5"}));
         }},
        {15, {"1", "50"}, [](ImpactLogics&, NpcInfo*, NpcInfo* t) { EXPECT_EQ(t->Vitals().Hp(), 950); }},
        {16,
         {},
         [](ImpactLogics& f, NpcInfo*, NpcInfo* t) {
             // Hit points may reach 0 without the target counting as dead, and the next tick lifts
             // them to 1.
             t->Vitals().SetHp(OT_Absolute, 0);
             EXPECT_FALSE(t->Vitals().IsDead());
             f.Tick(t);
             EXPECT_EQ(t->Vitals().Hp(), 1);
         }},
        {17,
         {},
         [](ImpactLogics&, NpcInfo* s, NpcInfo* t) {
             // The talent sits on the sender while the impact sits on the target, so stopping the
             // impact has to reach back to its sender to reset the trigger and the hit count id.
             auto* talent = ImpactTest::EquipTalent<KillAddDamage>(*s);
             talent->IsTriggered = true;
             talent->KillHitCountId = 9;
             EXPECT_TRUE(ImpactSystem::Instance().StopImpactById(t, 100));
             EXPECT_FALSE(talent->IsTriggered);
             EXPECT_EQ(talent->KillHitCountId, -1);
         }},
        {18, {}, [](ImpactLogics& f, NpcInfo*, NpcInfo* t) { EXPECT_TRUE(f.Impact(t, 100)->m_IsActivated); }},
    };
    // Guards against a logic that is added to or dropped from the table without the count being
    // looked at.
    ASSERT_EQ(cases.size(), 18u);
    for (const Case& c : cases) {
        // The checks run inside lambdas, so a failure would not tell by itself which logic it
        // belongs to.
        SCOPED_TRACE("logic " + std::to_string(c.LogicId));
        // Each round defines rows 100, 7 and 8 anew, so the rows of the round before have to go
        // first.
        ResetAllDataTables();
        // Row 100 is the logic under test, row 7 a harmless impact to stop, block or answer with,
        // and row 8 a hit of 50 that sets off shields and answers.
        LoadImpactRows({ImpactRow(100, c.LogicId, 3000, c.Params).Damage(2, 100), ImpactRow(7, 6, 3000),
                        ImpactRow(8, 1, 3000, {"0"}).Damage(2, 50)});
        NpcInfo* sender = AddNpc();
        NpcInfo* target = AddNpc(900, 1000);
        // The heal of logic 15 needs room below the maximum: 900 + 50 = 950. The other logics
        // start from full hit points, so that a loss can be read off directly.
        target->Vitals().SetHp(OT_Absolute, c.LogicId == 15 ? 900 : 1000);
        FakeSkillController controller;
        target->SetSkillController(&controller);
        // Logic 4 swaps in skill 77 and does nothing when the target does not have it.
        target->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(77, 1));
        // Logic 5 stops other impacts, so impact 7 must already be on the target when it arrives.
        if (c.LogicId == 5) {
            ASSERT_TRUE(Send(sender, 7, target));
        }
        ASSERT_TRUE(Send(sender, 100, target));
        c.Check(*this, sender, target);
        // The controller dies at the end of this round while the target stays in the scene, so the
        // pointer must be taken back first.
        target->SetSkillController(nullptr);
    }
}

// Logic 1: a hit, at once or delayed, with rage and the hurt status.
class GeneralHit : public ImpactLogics {
protected:
    GeneralHit()
    {
        // The first parameter is the delay in seconds and the third the rage. Damage type 2 with
        // 100 configured keeps each hit at exactly 100.
        LoadImpactRows({
            ImpactRow(1, 1, 1000, {"0", "0", "0", "0", "0"}).Damage(2, 100),
            ImpactRow(2, 1, 1000, {"0.5", "0"}).Damage(2, 100),
            ImpactRow(3, 1, 1000, {"0.01", "0"}).Damage(2, 100),
            ImpactRow(4, 1, 1000, {"0", "0", "20"}).Damage(2, 100),
            ImpactRow(5, 1, 1000, {"0.5"}).Damage(2, 100),
        });
    }
};

TEST_F(GeneralHit, NoDelayHitsAtOnceAndTheHurtStatusEndsAfterSixtyMilliseconds)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 900);
    EXPECT_TRUE(m_Target->Vitals().HurtStatus());
    EXPECT_TRUE(Impact(m_Target, 1)->m_HasEffectApplyed);
    // The limit is strict: after 60 ms the status still holds, after 61 ms it is gone. The hit
    // points are read again at the end to show that the ticks did not repeat the hit.
    SetNow(c_T0 + 60);
    Tick(m_Target);
    EXPECT_TRUE(m_Target->Vitals().HurtStatus());
    SetNow(c_T0 + 61);
    Tick(m_Target);
    EXPECT_FALSE(m_Target->Vitals().HurtStatus());
    EXPECT_EQ(m_Target->Vitals().Hp(), 900);
}

TEST_F(GeneralHit, ADelayedHitLandsOnceOnTheFirstTickAfterTheDelay)
{
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    // The delay of 0.5 seconds must be exceeded, so a tick at exactly 500 ms does nothing and the
    // one at 501 ms hits.
    SetNow(c_T0 + 500);
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    SetNow(c_T0 + 501);
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 900);
    // The impact is still running at 700 ms with its delay long past, so only a record of the
    // applied hit keeps it from landing again.
    SetNow(c_T0 + 700);
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 900);
}

TEST_F(GeneralHit, ADelayOfExactlyTheTickStepStillHits)
{
    // A delay of 0.01 seconds is short but not zero: the hit does not land with the send and has
    // to come from the tick at 20 ms.
    ASSERT_TRUE(Send(m_Sender, 3, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    SetNow(c_T0 + 20);
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 900);
}

TEST_F(GeneralHit, ADelayedHitNeedsItsSecondParameter)
{
    ASSERT_TRUE(Send(m_Sender, 5, m_Target));
    // 600 ms is past the delay of row 5, so the hit is missing because of the short parameter list
    // and not because of the time.
    SetNow(c_T0 + 600);
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
}

TEST_F(GeneralHit, AnInvincibleTargetTakesNoDamage)
{
    // The flag is set by hand, without an impact of logic 3, so the hit has to look at the flag
    // itself.
    m_Target->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
    Events events;
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    EXPECT_TRUE(events.Damages.empty());
}

TEST_F(GeneralHit, RageGoesToTheUserInvolved)
{
    // A tab-separated player table. Its row 5 is found through the mecha's link id, set below, and
    // supplies the 0.5 of the rage formula.
    std::istringstream players("Id\tDamageRagePercent\n5\t0.5\n");
    PlayerConfigProvider::Instance().LoadPlayerConfig(&players);
    MechaInfo* user = AddMecha(1);
    user->SetLinkId(5);
    user->Attributes().GetActualProperty().SetRageMax(OT_Absolute, 200);
    Events events;

    // A user hit: 20 and 100 x 0.5 x 200 / 1000 = 10 more.
    ASSERT_TRUE(Send(m_Sender, 4, user));
    // The two gains reach the user as one change, so a single event reports the new total of 30.
    EXPECT_EQ(user->Vitals().Rage(), 30);
    EXPECT_EQ(events.Rages, (std::vector<std::pair<CharacterInfo*, int>>{{user, 30}}));

    // An invincible user: the parameter's rage only.
    user->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
    ASSERT_TRUE(Send(m_Sender, 4, user));
    // 30 + 20 = 50: an invincible user takes no damage, so the part that grows with damage is
    // missing.
    EXPECT_EQ(user->Vitals().Rage(), 50);

    // An NPC hit by a user: the user gains the parameter's rage.
    ASSERT_TRUE(Send(user, 4, m_Target));
    // Here the user is the sender: 50 + 20 = 70, with nothing added for the damage it dealt.
    EXPECT_EQ(user->Vitals().Rage(), 70);
    EXPECT_EQ(events.Rages.back(), (std::pair<CharacterInfo*, int>{user, 70}));

    // An NPC hit by an NPC: nobody.
    ASSERT_TRUE(Send(m_Sender, 4, m_Target));
    // The three events are those of 30, 50 and 70; the last hit added none.
    EXPECT_EQ(events.Rages.size(), 3u);
}

// Logic 2: super armour of three kinds.
class SuperArmor : public ImpactLogics {
protected:
    SuperArmor()
    {
        // The parameter picks the kind: none or 0 is super armour, 1 ultra armour and 2 the kind
        // that is not shown. Row 4 is the same kind as row 1 but lasts longer, for the overlap
        // test.
        LoadImpactRows({
            ImpactRow(1, 2, 1000),
            ImpactRow(2, 2, 1000, {"1"}),
            ImpactRow(3, 2, 1000, {"2"}),
            ImpactRow(4, 2, 5000, {"0"}),
        });
    }
};

TEST_F(SuperArmor, AnEmptyListIsSuperArmourUntilExpiryAndStaysOffAfterTheStop)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    EXPECT_TRUE(m_Target->Vitals().SuperArmor());
    SetNow(c_T0 + 1001);
    // Ending takes two ticks: this one finds the time exceeded, clears the flag and deactivates
    // the impact, and the next one removes it from the list.
    Tick(m_Target);
    EXPECT_FALSE(m_Target->Vitals().SuperArmor());
    Tick(m_Target);
    EXPECT_EQ(Impact(m_Target, 1), nullptr);
    EXPECT_FALSE(m_Target->Vitals().SuperArmor());
}

TEST_F(SuperArmor, TheKindPicksTheFlag)
{
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    EXPECT_TRUE(m_Target->Vitals().UltraArmor());
    EXPECT_FALSE(m_Target->Vitals().SuperArmor());
    ASSERT_TRUE(Send(m_Sender, 3, m_Target));
    EXPECT_TRUE(m_Target->Vitals().NoShowSuperArmor());
    // Both impacts run at once under different flags, so stopping them has to clear each flag
    // separately.
    ImpactSystem::Instance().StopAllImpact(m_Target);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
    EXPECT_FALSE(m_Target->Vitals().NoShowSuperArmor());
}

TEST_F(SuperArmor, TheArmourOfADeadTargetLastsUntilItsTimeRunsOut)
{
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    ASSERT_TRUE(m_Target->Vitals().IsDead());
    // Death does not shorten this armour. At exactly 1000 ms the impact is still active, since the
    // duration has to be exceeded.
    SetNow(c_T0 + 1000);
    Tick(m_Target);
    EXPECT_TRUE(m_Target->Vitals().UltraArmor());
    ASSERT_NE(Impact(m_Target, 2), nullptr);
    EXPECT_TRUE(Impact(m_Target, 2)->m_IsActivated);
    SetNow(c_T0 + 1001);
    Tick(m_Target);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
    ASSERT_NE(Impact(m_Target, 2), nullptr);
    EXPECT_FALSE(Impact(m_Target, 2)->m_IsActivated);
}

// Rows 1 and 4 hold the same flag. When the shorter one ends at 1001 ms the longer one still needs
// it, so the flag may go off only with the last holder at 5001 ms.
TEST_F(SuperArmor, AnotherImpactStillHoldingTheFlagKeepsItOn)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    ASSERT_TRUE(Send(m_Sender, 4, m_Target));
    SetNow(c_T0 + 1001);
    Tick(m_Target);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
    EXPECT_TRUE(m_Target->Vitals().SuperArmor());
    SetNow(c_T0 + 5001);
    Tick(m_Target);
    EXPECT_FALSE(m_Target->Vitals().SuperArmor());
}

// Logic 3: invincibility.
class Invincible : public ImpactLogics {
protected:
    // Two ids of the same logic, so that both can sit on one target. A second send of the same id
    // would replace the first.
    Invincible() { LoadImpactRows({ImpactRow(1, 3, 1000), ImpactRow(2, 3, 5000)}); }
};

TEST_F(Invincible, TheFlagLastsFromTheFirstTickToExpiry)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // The send alone leaves the flag off; this tick sets it.
    Tick(m_Target);
    EXPECT_TRUE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    SetNow(c_T0 + 1001);
    Tick(m_Target);
    EXPECT_FALSE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
}

TEST_F(Invincible, AStopBeforeItsTimeClearsTheFlag)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    Tick(m_Target);
    // The stop itself clears the flag, without waiting for a tick.
    ASSERT_TRUE(ImpactSystem::Instance().StopImpactById(m_Target, 1));
    EXPECT_FALSE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
}

TEST_F(Invincible, AReplacementClearsTheFlagUntilTheNewImpactsFirstTick)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    Tick(m_Target);
    // Sending the same id again interrupts the running impact, which clears the flag. The new
    // impact sets it in its own tick, so the target can be hurt in between.
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    EXPECT_FALSE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    Tick(m_Target);
    EXPECT_TRUE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
}

TEST_F(Invincible, TheFlagOfADeadTargetLastsUntilItsTimeRunsOut)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // The target dies before the first tick, and the impact still sets the flag and keeps it to
    // the end of its 1000 ms.
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    ASSERT_TRUE(m_Target->Vitals().IsDead());
    Tick(m_Target);
    EXPECT_TRUE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    SetNow(c_T0 + 1000);
    Tick(m_Target);
    EXPECT_TRUE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    ASSERT_NE(Impact(m_Target, 1), nullptr);
    EXPECT_TRUE(Impact(m_Target, 1)->m_IsActivated);
    SetNow(c_T0 + 1001);
    Tick(m_Target);
    EXPECT_FALSE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));
    ASSERT_NE(Impact(m_Target, 1), nullptr);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
}

TEST_F(Invincible, AFlagHeldByAnotherImpactOrNeverSetIsLeftAlone)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    // One tick lets both impacts set the flag, so the stop of impact 1 has to notice that impact 2
    // still holds it.
    Tick(m_Target);
    ASSERT_TRUE(ImpactSystem::Instance().StopImpactById(m_Target, 1));
    EXPECT_TRUE(m_Target->StateFlags().IsHaveStateFlag(CST_Invincible));

    // An impact stopped before its first tick never set the flag.
    NpcInfo* other = AddNpc();
    // Here the flag comes from outside the impacts. Impact 1 never ticked, so its stop has nothing
    // of its own to clear and must leave the flag as it found it.
    other->StateFlags().SetStateFlag(OT_AddBit, CST_Invincible);
    ASSERT_TRUE(Send(m_Sender, 1, other));
    ASSERT_TRUE(ImpactSystem::Instance().StopImpactById(other, 1));
    EXPECT_TRUE(other->StateFlags().IsHaveStateFlag(CST_Invincible));
}

// Logic 4: a swapped skill tree.
TEST_F(ImpactLogics, ChangeSkillPutsTheOldTreeBackOnceAtExpiry)
{
    // The parameters are the skill category, 2, and the id of the skill whose tree takes over, 77.
    LoadImpactRows({ImpactRow(1, 4, 1000, {"2", "77"})});
    FakeSkillController controller;
    SkillNode old;
    // Gives the category a head before the swap, so that there is a tree to restore.
    controller.m_Heads[2] = &old;
    m_Target->SetSkillController(&controller);
    m_Target->GetSkillStateInfo().AddSkill(std::make_unique<SkillInfo>(77, 1));

    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // Asserts that the swap took place; otherwise finding the old head after expiry would prove
    // nothing.
    ASSERT_NE(controller.GetHead(2), &old);
    EXPECT_EQ(controller.GetHead(2)->SkillId, 77);
    SetNow(c_T0 + 1001);
    Tick(m_Target);
    EXPECT_EQ(controller.GetHead(2), &old);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);

    // The final stop finds nothing more to restore.
    SkillNode later;
    // Puts in a third head after the old one was restored. The tick below removes the expired
    // impact, and its last stop must not write the old head over this one.
    controller.m_Heads[2] = &later;
    Tick(m_Target);
    EXPECT_EQ(controller.GetHead(2), &later);
    // Detached while the local controller still exists, because the target belongs to the scene
    // and lives longer than this test's variables.
    m_Target->SetSkillController(nullptr);
}

TEST_F(ImpactLogics, ChangeSkillNeedsTheSkillAndAController)
{
    LoadImpactRows({ImpactRow(1, 4, 1000, {"2", "77"})});
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));  // no controller: nothing
    FakeSkillController controller;
    m_Target->SetSkillController(&controller);
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));  // no skill 77: nothing
    // Neither send got as far as changing a head: the first had no controller to ask, the second
    // no skill to build a tree from.
    EXPECT_TRUE(controller.m_Heads.empty());
    m_Target->SetSkillController(nullptr);
}

// Logic 5: stopping impacts by id, logic id or graphic logic id.
TEST_F(ImpactLogics, StopImpactMatchesWhatItsKindSays)
{
    // The first parameter is the value to match and the second says what it is compared with: 1
    // the logic id, 2 the graphic logic id. Row 22 names the existing impact 7 under a kind
    // without a meaning, so a stop there would show that the kind was ignored.
    LoadImpactRows({
        ImpactRow(7, 6, 3000).Gfx(9),
        ImpactRow(8, 10, 3000),
        ImpactRow(20, 5, 100, {"10", "1"}),
        ImpactRow(21, 5, 100, {"9", "2"}),
        ImpactRow(22, 5, 100, {"7", "3"}),
    });
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    ASSERT_TRUE(Send(m_Sender, 22, m_Target));  // an unknown kind stops nothing
    EXPECT_TRUE(Impact(m_Target, 7)->m_IsActivated);
    ASSERT_TRUE(Send(m_Sender, 20, m_Target));  // logic id 10
    EXPECT_TRUE(Impact(m_Target, 7)->m_IsActivated);
    // Impact 8 ends because its logic id is 10; the value is not compared with impact ids.
    EXPECT_FALSE(Impact(m_Target, 8)->m_IsActivated);
    ASSERT_TRUE(Send(m_Sender, 21, m_Target));  // graphic logic id 9
    EXPECT_FALSE(Impact(m_Target, 7)->m_IsActivated);
}

// Logic 7: block and counter.
class BlockAndBeat : public ImpactLogics {
protected:
    BlockAndBeat()
    {
        // The parameters are the skill to start, the impact to counter with, the effect as path
        // and bone split by a vertical bar, and the range. Row 41 differs just in lacking the bar.
        LoadImpactRows({
            ImpactRow(40, 7, 5000, {"501", "7", "fx/block|bip/hand", "5"}),
            ImpactRow(41, 7, 5000, {"501", "7", "fx/block", "5"}),
            ImpactRow(7, 6, 3000),
            ImpactRow(8, 6, 3000),
        });
        // 3 and 4 along the two axes give the root of 9 + 16 = 5, the range given in the rows.
        m_Sender->GetMovementStateInfo().SetPosition(3, 0, 4);  // exactly 5 away
    }
};

TEST_F(BlockAndBeat, AnAttackerAtExactlyTheRangeIsNotCounteredButTheBlockEnds)
{
    Events events;
    std::vector<std::tuple<CharacterInfo*, std::string, std::string, float>> effects;
    // The returned handle has to be kept: dropping it would end the subscription before the first
    // send.
    auto effect = AbstractImpactLogic::EventImpactLogicEffect.Subscribe(
        [&](CharacterInfo* c, std::string path, std::string bone, float seconds) {
            effects.emplace_back(c, path, bone, seconds);
        });
    ASSERT_TRUE(Send(m_Target, 40, m_Target));
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    // The range is strict, so a distance of 5 is out of reach. The block is used up all the same:
    // it starts its skill, plays its effect and stops.
    EXPECT_EQ(Impact(m_Sender, 7), nullptr);
    EXPECT_FALSE(Impact(m_Target, 40)->m_IsActivated);
    EXPECT_EQ(events.Skills, (std::vector<std::pair<CharacterInfo*, int>>{{m_Target, 501}}));
    EXPECT_EQ(events.Stops, (std::vector<Events::Stop>{{nullptr, m_Target->GetId(), 40}}));
    ASSERT_EQ(effects.size(), 1u);
    // The effect text is cut at the bar into path and bone, and the event carries 2 seconds along
    // with them.
    EXPECT_EQ(effects[0], std::make_tuple(static_cast<CharacterInfo*>(m_Target), std::string("fx/block"),
                                          std::string("bip/hand"), 2.0f));

    // Closer: countered, with the blocker's position and facing as source.
    m_Sender->GetMovementStateInfo().SetPosition(3, 0, 3.9f);
    m_Target->GetMovementStateInfo().SetFaceDir(1.25f);
    float sourceDir = 0;
    auto sends = ImpactSystem::EventSendImpact.Subscribe(
        [&](CharacterInfo*, int, int impactId, ScriptRuntime::Vector3, float dir) {
            // The sends of 40 and 8 raise this event too, so the direction is taken from the
            // counter alone.
            if (impactId == 7)
                sourceDir = dir;
        });
    // The first block ended with the attack it answered, so a new one is needed.
    ASSERT_TRUE(Send(m_Target, 40, m_Target));
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    ASSERT_NE(Impact(m_Sender, 7), nullptr);
    EXPECT_EQ(Impact(m_Sender, 7)->m_ImpactSenderId, m_Target->GetId());
    EXPECT_FLOAT_EQ(sourceDir, 1.25f);
}

TEST_F(BlockAndBeat, AnEffectWithoutAVerticalBarRaisesNoEffectEvent)
{
    int effects = 0;
    auto effect = AbstractImpactLogic::EventImpactLogicEffect.Subscribe(
        [&](CharacterInfo*, std::string, std::string, float) { ++effects; });
    ASSERT_TRUE(Send(m_Target, 41, m_Target));
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    // The block does its work and ends as usual; the missing bar costs no more than the effect.
    EXPECT_FALSE(Impact(m_Target, 41)->m_IsActivated);
    EXPECT_EQ(effects, 0);
}

// Logics 7 and 11 answer impacts with impacts; answers are not answered.
TEST_F(ImpactLogics, MutualIceArmoursAnswerOnceAndStop)
{
    // Both characters get armour 50, which answers an incoming impact with 7. If answers were
    // answered too, the two armours would go on sending to each other.
    LoadImpactRows({ImpactRow(50, 11, 5000, {"7"}), ImpactRow(7, 6, 3000), ImpactRow(8, 6, 3000)});
    ASSERT_TRUE(Send(m_Sender, 50, m_Sender));
    ASSERT_TRUE(Send(m_Target, 50, m_Target));
    // Created once both armours are in place, so it counts two sends: the attack and its one
    // answer.
    Events events;
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    // The target answered with 7; the sender's armour did not answer that.
    ASSERT_NE(Impact(m_Sender, 7), nullptr);
    EXPECT_EQ(Impact(m_Target, 7), nullptr);
    EXPECT_EQ(events.Sends.size(), 2u);
}

TEST_F(ImpactLogics, ABlockAgainstAnIceArmourEndsAfterOneAnswer)
{
    // The block's range of 50 takes distance out of the question. The two answers have different
    // ids, 7 for the block and 8 for the armour, so the target's list shows whether the armour
    // replied to the counter.
    LoadImpactRows({ImpactRow(40, 7, 5000, {"501", "7", "", "50"}), ImpactRow(50, 11, 5000, {"8"}),
                    ImpactRow(7, 6, 3000), ImpactRow(8, 6, 3000), ImpactRow(9, 6, 3000)});
    ASSERT_TRUE(Send(m_Sender, 50, m_Sender));  // ice armour answers with 8
    ASSERT_TRUE(Send(m_Target, 40, m_Target));  // the block counters with 7
    Events events;
    ASSERT_TRUE(Send(m_Sender, 9, m_Target));
    EXPECT_NE(Impact(m_Sender, 7), nullptr);  // countered
    EXPECT_EQ(Impact(m_Target, 8), nullptr);  // the counter was not answered
    EXPECT_FALSE(Impact(m_Target, 40)->m_IsActivated);
    // The two sends are the attack with 9 and the counter with 7.
    EXPECT_EQ(events.Sends.size(), 2u);
}

// Logic 8: the super-armour shield.
class ArmorShield : public ImpactLogics {
protected:
    // Row 1 has a shield of 0.3 of the maximum hit points; row 2 has no parameters and so no
    // shield to use up.
    ArmorShield() { LoadImpactRows({ImpactRow(1, 8, 3000, {"0.3", "fx/shield"}), ImpactRow(2, 8, 3000)}); }

    // Declared before the subscriptions that fill them. Members are destroyed in reverse order, so
    // the handlers are gone before their vectors.
    std::vector<std::pair<CharacterInfo*, int>> m_Starts, m_Updates, m_Stops;
    ImpactEvent<CharacterInfo*, int>::Subscription m_StartSub =
        ImpactLogic_SuperArmorShield::EventStartSuperArmorShield.Subscribe(
            [this](CharacterInfo* c, int i) { m_Starts.emplace_back(c, i); });
    ImpactEvent<CharacterInfo*, int>::Subscription m_UpdateSub =
        ImpactLogic_SuperArmorShield::EventUpdateSuperArmorShield.Subscribe(
            [this](CharacterInfo* c, int i) { m_Updates.emplace_back(c, i); });
    ImpactEvent<CharacterInfo*, int>::Subscription m_StopSub =
        ImpactLogic_SuperArmorShield::EventStopSuperArmorShield.Subscribe(
            [this](CharacterInfo* c, int i) { m_Stops.emplace_back(c, i); });
};

TEST_F(ArmorShield, AShieldOfThreeTenthsHoldsUntilTheReportsTakeItAll)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // Points into the data of the running impact, so later reports show through it without another
    // lookup.
    const Shield* shield = Impact(m_Target, 1)->LogicDatas.GetData<Shield>();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->DamageRemain, 300);
    EXPECT_EQ(shield->DamageMax, 300);
    EXPECT_EQ(shield->EffectPath, "fx/shield");
    EXPECT_EQ(m_Starts.size(), 1u);

    // Reports carry damage as a negative number: 300 - 299 leaves 1, which is still enough to hold
    // the ultra armour.
    ImpactLogic_SuperArmorShield::OnDamageReported(*m_Target, -299);
    EXPECT_EQ(shield->DamageRemain, 1);
    EXPECT_TRUE(m_Target->Vitals().UltraArmor());
    EXPECT_EQ(m_Updates.size(), 1u);
    // The shield does not run out with time.
    SetNow(c_T0 + 10000);
    Tick(m_Target);
    EXPECT_TRUE(Impact(m_Target, 1)->m_IsActivated);

    // Using up the last point ends the impact within the report itself, with no tick in between.
    ImpactLogic_SuperArmorShield::OnDamageReported(*m_Target, -1);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
    EXPECT_EQ(m_Stops.size(), 1u);
}

TEST_F(ArmorShield, AReportOfTheWholeShieldBreaksIt)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // Exactly the full 300 in one report leaves 0, and 0 already counts as broken.
    ImpactLogic_SuperArmorShield::OnDamageReported(*m_Target, -300);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
}

TEST_F(ArmorShield, WithoutParametersItIsUltraArmourWithoutAShield)
{
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    EXPECT_TRUE(m_Target->Vitals().UltraArmor());
    // Code that reads the shield data must expect null here, although the impact is active and
    // holds the ultra armour.
    EXPECT_EQ(Impact(m_Target, 2)->LogicDatas.GetData<Shield>(), nullptr);
    EXPECT_TRUE(m_Starts.empty());
}

TEST_F(ArmorShield, DeathEndsTheShieldAndTheUltraArmour)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    // Death ends this armour on the next tick, unlike the ultra armour of logic 2, which lasts out
    // its time on a dead target.
    Tick(m_Target);
    EXPECT_EQ(m_Stops.size(), 1u);
    EXPECT_FALSE(Impact(m_Target, 1)->m_IsActivated);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
}

TEST_F(ArmorShield, AStopOrAReplacementEndsTheUltraArmour)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    ASSERT_TRUE(ImpactSystem::Instance().StopImpactById(m_Target, 1));
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());

    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    // Sending the same id again has to end the old impact before the new one sets the flag; in the
    // other order the target would be left without ultra armour.
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));
    EXPECT_TRUE(m_Target->Vitals().UltraArmor());  // the new one holds it again
    ImpactSystem::Instance().StopAllImpact(m_Target);
    EXPECT_FALSE(m_Target->Vitals().UltraArmor());
}

TEST_F(ArmorShield, AFreshLifeTriggerSizesTheShieldWithItsTalents)
{
    auto* life = ImpactTest::EquipTalent<LifeTriggerSuperArmor>(*m_Target);
    life->ArmorLifePercent = 0.5f;
    // The life trigger counts while its trigger time is recent, so it is set to the present
    // moment.
    life->m_LastTriggerTime = TimeUtility::GetLocalMilliseconds();
    auto* rate = ImpactTest::EquipTalent<AddSuperArmorLifeRate>(*m_Target);
    rate->AppendRate = 0.1f;
    auto* speed = ImpactTest::EquipTalent<AddSpeedWithSuperArmor>(*m_Target);

    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // The talents replace the row's 0.3: (0.5 + 0.1) x 1000 = 600.
    EXPECT_EQ(Impact(m_Target, 1)->LogicDatas.GetData<Shield>()->DamageRemain, 600);
    // Marks the trigger as used, which keeps the next shield from being sized by it again.
    EXPECT_TRUE(life->m_IsImpactDamageSeted);
    EXPECT_TRUE(speed->IsTrigged);

    // The trigger counts once.
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // Back to the row's 0.3 x 1000 = 300. The extra rate of 0.1 is not added either, so it belongs
    // to the life trigger's sizing.
    EXPECT_EQ(Impact(m_Target, 1)->LogicDatas.GetData<Shield>()->DamageRemain, 300);
    ImpactSystem::Instance().StopImpactById(m_Target, 1);
    // The speed talent is on while the shield stands and is switched off by the stop.
    EXPECT_FALSE(speed->IsTrigged);
}

// Logic 9: the hit-count shield.
class HitCountShield : public ImpactLogics {
protected:
    HitCountShield()
    {
        // The parameters are the number of hits the shield takes, the refill interval in seconds
        // and the effect. Row 8 is a hit of 50, so a hit that gets through shows as 950.
        LoadImpactRows({ImpactRow(1, 9, 3000, {"2", "1", "fx/bubble"}), ImpactRow(8, 1, 3000, {"0"}).Damage(2, 50)});
    }

    // Set up before the subscriptions, whose handlers count into them.
    int m_StartCount = 0, m_UpdateCount = 0, m_StopCount = 0;
    ImpactEvent<CharacterInfo*, int>::Subscription m_StartSub =
        ImpactLogic_DamageImmunityShield::EventStartDamageImmunityShiled.Subscribe(
            [this](CharacterInfo*, int) { ++m_StartCount; });
    ImpactEvent<CharacterInfo*, int>::Subscription m_UpdateSub =
        ImpactLogic_DamageImmunityShield::EventUpdateDamageImmunityShiled.Subscribe(
            [this](CharacterInfo*, int) { ++m_UpdateCount; });
    ImpactEvent<CharacterInfo*, int>::Subscription m_StopSub =
        ImpactLogic_DamageImmunityShield::EventStopDamageImmunityShiled.Subscribe(
            [this](CharacterInfo*, int) { ++m_StopCount; });
};

TEST_F(HitCountShield, ItTakesItsHitsAndRefillsAfterTheIntervalWithoutHits)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    EXPECT_EQ(m_StartCount, 1);
    const HitShield* shield = Impact(m_Target, 1)->LogicDatas.GetData<HitShield>();
    EXPECT_EQ(shield->CountMax, 2);
    EXPECT_EQ(shield->EffectPath, "fx/bubble");

    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    SetNow(c_T0 + 100);
    // The second hit empties the shield at 100 ms, and the refill interval counts from that time.
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    EXPECT_EQ(shield->CountRemain, 0);
    // An empty shield lets the hit through and raises no update, so the count of updates stays at
    // 2.
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    EXPECT_EQ(m_Target->Vitals().Hp(), 950);
    EXPECT_EQ(m_UpdateCount, 2);

    SetNow(c_T0 + 1100);
    Tick(m_Target);
    EXPECT_EQ(shield->CountRemain, 0);  // a second since the last hit is not more than one
    SetNow(c_T0 + 1101);
    Tick(m_Target);
    // At 1101 ms more than 1000 ms have passed since the last hit. The shield returns to its full
    // count of 2 at once, with one start and one update event.
    EXPECT_EQ(shield->CountRemain, 2);
    EXPECT_EQ(m_StartCount, 2);  // shown again
    EXPECT_EQ(m_UpdateCount, 3);
}

TEST_F(HitCountShield, AFullShieldIsNotRefreshedOnEveryTick)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    for (int t = 1; t <= 5; ++t) {
        // The ticks lie 1000 ms apart, starting at 1001, so the refill interval has passed on the
        // first one already. A refill that did not look at the count would raise events on a full
        // shield.
        SetNow(c_T0 + 1000 * t + 1);
        Tick(m_Target);
    }
    EXPECT_EQ(m_UpdateCount, 0);
    EXPECT_EQ(m_StartCount, 1);
    EXPECT_TRUE(Impact(m_Target, 1)->m_IsActivated);  // no end with time
}

TEST_F(HitCountShield, ADeadWearerHearsTheStopOnEachTick)
{
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    // Unlike the shield of logic 8, this one raises its stop event on each tick of a dead wearer,
    // so subscribers have to cope with hearing it more than once.
    Tick(m_Target);
    Tick(m_Target);
    EXPECT_EQ(m_StopCount, 2);
}

// Logic 15: heals.
TEST_F(ImpactLogics, HealsUpToTheMaximumAndNeverBelowNothing)
{
    // Mode 0 heals a share of the maximum hit points and mode 1 a fixed amount; 7 is no known
    // mode.
    LoadImpactRows({ImpactRow(1, 15, 0, {"0", "0.25"}), ImpactRow(2, 15, 0, {"1", "-40"}),
                    ImpactRow(3, 15, 0, {"1", "500"}), ImpactRow(4, 15, 0, {"7", "5"})});
    Events events;
    m_Target->Vitals().SetHp(OT_Absolute, 900);
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // 0.25 x 1000 would give 1150, so the heal is cut at the maximum. The event reports the 100
    // really gained, as a positive change.
    EXPECT_EQ(m_Target->Vitals().Hp(), 1000);
    ASSERT_EQ(events.Damages.size(), 1u);
    EXPECT_EQ(events.Damages[0], (Events::Damage{m_Target, m_Sender->GetId(), 100, false, false, true}));

    m_Target->Vitals().SetHp(OT_Absolute, 500);
    ASSERT_TRUE(Send(m_Sender, 2, m_Target));  // a negative amount heals nothing
    EXPECT_EQ(m_Target->Vitals().Hp(), 500);
    // A heal that comes to nothing still raises the event, with a change of 0.
    EXPECT_EQ(std::get<2>(events.Damages.back()), 0);

    m_Target->Vitals().SetHp(OT_Absolute, 1200);  // above the maximum already
    ASSERT_TRUE(Send(m_Sender, 3, m_Target));
    // The limit holds back the heal but does not pull hit points down that are above the maximum
    // already.
    EXPECT_EQ(m_Target->Vitals().Hp(), 1200);
    EXPECT_EQ(std::get<2>(events.Damages.back()), 0);

    const std::size_t before = events.Damages.size();
    ASSERT_TRUE(Send(m_Sender, 4, m_Target));  // an unknown mode does nothing
    // An unknown mode raises no event at all, unlike the heals of 0 above.
    EXPECT_EQ(events.Damages.size(), before);
}

// Logic 16: undead.
TEST_F(ImpactLogics, UndeadOutlivesStopsAndEndsOnlyWhenReplaced)
{
    // The duration of 10 ms is short on purpose: the impact must outlive it.
    LoadImpactRows({ImpactRow(1, 16, 10)});
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    // A general stop leaves this impact running, so ending all impacts does not make the target
    // mortal.
    ImpactSystem::Instance().StopAllImpact(m_Target);
    SetNow(c_T0 + 5000);  // no end with time either
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    EXPECT_FALSE(m_Target->Vitals().IsDead());
    // The zero is repaired by the tick and not by SetHp, so code that runs in between can see 0
    // hit points on a living target.
    Tick(m_Target);
    EXPECT_EQ(m_Target->Vitals().Hp(), 1);
    EXPECT_TRUE(Impact(m_Target, 1)->m_IsActivated);

    // A resend interrupts the old one (the target could die) and starts anew.
    ASSERT_TRUE(Send(m_Sender, 1, m_Target));
    m_Target->Vitals().SetHp(OT_Absolute, 0);
    // The new impact protects from the send on; no tick is needed before the target can stand at 0
    // without dying.
    EXPECT_FALSE(m_Target->Vitals().IsDead());
}

}
