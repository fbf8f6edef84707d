// The animation triggers in running skills: playing and cross-fading a clip,
// changing its speed late, part animations, the cross-fade report and the
// frame lock with its restore phase.

#include <gtest/gtest.h>

#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxSkillFixture.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"

using namespace GfxSkillTests;

namespace {

// Every test starts with one caster, actor 1, playing idle, and usually runs skill 9100 on it. The
// states returned by AddClip are kept so that speed, weight and time can be read straight from the
// animation.
class AnimationTriggersTest : public GfxSkillFixture {
protected:
    void SetUp() override
    {
        // The base set-up comes first because it prepares the engine and the registry that
        // AddActor uses.
        GfxSkillFixture::SetUp();
        m_Caster = AddActor(1, "Caster", 3);
        m_Idle = AddClip(m_Caster, "idle");
        // Five seconds is longer than any run here, so the attack clip does not end by itself in
        // the middle of a check.
        m_Attack = AddClip(m_Caster, "attack", 5.0f);
        m_Caster->GetComponent<Engine::Animation>()->Play("idle");
    }
    // With one frame, triggers due at 0 have already acted when this returns, and the skill has
    // reached dt on its own clock.
    void Run(const std::string& script, int frames, float dt = 0.02f)
    {
        AddSkill(9100, script);
        Start(1, 9100);
        SkillFrames(frames, dt);
    }
    // Null once the skill has ended, so tests check it where the end is possible or expected.
    SkillInstance* Running() { return Skills().FindRunningInstance(1, 9100); }

    Engine::GameObject* m_Caster = nullptr;
    Engine::AnimationState* m_Idle = nullptr;
    Engine::AnimationState* m_Attack = nullptr;
};

TEST_F(AnimationTriggersTest, APlayModeCrossFadesOverItsTimeAndWithoutOneTheClipPlaysAtOnce)
{
    struct Case {
        const char* Block;
        float IdleWeightAfter50ms;
        bool IdlePlays;
    };
    // Idle's weight falls linearly over the fade: after 50 of 150 ms it is 1 - 1/3, about 0.667. A
    // play mode without a time fades over 300 ms, giving 1 - 1/6, about 0.833. With no play mode
    // idle is off at once.
    const Case cases[] = {
        {R"(playmode(1, 150);)", 1.0f - 0.05f / 0.15f, true},
        {R"(playmode(1);)", 1.0f - 0.05f / 0.3f, true},
        {R"(speed(1);)", 0.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Block);
        // Stopping and replaying idle clears the blend left by the previous case, and the reset
        // drops that case's running skill.
        m_Caster->GetComponent<Engine::Animation>()->Stop();
        m_Caster->GetComponent<Engine::Animation>()->Play("idle");
        Skills().ResetForTest();
        Run(std::string(R"(skill(9100) { section(500) { animation("attack") { )") + c.Block + " }; }; };", 1);
        EXPECT_TRUE(m_Attack->Enabled());
        // The fade begins in the skill tick, which follows the engine frame, so this frame's 50 ms
        // are all the fade has advanced.
        SkillFrame(0.05f);
        EXPECT_EQ(m_Idle->Enabled(), c.IdlePlays);
        if (c.IdlePlays) {
            EXPECT_NEAR(m_Idle->Weight(), c.IdleWeightAfter50ms, 1e-3f);
        }
    }
}

TEST_F(AnimationTriggersTest, TheClipTakesItsSettingsAndItsSpeedMayBecomeTheSkillsTimeScale)
{
    // The trigger is due at 40 ms: the first 20 ms frame leaves the clip alone and the next two
    // bring it in. The true after the speed copies 0.5 to the skill's time scale. The caster has
    // no child called Spine, and the other settings are applied all the same.
    Run(R"(skill(9100) { section(500) {
        animation("attack", 40) { speed(0.5, true); layer(2); wrapmode(2); blendmode(1); mixingnode("Spine"); };
    }; };)",
        1);
    EXPECT_FALSE(m_Attack->Enabled());
    SkillFrames(2);
    EXPECT_TRUE(m_Attack->Enabled());
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.5f);
    EXPECT_EQ(m_Attack->Layer(), 2);
    EXPECT_EQ(m_Attack->Wrap(), Engine::WrapMode::Loop);
    EXPECT_EQ(m_Attack->BlendMode(), Engine::AnimationBlendMode::Additive);
    ASSERT_NE(Running(), nullptr);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 0.5f);
}

