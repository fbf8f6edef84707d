#include "GameObjects/Ai/AiStateInfo.h"

#include <cstdint>
#include <limits>

#include "Common/Foundation/Helper.h"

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
        m_CommandQueue.pop_front();
        if (command)
            command->Recycle();
    }
}

namespace {

// Each NPC's generator starts from a draw of the thread's generator: two
// NPCs get different sequences, and a seeded battle replays them.
std::mt19937::result_type NextSeed()
{
    return static_cast<std::uint32_t>(Helper::Random::Next(std::numeric_limits<int>::max()));
}

}

NpcAiStateInfo::NpcAiStateInfo()
    : m_Random(NextSeed())
{ }
