// The section and input flow triggers in running skills: break windows,
// conditional section jumps, an early section end, taps turned into
// messages and the reports to the logic.

#include <gtest/gtest.h>

#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "GfxModule/Skill/Triggers/SectionTriggers.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"

using namespace GfxSkillTests;

namespace {

// Holds one caster, actor 1, and runs every script under skill id 9200. Tests drive time by hand
// in frames of 20 ms and then read what came out: probe marks left by gfxprobe, reports sent to
// the logic, or the running instance itself. The reports name the caster by its logic id 101, not
// by actor id 1.
class SectionTriggersTest : public GfxSkillFixture {
protected:
    void SetUp() override
    {
        GfxSkillFixture::SetUp();
        m_Caster = AddActor(1, "Caster", 3);
    }
    // After n frames of the default dt the skill time is n * 20 ms. The first tick therefore
    // already stands at 20 ms, and the expected times below count from there.
    void Run(const std::string& script, int frames, float dt = 0.02f)
    {
        AddSkill(9200, script);
        Start(1, 9200);
        SkillFrames(frames, dt);
    }
    // Null once the skill has ended, so a caller that dereferences it must still be inside the
    // script's running time.
    SkillInstance* Running() { return Skills().FindRunningInstance(1, 9200); }
    // The finger event counts for whichever object is marked as the player's own, so the mark and
    // a Tick come before it.
    void TouchAsPlayer(bool down)
    {
        GfxSystem::Instance().Objects().MarkPlayerSelf(1);
        GfxSystem::Tick();
        if (down)
            GfxSystem::OnFingerDown(std::make_shared<GestureArgs>());
        else
            GfxSystem::OnFingerUp(std::make_shared<GestureArgs>());
    }
    // Counts exact name matches, so a probe that ran twice gives 2 and one that never ran gives 0.
    std::size_t Count(const std::string& name)
    {
        const auto names = ProbeNames();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }

    Engine::GameObject* m_Caster = nullptr;
};

// Window times are relative in the script and absolute in the report: the base is the skill time
// of the section's first tick, so 1040 + 200 = 1240 and 1040 + 600 = 1640. Counting from the end
// of the first section at 1,020 ms would give 1220. The omitted fourth parameter reads as True.
TEST_F(SectionTriggersTest, ABreakWindowIsReportedAtTheSectionsFirstTickInSkillTime)
{
    // 51 frames stop at 1,020 ms, the last tick that belongs to the first section. One more frame
    // is the earliest moment at which a report may appear.
    Run(R"(skill(9200) {
        section(1000) { };
        section(2000) { addbreaksection(1, 200, 600) { sendmessage("goon"); }; };
    };)",
        51);
    EXPECT_TRUE(Reports().empty());
    SkillFrame();
    // The first section ends once more than its 1,000 ms have passed (at
    // 1,020 ms), so the second one's first tick comes at 1,040 ms.
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxSkillBreakSection 101 9200 1 1240 1640 True goon"});
}

// Both triggers act on the first tick at 20 ms, which turns the window 0 to 300 into 20 to 320,
// and they report in script order. Without a sendmessage block the message is empty, so the first
// report ends in a blank after False.
TEST_F(SectionTriggersTest, ABreakWindowWithoutInterruptAndItsRemovalAreReported)
{
    Run(R"(skill(9200) { section(500) { addbreaksection(2, 0, 300, false); removebreaksection(3); }; };)", 1);
    EXPECT_EQ(Reports(), (std::vector<std::string>{"OnGfxSkillBreakSection 101 9200 2 20 320 False ",
                                                   "OnGfxRemoveSkillBreakSection 101 9200 3"}));
}

