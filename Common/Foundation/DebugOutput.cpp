#include "Common/Foundation/DebugOutput.h"

#include <cstdio>
#include <memory>
#include <mutex>
#include <string>

#include "Common/Foundation/DeferredStackTraces.h"

namespace {
struct SinkHolder {
    std::mutex m_Mutex;
    std::shared_ptr<const DebugOutput::Sink> m_Sink;
    std::shared_ptr<const DebugOutput::Sink> load()
    {
        std::lock_guard lock(m_Mutex);
        return m_Sink;
    }
    void store(std::shared_ptr<const DebugOutput::Sink> sink)
    {
        std::lock_guard lock(m_Mutex);
        m_Sink.swap(sink);
    }
};
SinkHolder& CurrentSink()
{
    static SinkHolder s_Sink;
    return s_Sink;
}
}

void DebugOutput::WriteLine(std::string_view text)
{
    // A stack the line holds is symbolised off the calling thread.
    DeferredStackTraces::WriteResolved(std::string(text), [](std::string line) {
        if (auto sink = CurrentSink().load()) {
            (*sink)(line);
            return;
        }
#ifndef NDEBUG
        std::fprintf(stderr, "%s\n", line.c_str());
#endif
    });
}

void DebugOutput::Assert(bool condition, std::string_view message)
{
    if (!condition)
        WriteLine(std::string("Assert: ").append(message));
}

void DebugOutput::SetSink(Sink sink)
{
    if (sink.IsEmpty())
        CurrentSink().store(nullptr);
    else
        CurrentSink().store(std::make_shared<const Sink>(std::move(sink)));
}
