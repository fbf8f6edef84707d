#pragma once
// The story commands that reach the graphics side, the windows and the
// logic's named events.  Each finishes in the step in which it runs; what
// touches the engine is queued for the main thread through GfxSystem.
//
// On/off texts mean off only when they are exactly "false".

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "Common/Foundation/ObjectArray.h"
#include "StorySystem/AbstractStoryCommand.h"
#include "StorySystem/SimpleStoryCommandBase.h"
#include "StorySystem/StoryValue.h"

// The trailing argument holders of a command: every parameter from a start
// index on, whatever the call's count.
class StoryArgumentList {
public:
    void Load(const ScriptableData::CallData& callData, int start);
    void Evaluate(const StoryObject& iterator, const StoryArgsPtr& args);
    void Evaluate(StoryInstance& instance);
    // Always an array of the values, possibly empty.
    ObjectArray ToArgumentArray() const;
    // One value goes by itself; any other number as the array.
    std::any ToMessageArgument() const;

private:
    std::vector<StoryValue<>> m_Values;
};

// The common part of the three graphic-message commands: a target, a
// message name and its arguments; Derived::Send delivers them.
template <class Derived, class Target>
class GfxMessageCommandBase : public StoryCommandBase<Derived> {
protected:
    void Load(const ScriptableData::CallData& callData) override
    {
        if (callData.GetParamNum() >= 2) {
            m_Target.InitFromDsl(*callData.GetParam(0));
            m_Msg.InitFromDsl(*callData.GetParam(1));
        }
        m_Args.Load(callData, 2);
    }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_Target.Evaluate(iterator, args);
        m_Msg.Evaluate(iterator, args);
        m_Args.Evaluate(iterator, args);
    }
    void UpdateVariables(StoryInstance& instance) override
    {
        m_Target.Evaluate(instance);
        m_Msg.Evaluate(instance);
        m_Args.Evaluate(instance);
    }
    bool ExecCommand(StoryInstance&, std::int64_t) override
    {
        Derived::Send(m_Target.Value(), m_Msg.Value(), m_Args.ToMessageArgument());
        return false;
    }

private:
    StoryValue<Target> m_Target;
    StoryValue<std::string> m_Msg;
    StoryArgumentList m_Args;
};

// sendgfxmessage(object name, message, args...)
class SendGfxMessageCommand final : public GfxMessageCommandBase<SendGfxMessageCommand, std::string> {
public:
    static void Send(const std::string& objName, const std::string& msg, std::any arg);
};

// sendgfxmessagewithtag(tag, message, args...)
class SendGfxMessageWithTagCommand final : public GfxMessageCommandBase<SendGfxMessageWithTagCommand, std::string> {
public:
    static void Send(const std::string& objTag, const std::string& msg, std::any arg);
};

// sendgfxmessagebyid(object id, message, args...): to the scene object of
// the character's view; nothing without a view.
class SendGfxMessageByIdCommand final : public GfxMessageCommandBase<SendGfxMessageByIdCommand, std::int32_t> {
public:
    static void Send(std::int32_t objId, const std::string& msg, std::any arg);
};

// showui(on/off): "ShowUi" to the root object.
class ShowUiCommand final : public SimpleStoryCommandBase<ShowUiCommand, StoryValueParam<std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::string>& params, std::int64_t delta) override;
};

// showdlg(dialog id): "TriggerStory" to the root object.
class ShowDlgCommand final : public SimpleStoryCommandBase<ShowDlgCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t>& params, std::int64_t delta) override;
};

// startcountdown(seconds): "StartCountDown" to the root object.
class StartCountDownCommand final
    : public SimpleStoryCommandBase<StartCountDownCommand, StoryValueParam<std::int32_t>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::int32_t>& params, std::int64_t delta) override;
};

// showwall(object name, on/off): "OpenDoor" raises the air wall, "CloseDoor" lowers it.
class ShowWallCommand final
    : public SimpleStoryCommandBase<ShowWallCommand, StoryValueParam<std::string, std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::string, std::string>& params,
                     std::int64_t delta) override;
};