// The jump is due at 300 ms and its conditions are tested again until the remain time runs out,
// here at 300 + 500 = 800 ms. A flag set before frame 30 is seen by the tick at 620 ms and jumps;
// one set before frame 45 is seen at 920 ms, too late. With a remain time of 0 the condition must
// already hold when the jump is due.
TEST_F(SectionTriggersTest, AJumpWaitsForItsConditionsUntilItsRemainTimeHasPassed)
{
    struct Case {
        std::int64_t Remain;
        int StiffAtFrame;  // -1: never
        bool Jumps;
    };
    const Case cases[] = {{0, -1, false}, {0, 0, true}, {500, 30, true}, {500, -1, false}, {500, 45, false}};
    // 60 frames reach 1,200 ms while the first section lasts 2,000 ms, so neither probe can run
    // through the normal course of sections. A mark can only come from a jump.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Remain << " " << c.StiffAtFrame);
        Probes().clear();
        // The actor outlives the cases, so a stiffness flag left by the previous case would
        // satisfy the next one at once.
        Info(1)->GfxStateFlag = 0;
        // Each case loads a different script under the same id 9200, so the skills are reset
        // before it is added again.
        Skills().ResetForTest();
        AddSkill(9200, R"(skill(9200) {
            section(2000) { gotosection(300, 2, )" +
                           std::to_string(c.Remain) +
                           R"() { statecondition(true, "kStiffness"); }; };
            section(100) { gfxprobe(0, "skipped"); };
            section(100) { gfxprobe(0, "jumped"); };
        };)");
        Start(1, 9200);
        for (int frame = 0; frame < 60; ++frame) {
            // Set before the frame is run, so the tick at (frame + 1) * 20 ms is the first to see
            // it. The value 1 is the one that reads as kStiffness.
            if (frame == c.StiffAtFrame)
                Info(1)->GfxStateFlag = 1;
            SkillFrame();
        }
        // Sections are numbered from 0, so target 2 is the third section. A jump that landed on
        // section 1 would mark "skipped" and fail the cases that expect a jump.
        EXPECT_EQ(Count("jumped") == 1 && Count("skipped") == 0, c.Jumps);
        // A case that did not jump is still inside its 2,000 ms section here and has to be ended
        // before the next one starts.
        Skills().StopSkill(1, 9200, true);
    }
}

// The same waiting rule as for state conditions, with the target taken from the instance's own
// custom data instead of the actor's record. A target chosen at frame 30 counts at 620 ms, inside
// the span up to 800 ms; at frame 45 it counts at 920 ms and is ignored.
TEST_F(SectionTriggersTest, ATargetConditionJumpsOnceATargetIsChosenWithinTheRemainTime)
{
    Engine::GameObject* target = AddActor(2, "Target", 4);
    struct Case {
        std::int64_t Remain;
        int ChosenAtFrame;  // -1: never
        bool Jumps;
    };
    const Case cases[] = {{0, -1, false}, {500, 30, true}, {500, 45, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Remain << " " << c.ChosenAtFrame);
        Probes().clear();
        Skills().ResetForTest();
        AddSkill(9200, R"(skill(9200) {
            section(2000) { gotosection(300, 1, )" +
                           std::to_string(c.Remain) +
                           R"() { targetcondition(true); }; };
            section(100) { gfxprobe(0, "jumped"); };
        };)");
        Start(1, 9200);
        for (int frame = 0; frame < 60; ++frame) {
            // The target data belongs to the instance, so it can only be added while the skill
            // runs. At frame 45 that still holds, as 900 ms lie well within the 2,000 ms section.
            if (frame == c.ChosenAtFrame)
                Running()->CustomDatas().AddData(MoveTargetInfo(target, 0.0f, 0.0f, false));
            SkillFrame();
        }
        EXPECT_EQ(Count("jumped"), c.Jumps ? 1u : 0u);
        Skills().StopSkill(1, 9200, true);
    }
}

// Three frames are 60 ms, less than the 100 ms of the first section, so "second" could only be
// marked by a jump. With the remain time left out, the start time 0 and target 1 that were given
// have no effect.
TEST_F(SectionTriggersTest, AJumpWithoutItsThreeParametersNeverJumps)
{
    Run(R"(skill(9200) { section(100) { gotosection(0, 1); }; section(100) { gfxprobe(0, "second"); }; };)", 3);
    EXPECT_TRUE(Probes().empty());
}

