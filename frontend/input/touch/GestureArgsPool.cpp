/*
 * Hands out gesture argument records from a bounded pool and reuses them by reference count: a
 * record is free once the pool holds its only pointer, so holders just drop theirs.
 */
#include "frontend/input/touch/GestureArgsPool.h"

std::shared_ptr<GestureArgs> GestureArgsPool::Acquire()
{
    const std::size_t count = m_Records.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The search starts after the last slot handed out and wraps: with 3 records and m_Next at
        // 2 it tries 2, 0, 1.
        const std::size_t slot = (m_Next + i) % count;
        if (m_Records[slot].use_count() != 1)
            continue;
        // The copy is the acquiring step (see the header).
        std::shared_ptr<GestureArgs> record = m_Records[slot];
        m_Next = (slot + 1) % count;
        ResetRecord(*record);
        return record;
    }
    auto record = std::make_shared<GestureArgs>();
    // Past the limit the record is not stored and dies with its last holder.
    if (count < MaxPooled) {
        m_Records.push_back(record);
        m_Next = 0;
    }
    return record;
}

std::size_t GestureArgsPool::InFlight() const
{
    std::size_t held = 0;
    for (const auto& record : m_Records)
        if (record.use_count() > 1)
            ++held;
    return held;
}

void GestureArgsPool::Reserve(std::size_t count)
{
    count = count < MaxPooled ? count : MaxPooled;
    m_Records.reserve(count);
    while (m_Records.size() < count)
        m_Records.push_back(std::make_shared<GestureArgs>());
}

void GestureArgsPool::Clear()
{
    m_Records.clear();
    m_Next = 0;
}

void GestureArgsPool::ResetRecord(GestureArgs& record)
{
    // Keeps the name's storage, so a reused record allocates nothing.
    std::string name = std::move(record.name);
    name.clear();
    record = GestureArgs();
    record.name = std::move(name);
}
