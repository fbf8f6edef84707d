#include "Common/Foundation/LogSystem.h"

#include <atomic>

namespace {
// Held through an atomic pointer so that a test or a shut-down that swaps the
// hook while other threads still log is defined behaviour.
std::atomic<std::shared_ptr<const LogSystemOutputDelegation>>& Hook()
{
    static std::atomic<std::shared_ptr<const LogSystemOutputDelegation>> s_Hook;
    return s_Hook;
}
}

void LogSystem::SetOnOutput(LogSystemOutputDelegation hook)
{
    if (hook.IsEmpty())
        Hook().store(nullptr);
    else
        Hook().store(std::make_shared<const LogSystemOutputDelegation>(std::move(hook)));
}

LogSystemOutputDelegation LogSystem::GetOnOutput()
{
    auto hook = Hook().load();
    return hook ? *hook : LogSystemOutputDelegation();
}

void LogSystem::Output(Log_Type type, const std::string& text)
{
    auto hook = Hook().load();
    if (hook)
        (*hook)(type, text);
}

std::string_view ToString(Log_Type type)
{
    switch (type) {
    case Log_Type::LT_Debug: return "LT_Debug";
    case Log_Type::LT_Info: return "LT_Info";
    case Log_Type::LT_Warn: return "LT_Warn";
    case Log_Type::LT_Error: return "LT_Error";
    case Log_Type::LT_Assert: return "LT_Assert";
    }
    return "LT_Unknown";
}
