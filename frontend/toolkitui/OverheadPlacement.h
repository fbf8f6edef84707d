#pragma once
// Where a widget that hangs over a character stands: the world point above
// the character goes through the main camera to a screen point, and that
// screen point at depth 0 back through the toolkit's UI camera to the
// widget's world position.  Shared by the plates, bars and bubbles.  Main
// thread; allocates nothing.

#include "Platform/Engine/Math/Vector3.h"

namespace Engine {
class Transform;
}

namespace OverheadPlacement {

// Moves widget to the UI point over anchor; false (the widget stays) without
// a main camera or a UI camera.
bool Place(Engine::Transform& widget, const Engine::Vector3& anchor);

}
