#include "GameObjects/Ai/AiStateInfo.h"

#include <atomic>
#include <chrono>
#include <cstdint>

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

// The clock alone would give two NPCs made in the same clock tick one
// sequence; a running count keeps every seed apart.
std::mt19937::result_type NextSeed()
{
    static std::atomic<std::uint64_t> s_Count{0};
    const auto now = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::seed_seq seq{static_cast<std::uint32_t>(now), static_cast<std::uint32_t>(now >> 32),
                      static_cast<std::uint32_t>(s_Count.fetch_add(1, std::memory_order_relaxed))};
    std::mt19937::result_type seed = 0;
    seq.generate(&seed, &seed + 1);
    return seed;
}

}

NpcAiStateInfo::NpcAiStateInfo()
    : m_Random(NextSeed())
{ }
