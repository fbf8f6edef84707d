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

void Show(std::string text, bool isError)
{
    Engine::GameObject* root = Engine::GameObject::FindActive("GfxGameRoot");
    if (isError) {
        if (root)
            root->SendMessage("LogToConsole", std::any(text), Engine::MessageOptions::DontRequireReceiver);
        Engine::Console::LogError(text);
        return;
    }
    // The text goes into the message's box: nothing reads it after.
    if (root)
        root->SendMessage("LogToConsole", std::any(std::move(text)), Engine::MessageOptions::DontRequireReceiver);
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

void Route(std::string text, bool isError)
{
    ResolvedLines& resolved = ResolvedLines::Instance();
    if (resolved.m_OnTheirWay.load() == 0 && !DeferredStackTraces::Holds(text)) {
        Show(std::move(text), isError);
        return;
    }
    // A line from a thread that defers its stacks is resolved elsewhere: the
    // main thread does not wait for the debug information.
    ++resolved.m_OnTheirWay;
    DeferredStackTraces::WriteResolved(std::move(text), [isError](std::string line) {
        ResolvedLines& lines = ResolvedLines::Instance();
        std::lock_guard lock(lines.m_Mutex);
        lines.m_Lines.emplace_back(std::move(line), isError);
    });
}

}  // namespace

void GfxLogRouter::ToConsole(std::string text) { Route(std::move(text), false); }

void GfxLogRouter::ToErrorConsole(std::string text) { Route(std::move(text), true); }

void GfxLogRouter::ShowResolved()
{
    ResolvedLines& resolved = ResolvedLines::Instance();
    std::vector<std::pair<std::string, bool>> lines;
    {
        std::lock_guard lock(resolved.m_Mutex);
        lines.swap(resolved.m_Lines);
    }
    for (auto& [text, isError] : lines) {
        Show(std::move(text), isError);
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
