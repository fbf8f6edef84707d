// Running copies of skill scripts: section timing, trigger order, messages,
// the handlers that end a run, section steering, reset for reuse, and the
// independence of copies from their template and from each other.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Common/Support/LogCapture.h"
#include "SkillSystem/SkillTestSupport.h"

using namespace SkillTests;

namespace {

// Plays scripts against a private store and log. Tests tick with deltas in microseconds, while
// script times, durations and CurTime() of the skill are in milliseconds; CurTime() of a section
// is in microseconds.
class SkillInstanceTest : public ::testing::Test {
protected:
    std::unique_ptr<SkillInstance> Load(const std::string& text, int id = 1) { return StartSkill(m_Store, text, id); }

    // Ticks in steps of `step` microseconds until `total` have passed.
    static void TickFor(SkillInstance& skill, std::int64_t total, std::int64_t step)
    {
        // The last step is cut to what remains, so the total is exact: 200999 in steps of 1000
        // gives 200 full ticks and one of 999.
        for (std::int64_t done = 0; done < total; done += step)
            skill.Tick(nullptr, std::min(step, total - done));
    }

    LogCapture m_Log;
    SkillConfigManager m_Store;
};

TEST_F(SkillInstanceTest, ASectionEndsOnTheFirstTickAfterWhichItsWholeMillisecondsExceedItsDuration)
{
    struct Case {
        const char* Header;
        std::int64_t Duration;
        const char* Error;
    };
    // An empty argument list logs an error and falls back to 1000 ms, while a section without
    // parentheses silently gets 0.
    const Case cases[] = {
        {"section(200)", 200, nullptr},
        {"section(0)", 0, nullptr},
        {"section()", 1000, "Skill 1 DSL, section must have a time argument !"},
        {"section", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Header);
        m_Log.Clear();
        auto skill = Load(std::string("skill(1) { ") + c.Header + " { record(0, \"a\"); }; };");
        ASSERT_TRUE(skill);
        ASSERT_EQ(skill->SectionCount(), 1);
        EXPECT_EQ(skill->Section(0)->Duration(), c.Duration);
        const std::vector<std::string> errors = m_Log.Texts(Log_Type::LT_Error);
        if (c.Error)
            EXPECT_EQ(errors, std::vector<std::string>{std::string("[Error]:") + c.Error});
        else
            EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(errors);

        // 999 us short of the next whole millisecond the section still runs.
        TickFor(*skill, c.Duration * 1000 + 999, 999);
        EXPECT_FALSE(skill->IsFinished());
        EXPECT_FALSE(skill->Section(0)->IsFinished());
        // For a duration of 200, the ticks so far add up to 200999 us, which is 200 whole
        // milliseconds and not more than 200. This microsecond makes it 201, which ends the
        // section. A duration of 0 therefore still lasts until the first full millisecond.
        skill->Tick(nullptr, 1);
        EXPECT_TRUE(skill->IsFinished());
        EXPECT_EQ(skill->CurTime(), c.Duration + 1);
    }
}

TEST_F(SkillInstanceTest, TwoHundredMillisecondSectionsRunOneAfterAnother)
{
    auto skill = Load(R"(skill(1) {
        section(200) { record(0, "first"); };
        section(200) { record(0, "second"); };
    };)");
    ASSERT_TRUE(skill);
    // 200 whole milliseconds have passed after this, still not more than the duration, so the
    // first section remains current.
    TickFor(*skill, 200999, 1000);
    EXPECT_EQ(skill->CurSection(), 0);
    skill->Tick(nullptr, 1);
    // The second section starts in the tick after the first one ended.
    EXPECT_EQ(skill->CurSection(), 1);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"first"}));
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"first", "second"}));
    // Time is counted from the section's own start, so its first tick of 1000 us reads 1 and not
    // 202.
    EXPECT_EQ(JournalOf(*skill).Entries[1].SectionTime, 1);
}

