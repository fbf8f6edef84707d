/*
 * Runs the triggers that act on the caster's scene object, switch features of the running instance
 * or report to the logic. Load takes a trigger's fields from the statement, and Execute compares
 * them with the section time it is given. Execute returns true while the trigger waits or still
 * has work, and false once it is done. The tint and layer triggers work over a span and hold run
 * state, which Reset clears; the others act once, on the first call at or after their start time.
 */
#include "GfxModule/Skill/Triggers/ObjectTriggers.h"

#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Skill/TriggerUtil.h"
#include "GfxModule/Skill/Triggers/TriggerParams.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"
#include "ScriptableData/CallData.h"
#include "SkillSystem/SkillInstance.h"

namespace {

// A pointer can be non-null while its object is already destroyed, so both are tested; the null
// test comes first because it guards the call.
bool IsSceneObject(const Engine::GameObject* obj) { return obj && !obj->IsDestroyed(); }

// Triggers that read nothing but their start time.
void LoadStartTime(const ScriptableData::CallData& callData, std::int64_t& startTime)
{
    // Without a parameter the start time keeps the value it had; parameters after the first are
    // ignored.
    if (callData.GetParamNum() >= 1)
        startTime = EffectTriggerParams::Int64(callData, 0);
}

}

// ---- shadercolor ----

void ShaderPropertyTrigger::Reset() { m_material.reset(); }

void ShaderPropertyTrigger::Load(const ScriptableData::CallData& callData)
{
    // All or nothing: with fewer than six parameters no field is touched, so the defaults stay in
    // force.
    if (callData.GetParamNum() < 6)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_RemainTime = EffectTriggerParams::Int64(callData, 1);
    m_gopath = EffectTriggerParams::Text(callData, 2);
    m_shadername = EffectTriggerParams::Text(callData, 3);
    m_startcolor = TriggerParams::ColorOf(TriggerParams::CallParam(callData, 4));
    m_changecolor = TriggerParams::ColorOf(TriggerParams::CallParam(callData, 5));
}

// The tint is worked out from the time since the start, not added up call by call, so the frame
// rate does not change it. With start 1000, remain 2000, start red 0.2 and red change 0.4, a call
// at 1500 gives 0.5 seconds and red 0.2 + 0.4 * 0.5 = 0.4. The last colour set stays on the
// material when the span ends, and Reset only drops the reference.
bool ShaderPropertyTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                    std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The end is inclusive: with start 1000 and remain 2000 a call at 3000 still tints, and one at
    // 3001 finishes.
    if (curSectionTime > m_StartTime + m_RemainTime)
        return false;
    if (!IsSceneObject(sender))
        return false;
    // The search runs until a material is found and is then skipped for the rest of the run. A
    // missing part, renderer or shader name is no error: the next call searches again.
    if (!m_material) {
        Engine::Transform* part = sender->GetTransform().Find(m_gopath);
        auto* renderer = part ? part->GetGameObject().GetComponent<Engine::SkinnedMeshRenderer>() : nullptr;
        if (renderer) {
            for (const std::shared_ptr<Engine::Material>& material : renderer->GetMaterials()) {
                if (!material)
                    continue;
                const std::shared_ptr<Engine::Shader> shader = material->GetShader();
                // A material without a shader object is matched by the shader name it carries
                // itself. The first match in the renderer's order wins, so later materials with
                // the same shader keep their colour.
                if ((shader ? shader->Name() : material->ShaderName()) == m_shadername) {
                    m_material = material;
                    break;
                }
            }
        }
    }
    if (m_material) {
        const float seconds = static_cast<float>(curSectionTime - m_StartTime) / 1000.0f;
        m_material->SetMainColor(
            {m_startcolor.r + m_changecolor.r * seconds, m_startcolor.g + m_changecolor.g * seconds,
             m_startcolor.b + m_changecolor.b * seconds, m_startcolor.a + m_changecolor.a * seconds});
    }
    return true;
}

// ---- setlayer ----

void SetLayerTrigger::Reset()
{
    // Clearing the flag lets the next run switch the layer again; restoring here covers a run that
    // stops before its span is over.
    m_IsInited = false;
    RestoreLayer();
}

void SetLayerTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_RemainTime = EffectTriggerParams::Float(callData, 1);
    m_LayerName = EffectTriggerParams::Text(callData, 2);
}

// Safe to repeat: the reference is cleared after the layer is put back, so a second call finds no
// target and changes nothing. The same holds if the object was destroyed or the layer was never
// switched.
void SetLayerTrigger::RestoreLayer()
{
    if (Engine::GameObject* target = m_Target.Get())
        target->SetLayer(m_OldLayer);
    m_Target = {};
}

