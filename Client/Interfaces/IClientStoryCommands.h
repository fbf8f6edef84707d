#pragma once
// What start-up and the world call of the client's story host, its story
// commands and the GM commands.

#include <string>
#include <vector>

#include "Common/Foundation/ObjectArray.h"

class IClientStoryCommands {
public:
    virtual ~IClientStoryCommands() = default;
    // ClientStorySystem.Init, then ClientGmStorySystem.Init: registers the
    // client's story commands and values, then the GM commands.
    virtual void Init() = 0;

    // What the world asks of the client story host and the GM story runner
    // (logic thread).
    virtual void PreloadStoryInstance(int storyId) = 0;
    virtual void StartStory(int storyId) = 0;
    virtual void TickStories() = 0;
    virtual void TickGmStories() = 0;
    // Queues a story message in every running story.
    virtual void SendStoryMessage(const std::string& msgId, const ObjectArray& args) = 0;
    // Stops and recycles the running stories, clears their globals and the
    // instance pool (a scene change).
    virtual void ResetStories() = 0;
    // Empties the pool of idle story instances; running stories go on.
    virtual void ClearStoryInstancePool() = 0;
    // The ids of the running stories, one per running instance, into ids
    // (emptied first; its room is kept, so a caller that keeps the list
    // allocates nothing once it has held that many).
    virtual void RunningStoryIds(std::vector<int>& ids) const = 0;
    // The GM story runner: reset, load a file or a text, start a story.
    virtual void GmReset() = 0;
    virtual void GmLoadStory(const std::string& file) = 0;
    virtual void GmLoadStoryText(const std::string& text) = 0;
    virtual void GmStartStory(int storyId) = 0;

    static IClientStoryCommands& Null();
};

class NullClientStoryCommands : public IClientStoryCommands {
public:
    void Init() override { }
    void PreloadStoryInstance(int) override { }
    void StartStory(int) override { }
    void TickStories() override { }
    void TickGmStories() override { }
    void SendStoryMessage(const std::string&, const ObjectArray&) override { }
    void ResetStories() override { }
    void ClearStoryInstancePool() override { }
    void RunningStoryIds(std::vector<int>& ids) const override { ids.clear(); }
    void GmReset() override { }
    void GmLoadStory(const std::string&) override { }
    void GmLoadStoryText(const std::string&) override { }
    void GmStartStory(int) override { }
};

inline IClientStoryCommands& IClientStoryCommands::Null()
{
    static NullClientStoryCommands s_Null;
    return s_Null;
}
