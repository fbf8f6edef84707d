#pragma once
// Triggers that work on the camera and the whole view while a skill runs:
// scripted camera moves and turns (holding the camera-control token), the
// follow camera's speed curve and distance, span overrides of the main
// camera's culling mask and field of view and of the skybox, the black
// scene, and the global time scale.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GfxModule/Skill/Triggers/CurveMoveSection.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Material.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

namespace Engine {
class Camera;
}

// What a MoveCameraTrigger holds while its skill runs; a copy starts it fresh.
struct MoveCameraTriggerRun {
    std::vector<std::shared_ptr<MoveSectionInfo>> m_SectionListCopy;
    Engine::ObjectRef<Engine::GameObject> m_CameraObj;
    bool m_IsInited = false;
    float m_Now = 0.0f;
    int m_CameraControlId = -1;
};

class MoveCameraTrigger final : public ClonableWith<MoveCameraTrigger, AbstractSkillTriger>,
                                private TrigerRunState<MoveCameraTriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    std::size_t SectionCount() const { return m_SectionList.size(); }
    int CameraControlId() const { return m_CameraControlId; }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool Init(SkillInstance& instance);
    void Move(MoveSectionInfo& section, float time);
    void ReleaseCamera();

    bool m_IsLookAt = true;
    std::vector<std::shared_ptr<MoveSectionInfo>> m_SectionList;
    bool m_IsCurveMoving = true;
};

// What a RotateCameraTrigger holds while its skill runs; a copy starts it fresh.
struct RotateCameraTriggerRun {
    bool m_IsInited = false;
    Engine::ObjectRef<Engine::GameObject> m_CameraObj;
    int m_CameraControlId = -1;
};

class RotateCameraTrigger final : public ClonableWith<RotateCameraTrigger, AbstractSkillTriger>,
                                  private TrigerRunState<RotateCameraTriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool Init();
    void ReleaseCamera();

    std::int64_t m_RemainTime = 0;
    Engine::Vector3 m_RotateSpeed;
};

class SetCameraFollowSpeed final : public ClonableWith<SetCameraFollowSpeed, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;
    // The text sent with "SetFollowSpeedByStr".
    std::string FollowSpeedText() const;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    float m_MaxDistance = 0.0f;
    float m_MinDistance = 0.0f;
    float m_MaxSpeed = 0.0f;
    float m_MinSpeed = 0.0f;
    int m_Power = 0;
};

class ResetCameraFollowSpeed final : public ClonableWith<ResetCameraFollowSpeed, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

// What a SetMainCamera holds while its skill runs; a copy starts it fresh.
struct SetMainCameraRun {
    bool m_IsSeted = false;
    Engine::ObjectRef<Engine::GameObject> m_MainCameraObj;
};

class SetMainCamera final : public ClonableWith<SetMainCamera, AbstractSkillTriger>,
                            private TrigerRunState<SetMainCameraRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void Restore();

    std::int64_t m_RemainTime = 0;
    float m_Distance = 0.0f;
    float m_Height = 0.0f;
};

// What a span override holds while its skill runs; a copy starts it fresh.
template <class Value>
struct SpanOverrideRun {
    // Set when the span began; empty before.
    std::optional<Value> m_StartValue;
    bool m_IsInited = false;
};

// A value replaced for a span and put back at the end.  The value to put
// back is the one in force when the span began: a value taken when the
// pooled copy was made, written back at every reset of its section even
// when the span never began, would put an earlier scene's camera mask, view
// angle or skybox over the current scene's.
template <class Value>
class SpanOverrideTrigger : public AbstractSkillTriger, protected TrigerRunState<SpanOverrideRun<Value>> {
public:
    // Restores the value captured when the span began, once.
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    virtual Value ReadValue() const = 0;
    virtual void WriteValue(const Value& value) const = 0;

    std::int64_t m_RemainTime = 0;
    Value m_SpanValue{};
};

class CullingMaskTrigger final : public ClonableWith<CullingMaskTrigger, SpanOverrideTrigger<int>> {
public:
    // The main camera's mask; -1 (every layer) without a main camera.
    static int CullingMask();
    static void SetCullingMask(int mask);
    int SpanMask() const { return m_SpanValue; }

protected:
    void Load(const ScriptableData::CallData& callData) override;
    int ReadValue() const override { return CullingMask(); }
    void WriteValue(const int& value) const override { SetCullingMask(value); }
};

class FieldOfViewTrigger final : public ClonableWith<FieldOfViewTrigger, SpanOverrideTrigger<float>> {
public:
    // The main camera's field of view in degrees; 0 without a main camera.
    static float FieldOfView();
    static void SetFieldOfView(float degrees);

protected:
    void Load(const ScriptableData::CallData& callData) override;
    float ReadValue() const override { return FieldOfView(); }
    void WriteValue(const float& value) const override { SetFieldOfView(value); }
};

class SkyboxMaterialTrigger final
    : public ClonableWith<SkyboxMaterialTrigger, SpanOverrideTrigger<std::shared_ptr<Engine::Material>>> {
public:
    static std::shared_ptr<Engine::Material> SkyBoxMeterial();
    static void SetSkyBoxMeterial(std::shared_ptr<Engine::Material> material);

protected:
    void Load(const ScriptableData::CallData& callData) override;
    std::shared_ptr<Engine::Material> ReadValue() const override { return SkyBoxMeterial(); }
    void WriteValue(const std::shared_ptr<Engine::Material>& value) const override { SetSkyBoxMeterial(value); }
};

// What a BlackSceneTrigger holds while its skill runs; a copy starts it fresh.
struct BlackSceneTriggerRun {
    Engine::ObjectRef<Engine::GameObject> m_BlackCameraObj;
    bool m_IsInited = false;
    std::int64_t m_FadeInEndTime = 0;
    std::int64_t m_RemainEndTime = 0;
    std::int64_t m_FadeOutEndTime = 0;
    int m_OldMask = 0;
    // The main camera's mask was saved in this run and is to be restored.
    bool m_IsMaskSaved = false;
};

class BlackSceneTrigger final : public ClonableWith<BlackSceneTrigger, AbstractSkillTriger>,
                                private TrigerRunState<BlackSceneTriggerRun> {
public:
    // The statement form; the run set-up below shares the name.
    using AbstractSkillTriger::Init;
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

    Engine::GameObject* BlackCameraObj() const { return m_BlackCameraObj.Get(); }

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    bool Init();
    void SetBlackPercent(float percent);
    Engine::Camera* BlackCamera() const;

    std::string m_CameraPerfab;
    float m_BlackPercent = 0.0f;
    std::int64_t m_FadeInTime = 0;
    std::int64_t m_RemainTime = 0;
    std::int64_t m_FadeOutTime = 0;
    std::vector<std::string> m_IgnoreLayers;
};

// What a TimeScaleTriger holds while its skill runs; a copy starts it fresh.
struct TimeScaleTrigerRun {
    bool m_IsSet = false;
    bool m_IsReset = false;
};

class TimeScaleTriger final : public ClonableWith<TimeScaleTriger, AbstractSkillTriger>,
                              private TrigerRunState<TimeScaleTrigerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void Restore();

    float m_TimeScale = 1.0f;
    float m_EndTime = 0.0f;
    float m_FixedDeltaTime = 0.1f;
};
