#pragma once
// Registers the touch layer's component types by the names scenes and
// templates give them: "TouchManager", "TouchInputProvider",
// "MouseInputProvider", "FingerDown", "FingerUp", "FingerMotion" and
// "JoyStickInputProvider".

void RegisterTouchComponents();
