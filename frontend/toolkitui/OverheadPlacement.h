#pragma once
// Where a widget that hangs over a character stands: the world point above
// the character goes through the main camera to a screen point, and that
// screen point at depth 0 back through the toolkit's UI camera to the
// widget's world position.  Shared by the plates, bars and bubbles.  Main
// thread; allocates nothing.

#include <array>
#include <optional>

#include "Platform/Engine/Math/Quaternion.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace Engine {
class Transform;
}

namespace OverheadPlacement {

// The inverse pose of the widgets' parent chain, root first, taken at the
// first widget of each parent; a chain deeper than c_MaxDepth takes the
// transform's own walk.  Outside Placer, so that it is a complete type
// (default member initialisers and all) where Placer's optional names it.
struct PlacerChain {
    static constexpr int c_MaxDepth = 16;
    struct Level {
        Engine::Quaternion InverseRotation;
        Engine::Vector3 Position;
        Engine::Vector3 Scale;
        // No rotation and a scale of exactly 1: the level only moves the point.
        bool TranslationOnly = false;
    };
    const Engine::Transform* Parent = nullptr;
    int Depth = -1;
    std::array<Level, c_MaxDepth> Levels{};
};

// The two cameras' conversions as they stand when it is made, for placing
// many widgets in one pass: each widget goes where Place would put it, as
// long as neither camera, the screen nor the widgets' parents change during
// the pass.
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
    void SetPosition(Engine::Transform& widget, const Engine::Vector3& position) const;

    Engine::Camera::WorldToScreenMap m_ToScreen;
    Engine::Camera::ScreenToWorldMap m_ToUi;
    mutable std::optional<PlacerChain> m_Chain;
};

// Moves widget to the UI point over anchor; false (the widget stays) without
// a main camera or a UI camera.
bool Place(Engine::Transform& widget, const Engine::Vector3& anchor);

}