bool SetLayerTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The remain time is a float, so the sum is made in floats. With start 500 and remain 300 the
    // layer holds at 800 and is put back by the first call after that.
    if (static_cast<float>(curSectionTime) > static_cast<float>(m_StartTime) + m_RemainTime) {
        RestoreLayer();
        return false;
    }
    // The switch happens once per run. A second pass would save the new layer as the old one, and
    // the restore would then leave the caster on it.
    if (m_IsInited)
        return true;
    // With no live sender the flag stays unset, so a later call within the span tries again.
    if (IsSceneObject(sender)) {
        // Set before the name is looked up, so an unknown layer is logged once per run and not on
        // each call.
        m_IsInited = true;
        const int layer = Engine::LayerMask::NameToLayer(m_LayerName);
        if (layer < 0) {
            // The caster keeps a valid layer: an unknown name changes nothing.
            LogicSystem::GfxLog("setlayer: no layer named {0} for {1}", m_LayerName, sender->Name());
            return true;
        }
        m_Target = sender;
        // The old layer must be read before SetLayer overwrites it.
        m_OldLayer = sender->Layer();
        sender->SetLayer(layer);
    }
    return true;
}

// ---- setchildvisible ----

void SetChildVisibleTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_ChildName = EffectTriggerParams::Text(callData, 1);
    m_IsShow = EffectTriggerParams::Bool(callData, 2);
}

bool SetChildVisibleTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                     std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender))
        return false;
    // A child that is not found changes nothing, and the trigger finishes all the same.
    if (Engine::Transform* child = TriggerUtil::GetChildNodeByName(sender, m_ChildName))
        TriggerUtil::SetObjVisible(&child->GetGameObject(), m_IsShow);
    return false;
}

// ---- setenable ----

void SetEnableTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_AttributeName = EffectTriggerParams::Text(callData, 1);
    m_IsEnable = EffectTriggerParams::Bool(callData, 2);
}

bool SetEnableTrigger::Execute(Engine::GameObject* sender, SkillInstance& instance, std::int64_t,
                               std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    if (!IsSceneObject(sender))
        return false;
    // Names are compared exactly, including case, and a name outside this list does nothing. The
    // first three set flags on the running instance, "Visible" and "SceneeffectAndSound" act on
    // the caster, and "CameraFollow" passes only the flag.
    if (m_AttributeName == "CurveMove")
        instance.SetIsCurveMoveEnable(m_IsEnable);
    else if (m_AttributeName == "Rotate")
        instance.SetIsRotateEnable(m_IsEnable);
    else if (m_AttributeName == "Damage")
        instance.SetIsDamageEnable(m_IsEnable);
    else if (m_AttributeName == "Visible")
        TriggerUtil::SetObjVisible(sender, m_IsEnable);
    else if (m_AttributeName == "CameraFollow")
        TriggerUtil::SetFollowEnable(m_IsEnable);
    else if (m_AttributeName == "SceneeffectAndSound")
        TriggerUtil::ShowEffectAndSound(sender, m_IsEnable);
    return false;
}

// ---- setuivisible ----

void SetUIVisibleTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 3)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_UIWindowName = EffectTriggerParams::Text(callData, 1);
    m_IsShow = EffectTriggerParams::Bool(callData, 2);
}

bool SetUIVisibleTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The sender is not part of the message, yet without a live one nothing is published.
    if (!IsSceneObject(sender))
        return false;
    // The flag picks the topic and the window name is the payload, so the subscribers do the
    // showing or hiding.
    LogicSystem::EventChannelForGfx().Publish(m_IsShow ? GfxTopics::ShowUi : GfxTopics::HideUi, m_UIWindowName);
    return false;
}

// ---- setlifetime ----

void SetlifeTimeTrigger::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() < 2)
        return;
    m_StartTime = EffectTriggerParams::Int64(callData, 0);
    m_RemainTime = EffectTriggerParams::Int64(callData, 1);
}

bool SetlifeTimeTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The remain time is the value reported here, not a span to wait out: the trigger finishes in
    // the same call, with or without a live sender.
    if (IsSceneObject(sender))
        LogicSystem::NotifyGfxSetObjLifeTime(sender, m_RemainTime);
    return false;
}

// ---- destroyself ----

void DestroySelfTrigger::Load(const ScriptableData::CallData& callData) { LoadStartTime(callData, m_StartTime); }

bool DestroySelfTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t, std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // This only notifies the logic; the object is not destroyed in this method.
    if (IsSceneObject(sender))
        LogicSystem::NotifyGfxDestroyObj(sender);
    return false;
}

// ---- destroysummonnpc ----

void DestroySummonObjectTrigger::Load(const ScriptableData::CallData& callData)
{
    LoadStartTime(callData, m_StartTime);
}

bool DestroySummonObjectTrigger::Execute(Engine::GameObject* sender, SkillInstance&, std::int64_t,
                                         std::int64_t curSectionTime)
{
    if (curSectionTime < m_StartTime)
        return true;
    // The caster is what is passed on; the summons themselves are not looked up here.
    if (IsSceneObject(sender))
        LogicSystem::NotifyGfxDestroySummonObject(sender);
    return false;
}
