#pragma once
// The boundaries of the system (a tick, a published event, a message
// handler, a callback from the engine) end what throws below them: the
// exception is logged as one error line, the site's context first, then the
// message and the stack, and the caller goes on.

#include <exception>
#include <string_view>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/LogSystem.h"

namespace Boundary {

// Logs the caught exception: format takes the context arguments, then the
// message and the stack ("Tick {0} failed: {1}\n{2}" with one context value).
template <class... Context>
void LogCaught(const std::exception& e, std::string_view format, const Context&... context)
{
    LogSystem::Error(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
}

// Runs body; an exception it throws is logged by LogCaught and goes no
// further.  True when body finished.
template <class Body, class... Context>
bool Run(Body&& body, std::string_view format, const Context&... context)
{
    try {
        std::forward<Body>(body)();
        return true;
    } catch (const std::exception& e) {
        LogCaught(e, format, context...);
        return false;
    }
}

}  // namespace Boundary