// The box is 1 high and centred at -0.5, so its top lies at 0 and the caster hangs 2.5 above it.
// That is over the 2.0 the flight conditions ask for and under the 3.0 of the ground condition, so
// all three hold at first.
TEST_F(SectionTriggersTest, FlightAndGroundConditionsMeasureTheHeightAndMayRequireStanding)
{
    Engine::GameObject* ground = Engine::CreateGameObject("Ground");
    ground->SetLayer(16);
    ground->AddComponent<Engine::BoxCollider>()->SetSize({100, 1, 100});
    ground->GetTransform().SetPosition({0, -0.5f, 0});
    m_Caster->GetTransform().SetPosition({0, 2.5f, 0});
    SkillInstance instance;
    HeightCondition flyStanding(true);
    flyStanding.m_Height = 2.0f;
    HeightCondition flyAny(true);
    flyAny.m_Height = 2.0f;
    flyAny.m_IsIncludeBehitState = true;
    HeightCondition ground3(false);
    ground3.m_Height = 3.0f;
    EXPECT_TRUE(flyStanding.IsSatisfied(m_Caster, instance));
    EXPECT_TRUE(flyAny.IsSatisfied(m_Caster, instance));
    EXPECT_TRUE(ground3.IsSatisfied(m_Caster, instance));
    // The launcher state changes no height. The two conditions that fail now do so because they
    // require standing, which is what a HeightCondition does unless m_IsIncludeBehitState is set.
    Info(1)->GfxStateFlag = 2;
    EXPECT_FALSE(flyStanding.IsSatisfied(m_Caster, instance));
    EXPECT_TRUE(flyAny.IsSatisfied(m_Caster, instance));
    EXPECT_FALSE(ground3.IsSatisfied(m_Caster, instance));
}

// The block has four statements but gives three conditions: the unknown name "other" is passed
// over without failing the load, and the known ones keep their script order.
TEST_F(SectionTriggersTest, ConditionsLoadFromTheBlockInOrder)
{
    AddSkill(9200, R"(skill(9200) { section(100) {
        gotosection(0, 1, 100) { flycondition(2, true); groundcondition(1.5, false); statecondition(false, "kLauncher"); other(1); };
    }; };)");
    const auto* section = SkillConfigManager::Instance().GetSkillInstanceResource(9200)->Section(0);
    const auto* jump = dynamic_cast<const GotoSectionTrigger*>(section->LoadedTriger(0));
    ASSERT_NE(jump, nullptr);
    EXPECT_TRUE(jump->m_IsHaveCondition);
    ASSERT_EQ(jump->m_Conditions.size(), 3u);
    const auto* fly = dynamic_cast<const HeightCondition*>(jump->m_Conditions[0].get());
    ASSERT_NE(fly, nullptr);
    EXPECT_TRUE(fly->m_IsJudgeFly);
    EXPECT_TRUE(fly->m_IsIncludeBehitState);
    EXPECT_FLOAT_EQ(fly->m_Height, 2.0f);
    const auto* onGround = dynamic_cast<const HeightCondition*>(jump->m_Conditions[1].get());
    ASSERT_NE(onGround, nullptr);
    EXPECT_FALSE(onGround->m_IsJudgeFly);
    const auto* state = dynamic_cast<const StateCondition*>(jump->m_Conditions[2].get());
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->m_IsEquals);
    EXPECT_EQ(state->m_TargetState, BeHitState::kLauncher);
    // The clone of a running copy shares the conditions.
    Start(1, 9200);
    // Because template and running copy point to the same condition objects, a condition must not
    // store anything about a single run; it would show up in every other run of the skill.
    const auto* running = dynamic_cast<const GotoSectionTrigger*>(Running()->Section(0)->LoadedTriger(0));
    ASSERT_NE(running, nullptr);
    EXPECT_EQ(running->m_Conditions[0].get(), jump->m_Conditions[0].get());
}

// After 5 frames (100 ms) the first section still runs, as it ends only when more than 100 ms have
// passed. Its end at 120 ms, the second section's first tick at 140 ms and the stop all fall into
// the next 4 frames. The 5,000 ms length and the probe at 4,000 ms are cut off, but onstop still
// runs.
TEST_F(SectionTriggersTest, StoppingTheLastSectionEndsTheSkillAfterThatTick)
{
    Run(R"(skill(9200) {
        section(100) { };
        section(5000) { stopcursection(40); gfxprobe(4000, "late"); };
        onstop { gfxprobe(0, "stop"); };
    };)",
        5);
    EXPECT_TRUE(Probes().empty());
    SkillFrames(4);
    EXPECT_EQ(ProbeNames(), std::vector<std::string>{"stop"});
    EXPECT_EQ(Running(), nullptr);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxStopSkill 101 9200"});
}