// The common part of publishgfxevent and publishlogicevent: event name,
// group and an argument array; Derived::Publish publishes them.
template <class Derived>
class PublishEventCommandBase : public StoryCommandBase<Derived> {
protected:
    void Load(const ScriptableData::CallData& callData) override
    {
        if (callData.GetParamNum() >= 2) {
            m_EventName.InitFromDsl(*callData.GetParam(0));
            m_Group.InitFromDsl(*callData.GetParam(1));
        }
        m_Args.Load(callData, 2);
    }
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override
    {
        m_EventName.Evaluate(iterator, args);
        m_Group.Evaluate(iterator, args);
        m_Args.Evaluate(iterator, args);
    }
    void UpdateVariables(StoryInstance& instance) override
    {
        m_EventName.Evaluate(instance);
        m_Group.Evaluate(instance);
        m_Args.Evaluate(instance);
    }
    bool ExecCommand(StoryInstance& instance, std::int64_t) override
    {
        Derived::Publish(instance, m_EventName.Value(), m_Group.Value(), m_Args.ToArgumentArray());
        return false;
    }

private:
    StoryValue<std::string> m_EventName;
    StoryValue<std::string> m_Group;
    StoryArgumentList m_Args;
};

// publishgfxevent(event, group, args...): on the graphics channel, queued
// to the main thread.
class PublishGfxEventCommand final : public PublishEventCommandBase<PublishGfxEventCommand> {
public:
    static void Publish(StoryInstance& instance, const std::string& evt, const std::string& group, ObjectArray args);
};

// publishlogicevent(event, group, args...): on the logic channel, at once.
class PublishLogicEventCommand final : public PublishEventCommandBase<PublishLogicEventCommand> {
public:
    static void Publish(StoryInstance& instance, const std::string& evt, const std::string& group, ObjectArray args);
};

// publishfilterevent(event, group, argument array): on the logic channel;
// the third value is the argument array when it is one, otherwise the
// event goes without arguments.
class PublishFilterEventCommand final : public StoryCommandBase<PublishFilterEventCommand> {
protected:
    void Load(const ScriptableData::CallData& callData) override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;

private:
    StoryValue<std::string> m_EventName;
    StoryValue<std::string> m_Group;
    StoryValue<> m_Args;
};

// stopcountdown(): "ge_stop_countdown" in group "ui" on the graphics channel.
class StopCountDownCommand final : public SimpleStoryCommandBase<StopCountDownCommand, StoryValueParam<>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<>& params, std::int64_t delta) override;
};

// lockframe(time scale): the engine's time scale.
class LockFrameCommand final : public SimpleStoryCommandBase<LockFrameCommand, StoryValueParam<float>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<float>& params, std::int64_t delta) override;
};

// enableinput(on/off): the player's move and turn input.
class EnableInputCommand final : public SimpleStoryCommandBase<EnableInputCommand, StoryValueParam<std::string>> {
protected:
    bool ExecCommand(StoryInstance& instance, StoryValueParam<std::string>& params, std::int64_t delta) override;
};

// highlightprompt(object id, text id, args...): the text-table prompt, only
// while there is a player self; the object id is not used.
class HighlightPromptCommand final : public StoryCommandBase<HighlightPromptCommand> {
protected:
    void Load(const ScriptableData::CallData& callData) override;
    void UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args) override;
    void UpdateVariables(StoryInstance& instance) override;
    bool ExecCommand(StoryInstance& instance, std::int64_t delta) override;

private:
    StoryValue<std::int32_t> m_ObjId;
    StoryValue<std::int32_t> m_DictId;
    StoryArgumentList m_DictArgs;
};

// setblockedshader(colour 1, power 1, cut 1, colour 2, power 2, cut 2):
// the rim sets for friends and for the others.
using BlockedShaderParams = StoryValueParam<std::uint32_t, float, float, std::uint32_t, float, float>;
class SetBlockedShaderCommand final : public SimpleStoryCommandBase<SetBlockedShaderCommand, BlockedShaderParams> {
protected:
    bool ExecCommand(StoryInstance& instance, BlockedShaderParams& params, std::int64_t delta) override;
};

// updatecoefficient(...): reads nothing and does nothing.
class UpdateCoefficientCommand final : public SimpleStoryCommandBase<UpdateCoefficientCommand, StoryValueParam<>> { };
