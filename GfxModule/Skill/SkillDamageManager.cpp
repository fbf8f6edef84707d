#include "GfxModule/Skill/SkillDamageManager.h"

#include "Common/Foundation/ClientException.h"

SkillDamageManager::SkillDamageManager(Engine::GameObject* owner)
    : m_Owner(owner)
{ }

SkillDamageManager* SkillDamageManager::Find(SkillInstance&)
{
    throw ClientException("not built yet: SkillDamageManager::Find");
}
SkillDamageManager& SkillDamageManager::FindOrCreate(SkillInstance&, Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::FindOrCreate");
}
bool SkillDamageManager::IsContainObject(const Engine::GameObject*) const
{
    throw ClientException("not built yet: SkillDamageManager::IsContainObject");
}
bool SkillDamageManager::AddDamagedObject(Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::AddDamagedObject");
}
void SkillDamageManager::RemoveGameObject(const Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::RemoveGameObject");
}
void SkillDamageManager::ClearDamagePoool() { m_DamagedObjects.clear(); }
bool SkillDamageManager::IsColliderSelf(const Engine::GameObject*) const
{
    throw ClientException("not built yet: SkillDamageManager::IsColliderSelf");
}
void SkillDamageManager::SendImpactToObject(Engine::GameObject*, Engine::GameObject*, const StateImpactTable*, int,
                                            std::int64_t) const
{
    throw ClientException("not built yet: SkillDamageManager::SendImpactToObject");
}
void SkillDamageManager::SendImpactToObject(Engine::GameObject*, Engine::GameObject*, int, int, int, std::int64_t) const
{
    throw ClientException("not built yet: SkillDamageManager::SendImpactToObject");
}
bool SkillDamageManager::IsEnemy(const Engine::GameObject*, const Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::IsEnemy");
}
BeHitState SkillDamageManager::GetBeHitState(const Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::GetBeHitState");
}
bool SkillDamageManager::IsUserStandUp(const Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::IsUserStandUp");
}
const StateImpact* SkillDamageManager::ChooseStateImpact(const StateImpactTable&, const Engine::GameObject*)
{
    throw ClientException("not built yet: SkillDamageManager::ChooseStateImpact");
}
