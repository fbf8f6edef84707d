#include "Common/Foundation/ClientSpinWait.h"

#include <algorithm>
#include <thread>

namespace {
inline void CpuRelax()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#elif defined(__aarch64__) || defined(__arm__)
    asm volatile("yield");
#endif
}
}

bool ClientSpinWait::IsSingleCpu()
{
    // hardware_concurrency() is 0 when unknown; that is not one processor.
    static const bool s_IsSingleCpu = std::thread::hardware_concurrency() == 1;
    return s_IsSingleCpu;
}

void ClientSpinWait::SpinOnce()
{
    ++m_NTime;
    if (IsSingleCpu() || m_NTime % 10 == 0) {
        std::this_thread::yield();
        return;
    }
    const std::int32_t iterations = 2 * std::min<std::int32_t>(m_NTime, 200);
    for (std::int32_t i = 0; i < iterations; ++i)
        CpuRelax();
}
