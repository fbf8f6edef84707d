#include "Common/Foundation/ClientException.h"

#include <sstream>

#include <boost/stacktrace.hpp>

ClientException::ClientException(std::string message)
    : m_Message(std::move(message))
    , m_Trace(2, 64)
{ }

namespace {
std::string TraceText(const boost::stacktrace::stacktrace& trace)
{
    std::ostringstream out;
    std::size_t index = 0;
    for (const auto& frame : trace) {
        out << "  at #" << index++ << ' ' << frame << '\n';
    }
    std::string text = out.str();
    if (!text.empty())
        text.pop_back();
    return text;
}
}

std::string ClientException::StackTrace() const { return TraceText(m_Trace); }

std::string ExceptionMessage(const std::exception& e) { return e.what(); }

std::string ExceptionStackTrace(const std::exception& e)
{
    if (const auto* own = dynamic_cast<const ClientException*>(&e))
        return own->StackTrace();
    return CurrentStackTrace(1);
}

std::string CurrentStackTrace(std::size_t skipFrames)
{
    return TraceText(boost::stacktrace::stacktrace(skipFrames + 1, 64));
}
