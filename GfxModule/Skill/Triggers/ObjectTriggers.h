#pragma once
// Skill triggers that change the caster's scene object or the running
// instance, or report to the logic: a material tint over time
// ("shadercolor"), a render layer for a span ("setlayer"), a part shown or
// hidden ("setchildvisible"), instance and caster features switched
// ("setenable"), a window shown or hidden ("setuivisible"), and the life
// time, destruction and summon destruction reports ("setlifetime",
// "destroyself", "destroysummonnpc").  p0 is the start time of each.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/Material.h"
#include "SkillSystem/AbstractSkillTriger.h"
#include "SkillSystem/TrigerRunState.h"

// What a ShaderPropertyTrigger holds while its skill runs; a copy starts it fresh.
struct ShaderPropertyTriggerRun {
    std::shared_ptr<Engine::Material> m_material;
};

class ShaderPropertyTrigger final : public ClonableWith<ShaderPropertyTrigger, AbstractSkillTriger>,
                                    private TrigerRunState<ShaderPropertyTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Milliseconds.
    std::int64_t m_RemainTime = 0;
    std::string m_gopath;
    std::string m_shadername;
    Engine::Color m_startcolor = Engine::Color::White();
    // Change per second.
    Engine::Color m_changecolor = Engine::Color::White();
};

// What a SetLayerTrigger holds while its skill runs; a copy starts it fresh.
struct SetLayerTriggerRun {
    bool m_IsInited = false;
    Engine::ObjectRef<Engine::GameObject> m_Target;
    int m_OldLayer = 0;
};

class SetLayerTrigger final : public ClonableWith<SetLayerTrigger, AbstractSkillTriger>,
                              private TrigerRunState<SetLayerTriggerRun> {
public:
    void Reset() override;
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    void RestoreLayer();

    // Milliseconds.
    float m_RemainTime = 0.0f;
    std::string m_LayerName;
};

class SetChildVisibleTrigger final : public ClonableWith<SetChildVisibleTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_ChildName;
    bool m_IsShow = false;
};

class SetEnableTrigger final : public ClonableWith<SetEnableTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_AttributeName;
    bool m_IsEnable = false;
};

class SetUIVisibleTrigger final : public ClonableWith<SetUIVisibleTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    std::string m_UIWindowName;
    bool m_IsShow = false;
};

class SetlifeTimeTrigger final : public ClonableWith<SetlifeTimeTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;

private:
    // Milliseconds of life left to report.
    std::int64_t m_RemainTime = 0;
};

class DestroySelfTrigger final : public ClonableWith<DestroySelfTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};

class DestroySummonObjectTrigger final : public ClonableWith<DestroySummonObjectTrigger, AbstractSkillTriger> {
public:
    void Reset() override { }
    bool Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta,
                 std::int64_t curSectionTime) override;

protected:
    void Load(const ScriptableData::CallData& callData) override;
};
