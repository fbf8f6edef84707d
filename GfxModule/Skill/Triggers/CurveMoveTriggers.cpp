/*
 * Moves an object along scripted curves, one constant-acceleration section after another. Load
 * fills a template list of sections; the first Execute past the start time calls Init, which
 * clones that list, fits the clones to a target where one is given, and starts the movement clock.
 * Each later tick advances the clock, integrates the front section through Move and drops it once
 * its time is up. The variants differ in how they fit speeds and durations to the target, and in
 * whether steps are taken in the object's own space or in a separate frame object. A
 * MoveTargetInfo kept in the skill instance's custom data carries the target between steps and is
 * removed once it has been used up.
 */
#include "GfxModule/Skill/Triggers/CurveMoveTriggers.h"

#include <cmath>

#include "Common/Foundation/Helper.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxModule/Skill/GfxSkillSystem.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/MoveTargetInfo.h"
#include "Platform/Engine/Engine.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// A zero divisor gives no movement rather than an infinite one.
float SafeDivide(float value, float divisor) { return divisor == 0.0f ? 0.0f : value / divisor; }

Engine::Vector3 SafeDivide(const Engine::Vector3& value, float divisor)
{
    return divisor == 0.0f ? Engine::Vector3::Zero() : value / divisor;
}

// Null both when there is no target data and when the data holds no live object, so callers need
// one test before they read info.
Engine::GameObject* MoveTarget(const MoveTargetInfo* info) { return info ? info->Target.Get() : nullptr; }

Engine::Vector3 ReadVector(const ScriptableData::CallData& call, int first)
{
    return Engine::Vector3(ScriptableDataUtility::ParamFloat(call, first),
                           ScriptableDataUtility::ParamFloat(call, first + 1),
                           ScriptableDataUtility::ParamFloat(call, first + 2));
}

// Cuts a displacement into pieces of at most the longest step; `place`
// moves the object to a displacement's point from where it stands now.
template <class Place>
void MoveInPieces(Engine::Vector3 displacement, float maxStep, Place&& place)
{
    // A step this long comes only from a broken script; cutting it would never end.
    constexpr float c_MaxPieces = 1000.0f;
    // With a longest step of 1, a displacement of length 2.5 gives pieces of 1, 1 and 0.5. Only
    // the remainder is passed as last, and that call is made even for a zero displacement.
    const float length = displacement.Magnitude();
    // The finite test comes first because a NaN length would pass the size comparison. A refused
    // step places nothing, yet the callers still return the advanced speed.
    if (!std::isfinite(length) || length > maxStep * c_MaxPieces) {
        LogSystem::Error("curve move: a step of {0} units is refused", length);
        return;
    }
    while (displacement.Magnitude() > maxStep) {
        const Engine::Vector3 piece = displacement.Normalized() * maxStep;
        place(piece, false);
        displacement -= piece;
    }
    place(displacement, true);
}

}

// ---- The shared run loop

void CurveMovementTriggerBase::CopySectionList()
{
    // The run rescales speeds, changes durations and erases finished sections, so it works on
    // clones and the loaded list stays intact for the next run.
    m_SectionListCopy.clear();
    for (const auto& section : m_SectionList)
        m_SectionListCopy.push_back(section->Clone());
}

// Call this after the target adjustments: curSpeedVect is taken from speedVect here, and a later
// change to speedVect would not reach the first section.
void CurveMovementTriggerBase::StartFirstSection(SkillInstance& instance)
{
    // CurTime is in milliseconds, the movement clock in seconds. From here on the clock advances
    // by scaled deltas and may drift away from the skill's own time.
    m_Now = static_cast<float>(instance.CurTime()) / 1000.0f;
    if (m_SectionListCopy.empty())
        return;
    MoveSectionInfo& first = *m_SectionListCopy.front();
    first.startTime = m_Now;
    first.lastUpdateTime = m_Now;
    first.curSpeedVect = first.speedVect;
}

