/*
 * Keeps one flag and a list of references to the sticks, and passes each change of the flag on to
 * the sticks still alive.
 */
#include "frontend/input/JoyStickInputProvider.h"

#include "frontend/input/binding/ScreenJoyStick.h"

void JoyStickInputProvider::SetActive(bool active)
{
    // Stored first, so IsActive already answers with the new state while the sticks are switched.
    s_Active = active;
    std::erase_if(s_Sticks, [](const Engine::ObjectRef<ScreenJoyStick>& stick) { return !stick; });
    // A stick's hide may destroy a cloned drag copy: walk a copy of the list.
    const std::vector<Engine::ObjectRef<ScreenJoyStick>> sticks = s_Sticks;
    for (const Engine::ObjectRef<ScreenJoyStick>& stick : sticks)
        if (ScreenJoyStick* live = stick.Get())
            live->SetShownBySwitch(active);
}

void JoyStickInputProvider::AddStick(ScreenJoyStick& stick)
{
    std::erase_if(s_Sticks, [](const Engine::ObjectRef<ScreenJoyStick>& held) { return !held; });
    // A stick is held once, however often it joins.
    for (const Engine::ObjectRef<ScreenJoyStick>& held : s_Sticks)
        if (held.Get() == &stick)
            return;
    s_Sticks.emplace_back(&stick);
}
