/*
 * Builds a story from its parsed statement and runs it by queuing messages and feeding them to
 * handlers. A handler, its queue and the index stored under its message id share one position,
 * which AddHandler sets up for both Init and Clone. SendMessage only queues; Tick is where
 * commands run, one message at a time per handler. Start has to come before the first Tick of a
 * run, since it sets the locals and queues "start".
 */
#include "StorySystem/StoryInstance.h"

#include "Common/Foundation/Converter.h"
#include "Common/Foundation/LogSystem.h"
#include "ScriptableData/CallData.h"
#include "ScriptableData/FunctionData.h"
#include "StorySystem/StoryLimits.h"
#include "StorySystem/StoryValue.h"

// Errors inside the body are logged and the part is left out, yet the result is still true; false
// means only that the statement is not a story at all. A header without a usable id leaves the
// story id at 0.
bool StoryInstance::Init(const ScriptableData::StatementData& config)
{
    bool result = false;
    const auto& header = config.First();
    const std::string_view kind = config.GetId();
    if (config.Functions().empty() || (kind != "story" && kind != "script")) {
        LogSystem::Error("StoryInstance::Init, isn't story DSL");
    } else {
        const auto& call = header->GetCall();
        if (call && call->GetParamNum() > 0) {
            const std::string_view idText = call->GetParamId(0);
            if (auto id = Converter::TryParseInt(idText))
                m_StoryId = *id;
            else
                LogSystem::Error("StoryInstance::Init, story id {0} is not a 32-bit integer", idText);
        }
        for (const auto& statement : header->Statements()) {
            if (!statement)
                continue;
            const std::string_view part = statement->GetId();
            const bool isFunction = statement->GetSyntaxKind() == ScriptableData::SyntaxKind::Function;
            if (part == "local") {
                if (!isFunction)
                    LogSystem::Error("Story {0} DSL, local must be a function !", m_StoryId);
                else
                    LoadLocals(static_cast<const ScriptableData::FunctionData&>(*statement));
            } else if (part == "onmessage") {
                if (!isFunction) {
                    LogSystem::Error("Story {0} DSL, onmessage must be a function !", m_StoryId);
                    continue;
                }
                auto handler = std::make_unique<StoryMessageHandler>();
                handler->Load(static_cast<const ScriptableData::FunctionData&>(*statement));
                // The id is known only after Load, so the duplicate is found on a finished
                // handler, which is then dropped. The first section for an id stays.
                if (m_MessageQueues.count(handler->MessageId()) != 0) {
                    LogSystem::Error("Story {0} DSL, onmessage {1} duplicate, discard it !", m_StoryId,
                                     handler->MessageId());
                    continue;
                }
                AddHandler(std::move(handler));
            } else {
                LogSystem::Error("StoryInstance::Init, unknown part {0}", part);
            }
        }
        result = true;
    }
    LogSystem::Debug("StoryInstance.Init message handler num:{0} {1}", m_MessageHandlers.size(), result);
    return result;
}

void StoryInstance::LoadLocals(const ScriptableData::FunctionData& local)
{
    for (const auto& entry : local.Statements()) {
        if (!entry || entry->GetSyntaxKind() != ScriptableData::SyntaxKind::Call)
            continue;
        const auto& call = static_cast<const ScriptableData::CallData&>(*entry);
        // Accepts "@count" and skips "@@count", whose second "@" marks a name that is not local.
        const std::string_view name = call.GetId();
        // "@" alone is a local name too, as everywhere else a variable is read or set.
        if (!call.HaveParam() || name.empty() || name[0] != '@' || (name.size() > 1 && name[1] == '@'))
            continue;
        if (call.GetParamNum() < 1) {
            LogSystem::Error("Story {0} DSL, local {1} has no value, skipped", m_StoryId, name);
            continue;
        }
        StoryValue<> value;
        value.InitFromDsl(*call.GetParam(0));
        // A name given twice keeps its last value: @a(1); @a(2); leaves 2.
        m_PreInitedLocalVariables[std::string(name)] = value.Value();
    }
}

// The id must not be in use yet: emplace would keep the old index while the vectors still grew.
void StoryInstance::AddHandler(std::unique_ptr<StoryMessageHandler> handler)
{
    // The size before the push is the index the new handler will have. The id is also read here,
    // before the pointer is moved away.
    m_MessageQueues.emplace(handler->MessageId(), m_MessageHandlers.size());
    m_Queues.emplace_back();
    m_MessageHandlers.push_back(std::move(handler));
}

