#include "SceneLogic/SceneLogicManager.h"

#include "SceneLogic/SceneLogic_PowerTower.h"

SceneLogicManager& SceneLogicManager::Instance()
{
    static SceneLogicManager s_Instance;
    return s_Instance;
}

SceneLogicManager::SceneLogicManager()
{
    Register(SceneLogic_PowerTower::c_LogicId, std::make_unique<SceneLogic_PowerTower>());
}

ISceneLogic* SceneLogicManager::GetSceneLogic(std::int32_t logicId) const
{
    auto it = m_SceneLogics.find(logicId);
    return it != m_SceneLogics.end() ? it->second.get() : nullptr;
}

bool SceneLogicManager::Register(std::int32_t logicId, std::unique_ptr<ISceneLogic> logic)
{
    return m_SceneLogics.try_emplace(logicId, std::move(logic)).second;
}
