/*
 * Shakes the main camera by running one oscillator per axis and writing their combined position to
 * the camera on each tick. Loading builds the three oscillators, the first tick inside the span
 * takes control of the camera and starts them from its current position, and later ticks advance
 * them on the skill's clock. The offset can be turned into the caster's axes and laid over a
 * camera that goes on following its target. Control is tracked by an id, so the trigger stops when
 * another owner has taken the camera and releases only what it still holds.
 */
#include "GfxModule/Skill/Triggers/CameraShakeTrigger.h"

#include <cmath>

#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillInstance.h"

AxisShaker::AxisShaker(float remaintime, float amplitude, float pershaketime, float speed, float percent)
    : RemainTime(remaintime)
    , Amplitude(amplitude)
    , PerShakeTime(pershaketime)
    , ShakeStartSpeed(speed)
    , AmplitudeDecayPercent(percent)
{ }

void AxisShaker::Init(float startpos, float now)
{
    StartPos = startpos;
    CurPos = startpos;
    StartTime = now;
    m_CurAmplitude = Amplitude;
    // Must be cleared before InitShakeStartInfo, which sets it again when the amplitude is 0.
    m_IsOver = false;
    InitShakeStartInfo(now);
}

// Solves distance = speed * t + a * t * t / 2 for a. Distance 0.5 in 0.1 s from speed 10 gives 2 *
// (0.5 - 1) / 0.01 = -100. Times so short that their square is at most 0.0000001 give 0 instead of
// a huge or infinite value.
float AxisShaker::ComputeAccelSpeed(float distance, float seconds, float speed)
{
    const float squared = seconds * seconds;
    if (static_cast<double>(squared) <= 0.0000001)
        return 0.0f;
    return 2.0f * (distance - seconds * speed) / squared;
}

void AxisShaker::InitShakeStartInfo(float now)
{
    // A period is four quarters. With amplitude 1, period 0.4 and start speed 10, the acceleration
    // is -100: the axis reaches +0.5 at 0.1 s, is back at 0 at 0.2 s, reaches -0.5 at 0.3 s and
    // returns to 0 at 0.4 s. The amplitude is thus the full width of the swing, half to each side.
    const float q = PerShakeTime * 0.25f;
    if (m_CurAmplitude == 0.0f)
        m_IsOver = true;
    CalcStartPos = StartPos;
    CalcSpeed = ShakeStartSpeed;
    // A start speed of 0 has no direction: no acceleration, so the axis stays put.
    const float sign = ShakeStartSpeed > 0.0f ? 1.0f : (ShakeStartSpeed < 0.0f ? -1.0f : 0.0f);
    CalcAccelSpeed = ComputeAccelSpeed(m_CurAmplitude * sign * 0.5f, q, ShakeStartSpeed);
    CalcTime = now;
    // Speed flips after one quarter and again after three, acceleration after two, and the decay
    // at four starts a new period. One of these events therefore falls on each quarter.
    m_NextSpeedRevertTime = q + now;
    m_NextAccelRevertTime = PerShakeTime * 0.5f + now;
    m_NextDecayTime = PerShakeTime + now;
}

void AxisShaker::Decay()
{
    // The percentage is the part that is kept: 80 takes an amplitude of 1 to 0.8, then to 0.64. A
    // swing that has shrunk to almost nothing ends the shaker.
    m_CurAmplitude = m_CurAmplitude * AmplitudeDecayPercent / 100.0f;
    if (std::fabs(static_cast<double>(m_CurAmplitude)) <= 0.0001)
        m_IsOver = true;
}

void AxisShaker::UpdateCalcInfo(float now)
{
    const float dt = now - CalcTime;
    // The position has to be advanced before the speed, because it needs the speed from the start
    // of the segment.
    CalcStartPos += dt * CalcSpeed + dt * (dt * CalcAccelSpeed) * 0.5f;
    CalcSpeed += dt * CalcAccelSpeed;
    CalcTime = now;
}

