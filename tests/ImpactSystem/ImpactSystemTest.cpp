// Sending, replacing, expiring, stopping and interrupting impacts, with the
// events the views hear, and the impact lists staying sound while logics
// change them.

#include <gtest/gtest.h>

#include "Common/Support/LogCapture.h"
#include "GameObjects/Characters/KillAddDamage.h"
#include "ImpactSystem/IImpactLogic.h"
#include "ImpactSystem/ImpactLogicManager.h"
#include "ImpactTestScene.h"

namespace {

using ImpactTest::Events;
using ImpactTest::ImpactRow;
using ImpactTest::LoadImpactRows;
using ImpactTest::Row;

// 7: a plain impact of 3 s; 8: one-shot; 16: undead (refuses stops); 20:
// stops every impact of its target; 30: a delayed hit that never lands.
class ImpactSend : public ImpactTest::Scene {
protected:
    // The rows must be loaded before a test sends, because a send looks its impact id up in them.
    // Row 99 is the odd one: the row exists but its logic id 42 matches no logic, which gives the
    // failure test a second way to fail besides an unknown id.
    ImpactSend()
    {
        LoadImpactRows({
            ImpactRow(7, 6, 3000),
            ImpactRow(8, 6, 3000).Type(2),
            ImpactRow(9, 6, 3000).Gfx(4),
            ImpactRow(10, 6, 3000).Breaking(),
            ImpactRow(16, 16, 1000),
            ImpactRow(20, 5, 100, {"-1", "0"}),
            ImpactRow(30, 1, 1000, {"100", "0"}),
            ImpactRow(99, 42),
        });
        m_Sender = AddNpc();
        m_Target = AddNpc();
    }

