/*
 * Keeps story instances in a pool by story id and advances the running ones each tick. A start
 * takes an idle instance from the pool or loads a new one, stamps it with a fresh serial and
 * appends it to the running list. A tick walks a snapshot of that list, contains what a story
 * throws, and recycles stories that failed or terminated. Recycling resets an instance and marks
 * it idle but leaves it in the pool, so the pool holds running and idle infos alike and m_IsUsed
 * tells them apart.
 */
#include "Client/Story/StoryRunnerCore.h"

#include <algorithm>
#include <exception>

#include "Client/World/WorldSystem.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/ExceptionBoundary.h"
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
    // Reuse comes first, so logMiss matters only when a load is needed. If story 5 is started
    // twice at once, the pool ends up with two infos for it; once both are recycled, a third start
    // takes the first of them without loading.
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
    // Serials start at 1 and are not reset, so no two starts of this runner share one.
    info->m_RunSerial = ++m_NextRunSerial;
    // Listed before Start, so the instance already counts as running while Start executes.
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
    // The walk goes over the list as the tick found it, last first: commands
    // may stop, end or start stories, and an entry must neither tick twice
    // nor be skipped because others moved.  A story started during the tick
    // first ticks next time.
    m_TickWalk.clear();
    for (const auto& info : m_StoryLogicInfos)
        m_TickWalk.push_back({info, info->m_RunSerial});
    // The serial catches reuse within one tick. Say A runs with serial 1 and B with 2: B ticks
    // first, stops A and starts A's story again, which reuses the same info with serial 3. The
    // snapshot still says 1, so A waits for the next tick.
    for (std::size_t i = m_TickWalk.size(); i-- > 0;) {
        // The local pointer keeps the info alive even if a command empties the running list or the
        // pool during the tick.
        std::shared_ptr<StoryInstanceInfo> info = std::move(m_TickWalk[i].Info);
        if (!info->m_IsUsed || info->m_RunSerial != m_TickWalk[i].RunSerial)
            continue;  // stopped, or stopped and started again, by an earlier story of this tick
        bool failed = false;
        try {
            info->m_StoryInstance->Tick(curTime);
        } catch (const std::exception& e) {
            // Only a flag is set here, so a failed story leaves through the same recycling below
            // as a terminated one.
            failed = true;
            Boundary::LogCaught(e, "{0}: story {1} stopped, it threw:{2}\n{3}", m_Name, info->m_StoryId);
        }
        if (!info->m_IsUsed) {
            // Stopped (and removed) by its own command, which reset it with
            // its tick on the stack: reset it again now that the tick is over.
            info->m_StoryInstance->Reset();
            continue;
        }
        if (failed || info->m_StoryInstance->IsTerminated()) {
            RecycleStorylInstance(*info);
            RemoveRunning(*info);
        }
    }
    m_TickWalk.clear();
}

// Searches by address, because commands may have shifted positions since the snapshot was taken.
// An info that is no longer listed changes nothing.
void StoryRunnerCore::RemoveRunning(const StoryInstanceInfo& info)
{
    for (std::size_t j = m_StoryLogicInfos.size(); j-- > 0;) {
        if (m_StoryLogicInfos[j].get() == &info) {
            m_StoryLogicInfos.erase(m_StoryLogicInfos.begin() + static_cast<std::ptrdiff_t>(j));
            return;
        }
    }
}

// The pool is kept, so later starts can reuse these instances. When called during a tick, the walk
// skips the remaining entries, as they are no longer marked used.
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

bool StoryRunnerCore::IsRunning(const StoryInstance& instance) const
{
    // Compares addresses, not story ids, so another instance of the same story does not match.
    return std::any_of(m_StoryLogicInfos.begin(), m_StoryLogicInfos.end(),
                       [&](const auto& info) { return info->m_StoryInstance.get() == &instance; });
}
