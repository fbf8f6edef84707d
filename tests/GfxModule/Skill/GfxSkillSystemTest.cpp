// The graphic skill system's instance cycle: start, tick, stop, interrupt,
// pool reuse and the removal of the caster, and the input it forwards.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "Common/Foundation/Helper.h"
#include "Common/Support/DataRoot.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Core/Transform.h"

using namespace GfxSkillTests;

namespace {

// Each test casts scripted skills on actors, steps the system frame by frame, then compares the
// names the script's probes left, the stop reports sent to the logic and the log lines. This
// script gives most of them their timeline: with 20 ms frames, "first" comes at the first tick,
// "second" 50 ms into the second section, so about 150 ms after the start, and "stop" once both
// 100 ms sections are over. Twenty frames cover 400 ms, enough for the whole run. An actor's logic
// id is its object id plus 100, so object 1 is reported as 101.
constexpr const char* c_TwoSections = R"(skill(9001) {
    section(100) { gfxprobe(0, "first"); };
    section(100) { gfxprobe(50, "second"); };
    onstop { gfxprobe(0, "stop"); };
    oninterrupt { gfxprobe(0, "interrupt"); };
    onmessage("hit") { gfxprobe(0, "message"); };
};)";

// Gives every test object 1 as the caster and skill 9001 ready to cast, so a test adds only the
// further actors and scripts it needs.
class GfxSkillSystemTest : public GfxSkillFixture {
protected:
    void SetUp() override
    {
        GfxSkillFixture::SetUp();
        m_Caster = AddActor(1, "Caster");
        AddSkill(9001, c_TwoSections);
    }
    Engine::GameObject* m_Caster = nullptr;
};

// One sixtieth of a second is 16666.67 microseconds, so 16666 shows the cut where rounding would
// give 16667. The 0.02f case watches the precision: that float lies just below 0.02, so widening
// it to double before multiplying and cutting would yield 19999, while the float product rounds to
// 20000.
TEST_F(GfxSkillSystemTest, TheFrameDeltaIsTheFrameTimeInMicrosecondsCutTowardsZero)
{
    for (auto [frame, micros] : {std::pair{0.02f, std::int64_t{20000}}, {1.0f / 60.0f, std::int64_t{16666}}}) {
        SCOPED_TRACE(frame);
        Probes().clear();
        Start(1, 9001);
        SkillFrame(frame);
        ASSERT_FALSE(Probes().empty());
        EXPECT_EQ(Probes().front().Delta, micros);
        // The skill has to be gone before the next pass, since a start of a skill still running on
        // the same object is ignored and the probe would never see the new frame time from a fresh
        // start.
        Skills().StopSkill(1, 9001, true);
    }
}

// The animation flag in the shared info is up from the start call itself, before any tick, and
// comes down with the stop. The exact lists also prove that onstop and its report happen once,
// although frames go on after the end.
TEST_F(GfxSkillSystemTest, ASkillRunsItsSectionsThenStopsOnceAndReportsTheStop)
{
    Start(1, 9001);
    EXPECT_TRUE(Info(1)->IsSkillGfxAnimation);
    EXPECT_EQ(Skills().RunningSkillCount(), 1);
    SkillFrames(20);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "second", "stop"}));
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    EXPECT_FALSE(Info(1)->IsSkillGfxAnimation);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxStopSkill 101 9001"});
}

TEST_F(GfxSkillSystemTest, ASecondStartOfARunningSkillOnTheSameObjectIsIgnored)
{
    Start(1, 9001);
    SkillFrames(3);
    SkillInstance* running = Skills().FindRunningInstance(1, 9001);
    // Three frames in, the cast is in its first section. Had this start restarted the skill or
    // made a second copy, "first" would show up twice in the final list.
    Start(1, 9001);
    EXPECT_EQ(Skills().FindRunningInstance(1, 9001), running);
    EXPECT_EQ(Skills().RunningSkillCount(), 1);
    SkillFrames(20);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "second", "stop"}));
}

