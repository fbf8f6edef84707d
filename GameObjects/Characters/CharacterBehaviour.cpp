/*
 * Fills the action list and restores defaults; a full wipe takes both resets.
 */
#include "GameObjects/Characters/CharacterBehaviour.h"

void CharacterBehaviour::SetActionList(const std::vector<int>& ids)
{
    // The ids must not be this object's own list, which the clear would empty before the copy.
    m_ActionList.clear();
    m_ActionList.insert(m_ActionList.end(), ids.begin(), ids.end());
}

void CharacterBehaviour::Reset()
{
    m_AIEnable = true;
    m_AiOwnerGuid = 0;
    m_ActionList.clear();
    m_CurBlueCanSeeMe = false;
    m_CurRedCanSeeMe = false;
}

void CharacterBehaviour::ClearForReuse()
{
    m_IsAI = false;
    m_AiOwnerGuid = 0;
    m_PatrolRate = 0;
    m_PatrolInterval = 0;
    m_ViewRange = 0;
    m_PatrolRange = 0;
    m_GohomeRange = 0;
    m_AvoidanceRadius = 1;
    m_SightCell = CellPos();
}
