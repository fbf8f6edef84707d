/*
 * Carries out story commands by turning script parameters into messages to scene objects, events
 * on the graphics or logic channel, or direct calls on the world, the animation and the player
 * control. Load binds parameters from the parsed call, the two evaluation steps refresh their
 * values, and ExecCommand reads the results; commands with a fixed parameter list receive them
 * ready in a StoryValueParam. Both commands that publish on the logic channel pass the same
 * permission check first. RegisterUiCommands ties each class to its script keyword.
 */
#include "Client/Story/UiCommands.h"

#include <memory>
#include <utility>

#include "Client/Story/ClientStoryRegistration.h"
#include "Client/Story/StoryArgs.h"
#include "Client/Views/Control/PlayerControl.h"
#include "Client/Views/EntityManager.h"
#include "Client/World/WorldSystem.h"
#include "Common/Foundation/GlobalVariables.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "StorySystem/StoryCommandManager.h"
#include "StorySystem/StoryInstance.h"

namespace {

// Receives the window messages ShowUi, TriggerStory and StartCountDown; the name must match the
// scene object's.
const std::string c_RootObject = "GfxGameRoot";

// The comparison is exact, so "False", "0" and an empty text all mean on.
bool IsOn(const std::string& text) { return text != "false"; }

// The GM requests: out of reach of every story, GM scripts included, unless
// debugging, as they grant what only a GM may do.  Other events, lobby
// requests included, are the stories' to publish: a scene story comes only
// from the application's own scene bundle (or the editor's data folder),
// never from the resource update.
bool IsGmRequest(const std::string& evt, const std::string& group)
{
    // Group and name must both match, case included; the same name in another group is not a GM
    // request.
    return group == "game" && (evt == "ge_execcommand" || evt == "ge_execscript");
}

// False (and one log line) when the story may not publish this event.
bool MayPublishOnLogicChannel(const StoryInstance& instance, const char* keyword, const std::string& evt,
                              const std::string& group)
{
    // Debug mode lets everything through, GM requests included. On a refusal the callers skip only
    // the publishing: the command still finishes and the story goes on.
    if (GlobalVariables::Instance().IsDebug() || !IsGmRequest(evt, group))
        return true;
    LogSystem::Error("{0}: a story may not publish {1} in group {2} outside debug mode (story {3})", keyword, evt,
                     group, instance.GetStoryId());
    return false;
}

}  // namespace

// Clearing first keeps a second Load from adding to the values of the first. With start 2, a call
// of five parameters gives three values, and a call of one or two gives none.
void StoryArgumentList::Load(const ScriptableData::CallData& callData, int start)
{
    const int num = callData.GetParamNum();
    m_Values.clear();
    for (int i = start; i < num; ++i)
        m_Values.emplace_back().InitFromDsl(*callData.GetParam(i));
}

// Refreshes the values from the iterator and the call's arguments; the overload below does so from
// the instance. Both must cover every holder, or the conversions further down would read stale
// values.
void StoryArgumentList::Evaluate(const StoryObject& iterator, const StoryArgsPtr& args)
{
    for (auto& value : m_Values)
        value.Evaluate(iterator, args);
}

void StoryArgumentList::Evaluate(StoryInstance& instance)
{
    for (auto& value : m_Values)
        value.Evaluate(instance);
}

// Keeps the script's parameter order, so receivers can read arguments by position.
ObjectArray StoryArgumentList::ToArgumentArray() const
{
    ObjectArray args;
    args.reserve(m_Values.size());
    for (const auto& value : m_Values)
        args.push_back(ToAny(value.Value()));
    return args;
}

// The receiver sees a different type depending on the count: one parameter arrives as the bare
// value, none as an empty array, two as an array of two. A handler that expects an array must
// therefore not be sent exactly one value.
std::any StoryArgumentList::ToMessageArgument() const
{
    if (m_Values.size() == 1)
        return ToAny(m_Values.front().Value());
    return ToArgumentArray();
}

// Called statically by the shared base's ExecCommand, which has already packed the arguments; the
// overloads of Send differ only in how they find the receiver.
void SendGfxMessageCommand::Send(const std::string& objName, const std::string& msg, std::any arg)
{
    GfxSystem::Instance().Objects().SendMessage(objName, msg, std::move(arg));
}