TEST_F(SkillInstanceTest, ATimeScaleOfOneHalfHalvesEveryDeltaAndDropsTheFraction)
{
    auto skill = Load(R"(skill(1) { section(1000) { record(0, "a"); record(20, "b"); }; };)");
    ASSERT_TRUE(skill);
    skill->SetTimeScale(0.5f);
    // Half of 33333 is 16666.5 and is cut to 16666, or 16 ms, which is short of the 20 ms that "b"
    // waits for. OrigDelta() keeps the unscaled value.
    skill->Tick(nullptr, 33333);
    EXPECT_EQ(skill->OrigDelta(), 33333);
    EXPECT_EQ(skill->Section(0)->CurTime(), 16666);
    EXPECT_EQ(skill->CurTime(), 16);
    ASSERT_EQ(JournalOf(*skill).Entries.size(), 1u);
    EXPECT_EQ(JournalOf(*skill).Entries[0].Delta, 16666);
    EXPECT_EQ(JournalOf(*skill).Entries[0].SectionTime, 16);
    skill->Tick(nullptr, 33333);
    // Two cut deltas give 33332, not 33333: the lost half is not carried over to the next tick. At
    // 33 ms "b" is due.
    EXPECT_EQ(skill->Section(0)->CurTime(), 33332);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SkillInstanceTest, ATriggerCanChangeTheTimeScaleForTheTicksAfterIt)
{
    auto skill = Load(R"(skill(1) { section(1000) { scaletime(10, 2); }; };)");
    ASSERT_TRUE(skill);
    // This tick reaches 10 ms and runs scaletime, but its own delta was scaled before that, so the
    // section gains only 10000. The next tick adds 10000 * 2 and arrives at 30000.
    skill->Tick(nullptr, 10000);
    EXPECT_EQ(skill->Section(0)->CurTime(), 10000);
    skill->Tick(nullptr, 10000);
    EXPECT_EQ(skill->Section(0)->CurTime(), 30000);
    EXPECT_EQ(skill->OrigDelta(), 10000);
}

TEST_F(SkillInstanceTest, TriggersOfASectionExecuteInOrderOfStartTime)
{
    auto skill = Load(R"(skill(1) { section(1000) {
        record(300, "late"); record(0, "early"); record(100, "middle");
        record(100, "middle2"); record(0, "early2");
    }; };)");
    ASSERT_TRUE(skill);
    // One tick of 400 ms reaches all five start times at once, so the order of the names comes
    // from sorting alone and not from when each trigger fell due.
    skill->Tick(nullptr, 400000);
    // Equal start times run in script order.
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"early", "early2", "middle", "middle2", "late"}));
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 0);
}

TEST_F(SkillInstanceTest, ATriggerActsOnTheFirstTickThatReachesItsStartTimeAndIsThenResetAndDropped)
{
    auto skill = Load(R"(skill(1) { section(1000) { record(50, "a", 30); }; };)");
    ASSERT_TRUE(skill);
    const auto* triger = dynamic_cast<const RecordTriger*>(skill->Section(0)->LoadedTriger(0));
    ASSERT_NE(triger, nullptr);
    // Taken as a baseline, so that resets made while loading and starting do not matter; only the
    // one at the end of the span is counted below.
    const int resetsAtStart = triger->Resets();
    // Seven ticks of 7 ms stop at 49 ms, one short of the start time. The trigger is executed on
    // each of them but does not act.
    TickFor(*skill, 49000, 7000);
    EXPECT_TRUE(Names(*skill).empty());
    skill->Tick(nullptr, 1000);
    ASSERT_EQ(Names(*skill).size(), 1u);
    EXPECT_EQ(JournalOf(*skill).Entries[0].SectionTime, 50);
    // It stays pending through its span, then leaves the list.
    TickFor(*skill, 29000, 1000);
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 1);
    // This brings the section to 80 ms, the start at 50 plus the span of 30, and the trigger
    // leaves the list.
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 0);
    EXPECT_EQ(triger->Resets(), resetsAtStart + 1);
    // Executions include the calls before the start time: 7 ticks up to 49 ms, 1 that acts at 50,
    // 29 up to 79 and the last at 80, or 38 in all.
    EXPECT_EQ(triger->Executions(), 7 + 1 + 29 + 1);
}

