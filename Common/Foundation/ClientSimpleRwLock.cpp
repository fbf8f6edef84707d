#include "Common/Foundation/ClientSimpleRwLock.h"

#include "Common/Foundation/ClientSpinWait.h"

void ClientSimpleRwLock::EnterReadLock()
{
    ClientSpinWait spin;
    for (;;) {
        while ((m_RwLock.load(std::memory_order_relaxed) & (kWriterWaiting | kWriterHeld)) != 0)
            spin.SpinOnce();
        const std::int32_t before = m_RwLock.fetch_add(kReader, std::memory_order_acquire);
        if ((before & (kWriterWaiting | kWriterHeld)) == 0)
            return;
        // A writer came first: step back so that it can get in.
        m_RwLock.fetch_sub(kReader, std::memory_order_relaxed);
    }
}

void ClientSimpleRwLock::ExitReadLock() { m_RwLock.fetch_sub(kReader, std::memory_order_release); }

void ClientSimpleRwLock::EnterWriteLock()
{
    ClientSpinWait spin;
    for (;;) {
        std::int32_t value = m_RwLock.load(std::memory_order_relaxed);
        if (value < kWriterHeld) {
            if (m_RwLock.compare_exchange_weak(value, kWriterHeld, std::memory_order_acquire,
                                               std::memory_order_relaxed))
                return;
            continue;
        }
        if ((value & kWriterWaiting) == 0)
            m_RwLock.compare_exchange_weak(value, value | kWriterWaiting, std::memory_order_relaxed);
        while (m_RwLock.load(std::memory_order_relaxed) > kWriterWaiting)
            spin.SpinOnce();
    }
}

void ClientSimpleRwLock::ExitWriteLock() { m_RwLock.fetch_sub(kWriterHeld, std::memory_order_release); }
