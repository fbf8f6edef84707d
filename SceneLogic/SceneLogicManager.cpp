/*
 * Builds the one table that maps each logic id to its logic object, filled in the constructor when
 * Instance is first called. SceneLogicSystem::Tick looks up a record's logic here on each pass; an
 * id without an entry gives null, and the record is then left unexecuted.
 */
#include "SceneLogic/SceneLogicManager.h"

#include "SceneLogic/SceneLogic_AreaDetect.h"
#include "SceneLogic/SceneLogic_NpcInArea.h"
#include "SceneLogic/SceneLogic_PowerTower.h"
#include "SceneLogic/SceneLogic_RevivePoint.h"
#include "SceneLogic/SceneLogic_Timeout.h"
#include "SceneLogic/SceneLogic_UserEnterArea.h"

SceneLogicManager& SceneLogicManager::Instance()
{
    static SceneLogicManager s_Instance;
    return s_Instance;
}

SceneLogicManager::SceneLogicManager()
{
    Register(SceneLogic_UserEnterArea::c_LogicId, std::make_unique<SceneLogic_UserEnterArea>());
    Register(SceneLogic_RevivePoint::c_LogicId, std::make_unique<SceneLogic_RevivePoint>());
    Register(SceneLogic_Timeout::c_LogicId, std::make_unique<SceneLogic_Timeout>());
    Register(SceneLogic_AreaDetect::c_LogicId, std::make_unique<SceneLogic_AreaDetect>());
    Register(SceneLogic_NpcInArea::c_LogicId, std::make_unique<SceneLogic_NpcInArea>());
    Register(SceneLogic_PowerTower::c_LogicId, std::make_unique<SceneLogic_PowerTower>());
}

ISceneLogic* SceneLogicManager::GetSceneLogic(std::int32_t logicId) const
{
    auto it = m_SceneLogics.find(logicId);
    return it != m_SceneLogics.end() ? it->second.get() : nullptr;
}

bool SceneLogicManager::Register(std::int32_t logicId, std::unique_ptr<ISceneLogic> logic)
{
    // try_emplace leaves its argument alone when the id is taken, so a second logic for id 10003
    // is destroyed on return, the first stays and the result is false.
    return m_SceneLogics.try_emplace(logicId, std::move(logic)).second;
}
