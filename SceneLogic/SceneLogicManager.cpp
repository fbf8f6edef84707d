#include "SceneLogic/SceneLogicManager.h"

SceneLogicManager& SceneLogicManager::Instance()
{
    static SceneLogicManager s_Instance;
    return s_Instance;
}

// The scene logics register themselves as they are built.
SceneLogicManager::SceneLogicManager() = default;

ISceneLogic* SceneLogicManager::GetSceneLogic(std::int32_t logicId) const
{
    auto it = m_SceneLogics.find(logicId);
    return it != m_SceneLogics.end() ? it->second.get() : nullptr;
}

bool SceneLogicManager::Register(std::int32_t logicId, std::unique_ptr<ISceneLogic> logic)
{
    return m_SceneLogics.try_emplace(logicId, std::move(logic)).second;
}
