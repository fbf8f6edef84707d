#pragma once
// A reader-writer spin lock in one 32-bit word: bit 0 is set while a writer
// waits (it keeps new readers out), bit 1 while a writer holds the lock, and
// every reader inside adds 4.  Meant for short sections; it never sleeps.

#include <atomic>
#include <cstdint>

class ClientSimpleRwLock {
public:
    void EnterReadLock();
    void ExitReadLock();
    void EnterWriteLock();
    void ExitWriteLock();

private:
    static constexpr std::int32_t kWriterWaiting = 1;
    static constexpr std::int32_t kWriterHeld = 2;
    static constexpr std::int32_t kReader = 4;

    std::atomic<std::int32_t> m_RwLock{0};
};

// Scoped read and write sides.
class ClientReadLockScope {
public:
    explicit ClientReadLockScope(ClientSimpleRwLock& lock)
        : m_Lock(lock)
    {
        m_Lock.EnterReadLock();
    }
    ~ClientReadLockScope() { m_Lock.ExitReadLock(); }
    ClientReadLockScope(const ClientReadLockScope&) = delete;
    ClientReadLockScope& operator=(const ClientReadLockScope&) = delete;

private:
    ClientSimpleRwLock& m_Lock;
};

class ClientWriteLockScope {
public:
    explicit ClientWriteLockScope(ClientSimpleRwLock& lock)
        : m_Lock(lock)
    {
        m_Lock.EnterWriteLock();
    }
    ~ClientWriteLockScope() { m_Lock.ExitWriteLock(); }
    ClientWriteLockScope(const ClientWriteLockScope&) = delete;
    ClientWriteLockScope& operator=(const ClientWriteLockScope&) = delete;

private:
    ClientSimpleRwLock& m_Lock;
};