TEST_F(AnimationTriggersTest, AClipWithoutSettingsHoldsItsLastFrameAtFullSpeed)
{
    Run(R"(skill(9100) { section(500) { animation("attack"); }; };)", 1);
    EXPECT_TRUE(m_Attack->Enabled());
    // Without a wrapmode the clip is clamped at its end instead of stopping or looping.
    EXPECT_EQ(m_Attack->Wrap(), Engine::WrapMode::ClampForever);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 1.0f);
}

TEST_F(AnimationTriggersTest, ASpeedChangeThatRunsLateMovesTheClipToWhereTheNewSpeedWouldHaveIt)
{
    AddSkill(9100, R"(skill(9100) { section(1000) { setanimspeed(100, "attack", 0.5); }; };)");
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    Start(1, 9100);
    // The first tick is at 65 ms, before the change is due; the second at 130 ms, 30 ms late.
    SkillFrame(0.065f);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
    // SkillFrame written out, so that the clip's time can be read after the engine has advanced it
    // but before the trigger corrects it.
    Engine::RunFrame(0.065f);
    GfxSystem::Tick();
    const float before = m_Attack->Time();
    Skills().Tick();
    // Due at 100 ms, run at 130 ms: 30 x 1 / 1000 - 30 x 0.5 / 1000 back.
    EXPECT_NEAR(m_Attack->Time(), before - 0.015f, 1e-5f);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.5f);
}

TEST_F(AnimationTriggersTest, ASpeedChangeOnTimeChangesOnlyTheSpeed)
{
    AddSkill(9100, R"(skill(9100) { section(1000) { setanimspeed(100, "attack", 0.5, true); }; };)");
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    Start(1, 9100);
    // Four frames reach 80 ms and the one below lands on 100 ms exactly, so there is no lateness
    // to correct and the clip's time must not move.
    SkillFrames(4);
    Engine::RunFrame(0.02f);
    GfxSystem::Tick();
    const float before = m_Attack->Time();
    Skills().Tick();
    EXPECT_FLOAT_EQ(m_Attack->Time(), before);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.5f);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 0.5f);
}

TEST_F(AnimationTriggersTest, APartAnimationPlaysOnTheNamedPartOrLogsWhatIsMissing)
{
    Engine::GameObject* part = Engine::CreateGameObject("Cannon");
    part->GetTransform().SetParent(&m_Caster->GetTransform());
    part->AddComponent<Engine::Animation>();
    Engine::AnimationState* fire = AddClip(part, "fire");
    // The first call gives a wrap mode and a speed; the others leave them out. One names a part
    // that does not exist, the other a clip the part lacks. Each failure is logged at debug level
    // and does not keep the first call from playing.
    Run(R"(skill(9100) { section(500) {
        playpartanimation(0, "Cannon", "fire", 2, 1.5);
        playpartanimation(0, "Tail", "fire");
        playpartanimation(0, "Cannon", "reload");
    }; };)",
        1);
    EXPECT_TRUE(fire->Enabled());
    EXPECT_FLOAT_EQ(fire->Speed(), 1.5f);
    EXPECT_EQ(fire->Wrap(), Engine::WrapMode::Loop);
    const auto debug = LogLines(Log_Type::LT_Debug);
    EXPECT_NE(std::find(debug.begin(), debug.end(), "[Debug]:----play part anim: not find part Tail"), debug.end());
    EXPECT_NE(std::find(debug.begin(), debug.end(), "[Debug]:----play part anim: not find anim reload"), debug.end());
}

