#pragma once
// The host of the current scene's stories: a pool of instances per story id
// cloned from the shared story store, the running instances with the world
// as their context and one table of globals, and the messages the rest of
// the client sends them.  Init registers the client's story vocabulary.
// Logic thread only, except Init (launch, before the logic thread starts).

#include <cstdint>
#include <string>

#include "Client/Story/StoryRunnerCore.h"
#include "Common/Foundation/ObjectArray.h"

class ClientStorySystem final : public StoryRunnerCore {
public:
    static ClientStorySystem& Instance();

    // Registers the client's story commands, then its values.
    void Init();
    // Makes sure one idle instance of the story is pooled; silent on a miss.
    void PreloadStoryInstance(std::int32_t storyId);
    void StartStory(std::int32_t storyId);
    // Ends every running instance of the story.
    void StopStory(std::int32_t storyId);
    // Queues the message in every running instance (last started first).
    void SendMessage(const std::string& msgId, const ObjectArray& args);
    void SendMessage(const std::string& msgId, StoryArgsPtr args);
    // Forgets every pooled instance; running ones run to their end.
    void ClearStoryInstancePool() { ClearPool(); }

private:
    ClientStorySystem()
        : StoryRunnerCore("ClientStorySystem")
    { }
    std::unique_ptr<StoryInstance> LoadStoryInstance(std::int32_t storyId, bool logMiss) override;
};