TEST_F(SkillInstanceTest, AMessageWithoutAHandlerIsDropped)
{
    auto skill = Load(R"(skill(1) { section(1000) { }; onmessage("hit") { record(0, "hit"); }; };)");
    ASSERT_TRUE(skill);
    skill->SendMessage("miss");
    skill->SendMessage("hit");
    // The unmatched "miss" uses up this tick's turn at the queue, so "hit" is still waiting and is
    // delivered one tick later.
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(skill->QueuedMessageCount(), 1u);
    EXPECT_TRUE(Names(*skill).empty());
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(skill->QueuedMessageCount(), 0u);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"hit"}));
}

TEST_F(SkillInstanceTest, AMessageForABusyHandlerWaitsAtTheHeadUntilTheHandlerEnds)
{
    auto skill = Load(R"(skill(1) {
        section(10000) { };
        onmessage("hit") { record(0, "hit", 20); };
        onmessage("other") { record(0, "other"); };
    };)");
    ASSERT_TRUE(skill);
    skill->SendMessage("hit");
    // The handler is started and ticked in the same tick, so it already stands at 1 ms.
    skill->Tick(nullptr, 1000);
    ASSERT_TRUE(skill->MessageHandler(0)->IsTriggered());
    skill->SendMessage("hit");
    skill->SendMessage("other");
    // The handler runs until its time reaches 20 ms: the second "hit" and the
    // "other" behind it wait.
    TickFor(*skill, 18000, 1000);
    // The handler is now at 19 ms. The queue is strictly first in, first out: "other" has an idle
    // handler, yet it does not overtake the blocked "hit" ahead of it.
    EXPECT_EQ(skill->QueuedMessageCount(), 2u);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"hit"}));
    skill->Tick(nullptr, 1000);
    EXPECT_FALSE(skill->MessageHandler(0)->IsTriggered());
    // The handler ends at 20 ms in this tick, but the queue was looked at before that, so the
    // second "hit" is delivered only on the next tick.
    EXPECT_EQ(skill->QueuedMessageCount(), 2u);
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"hit", "hit"}));
    EXPECT_EQ(skill->QueuedMessageCount(), 1u);
}

TEST_F(SkillInstanceTest, TwoMessagesSentInOneFrameAreDeliveredOnTwoTicks)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { };
        onmessage("a") { record(0, "a"); };
        onmessage("b") { record(0, "b"); };
    };)");
    ASSERT_TRUE(skill);
    skill->SendMessage("a");
    skill->SendMessage("b");
    // A tick takes at most one message from the queue, even when the handler of the next one is
    // idle.
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a"}));
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SkillInstanceTest, AHandlerOfTwoParametersAnswersToThemJoinedWithAColon)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { };
        onmessage("hit", 2) { record(0, "hit2"); };
        onmessage() { record(0, "empty"); };
    };)");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->MessageHandler(0)->MsgId(), "hit:2");
    EXPECT_EQ(skill->MessageHandler(1)->MsgId(), "");
    // Five messages need five ticks. The first three match neither handler, not even "hit" or "2",
    // since only the full joined id counts.
    for (const char* msg : {"hit", "hit:3", "2", "hit:2", ""})
        skill->SendMessage(msg);
    TickFor(*skill, 5000, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"hit2", "empty"}));
}

TEST_F(SkillInstanceTest, EveryIdleHandlerOfTheMessageStartsAndRunsInTheSameTick)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { };
        onmessage("hit") { record(0, "first"); };
        onmessage("hit") { record(0, "second"); };
    };)");
    ASSERT_TRUE(skill);
    // One message starts both handlers, which run in script order. The section time of 1 below
    // shows that they also received the delta of the tick that delivered it.
    skill->SendMessage("hit");
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(JournalOf(*skill).Entries[0].SectionTime, 1);
}

