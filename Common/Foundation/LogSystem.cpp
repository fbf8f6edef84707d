#include "Common/Foundation/LogSystem.h"

#include <atomic>
#include <mutex>

#include "Common/Foundation/DeferredStackTraces.h"
#include "Common/Foundation/LogLevel.h"

namespace {
// The hook is copied out under a lock held only for the copy, so that a test
// or a shut-down that swaps it while other threads still log is defined, and
// a line is never written through a hook that is being destroyed.
struct HookHolder {
    std::mutex m_Mutex;
    std::shared_ptr<const LogSystemOutputDelegation> m_Hook;

    std::shared_ptr<const LogSystemOutputDelegation> Load()
    {
        std::lock_guard lock(m_Mutex);
        return m_Hook;
    }
    void Store(std::shared_ptr<const LogSystemOutputDelegation> hook)
    {
        std::lock_guard lock(m_Mutex);
        m_Hook.swap(hook);
    }
};

HookHolder& Hook()
{
    static HookHolder s_Hook;
    return s_Hook;
}

// Beside the hook, so that asking costs no lock: the hook itself is still
// loaded under it when a line is written.
std::atomic<bool> s_HasHook{false};
}

bool LogLevel::DebugWritten() { return s_HasHook.load(std::memory_order_acquire); }

void LogSystem::SetOnOutput(LogSystemOutputDelegation hook)
{
    // A new hook is handed finished lines until its writer says otherwise.
    DeferredStackTraces::SetLogWriterResolves(false);
    const bool set = !hook.IsEmpty();
    if (set)
        Hook().Store(std::make_shared<const LogSystemOutputDelegation>(std::move(hook)));
    else
        Hook().Store(nullptr);
    s_HasHook.store(set, std::memory_order_release);
}

LogSystemOutputDelegation LogSystem::GetOnOutput()
{
    auto hook = Hook().Load();
    return hook ? *hook : LogSystemOutputDelegation();
}

void LogSystem::Output(Log_Type type, const std::string& text)
{
    auto hook = Hook().Load();
    if (!hook)
        return;
    if (DeferredStackTraces::Holds(text) && !DeferredStackTraces::LogWriterResolves())
        (*hook)(type, DeferredStackTraces::Resolve(text));
    else
        (*hook)(type, text);
}

std::string_view ToString(Log_Type type)
{
    switch (type) {
    case Log_Type::LT_Debug:
        return "LT_Debug";
    case Log_Type::LT_Info:
        return "LT_Info";
    case Log_Type::LT_Warn:
        return "LT_Warn";
    case Log_Type::LT_Error:
        return "LT_Error";
    case Log_Type::LT_Assert:
        return "LT_Assert";
    }
    return "LT_Unknown";
}
