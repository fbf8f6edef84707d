/*
 * Sends and clears messages, marks the story terminated and writes log lines, each within a single
 * step. Loading binds a value holder to each script parameter, preparation evaluates the holders
 * against the iterator and arguments, and the step evaluates them against the instance before
 * ExecCommand reads the results. A message id that is null raises an ArgumentException instead of
 * being used as text.
 */
#include "StorySystem/CommonCommands/MessageCommands.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryFormat.h"
#include "StorySystem/StoryInstance.h"

namespace {

void EvaluateAll(std::vector<StoryValue<>>& values, const StoryObject& iterator, const StoryArgsPtr& args)
{
    // By reference, because the result of an evaluation stays in the holder, where ExecCommand
    // reads it.
    for (auto& value : values)
        value.Evaluate(iterator, args);
}

void EvaluateAll(std::vector<StoryValue<>>& values, StoryInstance& instance)
{
    for (auto& value : values)
        value.Evaluate(instance);
}

std::string MessageIdOf(const StoryValue<>& id, const char* command)
{
    auto text = StoryValueHelper::TryCastToString(id.Value());
    if (!text)
        throw ArgumentException(std::string(command) + ": the message id is null");
    return std::move(*text);
}

}  // namespace

void LocalMessageCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Also protects the resize below: with no parameters, num - 1 would be -1 and turn into a huge
    // size.
    if (num < 1)
        return;
    m_MsgId.InitFromDsl(*callData.GetParam(0));
    m_MsgArgs.resize(static_cast<std::size_t>(num - 1));
    // Parameter 0 is the id, so the arguments sit one place lower: with three parameters,
    // parameter 2 goes to slot 1.
    for (int i = 1; i < num; ++i)
        m_MsgArgs[static_cast<std::size_t>(i - 1)].InitFromDsl(*callData.GetParam(i));
}

void LocalMessageCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_MsgId.Evaluate(iterator, args);
    EvaluateAll(m_MsgArgs, iterator, args);
}

void LocalMessageCommand::UpdateVariables(StoryInstance& instance)
{
    m_MsgId.Evaluate(instance);
    EvaluateAll(m_MsgArgs, instance);
}

bool LocalMessageCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    // The id is checked before the arguments are gathered, so a null id throws and nothing is
    // sent.
    const std::string id = MessageIdOf(m_MsgId, "localmessage");
    ObjectList args;
    args.reserve(m_MsgArgs.size());
    for (const auto& arg : m_MsgArgs)
        args.push_back(arg.Value());
    instance.SendMessage(id, std::move(args));
    return false;
}

void ClearMessageCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    // Every parameter is an id here, so slots and parameters share their numbers, and a call
    // without parameters leaves the vector empty.
    m_MsgIds.resize(static_cast<std::size_t>(num));
    for (int i = 0; i < num; ++i)
        m_MsgIds[static_cast<std::size_t>(i)].InitFromDsl(*callData.GetParam(i));
}

void ClearMessageCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    EvaluateAll(m_MsgIds, iterator, args);
}
void ClearMessageCommand::UpdateVariables(StoryInstance& instance) { EvaluateAll(m_MsgIds, instance); }

bool ClearMessageCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    std::vector<std::string> ids;
    ids.reserve(m_MsgIds.size());
    for (const auto& id : m_MsgIds) {
        // The queues of the ids before a null one are emptied already.
        auto text = StoryValueHelper::TryCastToString(id.Value());
        if (!text) {
            instance.ClearMessage(ids);
            throw ArgumentException("clearmessage: a message id is null");
        }
        ids.push_back(std::move(*text));
    }
    instance.ClearMessage(ids);
    return false;
}

bool TerminateCommand::ExecCommand(StoryInstance& instance, std::int64_t)
{
    instance.SetTerminated(true);
    return false;
}

void LogCommand::Load(const ScriptableData::CallData& callData)
{
    const int num = callData.GetParamNum();
    if (num < 1)
        return;
    m_Format.InitFromDsl(*callData.GetParam(0));
    m_FormatArgs.resize(static_cast<std::size_t>(num - 1));
    for (int i = 1; i < num; ++i)
        m_FormatArgs[static_cast<std::size_t>(i - 1)].InitFromDsl(*callData.GetParam(i));
}

void LogCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Format.Evaluate(iterator, args);
    EvaluateAll(m_FormatArgs, iterator, args);
}

void LogCommand::UpdateVariables(StoryInstance& instance)
{
    m_Format.Evaluate(instance);
    EvaluateAll(m_FormatArgs, instance);
}

bool LogCommand::ExecCommand(StoryInstance&, std::int64_t)
{
    std::vector<const StoryObject*> args;
    args.reserve(m_FormatArgs.size());
    // The loop variable has to be a reference: the pointers lead to values inside the holders, and
    // with a copy they would dangle after each pass. The holders are not touched again until the
    // line is built.
    for (const auto& arg : m_FormatArgs)
        args.push_back(&arg.Value());
    std::string line = "[Info]:";
    // Appends after the prefix, which therefore never passes through the format parser.
    AppendStoryFormat(line, m_Format.Value(), args);
    LogSystem::Output(Log_Type::LT_Info, line);
    return false;
}
