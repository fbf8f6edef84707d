#include "Common/Foundation/Delegate.h"

#include <boost/core/demangle.hpp>

namespace detail {
std::string DemangledName(const std::type_info& type) { return boost::core::demangle(type.name()); }

std::uint64_t NextDelegateKey()
{
    // Keys of callables that have no identity of their own; never equal to a
    // function's address because the top bit is set.
    static std::atomic<std::uint64_t> s_Next{1};
    return (std::uint64_t(1) << 63) | s_Next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
thread_local DelegateCallFrame* t_InnermostCall = nullptr;
}

void PushDelegateCall(DelegateCallFrame& frame) noexcept
{
    frame.m_Outer = t_InnermostCall;
    t_InnermostCall = &frame;
}

void PopDelegateCall(DelegateCallFrame& frame) noexcept { t_InnermostCall = frame.m_Outer; }

DelegateCallFrame* InnermostDelegateCall() noexcept { return t_InnermostCall; }
}
