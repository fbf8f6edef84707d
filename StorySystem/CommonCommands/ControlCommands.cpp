/*
 * Runs nested command lists under a condition, a count or a sequence of values, and waits for a
 * duration. The arguments are kept at preparation, because a step receives only the instance and
 * the elapsed time. A loop step first continues a body that is still running, then tests for the
 * end, then checks the bound, and only then starts an iteration, which the next pass runs within
 * the same step. Returning true asks for another step, and returning false ends the command. Loop
 * positions are members, so they last from step to step until a reset.
 */
#include "StorySystem/CommonCommands/ControlCommands.h"

#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryInstance.h"
#include "StorySystem/StoryLimits.h"

// if/else

void IfElseCommand::Load(const ScriptableData::FunctionData& funcData)
{
    const auto& call = funcData.GetCall();
    if (!call)
        return;
    if (call->GetParamNum() > 0)
        m_Condition.InitFromDsl(*call->GetParam(0));
    m_IfCommands.Load(funcData.Statements());
}

void IfElseCommand::Load(const ScriptableData::StatementData& statementData)
{
    // The first function holds the condition and the if branch, so it goes through the same
    // loading as an if without an else.
    Load(*statementData.First());
    if (statementData.Functions().size() >= 2) {
        const auto& second = *statementData.Second();
        if (second.GetId() == "else")
            m_ElseCommands.Load(second.Statements());
    }
}

void IfElseCommand::ResetState()
{
    m_AlreadyExecute = false;
    m_IfCommands.ResetQueue();
    m_ElseCommands.ResetQueue();
}

void IfElseCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    // Kept for ExecCommand, which starts the chosen branch later and has to hand both on to the
    // nested commands.
    m_Iterator = iterator;
    m_Arguments = args;
    m_Condition.Evaluate(iterator, args);
}

void IfElseCommand::UpdateVariables(StoryInstance& instance) { m_Condition.Evaluate(instance); }

bool IfElseCommand::ExecCommand(StoryInstance& instance, std::int64_t delta)
{
    const StoryArgsPtr& args = m_Arguments ? m_Arguments : EmptyStoryArgs();
    // Empty queues mean either that nothing has started or that the branch is done, and
    // m_AlreadyExecute tells the two apart. Without it a finished if would choose and run a branch
    // again. The condition is evaluated at later steps too, but its value is used only here.
    if (m_IfCommands.QueueEmpty() && m_ElseCommands.QueueEmpty() && !m_AlreadyExecute) {
        if (m_Condition.Value() != 0)
            m_IfCommands.Start(instance, m_Iterator, args);
        else
            m_ElseCommands.Start(instance, m_Iterator, args);
        m_AlreadyExecute = true;
        return true;
    }
    bool result = false;
    if (!m_IfCommands.QueueEmpty()) {
        m_IfCommands.Run(instance, delta);
        // True even if this call finished the branch, so the end is noticed one step later. A
        // branch that needs a single run takes three steps: the first starts it, the second runs
        // it, the third returns false.
        result = true;
    }
    if (m_ElseCommands.QueueEmpty())
        return result;
    m_ElseCommands.Run(instance, delta);
    return true;
}

// The loops

bool LoopCommandBase::MayStartIteration(StoryInstance& instance, int startedInStep, const char* keyword) const
{
    // The callers pass the number of iterations already started in this step. It is a local
    // counter that begins at 0 again in the next step, while the loop's position is kept, so the
    // loop resumes where it stopped.
    if (startedInStep < StoryLimits::MaxLoopIterationsPerTick)
        return true;
    LogSystem::Error("Story {0}: {1} started {2} iterations in one tick without waiting; it goes on in the next tick",
                     instance.GetStoryId(), keyword, startedInStep);
    return false;
}

void LoopCommand::Load(const ScriptableData::FunctionData& funcData)
{
    const auto& call = funcData.GetCall();
    if (!call)
        return;
    if (call->GetParamNum() > 0)
        m_Count.InitFromDsl(*call->GetParam(0));
    m_Body.Load(funcData.Statements());
}

void LoopCommand::ResetState()
{
    m_CurCount = 0;
    ResetBody();
}

void LoopCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Arguments = args;
    m_Count.Evaluate(iterator, args);
}

void LoopCommand::UpdateVariables(StoryInstance& instance) { m_Count.Evaluate(instance); }

bool LoopCommand::ExecCommand(StoryInstance& instance, std::int64_t delta)
{
    for (int started = 0;; ++started) {
        // An unfinished body gives the tick back before anything else is looked at, so two
        // iterations never overlap.
        if (!m_Body.QueueEmpty() && m_Body.Run(instance, delta))
            return true;
        // Tested before the bound, so a loop whose last iteration just reaches the bound ends
        // without an error. With a count of 2 and a body that finishes at once, one step starts
        // iterations 0 and 1, then finds 2 >= 2 and returns false. A zero or negative count starts
        // nothing.
        if (m_CurCount >= m_Count.Value())
            return false;
        if (!MayStartIteration(instance, started, "loop"))
            return true;
        StartIteration(instance, StoryObject(m_CurCount));
        // Counts iterations started, not finished; the iterator above was built from the old
        // number, so the first one is 0.
        ++m_CurCount;
    }
}

void WhileCommand::Load(const ScriptableData::FunctionData& funcData)
{
    const auto& call = funcData.GetCall();
    if (!call)
        return;
    if (call->GetParamNum() > 0)
        m_Condition.InitFromDsl(*call->GetParam(0));
    m_Body.Load(funcData.Statements());
}

void WhileCommand::ResetState()
{
    m_CurCount = 0;
    ResetBody();
}

void WhileCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Arguments = args;
    m_Condition.Evaluate(iterator, args);
}

void WhileCommand::UpdateVariables(StoryInstance& instance) { m_Condition.Evaluate(instance); }

bool WhileCommand::ExecCommand(StoryInstance& instance, std::int64_t delta)
{
    for (int started = 0;; ++started) {
        if (!m_Body.QueueEmpty() && m_Body.Run(instance, delta))
            return true;
        // An iteration that ran entirely within this step may have changed
        // what the condition reads.
        if (started > 0)
            m_Condition.Evaluate(instance);
        // Any value other than 0 goes on, negative ones included. m_CurCount only supplies the
        // iterator and does not limit the loop.
        if (m_Condition.Value() == 0)
            return false;
        if (!MayStartIteration(instance, started, "while"))
            return true;
        StartIteration(instance, StoryObject(m_CurCount));
        ++m_CurCount;
    }
}

void ForeachCommand::Load(const ScriptableData::FunctionData& funcData)
{
    const auto& call = funcData.GetCall();
    if (!call)
        return;
    m_LoadedIterators.resize(static_cast<std::size_t>(call->GetParamNum()));
    for (int i = 0; i < call->GetParamNum(); ++i)
        m_LoadedIterators[static_cast<std::size_t>(i)].InitFromDsl(*call->GetParam(i));
    // The evaluation methods begin at this position, so it has to be 0 for every new holder to be
    // evaluated.
    m_NextIterator = 0;
    m_Body.Load(funcData.Statements());
}

void ForeachCommand::ResetState()
{
    m_NextIterator = 0;
    ResetBody();
}

void ForeachCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Arguments = args;
    for (std::size_t i = m_NextIterator; i < m_LoadedIterators.size(); ++i)
        m_LoadedIterators[i].Evaluate(iterator, args);
}

void ForeachCommand::UpdateVariables(StoryInstance& instance)
{
    // Holders whose iteration has started are left alone. With three parameters and the first one
    // started, m_NextIterator is 1 and only the second and third are read again, so a later
    // parameter can still pick up a change that the body made in an earlier step.
    for (std::size_t i = m_NextIterator; i < m_LoadedIterators.size(); ++i)
        m_LoadedIterators[i].Evaluate(instance);
}

bool ForeachCommand::ExecCommand(StoryInstance& instance, std::int64_t delta)
{
    for (int started = 0;; ++started) {
        if (!m_Body.QueueEmpty() && m_Body.Run(instance, delta))
            return true;
        if (m_NextIterator >= m_LoadedIterators.size())
            return false;
        if (!MayStartIteration(instance, started, "foreach"))
            return true;
        const StoryObject iterator = m_LoadedIterators[m_NextIterator++].Value();
        StartIteration(instance, iterator);
    }
}