void SendGfxMessageWithTagCommand::Send(const std::string& objTag, const std::string& msg, std::any arg)
{
    GfxSystem::Instance().Objects().SendMessageWithTag(objTag, msg, std::move(arg));
}

void SendGfxMessageByIdCommand::Send(std::int32_t objId, const std::string& msg, std::any arg)
{
    // The view is looked up each time the command runs, so the id may belong to a character whose
    // view was created after the story was loaded.
    if (CharacterView* view = EntityManager::Instance().GetCharacterViewById(objId))
        GfxSystem::Instance().Objects().SendMessage(view->Actor(), msg, std::move(arg));
}

bool ShowUiCommand::ExecCommand(StoryInstance&, StoryValueParam<std::string>& params, std::int64_t)
{
    // The text is turned into a bool here, so the receiver gets true or false and not the script's
    // word.
    GfxSystem::Instance().Objects().SendMessage(c_RootObject, "ShowUi", IsOn(params.Param1Value()));
    return false;
}

bool ShowDlgCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    const std::int32_t dlgId = params.Param1Value();
    GfxSystem::Instance().Objects().SendMessage(c_RootObject, "TriggerStory", dlgId);
    LogSystem::Info("showdlg {0}", dlgId);
    return false;
}

bool StartCountDownCommand::ExecCommand(StoryInstance&, StoryValueParam<std::int32_t>& params, std::int64_t)
{
    GfxSystem::Instance().Objects().SendMessage(c_RootObject, "StartCountDown", params.Param1Value());
    return false;
}

bool ShowWallCommand::ExecCommand(StoryInstance&, StoryValueParam<std::string, std::string>& params, std::int64_t)
{
    // Goes to the named object itself, not to the root object. The wording runs opposite to what
    // one may expect: on sends OpenDoor, which puts the wall up. The empty any means the message
    // has no argument.
    GfxSystem::Instance().Objects().SendMessage(params.Param1Value(),
                                                IsOn(params.Param2Value()) ? "OpenDoor" : "CloseDoor", std::any());
    return false;
}

void PublishGfxEventCommand::Publish(StoryInstance&, const std::string& evt, const std::string& group, ObjectArray args)
{
    GfxSystem::PublishGfxEvent(evt, group, std::move(args));
}

void PublishLogicEventCommand::Publish(StoryInstance& instance, const std::string& evt, const std::string& group,
                                       ObjectArray args)
{
    // The check comes before Publish because this channel delivers at once; there is no later
    // point at which the event could be held back.
    if (MayPublishOnLogicChannel(instance, "publishlogicevent", evt, group))
        GfxSystem::EventChannelForLogic().Publish(evt, group, args);
}

void PublishFilterEventCommand::Load(const ScriptableData::CallData& callData)
{
    // All three parameters are needed: with fewer, none of the holders is bound. The other
    // publishing commands need only two, as their arguments are optional trailing parameters.
    if (callData.GetParamNum() < 3)
        return;
    m_EventName.InitFromDsl(*callData.GetParam(0));
    m_Group.InitFromDsl(*callData.GetParam(1));
    m_Args.InitFromDsl(*callData.GetParam(2));
}

void PublishFilterEventCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_EventName.Evaluate(iterator, args);
    m_Group.Evaluate(iterator, args);
    m_Args.Evaluate(iterator, args);
}

void PublishFilterEventCommand::UpdateVariables(StoryInstance& instance)
{
    m_EventName.Evaluate(instance);
    m_Group.Evaluate(instance);
    m_Args.Evaluate(instance);
}

bool PublishFilterEventCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    const std::string& evt = m_EventName.Value();
    const std::string& group = m_Group.Value();
    if (!MayPublishOnLogicChannel(instance, "publishfilterevent", evt, group))
        return false;
    // An argument array reaches a story as a host object holding the array;
    // a story list is no argument array.
    const StoryObject& value = m_Args.Value();
    // Stays null unless the value is a handle that holds exactly an ObjectArray; the pointer form
    // of any_cast returns null on another type instead of throwing. A handle with an array of two
    // publishes two arguments, while the plain number 7 publishes none.
    const ObjectArray* array = nullptr;
    if (value.Kind() == StoryObjectKind::Handle && value.AsHandle())
        array = std::any_cast<ObjectArray>(value.AsHandle().get());
    // The conditional yields a copy of the array, so the channel does not work on the one the
    // story's value holds.
    GfxSystem::EventChannelForLogic().Publish(evt, group, array ? *array : ObjectArray{});
    return false;
}

