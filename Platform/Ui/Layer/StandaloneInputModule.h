#pragma once
// Turns the injected pointer into the UI layer's pointer events, once per
// frame: the first touch (the finger that pressed, until it lifts), else
// the mouse's left button.  It works for the event system on its object.
//
// Enter and exit follow the object under the pointer; a press goes down to
// the handler from the object under it upwards, up to the same handler at
// the release, and is a click when the release is over it; a press that
// moves the event system's drag threshold begins a drag of the drag handler
// under the press, which hears drag while the pointer moves and end-drag at
// the release; a drag by another handler than the press takes the press
// away, and no click follows.  A press selects the selectable (the input
// field) under it, or none.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Ui/Layer/PointerEventData.h"

namespace Ui {

class StandaloneInputModule : public Engine::Component {
public:
    // The pointer as the module saw it in its latest frame.
    const PointerEventData& Pointer() const { return m_Pointer; }
    // Runs one frame's pointer (the frame's update does it).
    void Process();

    void OnUpdate() override;
    void OnDisable() override;

private:
    struct Sample {
        bool Present = false;
        bool Pressed = false;
        bool Released = false;
        int Id = -1;
        Engine::Vector2 Position;
    };
    Sample ReadPointer();
    void HandleEnterExit(Engine::GameObject* target);
    void Press(Engine::GameObject* target);
    void Move();
    void Release(Engine::GameObject* target);

    PointerEventData m_Pointer;
    bool m_Held = false;
    bool m_HasLast = false;
    int m_Finger = -1;
    Engine::Vector2 m_LastMouse;
    bool m_MouseSeen = false;
};

}
