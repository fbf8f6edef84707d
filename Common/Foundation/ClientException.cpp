#include "Common/Foundation/ClientException.h"

#include <boost/stacktrace.hpp>

#include "Common/Foundation/DeferredStackTraces.h"

ClientException::ClientException(std::string message)
    : m_Message(std::move(message))
    , m_Trace(2, 64)
{ }

std::string ClientException::StackTrace() const { return DeferredStackTraces::TextOf(m_Trace); }

std::string ExceptionMessage(const std::exception& e) { return e.what(); }

std::string ExceptionStackTrace(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const ClientException*>(&e))
        return own->StackTrace();
    return CurrentStackTrace(1);
}

std::string CurrentStackTrace(std::size_t skipFrames)
{
    return DeferredStackTraces::TextOf(boost::stacktrace::stacktrace(skipFrames + 1, 64));
}
