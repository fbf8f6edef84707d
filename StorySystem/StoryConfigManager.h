#pragma once
// The store of loaded stories: one prototype per story and scene, under the
// key story id + scene id x 100, handed out as independent clones.  The
// scene loader fills it on the main thread while the runners clone from it
// on the logic thread; every access to the table holds the store's lock.
// Prototypes are complete before they enter the table and never change, so
// they are cloned after the lock is released.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ScriptableData/ScriptableDataFile.h"
#include "StorySystem/StoryInstance.h"

class StoryConfigManager {
public:
    static StoryConfigManager& Instance();
    static std::unique_ptr<StoryConfigManager> NewInstance();

    // Loads every story of a script file (or text) for a scene.  A story
    // whose key is stored already is skipped; a story that fails to load is
    // logged and left out, and the others still load.  Nothing is thrown.
    void LoadStory(const std::string& file, std::int32_t sceneId);
    void LoadStoryText(std::string_view text, std::int32_t sceneId);
    bool ExistStory(std::int32_t storyId, std::int32_t sceneId) const;
    // A clone ready for Start, or null when the story is not stored.
    std::unique_ptr<StoryInstance> NewStoryInstance(std::int32_t storyId, std::int32_t sceneId) const;
    void Clear();

    // In 32-bit signed arithmetic, wrapping.
    static std::int32_t GenId(std::int32_t storyId, std::int32_t sceneId);

    StoryConfigManager() = default;
    StoryConfigManager(const StoryConfigManager&) = delete;
    StoryConfigManager& operator=(const StoryConfigManager&) = delete;

private:
    std::shared_ptr<const StoryInstance> GetStoryInstanceResource(std::int32_t key) const;
    void Load(const ScriptableData::ScriptableDataFile& dataFile, std::int32_t sceneId);

    std::unordered_map<std::int32_t, std::shared_ptr<const StoryInstance>> m_StoryInstances;
    mutable std::mutex m_Lock;
};
