#include "GfxModule/Skill/Triggers/ColliderDamageTrigger.h"

#include "Common/Foundation/ClientException.h"

std::string AttachTargetInfo::ToString() const { throw ClientException("not built yet: AttachTargetInfo::ToString"); }

void ColliderTriggerInfo::Load(const std::vector<const ScriptableData::ISyntaxComponent*>&)
{
    throw ClientException("not built yet: ColliderTriggerInfo::Load");
}

void ColliderTriggerInfo::CreateTriger(Engine::GameObject*, float, const ColliderHandler&, const ColliderHandler&,
                                       const ColliderDestroyHandler&)
{
    throw ClientException("not built yet: ColliderTriggerInfo::CreateTriger");
}

std::string ColliderTriggerInfo::GetCollideLayerMessage(int) const
{
    throw ClientException("not built yet: ColliderTriggerInfo::GetCollideLayerMessage");
}

std::unique_ptr<ColliderTriggerInfo> ColliderTriggerInfo::Clone() const
{
    throw ClientException("not built yet: ColliderTriggerInfo::Clone");
}

void ColliderTriggerInfo::CreateSceneOrBoneCollider(Engine::GameObject*, float, const ColliderHandler&,
                                                    const ColliderHandler&)
{
    throw ClientException("not built yet: ColliderTriggerInfo::CreateSceneOrBoneCollider");
}

void ColliderTriggerInfo::CreateBoxCollider(Engine::GameObject*, float, const ColliderHandler&, const ColliderHandler&,
                                            const ColliderDestroyHandler&)
{
    throw ClientException("not built yet: ColliderTriggerInfo::CreateBoxCollider");
}

void ColliderScript::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetOnTriggerEnter", &ColliderScript::SetOnTriggerEnter);
    methods.Add("SetOnTriggerExit", &ColliderScript::SetOnTriggerExit);
    methods.Add("SetOnDestroy", &ColliderScript::SetOnDestroy);
}

void ColliderScript::OnTriggerEnter(Engine::Collider& other) { m_OnTrigerEnter.InvokeIfAny(&other); }

void ColliderScript::OnTriggerExit(Engine::Collider& other) { m_OnTrigerExit.InvokeIfAny(&other); }

void ColliderScript::OnDestroy() { m_OnDestroy.InvokeIfAny(); }

struct ColliderDamageTriger::HandlerLink {
    ColliderDamageTriger* Trigger = nullptr;
};

ColliderDamageTriger::ColliderDamageTriger() = default;
ColliderDamageTriger::~ColliderDamageTriger() = default;

std::unique_ptr<ISkillTriger> ColliderDamageTriger::Clone() const
{
    throw ClientException("not built yet: ColliderDamageTriger::Clone");
}

void ColliderDamageTriger::Reset() { throw ClientException("not built yet: ColliderDamageTriger::Reset"); }

bool ColliderDamageTriger::Execute(Engine::GameObject*, SkillInstance&, std::int64_t, std::int64_t)
{
    throw ClientException("not built yet: ColliderDamageTriger::Execute");
}

void ColliderDamageTriger::Load(const ScriptableData::FunctionData&)
{
    throw ClientException("not built yet: ColliderDamageTriger::Load");
}

void ColliderDamageTriger::OnTriggerEnter(Engine::Collider*)
{
    throw ClientException("not built yet: ColliderDamageTriger::OnTriggerEnter");
}

void ColliderDamageTriger::OnTriggerExit(Engine::Collider*)
{
    throw ClientException("not built yet: ColliderDamageTriger::OnTriggerExit");
}

void ColliderDamageTriger::Init(Engine::GameObject*, SkillInstance&)
{
    throw ClientException("not built yet: ColliderDamageTriger::Init");
}

void ColliderDamageTriger::UpdateHitCount()
{
    throw ClientException("not built yet: ColliderDamageTriger::UpdateHitCount");
}

void ColliderDamageTriger::AddMoreTimeEffectObject(Engine::GameObject*)
{
    throw ClientException("not built yet: ColliderDamageTriger::AddMoreTimeEffectObject");
}

void ColliderDamageTriger::UpdateMoreTimeEffectObjects(SkillInstance&)
{
    throw ClientException("not built yet: ColliderDamageTriger::UpdateMoreTimeEffectObjects");
}

void ColliderDamageTriger::AddAttachObject(Engine::Collider*)
{
    throw ClientException("not built yet: ColliderDamageTriger::AddAttachObject");
}

bool ColliderDamageTriger::UpdateAttachTargetPos(AttachTargetInfo&)
{
    throw ClientException("not built yet: ColliderDamageTriger::UpdateAttachTargetPos");
}

void ColliderDamageTriger::UpdateAttachObjects()
{
    throw ClientException("not built yet: ColliderDamageTriger::UpdateAttachObjects");
}

void ColliderDamageTriger::SendFinalImpact()
{
    throw ClientException("not built yet: ColliderDamageTriger::SendFinalImpact");
}

void ColliderDamageTriger::ClearDamagedObjIfNeed()
{
    throw ClientException("not built yet: ColliderDamageTriger::ClearDamagedObjIfNeed");
}