// Clearing m_IsInited makes the next Execute run Init again, which replaces the used-up clones
// with fresh ones. Setting m_IsCurveMoving is harmless for an empty list, as Execute stops when it
// finds no section.
void CurveMovementTriggerBase::Reset()
{
    m_IsCurveMoving = true;
    m_IsInited = false;
}

bool CurveMovementTriggerBase::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                       std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The tick that finishes the last section still returns true; the false comes from here on the
    // following call.
    if (sender == nullptr || !m_IsCurveMoving)
        return false;
    if (!m_IsInited) {
        Init(*sender, instance);
        m_IsInited = true;
    }
    // Losing permission to curve move ends the movement for good, not just for this tick:
    // m_IsCurveMoving stays false until Reset.
    if (m_SectionListCopy.empty() || !instance.IsCurveMoveEnable()) {
        m_IsCurveMoving = false;
        return false;
    }
    // The scale changes how fast the section clock runs, so a slowed object follows the same curve
    // over a longer time instead of a shorter curve.
    const auto micros = static_cast<std::int64_t>(static_cast<float>(instance.OrigDelta()) * instance.MoveScale());
    m_Now += TriggerUtil::ConvertToSecond(micros);

    std::shared_ptr<MoveSectionInfo> section = m_SectionListCopy.front();
    // Runs before the expiry test and the move, so a correction made here already shapes this
    // step.
    BeforeStep(*sender, instance);
    if (m_Now - section->startTime > ActiveMoveTime(*section)) {
        // The last step stops at the section's exact end, not at the current clock. The next
        // section starts at that end, so the overshoot is not lost. For a section from 0 to 0.5 s
        // and a clock going from 0.48 to 0.52, this step covers 0.02 s; if the next tick reaches
        // 0.56, the new section moves for 0.06 s.
        const float end = section->startTime + section->moveTime;
        section->curSpeedVect = Move(*sender, section->curSpeedVect, section->accelVect, end - section->lastUpdateTime);
        m_SectionListCopy.erase(m_SectionListCopy.begin());
        if (m_SectionListCopy.empty()) {
            m_IsCurveMoving = false;
        } else {
            MoveSectionInfo& next = *m_SectionListCopy.front();
            next.startTime = end;
            next.lastUpdateTime = end;
            next.curSpeedVect = next.speedVect;
        }
    } else {
        section->curSpeedVect =
            Move(*sender, section->curSpeedVect, section->accelVect, m_Now - section->lastUpdateTime);
        AfterStep(*section);
        section->lastUpdateTime = m_Now;
    }
    return true;
}

// ---- CurveMovementTrigger

void CurveMovementTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_IsLockRotate = ScriptableDataUtility::ParamBool(callData, 1);
    m_UseCurMove = ScriptableDataUtility::ParamBool(callData, 2);
    m_SectionList.clear();
    // Each section takes seven parameters: duration, three speeds, three accelerations. An
    // incomplete group at the end is ignored, so 12 parameters give one section and leave two
    // unused.
    for (int first = 3; first + 7 <= num; first += 7) {
        auto section = std::make_shared<MoveSectionInfo>();
        section->moveTime = ScriptableDataUtility::ParamFloat(callData, first);
        section->speedVect = ReadVector(callData, first + 1);
        section->accelVect = ReadVector(callData, first + 4);
        m_SectionList.push_back(std::move(section));
    }
    m_IsCurveMoving = !m_SectionList.empty();
}

// The target fit comes first, so standing still can cancel the forward speed it produced; both
// must precede StartFirstSection, which copies the result.
void CurveMovementTrigger::Init(Engine::GameObject& obj, SkillInstance& instance)
{
    CopySectionList();
    CalNewSpeedWithTarget(obj, instance);
    CalNewSpeedWithUserMoving(instance);
    StartFirstSection(instance);
}

