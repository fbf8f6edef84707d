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

namespace {
// A thread's kept texts: the tag joined to the format, and the line.  A
// line written while one is being written on the same thread (a value's
// formatting or the hook logs) gets texts of its own.
struct LineBuffers {
    std::string Format;
    std::string Text;
    bool InUse = false;
};

// Past this, a buffer is let go after its line rather than kept.
constexpr std::size_t c_KeptBufferBytes = 4096;

class LineBuffersInUse {
public:
    explicit LineBuffersInUse(LineBuffers& buffers)
        : m_Buffers(buffers)
    {
        m_Buffers.InUse = true;
    }
    ~LineBuffersInUse()
    {
        m_Buffers.InUse = false;
        for (std::string* text : {&m_Buffers.Format, &m_Buffers.Text}) {
            if (text->capacity() > c_KeptBufferBytes)
                std::string().swap(*text);
        }
    }
    LineBuffersInUse(const LineBuffersInUse&) = delete;
    LineBuffersInUse& operator=(const LineBuffersInUse&) = delete;

private:
    LineBuffers& m_Buffers;
};

template <class Args>
void FormatAndOutput(Log_Type type, std::string_view tag, std::string_view format, const Args& args)
{
    thread_local LineBuffers t_Buffers;
    if (t_Buffers.InUse) {
        std::string joined;
        joined.reserve(tag.size() + format.size());
        joined.append(tag).append(format);
        std::string text;
        AppendStringFormat(text, joined, args);
        LogSystem::Output(type, text);
        return;
    }
    const LineBuffersInUse inUse(t_Buffers);
    t_Buffers.Format.assign(tag).append(format);
    t_Buffers.Text.clear();
    AppendStringFormat(t_Buffers.Text, t_Buffers.Format, args);
    LogSystem::Output(type, t_Buffers.Text);
}
}

void LogSystem::WriteFormatted(Log_Type type, std::string_view tag, std::string_view format,
                               std::span<const FormatArg> args)
{
    FormatAndOutput(type, tag, format, args);
}

void LogSystem::WriteFormatted(Log_Type type, std::string_view tag, std::string_view format, const ObjectArray& args)
{
    FormatAndOutput(type, tag, format, args);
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