void LoopListCommand::Load(const ScriptableData::FunctionData& funcData)
{
    const auto& call = funcData.GetCall();
    if (!call)
        return;
    if (call->GetParamNum() > 0) {
        m_LoadedList.InitFromDsl(*call->GetParam(0));
        TryUpdateValue();
    }
    m_Body.Load(funcData.Statements());
}

void LoopListCommand::TryUpdateValue()
{
    // Keeps the snapshot stable. Elements still waiting must not be replaced, and m_Started guards
    // the time after the last one was taken: the variables are read again at every step, and
    // without the flag the list would be refilled and walked once more.
    if (!m_LoadedList.HaveValue() || m_NextIterator < m_Iterators.size() || m_Started)
        return;
    m_Iterators.clear();
    m_NextIterator = 0;
    const StoryObject& value = m_LoadedList.Value();
    m_NotEnumerable = !value.IsList() && !value.IsString();
    // Copies the elements, so a body that appends to the list or replaces its elements does not
    // change which iterations run.
    if (value.IsList())
        m_Iterators = *value.AsList();
    else if (value.IsString())
        m_Iterators = Characters(value.AsString());
}

// A text is walked character by character, each a one-character text.
std::vector<StoryObject> LoopListCommand::Characters(const std::string& text)
{
    std::vector<StoryObject> characters;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte of a UTF-8 character gives its length: 0x61 stands alone, while 0xC3
        // begins a pair, so the bytes 61 C3 A9 yield two texts. If the text ends inside a
        // character, substr returns what is left and the loop ends.
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        characters.emplace_back(std::string_view(text).substr(i, length));
        i += length;
    }
    return characters;
}

void LoopListCommand::ResetState()
{
    m_Iterators.clear();
    m_NextIterator = 0;
    m_Started = false;
    m_NotEnumerable = false;
    ResetBody();
}

void LoopListCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Arguments = args;
    m_LoadedList.Evaluate(iterator, args);
    TryUpdateValue();
}

void LoopListCommand::UpdateVariables(StoryInstance& instance)
{
    m_LoadedList.Evaluate(instance);
    TryUpdateValue();
}

bool LoopListCommand::ExecCommand(StoryInstance& instance, std::int64_t delta)
{
    for (int started = 0;; ++started) {
        if (!m_Body.QueueEmpty() && m_Body.Run(instance, delta))
            return true;
        if (m_NextIterator >= m_Iterators.size()) {
            // A value of the wrong kind leaves the snapshot empty, so no iteration can have
            // started. An empty list or text takes the same exit without the error.
            if (!m_Started && m_NotEnumerable)
                LogSystem::Error(
                    "Story {0}: looplist over a value of kind {1}, neither a list nor a text: no iterations",
                    instance.GetStoryId(), m_LoadedList.Value().KindName());
            return false;
        }
        if (!MayStartIteration(instance, started, "looplist"))
            return true;
        m_Started = true;
        const StoryObject iterator = m_Iterators[m_NextIterator++];
        StartIteration(instance, iterator);
    }
}

// wait / sleep

void SleepCommand::Load(const ScriptableData::CallData& callData)
{
    if (callData.GetParamNum() > 0)
        m_Time.InitFromDsl(*callData.GetParam(0));
}

void SleepCommand::UpdateArguments(const StoryObject& iterator, const StoryArgsPtr& args)
{
    m_Time.Evaluate(iterator, args);
}
void SleepCommand::UpdateVariables(StoryInstance& instance) { m_Time.Evaluate(instance); }

bool SleepCommand::ExecCommand(StoryInstance&, std::int64_t delta)
{
    // The comparison uses the time before this step. With a duration of 100 and steps of 40 it
    // sees 0, 40, 80 and 120, so the fourth step ends the wait. A duration of 0 still takes one
    // step that returns true, and a negative one ends at once.
    const std::int32_t before = m_CurTime;
    // The sum is made in unsigned arithmetic, which wraps, because overflow of a signed sum would
    // be undefined.
    m_CurTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(before) + static_cast<std::uint32_t>(delta));
    return before <= m_Time.Value();
}
