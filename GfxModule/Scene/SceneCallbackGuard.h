#pragma once
// Engine callbacks of the scene components end at their own boundary: an
// error is handed to the logic-side log hooks and the callback returns.

#include <exception>
#include <string>
#include <string_view>

#include "GfxLogicBridge/LogicSystem.h"

namespace GfxModule::Scene {

inline constexpr std::string_view kExceptionFormat = "Exception {0}\n{1}";
inline constexpr std::string_view kErrorExceptionFormat = "[Error]:Exception:{0}\n{1}";

enum class GuardLog { Log, ErrorLog };

// Runs the body; true when it finished without an exception.
template <class Body>
bool RunGuarded(GuardLog log, std::string_view format, Body&& body)
{
    try {
        body();
        return true;
    } catch (const std::exception& error) {
        const std::string message = error.what();
        const std::string stack;
        if (log == GuardLog::Log)
            LogicSystem::LogicLog(format, message, stack);
        else
            LogicSystem::LogicErrorLog(format, message, stack);
    } catch (...) {
        const std::string message = "unknown exception";
        const std::string stack;
        if (log == GuardLog::Log)
            LogicSystem::LogicLog(format, message, stack);
        else
            LogicSystem::LogicErrorLog(format, message, stack);
    }
    return false;
}

}
