/*
 * Implements the commands that steer the flow of the game: starting and stopping stories, sending
 * story messages, ending a mission, changing scene and handling the lobby connection. Load takes
 * the parameters from the script call, the two update passes evaluate them, and ExecCommand then
 * reads the results, so it relies on those steps having run. Each command returns false and is
 * done in its tick. The mission and scene commands only queue their effect with WorldSystem.
 */
#include "Client/Story/StoryFlowCommands.h"

#include <memory>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyNetworkSystem.h"
#include "Client/Lobby/RoleInfo.h"
#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Story/ClientStorySystem.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StorySystem/StoryCommandManager.h"

namespace {

// The one-parameter commands load it only when the call has one.
void LoadFirst(StoryValue<std::int32_t>& holder, const ScriptableData::CallData& callData)
{
    // Without this check a call with no parameters would ask for a parameter 0 that isn't there;
    // the holder is left as it was.
    if (callData.GetParamNum() > 0)
        holder.InitFromDsl(*callData.GetParam(0));
}

}  // namespace

void StartStoryCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    // Evaluates against the iterator and the arguments of the call; UpdateVariables does the same
    // against the instance's variables. A value missing from either pass could stay unresolved
    // there.
    m_StoryId.Evaluate(iterator, args);
}
void StartStoryCommand::UpdateVariables(StoryInstance& instance) { m_StoryId.Evaluate(instance); }
void StartStoryCommand::Load(const ScriptableData::CallData& callData) { LoadFirst(m_StoryId, callData); }
bool StartStoryCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    ClientStorySystem::Instance().StartStory(m_StoryId.Value());
    return false;
}

void StopStoryCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_StoryId.Evaluate(iterator, args);
}
void StopStoryCommand::UpdateVariables(StoryInstance& instance) { m_StoryId.Evaluate(instance); }
void StopStoryCommand::Load(const ScriptableData::CallData& callData) { LoadFirst(m_StoryId, callData); }
bool StopStoryCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    ClientStorySystem::Instance().StopStory(m_StoryId.Value());
    return false;
}

void FireMessageCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_MsgId.Evaluate(iterator, args);
    // The message arguments are evaluated in the same passes as the id, so both belong to the same
    // iteration when the message goes out.
    for (StoryValue<>& arg : m_MsgArgs)
        arg.Evaluate(iterator, args);
}
void FireMessageCommand::UpdateVariables(StoryInstance& instance)
{
    m_MsgId.Evaluate(instance);
    for (StoryValue<>& arg : m_MsgArgs)
        arg.Evaluate(instance);
}
void FireMessageCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Leaves m_MsgId unset, which ExecCommand tests before it sends. It also keeps num - 1 below
    // from going negative and turning into a huge size.
    if (num < 1)
        return;
    m_MsgId.InitFromDsl(*callData.GetParam(0));
    // The first parameter is the id, so the rest move down by one: firemessage("open", 5, 6) has
    // num 3, makes two slots, and puts parameter 1 in slot 0 and parameter 2 in slot 1.
    m_MsgArgs.resize(static_cast<std::size_t>(num - 1));
    for (int i = 1; i < num; ++i)
        m_MsgArgs[static_cast<std::size_t>(i - 1)].InitFromDsl(*callData.GetParam(i));
}
bool FireMessageCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    if (!m_MsgId.HaveValue())
        return false;
    // A fresh list is built on each run and moved into the message, so m_MsgArgs stays intact and
    // the command can run again.
    ObjectList args;
    args.reserve(m_MsgArgs.size());
    for (const StoryValue<>& arg : m_MsgArgs)
        args.push_back(arg.Value());
    ClientStorySystem::Instance().SendMessage(m_MsgId.Value(), MakeStoryArgs(std::move(args)));
    return false;
}

void MissionCompletedCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_MainSceneId.Evaluate(iterator, args);
}
void MissionCompletedCommand::UpdateVariables(StoryInstance& instance) { m_MainSceneId.Evaluate(instance); }
void MissionCompletedCommand::Load(const ScriptableData::CallData& callData) { LoadFirst(m_MainSceneId, callData); }
bool MissionCompletedCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    LogSystem::Info("missioncompleted");
    // Copied to a local so that the queued action carries its own id and needs neither this
    // command nor its current value when it runs.
    const std::int32_t sceneId = m_MainSceneId.Value();
    WorldSystem::Instance().QueueAction(
        MyAction<>([sceneId] { GfxSystem::EventChannelForLogic().Publish(LogicTopics::GeStageClear, sceneId); }));
    return false;
}

void ChangeSceneCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_MainSceneId.Evaluate(iterator, args);
}
void ChangeSceneCommand::UpdateVariables(StoryInstance& instance) { m_MainSceneId.Evaluate(instance); }
void ChangeSceneCommand::Load(const ScriptableData::CallData& callData) { LoadFirst(m_MainSceneId, callData); }
bool ChangeSceneCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    std::int32_t sceneId = m_MainSceneId.Value();
    // An id below 1 means the current role's city: changescene(0) goes to m_CitySceneId,
    // changescene(3) to scene 3. With no role there is no city to go to, and nothing is queued.
    if (sceneId < 1) {
        const RoleInfo* role = LobbyClient::Instance().CurrentRole();
        if (role == nullptr)
            return false;
        sceneId = role->m_CitySceneId;
    }
    // The final id is captured by value, so a later change of role doesn't alter where this action
    // leads.
    WorldSystem::Instance().QueueAction(MyAction<>([sceneId] { WorldSystem::Instance().Scenes().ChangeScene(sceneId); }));
    return false;
}

bool ReconnectLobbyCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    LobbyNetworkSystem::Instance().ConnectIfNotOpen();
    // The hint is published on every run, whether or not the connection was already open.
    GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, true);
    return false;
}

bool DisconnectLobbyCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    LobbyNetworkSystem::Instance().Disconnect();
    return false;
}

void RegisterStoryFlowCommands()
{
    // These texts are the keywords scripts call, and each ties one to its command class; a new
    // command can't be used from a script until it has its line here.
    RegisterStoryCommand<StartStoryCommand>("startstory");
    RegisterStoryCommand<StopStoryCommand>("stopstory");
    RegisterStoryCommand<FireMessageCommand>("firemessage");
    RegisterStoryCommand<MissionCompletedCommand>("missioncompleted");
    RegisterStoryCommand<ChangeSceneCommand>("changescene");
    RegisterStoryCommand<ReconnectLobbyCommand>("reconnectlobby");
    RegisterStoryCommand<DisconnectLobbyCommand>("disconnectlobby");
}