    NpcInfo* m_Sender = nullptr;
    NpcInfo* m_Target = nullptr;
};

// No tick runs in this test, so everything checked here is the work of the send itself: the record
// is filled, the buff flag raised, the event sent and the hate target set before Send returns.
TEST_F(ImpactSend, ASendMakesAnActiveRecordAndTellsTheViews)
{
    Events events;
    ASSERT_TRUE(Send(m_Sender, 7, m_Target, 55));
    const ImpactInfo* impact = Impact(m_Target, 7);
    ASSERT_NE(impact, nullptr);
    EXPECT_TRUE(impact->m_IsActivated);
    EXPECT_EQ(impact->m_SkillId, 55);
    EXPECT_EQ(impact->m_ImpactType, 1);
    EXPECT_EQ(impact->m_StartTime, c_T0);
    EXPECT_EQ(impact->m_ImpactDuration, 3000);
    EXPECT_EQ(impact->m_ImpactSenderId, m_Sender->GetId());
    // The logic has started but has not yet applied its effect; the record carries this flag
    // separately from m_IsActivated.
    EXPECT_FALSE(impact->m_HasEffectApplyed);
    EXPECT_FALSE(impact->m_IsGfxControl);
    ASSERT_NE(impact->ConfigData, nullptr);
    EXPECT_EQ(impact->ConfigData->ImpactId, 7);
    EXPECT_TRUE(m_Target->GetSkillStateInfo().BuffChanged());
    EXPECT_EQ(events.Sends, (std::vector<Events::Send>{{m_Sender, m_Target->GetId(), 7}}));
    // The sender became the NPC's hate target.
    EXPECT_EQ(m_Target->GetAiStateInfo().HateTarget(), m_Sender->GetId());
}

TEST_F(ImpactSend, AStartBreaksSuperArmorOnlyForABreakingRowAndKeepsAnEarlierHateTarget)
{
    struct Case {
        const char* what;
        int impactId;
        bool superArmorAfter;
    };
    const std::vector<Case> cases = {
        {"a plain row", 7, true},
        {"a breaking row", 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both values are set again for each case, since the send of the case before may have
        // changed them. 777 stands for a hate target chosen earlier, so a start that overwrote it
        // with the sender's id would show.
        m_Target->Vitals().SetSuperArmor(true);
        m_Target->GetAiStateInfo().SetHateTarget(777);
        ASSERT_TRUE(Send(m_Sender, c.impactId, m_Target, 55));
        EXPECT_EQ(m_Target->Vitals().SuperArmor(), c.superArmorAfter);
        EXPECT_EQ(m_Target->GetAiStateInfo().HateTarget(), 777);
    }
}

TEST_F(ImpactSend, ARowWithAGraphicLogicLeavesTheReactionToTheGraphicSide)
{
    Events events;
    ASSERT_TRUE(Send(m_Sender, 9, m_Target));
    EXPECT_TRUE(Impact(m_Target, 9)->m_IsGfxControl);
    // The call clears only the graphic control flag and reports the stop; the record stays in the
    // target's list, which is why it can be read again on the next line.
    ImpactSystem::Instance().OnGfxStopImpact(m_Target, 9);
    EXPECT_FALSE(Impact(m_Target, 9)->m_IsGfxControl);
    EXPECT_EQ(events.GfxStops, (std::vector<Events::Stop>{{m_Sender, m_Target->GetId(), 9}}));

    // The sender gone: the event carries none.
    const int targetId = m_Target->GetId();
    // The target id was read beforehand and m_Sender is not used after this call. The record keeps
    // the sender's id, not a pointer, so a removed sender resolves to null in the event.
    m_Npcs.RemoveNpc(m_Sender->GetId());
    // The flag is already false here, yet the event is raised again: it depends on the record
    // being found, not on the flag. Id 12345 has no record, so the count ends at 2, not 3.
    ImpactSystem::Instance().OnGfxStopImpact(m_Target, 9);
    ImpactSystem::Instance().OnGfxStopImpact(m_Target, 12345);
    EXPECT_EQ(events.GfxStops.back(), (Events::Stop{nullptr, targetId, 9}));
    EXPECT_EQ(events.GfxStops.size(), 2u);
}

TEST_F(ImpactSend, TheDurationIsTheShorterOfTheRequestAndTheRow)
{
    struct Case {
        int Requested;
        int Expected;
    };
    // The row lasts 3000 ms. A request of 500 shortens it, 5000 is cut to 3000, and -1 means no
    // request, so the row's value stands instead of being compared as a smaller number. Each send
    // replaces the record of the one before, so the lookup reads the current case.
    for (const Case& c : {Case{500, 500}, Case{5000, 3000}, Case{-1, 3000}, Case{3000, 3000}}) {
        ASSERT_TRUE(Send(m_Sender, 7, m_Target, -1, c.Requested));
        EXPECT_EQ(Impact(m_Target, 7)->m_ImpactDuration, c.Expected) << "requested " << c.Requested;
    }
}

TEST_F(ImpactSend, AResendReplacesTheRecordAfterInterruptingIt)
{
    // Logic 17 refreshes the sender's kill talent when it stops, so the
    // talent shows whether the old record was interrupted.
    LoadImpactRows({ImpactRow(17, 17, 3000)});
    KillAddDamage* talent = ImpactTest::EquipTalent<KillAddDamage>(*m_Sender);
    ASSERT_TRUE(Send(m_Sender, 17, m_Target));
    // Set by hand so that there is something to clear: only an interruption of the first record
    // turns it back to false during the second send.
    talent->IsTriggered = true;

    Advance(200);
    ASSERT_TRUE(Send(m_Sender, 17, m_Target));
    EXPECT_FALSE(talent->IsTriggered);
    EXPECT_EQ(Impact(m_Target, 17)->m_StartTime, c_T0 + 200);
    EXPECT_TRUE(Impact(m_Target, 17)->m_IsActivated);
    // One record per impact id: the resend takes the old one's place, with a new start time,
    // rather than adding a second.
    EXPECT_EQ(m_Target->GetSkillStateInfo().GetAllImpact().size(), 1u);
}

TEST_F(ImpactSend, AnImpactIsLiveUpToItsLastMillisecondAndRemovedOneTickAfter)
{
    ASSERT_TRUE(Send(m_Sender, 7, m_Target, -1, 1000));
    // The end is inclusive. With a start at c_T0 and 1000 ms, the tick at +1000 keeps the impact
    // active and the one at +1001 ends it.
    SetNow(c_T0 + 1000);
    Tick(m_Target);
    ASSERT_NE(Impact(m_Target, 7), nullptr);
    EXPECT_TRUE(Impact(m_Target, 7)->m_IsActivated);

    SetNow(c_T0 + 1001);
    Tick(m_Target);
    ASSERT_NE(Impact(m_Target, 7), nullptr);
    EXPECT_FALSE(Impact(m_Target, 7)->m_IsActivated);

    // Ending and removing take two ticks: the one before only cleared m_IsActivated, and this one,
    // at the same time, drops the inactive record.
    Tick(m_Target);
    EXPECT_EQ(Impact(m_Target, 7), nullptr);
    EXPECT_TRUE(m_Target->GetSkillStateInfo().GetAllImpact().empty());
}

// The row's 3000 ms play no part in keeping it active. The record still enters the list, so a
// caller can find it until the next tick.
TEST_F(ImpactSend, AOneShotImpactIsInactiveAtOnceAndGoneAfterOneTick)
{
    ASSERT_TRUE(Send(m_Sender, 8, m_Target));
    ASSERT_NE(Impact(m_Target, 8), nullptr);
    EXPECT_FALSE(Impact(m_Target, 8)->m_IsActivated);
    Tick(m_Target);
    EXPECT_EQ(Impact(m_Target, 8), nullptr);
}

TEST_F(ImpactSend, DeadTargetsTakeImpactsOnlyWhenTheyAreOrdinaryNpcs)
{
    MechaInfo* user = AddMecha(1);
    NpcInfo* noNumbers = AddNpc(1000, 1000, 10, c_NoDamageNumbersNpc);
    // Guards the setup: if the config id gave an ordinary NPC, the refusal below would be tested
    // on the wrong type.
    ASSERT_EQ(noNumbers->NpcType(), NpcInfo::c_TypeNoDamageNumbers);
    for (CharacterInfo* c : {static_cast<CharacterInfo*>(user), static_cast<CharacterInfo*>(noNumbers),
                             static_cast<CharacterInfo*>(m_Target)})
        c->Vitals().SetHp(OT_Absolute, 0);

    Events events;
    EXPECT_FALSE(Send(m_Sender, 7, user));
    EXPECT_FALSE(Send(m_Sender, 7, noNumbers));
    EXPECT_TRUE(Send(m_Sender, 7, m_Target));
    EXPECT_EQ(Impact(user, 7), nullptr);
    EXPECT_EQ(Impact(noNumbers, 7), nullptr);
    EXPECT_EQ(events.Sends.size(), 1u);
}

TEST_F(ImpactSend, AFailedSendChangesNothingAndRaisesNoEvent)
{
    LogCapture log;
    Events events;
    NpcInfo stray(77);  // in no scene
    EXPECT_FALSE(Send(nullptr, 7, m_Target));
    EXPECT_FALSE(Send(&stray, 7, m_Target));
    // Called directly because Send takes the target as a pointer, while this case needs a target
    // id that belongs to no character.
    EXPECT_FALSE(ImpactSystem::Instance().SendImpactToCharacter(m_Sender, 7, 424242, -1, -1, {}, 0));
    EXPECT_FALSE(Send(m_Sender, 12345, m_Target));  // no row
    EXPECT_FALSE(Send(m_Sender, 99, m_Target));     // a row whose logic id names no logic
    EXPECT_TRUE(m_Target->GetSkillStateInfo().GetAllImpact().empty());
    EXPECT_TRUE(events.Sends.empty());
    const std::vector<std::string> errors = log.Texts(Log_Type::LT_Error);
    // Five sends fail but four errors are logged, so one of the first three fails without a
    // message. The indices below rely on that: a change in what those three log shifts the last
    // two entries.
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_NE(errors[2].find("no such impact row"), std::string::npos);
    EXPECT_NE(errors[3].find("logic id 42"), std::string::npos);
}

TEST_F(ImpactSend, AStopInterruptsAndDeactivatesButTheTickRemoves)
{
    Events events;
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    // The return value tells whether an impact was stopped. The event carries a null sender, and
    // the record remains, inactive, until a tick, so code that walks the list must check
    // m_IsActivated.
    EXPECT_TRUE(ImpactSystem::Instance().StopImpactById(m_Target, 7));
    ASSERT_NE(Impact(m_Target, 7), nullptr);
    EXPECT_FALSE(Impact(m_Target, 7)->m_IsActivated);
    EXPECT_EQ(events.Stops, (std::vector<Events::Stop>{{nullptr, m_Target->GetId(), 7}}));
    Tick(m_Target);
    EXPECT_EQ(Impact(m_Target, 7), nullptr);

    // Nothing to stop, no event.
    EXPECT_FALSE(ImpactSystem::Instance().StopImpactById(m_Target, 7));
    EXPECT_FALSE(ImpactSystem::Instance().StopImpactById(nullptr, 7));
    EXPECT_EQ(events.Stops.size(), 1u);
}

TEST_F(ImpactSend, AnImpactThatRefusesInterruptionOutlivesStops)
{
    Events events;
    ASSERT_TRUE(Send(m_Sender, 16, m_Target));
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    EXPECT_FALSE(ImpactSystem::Instance().StopImpactById(m_Target, 16));
    EXPECT_TRUE(events.Stops.empty());

    // The refusal holds for a single impact, not for the whole call: 16 stays active while 7 is
    // stopped. The event uses -1 in place of an impact id.
    ImpactSystem::Instance().StopAllImpact(m_Target);
    EXPECT_TRUE(Impact(m_Target, 16)->m_IsActivated);
    EXPECT_FALSE(Impact(m_Target, 7)->m_IsActivated);
    // No per-impact event, one stop-all event.
    EXPECT_TRUE(events.Stops.empty());
    EXPECT_EQ(events.StopAlls, (std::vector<Events::Stop>{{nullptr, m_Target->GetId(), -1}}));
}

TEST_F(ImpactSend, StopAllRaisesItsEventAlsoWithoutImpacts)
{
    Events events;
    ImpactSystem::Instance().StopAllImpact(m_Target);
    EXPECT_EQ(events.StopAlls.size(), 1u);
}

TEST_F(ImpactSend, TheImpactsOfATargetHearOfANewOneButNotOfThemselves)
{
    // A block (logic 7) ends on the first impact from another character.
    LoadImpactRows({ImpactRow(40, 7, 5000, {"501", "7", "", "0"})});
    ASSERT_TRUE(Send(m_Target, 40, m_Target));  // its own send: not from another character
    EXPECT_TRUE(Impact(m_Target, 40)->m_IsActivated);
    ASSERT_TRUE(Send(m_Target, 40, m_Target));  // the same id is not told of itself
    EXPECT_TRUE(Impact(m_Target, 40)->m_IsActivated);
    // The first send that is both from another character and of another id, so it is the one that
    // ends the block; the two before it each lacked at least one of these.
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    EXPECT_FALSE(Impact(m_Target, 40)->m_IsActivated);
}

TEST(ImpactLogicManagerTest, OneSharedLogicPerIdFromOneToEighteen)
{
    const ImpactLogicManager& logics = ImpactLogicManager::Instance();
    EXPECT_EQ(logics.GetImpactLogic(0), nullptr);
    EXPECT_EQ(logics.GetImpactLogic(19), nullptr);
    EXPECT_EQ(logics.GetImpactLogic(-1), nullptr);
    std::vector<const IImpactLogic*> seen;
    // Checks both halves of the rule: asking twice for an id gives the same object, and comparing
    // with those seen so far shows that no two ids share one.
    for (int id = 1; id <= 18; ++id) {
        const IImpactLogic* logic = logics.GetImpactLogic(id);
        ASSERT_NE(logic, nullptr) << id;
        EXPECT_EQ(logic, logics.GetImpactLogic(id));
        EXPECT_EQ(std::count(seen.begin(), seen.end(), logic), 0) << id;
        seen.push_back(logic);
    }
}

// Impacts that change their target's list while it is walked.
class ImpactListWalk : public ImpactTest::Scene {
protected:
    // Row 31 hits for 10 once 0.5 s have passed, and row 7 is shortened to 1000 ms so that its
    // expiry can be followed. Rows 21 and 22 stop impact 7 and every impact respectively, as soon
    // as they are sent.
    ImpactListWalk()
    {
        LoadImpactRows({
            ImpactRow(7, 6, 1000),
            ImpactRow(21, 5, 100, {"7", "0"}),
            ImpactRow(22, 5, 100, {"-1", "0"}),
            ImpactRow(31, 1, 3000, {"0.5", "0"}).Damage(0, 10),
        });
        m_Sender = AddNpc();
        m_Target = AddNpc();
    }

    NpcInfo* m_Sender = nullptr;
    NpcInfo* m_Target = nullptr;
};

// The order of the two sends matters: 31 must come after 7 so that the backward walk runs its hit
// while 7 is still ahead.
TEST_F(ImpactListWalk, AnImpactReplacedDuringATickIsSkippedAndItsSuccessorTickedNextTime)
{
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    ASSERT_TRUE(Send(m_Sender, 31, m_Target));
    // The delayed hit of 31 lands during the tick, which walks from the last
    // impact to the first: its damage resends 7 before the walk reaches it.
    auto resend = AbstractImpactLogic::EventImpactLogicDamage.Subscribe(
        [&](CharacterInfo*, int, int, bool, bool, bool) { EXPECT_TRUE(Send(m_Sender, 7, m_Target)); });
    // Late enough for the hit at 500 ms, early enough that the old 7, due to end after 1000 ms,
    // has not expired; only the resend can explain the new start time.
    SetNow(c_T0 + 600);
    Tick(m_Target);
    resend.Unsubscribe();
    ImpactInfo* fresh = Impact(m_Target, 7);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_StartTime, c_T0 + 600);
    EXPECT_TRUE(fresh->m_IsActivated);
    EXPECT_EQ(m_Target->Vitals().Hp(), 990);

    // The successor counts from its own start: 600 + 1000 = 1600 is its last live millisecond. The
    // pointer stays valid through the tick at 1601, which only deactivates the record; the tick
    // after that removes it, so the last check looks it up afresh.
    SetNow(c_T0 + 1600);
    Tick(m_Target);
    EXPECT_TRUE(fresh->m_IsActivated);
    SetNow(c_T0 + 1601);
    Tick(m_Target);
    EXPECT_FALSE(fresh->m_IsActivated);
    Tick(m_Target);
    EXPECT_EQ(Impact(m_Target, 7), nullptr);
}

TEST_F(ImpactListWalk, AnImpactResentByItsOwnHitLivesOnUntilItsLogicReturns)
{
    ASSERT_TRUE(Send(m_Sender, 31, m_Target));
    // The hit's own damage event replaces the impact whose logic is dealing it.
    int hits = 0;
    auto resend =
        AbstractImpactLogic::EventImpactLogicDamage.Subscribe([&](CharacterInfo*, int, int, bool, bool, bool) {
            // Only the first hit resends, so the second one can land without starting yet another
            // record.
            if (++hits == 1) {
                EXPECT_TRUE(Send(m_Sender, 31, m_Target));
            }
        });
    SetNow(c_T0 + 600);
    Tick(m_Target);
    EXPECT_EQ(hits, 1);
    ImpactInfo* fresh = Impact(m_Target, 31);
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->m_StartTime, c_T0 + 600);
    // The old record must outlive its logic's call, and what that logic writes after the event
    // must go to the old record. Were the successor marked as applied, its own hit would be lost.
    EXPECT_FALSE(fresh->m_HasEffectApplyed);
    // The successor's delay starts at 600, so its hit is due at 1100. Two hits of 10 take the
    // target from 1000 to 980.
    SetNow(c_T0 + 1101);
    Tick(m_Target);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(m_Target->Vitals().Hp(), 980);
}