TEST_F(SkillInstanceTest, ARunningHandlerKeepsTheSkillAliveAfterItsLastSection)
{
    // Handlers tick before the section, so a message sent by the section waits for the next tick.
    // The span of 50 then outlasts the section, which ends at 6 ms.
    auto skill = Load(R"(skill(1) {
        section(5) { sendmsg(0, "tail"); };
        onmessage("tail") { record(0, "tail", 50); };
        onstop { record(0, "stop"); };
    };)");
    ASSERT_TRUE(skill);
    skill->Tick(nullptr, 1000);  // the section sends the message
    skill->Tick(nullptr, 1000);  // the handler starts
    TickFor(*skill, 48000, 1000);
    // The section ended long ago; the handler has run 49 ms of its 50.
    EXPECT_TRUE(skill->Section(0)->IsFinished());
    EXPECT_FALSE(skill->IsFinished());
    // The handler reaches 50 ms and ends. With no section or handler left running, the skill
    // finishes and runs its stop handler within this same tick.
    skill->Tick(nullptr, 1000);
    EXPECT_TRUE(skill->IsFinished());
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"tail", "stop"}));
}

TEST_F(SkillInstanceTest, TheStopHandlerRunsExactlyOnceWhenTheSkillEndsByItself)
{
    auto skill = Load(R"(skill(1) {
        section(10) { };
        onstop { record(0, "stop"); record(5, "too late"); };
        oninterrupt { record(0, "interrupt"); };
    };)");
    ASSERT_TRUE(skill);
    // The steps are 4000, 4000 and 3000. Only the last passes 10 ms, and its delta is what the
    // stop handler receives: 3 ms, too short for the trigger at 5.
    TickFor(*skill, 11000, 4000);
    ASSERT_TRUE(skill->IsFinished());
    EXPECT_FALSE(skill->IsInterrupted());
    // One execution only: the trigger whose start is past that one tick never acts.
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(JournalOf(*skill).Entries[0].Delta, 3000);
    EXPECT_EQ(JournalOf(*skill).Entries[0].SectionTime, 3);
    skill->Tick(nullptr, 4000);
    // Once the run has ended, further ticks, stops and interrupts add nothing, and the interrupt
    // handler does not follow a normal end.
    skill->OnSkillStop(nullptr, 0);
    skill->OnInterrupt(nullptr, 0);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"stop"}));
}

TEST_F(SkillInstanceTest, AnInterruptRunsOnlyTheInterruptHandlerOnceAndEndsTheRun)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { record(500, "never"); };
        onmessage("hit") { record(0, "hit", 100); };
        onstop { record(0, "stop"); };
        oninterrupt { record(0, "interrupt"); };
    };)");
    ASSERT_TRUE(skill);
    skill->SendMessage("hit");
    skill->Tick(nullptr, 1000);
    ASSERT_TRUE(skill->MessageHandler(0)->IsTriggered());
    // The interrupt ends the run at once: it stops the busy message handler and empties the
    // section's pending triggers without waiting for a tick. The 0 passed here is the delta
    // recorded by the interrupt handler.
    skill->OnInterrupt(nullptr, 0);
    EXPECT_TRUE(skill->IsFinished());
    EXPECT_TRUE(skill->IsInterrupted());
    EXPECT_FALSE(skill->MessageHandler(0)->IsTriggered());
    EXPECT_TRUE(skill->Section(0)->IsFinished());
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 0);
    skill->OnInterrupt(nullptr, 0);
    skill->OnSkillStop(nullptr, 0);
    // 600 ms is well past the 500 at which the section's trigger would have run, so its absence
    // shows that the section really is over.
    TickFor(*skill, 600000, 10000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"hit", "interrupt"}));
    EXPECT_EQ(JournalOf(*skill).Entries[1].Delta, 0);
}

TEST_F(SkillInstanceTest, AHandlerTriggerThatEndsTheRunAgainDoesNotRunAHandlerTwice)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { };
        onstop { record(0, "stop"); endrun(0); };
        oninterrupt { record(0, "interrupt"); endrun(0); };
    };)");
    ASSERT_TRUE(skill);
    // The endrun trigger calls for the end while the stop handler is still executing. The run has
    // to count as ended before the handler's triggers execute; a mark set only afterwards would
    // let the handler start itself again.
    skill->OnSkillStop(nullptr, 0);
    EXPECT_TRUE(skill->IsFinished());
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"stop"}));
}

