/*
 * Runs a block's triggers on the shared timeline, adding a message id built at load and a started
 * flag that clears once no trigger is pending.
 */
#include "SkillSystem/SkillMessageHandler.h"

#include "ScriptableData/FunctionData.h"

// The started flag is not copied, so a copy begins idle.
SkillMessageHandler::SkillMessageHandler(const SkillMessageHandler& other)
    : SkillTrigerTimeline(other)
    , m_MsgId(other.m_MsgId)
{ }

void SkillMessageHandler::Load(const ScriptableData::FunctionData& handlerData)
{
    m_MsgId.clear();
    if (const ScriptableData::CallData* call = handlerData.GetCall()) {
        for (int i = 0; i < call->GetParamNum(); ++i) {
            // Parameters hit and 2 give "hit:2".
            if (i > 0)
                m_MsgId.push_back(':');
            m_MsgId.append(call->GetParamId(i));
        }
    }
    LoadTrigers(handlerData);
}

void SkillMessageHandler::Prepare() { PrepareTrigers(); }

void SkillMessageHandler::Tick(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta)
{
    ExecuteTrigers(sender, instance, delta);
    // A block without triggers therefore stops in its first tick.
    if (PendingTrigerCount() == 0)
        Reset();
}

void SkillMessageHandler::Renew() { RenewTrigers(); }

void SkillMessageHandler::Reset()
{
    m_IsTriggered = false;
    ResetTrigers();
}