void CurveMovementTrigger::CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    Engine::GameObject* target = MoveTarget(info);
    if (target == nullptr || !info->IsAdjustMove)
        return;
    const Engine::Vector3 toTarget = target->GetTransform().Position() - obj.GetTransform().Position();
    GfxSkillSystem::ChangeDir(&obj, toTarget);
    float planned = 0.0f;
    // Sums the forward distance the script would cover, v*t + a*t*t/2 per section. That distance
    // is linear in v and a, so multiplying both by one factor scales it exactly and leaves the
    // durations alone. With 5 units planned, a target 8 away, a constant of -1 and a ratio of 0,
    // the factor is 7 / 5 = 1.4.
    for (const auto& section : m_SectionListCopy)
        planned += section->speedVect.z * section->moveTime +
                   0.5f * section->accelVect.z * section->moveTime * section->moveTime;
    const float distance = toTarget.Magnitude();
    const float factor =
        planned == 0.0f ? 1.0f
                        : (info->ToTargetConstDistance + distance * (info->ToTargetDistanceRatio + 1.0f)) / planned;
    for (const auto& section : m_SectionListCopy) {
        section->speedVect.z *= factor;
        section->accelVect.z *= factor;
    }
    // The adjustment is used once. When the method returns early, the data stays in the instance.
    instance.CustomDatas().RemoveData<MoveTargetInfo>();
}

void CurveMovementTrigger::CalNewSpeedWithUserMoving(SkillInstance& instance)
{
    // If the character is not moving, only the forward part is dropped; sideways and vertical
    // motion still play.
    if (!m_UseCurMove || instance.IsMoving())
        return;
    for (const auto& section : m_SectionListCopy) {
        section->speedVect.z = 0.0f;
        section->accelVect.z = 0.0f;
    }
}

Engine::Vector3 CurveMovementTrigger::Move(Engine::GameObject& obj, const Engine::Vector3& speed,
                                           const Engine::Vector3& accel, float time)
{
    Engine::Transform& transform = obj.GetTransform();
    // Uses the closed formula for constant acceleration, so speed 4 and acceleration -2 over 1 s
    // give 3 units and a new speed of 2. Each piece is read in the object's space as it stands at
    // that moment.
    MoveInPieces(speed * time + accel * (time * time / 2.0f), m_MaxMoveStep, [&](const Engine::Vector3& local, bool) {
        TriggerUtil::MoveObjTo(&obj, transform.TransformPoint(local));
    });
    TriggerUtil::UpdateObjPosition(&obj);
    return speed + accel * time;
}

// ---- Curves in a frame object

void FramedCurveMovementTrigger::CreateStartTransform(Engine::GameObject& obj)
{
    // Releases the frame of an earlier run first, so the trigger owns at most one.
    DestroyStartTransform();
    Engine::GameObject* frame = Engine::CreateGameObject("CurveMoveFrame");
    const Engine::Transform& transform = obj.GetTransform();
    frame->GetTransform().SetPositionAndRotation(transform.Position(), transform.Rotation());
    // The frame copies position and rotation but not scale, so the object's own scale does not
    // stretch the steps.
    frame->GetTransform().SetLocalScale(Engine::Vector3::One());
    m_StartTransform = Engine::ObjectRef<Engine::GameObject>(frame);
}

void FramedCurveMovementTrigger::DestroyStartTransform()
{
    if (Engine::GameObject* frame = m_StartTransform.Get())
        Engine::Destroy(frame);
    m_StartTransform = {};
}

void FramedCurveMovementTrigger::Reset()
{
    CurveMovementTriggerBase::Reset();
    DestroyStartTransform();
}

