#include "GfxModule/Skill/Triggers/AnimationTriggers.h"

#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/ScriptableDataUtility.h"
#include "GfxModule/Skill/SkillDamageManager.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/EffectManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

using Param = ScriptableDataUtility;

namespace {

const ScriptableData::CallData* AsCall(const ScriptableData::ISyntaxComponent* node)
{
    if (node == nullptr || node->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
        return nullptr;
    return static_cast<const ScriptableData::CallData*>(node);
}

Engine::WrapMode ToWrapMode(int mode) { return static_cast<Engine::WrapMode>(mode); }

}  // namespace

// ---- AnimationTriger ----

void AnimationTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 1)
        return;
    m_AnimName = Param::ParamString(callData, 0);
    if (num >= 2)
        m_StartTime = Param::ParamInt64(callData, 1);
}

void AnimationTriger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        if (sub == nullptr || sub->GetParamNum() < 1)
            continue;
        const std::string_view id = sub->GetId();
        const int num = sub->GetParamNum();
        if (id == "speed") {
            m_Speed = Param::ParamFloat(*sub, 0);
            if (num >= 2)
                m_IsEffectSkillTime = Param::ParamBool(*sub, 1);
        } else if (id == "weight") {
            m_Weight = Param::ParamFloat(*sub, 0);
        } else if (id == "layer") {
            m_Layer = Param::ParamInt(*sub, 0);
        } else if (id == "playmode") {
            m_PlayMode = Param::ParamInt(*sub, 0);
            if (num >= 2)
                m_CrossFadeTime = Param::ParamInt64(*sub, 1);
        } else if (id == "blendmode") {
            m_BlendMode = Param::ParamInt(*sub, 0);
        } else if (id == "mixingnode") {
            m_MixingNode = Param::ParamString(*sub, 0);
        } else if (id == "wrapmode") {
            m_WrapMode = Param::ParamInt(*sub, 0);
        }
    }
}

bool AnimationTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                              std::int64_t curSectionTime)
{
    if (sender == nullptr)
        return false;
    auto* animation = sender->GetComponent<Engine::Animation>();
    if (animation == nullptr)
        return false;
    if (curSectionTime < m_StartTime)
        return true;
    Engine::AnimationState* state = ResourceSystem::PrepareAnimation(sender, m_AnimName);
    if (state == nullptr)
        return false;
    state->SetSpeed(m_Speed);
    if (m_IsEffectSkillTime)
        instance.SetTimeScale(m_Speed);
    state->SetWeight(m_Weight);
    state->SetLayer(m_Layer);
    state->SetWrap(ToWrapMode(m_WrapMode));
    state->SetNormalizedTime(0.0f);
    state->SetBlendMode(m_BlendMode != 0 ? Engine::AnimationBlendMode::Additive : Engine::AnimationBlendMode::Blend);
    if (m_PlayMode != 0)
        animation->CrossFade(m_AnimName, static_cast<float>(m_CrossFadeTime) / 1000.0f);
    else
        animation->Play(m_AnimName);
    return false;
}

// ---- AnimationSpeedTrigger ----

void AnimationSpeedTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 3)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_AnimName = Param::ParamString(callData, 1);
    m_Speed = Param::ParamFloat(callData, 2);
    if (num >= 4)
        m_IsEffectSkillTime = Param::ParamBool(callData, 3);
}

bool AnimationSpeedTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    Engine::AnimationState* state = ResourceSystem::PrepareAnimation(sender, m_AnimName);
    if (state == nullptr)
        return false;
    const std::int64_t late = curSectionTime - m_StartTime;
    if (late > 0) {
        // The clip ran late at its old speed: move it to where the new speed would have it.
        const float lateMs = static_cast<float>(late);
        float time = state->Time() - lateMs * state->Speed() / 1000.0f + lateMs * m_Speed / 1000.0f;
        if (time < 0.0f)
            time = 0.0f;
        state->SetTime(time);
    }
    state->SetSpeed(m_Speed);
    if (m_IsEffectSkillTime)
        instance.SetTimeScale(m_Speed);
    return false;
}

// ---- PlayPartAnimTrigger ----

void PlayPartAnimTrigger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 3)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_PartName = Param::ParamString(callData, 1);
    m_AnimName = Param::ParamString(callData, 2);
    if (num >= 4)
        m_WrapMode = Param::ParamInt(callData, 3);
    if (num >= 5)
        m_AnimSpeed = Param::ParamFloat(callData, 4);
    if (num >= 6)
        m_FadeLength = Param::ParamFloat(callData, 5);
}

bool PlayPartAnimTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    Engine::Transform* part = TriggerUtil::GetChildNodeByName(sender, m_PartName);
    if (part == nullptr) {
        LogSystem::Debug("----play part anim: not find part {0}", m_PartName);
        return false;
    }
    auto* animation = part->GetGameObject().GetComponent<Engine::Animation>();
    Engine::AnimationState* state = animation ? animation->GetState(m_AnimName) : nullptr;
    if (state == nullptr) {
        LogSystem::Debug("----play part anim: not find anim {0}", m_AnimName);
        return false;
    }
    state->SetSpeed(m_AnimSpeed);
    state->SetWrap(ToWrapMode(m_WrapMode));
    if (m_FadeLength <= 0.0f)
        animation->Play(m_AnimName);
    else
        animation->CrossFade(m_AnimName, m_FadeLength);
    return false;
}

// ---- SetCrossFadeTimeTrigger ----

void SetCrossFadeTimeTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = Param::ParamInt64(callData, 0);
    m_TargetAnimType = Param::ParamString(callData, 1);
    m_CrossFadeTime = Param::ParamFloat(callData, 2) / 1000.0f;
}

