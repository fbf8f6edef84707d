#pragma once
// The boundaries of the system (a tick, a published event, a message
// handler, a callback from the engine) end what throws below them: the
// exception is logged as one line, the site's context first, then the
// message and the stack, and the caller goes on.  The line is an error
// unless the site writes it at another level or to a sink of its own.

#include <exception>
#include <string>
#include <string_view>
#include <utility>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Format.h"
#include "Common/Foundation/LogSystem.h"

namespace Boundary {

// The line of a caught exception: format takes the context arguments, then
// the message and the stack ("Tick {0} failed: {1}\n{2}" with one context value).
template <class... Context>
std::string CaughtLine(const std::exception& e, std::string_view format, const Context&... context)
{
    return StringFormat(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
}

// Logs the caught exception's line as an error.
template <class... Context>
void LogCaught(const std::exception& e, std::string_view format, const Context&... context)
{
    LogSystem::Error(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
}

// Logs the caught exception's line at another level (a failure the caller
// reports itself, a bad value that falls back to a default).
template <class... Context>
void LogCaughtAt(Log_Type level, const std::exception& e, std::string_view format, const Context&... context)
{
    switch (level) {
    case Log_Type::LT_Debug:
        LogSystem::Debug(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
        break;
    case Log_Type::LT_Info:
        LogSystem::Info(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
        break;
    case Log_Type::LT_Warn:
        LogSystem::Warn(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
        break;
    case Log_Type::LT_Error:
        LogSystem::Error(format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
        break;
    case Log_Type::LT_Assert:
        LogSystem::Assert(false, format, context..., ExceptionMessage(e), ExceptionStackTrace(e));
        break;
    }
}

// Hands the caught exception's line to a sink of the site's own (the
// graphics side's log, the engine's console, the debug output), which
// writes the finished text as it is.
template <class Sink, class... Context>
void LogCaughtTo(Sink&& sink, const std::exception& e, std::string_view format, const Context&... context)
{
    std::forward<Sink>(sink)(CaughtLine(e, format, context...));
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