// Handlers are added in the same order, so indices match those of the source. Run state is not
// carried over: current locals, global table, context and flags start at their defaults, and the
// caller sets the table and context on the clone.
std::unique_ptr<StoryInstance> StoryInstance::Clone() const
{
    auto clone = std::make_unique<StoryInstance>();
    clone->m_StoryId = m_StoryId;
    for (const auto& [name, value] : m_PreInitedLocalVariables)
        clone->m_PreInitedLocalVariables.emplace(name, DeepCopyLists(value));
    clone->m_MessageHandlers.reserve(m_MessageHandlers.size());
    for (const auto& handler : m_MessageHandlers)
        clone->AddHandler(handler->Clone());
    return clone;
}

void StoryInstance::Start()
{
    // Zero marks "not ticked yet", so the first Tick sees a delta of 0 instead of the whole clock
    // value.
    m_LastTickTime = 0;
    // Copied again for each run, so that changes a run makes to a list do not reach the pre-set
    // values the next Start uses.
    for (const auto& [name, value] : m_PreInitedLocalVariables)
        m_LocalVariables.insert_or_assign(name, DeepCopyLists(value));
    SendMessage("start");
}

// With ticks at 1000 and 1033 after Start, the deltas are 0 and 33. Handlers go from last to
// first, so a message queued for an earlier handler can still run in this tick, while one for a
// later handler waits for the next. A failure ends the loop; the terminated flag alone does not.
void StoryInstance::Tick(std::int64_t curTime)
{
    std::int64_t delta = 0;
    if (m_LastTickTime != 0)
        delta = curTime - m_LastTickTime;
    m_LastTickTime = curTime;
    for (std::size_t i = m_MessageHandlers.size(); i-- > 0 && !m_HasFailed;) {
        StoryMessageHandler& handler = *m_MessageHandlers[i];
        std::int64_t d = delta;
        if (handler.IsTriggered()) {
            handler.Tick(*this, delta);
            if (handler.IsTriggered())
                continue;
            // The run that just ended has used up this tick's time, so a message taken next starts
            // with 0. A handler that was idle gives the full delta to its first message.
            d = 0;
        }
        // The queue is looked up anew: a command may have queued into it.
        for (int n = 0; n < StoryLimits::MaxMessagesPerHandlerPerTick; ++n) {
            std::deque<MessageInfo>& queue = m_Queues[i];
            if (queue.empty() || handler.IsTriggered() || m_HasFailed)
                break;
            // Taken out and popped before the commands run, because they may add to or clear this
            // very queue.
            StoryArgsPtr args = std::move(queue.front().m_Args);
            queue.pop_front();
            handler.Trigger(*this, args);
            handler.Tick(*this, d);
            d = 0;
        }
    }
}

void StoryInstance::SendMessage(const std::string& msgId, StoryArgsPtr args)
{
    auto it = m_MessageQueues.find(msgId);
    if (it == m_MessageQueues.end()) {
        LogSystem::Info("StoryInstance ignore message {0}", msgId);
        return;
    }
    LogSystem::Info("StoryInstance queue message {0}", msgId);
    // Queued messages thus carry a non-null argument array.
    if (!args)
        args = EmptyStoryArgs();
    m_Queues[it->second].push_back(MessageInfo{msgId, std::move(args)});
}

// Affects waiting messages only; a run already in progress goes on. Ids without a handler are
// ignored.
void StoryInstance::ClearMessage(std::span<const std::string> msgIds)
{
    if (msgIds.empty()) {
        for (auto& queue : m_Queues)
            queue.clear();
        return;
    }
    for (const std::string& id : msgIds) {
        auto it = m_MessageQueues.find(id);
        if (it != m_MessageQueues.end())
            m_Queues[it->second].clear();
    }
}

// The pre-set locals return only with the next Start, which also restarts the clock. The global
// table and the context stay attached.
void StoryInstance::Reset()
{
    m_IsTerminated = false;
    m_HasFailed = false;
    for (std::size_t i = m_MessageHandlers.size(); i-- > 0;) {
        m_MessageHandlers[i]->Reset();
        m_Queues[i].clear();
    }
    m_LocalVariables.clear();
}

// A message whose run is in progress is no longer counted, as Tick pops it before triggering.
std::size_t StoryInstance::QueuedMessageCount(const std::string& msgId) const
{
    auto it = m_MessageQueues.find(msgId);
    return it == m_MessageQueues.end() ? 0 : m_Queues[it->second].size();
}
