/*
 * Steps the listed windows from the engine's after-update call. Each window's slot number is held
 * by the caller and passed in by reference. Add registers the list with the engine on first use,
 * and OnReset clears that flag with the list, while the marked classes are kept.
 */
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
    // typeid on a reference gives the dynamic type, so a derived class is judged separately from
    // its base.
    return !m_WithoutFrame.contains(std::type_index(typeid(window)));
}

void WindowFrameList::Add(WindowBase& window, std::int32_t& slot)
{
    // A slot of zero or more means already listed, so a repeated Add does nothing.
    if (slot >= 0 || !JoinsFrames(window))
        return;
    if (!m_Added) {
        // Joined again after each reset of the engine, which forgets its subsystems.
        Engine::AddSubsystem(*this);
        m_Added = true;
    }
    m_Windows.Add(window, slot);
}

void WindowFrameList::Remove(std::int32_t& slot) { m_Windows.Remove(slot); }

void WindowFrameList::MarkWithoutFrame(WindowBase& window, std::int32_t& slot)
{
    m_WithoutFrame.insert(std::type_index(typeid(window)));
    Remove(slot);
}

void WindowFrameList::OnAfterUpdate()
{
    m_Windows.Walk([this](std::size_t i, std::size_t) {
        if (WindowBase* window = m_Windows.At(i))
            window->StepFrame();
    });
}

void WindowFrameList::OnReset()
{
    m_Windows.Reset();
    m_Added = false;
}
