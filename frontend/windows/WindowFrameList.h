#pragma once
// The windows that run a per-frame hook, stepped once per frame after the
// engine's update hooks.  A window class that does not override OnFrame
// costs nothing per frame: the first call of the base's empty hook takes the
// window off the list and marks its class, so that no window of that class
// joins again.  Safe to change while it runs: a removal leaves a hole,
// closed up after the run, and windows added meanwhile wait for the next
// frame.  Main thread.

#include <cstddef>
#include <cstdint>
#include <typeindex>
#include <unordered_set>

#include "Platform/Engine/Core/EngineSubsystem.h"
#include "frontend/windows/SlottedList.h"

class WindowBase;

class WindowFrameList final : public Engine::EngineSubsystem {
public:
    static WindowFrameList& Instance();
    WindowFrameList() = default;
    WindowFrameList(const WindowFrameList&) = delete;
    WindowFrameList& operator=(const WindowFrameList&) = delete;
    // Windows still listed forget their slots.
    ~WindowFrameList() override { OnReset(); }

    // A window shown; nothing for a class known to have no per-frame hook.
    void Add(WindowBase& window, std::int32_t& slot);
    void Remove(std::int32_t& slot);
    // The base's empty hook ran: the window leaves, its class stays out.
    void MarkWithoutFrame(WindowBase& window, std::int32_t& slot);
    bool JoinsFrames(const WindowBase& window) const;
    std::size_t Count() const { return m_Windows.Count(); }

    void OnAfterUpdate() override;
    void OnReset() override;

private:
    SlottedList<WindowBase> m_Windows;
    bool m_Added = false;
    std::unordered_set<std::type_index> m_WithoutFrame;
};
