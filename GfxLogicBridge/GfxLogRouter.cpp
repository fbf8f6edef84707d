#include "GfxLogicBridge/GfxLogRouter.h"

#include <any>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "Common/Foundation/DeferredStackTraces.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"

namespace {

// The line goes to the console in a box this thread keeps: once the box's
// text has held a line as long, a line allocates nothing.  A line sent while
// one is being sent (a receiver that shows another at once) gets a box of
// its own; a text past 4 KiB is let go after its line.
void SendToConsole(Engine::GameObject& root, const std::string& text)
{
    thread_local std::any t_Box(std::in_place_type<std::string>);
    thread_local bool t_InUse = false;
    if (t_InUse) {
        root.SendMessage("LogToConsole", std::any(text), Engine::MessageOptions::DontRequireReceiver);
        return;
    }
    std::string& kept = *std::any_cast<std::string>(&t_Box);
    kept.assign(text);
    struct Release {
        std::string& Kept;
        ~Release()
        {
            if (Kept.capacity() > 4096)
                std::string().swap(Kept);
            t_InUse = false;
        }
    } release{kept};
    t_InUse = true;
    root.SendMessage("LogToConsole", t_Box, Engine::MessageOptions::DontRequireReceiver);
}

void Show(const std::string& text, bool isError)
{
    Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot");
    if (root)
        SendToConsole(*root, text);
    if (isError)
        Engine::Console::LogError(text);
}

// Lines whose stacks the symbolising thread resolved, for the main thread
// to show; and how many lines are on their way, so that a later line waits
// behind them.
struct ResolvedLines {
    std::mutex m_Mutex;
    std::vector<std::pair<std::string, bool>> m_Lines;
    std::atomic<std::size_t> m_OnTheirWay{0};

    static ResolvedLines& Instance()
    {
        static ResolvedLines s_Instance;
        return s_Instance;
    }
};

void Route(const std::string& text, bool isError)
{
    ResolvedLines& resolved = ResolvedLines::Instance();
    if (resolved.m_OnTheirWay.load() == 0 && !DeferredStackTraces::Holds(text)) {
        Show(text, isError);
        return;
    }
    // A line from a thread that defers its stacks is resolved elsewhere: the
    // main thread does not wait for the debug information.
    ++resolved.m_OnTheirWay;
    DeferredStackTraces::WriteResolved(std::string(text), [isError](std::string line) {
        ResolvedLines& lines = ResolvedLines::Instance();
        std::lock_guard lock(lines.m_Mutex);
        lines.m_Lines.emplace_back(std::move(line), isError);
    });
}

}  // namespace

void GfxLogRouter::ToConsole(const std::string& text) { Route(text, false); }

void GfxLogRouter::ToErrorConsole(const std::string& text) { Route(text, true); }

void GfxLogRouter::ShowResolved()
{
    ResolvedLines& resolved = ResolvedLines::Instance();
    std::vector<std::pair<std::string, bool>> lines;
    {
        std::lock_guard lock(resolved.m_Mutex);
        lines.swap(resolved.m_Lines);
    }
    for (auto& [text, isError] : lines) {
        Show(text, isError);
        --resolved.m_OnTheirWay;
    }
}

void GfxLogRouter::FlushResolved()
{
    DeferredStackTraces::FlushWrites();
    ShowResolved();
}

void GfxLogRouter::SetLogicLogCallback(LogicLogCallback callback)
{
    m_LogicLogCallback = callback.IsEmpty() ? nullptr : std::make_shared<const LogicLogCallback>(std::move(callback));
}

void GfxLogRouter::ToLogic(bool isError, std::string_view format, ObjectArray args) const
{
    if (!m_LogicLogCallback)
        return;
    DelegateCall<bool, std::string, ObjectArray> call(m_LogicLogCallback, isError, format, std::move(args));
    m_Logic.Post(call);
}
