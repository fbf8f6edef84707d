#pragma once
// The story host and the GM runner behind the one interface that start-up
// and the world call.

#include "Client/Interfaces/IClientStoryCommands.h"

class ClientStoryCommands final : public IClientStoryCommands {
public:
    static ClientStoryCommands& Instance();

    void Init() override;
    void PreloadStoryInstance(int storyId) override;
    void StartStory(int storyId) override;
    void TickStories() override;
    void TickGmStories() override;
    void SendStoryMessage(const std::string& msgId, const ObjectArray& args) override;
    void ResetStories() override;
    void ClearStoryInstancePool() override;
    void RunningStoryIds(std::vector<int>& ids) const override;
    void GmReset() override;
    void GmLoadStory(const std::string& file) override;
    void GmLoadStoryText(const std::string& text) override;
    void GmStartStory(int storyId) override;
};