void AxisShaker::Tick(float now)
{
    if (m_IsOver)
        return;
    // The last tick is pulled back to the exact end of the shake, so a late frame does not swing
    // past it. Later ticks return at once and CurPos keeps its value.
    if (StartTime + RemainTime < now) {
        now = StartTime + RemainTime;
        m_IsOver = true;
    }
    const float q = PerShakeTime * 0.25f;
    float dt = now - CalcTime;
    // A segment lasts one quarter, after which speed or acceleration changes; the cap stops a long
    // frame from carrying the old motion beyond that point.
    if (dt > q)
        dt = q;
    CurPos = CalcStartPos + CalcSpeed * dt + dt * (CalcAccelSpeed * dt) * 0.5f;
    if (now >= m_NextDecayTime) {
        Decay();
        // The new period begins at the scheduled time and not at now, so late frames do not
        // stretch the rhythm.
        InitShakeStartInfo(m_NextDecayTime);
        return;
    }
    if (now < m_NextSpeedRevertTime && now < m_NextAccelRevertTime)
        return;
    const float half = PerShakeTime * 0.5f;
    // One tick handles a single flip, the earlier one. The segment is closed at the flip's
    // scheduled time, and the next flip of that kind follows half a period later.
    if (m_NextAccelRevertTime < m_NextSpeedRevertTime) {
        const float ta = m_NextAccelRevertTime;
        UpdateCalcInfo(ta);
        CalcAccelSpeed = -CalcAccelSpeed;
        m_NextAccelRevertTime = ta + half;
    } else {
        const float ts = m_NextSpeedRevertTime;
        UpdateCalcInfo(ts);
        CalcSpeed = -CalcSpeed;
        m_NextSpeedRevertTime = ts + half;
    }
}

namespace {

Engine::Transform* MainCameraTransform()
{
    Engine::Camera* camera = Engine::Camera::Main();
    return camera ? &camera->GetGameObject().GetTransform() : nullptr;
}

const ScriptableData::CallData* CallParam(const ScriptableData::CallData& call, int index)
{
    const ScriptableData::ISyntaxComponent* param = call.GetParam(index);
    // The kind check is what makes the cast below valid; a plain value in this place gives null.
    if (param == nullptr || param->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(param);
}

}

void ShakeCamera2Trigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 8)
        return;
    m_StartTime = ScriptableDataUtility::ParamInt64(callData, 0);
    m_RemainTime = ScriptableDataUtility::ParamInt64(callData, 1);
    m_IsNeedCollide = ScriptableDataUtility::ParamBool(callData, 2);
    m_IsRelativeUser = ScriptableDataUtility::ParamBool(callData, 3);
    const ScriptableData::CallData* amplitudeCall = CallParam(callData, 4);
    const ScriptableData::CallData* periodCall = CallParam(callData, 5);
    const ScriptableData::CallData* speedCall = CallParam(callData, 6);
    const ScriptableData::CallData* percentCall = CallParam(callData, 7);
    // Leaving here keeps all three shakers empty, and Init then refuses to start.
    if (!amplitudeCall || !periodCall || !speedCall || !percentCall)
        return;
    const Engine::Vector3 amplitude = ScriptableDataUtility::CalcVector3(amplitudeCall);
    const Engine::Vector3 period = ScriptableDataUtility::CalcVector3(periodCall);
    const Engine::Vector3 speed = ScriptableDataUtility::CalcVector3(speedCall);
    const Engine::Vector3 percent = ScriptableDataUtility::CalcVector3(percentCall);
    // Script times are milliseconds while the shakers count in seconds, so 300 becomes 0.3.
    const float remain = static_cast<float>(m_RemainTime) / 1000.0f;
    m_XShakeInfo.emplace(remain, amplitude.x, period.x / 1000.0f, speed.x, percent.x);
    m_YShakeInfo.emplace(remain, amplitude.y, period.y / 1000.0f, speed.y, percent.y);
    m_ZShakeInfo.emplace(remain, amplitude.z, period.z / 1000.0f, speed.z, percent.z);
    if (callData.GetParamNum() > 8)
        m_IsFollow = ScriptableDataUtility::ParamBool(callData, 8);
}