// In order: start 0, span 1,000 ms, at least 200 ms between counted taps, at most 3 taps, 2
// messages required, then the message for a tap and the one that fills up missing taps. The two
// onmessage blocks turn each message into a probe mark so that it can be counted.
constexpr const char* c_Input = R"(skill(9200) {
    section(3000) { oninput(0, 1000, 200, 3, 2, "tap", "auto"); };
    onmessage("tap") { gfxprobe(0, "tap"); };
    onmessage("auto") { gfxprobe(0, "auto"); };
};)";

// 49 frames are 980 ms, just inside the span, and nothing has been sent. By 1,080 ms the two
// required messages have come as "auto", since no tap was counted.
TEST_F(SectionTriggersTest, WithoutTapsTheRequiredMessagesAreSentAtTheEndOfTheSpan)
{
    Run(c_Input, 49);
    EXPECT_TRUE(Probes().empty());
    SkillFrames(5);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"auto", "auto"}));
}

// The finger goes down before the skill starts and stays down. One tap is counted by 40 ms and
// still only one at 200 ms; the second follows by 240 ms. After 72 frames (1,440 ms) the span is
// over with 3 taps, and no "auto" is added because 3 already covers the required 2.
TEST_F(SectionTriggersTest, HeldTapsAreCountedAtTheirIntervalUpToTheMaximum)
{
    TouchAsPlayer(true);
    Run(c_Input, 1);
    SkillFrame();
    EXPECT_EQ(Count("tap"), 1u);
    SkillFrames(8);
    EXPECT_EQ(Count("tap"), 1u);
    SkillFrames(2);
    EXPECT_EQ(Count("tap"), 2u);
    SkillFrames(60);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"tap", "tap", "tap"}));
}

// The finger is down throughout, yet actor 2 is the player's own object and the skill runs on
// actor 1. The result is the same as without any tap.
TEST_F(SectionTriggersTest, TapsOnAnObjectThatIsNotThePlayersOwnAreNeverCounted)
{
    AddActor(2, "Player", 3);
    GfxSystem::Instance().Objects().MarkPlayerSelf(2);
    GfxSystem::Tick();
    GfxSystem::OnFingerDown(std::make_shared<GestureArgs>());
    Run(c_Input, 60);
    EXPECT_EQ(ProbeNames(), (std::vector<std::string>{"auto", "auto"}));
}

// Times leave in seconds, so 500 becomes 0.5 and 100 becomes 0.1, and input category 2 is named
// kSkillA. The missing last parameter of sonreleaseskill reads as -1. The list also fixes the
// order: forbidnextskill stands first in the script but reports last.
TEST_F(SectionTriggersTest, TheReportsOfTheSkillReachTheLogicWithTheCastersLogicId)
{
    Run(R"(skill(9200) { section(500) {
        forbidnextskill(20);
        addlockinputtime(2, 500);
        sonreleaseskill(0, 7, 3001);
        setcross2othertime(0, "stand", 100);
    }; };)",
        2);
    EXPECT_EQ(Reports(),
              (std::vector<std::string>{"OnGfxAddLockInputTime 101 kSkillA 0.5", "OnGfxSonsReleaseSkill 101 7 3001 -1",
                                        "OnGfxSetCrossFadeTime 101 stand 0.1", "OnGfxForbidNextSkill 101"}));
}

// With only one of its two parameters the trigger uses neither: the 2 that was given is not read
// as a category, and a report is still sent.
TEST_F(SectionTriggersTest, ALockWithoutItsParametersReportsNoCategoryAndNoTime)
{
    Run(R"(skill(9200) { section(500) { addlockinputtime(2); }; };)", 1);
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxAddLockInputTime 101 kNone 0"});
}

}  // namespace
