/*
 * Runs the stories of the current scene. LoadStoryInstance supplies the base runner with instances
 * cloned for the scene the world is in, and preloading and starting both build on that runner.
 * Stopping and messaging walk the shared running list from its end, checking the index again as
 * they go because the list may shrink under them.
 */
#include "Client/Story/ClientStorySystem.h"

#include <utility>

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Story/StoryArgs.h"
#include "Client/World/WorldSystem.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryConfigManager.h"

ClientStorySystem& ClientStorySystem::Instance()
{
    static ClientStorySystem s_Instance;
    return s_Instance;
}

void ClientStorySystem::Init()
{
    RegisterStoryFlowCommands();
    RegisterSceneLogicControlCommands();
    RegisterUiCommands();
    RegisterCameraCommands();
    RegisterNpcCommands();
    RegisterAiSwitchCommands();
    RegisterAttributeCommands();
    RegisterObjCommands();
    RegisterPlayerselfCommands();
    RegisterClientStoryValues();
}

std::unique_ptr<StoryInstance> ClientStorySystem::LoadStoryInstance(std::int32_t storyId, bool logMiss)
{
    // The scene is read at load time, so the same story id can give another story after a scene
    // change. That is why pooled instances must not outlive their scene.
    const std::int32_t sceneId = WorldSystem::Instance().Scenes().GetCurSceneId();
    if (SceneConfigProvider::Instance().GetSceneConfigById(sceneId) == nullptr) {
        if (logMiss)
            LogSystem::Error("Can't find story config, story:{0} scene:{1} !", storyId, sceneId);
        return nullptr;
    }
    std::unique_ptr<StoryInstance> instance = StoryConfigManager::Instance().NewStoryInstance(storyId, sceneId);
    if (!instance && logMiss)
        LogSystem::Error("Can't load story config, story:{0} scene:{1} !", storyId, sceneId);
    return instance;
}

void ClientStorySystem::PreloadStoryInstance(std::int32_t storyId)
{
    // Taking an instance and handing it straight back leaves it idle in the pool, ready for a
    // later start.
    if (std::shared_ptr<StoryInstanceInfo> info = NewStoryInstance(storyId, false))
        RecycleStorylInstance(*info);
}

void ClientStorySystem::StartStory(std::int32_t storyId) { StartStoryInstance(storyId); }

void ClientStorySystem::StopStory(std::int32_t storyId)
{
    // Going backwards keeps the unvisited indexes valid after an erase: with three entries i is 2,
    // 1, 0, and erasing entry 1 moves just entry 2, already visited.
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;) {
        if (i >= m_StoryLogicInfos.size() || m_StoryLogicInfos[i]->m_StoryId != storyId)
            continue;
        // This copy keeps the entry alive once the erase drops the list's own pointer.
        std::shared_ptr<StoryInstanceInfo> info = m_StoryLogicInfos[i];
        m_StoryLogicInfos.erase(m_StoryLogicInfos.begin() + static_cast<std::ptrdiff_t>(i));
        RecycleStorylInstance(*info);
    }
}

void ClientStorySystem::SendMessage(const std::string& msgId, const ObjectArray& args)
{
    // Converted once; all running instances then receive the same argument list.
    SendMessage(msgId, ToStoryArgs(args));
}

void ClientStorySystem::SendMessage(const std::string& msgId, StoryArgsPtr args)
{
    for (std::size_t i = m_StoryLogicInfos.size(); i-- > 0;) {
        if (i < m_StoryLogicInfos.size())
            m_StoryLogicInfos[i]->m_StoryInstance->SendMessage(msgId, args);
    }
}
