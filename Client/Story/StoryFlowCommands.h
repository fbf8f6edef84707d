#pragma once
// The story commands that steer the flow of the scene's stories, the scene
// and the lobby connection.  Each does its whole work in the tick it runs.

#include <cstdint>
#include <string>
#include <vector>

#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/StoryValue.h"

// startstory(story id): starts a client story of the current scene.
class StartStoryCommand final : public StoryCommandBase<StartStoryCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_StoryId;
};

// stopstory(story id): ends every running instance of the client story.
class StopStoryCommand final : public StoryCommandBase<StopStoryCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_StoryId;
};

// firemessage(message id, argument...): a message to every running client story.
class FireMessageCommand final : public StoryCommandBase<FireMessageCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::string> m_MsgId;
    std::vector<StoryValue<>> m_MsgArgs;
};

// missioncompleted(main scene id): at the world's next tick, "ge_stage_clear" to the lobby.
class MissionCompletedCommand final : public StoryCommandBase<MissionCompletedCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_MainSceneId;
};

// changescene(main scene id): at the world's next tick; below 1, the role's city.
class ChangeSceneCommand final : public StoryCommandBase<ChangeSceneCommand> {
protected:
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
    void Load(const ScriptableData::CallData& callData) override;

private:
    StoryValue<std::int32_t> m_MainSceneId;
};

// reconnectlobby(): opens the lobby connection unless open; shows the reconnect hint.
class ReconnectLobbyCommand final : public StoryCommandBase<ReconnectLobbyCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};

// disconnectlobby(): closes an open lobby connection.
class DisconnectLobbyCommand final : public StoryCommandBase<DisconnectLobbyCommand> {
protected:
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;
};
