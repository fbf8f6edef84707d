#pragma once
// What the scene story host and the GM runner share: a pool of story
// instances per story id, the list of running ones, and one table of global
// variables for all of them.  Logic thread only.
//
// A story whose command or value throws is contained: it is logged once
// with its id, that instance stops (recycled), and the tick goes on with
// the others.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "StorySystem/StoryInstance.h"

struct StoryInstanceInfo {
    std::int32_t m_StoryId = 0;
    std::unique_ptr<StoryInstance> m_StoryInstance;
    bool m_IsUsed = false;
    // Which start of the runner handed it out last; tells a tick's walk
    // that an entry it reached was started again after the walk began.
    std::uint64_t m_RunSerial = 0;
};

class StoryRunnerCore {
public:
    StoryRunnerCore(const StoryRunnerCore&) = delete;
    StoryRunnerCore& operator=(const StoryRunnerCore&) = delete;

    // Advances every running instance with the local millisecond clock,
    // from the last to the first; recycles the terminated ones.
    void Tick();
    void Tick(std::int64_t curTime);
    // Clears the globals and recycles every running instance.
    void Reset();

    std::size_t RunningCount() const { return m_StoryLogicInfos.size(); }
    std::size_t RunningCount(std::int32_t storyId) const;
    // Every info created since the pool was last cleared, running or idle.
    std::size_t PooledCount(std::int32_t storyId) const;
    StoryVariables& GlobalVariables() { return m_GlobalVariables; }
    // The running instances, in the order they started (tests, values).
    std::vector<StoryInstance*> RunningInstances() const;
    // The same, visited in that order without a list being made.
    template <class F>
    void ForEachRunning(F&& visit) const
    {
        for (const auto& info : m_StoryLogicInfos)
            visit(*info->m_StoryInstance);
    }
    // Whether the instance is one of this runner's running stories.
    bool IsRunning(const StoryInstance& instance) const;

protected:
    explicit StoryRunnerCore(const char* name)
        : m_Name(name)
    { }
    ~StoryRunnerCore() = default;

    // A new instance of the story from the runner's store, or null; logs
    // its miss when logMiss is set.
    virtual std::unique_ptr<StoryInstance> LoadStoryInstance(std::int32_t storyId, bool logMiss) = 0;

    std::shared_ptr<StoryInstanceInfo> NewStoryInstance(std::int32_t storyId, bool logMiss);
    void RecycleStorylInstance(StoryInstanceInfo& info);
    std::shared_ptr<StoryInstanceInfo> GetUnusedStoryInstanceInfoFromPool(std::int32_t storyId) const;
    void AddStoryInstanceInfoToPool(std::int32_t storyId, std::shared_ptr<StoryInstanceInfo> info);
    // Takes an instance (logged miss), appends it to the running list, sets
    // the world as context and the globals, starts it.  False when none.
    bool StartStoryInstance(std::int32_t storyId);
    void ClearPool() { m_StoryInstancePool.clear(); }

    StoryVariables m_GlobalVariables;
    std::vector<std::shared_ptr<StoryInstanceInfo>> m_StoryLogicInfos;
    std::unordered_map<std::int32_t, std::vector<std::shared_ptr<StoryInstanceInfo>>> m_StoryInstancePool;

private:
    struct TickEntry {
        std::shared_ptr<StoryInstanceInfo> Info;
        std::uint64_t RunSerial;
    };
    void RemoveRunning(const StoryInstanceInfo& info);

    const char* m_Name;
    std::uint64_t m_NextRunSerial = 0;
    // The running list as a tick found it (kept to reuse its storage).
    std::vector<TickEntry> m_TickWalk;
};
