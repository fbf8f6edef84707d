/*
 * Keeps a character's state stack at one entry or none on a change, and drains its command queue
 * on reset or destruction.
 */
#include "GameObjects/AiStateInfo.h"

#include <chrono>

AiStateInfo::~AiStateInfo()
{
    // Queued commands belong to their pools; hand them back.
    Reset();
}

void AiStateInfo::ChangeToState(int state)
{
    if (!m_StateStack.empty())
        m_StateStack.pop_back();
    m_StateStack.push_back(state);
}

void AiStateInfo::Reset()
{
    m_StateStack.clear();
    while (!m_CommandQueue.empty()) {
        IAiCommand* command = m_CommandQueue.front();
        // Popped before Recycle, so the queue no longer holds a pointer its pool may reuse.
        m_CommandQueue.pop_front();
        if (command)
            command->Recycle();
    }
}

NpcAiStateInfo::NpcAiStateInfo()
    : m_Random(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count()))
{ }