// Compares the two ways to end a cast early, both after one frame, so "first" has run and "second"
// has not. Only the chosen handler may follow it.
TEST_F(GfxSkillSystemTest, StopRunsOnStopAndReportsWhileInterruptRunsOnInterruptAndReportsNothing)
{
    struct Case {
        bool Interrupt;
        bool ControlMove;
        std::vector<std::string> Handlers;
        std::vector<std::string> Reports;
    };
    // The rows are a plain stop, an interruption, and an interruption of a skill that holds
    // movement control. A plain stop of a skill that holds control is left to the next test.
    const Case cases[] = {
        {false, false, {"first", "stop"}, {"OnGfxStopSkill 101 9001"}},
        {true, false, {"first", "interrupt"}, {}},
        {true, true, {"first", "interrupt"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Interrupt << c.ControlMove);
        Probes().clear();
        m_Notification.Calls.clear();
        Start(1, 9001);
        SkillFrame();
        SkillInstance* instance = Skills().FindRunningInstance(1, 9001);
        ASSERT_NE(instance, nullptr);
        // Movement control is recorded twice, on the instance and in the shared info of the
        // object. Both are set here, because the checks below expect them to part ways: the
        // instance drops its flag in each case, the info keeps its own after an interruption.
        instance->SetIsControlMove(c.ControlMove);
        Info(1)->IsSkillGfxMoveControl = c.ControlMove;
        Skills().StopSkill(1, 9001, c.Interrupt);
        EXPECT_EQ(ProbeNames(), c.Handlers);
        EXPECT_EQ(Reports(), c.Reports);
        EXPECT_EQ(Skills().RunningSkillCount(), 0);
        // The instance is read after its stop, which relies on the pool still holding the copy.
        // With a single cast of the skill no later copy has taken its place there.
        EXPECT_FALSE(instance->IsControlMove());
        // An interruption leaves the flags to the logic that asked for it.
        EXPECT_EQ(Info(1)->IsSkillGfxMoveControl.load(), c.Interrupt && c.ControlMove);
        // The last case leaves this flag raised, so it is lowered by hand to keep any case added
        // after it from starting with control already held.
        Info(1)->IsSkillGfxMoveControl = false;
    }
}

// The counterpart of the interruption above: a plain stop of an instance that holds control clears
// the move and rotate flags in the shared info along with the animation flag, so the logic can
// steer the object again.
TEST_F(GfxSkillSystemTest, AStopThatHeldMovementControlGivesItBack)
{
    Start(1, 9001);
    SkillFrame();
    Skills().FindRunningInstance(1, 9001)->SetIsControlMove(true);
    Info(1)->IsSkillGfxMoveControl = true;
    Info(1)->IsSkillGfxRotateControl = true;
    Skills().StopSkill(1, 9001, false);
    EXPECT_FALSE(Info(1)->IsSkillGfxMoveControl);
    EXPECT_FALSE(Info(1)->IsSkillGfxRotateControl);
    EXPECT_FALSE(Info(1)->IsSkillGfxAnimation);
}

// Skill 9001 is loaded and object 1 exists, so the calls fail only because nothing is running or
// because object 42 is unknown. Callers may send such late or stray requests without checking
// first: they produce neither a report nor an error line.
TEST_F(GfxSkillSystemTest, StopAndMessageForASkillThatIsNotRunningOrAnUnknownObjectAreIgnored)
{
    Skills().StopSkill(1, 9001, false);
    Skills().StopSkill(42, 9001, false);
    Skills().SendMessage(1, 9001, "hit");
    Start(42, 9001);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    EXPECT_TRUE(Reports().empty());
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

// Sending only queues the message; the list is unchanged until the following frame. At that second
// frame the skill is about 40 ms in, well before "second" is due, so "message" is the only new
// entry.
TEST_F(GfxSkillSystemTest, AMessageStartsItsHandlerAtTheNextTick)
{
    Start(1, 9001);
    SkillFrame();
    Skills().SendMessage(1, 9001, "hit");
    EXPECT_EQ(ProbeNames(), std::vector<std::string>{"first"});
    SkillFrame();
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "message"}));
}

