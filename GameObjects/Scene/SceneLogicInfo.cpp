/*
 * Reads ids through the row pointer, and restores the run state so that SceneLogicInfoManager can
 * hand a used record out again.
 */
#include "GameObjects/Scene/SceneLogicInfo.h"

#include "Common/DataTable/Scene/SceneLogicConfig.h"

SceneLogicInfo::SceneLogicInfo(int id)
    : m_Id(id)
{ }

int SceneLogicInfo::ConfigId() const { return m_SceneLogicConfig ? m_SceneLogicConfig->m_Id : 0; }

int SceneLogicInfo::LogicId() const { return m_SceneLogicConfig ? m_SceneLogicConfig->m_LogicId : 0; }

void SceneLogicInfo::Reset()
{
    m_Time = 0;
    m_IsLogicFinished = false;
    m_IsFirstRun = true;
    m_LogicDatas.Clear();
}