TEST_F(AnimationTriggersTest, TheCrossFadeTimeIsReportedInSeconds)
{
    Run(R"(skill(9100) { section(100) { setcross2othertime(0, "run", 250); }; };)", 1);
    // The report carries the logic id, 1 + 100 = 101, and 250 ms turned into 0.25 s.
    EXPECT_EQ(Reports(), std::vector<std::string>{"OnGfxSetCrossFadeTime 101 run 0.25"});
}

// Lock speed 0 for 100 ms of game time, then full speed.
constexpr const char* c_Lock = R"(skill(9100) { section(2000) { lockframe(0, "attack", false, 0, 100, 1, 0); }; };)";

TEST_F(AnimationTriggersTest, AFrameLockHoldsTheClipForItsGameTimeThenRestoresItsSpeed)
{
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    Run(c_Lock, 1);
    // Read after the frame in which the lock began and before time moves on, so it is the game
    // time the lock counts from.
    const float lockStart = Engine::Time::GameTime();
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.0f);
    // The skill's own time is untouched when the scales are not asked for.
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 1.0f);
    // The clip must be held up to and including 100 ms. The loop leaves after the first frame
    // beyond that, whose tick has already restored the speed.
    while (Engine::Time::GameTime() <= lockStart + 0.1f) {
        EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.0f);
        SkillFrame();
    }
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
}

TEST_F(AnimationTriggersTest, AFrameLockThatNeedsAHitNeverLocksWhenNothingWasHitAtItsStart)
{
    Engine::GameObject* enemy = AddActor(2, "Enemy", 4);
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    Run(R"(skill(9100) { section(2000) { lockframe(0, "attack", true, 0, 100, 1, 0); }; };)", 1);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
    // This hit comes after the lock's start, when the decision has already been taken, so later
    // frames must not lock either.
    SkillDamageManager::FindOrCreate(*Running(), m_Caster).AddDamagedObject(enemy);
    SkillFrames(3);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
}

TEST_F(AnimationTriggersTest, AFrameLockAfterAHitLocks)
{
    Engine::GameObject* enemy = AddActor(2, "Enemy", 4);
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    // Due at 20 ms rather than 0, which leaves room to record the hit on the started instance
    // before the first frame.
    AddSkill(9100, R"(skill(9100) { section(2000) { lockframe(20, "attack", true, 0, 100, 1, 0); }; };)");
    Start(1, 9100);
    SkillDamageManager::FindOrCreate(*Running(), m_Caster).AddDamagedObject(enemy);
    SkillFrame();
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.0f);
}

TEST_F(AnimationTriggersTest, TheRestorePhaseRampsTheSkillScalesWhileTheClipStaysLocked)
{
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    // Locks at 0.2 for 100 ms, then restores for 200 ms. The scales end at 0.6 for effects, 0.8
    // for movement and 1 for time.
    Run(R"(skill(9100) { section(2000) {
        lockframe(0, "attack", false, 0.2, 100, 1, 200, true, 0.6, 0.8, 1);
    }; };)",
        1);
    const float lockStart = Engine::Time::GameTime();
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 0.2f);
    EXPECT_FLOAT_EQ(Running()->EffectScale(), 0.2f);
    EXPECT_FLOAT_EQ(Running()->MoveScale(), 0.2f);
    while (Engine::Time::GameTime() <= lockStart + 0.1f)
        SkillFrame();
    bool sawRamp = false;
    // Up to the last frame before the end of the restore phase.
    while (Engine::Time::GameTime() < lockStart + 0.29f) {
        // Progress through the restore phase, from 0 to 1. At 150 ms it is 0.25, so time is 0.2 +
        // 0.25 x 0.8 = 0.4, effects 0.3 and movement 0.35. The clip keeps 0.2 throughout and jumps
        // to 1 at the end.
        const float t = (Engine::Time::GameTime() - lockStart - 0.1f) / 0.2f;
        EXPECT_FLOAT_EQ(m_Attack->Speed(), 0.2f);
        EXPECT_NEAR(Running()->TimeScale(), 0.2f + t * 0.8f, 1e-4f);
        EXPECT_NEAR(Running()->EffectScale(), 0.2f + t * 0.4f, 1e-4f);
        EXPECT_NEAR(Running()->MoveScale(), 0.2f + t * 0.6f, 1e-4f);
        sawRamp = sawRamp || t > 0.2f;
        SkillFrame();
    }
    // Guards against a loop that never ran or saw only the start of the ramp, which would pass
    // without checking anything.
    EXPECT_TRUE(sawRamp);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->EffectScale(), 0.6f);
    EXPECT_FLOAT_EQ(Running()->MoveScale(), 0.8f);
}

