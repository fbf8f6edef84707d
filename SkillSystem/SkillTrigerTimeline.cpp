#include "SkillSystem/SkillTrigerTimeline.h"

#include <algorithm>

#include "ScriptableData/FunctionData.h"
#include "SkillSystem/SkillTrigerManager.h"

SkillTrigerTimeline::SkillTrigerTimeline(const SkillTrigerTimeline& other)
{
    m_LoadedTrigers.reserve(other.m_LoadedTrigers.size());
    for (const auto& triger : other.m_LoadedTrigers)
        if (auto copy = triger->Clone())
            m_LoadedTrigers.push_back(std::move(copy));
    SortExecutionOrder();
}

void SkillTrigerTimeline::LoadTrigers(const ScriptableData::FunctionData& body)
{
    m_Trigers.clear();
    m_ExecutionOrder.clear();
    m_LoadedTrigers.clear();
    for (const ScriptableData::ISyntaxComponent* statement : body.Statements())
        if (auto triger = SkillTrigerManager::Instance().CreateTriger(statement))
            m_LoadedTrigers.push_back(std::move(triger));
    SortExecutionOrder();
}

void SkillTrigerTimeline::SortExecutionOrder()
{
    // Start times are loaded parameters, so the order is found once here
    // rather than at every prepare; reversed script order first, so that a
    // stable sort leaves equal start times to run in script order.
    m_ExecutionOrder.clear();
    m_ExecutionOrder.reserve(m_LoadedTrigers.size());
    for (auto it = m_LoadedTrigers.rbegin(); it != m_LoadedTrigers.rend(); ++it)
        m_ExecutionOrder.push_back(it->get());
    std::stable_sort(
        m_ExecutionOrder.begin(), m_ExecutionOrder.end(),
        [](const ISkillTriger* a, const ISkillTriger* b) { return a->GetStartTime() > b->GetStartTime(); });
    m_Trigers.reserve(m_ExecutionOrder.size());
}

void SkillTrigerTimeline::PrepareTrigers()
{
    ResetTrigers();
    m_Trigers.assign(m_ExecutionOrder.begin(), m_ExecutionOrder.end());
}

void SkillTrigerTimeline::ExecuteTrigers(Engine::GameObject* sender, SkillInstance& instance, std::int64_t delta)
{
    m_CurTime += delta;
    for (std::size_t i = m_Trigers.size(); i-- > 0;) {
        // A trigger may end the run or re-enter the block while it executes.
        if (i >= m_Trigers.size())
            continue;
        ISkillTriger* triger = m_Trigers[i];
        if (!triger->Execute(sender, instance, delta, m_CurTime / 1000)) {
            triger->Reset();
            if (i < m_Trigers.size() && m_Trigers[i] == triger)
                m_Trigers.erase(m_Trigers.begin() + std::ptrdiff_t(i));
        }
    }
}

void SkillTrigerTimeline::RenewTrigers()
{
    for (const auto& triger : m_LoadedTrigers)
        triger->Renew();
}

void SkillTrigerTimeline::ResetTrigers()
{
    for (ISkillTriger* triger : m_Trigers)
        triger->Reset();
    m_Trigers.clear();
    m_CurTime = 0;
}
