/*
 * Owns the scene-logic records and moves them between three places: the live dictionary, the
 * waiting list and the pool. A removed or replaced record goes through Recycle, and
 * AddSceneLogicInfo draws on the pool before it allocates. The pointers handed out are not owning,
 * so they must not be used to reach a record after its removal.
 */
#include "GameObjects/Scene/SceneLogicInfoManager.h"

#include <utility>

#include "Common/Foundation/LogSystem.h"

SceneLogicInfoManager::SceneLogicInfoManager(int poolSize)
    : m_SceneLogicInfoPoolSize(poolSize)
{ }

SceneLogicInfo* SceneLogicInfoManager::GetSceneLogicInfo(int id) const
{
    const std::unique_ptr<SceneLogicInfo>* info = m_SceneLogicInfos.Find(id);
    return info ? info->get() : nullptr;
}

template <class Match>
SceneLogicInfo* SceneLogicInfoManager::FindFirst(Match match) const
{
    // Walks every live record until one matches, so the cost grows with their number, unlike the
    // lookup by record id.
    for (auto* node = m_SceneLogicInfos.FirstValue(); node; node = node->Next()) {
        SceneLogicInfo* info = node->Value().get();
        if (info && match(*info))
            return info;
    }
    return nullptr;
}

SceneLogicInfo* SceneLogicInfoManager::GetSceneLogicInfoByConfigId(int configId) const
{
    return FindFirst([configId](const SceneLogicInfo& info) { return info.ConfigId() == configId; });
}

SceneLogicInfo* SceneLogicInfoManager::GetSceneLogicInfoByLogicId(int logicId) const
{
    return FindFirst([logicId](const SceneLogicInfo& info) { return info.LogicId() == logicId; });
}

SceneLogicInfo* SceneLogicInfoManager::AddSceneLogicInfo(int id, const SceneLogicConfig* config)
{
    if (m_SceneLogicInfos.Contains(id)) {
        LogSystem::Error("SceneLogicInfoManager.AddSceneLogicInfo: id {0} is already in use, record not added", id);
        return nullptr;
    }
    std::unique_ptr<SceneLogicInfo> info;
    if (!m_UnusedSceneLogicInfos.empty()) {
        // The record recycled longest ago is reused first. Reset leaves the id, scene and row
        // alone, so those are set again before the record goes live.
        info = std::move(m_UnusedSceneLogicInfos.front());
        m_UnusedSceneLogicInfos.pop_front();
        info->Reset();
        info->InitId(id);
    } else {
        info = std::make_unique<SceneLogicInfo>(id);
    }
    info->SetSceneContext(m_SceneContext);
    info->SetSceneLogicConfig(config);
    // Taken before the move below, which leaves info empty.
    SceneLogicInfo* added = info.get();
    m_SceneLogicInfos.AddLast(id, std::move(info));
    return added;
}

void SceneLogicInfoManager::RemoveSceneLogicInfo(int id)
{
    std::unique_ptr<SceneLogicInfo>* slot = m_SceneLogicInfos.Find(id);
    if (!slot)
        return;
    // The record is moved out first, because Remove discards the dictionary's entry and slot must
    // not be used after it.
    std::unique_ptr<SceneLogicInfo> info = std::move(*slot);
    m_SceneLogicInfos.Remove(id);
    Recycle(std::move(info));
}

void SceneLogicInfoManager::ExecuteDelayAdd()
{
    for (std::unique_ptr<SceneLogicInfo>& info : m_DelayAdd) {
        if (!info)
            continue;
        const int id = info->GetId();
        if (std::unique_ptr<SceneLogicInfo>* present = m_SceneLogicInfos.Find(id)) {
            // The new record takes over the existing entry, and the old one goes to the pool. When
            // two waiting records share an id, the later one wins.
            std::unique_ptr<SceneLogicInfo> replaced = std::exchange(*present, std::move(info));
            Recycle(std::move(replaced));
        } else {
            m_SceneLogicInfos.AddLast(id, std::move(info));
        }
    }
    m_DelayAdd.clear();
}

void SceneLogicInfoManager::Reset()
{
    // Frees everything, pool included; nothing is recycled here. The scene context and the pool
    // size stay.
    m_SceneLogicInfos.Clear();
    m_DelayAdd.clear();
    m_UnusedSceneLogicInfos.clear();
}

void SceneLogicInfoManager::Recycle(std::unique_ptr<SceneLogicInfo> info)
{
    if (!info)
        return;
    info->SetSceneContext(nullptr);
    // With a pool size of 2 and two records already kept, a third is freed when this method
    // returns. A size of 0 keeps none.
    if (static_cast<int>(m_UnusedSceneLogicInfos.size()) < m_SceneLogicInfoPoolSize) {
        info->Reset();
        m_UnusedSceneLogicInfos.push_back(std::move(info));
    }
}
