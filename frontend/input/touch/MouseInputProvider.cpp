/*
 * Reads mouse buttons as finger slots, all at the one mouse position; a slot outside the two reads
 * as up.
 */
#include "frontend/input/touch/MouseInputProvider.h"

#include "Platform/Engine/Input/Input.h"

void MouseInputProvider::GetInputState(int fingerIndex, bool& down, Engine::Vector2& position)
{
    const Engine::Vector3 mouse = Engine::Input::MousePosition();
    position = Engine::Vector2(mouse.x, mouse.y);
    down = fingerIndex >= 0 && fingerIndex < maxFingers && Engine::Input::GetMouseButton(fingerIndex);
}
