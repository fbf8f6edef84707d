/*
 * Places pooled effects for a running skill and hands them back. In each Execute, true means the
 * start time is still ahead, and false means the work is done or cannot be done. The two placing
 * triggers set an effect up while it is inactive, then register it with the instance's
 * EffectManager and activate it. The stop trigger recycles whatever that manager lists at the
 * time.
 */
#include "GfxModule/Skill/Triggers/EffectTriggers.h"

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "GfxModule/Skill/Triggers/EffectManager.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

bool IsSceneObject(const Engine::GameObject* obj) { return obj && !obj->IsDestroyed(); }

// An effect from the pool, or null when the path names no scene-object template.
Engine::GameObject* TakeEffect(const std::string& path, float deleteTime)
{
    Engine::GameObject* effect = ResourceSystem::NewObject(path, deleteTime);
    return IsSceneObject(effect) ? effect : nullptr;
}

void ShowRenderers(Engine::GameObject& obj)
{
    for (Engine::Renderer* renderer : obj.GetComponentsInChildren<Engine::Renderer>(true))
        renderer->SetEnabled(true);
}

// Registers the effect, then shows it; the speed is set once it is active,
// so that the new effect plays at the instance's effect scale too.
void RegisterAndShow(Engine::GameObject* effect, SkillInstance& instance)
{
    EffectManager& manager = EffectManager::GetOrAdd(instance);
    manager.AddEffect(effect);
    effect->SetActive(true);
    // This goes over the whole list, so effects placed earlier by the instance get the current
    // scale again as well.
    manager.SetParticleSpeed(instance.EffectScale());
}

}

// ---- charactereffect ----

void CharacterEffectTriger::Load(const ScriptableData::CallData& callData)
{
    // Parameters are positional, and a shorter call leaves the remaining defaults alone. The
    // delete time is divided by 1000, so 1500 becomes 1.5 seconds, while the start time is stored
    // as written.
    const int num = callData.GetParamNum();
    if (num > 0)
        m_EffectPath = EffectTriggerParams::Text(callData, 0);
    if (num > 1)
        m_DeleteTime = EffectTriggerParams::Float(callData, 1) / 1000.0f;
    if (num > 2)
        m_AttachPath = EffectTriggerParams::Text(callData, 2);
    if (num > 3)
        m_StartTime = EffectTriggerParams::Int64(callData, 3);
    if (num > 4)
        m_IsAttach = EffectTriggerParams::Bool(callData, 4);
}

void CharacterEffectTriger::Load(const ScriptableData::FunctionData& funcData)
{
    // The call's own parameters come first; the statements are then searched for the placement
    // values.
    if (const ScriptableData::CallData* call = funcData.GetCall())
        Load(*call);
    for (const ScriptableData::ISyntaxComponent* statement : funcData.Statements()) {
        if (!statement || statement->GetId() != "transform")
            continue;
        // Only the first "transform" counts, and only when it is a plain call.
        const auto* transform = dynamic_cast<const ScriptableData::CallData*>(statement);
        if (!transform)
            return;
        // Each of the three parts counts only when it is written as a call; otherwise that part
        // keeps its default, such as the scale of one.
        if (const ScriptableData::CallData* pos = TriggerParams::CallParam(*transform, 0))
            m_Pos = TriggerParams::Vector3Of(pos);
        if (const ScriptableData::CallData* dir = TriggerParams::CallParam(*transform, 1))
            m_Dir = TriggerParams::EularOf(dir);
        if (const ScriptableData::CallData* scale = TriggerParams::CallParam(*transform, 2))
            m_Scale = TriggerParams::Vector3Of(scale);
        return;
    }
}

