#include "Client/Story/StoryRunnerCore.h"

#include <exception>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "Common/Foundation/TimeUtility.h"

std::shared_ptr<StoryInstanceInfo> StoryRunnerCore::GetUnusedStoryInstanceInfoFromPool(std::int32_t storyId) const
{
    auto it = m_StoryInstancePool.find(storyId);
    if (it == m_StoryInstancePool.end())
        return nullptr;
    for (const auto& info : it->second) {
        if (!info->m_IsUsed)
            return info;
    }
    return nullptr;
}

void StoryRunnerCore::AddStoryInstanceInfoToPool(std::int32_t storyId, std::shared_ptr<StoryInstanceInfo> info)
{
    m_StoryInstancePool[storyId].push_back(std::move(info));
}

std::shared_ptr<StoryInstanceInfo> StoryRunnerCore::NewStoryInstance(std::int32_t storyId, bool logMiss)
{
    if (auto idle = GetUnusedStoryInstanceInfoFromPool(storyId)) {
        idle->m_IsUsed = true;
        return idle;
    }
    std::unique_ptr<StoryInstance> instance = LoadStoryInstance(storyId, logMiss);
    if (!instance)
        return nullptr;
    auto info = std::make_shared<StoryInstanceInfo>();
    info->m_StoryId = storyId;
    info->m_StoryInstance = std::move(instance);
    info->m_IsUsed = true;
    AddStoryInstanceInfoToPool(storyId, info);
    return info;
}

void StoryRunnerCore::RecycleStorylInstance(StoryInstanceInfo& info)
{
    info.m_StoryInstance->Reset();
    info.m_IsUsed = false;
}

bool StoryRunnerCore::StartStoryInstance(std::int32_t storyId)
{
    std::shared_ptr<StoryInstanceInfo> info = NewStoryInstance(storyId, true);
    if (!info)
        return false;
    m_StoryLogicInfos.push_back(info);
    StoryInstance& instance = *info->m_StoryInstance;
    instance.SetContext(&WorldSystem::Instance());
    instance.SetGlobalVariables(&m_GlobalVariables);
    instance.Start();
    LogSystem::Info("StartStory {0}", storyId);
    return true;
}

void StoryRunnerCore::Tick() { Tick(TimeUtility::GetLocalMilliseconds()); }

void StoryRunnerCore::Tick(std::int64_t curTime)
{
    // Backwards, so that entries can leave during the walk; a story started
    // by a command lands at the end and first ticks next time.
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;) {
        if (i >= m_StoryLogicInfos.size())
            continue;  // a command stopped stories after this one
        std::shared_ptr<StoryInstanceInfo> info = m_StoryLogicInfos[i];
        bool failed = false;
        try {
            info->m_StoryInstance->Tick(curTime);
        } catch (const std::exception& e) {
            failed = true;
            LogSystem::Error("{0}: story {1} stopped, it threw:{2}\n{3}", m_Name, info->m_StoryId, ExceptionMessage(e),
                             ExceptionStackTrace(e));
        }
        if (!info->m_IsUsed)
            continue;  // stopped (and removed) by its own command
        if (failed || info->m_StoryInstance->IsTerminated()) {
            RecycleStorylInstance(*info);
            // A command may have moved entries: remove this info wherever it is.
            for (std::size_t j = m_StoryLogicInfos.size(); j-- > 0;) {
                if (m_StoryLogicInfos[j] == info) {
                    m_StoryLogicInfos.erase(m_StoryLogicInfos.begin() + static_cast<std::ptrdiff_t>(j));
                    break;
                }
            }
        }
    }
}

void StoryRunnerCore::Reset()
{
    m_GlobalVariables.clear();
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;)
        RecycleStorylInstance(*m_StoryLogicInfos[i]);
    m_StoryLogicInfos.clear();
}

std::size_t StoryRunnerCore::RunningCount(std::int32_t storyId) const
{
    std::size_t n = 0;
    for (const auto& info : m_StoryLogicInfos)
        n += info->m_StoryId == storyId ? 1 : 0;
    return n;
}

std::size_t StoryRunnerCore::PooledCount(std::int32_t storyId) const
{
    auto it = m_StoryInstancePool.find(storyId);
    return it == m_StoryInstancePool.end() ? 0 : it->second.size();
}

std::vector<StoryInstance*> StoryRunnerCore::RunningInstances() const
{
    std::vector<StoryInstance*> out;
    out.reserve(m_StoryLogicInfos.size());
    for (const auto& info : m_StoryLogicInfos)
        out.push_back(info->m_StoryInstance.get());
    return out;
}
