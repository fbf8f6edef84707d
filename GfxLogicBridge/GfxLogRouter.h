#pragma once
// Where the bridge's log lines go: the main thread's on-screen console (the
// message "LogToConsole" to the root object "GfxGameRoot"), the engine's
// error log, and the logic thread's log callback, which composes the line
// there.

#include <memory>
#include <string>
#include <string_view>

#include "Common/Foundation/Delegate.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxLogicLink.h"

class GfxLogRouter {
public:
    using LogicLogCallback = MyAction<bool, std::string, ObjectArray>;

    explicit GfxLogRouter(const GfxLogicLink& logic)
        : m_Logic(logic)
    { }
    GfxLogRouter(const GfxLogRouter&) = delete;
    GfxLogRouter& operator=(const GfxLogRouter&) = delete;

    // Main thread: the finished line to the console; a missing root object
    // drops it.  A line holding a stack still to symbolise (see
    // DeferredStackTraces) is symbolised on another thread and shown by a
    // later ShowResolved; the lines after it wait behind it, in order.
    static void ToConsole(const std::string& text);
    // Main thread: the console, then the engine's error log.
    static void ToErrorConsole(const std::string& text);
    // Main thread, each tick: shows the lines whose stacks are resolved.
    static void ShowResolved();
    // Main thread: waits for the lines on their way, then shows them.
    static void FlushResolved();

    void SetLogicLogCallback(LogicLogCallback callback);
    bool HasLogicLogCallback() const { return m_LogicLogCallback != nullptr; }
    // Posts the unformatted line to the logic thread's callback; dropped
    // without a logic queue or a callback.
    void ToLogic(bool isError, std::string_view format, ObjectArray args) const;

    void Reset() { m_LogicLogCallback.reset(); }

private:
    const GfxLogicLink& m_Logic;
    // Shared by every post of a line.
    std::shared_ptr<const LogicLogCallback> m_LogicLogCallback;
};