TEST_F(AnimationTriggersTest, TheRestorePhaseFollowsItsKeyFrames)
{
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    // Both keys hold 0.5, which scales the targets instead of ramping to them: 2 x 0.5 = 1 for the
    // clip and 1 x 0.5 = 0.5 for the skill's time.
    Run(R"(skill(9100) { section(2000) {
        lockframe(0, "attack", false, 0, 100, 2, 200, true, 1, 1, 1) { keyframe(0, 0.5, 0, 0); keyframe(1, 0.5, 0, 0); };
    }; };)",
        1);
    const float lockStart = Engine::Time::GameTime();
    while (Engine::Time::GameTime() <= lockStart + 0.1f)
        SkillFrame();
    SkillFrame();
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 0.5f);
}

TEST_F(AnimationTriggersTest, ASectionJumpInTheMiddleOfALockGivesTheSkillItsTimeBack)
{
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    // The lock would hold all three scales at 0 for a second, but the jump leaves its section in
    // the first frame.
    Run(R"(skill(9100) {
        section(2000) { lockframe(0, "attack", false, 0, 1000, 1, 0, true, 1, 1, 1); gotosection(0, 1, 0); };
        section(100) { gfxprobe(0, "next"); };
    };)",
        1);
    ASSERT_NE(Running(), nullptr);
    EXPECT_FLOAT_EQ(Running()->TimeScale(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->EffectScale(), 1.0f);
    EXPECT_FLOAT_EQ(Running()->MoveScale(), 1.0f);
    // Ten frames are 200 ms, enough for the 100 ms section to run out. Had the time scale stayed
    // at 0, the skill would never finish.
    SkillFrames(10);
    EXPECT_EQ(ProbeNames(), std::vector<std::string>{"next"});
    EXPECT_EQ(Running(), nullptr);
}

TEST_F(AnimationTriggersTest, ALockWithTooFewParametersLocksNothing)
{
    m_Caster->GetComponent<Engine::Animation>()->Play("attack");
    // One parameter short of a full lock, which has seven. The script still loads and the trigger
    // leaves the clip alone.
    Run(R"(skill(9100) { section(2000) { lockframe(0, "attack", false, 0, 100, 1); }; };)", 2);
    EXPECT_FLOAT_EQ(m_Attack->Speed(), 1.0f);
}

TEST_F(AnimationTriggersTest, ABadParameterRefusesTheSkillScript)
{
    // Loaded directly because AddSkill asserts success. The start time is not a number, and the
    // skill must not remain registered after the exception.
    EXPECT_THROW(SkillConfigManager::Instance().LoadSkillText(
                     R"(skill(9101) { section(100) { setanimspeed(abc, "attack", 0.5); }; };)", "Skill_9101.dsl"),
                 FormatException);
    EXPECT_FALSE(SkillConfigManager::Instance().ExistSkill(9101));
}

}  // namespace
