/*
 * Turns a message into a run of the section's commands and keeps their exceptions from leaving the
 * handler. Trigger prepares the command queue and Tick works it off, over several ticks if needed;
 * the triggered flag tells the instance whether it may hand over another message. When either step
 * throws, the error is logged, the flag drops and the instance is marked as failed.
 */
#include "StorySystem/StoryMessageHandler.h"
#include "Common/Foundation/ExceptionBoundary.h"

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"
#include "StorySystem/StoryInstance.h"

void StoryMessageHandler::Load(const ScriptableData::FunctionData& messageHandlerData)
{
    m_MessageId.clear();
    if (const auto& call = messageHandlerData.GetCall()) {
        for (int i = 0; i < call->GetParamNum(); ++i) {
            if (i > 0)
                m_MessageId += ':';
            m_MessageId += call->GetParamId(i);
        }
    }
    m_LoadedCommands.Load(messageHandlerData.Statements());
}

std::unique_ptr<StoryMessageHandler> StoryMessageHandler::Clone() const
{
    auto clone = std::make_unique<StoryMessageHandler>();
    clone->m_MessageId = m_MessageId;
    clone->m_LoadedCommands = m_LoadedCommands;
    return clone;
}

void StoryMessageHandler::Trigger(StoryInstance& instance, const StoryArgsPtr& args)
{
    Reset();
    m_IsTriggered = true;
    // The commands receive the argument count as their iterator value: two arguments give 2, a
    // null array gives 0.
    const StoryObject iterator(static_cast<std::int32_t>(args ? args->size() : 0));
    try {
        m_LoadedCommands.Start(instance, iterator, args);
    } catch (const std::exception& e) {
        m_IsTriggered = false;
        Boundary::LogCaught(e, "Story {0} message {1}: preparing the commands failed, the story stops: {2}\n{3}",
                            instance.GetStoryId(), m_MessageId);
        instance.Fail();
    }
}

void StoryMessageHandler::Tick(StoryInstance& instance, std::int64_t delta)
{
    while (!m_LoadedCommands.QueueEmpty()) {
        try {
            // True ends this tick with the run still triggered; otherwise the loop goes on until
            // the queue is empty.
            if (m_LoadedCommands.Run(instance, delta))
                return;
        } catch (const std::exception& e) {
            Boundary::LogCaught(e, "Story {0} message {1}: a command failed, the story stops: {2}\n{3}",
                                instance.GetStoryId(), m_MessageId);
            // Emptying the queue keeps the command that threw from being run again.
            Reset();
            instance.Fail();
            return;
        }
    }
    m_IsTriggered = false;
}

void StoryMessageHandler::Reset()
{
    m_IsTriggered = false;
    m_LoadedCommands.ResetQueue();
}
