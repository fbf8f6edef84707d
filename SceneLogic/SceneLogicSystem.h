#pragma once
// Ticks the scene-logic records of the current scene: each record is handed
// to the logic of its logic id with the server time since the last tick.
// A logic that throws is logged once and its record finished; the others
// and the world's tick go on.  Logic thread only.

#include <cstdint>
#include <vector>

class SceneLogicInfo;
class SceneLogicInfoManager;

class SceneLogicSystem {
public:
    SceneLogicSystem() = default;
    SceneLogicSystem(const SceneLogicSystem&) = delete;
    SceneLogicSystem& operator=(const SceneLogicSystem&) = delete;

    void SetSceneLogicInfoManager(SceneLogicInfoManager* manager) { m_SceneLogicInfoMgr = manager; }
    // The next tick only starts the clock again.
    void Reset() { m_LastTickTime = 0; }
    void Tick();

private:
    std::int64_t m_LastTickTime = 0;
    SceneLogicInfoManager* m_SceneLogicInfoMgr = nullptr;
    std::vector<SceneLogicInfo*> m_SceneLogicInfos;  // finished during this pass
};