void ShakeCamera2Trigger::ReleaseCamera()
{
    // The id check keeps this trigger from ending the control of another one that has taken the
    // camera since.
    if (TriggerUtil::IsControledCamera(m_CameraControlId))
        TriggerUtil::ControlCamera(false, false);
}

void ShakeCamera2Trigger::Reset()
{
    m_IsInited = false;
    // The release compares the id, so it has to come before the id is cleared.
    ReleaseCamera();
    m_CameraControlId = -1;
}

bool ShakeCamera2Trigger::Init(SkillInstance& instance)
{
    // When a hit is required, the check is made once, on the first tick at or after the start
    // time. Without damage to an enemy by then, Execute returns false.
    if (m_IsNeedCollide) {
        const SkillDamageManager* damage = instance.CustomDatas().GetData<SkillDamageManager>();
        if (damage == nullptr || !damage->IsDamagedEnemy())
            return false;
    }
    if (!HasShakers())
        return false;
    m_IsInited = true;
    if (Engine::Transform* camera = MainCameraTransform())
        m_CameraOriginPos = camera->Position();
    m_LastCameraFollowPos = m_CameraOriginPos;
    m_CameraControlId = TriggerUtil::ControlCamera(true, false);
    if (m_CameraControlId == TriggerUtil::CAMERA_CONTROL_FAILED)
        return false;
    const float now = static_cast<float>(instance.CurTime()) / 1000.0f;
    m_XShakeInfo->Init(m_CameraOriginPos.x, now);
    m_YShakeInfo->Init(m_CameraOriginPos.y, now);
    m_ZShakeInfo->Init(m_CameraOriginPos.z, now);
    m_CameraObject = Engine::ObjectRef<Engine::GameObject>(TriggerUtil::GetCameraObj());
    return true;
}

bool ShakeCamera2Trigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                  std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The tick that falls exactly on the end still shakes; the first one after it hands the camera
    // back.
    if (curSectionTime > m_StartTime + m_RemainTime) {
        ReleaseCamera();
        return false;
    }
    if (sender == nullptr)
        return false;
    if (!m_IsInited && !Init(instance))
        return false;
    if (!TriggerUtil::IsControledCamera(m_CameraControlId))
        return false;
    const float now = static_cast<float>(instance.CurTime()) / 1000.0f;
    m_XShakeInfo->Tick(now);
    m_YShakeInfo->Tick(now);
    m_ZShakeInfo->Tick(now);
    Engine::Vector3 p(m_XShakeInfo->CurPos, m_YShakeInfo->CurPos, m_ZShakeInfo->CurPos);
    if (m_IsRelativeUser) {
        const Engine::Transform& caster = sender->GetTransform();
        // Subtracting the caster's position removes the translation from TransformPoint, which
        // leaves the shake offset expressed along the caster's axes.
        const Engine::Vector3 offset = caster.TransformPoint(p - m_CameraOriginPos) - caster.Position();
        p = m_CameraOriginPos + offset;
    }
    Engine::Transform* camera = MainCameraTransform();
    if (camera == nullptr)
        return true;
    if (m_IsFollow) {
        // The camera first goes back to its last unshaken position, so that the follow step
        // started by "Apply" does not build on the shake. The position read afterwards is the new
        // base, and only the pure offset is added: with origin 10, shaken value 10.2 and base 12,
        // the camera ends at 12.2.
        camera->SetPosition(m_LastCameraFollowPos);
        if (Engine::GameObject* root = m_CameraObject.Get())
            root->SendMessage("Apply", {}, Engine::MessageOptions::DontRequireReceiver);
        m_LastCameraFollowPos = camera->Position();
        p = m_LastCameraFollowPos + (p - m_CameraOriginPos);
    }
    camera->SetPosition(p);
    return true;
}
