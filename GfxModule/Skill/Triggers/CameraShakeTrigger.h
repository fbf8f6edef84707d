#pragma once
// "shakecamera2": shakes the main camera for a span, one oscillator per
// world axis whose swing shrinks by a fixed percentage every period.

#include <cstdint>
#include <memory>
#include <optional>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

// Where a shaker is in its swing; a copy of a shaker starts it fresh.
struct AxisShakerRun {
    float CurPos = 0.0f;
    float StartPos = 0.0f;
    float StartTime = 0.0f;
    float m_CurAmplitude = 0.0f;
    float CalcStartPos = 0.0f;
    float CalcSpeed = 0.0f;
    float CalcAccelSpeed = 0.0f;
    float CalcTime = 0.0f;
    float m_NextSpeedRevertTime = 0.0f;
    float m_NextAccelRevertTime = 0.0f;
    float m_NextDecayTime = 0.0f;
    bool m_IsOver = false;
};

// Moves one coordinate to and fro around its origin with piecewise constant
// acceleration.  Times in seconds on the skill's clock.
class AxisShaker : private TrigerRunState<AxisShakerRun> {
public:
    AxisShaker(float remaintime, float amplitude, float pershaketime, float speed, float percent);

    void Init(float startpos, float now);
    void Tick(float now);
    bool IsOver() const { return m_IsOver; }
    float CurAmplitude() const { return m_CurAmplitude; }

    // The constant acceleration that carries a point at speed v over d in t.
    static float ComputeAccelSpeed(float distance, float seconds, float speed);

    float RemainTime = 0.0f;
    float Amplitude = 0.0f;
    float PerShakeTime = 0.0f;
    float ShakeStartSpeed = 0.0f;
    float AmplitudeDecayPercent = 0.0f;
    using AxisShakerRun::CurPos;
    using AxisShakerRun::StartPos;
    using AxisShakerRun::StartTime;

private:
    void InitShakeStartInfo(float now);
    void Decay();
    void UpdateCalcInfo(float now);
};

// What a ShakeCamera2Trigger holds while its skill runs; a copy starts it fresh.
struct ShakeCamera2TriggerRun {
    bool m_IsInited = false;
    Engine::Vector3 m_CameraOriginPos;
    Engine::Vector3 m_LastCameraFollowPos;
    Engine::ObjectRef<Engine::GameObject> m_CameraObject;
    int m_CameraControlId = -1;
};

class ShakeCamera2Trigger final : public ClonableWith<ShakeCamera2Trigger, AbstractSkillTriger>,
                                  private TrigerRunState<ShakeCamera2TriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    bool HasShakers() const { return m_XShakeInfo && m_YShakeInfo && m_ZShakeInfo; }
    int CameraControlId() const { return m_CameraControlId; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool Init(SkillInstance& instance);
    void ReleaseCamera();

    std::int64_t m_RemainTime = 0;
    bool m_IsNeedCollide = false;
    bool m_IsRelativeUser = false;
    bool m_IsFollow = true;
    // Loaded all three or none; a copy's shakers start fresh.
    std::optional<AxisShaker> m_XShakeInfo;
    std::optional<AxisShaker> m_YShakeInfo;
    std::optional<AxisShaker> m_ZShakeInfo;
};
