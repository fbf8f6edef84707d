/*
 * Keeps GM scripts in a store of its own and clones story instances from it for the base runner.
 * Each load replaces the whole script, and LoadStoryInstance then serves starts from what was
 * loaded last.
 */
#include "Client/Story/ClientGmStorySystem.h"

#include "Client/Story/ClientStoryRegistration.h"
#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryConfigManager.h"

ClientGmStorySystem& ClientGmStorySystem::Instance()
{
    static ClientGmStorySystem s_Instance;
    return s_Instance;
}

ClientGmStorySystem::ClientGmStorySystem()
    : StoryRunnerCore("ClientGmStorySystem")
    , m_ConfigManager(StoryConfigManager::NewInstance())
{ }

void ClientGmStorySystem::Init() { RegisterGmCommands(); }

void ClientGmStorySystem::LoadStory(const std::string& file)
{
    // Pooled instances were cloned from the prototypes dropped next; if they stayed, a start could
    // reuse a story of the old script.
    ClearPool();
    m_ConfigManager->Clear();
    m_ConfigManager->LoadStory(file, 0);
}

void ClientGmStorySystem::LoadStoryText(const std::string& text)
{
    ClearPool();
    m_ConfigManager->Clear();
    m_ConfigManager->LoadStoryText(text, 0);
}

std::unique_ptr<StoryInstance> ClientGmStorySystem::LoadStoryInstance(std::int32_t storyId, bool logMiss)
{
    // Scene 0 must match the scene number that both loads pass.
    std::unique_ptr<StoryInstance> instance = m_ConfigManager->NewStoryInstance(storyId, 0);
    if (!instance && logMiss)
        LogSystem::Error("Can't load story config, story:{0} !", storyId);
    return instance;
}
