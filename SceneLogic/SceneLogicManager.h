#pragma once
// The registry of scene logics by logic id.  Logic objects are stateless and
// shared by every record with their id, in every scene.

#include <cstdint>
#include <memory>

#include "SceneLogic/ISceneLogic.h"
#include <unordered_map>

class SceneLogicManager {
public:
    static SceneLogicManager& Instance();

    // The logic registered under the id, or null.
    ISceneLogic* GetSceneLogic(std::int32_t logicId) const;
    // Registers a logic under an id; the first registration of an id stays.
    bool Register(std::int32_t logicId, std::unique_ptr<ISceneLogic> logic);

private:
    SceneLogicManager();
    std::unordered_map<std::int32_t, std::unique_ptr<ISceneLogic>> m_SceneLogics;
};