Engine::Vector3 FramedCurveMovementTrigger::Move(Engine::GameObject& obj, const Engine::Vector3& speed,
                                                 const Engine::Vector3& accel, float time)
{
    // Recreates the frame if it is gone, for instance after Reset or when it was destroyed
    // elsewhere.
    if (m_StartTransform.Get() == nullptr)
        CreateStartTransform(obj);
    Engine::Transform& frame = m_StartTransform.Get()->GetTransform();
    Engine::Transform& transform = obj.GetTransform();
    frame.SetPosition(transform.Position());
    // With the rotation locked, the frame keeps the heading it was created with, so the LookAt
    // below turns the object without bending its path. Unlocked, each step follows the heading the
    // previous step left.
    if (!m_IsLockRotate)
        frame.SetRotation(transform.Rotation());
    MoveInPieces(speed * time + accel * (time * time / 2.0f), m_MaxMoveStep,
                 [&](const Engine::Vector3& local, bool last) {
                     const Engine::Vector3 point = frame.TransformPoint(local);
                     // Turns to the end point before moving there, since afterwards no direction
                     // would be left. A zero step is skipped for the same reason.
                     if (last && point != transform.Position())
                         transform.LookAt(point);
                     TriggerUtil::MoveObjTo(&obj, point);
                     // Takes the position the object really reached, so the next piece starts from
                     // there even if the move fell short of its point.
                     frame.SetPosition(transform.Position());
                 });
    TriggerUtil::UpdateObjPosition(&obj);
    return speed + accel * time;
}

// ---- CurveMovementWithoutTimeTrigger

void CurveMovementWithoutTimeTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_IsLockRotate = ScriptableDataUtility::ParamBool(callData, 1);
    m_AreaRadio = ScriptableDataUtility::ParamInt(callData, 2);
    m_SectionList.clear();
    // Groups of eight here: the lower time bound comes before the duration, then speed and
    // acceleration. When a target is fitted, the loaded duration and acceleration are replaced.
    for (int first = 3; first + 8 <= num; first += 8) {
        auto section = std::make_shared<MoveSectionInfo>();
        section->minMoveTime = ScriptableDataUtility::ParamFloat(callData, first);
        section->moveTime = ScriptableDataUtility::ParamFloat(callData, first + 1);
        section->speedVect = ReadVector(callData, first + 2);
        section->accelVect = ReadVector(callData, first + 5);
        m_SectionList.push_back(std::move(section));
    }
    m_IsCurveMoving = !m_SectionList.empty();
}

void CurveMovementWithoutTimeTrigger::Init(Engine::GameObject& obj, SkillInstance& instance)
{
    CopySectionList();
    ChooseTarget(instance);
    CalNewSpeedWithTarget(obj, instance);
    StartFirstSection(instance);
    CreateStartTransform(obj);
    // Added after the fit, so the acceleration is still solved for the shorter time and the object
    // carries on along the same curve for one more second.
    if (!m_SectionListCopy.empty())
        m_SectionListCopy.front()->moveTime += 1.0f;
}

void CurveMovementWithoutTimeTrigger::ChooseTarget(SkillInstance& instance)
{
    Engine::GameObject* target = instance.Target();
    // Without a target, any data already in the instance is left for CalNewSpeedWithTarget to
    // find.
    if (target == nullptr)
        return;
    MoveTargetInfo info;
    info.Target = Engine::ObjectRef<Engine::GameObject>(target);
    info.IsAdjustMove = true;
    instance.CustomDatas().AddData(info);
}

void CurveMovementWithoutTimeTrigger::CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    const Engine::Transform& transform = obj.GetTransform();
    if (info == nullptr) {
        GfxSkillSystem::ChangeDir(&obj, transform.Forward());
        return;
    }
    Engine::GameObject* target = MoveTarget(info);
    if (target == nullptr || !info->IsAdjustMove || m_SectionListCopy.empty())
        return;
    Engine::Vector3 scatter;
    if (m_AreaRadio > 0) {
        // The draws are in tenths of a unit, shifted by half the range to lie around zero: with a
        // range of 20, a draw of 15 gives (15 - 10) / 10 = 0.5.
        const int half = m_AreaRadio / 2;
        const int i = Helper::Random::Next(m_AreaRadio);
        const int j = Helper::Random::Next(m_AreaRadio);
        const int k = Helper::Random::Next(m_AreaRadio);
        scatter = Engine::Vector3(static_cast<float>(i - half) / 10.0f, static_cast<float>(j - half) / 10.0f,
                                  static_cast<float>(k - half) / 10.0f);
    }
    const Engine::Vector3 offset = target->GetTransform().Position() - transform.Position() - scatter;
    GfxSkillSystem::ChangeDir(&obj, transform.Forward());
    Engine::Vector3 local = transform.InverseTransformVector(offset);
    const float distance = local.Magnitude();
    const MoveSectionInfo& first = *m_SectionListCopy.front();
    for (const auto& section : m_SectionListCopy) {
        // A zero forward speed gives time 0, which the lower bound then replaces. A distance of 10
        // at speed 20 takes 0.5 s, raised to 0.8 s if that is the minimum.
        float time = SafeDivide(distance, first.speedVect.z);
        if (time < section->minMoveTime)
            time = section->minMoveTime;
        section->moveTime = time;
        section->accelVect = Engine::Vector3::Zero();
        local = SafeDivide(local, first.moveTime);
        section->accelVect.y = SafeDivide(2.0f * (local.y - section->speedVect.y), first.moveTime);
    }
    instance.CustomDatas().RemoveData<MoveTargetInfo>();
}