TEST_F(GfxSkillSystemTest, ACasterRemovedFromTheSceneGetsOnStopOnceAndItsSkillEnds)
{
    Start(1, 9001);
    SkillFrame();
    // Only the link between the id and the object is dropped here; the object itself still exists.
    // The system notices the loss at the next tick, not during this call.
    Gfx().Objects().ForgetGameObject(1, m_Caster);
    SkillFrame();
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "stop"}));
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    // The bridge no longer knows the object: the stop cannot be reported.
    EXPECT_TRUE(Reports().empty());
    // The ended skill must not come back to life or run its stop handler again on later ticks, so
    // the count stays at "first" and "stop".
    SkillFrames(5);
    EXPECT_EQ(ProbeNames().size(), 2u);
}

// Unlike the removal above, the object itself is gone before the tick. The stop handler still
// runs, but with a null sender, so a trigger used in onstop must cope with having no object.
TEST_F(GfxSkillSystemTest, ACasterDestroyedWhileItsSkillRunsEndsTheSkillWithoutTouchingTheObject)
{
    Start(1, 9001);
    SkillFrame();
    Engine::DestroyNow(m_Caster);
    SkillFrame();
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "stop"}));
    EXPECT_EQ(Probes().back().Sender, nullptr);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
}

// The pool holds one copy per skill. The first cast's copy goes into it; the second cast finds
// that copy busy, makes another and puts it in the first one's place, so the count stays 1. Once
// both runs end, the next cast gets the second copy.
TEST_F(GfxSkillSystemTest, ThePoolKeepsTheLastCopyMadeAndAFinishedCopyIsReused)
{
    AddActor(2, "Second");
    Start(1, 9001);
    SkillInstance* first = Skills().FindRunningInstance(1, 9001);
    Start(2, 9001);
    SkillInstance* second = Skills().FindRunningInstance(2, 9001);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Skills().PooledInstanceCount(9001), 1);
    SkillFrames(20);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    Start(1, 9001);
    EXPECT_EQ(Skills().FindRunningInstance(1, 9001), second);
    // The recycled copy starts afresh.
    Probes().clear();
    // A recycled copy that kept its section position or its finished triggers from the previous
    // run would leave out some of these names.
    SkillFrames(20);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "second", "stop"}));
}

// Clearing takes the copy out of the pool but not out of the running skills, so the cast in
// progress keeps its timeline and its stop handler.
TEST_F(GfxSkillSystemTest, ClearingThePoolLetsRunningSkillsFinishAndTheNextCastMakesAFreshCopy)
{
    Start(1, 9001);
    SkillInstance* running = Skills().FindRunningInstance(1, 9001);
    SkillFrame();
    Skills().ClearSkillInstancePool();
    EXPECT_EQ(Skills().PooledInstanceCount(9001), 0);
    SkillFrames(20);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "second", "stop"}));
    Start(1, 9001);
    EXPECT_NE(Skills().FindRunningInstance(1, 9001), nullptr);
    // The count rising from 0 to 1 is the proof that a copy was made. Comparing addresses would
    // prove little, since a freed block may be handed out again at the same address.
    EXPECT_EQ(Skills().PooledInstanceCount(9001), 1);
    (void)running;
}

// Follows the copies through two rounds. The second cast pushes the first copy out of the pool,
// and that copy becomes a spare only when its run ends. In the next round object 1 gets the pool's
// copy, object 2 misses and takes the spare, and object 3 finds neither and gets a new copy.
TEST_F(GfxSkillSystemTest, ACopyThePoolLetGoIsKeptAfterItsRunAndHandedOutOnceInPlaceOfAClone)
{
    AddActor(2, "Second");
    AddActor(3, "Third");
    Start(1, 9001);
    SkillInstance* first = Skills().FindRunningInstance(1, 9001);
    Start(2, 9001);
    SkillInstance* second = Skills().FindRunningInstance(2, 9001);
    // The pool let the first copy go, but it still runs: no spare yet.
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 0);
    SkillFrames(20);
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 1);

    Start(1, 9001);
    EXPECT_EQ(Skills().FindRunningInstance(1, 9001), second);
    Start(2, 9001);
    EXPECT_EQ(Skills().FindRunningInstance(2, 9001), first);
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 0);
    EXPECT_EQ(Skills().PooledInstanceCount(9001), 1);
    // The spare went once: the next cast that finds none makes a new copy.
    Start(3, 9001);
    SkillInstance* third = Skills().FindRunningInstance(3, 9001);
    ASSERT_NE(third, nullptr);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);

    Probes().clear();
    SkillFrames(20);
    const std::vector<std::string> names = ProbeNames();
    // Three casts run side by side and their probes interleave, so each name is counted instead of
    // comparing one ordered list. Three of each means that no copy was shared and none was
    // skipped.
    for (const char* name : {"first", "second", "stop"})
        EXPECT_EQ(std::count(names.begin(), names.end(), name), 3) << name;
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    // The pool holds the third copy; the other two are spares now.
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 2);
    EXPECT_EQ(Skills().PooledInstanceCount(9001), 1);
}

