/*
 * Forwards each call to one of two runners, the scene's story system or the GM one, and holds no
 * state itself. Init has to run before stories are started, because it registers the vocabulary
 * their scripts use. The two runners are ticked and reset separately, so a scene change here
 * leaves GM stories alone.
 */
#include "Client/Story/ClientStoryCommands.h"

#include "Client/Story/ClientGmStorySystem.h"
#include "Client/Story/ClientStorySystem.h"

ClientStoryCommands& ClientStoryCommands::Instance()
{
    static ClientStoryCommands s_Instance;
    return s_Instance;
}

void ClientStoryCommands::Init()
{
    ClientStorySystem::Instance().Init();
    ClientGmStorySystem::Instance().Init();
}

void ClientStoryCommands::PreloadStoryInstance(int storyId)
{
    ClientStorySystem::Instance().PreloadStoryInstance(storyId);
}
void ClientStoryCommands::StartStory(int storyId) { ClientStorySystem::Instance().StartStory(storyId); }
void ClientStoryCommands::TickStories() { ClientStorySystem::Instance().Tick(); }
void ClientStoryCommands::TickGmStories() { ClientGmStorySystem::Instance().Tick(); }
void ClientStoryCommands::SendStoryMessage(const std::string& msgId, const ObjectArray& args)
{
    ClientStorySystem::Instance().SendMessage(msgId, args);
}
void ClientStoryCommands::ResetStories()
{
    // A scene change: the next scene's stories are cloned from its own prototypes.
    ClientStorySystem::Instance().Reset();
    // Follows Reset, so that an instance handed back to the pool during the reset would be
    // forgotten too.
    ClientStorySystem::Instance().ClearStoryInstancePool();
}
void ClientStoryCommands::ClearStoryInstancePool() { ClientStorySystem::Instance().ClearStoryInstancePool(); }
// Old contents of ids are dropped first. Each running instance adds one entry, so a story running
// twice is listed twice.
void ClientStoryCommands::RunningStoryIds(std::vector<int>& ids) const
{
    ids.clear();
    ClientStorySystem::Instance().ForEachRunning(
        [&ids](const StoryInstance& instance) { ids.push_back(instance.GetStoryId()); });
}
// Does not empty the GM script store; the two load calls do that.
void ClientStoryCommands::GmReset() { ClientGmStorySystem::Instance().Reset(); }
void ClientStoryCommands::GmLoadStory(const std::string& file) { ClientGmStorySystem::Instance().LoadStory(file); }
void ClientStoryCommands::GmLoadStoryText(const std::string& text)
{
    ClientGmStorySystem::Instance().LoadStoryText(text);
}
void ClientStoryCommands::GmStartStory(int storyId) { ClientGmStorySystem::Instance().StartStory(storyId); }
