#pragma once
// Back-off for spinning loops: short busy waits that grow with the number of
// spins, with a yield of the thread every tenth spin (every spin on a machine
// with one processor, where busy waiting only delays the thread we wait for).

#include <cstdint>

class ClientSpinWait {
public:
    void SpinOnce();
    void Reset() { m_NTime = 0; }
    std::int32_t Count() const { return m_NTime; }

    static bool IsSingleCpu();

private:
    std::int32_t m_NTime = 0;
};
