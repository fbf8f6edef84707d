#pragma once
// The per-scene state of one scene logic: its row, its pause and first-run
// flags, the time gathered since it last acted, and the logic's own record
// (kept by type in LogicDatas).  The logic objects themselves are stateless.

#include <cstdint>

#include "Common/Foundation/TypedDataCollection.h"
#include "GameObjects/Characters/SceneContextInfo.h"

class SceneLogicConfig;

class SceneLogicInfo {
public:
    explicit SceneLogicInfo(int id);

    int GetId() const { return m_Id; }
    void InitId(int id) { m_Id = id; }

    // The row's id and logic id, 0 without a row.
    int ConfigId() const;
    int LogicId() const;
    // The row belongs to the scene's table, which outlives the scene's records.
    const SceneLogicConfig* GetSceneLogicConfig() const { return m_SceneLogicConfig; }
    void SetSceneLogicConfig(const SceneLogicConfig* config) { m_SceneLogicConfig = config; }

    bool IsLogicFinished() const { return m_IsLogicFinished; }
    void SetIsLogicFinished(bool finished) { m_IsLogicFinished = finished; }
    bool IsLogicPaused() const { return m_IsLogicPaused; }
    void SetIsLogicPaused(bool paused) { m_IsLogicPaused = paused; }
    bool IsFirstRun() const { return m_IsFirstRun; }
    void SetIsFirstRun(bool first) { m_IsFirstRun = first; }

    SceneContextInfo* SceneContext() const { return m_SceneContext; }
    void SetSceneContext(SceneContextInfo* context) { m_SceneContext = context; }
    // The scene's spatial system and mecha manager; null without a scene.
    ISpatialSystem* SpatialSystem() const { return m_SceneContext ? m_SceneContext->SpatialSystem() : nullptr; }
    MechaManager* UserManager() const { return m_SceneContext ? m_SceneContext->GetMechaManager() : nullptr; }

    std::int64_t Time() const { return m_Time; }
    void SetTime(std::int64_t ms) { m_Time = ms; }
    TypedDataCollection& LogicDatas() { return m_LogicDatas; }
    const TypedDataCollection& LogicDatas() const { return m_LogicDatas; }

    // Ready for reuse from the pool: the row, the scene and the pause flag stay.
    void Reset();

private:
    int m_Id;
    const SceneLogicConfig* m_SceneLogicConfig = nullptr;
    bool m_IsLogicFinished = false;
    bool m_IsLogicPaused = false;
    bool m_IsFirstRun = true;
    SceneContextInfo* m_SceneContext = nullptr;
    std::int64_t m_Time = 0;
    TypedDataCollection m_LogicDatas;
};
