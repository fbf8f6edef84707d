/*
 * Forwards each graphic skill operation to the wrapped GfxSkillSystem with its arguments
 * unchanged, once the queued call runs on the main thread. The pointer is held without ownership,
 * and a null one turns the operations into no-ops.
 */
#include "Client/Control/GfxSkillOperations.h"
#include "GfxModule/Skill/GfxSkillSystem.h"

void GfxSkillSystemOperations::StartSkill(int actorId, int targetId, const SkillInfo& skillinfo, float facedir,
                                          bool isNeedReloadSkill, bool isMoving)
{
    if (m_System != nullptr)
        m_System->StartSkill(actorId, targetId, skillinfo, facedir, isNeedReloadSkill, isMoving);
}

void GfxSkillSystemOperations::StopSkill(int actorId, int skillId, bool isinterrupt)
{
    if (m_System != nullptr)
        m_System->StopSkill(actorId, skillId, isinterrupt);
}

void GfxSkillSystemOperations::SendMessage(int actorId, int skillId, const std::string& msgId)
{
    if (m_System != nullptr)
        m_System->SendMessage(actorId, skillId, msgId);
}