TEST_F(SkillInstanceTest, ASkillWithoutSectionsEndsOnItsFirstTickAfterItsStopHandlerRanOnce)
{
    auto skill = Load(R"(skill(1) { onstop { record(0, "stop"); }; };)");
    ASSERT_TRUE(skill);
    EXPECT_EQ(skill->CurSection(), -1);
    // With no section to run, the first tick finishes the skill and hands its whole delta of 16000
    // us to the stop handler.
    skill->Tick(nullptr, 16000);
    EXPECT_TRUE(skill->IsFinished());
    ASSERT_EQ(Names(*skill), (std::vector<std::string>{"stop"}));
    EXPECT_EQ(JournalOf(*skill).Entries[0].Delta, 16000);
    EXPECT_EQ(JournalOf(*skill).Entries[0].SectionTime, 16);
}

TEST_F(SkillInstanceTest, ALaterStopOrInterruptHandlerReplacesAnEarlierOne)
{
    auto skill = Load(R"(skill(1) {
        onstop { record(0, "first stop"); };
        oninterrupt { record(0, "first interrupt"); };
        onstop { record(0, "second stop"); };
        oninterrupt { record(0, "second interrupt"); };
    };)");
    ASSERT_TRUE(skill);
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"second stop"}));
    ASSERT_NE(skill->InterruptSection(), nullptr);
    // The interrupt handler does not run in this test, so its trigger count is checked instead: 1
    // means that the later definition replaced the earlier one and was not appended to it.
    EXPECT_EQ(skill->InterruptSection()->LoadedTrigerCount(), 1);
}

TEST_F(SkillInstanceTest, StoppingTheCurrentSectionMovesOnAtTheEndOfTheTick)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { record(0, "a"); stopsection(10); record(20, "never"); };
        section(1000) { record(0, "b"); };
    };)");
    ASSERT_TRUE(skill);
    // The second tick reaches 10 ms and runs stopsection. The section drops what is still pending,
    // so the trigger at 20 is gone, and the next section becomes current before the tick returns.
    TickFor(*skill, 10000, 5000);
    EXPECT_EQ(skill->CurSection(), 1);
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 0);
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b"}));
}

TEST_F(SkillInstanceTest, AJumpPreparesItsTargetSectionAgain)
{
    auto skill = Load(R"(skill(1) {
        section(100) { record(0, "zero"); };
        section(100) { record(0, "one"); jumpto(50, 0); };
    };)");
    ASSERT_TRUE(skill);
    // The first section needs 101 ms to exceed its 100, and the second then reaches its jump at 50
    // ms.
    TickFor(*skill, 101000 + 50000, 1000);
    EXPECT_EQ(skill->CurSection(), 0);
    // The earlier run left this section finished. Time 0 shows that it was prepared anew, which
    // also puts its trigger back on the list to run a second time.
    EXPECT_EQ(skill->Section(0)->CurTime(), 0);
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"zero", "one", "zero"}));
}

TEST_F(SkillInstanceTest, AJumpBeyondTheListFromTheLastSectionEndsTheSkillThatTick)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { jumpto(10, 5); };
        onstop { record(0, "stop"); };
    };)");
    ASSERT_TRUE(skill);
    skill->Tick(nullptr, 9000);
    EXPECT_FALSE(skill->IsFinished());
    // At 10 ms the jump names section 5 of a list of one. The current section ends as usual, there
    // is none after it, and so the skill stops. The bad index is not stored: CurSection() stays 0.
    skill->Tick(nullptr, 1000);
    EXPECT_TRUE(skill->IsFinished());
    EXPECT_EQ(skill->CurSection(), 0);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"stop"}));
}