// A spare may serve only a cast of its own skill, made from the template now loaded, and only
// until the pool is cleared. The three parts below break one of these conditions each.
TEST_F(GfxSkillSystemTest, ASpareIsNotHandedOutForAnotherSkillAReplacedTemplateOrAfterThePoolIsCleared)
{
    AddActor(2, "Second");
    AddSkill(9005, R"(skill(9005) { section(40) { gfxprobe(0, "other"); }; };)");
    // One spare of 9001: the copy on object 1, which the pool let go.
    auto makeSpare = [this] {
        Start(1, 9001);
        Start(2, 9001);
        SkillFrames(20);
        return Skills().FindRunningInstance(1, 9001);
    };

    // Another skill's miss clones its own template.
    makeSpare();
    ASSERT_EQ(Skills().SpareInstanceCount(9001), 1);
    Probes().clear();
    Start(1, 9005);
    SkillFrames(5);
    EXPECT_EQ(ProbeNames(), std::vector<std::string>{"other"});
    // The miss for 9005 neither used nor dropped the spare of 9001: spares are kept apart by
    // skill.
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 1);

    // A template loaded again: the spare of the old one goes, the miss clones the new one.
    AddSkill(9001, R"(skill(9001) { section(40) { gfxprobe(0, "reloaded"); }; };)");
    Probes().clear();
    Start(1, 9001);  // the pool's copy, of the old template
    Start(2, 9001);
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 0);
    SkillFrames(20);
    std::vector<std::string> names = ProbeNames();
    // The cast on object 1 still runs the old script and gives "first", "second" and "stop", while
    // the one on object 2 gives "reloaded". They overlap in time, so the names are sorted before
    // the comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"first", "reloaded", "second", "stop"}));

    // A clear drops the spares, and a copy that ran through it is not kept.
    Skills().ClearSkillInstancePool();
    makeSpare();
    ASSERT_EQ(Skills().SpareInstanceCount(9001), 1);
    Start(1, 9001);
    Start(2, 9001);
    Skills().ClearSkillInstancePool();
    // The second cast already took the spare, so both copies are running at this point. The check
    // after the frames is the one that shows neither of them returning as a spare once its run
    // ends.
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 0);
    SkillFrames(20);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    EXPECT_EQ(Skills().SpareInstanceCount(9001), 0);
}

