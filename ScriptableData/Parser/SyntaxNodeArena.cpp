#include "ScriptableData/Parser/SyntaxNodeArena.h"

#include <algorithm>
#include <cstdint>

namespace ScriptableData::Parser {

void* SyntaxNodeArena::Allocate(std::size_t size, std::size_t alignment)
{
    auto padding = [&]() {
        const auto address = reinterpret_cast<std::uintptr_t>(m_Next);
        return (alignment - address % alignment) % alignment;
    };
    if (m_Next == nullptr || padding() + size > m_Left) {
        const std::size_t blockSize = std::max(m_NextBlockSize, size + alignment);
        m_Blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(blockSize));
        m_Next = m_Blocks.back().get();
        m_Left = blockSize;
        m_NextBlockSize = std::min(m_NextBlockSize * 2, LargestBlockSize);
    }
    const std::size_t skip = padding();
    std::byte* result = m_Next + skip;
    m_Next = result + size;
    m_Left -= skip + size;
    return result;
}

}