TEST_F(SkillInstanceTest, AJumpBeyondTheListFromAnEarlierSectionGoesOnWithTheNext)
{
    auto skill = Load(R"(skill(1) {
        section(1000) { jumpto(0, 9); };
        section(1000) { record(0, "next"); };
    };)");
    ASSERT_TRUE(skill);
    // Index 9 does not exist, so the jump only ends the current section and the run moves on to
    // index 1.
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(skill->CurSection(), 1);
    EXPECT_FALSE(skill->IsFinished());
    skill->Tick(nullptr, 1000);
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"next"}));
}

TEST_F(SkillInstanceTest, ResetPreparesACopyForAnotherRunThatPlaysTheSame)
{
    auto skill = Load(R"(skill(1) {
        section(20) { record(0, "a"); record(10, "b", 100); scaletime(0, 2); };
        onmessage("m") { record(0, "m", 1000); };
        onstop { record(0, "stop"); };
    };)");
    ASSERT_TRUE(skill);
    skill->SetIsDamageEnable(false);
    skill->SetIsRotateEnable(false);
    skill->SetIsCurveMoveEnable(false);
    skill->SetIsControlMove(true);
    skill->SetEffectScale(3.0f);
    skill->SendMessage("unhandled");
    skill->SendMessage("later");
    // This tick also takes "unhandled" off the queue and drops it, leaving "later" for Reset() to
    // clear.
    skill->Tick(nullptr, 5000);  // mid-run: "b" pending, the scale changed
    const std::vector<std::string> firstRun{"a"};
    EXPECT_EQ(Names(*skill), firstRun);

    // Reset() returns the run state and the three enable flags to their defaults but leaves the
    // control-move flag and the effect scale alone. Whoever reuses an instance has to deal with
    // those two.
    skill->Reset();
    EXPECT_EQ(skill->CurSection(), -1);
    EXPECT_FALSE(skill->IsFinished());
    EXPECT_TRUE(skill->IsDamageEnable());
    EXPECT_TRUE(skill->IsRotateEnable());
    EXPECT_TRUE(skill->IsCurveMoveEnable());
    EXPECT_TRUE(skill->IsControlMove());  // kept, as the owner clears it itself
    EXPECT_EQ(skill->EffectScale(), 3.0f);
    EXPECT_EQ(skill->QueuedMessageCount(), 0u);
    EXPECT_EQ(skill->CustomDatas().Count(), 0);
    EXPECT_EQ(skill->Section(0)->PendingTrigerCount(), 0);
    EXPECT_EQ(skill->TargetID(), -1);

    skill->Start(nullptr);
    // The first tick runs at scale 1 and the later ones at 2, so the section time goes 1, 3, 5 and
    // passes 20 on the eleventh tick, at 21 ms. The long span of "b" does not hold the section
    // open.
    TickFor(*skill, 40000, 1000);
    // The scale is back to 1 before the trigger doubles it again: the same
    // timeline as a fresh copy.
    auto fresh = m_Store.NewSkillInstance(1);
    fresh->Start(nullptr);
    TickFor(*fresh, 40000, 1000);
    EXPECT_EQ(Names(*skill), Names(*fresh));
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b", "stop"}));
}