bool CharacterEffectTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (!IsSceneObject(sender))
        return false;
    if (curSectionTime < m_StartTime)
        return true;
    Engine::GameObject* effect = TakeEffect(m_EffectPath, m_DeleteTime);
    if (!effect)
        return false;
    ShowRenderers(*effect);
    Engine::Transform* node = LogicSystem::FindChildRecursive(&sender->GetTransform(), m_AttachPath);
    // Kept inactive while it is moved, so that the effect starts playing only at its final place.
    effect->SetActive(false);
    if (node) {
        Engine::Transform& transform = effect->GetTransform();
        // The node is the frame for the local values even when the effect is not to stay attached.
        // In that case the parent is dropped afterwards with the world placement kept, which
        // leaves the effect where the node was at this moment.
        transform.SetParent(node, true);
        transform.SetLocalPosition(m_Pos);
        transform.SetLocalRotation(m_Dir);
        transform.SetLocalScale(m_Scale);
        if (!m_IsAttach)
            transform.SetParent(nullptr, true);
        RegisterAndShow(effect, instance);
        return false;
    }
    // Activation starts the particle systems afresh.
    effect->SetActive(true);
    return false;
}

// ---- sceneeffect ----

void SceneEffectTriger::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num > 0)
        m_EffectPath = EffectTriggerParams::Text(callData, 0);
    if (num > 1)
        m_DeleteTime = EffectTriggerParams::Float(callData, 1) / 1000.0f;
    // Assigned without a null test, unlike the "transform" parts of a character effect: a present
    // parameter replaces the default even when it is not a call.
    if (num > 2)
        m_Pos = TriggerParams::Vector3Of(TriggerParams::CallParam(callData, 2));
    if (num > 3)
        m_StartTime = EffectTriggerParams::Int64(callData, 3);
    if (num > 4)
        m_Dir = TriggerParams::EularOf(TriggerParams::CallParam(callData, 4));
    if (num > 5) {
        const ScriptableData::CallData* scale = TriggerParams::CallParam(callData, 5);
        // A scale that is not a call is the zero scale.
        m_Scale = TriggerParams::Vector3Of(scale);
    }
    if (num > 6)
        m_IsRotateRelativeUser = EffectTriggerParams::Bool(callData, 6);
    if (num > 7)
        m_IsAbsolutePos = EffectTriggerParams::Bool(callData, 7);
}

bool SceneEffectTriger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    if (!IsSceneObject(sender))
        return false;
    if (curSectionTime < m_StartTime)
        return true;
    Engine::GameObject* effect = TakeEffect(m_EffectPath, m_DeleteTime);
    if (!effect)
        return false;
    ShowRenderers(*effect);
    effect->SetActive(false);
    Engine::Transform& transform = effect->GetTransform();
    Engine::Transform& caster = sender->GetTransform();
    // The offset turns with the caster but is not scaled by it. An unrotated caster at (10, 0, 0)
    // with offset (0, 0, 2) puts the effect at (10, 0, 2).
    const Engine::Vector3 position = m_IsAbsolutePos ? m_Pos : caster.Position() + caster.LocalRotation() * m_Pos;
    transform.SetPosition(position);
    transform.SetLocalScale(m_Scale);
    if (m_IsRotateRelativeUser) {
        // A brief stay under the caster makes m_Dir relative to the caster's rotation. Detaching
        // with the world placement kept then freezes the result, so later turns of the caster do
        // not affect the effect.
        transform.SetParent(&caster, true);
        transform.SetLocalRotation(m_Dir);
        transform.SetParent(nullptr, true);
    } else {
        transform.SetLocalRotation(m_Dir);
    }
    RegisterAndShow(effect, instance);
    return false;
}

// ---- stopeffect ----

void StopEffectTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() > 0)
        m_StartTime = EffectTriggerParams::Int64(callData, 0);
}

bool StopEffectTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                                std::int64_t curSectionTime)
{
    // The time is tested before the caster here, so a missing caster ends this trigger only once
    // the start time is reached; the placing triggers end at once.
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender))
        return false;
    // Find rather than GetOrAdd: a skill that has placed no effect needs no manager just to stop
    // nothing. Effects placed after this point go into the emptied list and need another stop.
    if (EffectManager* manager = EffectManager::Find(instance))
        manager->StopEffects();
    return false;
}