// ---- CurveMovementForTargetTrigger

void CurveMovementForTargetTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 2)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_IsLockRotate = ScriptableDataUtility::ParamBool(callData, 1);
    m_SectionList.clear();
    // Groups of ten: the usual seven, then the three coefficients that AfterStep uses to shape the
    // height.
    for (int first = 2; first + 10 <= num; first += 10) {
        auto section = std::make_shared<MoveSectionInfo>();
        section->moveTime = ScriptableDataUtility::ParamFloat(callData, first);
        section->speedVect = ReadVector(callData, first + 1);
        section->accelVect = ReadVector(callData, first + 4);
        section->rangeCoefficient = ScriptableDataUtility::ParamFloat(callData, first + 7);
        // The random offset is drawn once at load and cloned with the section, so runs of the same
        // loaded trigger share it.
        section->curvCoefficient = ScriptableDataUtility::ParamFloat(callData, first + 8) +
                                   static_cast<float>(Helper::Random::Next(20) - 10) / 10.0f;
        section->heightSpeedCofficient = ScriptableDataUtility::ParamFloat(callData, first + 9);
        m_SectionList.push_back(std::move(section));
    }
    m_IsCurveMoving = !m_SectionList.empty();
}

void CurveMovementForTargetTrigger::Init(Engine::GameObject& obj, SkillInstance& instance)
{
    CopySectionList();
    CalNewSpeedWithTarget(obj, instance);
    StartFirstSection(instance);
    CreateStartTransform(obj);
}

void CurveMovementForTargetTrigger::CalNewSpeedWithTarget(Engine::GameObject& obj, SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    Engine::GameObject* target = MoveTarget(info);
    if (target == nullptr || !info->IsAdjustMove)
        return;
    const float distance = Engine::Vector3::Distance(target->GetTransform().Position(), obj.GetTransform().Position());
    for (const auto& section : m_SectionListCopy) {
        // The duration follows from the distance at constant forward speed. The sideways
        // acceleration brings the bow back to the line at the end: with x speed 4 over 2 s it is
        // -4, giving an offset of 2 after 1 s and 0 after 2 s. The target data is kept, because
        // Correct reads it on later ticks.
        section->moveTime = SafeDivide(distance, section->speedVect.z);
        section->accelVect.z = 0.0f;
        section->accelVect.x = SafeDivide(-2.0f * section->speedVect.x, section->moveTime);
        section->speedVect.y = 0.0f;
    }
}

void CurveMovementForTargetTrigger::BeforeStep(Engine::GameObject& obj, SkillInstance& instance)
{
    // Noted before Correct, which may lengthen the section by a second.
    m_NotedMoveTime = m_SectionListCopy.front()->moveTime;
    Correct(obj, instance);
}