TEST_F(GfxSkillSystemTest, ASpareDrawsFromTheSeededGeneratorAsANewCopyDoes)
{
    // A sound trigger's copy seeds its clip draw from the thread's
    // generator, so a spare must draw the same: a seed gives one battle.
    AddActor(2, "Second");
    AddActor(3, "Third");
    AddSkill(9006, R"(skill(9006) { section(40) { playsound(5000, "hit", "", 500, "Sounds/none", false); }; };)");
    auto drawAfterMiss = [this] {
        // With the seed fixed, the number drawn after the start depends on how many draws the
        // start itself made. Two equal results therefore mean that both ways of getting a copy
        // used the generator alike.
        Helper::Random::Seed(11);
        Start(3, 9006);
        const int draw = Helper::Random::Next(1 << 30);
        SkillFrames(5);
        return draw;
    };
    Start(1, 9006);
    Start(2, 9006);
    SkillFrames(5);
    ASSERT_EQ(Skills().SpareInstanceCount(9006), 1);
    // This keeps the pool's copy busy, so the cast on object 3 inside the lambda has to miss the
    // pool and take the spare.
    Start(1, 9006);  // the pool's copy
    const int afterSpare = drawAfterMiss();
    EXPECT_EQ(Skills().SpareInstanceCount(9006), 1);

    // With pool and spares empty, the cast on object 1 makes a copy that is busy again, and the
    // one on object 3 can only be served by a new clone. The first cast's draws do not matter, as
    // the seed is set after it.
    Skills().ClearSkillInstancePool();
    Start(1, 9006);
    const int afterClone = drawAfterMiss();
    EXPECT_EQ(afterSpare, afterClone);
    // Guards against an empty proof: if a start drew nothing, both results would simply be the
    // first number of seed 11 and match anyway. The wide range makes a chance match very unlikely.
    Helper::Random::Seed(11);
    EXPECT_NE(Helper::Random::Next(1 << 30), afterClone);
}

// Written one after the other, 12 and 345 read the same as 123 and 45. Running skills must
// therefore be told apart by the pair of ids, and a lookup with a mixed pair such as 12 and 45
// must find nothing.
TEST_F(GfxSkillSystemTest, TheSameSkillOnTwoObjectsRunsTwiceWithoutSharingAKey)
{
    AddActor(12, "Twelve");
    AddActor(123, "OneTwoThree");
    AddSkill(345, R"(skill(345) { section(40) { gfxprobe(0, "a"); }; };)");
    AddSkill(45, R"(skill(45) { section(40) { gfxprobe(0, "b"); }; };)");
    Start(12, 345);
    Start(123, 45);
    EXPECT_EQ(Skills().RunningSkillCount(), 2);
    EXPECT_NE(Skills().FindRunningInstance(12, 345), nullptr);
    EXPECT_NE(Skills().FindRunningInstance(123, 45), nullptr);
    EXPECT_EQ(Skills().FindRunningInstance(12, 45), nullptr);
}

// Does the same for the engine's own instance ids. With a = 7 the second object needs id 71: "7"
// before "145" and "71" before "45" both give "7145".
TEST_F(GfxSkillSystemTest, InstanceAndSkillIdsThatJoinToTheSameDigitsStillRunApart)
{
    // Object ids a and a * 10 + 1 with skills 145 and 45 both join to a145.
    Engine::GameObject* first = AddActor(20, "First");
    const int a = first->InstanceId();
    ASSERT_GT(a, 0);
    // Instance ids are handed out in rising order, so throwaway clips use them up until the next
    // one is a * 10 + 1. For a = 7 the loop ends at clip 70. Nothing that takes an id may be
    // created between this loop and the second actor, or the assertion after it fails.
    while (true) {
        auto probe = std::make_shared<Engine::AnimationClip>("counter");
        if (probe->InstanceId() + 1 >= a * 10 + 1)
            break;
    }
    Engine::GameObject* second = AddActor(21, "Second");
    ASSERT_EQ(second->InstanceId(), a * 10 + 1);
    AddSkill(145, R"(skill(145) { section(200) { gfxprobe(0, "long"); }; onstop { gfxprobe(0, "long stop"); }; };)");
    AddSkill(45, R"(skill(45) { section(200) { gfxprobe(0, "short"); }; onstop { gfxprobe(0, "short stop"); }; };)");
    Start(20, 145);
    Start(21, 45);
    EXPECT_EQ(Skills().RunningSkillCount(), 2);
    SkillFrame();
    // With joined keys this stop could hit the skill on object 20 instead. That one must go on,
    // with no "long stop" and no report for it.
    Skills().StopSkill(21, 45, false);
    EXPECT_NE(Skills().FindRunningInstance(20, 145), nullptr);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"long", "short", "short stop"}));
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxStopSkill 121 45"});
}

