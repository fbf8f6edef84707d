#pragma once
// Thin atomic operations on 32-bit integers and object references, with the
// full ordering the lock-free structures of this folder rely on.  Results
// wrap around like the hardware's two's-complement arithmetic.

#include <atomic>
#include <cstdint>

class ClientInterlocked {
public:
    // The new value.
    static std::int32_t Add(std::atomic<std::int32_t>& location, std::int32_t value)
    {
        const std::int32_t old = location.fetch_add(value, std::memory_order_seq_cst);
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(old) + static_cast<std::uint32_t>(value));
    }
    static std::int32_t Increment(std::atomic<std::int32_t>& location) { return Add(location, 1); }
    static std::int32_t Decrement(std::atomic<std::int32_t>& location) { return Add(location, -1); }

    // Stores value when location holds comparand; returns what location held before.
    static std::int32_t CompareExchange(std::atomic<std::int32_t>& location, std::int32_t value, std::int32_t comparand)
    {
        location.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
        return comparand;
    }
    template <class T>
    static T* CompareExchange(std::atomic<T*>& location, T* value, T* comparand)
    {
        location.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
        return comparand;
    }

    // True when location held comparand and now holds value.
    template <class T>
    static bool TrySwap(std::atomic<T*>& location, T* value, T* comparand)
    {
        return location.compare_exchange_strong(comparand, value, std::memory_order_seq_cst);
    }
};