TEST_F(ImpactListWalk, AnImpactResentWhileAStopWalksTheListOutlivesThatStop)
{
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    int resends = 0;
    auto resend = ImpactSystem::EventStopImpact.Subscribe([&](CharacterInfo*, int, int impactId) {
        // The id test keeps other stops from being counted, and the counter limits the handler to
        // one resend, so a further stop of 7 could not set off another.
        if (impactId == 7 && ++resends == 1) {
            EXPECT_TRUE(Send(m_Sender, 7, m_Target));
        }
    });
    ASSERT_TRUE(Send(m_Sender, 21, m_Target));  // stops 7 by id; the handler resends it
    EXPECT_EQ(resends, 1);
    ASSERT_NE(Impact(m_Target, 7), nullptr);
    // The stop must act on the record it found at the outset; looking 7 up again after the event
    // would deactivate the new one.
    EXPECT_TRUE(Impact(m_Target, 7)->m_IsActivated);
}

TEST_F(ImpactListWalk, AStopOfEveryImpactFromAnImpactStopsItselfToo)
{
    Events events;
    ASSERT_TRUE(Send(m_Sender, 7, m_Target));
    ASSERT_TRUE(Send(m_Sender, 22, m_Target));
    EXPECT_FALSE(Impact(m_Target, 7)->m_IsActivated);
    // Impact 22 is already in the list when its logic starts, so its own stop-all reaches it. Both
    // records are then inactive and a single tick removes them.
    EXPECT_FALSE(Impact(m_Target, 22)->m_IsActivated);
    EXPECT_EQ(events.StopAlls.size(), 1u);
    Tick(m_Target);
    EXPECT_TRUE(m_Target->GetSkillStateInfo().GetAllImpact().empty());
}

}