// Two failures with different messages: 7777 has no row at all, while 9002 has a row but no script
// that can be loaded. Neither may raise the animation flag or send a stop report, since nothing
// was started.
TEST_F(GfxSkillSystemTest, ASkillWithoutARowOrWithoutAScriptIsNotStartedAndLogged)
{
    Start(1, 7777);
    EXPECT_EQ(LogLines(Log_Type::LT_Error), std::vector<std::string>{"[Error]:Can't find skill config, skill:7777 !"});
    ClearLog();
    AddSkill(9002, "");
    // Drops the scripts held so far but leaves the row, so the start gets past the row lookup and
    // fails at loading the script.
    SkillConfigManager::Instance().Clear();
    Start(1, 9002);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    EXPECT_FALSE(Info(1)->IsSkillGfxAnimation);
    const auto errors = LogLines(Log_Type::LT_Error);
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.back(), "[Error]:Can't load skill config, skill:9002 !");
    EXPECT_TRUE(Reports().empty());
}

// Row 9301 gives a bare file name and row 9302 a path from the data root, yet both files lie in
// the same folder. The rows are loaded without their scripts, so the data root has to be in place
// by the time of the casts.
TEST_F(GfxSkillSystemTest, TheFirstCastLoadsTheScriptFromTheSkillFolderWhateverWayTheRowNamesIt)
{
    const std::filesystem::path root = m_Root / "data";
    BridgeTests::WriteText(root / "Public/SkillDsl/Skill_9301.dsl",
                           R"(skill(9301) { section(40) { gfxprobe(0, "short name"); }; };)");
    BridgeTests::WriteText(root / "Public/SkillDsl/Skill_9302.dsl",
                           R"(skill(9302) { section(40) { gfxprobe(0, "full name"); }; };)");
    DataRoot dataRoot(root.string());
    std::istringstream rows("Id\tLogicDataFile\n9301\tSkill_9301.dsl\n9302\tPublic/SkillDsl/Skill_9302.dsl\n");
    FreshDataTables tables;
    ASSERT_TRUE(SkillConfigProvider::Instance().LoadSkillConfig(&rows));
    Start(1, 9301);
    SkillFrames(5);
    Start(1, 9302);
    SkillFrames(5);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"short name", "full name"}));
    EXPECT_TRUE(LogLines(Log_Type::LT_Error).empty());
}

// The failure comes 20 ms into skill 9003 and is caught for that skill alone. The cast on object 2
// keeps its full timeline, exactly one error line names the skill, and the failed run still
// reports its stop so that the logic does not wait for it.
TEST_F(GfxSkillSystemTest, AFailingTriggerEndsItsOwnRunWhileTheOthersGoOn)
{
    AddActor(2, "Second");
    AddSkill(9003, R"(skill(9003) { section(100) { gfxfail(20); }; };)");
    Start(1, 9003);
    Start(2, 9001);
    SkillFrames(20);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "second", "stop"}));
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    const auto errors = LogLines(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GfxSkillSystem.Tick skill 9003 failed: probe failure"), std::string::npos);
    const auto reports = Reports();
    EXPECT_NE(std::find(reports.begin(), reports.end(), "OnGfxStopSkill 101 9003"), reports.end());
}

// At 20 ms skill 9004 stops the skill on object 1 and then itself, while the system is in the
// middle of its tick. Running skills may not be taken out of the map under that loop, yet each
// handler and report must come exactly once.
TEST_F(GfxSkillSystemTest, ASkillStoppedFromInsideATickStopsOnceAndLeavesTheMapAfterIt)
{
    AddActor(2, "Second");
    AddSkill(9004, R"(skill(9004) { section(100) { gfxstop(20, 1, 9001); gfxstop(20, 2, 9004); }; };)");
    Start(1, 9001);
    Start(2, 9004);
    SkillFrames(3);
    EXPECT_EQ(Skills().RunningSkillCount(), 0);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"first", "stop"}));
    EXPECT_EQ(Reports(), (std::vector<std::string>{"OnGfxStopSkill 101 9001", "OnGfxStopSkill 102 9004"}));
}

