#include "Common/Foundation/PostedCall.h"

#include <algorithm>

void PostedTextBuffers::Fit(std::string& buffer, std::size_t size)
{
    std::string spare;
    if (m_Lock.try_lock()) {
        if (!m_Spares.empty()) {
            spare = std::move(m_Spares.back());
            m_Spares.pop_back();
        }
        m_Lock.unlock();
    }
    // A spare that is too small grows, as the record's own buffer would have.
    spare.reserve(std::max(size, c_MinCapacity));
    buffer.swap(spare);
}

void PostedTextBuffers::Keep(std::string& text) noexcept
{
    text.clear();
    if (!HasOwnBuffer(text))
        return;
    if (text.capacity() <= c_MaxCapacity && m_Lock.try_lock()) {
        try {
            m_Spares.push_back(std::move(text));
        } catch (...) {
            // No room to list it: it is freed below.
        }
        m_Lock.unlock();
    }
    std::string().swap(text);
}

std::int32_t PostedTextBuffers::Count() const
{
    std::lock_guard<std::mutex> lock(m_Lock);
    return std::int32_t(m_Spares.size());
}

void PostedTextBuffers::TrimTo(std::size_t most)
{
    std::lock_guard<std::mutex> lock(m_Lock);
    if (m_Spares.size() > most)
        m_Spares.resize(most);
    // A list once made long by a burst goes back to the size it is cut to.
    if (m_Spares.capacity() > 2 * most + 64)
        m_Spares.shrink_to_fit();
}
