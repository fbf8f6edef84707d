#pragma once
// The project's exception type: it records the stack where it was made, so
// that the boundary that catches it can log where the failure came from.

#include <exception>
#include <string>
#include <string_view>

#include <boost/stacktrace/stacktrace.hpp>

class ClientException : public std::exception {
public:
    explicit ClientException(std::string message);

    const char* what() const noexcept override { return m_Message.c_str(); }
    const std::string& Message() const noexcept { return m_Message; }
    // The stack at construction, one frame per line.
    std::string StackTrace() const;

private:
    std::string m_Message;
    boost::stacktrace::stacktrace m_Trace;
};

// The kinds the system tells apart where the Parts name a failure.
class FormatException : public ClientException {
    using ClientException::ClientException;
};
class ArgumentException : public ClientException {
    using ClientException::ClientException;
};
class InvalidCastException : public ClientException {
    using ClientException::ClientException;
};
class InvalidOperationException : public ClientException {
    using ClientException::ClientException;
};
class KeyNotFoundException : public ClientException {
    using ClientException::ClientException;
};
class IOException : public ClientException {
    using ClientException::ClientException;
};

// Message of any exception.
std::string ExceptionMessage(const std::exception& e);
// Stack trace of a ClientException; for other exceptions the stack of the
// catching site, which is the best that can be had.
std::string ExceptionStackTrace(const std::exception& e);
// The current call stack as text.
std::string CurrentStackTrace(std::size_t skipFrames = 0);
