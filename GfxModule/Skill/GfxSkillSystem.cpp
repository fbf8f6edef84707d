#include "GfxModule/Skill/GfxSkillSystem.h"

#include "Common/Foundation/ClientException.h"
#include "SkillSystem/SkillInstance.h"

GfxSkillSystem::SkillLogicInfo::SkillLogicInfo(Engine::GameObject* obj, std::shared_ptr<SkillInstanceInfo> info)
    : m_Sender(obj)
    , m_SkillInfo(std::move(info))
{ }

GfxSkillSystem& GfxSkillSystem::Instance()
{
    static GfxSkillSystem s_Instance;
    return s_Instance;
}

void GfxSkillSystem::Init() { throw ClientException("not built yet: GfxSkillSystem::Init"); }
void GfxSkillSystem::Tick() { throw ClientException("not built yet: GfxSkillSystem::Tick"); }
void GfxSkillSystem::ClearSkillInstancePool() { m_SkillInstancePool.clear(); }
void GfxSkillSystem::StartSkill(int, int, const SkillInfo&, float, bool, bool)
{
    throw ClientException("not built yet: GfxSkillSystem::StartSkill");
}
void GfxSkillSystem::StopSkill(int, int, bool) { throw ClientException("not built yet: GfxSkillSystem::StopSkill"); }
void GfxSkillSystem::SendMessage(int, int, const std::string&)
{
    throw ClientException("not built yet: GfxSkillSystem::SendMessage");
}
void GfxSkillSystem::AddSkillProduct(std::shared_ptr<ISkillProduct>) { }
void GfxSkillSystem::ChangeDir(Engine::GameObject*, float)
{
    throw ClientException("not built yet: GfxSkillSystem::ChangeDir");
}
void GfxSkillSystem::ChangeAllDir(Engine::GameObject*, float)
{
    throw ClientException("not built yet: GfxSkillSystem::ChangeAllDir");
}
void GfxSkillSystem::ChangeDir(Engine::GameObject*, const Engine::Vector3&)
{
    throw ClientException("not built yet: GfxSkillSystem::ChangeDir");
}
void GfxSkillSystem::PushSkill(Engine::GameObject*, SkillCategory, const Engine::Vector3&)
{
    throw ClientException("not built yet: GfxSkillSystem::PushSkill");
}
void GfxSkillSystem::BreakSkill(Engine::GameObject*, SkillCategory)
{
    throw ClientException("not built yet: GfxSkillSystem::BreakSkill");
}
void GfxSkillSystem::ChangeSkillControlMode(Engine::GameObject*, SkillControlMode)
{
    throw ClientException("not built yet: GfxSkillSystem::ChangeSkillControlMode");
}
void GfxSkillSystem::ChangeSkillControlMode(Engine::GameObject* obj, bool touch)
{
    ChangeSkillControlMode(obj, touch ? SkillControlMode::kTouch : SkillControlMode::kJoystick);
}
void GfxSkillSystem::StartAttack(Engine::GameObject*, const Engine::Vector3&)
{
    throw ClientException("not built yet: GfxSkillSystem::StartAttack");
}
void GfxSkillSystem::StopAttack(Engine::GameObject*)
{
    throw ClientException("not built yet: GfxSkillSystem::StopAttack");
}
void GfxSkillSystem::PushEquipSkill(Engine::GameObject*, int)
{
    throw ClientException("not built yet: GfxSkillSystem::PushEquipSkill");
}
void GfxSkillSystem::BreakEquipSkill(Engine::GameObject*, int)
{
    throw ClientException("not built yet: GfxSkillSystem::BreakEquipSkill");
}
SkillInstance* GfxSkillSystem::FindRunningInstance(int, int) const
{
    throw ClientException("not built yet: GfxSkillSystem::FindRunningInstance");
}
int GfxSkillSystem::PooledInstanceCount(int) const
{
    throw ClientException("not built yet: GfxSkillSystem::PooledInstanceCount");
}
void GfxSkillSystem::ResetForTest() { throw ClientException("not built yet: GfxSkillSystem::ResetForTest"); }
std::shared_ptr<GfxSkillSystem::SkillInstanceInfo> GfxSkillSystem::NewSkillInstance(const SkillInfo&)
{
    throw ClientException("not built yet: GfxSkillSystem::NewSkillInstance");
}
std::shared_ptr<GfxSkillSystem::SkillInstanceInfo> GfxSkillSystem::GetUnusedSkillInstanceInfoFromPool(int)
{
    throw ClientException("not built yet: GfxSkillSystem::GetUnusedSkillInstanceInfoFromPool");
}
void GfxSkillSystem::AddSkillInstanceInfoToPool(int, std::shared_ptr<SkillInstanceInfo>)
{
    throw ClientException("not built yet: GfxSkillSystem::AddSkillInstanceInfoToPool");
}
void GfxSkillSystem::RecycleSkillInstance(SkillInstanceInfo&)
{
    throw ClientException("not built yet: GfxSkillSystem::RecycleSkillInstance");
}
void GfxSkillSystem::StopSkillInstance(SkillLogicInfo&, bool)
{
    throw ClientException("not built yet: GfxSkillSystem::StopSkillInstance");
}