void CurveMovementForTargetTrigger::Correct(Engine::GameObject& obj, SkillInstance& instance)
{
    const MoveTargetInfo* info = instance.CustomDatas().GetData<MoveTargetInfo>();
    Engine::GameObject* target = MoveTarget(info);
    MoveSectionInfo& active = *m_SectionListCopy.front();
    if (target == nullptr || active.correct)
        return;
    // Measured at the last step, the moment curSpeedVect belongs to, because this tick has not
    // moved yet.
    const float remain = active.moveTime - (active.lastUpdateTime - active.startTime);
    const int percent = static_cast<int>(SafeDivide(remain, active.moveTime) * 100.0f);
    const bool isFinal = percent <= 14;
    // Corrections come at falling thresholds, starting below 90 percent of time left and dropping
    // by 10 each time. With 1.5 s of 2 s left the figure is 75: status becomes 80 and the aim lies
    // 7 units above the target. At 14 percent or less, one final correction aims 1 unit above it.
    if (!isFinal && percent >= active.status)
        return;
    int height = 1;
    if (isFinal) {
        active.correct = true;
    } else {
        active.status -= 10;
        height = percent / 10;
    }
    const Engine::Vector3 aim =
        target->GetTransform().Position() + Engine::Vector3(0.0f, static_cast<float>(height), 0.0f);
    const Engine::GameObject* frame = m_StartTransform.Get();
    const Engine::Quaternion frameRotation = frame ? frame->GetTransform().Rotation() : obj.GetTransform().Rotation();
    // Section speeds are in the frame's space, so the world offset is rotated into it before the
    // two are compared.
    Engine::Vector3 local = Engine::Quaternion::Inverse(frameRotation) * (aim - obj.GetTransform().Position());
    for (const auto& section : m_SectionListCopy) {
        local = SafeDivide(local, remain);
        // For the active section this solves v*t + a*t*t/2 = offset. With 2 s left, 10 units to go
        // and speed 3, it gives 2 * (5 - 3) / 2 = 2, and 3 * 2 + 2 * 4 / 2 is 10 again.
        section->accelVect = SafeDivide(2.0f * (local - section->curSpeedVect), remain);
        if (!isFinal)
            section->accelVect.y *= static_cast<float>(height);
    }
    if (isFinal) {
        active.moveTime += 1.0f;
        instance.CustomDatas().RemoveData<MoveTargetInfo>();
    }
}

void CurveMovementForTargetTrigger::AfterStep(MoveSectionInfo& section)
{
    // After the final correction the solved acceleration must stay untouched, or the object would
    // leave the course to its aim point.
    if (section.correct)
        return;
    const float e = section.curSpeedVect.y;
    // Below the climb threshold only the reversal test applies.
    bool testApex = true;
    if (section.isStep1) {
        // The climb ends once the vertical speed passes accel / coefficient. With acceleration 6
        // and coefficient 2 that is 3; at speed 3.5 the acceleration becomes -7, which would bring
        // the climb to rest in 0.5 s.
        testApex = e > section.accelVect.y / section.heightSpeedCofficient;
        if (testApex) {
            section.accelVect.y = -e * section.heightSpeedCofficient;
            section.isStep1 = false;
        }
    }
    // Near the top, where vertical speed is almost zero, the pull is strengthened once; isHeight
    // then opens the reversal stage below.
    if (testApex && std::fabs(e) < 1.0f && !section.isHeight) {
        section.accelVect.y *= section.curvCoefficient;
        section.isHeight = true;
        return;
    }
    if (!section.isHeight || std::fabs(e) <= section.rangeCoefficient)
        return;
    // isOnce makes the reversals alternate, starting with a downward one; without it the
    // acceleration would flip on every tick spent beyond the range.
    if (e > 0.0f && section.isOnce)
        section.isOnce = false;
    else if (e < 0.0f && !section.isOnce)
        section.isOnce = true;
    else
        return;
    // Each reversal weakens both the pull and the speed limit for the next, so the swing dies
    // down. With a coefficient of 1.5, an acceleration of -10.5 becomes 7 and a range of 10
    // becomes about 6.7.
    section.accelVect.y = -section.accelVect.y / section.curvCoefficient;
    section.rangeCoefficient /= section.curvCoefficient;
}