TEST_F(SkillInstanceTest, ARenewedCopyIsWhatANewCopyOfItsTemplateIsAndPlaysTheSame)
{
    auto skill = Load(R"(skill(1) {
        section(20) { record(0, "a"); record(10, "b", 100); scaletime(0, 2); };
        section(20) { record(0, "c"); };
        onmessage("m") { record(0, "m", 1000); };
        onstop { record(0, "stop", 1000); };
        oninterrupt { record(0, "interrupt", 1000); };
    };)");
    ASSERT_TRUE(skill);
    skill->SetIsEquipSkill(true);
    skill->SetIsControlMove(true);
    skill->SetIsMoving(true);
    skill->SetEffectScale(3.0f);
    skill->SetMoveScale(2.0f);
    skill->SendMessage("m");
    skill->Tick(nullptr, 5000);
    skill->SendMessage("later");
    // The stop handler's trigger stays pending after its single tick.
    skill->OnSkillStop(nullptr, 1000);
    ASSERT_EQ(skill->StopSection()->PendingTrigerCount(), 1);
    skill->Reset();

    const std::shared_ptr<const SkillInstance> prototype = m_Store.GetSkillInstanceResource(1);
    ASSERT_TRUE(prototype);
    // Renew() goes further than Reset(): it also restores what a reset keeps, such as the
    // control-move flag and the effect scale. The values come from the prototype, so the equipment
    // mark set above is lost as well.
    skill->Renew(*prototype);
    // Cloned from the same prototype as the yardstick. Each state is compared before either
    // instance is started, because Start() would prepare the sections and hide differences.
    const std::unique_ptr<SkillInstance> copy = prototype->Clone();
    EXPECT_EQ(skill->IsEquipSkill(), copy->IsEquipSkill());
    EXPECT_EQ(skill->IsControlMove(), copy->IsControlMove());
    EXPECT_EQ(skill->IsMoving(), copy->IsMoving());
    EXPECT_EQ(skill->IsFinished(), copy->IsFinished());
    EXPECT_EQ(skill->IsInterrupted(), copy->IsInterrupted());
    EXPECT_EQ(skill->EffectScale(), copy->EffectScale());
    EXPECT_EQ(skill->MoveScale(), copy->MoveScale());
    EXPECT_EQ(skill->TimeScale(), copy->TimeScale());
    EXPECT_EQ(skill->CurSection(), copy->CurSection());
    EXPECT_EQ(skill->CurTime(), copy->CurTime());
    EXPECT_EQ(skill->OrigDelta(), copy->OrigDelta());
    EXPECT_EQ(skill->TargetID(), copy->TargetID());
    EXPECT_EQ(skill->QueuedMessageCount(), copy->QueuedMessageCount());
    EXPECT_EQ(skill->CustomDatas().Count(), copy->CustomDatas().Count());
    for (int i = 0; i < copy->SectionCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(skill->Section(i)->IsFinished(), copy->Section(i)->IsFinished());
        EXPECT_EQ(skill->Section(i)->PendingTrigerCount(), copy->Section(i)->PendingTrigerCount());
        EXPECT_EQ(skill->Section(i)->CurTime(), copy->Section(i)->CurTime());
    }
    EXPECT_EQ(skill->MessageHandler(0)->IsTriggered(), copy->MessageHandler(0)->IsTriggered());
    EXPECT_EQ(skill->MessageHandler(0)->PendingTrigerCount(), copy->MessageHandler(0)->PendingTrigerCount());
    // The stop handler's trigger that ran is reset when the handler is
    // prepared again, as in a copy the pool hands out again: the play shows it.

    skill->Start(nullptr);
    copy->Start(nullptr);
    // Even unscaled, the two sections need 21 ticks each, or 42, so 60 ticks are enough for both
    // instances to reach their stop handlers.
    TickFor(*skill, 60000, 1000);
    TickFor(*copy, 60000, 1000);
    EXPECT_EQ(Names(*skill), Names(*copy));
    // The handler for "m" left no entry: the renewed instance kept neither the messages sent
    // earlier nor the handler run they started.
    EXPECT_EQ(Names(*skill), (std::vector<std::string>{"a", "b", "c", "stop"}));
}

TEST_F(SkillInstanceTest, ACloneStartsFromTheDefaultsAndCopiesTheIdAndTheEquipmentMark)
{
    // This test does not go through Load(), so it registers the triggers and starts the instance
    // itself.
    RegisterTestTrigers();
    ASSERT_TRUE(m_Store.LoadSkillText(R"(skill(42) { section(100) { record(0, "a"); }; };)"));
    auto first = m_Store.NewSkillInstance(42);
    first->SetIsEquipSkill(true);
    first->SetTargetID(7);
    first->SetIsMoving(true);
    first->SetMoveScale(2.0f);
    first->Start(nullptr);
    first->Tick(nullptr, 1000);

    // Cloned from an instance in mid-run, to show that a clone takes the loaded script, the id and
    // the equipment mark but not the progress, target or scales.
    auto copy = first->Clone();
    EXPECT_EQ(copy->SkillId(), 42);
    EXPECT_TRUE(copy->IsEquipSkill());
    EXPECT_EQ(copy->TargetID(), -1);
    EXPECT_EQ(copy->Target(), nullptr);
    EXPECT_FALSE(copy->IsMoving());
    EXPECT_FALSE(copy->IsControlMove());
    EXPECT_TRUE(copy->IsCurveMoveEnable() && copy->IsRotateEnable() && copy->IsDamageEnable());
    EXPECT_EQ(copy->MoveScale(), 1.0f);
    EXPECT_EQ(copy->EffectScale(), 1.0f);
    // A clone that was not started points at section 0, unlike a reset instance, which reads -1.
    // That section still counts as finished, because only starting prepares it.
    EXPECT_EQ(copy->CurSection(), 0);
    EXPECT_EQ(copy->CurTime(), 0);
    EXPECT_FALSE(copy->IsFinished());
    EXPECT_EQ(copy->CustomDatas().Count(), 0);
    EXPECT_TRUE(copy->Section(0)->IsFinished());
}