bool StopCountDownCommand::ExecCommand(StoryInstance&, StoryValueParam<>&, std::int64_t)
{
    GfxSystem::PublishGfxEvent(GfxTopics::GeStopCountdown);
    return false;
}

bool LockFrameCommand::ExecCommand(StoryInstance&, StoryValueParam<float>& params, std::int64_t)
{
    GfxSystem::Instance().Animation().SetTimeScale(params.Param1Value());
    return false;
}

bool EnableInputCommand::ExecCommand(StoryInstance&, StoryValueParam<std::string>& params, std::int64_t)
{
    // One flag drives both switches, so this command leaves moving and turning either both on or
    // both off.
    const bool enable = IsOn(params.Param1Value());
    PlayerControl::Instance().SetEnableMoveInput(enable);
    PlayerControl::Instance().SetEnableRotateInput(enable);
    return false;
}

void HighlightPromptCommand::Load(const ScriptableData::CallData& callData)
{
    // The object id is bound although ExecCommand ignores it, as it holds the first position in
    // the script call. With fewer than two parameters both ids stay unbound and the list, which
    // starts at index 2, is empty.
    if (callData.GetParamNum() >= 2) {
        m_ObjId.InitFromDsl(*callData.GetParam(0));
        m_DictId.InitFromDsl(*callData.GetParam(1));
    }
    m_DictArgs.Load(callData, 2);
}

void HighlightPromptCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_ObjId.Evaluate(iterator, args);
    m_DictId.Evaluate(iterator, args);
    m_DictArgs.Evaluate(iterator, args);
}

void HighlightPromptCommand::UpdateVariables(StoryInstance& instance)
{
    m_ObjId.Evaluate(instance);
    m_DictId.Evaluate(instance);
    m_DictArgs.Evaluate(instance);
}

bool HighlightPromptCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    WorldSystem& world = WorldSystem::Instance();
    // Without a player self the prompt is dropped, not kept for later, and the argument array is
    // not built.
    if (world.Characters().GetPlayerSelf() != nullptr)
        world.Characters().HighlightPrompt(m_DictId.Value(), m_DictArgs.ToArgumentArray());
    return false;
}

bool SetBlockedShaderCommand::ExecCommand(StoryInstance&, BlockedShaderParams& params, std::int64_t)
{
    // Parameters 1 to 3 are the colour, power and cut of the first set, 4 to 6 those of the
    // second. Swapping the sets would still compile, since their types are the same.
    WorldSystem::Instance().Characters().SetBlockedShader(params.Param1Value(), params.Param2Value(),
                                                          params.Param3Value(), params.Param4Value(),
                                                          params.Param5Value(), params.Param6Value());
    return false;
}

// The keywords are what scripts write, so changing one breaks the stories that use it. Keyword and
// class are paired only here; a new command in this group needs its own line.
void RegisterUiCommands()
{
    // The command does nothing, but its registration keeps the keyword known to scripts that call
    // it.
    RegisterStoryCommand<UpdateCoefficientCommand>("updatecoefficient");
    RegisterStoryCommand<SetBlockedShaderCommand>("setblockedshader");
    RegisterStoryCommand<LockFrameCommand>("lockframe");
    RegisterStoryCommand<EnableInputCommand>("enableinput");
    RegisterStoryCommand<ShowUiCommand>("showui");
    RegisterStoryCommand<ShowWallCommand>("showwall");
    RegisterStoryCommand<ShowDlgCommand>("showdlg");
    RegisterStoryCommand<StartCountDownCommand>("startcountdown");
    RegisterStoryCommand<HighlightPromptCommand>("highlightprompt");
    RegisterStoryCommand<PublishFilterEventCommand>("publishfilterevent");
    RegisterStoryCommand<PublishLogicEventCommand>("publishlogicevent");
    RegisterStoryCommand<PublishGfxEventCommand>("publishgfxevent");
    RegisterStoryCommand<SendGfxMessageCommand>("sendgfxmessage");
    RegisterStoryCommand<SendGfxMessageWithTagCommand>("sendgfxmessagewithtag");
    RegisterStoryCommand<SendGfxMessageByIdCommand>("sendgfxmessagebyid");
    RegisterStoryCommand<StopCountDownCommand>("stopcountdown");
}
