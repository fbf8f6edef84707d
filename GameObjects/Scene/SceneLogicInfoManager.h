#pragma once
// The scene-logic records of the current battle scene by id, in insertion
// order, with a pool of recycled records.  Record ids come from the caller.

#include <deque>
#include <memory>
#include <vector>

#include "Common/Foundation/LinkedListDictionary.h"
#include "GameObjects/Scene/SceneLogicInfo.h"

class SceneContextInfo;
class SceneLogicConfig;

class SceneLogicInfoManager {
public:
    explicit SceneLogicInfoManager(int poolSize);
    SceneLogicInfoManager(const SceneLogicInfoManager&) = delete;
    SceneLogicInfoManager& operator=(const SceneLogicInfoManager&) = delete;

    void SetSceneContext(SceneContextInfo* context) { m_SceneContext = context; }
    LinkedListDictionary<int, std::unique_ptr<SceneLogicInfo>>& SceneLogicInfos() { return m_SceneLogicInfos; }
    // Records waiting for ExecuteDelayAdd.
    std::vector<std::unique_ptr<SceneLogicInfo>>& DelayAdd() { return m_DelayAdd; }

    SceneLogicInfo* GetSceneLogicInfo(int id) const;
    // The first record in insertion order whose row id (logic id) matches; a
    // record without a row counts as 0.
    SceneLogicInfo* GetSceneLogicInfoByConfigId(int configId) const;
    SceneLogicInfo* GetSceneLogicInfoByLogicId(int logicId) const;
    // Null (and an error) when the id is taken.
    SceneLogicInfo* AddSceneLogicInfo(int id, const SceneLogicConfig* config);
    void RemoveSceneLogicInfo(int id);
    // Moves the waiting records in under their ids, replacing a record of the same id.
    void ExecuteDelayAdd();
    void Reset();

    int PoolCount() const { return static_cast<int>(m_UnusedSceneLogicInfos.size()); }

private:
    template <class Match>
    SceneLogicInfo* FindFirst(Match match) const;
    void Recycle(std::unique_ptr<SceneLogicInfo> info);

    LinkedListDictionary<int, std::unique_ptr<SceneLogicInfo>> m_SceneLogicInfos;
    std::vector<std::unique_ptr<SceneLogicInfo>> m_DelayAdd;
    std::deque<std::unique_ptr<SceneLogicInfo>> m_UnusedSceneLogicInfos;
    int m_SceneLogicInfoPoolSize;
    SceneContextInfo* m_SceneContext = nullptr;
};