TEST_F(SkillInstanceTest, CopiesShareNoStateWithTheirTemplateOrWithEachOther)
{
    RegisterTestTrigers();
    ASSERT_TRUE(m_Store.LoadSkillText(R"(skill(5) {
        section(100) { record(0, "a"); record(30, "b", 40); };
        onmessage("m") { record(0, "m"); };
    };)"));
    auto template_ = m_Store.GetSkillInstanceResource(5);
    auto one = m_Store.NewSkillInstance(5);
    auto two = m_Store.NewSkillInstance(5);
    ASSERT_TRUE(template_ && one && two);

    // Loaded parameters are copied, the trigger objects are not shared.
    for (int i = 0; i < 2; ++i) {
        const auto* original = dynamic_cast<const RecordTriger*>(template_->Section(0)->LoadedTriger(i));
        const auto* copy = dynamic_cast<const RecordTriger*>(one->Section(0)->LoadedTriger(i));
        ASSERT_TRUE(original && copy);
        // Equal parameters in distinct objects: each instance needs its own triggers because they
        // carry run state, such as the execution count checked further down.
        EXPECT_NE(original, copy);
        EXPECT_EQ(copy->Name(), original->Name());
        EXPECT_EQ(copy->GetStartTime(), original->GetStartTime());
        EXPECT_EQ(copy->Span(), original->Span());
    }
    EXPECT_NE(one->Section(0)->LoadedTriger(0), two->Section(0)->LoadedTriger(0));

    // Both are started but only the first is ticked, so any change seen in the second would have
    // come through shared state.
    one->Start(nullptr);
    two->Start(nullptr);
    one->SendMessage("m");
    TickFor(*one, 50000, 1000);
    // Handlers tick before the section.
    EXPECT_EQ(Names(*one), (std::vector<std::string>{"m", "a", "b"}));
    EXPECT_EQ(two->CustomDatas().Count(), 0);
    EXPECT_EQ(two->Section(0)->CurTime(), 0);
    // Starting put both triggers on the second instance's list, and they are still there. The
    // template was never started, so its list is empty and its section counts as finished.
    EXPECT_EQ(two->Section(0)->PendingTrigerCount(), 2);
    EXPECT_EQ(dynamic_cast<const RecordTriger*>(two->Section(0)->LoadedTriger(1))->Executions(), 0);
    EXPECT_EQ(template_->Section(0)->PendingTrigerCount(), 0);
    EXPECT_TRUE(template_->Section(0)->IsFinished());
    EXPECT_EQ(dynamic_cast<const RecordTriger*>(template_->Section(0)->LoadedTriger(1))->Executions(), 0);

    // A copy outlives its template's replacement and the store's clearing.
    ASSERT_TRUE(m_Store.LoadSkillText(R"(skill(5) { section(10) { }; };)"));
    m_Store.Clear();
    // The test's own pointer would keep the old template alive, so it is dropped too before the
    // second instance plays on.
    template_.reset();
    TickFor(*two, 50000, 1000);
    // The second instance plays its full script without "m", which was sent to the first one only.
    EXPECT_EQ(Names(*two), (std::vector<std::string>{"a", "b"}));
}

}  // namespace
