/*
 * Supplies arenas with fixed-size blocks and takes them back through one process-wide pool.
 * AllocateSlow serves what the inline Allocate cannot, either from a new block or, for large
 * requests, from separate memory. The pool is guarded by a mutex, but an arena itself has no lock.
 */
#include "ScriptableData/Parser/SyntaxNodeArena.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>

namespace ScriptableData::Parser {

namespace {

// The blocks of arenas that are gone, for the next arena to take.
class BlockPool {
public:
    std::byte* Take()
    {
        {
            std::lock_guard lock(m_Lock);
            if (!m_Free.empty()) {
                std::byte* block = m_Free.back();
                m_Free.pop_back();
                return block;
            }
        }
        // Allocated after the lock is released, so other threads need not wait for the heap.
        return new std::byte[SyntaxNodeArena::BlockSize];
    }

    void Give(const std::vector<std::byte*>& blocks)
    {
        constexpr std::size_t maxBlocks = SyntaxNodeArena::MaxPooledBytes / SyntaxNodeArena::BlockSize;
        std::size_t kept = 0;
        {
            std::lock_guard lock(m_Lock);
            // The limit is 1024 blocks: with 1000 pooled and 40 returned, 24 are kept and 16
            // deleted. The inner min keeps the unsigned subtraction from wrapping.
            kept = std::min(blocks.size(), maxBlocks - std::min(maxBlocks, m_Free.size()));
            m_Free.insert(m_Free.end(), blocks.begin(), blocks.begin() + static_cast<std::ptrdiff_t>(kept));
        }
        for (std::size_t i = kept; i < blocks.size(); ++i)
            delete[] blocks[i];
    }

private:
    std::mutex m_Lock;
    std::vector<std::byte*> m_Free;
};

BlockPool& Pool()
{
    // Never destroyed: arenas may go during the program's exit.
    static BlockPool* s_Pool = new BlockPool();
    return *s_Pool;
}

}

std::shared_ptr<SyntaxNodeArena> SyntaxNodeArena::ForText(std::string text)
{
    auto arena = std::make_shared<SyntaxNodeArena>();
    arena->m_Text = std::move(text);
    return arena;
}

SyntaxNodeArena::~SyntaxNodeArena()
{
    // Objects are destroyed before the blocks are given away, because they lie inside them.
    for (auto it = m_Destructors.rbegin(); it != m_Destructors.rend(); ++it)
        it->Destroy(it->Object);
    Pool().Give(m_Blocks);
}

// Memory from new[] of bytes, a fresh block or a large request, is aligned
// for every fundamental type.
void* SyntaxNodeArena::AllocateSlow(std::size_t size)
{
    // A large request leaves the current block in use for later small ones.
    if (size > LargestPooledRequest) {
        ReserveOneMore(m_LargeAllocations);
        m_LargeAllocations.push_back(std::make_unique_for_overwrite<std::byte[]>(size));
        return m_LargeAllocations.back().get();
    }
    // Room is reserved before Take, so a failed growth of the list cannot leak a block.
    ReserveOneMore(m_Blocks);
    m_Blocks.push_back(Pool().Take());
    // Whatever was left of the previous block stays unused until the arena goes.
    m_Next = m_Blocks.back();
    m_Left = BlockSize;
    std::byte* result = m_Next;
    m_Next = result + size;
    m_Left -= size;
    return result;
}

std::string_view SyntaxNodeArena::CopyText(std::string_view first, std::string_view second)
{
    const std::size_t size = first.size() + second.size();
    if (size == 0)
        return {};
    auto* copy = static_cast<char*>(Allocate(size, 1));
    if (!first.empty())
        std::memcpy(copy, first.data(), first.size());
    if (!second.empty())
        std::memcpy(copy + first.size(), second.data(), second.size());
    return std::string_view(copy, size);
}

}
