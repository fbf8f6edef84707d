// A trigger's Clone is its copy constructor: the copy has every parameter
// the script gave the original, and starts without the run state the
// original gathered (a camera taken, a volume built, a working copy of its
// sections, an animation playing, a skill slowed down), each cloned in the
// middle of a run.

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "GfxModule/Skill/Triggers/AnimationTriggers.h"
#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"
#include "GfxModule/Skill/Triggers/ImpactTriggers.h"
#include "GfxModule/Skill/Triggers/SectionTriggers.h"
#include "GfxModule/Skill/Triggers/SlashTriggers.h"
#include "GfxModule/Skill/Triggers/SoundTriggers.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Support/CameraMoveFixture.h"

using namespace CameraMoveTests;

namespace {

// Runs a skill with a single trigger into the middle of its work, clones that trigger and compares
// copy and original as text. Two readers in the case table do this: Config writes what the script
// set, which must match, and Run writes what running has changed, which must be back at its fresh
// value. Text lets one loop handle unrelated trigger types, with As casting to the concrete type
// and throwing std::bad_cast when a case names the wrong one. A second test covers a lock frame,
// whose effect reaches beyond the trigger into its skill's scales.
template <class T>
const T& As(const ISkillTriger& triger)
{
    return dynamic_cast<const T&>(triger);
}

// Writes the values behind the section pointers, so two lists match by content even when they hold
// separate objects. A field left out here goes unchecked in the curve cases, and an empty list
// gives an empty text.
std::string SectionsText(const MoveSectionList& sections)
{
    std::ostringstream text;
    for (const auto& section : sections)
        text << "[" << section->moveTime << " " << section->minMoveTime << " " << section->speedVect.ToString() << " "
             << section->accelVect.ToString() << " " << section->rangeCoefficient << " "
             << section->heightSpeedCofficient << "]";
    return text.str();
}

// A trigger that has not run already reads as moving, so the size of the working copy is what
// tells a started run from a fresh one: it is 0 until the run fills it.
std::string CurveRun(const CurveMovementTriggerBase& curve)
{
    return std::string(curve.IsCurveMoving() ? "moving" : "still") +
           " working:" + std::to_string(curve.SectionListCopy().size());
}

// Adds whether a start transform exists, read through the base class that the two cases using this
// reader share.
std::string FramedCurveRun(const ISkillTriger& triger)
{
    const auto& curve = As<FramedCurveMovementTrigger>(triger);
    return CurveRun(curve) + (curve.StartTransform() ? " framed" : " unframed");
}

// One row of the table. To add a trigger, split its state between the two readers: a run value put
// into Config makes the clone differ from its running original, and a parameter put into Run is
// never compared with the original's.
struct CloneCase {
    const char* Name;
    // The one section of the skill.
    const char* Section;
    // Skill time run before the clone is made, microseconds.
    std::int64_t RunFor;
    // Called on the running original, on the clone and on a trigger of a new instance, so it must
    // give the same text at any point of a run.
    std::function<std::string(const ISkillTriger&)> Config;
    std::function<std::string(const ISkillTriger&)> Run;
    // What Run reads on a trigger that has not run.
    const char* FreshRun;
};

// The sections last 3000 ms and the longest run is 100 ms, so the clone is made well before the
// section ends. A section holds one trigger, which the test relies on when it takes index 0.
const CloneCase c_Cases[] = {
    {"shakecamera2",
     "section(3000) { shakecamera2(0, 2000, false, true, vector3(1, 2, 3), vector3(400, 300, 200), vector3(5, 4, 3),"
     " vector3(50, 60, 70), false); };",
     100000,
     [](const ISkillTriger& t) {
         // Having shakers counts as a parameter, so a copy must report them at once, while the
         // camera control id read next must be back at -1.
         return std::to_string(t.GetStartTime()) + (As<ShakeCamera2Trigger>(t).HasShakers() ? " shakers" : " none");
     },
     [](const ISkillTriger& t) { return std::to_string(As<ShakeCamera2Trigger>(t).CameraControlId()); }, "-1"},
    {"colliderdamage",
     "section(3000) { colliderdamage(0, 1500, true, false, 100, 3) {"
     " sceneboxcollider(vector3(2, 2, 2), vector3(0, 0, 1), eular(0, 90, 0), true, false);"
     " stateimpact(\"kDefault\", 101, 500); oncollidelayer(\"Default\", \"touched\"); }; };",
     60000,
     [](const ISkillTriger& t) {
         const auto& d = As<ColliderDamageTriger>(t);
         const ColliderTriggerInfo* info = d.ColliderInfo();
         std::ostringstream text;
         text << d.GetStartTime() << " " << d.RemainTime() << " " << d.IsClearWhenFinish() << d.IsAlwaysEnterDamage()
              << " " << d.DamageInterval() << " " << d.MaxDamageTimes();
         // Without collider info the text ends early, so a copy that lost it differs from an
         // original that has it instead of crashing the reader.
         if (info != nullptr)
             text << " type " << int(info->Type()) << " size " << info->Size().ToString() << " at "
                  << info->Position().ToString() << " attach " << info->IsAttach() << " show " << info->IsShow()
                  << " impacts " << info->GetStateImpacts().size() << " layer24 " << info->GetCollideLayerMessage(24)
                  << " carry " << info->GetAttachConfig().IsAttachEnemy;
         return text.str();
     },
     [](const ISkillTriger& t) {
         const auto& d = As<ColliderDamageTriger>(t);
         // The info object comes from the script and belongs to Config; the collider inside it is
         // built during the run. A copy must therefore keep the first and lack the second.
         const bool built = d.ColliderInfo() && d.ColliderInfo()->GetCollider();
         // Two independent signs of a run in one text. A change in either satisfies the check that
         // the original has started, but the clone must have both back at their fresh values.
         return std::string(d.CurHitCountId() != 0 ? "counting" : "no strike") + (built ? " built" : " unbuilt");
     },
     "no strike unbuilt"},
    {"parrycheck",
     "section(3000) { parrycheck(0, 2000, 500, \"yes\", \"no\") { counterattack(0, 1000, \"strike\"); }; };", 100000,
     [](const ISkillTriger& t) {
         const auto& p = As<ParryCheckTrigger>(t);
         std::ostringstream text;
         text << p.GetStartTime() << " " << p.RemainTime() << " " << p.CheckDelay() << " " << p.MessageParryTrue()
              << " " << p.MessageParryFalse() << " " << p.HasCounterattack() << " " << p.CounterattackMessage() << " "
              << p.CounterattackStartTime() << " " << p.CounterattackRemainTime();
         return text.str();
     },
     [](const ISkillTriger& t) {
         // The counterattack's message and times are parameters and stay in Config; being inside
         // one is run state, so the clone goes back to watching.
         return std::string(As<ParryCheckTrigger>(t).IsInCounterattack() ? "countering" : "watching");
     },
     "watching"},
    {"fruitninjia",
     "section(3000) { fruitninjia(0, 1000, 250) { stateimpact(\"kDefault\", 301, 0);"
     " directionanim(BottomLeft, slash, wait); directionanim(TopRight, up, hold); }; };",
     20000,
     [](const ISkillTriger& t) {
         const auto& f = As<FruitNinjiaTrigger>(t);
         std::ostringstream text;
         text << f.GetStartTime() << " " << f.RemainTime() << " " << f.DamageInterval() << " "
              << f.StateImpacts().size();
         // Reads the two directions the script names. A dash stands for a missing entry, so a copy
         // that dropped one shows up as a difference.
         for (CrossDirection direction : {CrossDirection::kBottomLeft, CrossDirection::kTopRight}) {
             const DirectionAnimInfo* info = f.DirectionAnim(direction);
             text << " " << (info ? info->onceAnimationName + "/" + info->loopAnimationName : std::string("-"));
         }
         return text.str();
     },
     [](const ISkillTriger& t) {
         const auto& f = As<FruitNinjiaTrigger>(t);
         // Run state nested inside a parameter: the entry comes from the script, but its current
         // section advances during the run. A copy that shared the entry with the original would
         // show the original's section here instead of 0, and -1 would mean that the entry is
         // missing.
         const DirectionAnimInfo* entry = f.DirectionAnim(CrossDirection::kBottomLeft);
         return std::string(f.CurDirectionAnim() ? "slashing" : "idle") + " entry " +
                std::to_string(entry ? int(entry->CurAnimSection()) : -1);
     },
     "idle entry 0"},
    {"oncross",
     "section(3000) { oncross(0, 1000, 250) { stateimpact(\"kDefault\", 301, 0);"
     " message(cycle, false, first, 300, second, 0); }; };",
     20000,
     [](const ISkillTriger& t) {
         const auto& c = As<OnCrossTrigger>(t);
         std::ostringstream text;
         text << c.GetStartTime() << " " << c.RemainTime() << " " << c.DamageInterval() << " "
              << c.StateImpacts().size() << " " << c.MessageLoopMode() << " " << c.IsNeedDamage() << " "
              << c.Messages().size();
         // Just the number of messages is compared, not their texts or times.
         return text.str();
     },
     [](const ISkillTriger& t) { return "next " + std::to_string(As<OnCrossTrigger>(t).CurMessageIndex()); }, "next 0"},
    {"playsound",
     "section(3000) { playsound(1000, \"default\", \"\", 500, \"Sounds/none\", false) {"
     " audiogroup(\"Sounds/a\", \"Sounds/b\"); volume(0.5); position(vector3(1, 2, 3), false); }; };",
     20000,
     [](const ISkillTriger& t) {
         const auto& s = As<PlaySoundTriger>(t);
         std::ostringstream text;
         text << s.GetStartTime() << " " << s.Name() << " " << s.Volume() << " " << s.IsBoneSound() << s.IsAttach()
              << " " << s.Position().ToString();
         // Clips are written in list order, so a copy with the same clips in another order fails
         // too.
         for (const std::string& clip : s.AudioGroup())
             text << " " << clip;
         return text.str();
     },
     [](const ISkillTriger& t) { return std::string(As<PlaySoundTriger>(t).RunSource() ? "sourced" : "unsourced"); },
     "unsourced"},
    {"oninput", "section(3000) { oninput(0, 1000, 100, 5, 3, \"tap\", \"missed\"); };", 20000,
     [](const ISkillTriger& t) {
         const auto& o = As<OnInputTrigger>(t);
         std::ostringstream text;
         text << o.GetStartTime() << " " << o.m_RemainTime << " " << o.m_TriggerInterval << " " << o.m_MaxCount << " "
              << o.m_RequireCount << " " << o.m_Message << " " << o.m_RequireMessage;
         return text.str();
     },
     [](const ISkillTriger& t) {
         const auto& o = As<OnInputTrigger>(t);
         // Both the count and the time of the next trigger must start over; a copy that kept the
         // time would begin its own run with a wait it did not earn.
         return std::to_string(o.m_CurCount) + " taps, next at " + std::to_string(o.m_NextTriggerTime);
     },
     "0 taps, next at 0"},
    {"lockframe", "section(3000) { lockframe(0, \"attack\", false, 0.2, 1000, 1, 200, true, 0.6, 0.8, 1); };", 20000,
     [](const ISkillTriger& t) {
         const auto& l = As<LockFrameTriger>(t);
         std::ostringstream text;
         text << l.GetStartTime() << " " << l.m_AnimName << " " << l.m_IsNeedCollide << " " << l.m_LockSpeed << " "
              << l.m_LockTime << " " << l.m_AfterLockAnimSpeed << " " << l.m_RestoreTime << " " << l.m_IsEffectSkillTime
              << " " << l.m_AfterLockEffectSpeed << " " << l.m_AfterLockMoveSpeed << " " << l.m_AfterLockSkillSpeed;
         return text.str();
     },
     [](const ISkillTriger& t) { return std::string(As<LockFrameTriger>(t).m_IsInited ? "locking" : "free"); }, "free"},
    {"startcurvemove", "section(3000) { startcurvemove(0, false, true, 1, 0, 0, 4, 0, 0, 1, 0.5, 1, 1, 0, 0, 0, 0); };",
     20000,
     [](const ISkillTriger& t) {
         // SectionList is what the script gave and SectionListCopy what the run works on, so the
         // first is read here and the second by CurveRun.
         return std::to_string(t.GetStartTime()) + " " + SectionsText(As<CurveMovementTrigger>(t).SectionList());
     },
     [](const ISkillTriger& t) { return CurveRun(As<CurveMovementTrigger>(t)); }, "moving working:0"},
    {"startcurvemovewithouttime",
     "section(3000) { startcurvemovewithouttime(0, true, 0, 0.2, 1, 0, 1, 4, 0, 0, 0, 0); };", 20000,
     [](const ISkillTriger& t) {
         return std::to_string(t.GetStartTime()) + " " +
                SectionsText(As<CurveMovementWithoutTimeTrigger>(t).SectionList());
     },
     FramedCurveRun, "moving working:0 unframed"},
    {"startcurvemovefortarget", "section(3000) { startcurvemovefortarget(0, true, 1, 0, 1, 4, 0, 0, 0, 10, 1.5, 2); };",
     20000,
     [](const ISkillTriger& t) {
         return std::to_string(t.GetStartTime()) + " " +
                SectionsText(As<CurveMovementForTargetTrigger>(t).SectionList());
     },
     FramedCurveRun, "moving working:0 unframed"},
};

class TriggerCloneTest : public CameraMoveFixture {
protected:
    void SetUp() override
    {
        // Has to come first, because it creates the caster that the lines below add components to.
        CameraMoveFixture::SetUp();
        m_Caster->AddComponent<Engine::AudioSource>()->SetPlayOnAwake(false);
        auto clip = std::make_shared<Engine::AnimationClip>("attack");
        clip->SetLength(1.0f);
        // The clip that the lockframe scripts name, added to the caster so that the lock has an
        // animation to act on.
        m_Caster->AddComponent<Engine::Animation>()->AddClip(clip, "attack");
        // No case sends touches of its own, so the record says that a finger is down before the
        // skills start.
        Info(c_CasterId)->IsTouchDown = true;
    }
};

TEST_F(TriggerCloneTest, ACloneMadeMidRunHasTheLoadedParametersAndAFreshRun)
{
    for (const CloneCase& c : c_Cases) {
        SCOPED_TRACE(c.Name);
        Start(c.Section);
        TickFor(c.RunFor);
        ASSERT_EQ(m_Skill->Section(0)->LoadedTrigerCount(), 1);
        // A reference into m_Skill, valid only until the reset at the end of the loop body.
        const ISkillTriger& running = *m_Skill->Section(0)->LoadedTriger(0);
        // The run has begun: the original holds state of its own.
        ASSERT_NE(c.Run(running), c.FreshRun);

        std::unique_ptr<ISkillTriger> clone = running.Clone();
        // An ASSERT leaves the whole test, not just this row, so the rows after a failing one are
        // not run.
        ASSERT_NE(clone, nullptr);
        EXPECT_EQ(c.Config(*clone), c.Config(running));
        EXPECT_EQ(c.Run(*clone), c.FreshRun);
        // A new instance of the skill starts the same way.
        std::unique_ptr<SkillInstance> next = m_Store.NewSkillInstance(9001);
        ASSERT_NE(next, nullptr);
        // The store makes this instance while the first is still running, so it also shows that
        // the run has not leaked into the definition that new instances come from.
        EXPECT_EQ(c.Config(*next->Section(0)->LoadedTriger(0)), c.Config(running));
        EXPECT_EQ(c.Run(*next->Section(0)->LoadedTriger(0)), c.FreshRun);

        // The clone holds nothing of the original's.
        const std::string config = c.Config(running);
        // Destroys the original along with its skill, which is why its text was saved first.
        // Reading the clone afterwards would show a parameter that still pointed into the
        // original.
        m_Skill.reset();
        EXPECT_EQ(c.Config(*clone), config);
    }
}

// A copy of a lock that slowed its skill down holds nothing of that: neither
// making it nor resetting it puts back the scales of the original's skill.
TEST_F(TriggerCloneTest, ACopyOfALockLeavesTheOriginalsSkillScalesAlone)
{
    Start("section(3000) { lockframe(0, \"attack\", false, 0.2, 1000, 1, 200, true, 0.6, 0.8, 1); };");
    TickFor(20000);
    // The precondition of the test: one tick of 20 ms lies inside the 1000 ms lock, so the skill
    // must already run at the lock speed of 0.2. Without this, the checks at the end could pass on
    // a lock that never took hold.
    ASSERT_FLOAT_EQ(m_Skill->TimeScale(), 0.2f);
    std::unique_ptr<ISkillTriger> clone = m_Skill->Section(0)->LoadedTriger(0)->Clone();
    // The clone has never run, so it has nothing to undo. Had it copied the mark that a lock is in
    // progress, this reset could change the scales of a skill that is still locked.
    clone->Reset();
    EXPECT_FLOAT_EQ(m_Skill->TimeScale(), 0.2f);
    // The lock slows movement along with time, so both scales are checked; restoring just one of
    // them would otherwise go unnoticed.
    EXPECT_FLOAT_EQ(m_Skill->MoveScale(), 0.2f);
}

}  // namespace