TEST_F(GfxSkillSystemTest, TheStartHookSeesEveryStartWithItsObjectAndSkill)
{
    // The hook is static and its handler refers to this local vector, so it must not be called
    // once the test body has returned.
    std::vector<std::pair<Engine::GameObject*, int>> starts;
    GfxSkillSystem::OnGfxShillStart =
        GfxSkillStartHandler([&starts](Engine::GameObject* obj, int skill) { starts.emplace_back(obj, skill); });
    Start(1, 9001);
    EXPECT_EQ(starts, (std::vector<std::pair<Engine::GameObject*, int>>{{m_Caster, 9001}}));
}

// The target is passed as an object id. The instance has to end up with both that id and the
// object it stands for, besides the moving flag.
TEST_F(GfxSkillSystemTest, TheTargetAndMovingFlagReachTheInstance)
{
    Engine::GameObject* target = AddActor(5, "Target");
    Start(1, 9001, 5, true);
    SkillInstance* instance = Skills().FindRunningInstance(1, 9001);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->Target(), target);
    EXPECT_EQ(instance->TargetID(), 5);
    EXPECT_TRUE(instance->IsMoving());
}

TEST_F(GfxSkillSystemTest, InputIsForwardedToTheLogicWithTheLogicId)
{
    Skills().PushSkill(m_Caster, SkillCategory::kSkillA, {1, 2, 3});
    Skills().BreakSkill(m_Caster, SkillCategory::kHold);
    Skills().StartAttack(m_Caster, {4, 5, 6});
    Skills().StopAttack(m_Caster);
    Skills().ChangeSkillControlMode(m_Caster, true);
    // Without an object there is no logic id to report, so this call leaves no line: six calls,
    // five reports. The call before it shows that true selects kTouch.
    Skills().ChangeSkillControlMode(nullptr, SkillControlMode::kJoystick);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"OnGfxSkillPress push 101 kSkillA at 1 2 3",
                                                   "OnGfxSkillPress break 101 kHold", "OnGfxStartAttack 101 4 5 6",
                                                   "OnGfxStopAttack 101", "OnGfxChangeSkillControlMode 101 kTouch"}));
}

// Facings are passed and stored in radians, while the transform is read in degrees. ChangeDir sets
// only the current facing and leaves the wanted one alone; ChangeAllDir sets the wanted one too.
TEST_F(GfxSkillSystemTest, ChangeDirTurnsTheObjectAndReportsItsFacing)
{
    GfxSkillSystem::ChangeDir(m_Caster, 1.5707964f);
    EXPECT_NEAR(m_Caster->GetTransform().Rotation().EulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(Info(1)->FaceDir, 1.5707964f, 1e-6f);
    EXPECT_TRUE(Info(1)->DataChangedByGfx);
    EXPECT_FALSE(Info(1)->WantDirChangedByGfx);
    GfxSkillSystem::ChangeAllDir(m_Caster, 0.5f);
    EXPECT_NEAR(Info(1)->WantFaceDir, 0.5f, 1e-6f);
    EXPECT_TRUE(Info(1)->WantDirChangedByGfx);
    // The height of 5 has no influence, only x and z count. A direction along negative x is stored
    // as 270 degrees, about 4.71 radians, and not as minus 90.
    GfxSkillSystem::ChangeDir(m_Caster, Engine::Vector3(-1.0f, 5.0f, 0.0f));
    EXPECT_NEAR(m_Caster->GetTransform().Rotation().EulerAngles().y, 270.0f, 1e-3f);
    EXPECT_NEAR(Info(1)->FaceDir, 270.0f * 3.1415927f / 180.0f, 1e-4f);
}

TEST_F(GfxSkillSystemTest, TheFingerHooksKeepThePlayersTouchFlag)
{
    GfxSystem::Instance().Objects().MarkPlayerSelf(1);
    // Marking the player's object takes effect on the logic side with this tick, and the finger
    // hooks need that object to know whose touch flag to set.
    GfxSystem::Tick();
    ASSERT_EQ(LogicSystem::PlayerSelf(), m_Caster);
    GfxSystem::OnFingerDown(std::make_shared<GestureArgs>());
    EXPECT_TRUE(TriggerUtil::IsTouching(m_Caster));
    GfxSystem::OnFingerUp(std::make_shared<GestureArgs>());
    EXPECT_FALSE(TriggerUtil::IsTouching(m_Caster));
}

}  // namespace