bool SetCrossFadeTimeTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                      std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender != nullptr)
        LogicSystem::NotifyGfxSetCrossFadeTime(sender, m_TargetAnimType, m_CrossFadeTime);
    return false;
}

// ---- LockFrameTriger ----

void LockFrameTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num >= 7) {
        m_StartTime = Param::ParamInt64(callData, 0);
        m_AnimName = Param::ParamString(callData, 1);
        m_IsNeedCollide = Param::ParamBool(callData, 2);
        m_LockSpeed = Param::ParamFloat(callData, 3);
        m_LockTime = Param::ParamInt64(callData, 4);
        m_AfterLockAnimSpeed = Param::ParamFloat(callData, 5);
        m_RestoreTime = Param::ParamInt64(callData, 6);
    }
    if (num >= 11) {
        m_IsEffectSkillTime = Param::ParamBool(callData, 7);
        m_AfterLockEffectSpeed = Param::ParamFloat(callData, 8);
        m_AfterLockMoveSpeed = Param::ParamFloat(callData, 9);
        m_AfterLockSkillSpeed = Param::ParamFloat(callData, 10);
    }
}

void LockFrameTriger::Load(const ScriptableData::FunctionData& funcData)
{
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    m_Curve = Engine::AnimationCurve();
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        const ScriptableData::CallData* sub = AsCall(statement);
        // Anything but a "keyframe" call with its four numbers is no key.
        if (sub == nullptr || sub->GetId() != "keyframe" || sub->GetParamNum() < 4)
            continue;
        m_Curve->AddKey(Engine::Keyframe(Param::ParamFloat(*sub, 0), Param::ParamFloat(*sub, 1),
                                         Param::ParamFloat(*sub, 2), Param::ParamFloat(*sub, 3)));
    }
}

void LockFrameTriger::Init()
{
    m_WorldStartTime = Engine::Time::GameTime();
    m_IsInited = true;
}

void LockFrameTriger::Reset()
{
    // Left in the middle of the lock (a jump or a stop): the skill must not stay slowed.
    if (m_HasChangedScales && m_Instance != nullptr) {
        m_Instance->SetTimeScale(m_SavedSkillScale);
        m_Instance->SetEffectScale(m_SavedEffectScale);
        m_Instance->SetMoveScale(m_SavedMoveScale);
        SetParticleSpeed(*m_Instance, m_SavedEffectScale);
    }
    m_HasChangedScales = false;
    m_Instance = nullptr;
    m_IsInited = false;
}

void LockFrameTriger::SetParticleSpeed(SkillInstance& instance, float speed)
{
    if (auto* effects = instance.CustomDatas().GetData<EffectManager>())
        effects->SetParticleSpeed(speed);
}

void LockFrameTriger::SetSkillTimeScale(SkillInstance& instance, float effectSpeed, float moveSpeed, float skillSpeed)
{
    if (!m_IsEffectSkillTime)
        return;
    if (!m_HasChangedScales) {
        m_SavedSkillScale = instance.TimeScale();
        m_SavedEffectScale = instance.EffectScale();
        m_SavedMoveScale = instance.MoveScale();
        m_HasChangedScales = true;
        m_Instance = &instance;
    }
    instance.SetTimeScale(skillSpeed);
    instance.SetEffectScale(effectSpeed);
    instance.SetMoveScale(moveSpeed);
    SetParticleSpeed(instance, effectSpeed);
}

bool LockFrameTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                              std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (sender == nullptr)
        return false;
    auto* animation = sender->GetComponent<Engine::Animation>();
    Engine::AnimationState* state = animation ? animation->GetState(m_AnimName) : nullptr;
    if (state == nullptr)
        return false;
    if (!m_IsInited)
        Init();
    if (m_IsNeedCollide) {
        const SkillDamageManager* pool = SkillDamageManager::Find(instance);
        if (pool == nullptr || !pool->IsDamagedEnemy())
            return false;
    }
    const float now = Engine::Time::GameTime();
    const float lockEnd = m_WorldStartTime + static_cast<float>(m_LockTime) / 1000.0f;
    if (now <= lockEnd) {
        if (state->Speed() != m_LockSpeed) {
            state->SetSpeed(m_LockSpeed);
            SetSkillTimeScale(instance, state->Speed(), state->Speed(), state->Speed());
        }
        return true;
    }
    const float restoreSeconds = static_cast<float>(m_RestoreTime) / 1000.0f;
    if (m_RestoreTime > 0 && now < lockEnd + restoreSeconds) {
        const float t = (now - lockEnd) / restoreSeconds;
        if (m_Curve && m_Curve->Length() > 0) {
            const float v = m_Curve->Evaluate(t);
            state->SetSpeed(v * m_AfterLockAnimSpeed);
            SetSkillTimeScale(instance, v * m_AfterLockEffectSpeed, v * m_AfterLockMoveSpeed,
                              v * m_AfterLockSkillSpeed);
        } else {
            SetSkillTimeScale(instance, m_LockSpeed + t * (m_AfterLockEffectSpeed - m_LockSpeed),
                              m_LockSpeed + t * (m_AfterLockMoveSpeed - m_LockSpeed),
                              m_LockSpeed + t * (m_AfterLockSkillSpeed - m_LockSpeed));
        }
        return true;
    }
    state->SetSpeed(m_AfterLockAnimSpeed);
    SetSkillTimeScale(instance, m_AfterLockEffectSpeed, m_AfterLockMoveSpeed, m_AfterLockSkillSpeed);
    // The lock ended as written: the after-lock scales stay.
    m_HasChangedScales = false;
    return false;
}
