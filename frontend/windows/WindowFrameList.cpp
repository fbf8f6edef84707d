#include "frontend/windows/WindowFrameList.h"

#include <typeinfo>

#include "Platform/Engine/Engine.h"
#include "frontend/windows/WindowBase.h"

WindowFrameList& WindowFrameList::Instance()
{
    static WindowFrameList s_List;
    return s_List;
}

bool WindowFrameList::JoinsFrames(const WindowBase& window) const
{
    return !m_WithoutFrame.contains(std::type_index(typeid(window)));
}

void WindowFrameList::Add(WindowBase& window, std::int32_t& slot)
{
    if (slot >= 0 || !JoinsFrames(window))
        return;
    if (!m_Added) {
        // Joined again after each reset of the engine, which forgets its subsystems.
        Engine::AddSubsystem(*this);
        m_Added = true;
    }
    slot = static_cast<std::int32_t>(m_Items.size());
    m_Items.push_back({&window, &slot});
}

void WindowFrameList::Remove(std::int32_t& slot)
{
    if (slot < 0 || static_cast<std::size_t>(slot) >= m_Items.size() || m_Items[slot].Slot != &slot) {
        slot = -1;
        return;
    }
    m_Items[slot] = {};
    ++m_Holes;
    slot = -1;
    if (!m_Running)
        Compact();
}

void WindowFrameList::MarkWithoutFrame(WindowBase& window, std::int32_t& slot)
{
    m_WithoutFrame.insert(std::type_index(typeid(window)));
    Remove(slot);
}

void WindowFrameList::OnAfterUpdate()
{
    m_Running = true;
    // Windows added while this runs wait for the next frame.
    const std::size_t count = m_Items.size();
    for (std::size_t i = 0; i < count; ++i)
        if (WindowBase* window = m_Items[i].Window)
            window->StepFrame();
    m_Running = false;
    Compact();
}

void WindowFrameList::Compact()
{
    if (m_Holes == 0)
        return;
    std::size_t kept = 0;
    for (Item& item : m_Items) {
        if (!item.Window)
            continue;
        *item.Slot = static_cast<std::int32_t>(kept);
        m_Items[kept++] = item;
    }
    m_Items.resize(kept);
    m_Holes = 0;
}

void WindowFrameList::OnReset()
{
    for (Item& item : m_Items)
        if (item.Slot)
            *item.Slot = -1;
    m_Items.clear();
    m_Holes = 0;
    m_Added = false;
}
