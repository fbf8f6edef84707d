#pragma once
// Where a widget that hangs over a character stands: the world point above
// the character goes through the main camera to a screen point, and that
// screen point at depth 0 back through the toolkit's UI camera to the
// widget's world position.  Shared by the plates, bars and bubbles.  Main
// thread; allocates nothing.

#include <optional>

#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Engine {
class Transform;
}

namespace OverheadPlacement {

// The two cameras' conversions as they stand when it is made, for placing
// many widgets in one pass: each widget goes where Place would put it, as
// long as neither camera nor the screen changes during the pass.
class Placer {
public:
    // None without a main camera or a UI camera.
    static std::optional<Placer> Now();
    void Place(Engine::Transform& widget, const Engine::Vector3& anchor) const;

private:
    Placer(const Engine::Camera& scene, const Engine::Camera& ui)
        : m_ToScreen(scene)
        , m_ToUi(ui)
    { }

    Engine::Camera::WorldToScreenMap m_ToScreen;
    Engine::Camera::ScreenToWorldMap m_ToUi;
};

// Moves widget to the UI point over anchor; false (the widget stays) without
// a main camera or a UI camera.
bool Place(Engine::Transform& widget, const Engine::Vector3& anchor);

}
