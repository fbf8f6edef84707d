/*
 * Turns parsed script data into stored story prototypes and hands out copies of them. Both load
 * paths, file and text, parse without the lock and then meet in Load, which filters the
 * statements, builds an instance from each accepted one and stores it. Lookups compute the same
 * key with GenId, so a story is found only under the scene id it was loaded with.
 */
#include "StorySystem/StoryConfigManager.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/LogSystem.h"

StoryConfigManager& StoryConfigManager::Instance()
{
    static StoryConfigManager s_Instance;
    return s_Instance;
}

std::unique_ptr<StoryConfigManager> StoryConfigManager::NewInstance() { return std::make_unique<StoryConfigManager>(); }

// Story 7 of scene 3 gets 7 + 3 * 100 = 307. Keys of different scenes stay apart while story ids
// lie in 0 to 99. The sum is unsigned because signed overflow is undefined in C++.
std::int32_t StoryConfigManager::GenId(std::int32_t storyId, std::int32_t sceneId)
{
    const std::uint32_t key = static_cast<std::uint32_t>(storyId) + static_cast<std::uint32_t>(sceneId) * 100u;
    return static_cast<std::int32_t>(key);
}

void StoryConfigManager::LoadStory(const std::string& file, std::int32_t sceneId)
{
    if (file.empty())
        return;
    ScriptableData::ScriptableDataFile dataFile;
    // A file that cannot be read loads nothing, like one that does not
    // parse: raised, it would end the story command that asked for it.
    try {
        if (!dataFile.Load(file))
            return;
    } catch (const std::exception& e) {
        LogSystem::Error("LoadStory {0} failed: {1}", file, ExceptionMessage(e));
        return;
    }
    Load(dataFile, sceneId);
}

void StoryConfigManager::LoadStoryText(std::string_view text, std::int32_t sceneId)
{
    ScriptableData::ScriptableDataFile dataFile;
    if (!dataFile.LoadFromString(text, "story"))
        return;
    Load(dataFile, sceneId);
}

void StoryConfigManager::Load(const ScriptableData::ScriptableDataFile& dataFile, std::int32_t sceneId)
{
    // Held for the whole pass, so the check for a stored key and the insertion below cannot be
    // split by another loader.
    std::lock_guard lock(m_Lock);
    for (const auto& info : dataFile.ScriptableDatas()) {
        if (!info)
            continue;
        const std::string_view kind = info->GetId();
        if (kind != "story" && kind != "script")
            continue;
        const auto& call = info->First()->GetCall();
        if (!call || !call->HaveParam())
            continue;
        const std::string_view idText = call->GetParamId(0);
        const auto storyId = Converter::TryParseInt(idText);
        if (!storyId) {
            LogSystem::Error("ParseStory: the story id '{0}' of scene {1} is not a 32-bit integer, story skipped",
                             idText, sceneId);
            continue;
        }
        const std::int32_t key = GenId(*storyId, sceneId);
        // The first story under a key wins. Loading a changed script again has no effect until
        // Clear has emptied the table.
        if (m_StoryInstances.count(key) != 0)
            continue;
        try {
            auto instance = std::make_shared<StoryInstance>();
            instance->Init(*info);
            // Reached only when Init has not thrown, so a failed story leaves no entry behind.
            m_StoryInstances.emplace(key, std::move(instance));
            LogSystem::Info("ParseStory {0}", key);
        } catch (const std::exception& e) {
            LogSystem::Error("ParseStory {0} failed, story {1} of scene {2} is not loaded: {3}", key, *storyId, sceneId,
                             ExceptionMessage(e));
        }
    }
}

std::shared_ptr<const StoryInstance> StoryConfigManager::GetStoryInstanceResource(std::int32_t key) const
{
    std::lock_guard lock(m_Lock);
    auto it = m_StoryInstances.find(key);
    return it == m_StoryInstances.end() ? nullptr : it->second;
}

bool StoryConfigManager::ExistStory(std::int32_t storyId, std::int32_t sceneId) const
{
    return GetStoryInstanceResource(GenId(storyId, sceneId)) != nullptr;
}

std::unique_ptr<StoryInstance> StoryConfigManager::NewStoryInstance(std::int32_t storyId, std::int32_t sceneId) const
{
    // This shared pointer keeps the prototype alive through Clone even if Clear empties the table
    // meanwhile.
    auto prototype = GetStoryInstanceResource(GenId(storyId, sceneId));
    if (!prototype)
        return nullptr;
    return prototype->Clone();
}

void StoryConfigManager::Clear()
{
    std::lock_guard lock(m_Lock);
    m_StoryInstances.clear();
}
