#pragma once
// The top of a toolkit tree.  It decides how many widget units the screen
// is high (the active height) and scales its object so that the tree's
// widget units map onto the screen: its local scale is 2 / active height,
// so an orthographic toolkit camera of size 1 at the root shows the active
// height from edge to edge.
//
// Scaling styles:
//   PixelPerfect  the screen height, kept between `MinimumHeight` (640) and
//                 `MaximumHeight` (768): between the two one unit is one
//                 pixel; below, the tree keeps 640 units and shrinks; above,
//                 it keeps 768 and grows;
//   FixedSize     always `ManualHeight` units.
// The pixel-size adjustment is the number of units one screen pixel spans
// (active height / screen height): drag deltas in pixels times it are
// widget units.  Its inverse is the factor that turns units into pixels
// (screen height / 640 below 640, / 768 above 768, 1 between).
//
// Template fields: "scalingStyle" (0 pixel perfect, 1 fixed size),
// "minimumHeight", "maximumHeight", "manualHeight".

#include <cstdint>
#include <vector>

#include "Platform/Engine/Core/Component.h"

namespace Engine {
class GameObject;
}

namespace Ui {

class UIRoot : public Engine::Component {
public:
    enum class Scaling : std::uint8_t { PixelPerfect, FixedSize };

    static constexpr int c_MinimumHeight = 640;
    static constexpr int c_MaximumHeight = 768;

    Scaling ScalingStyle() const { return m_Scaling; }
    void SetScalingStyle(Scaling scaling) { m_Scaling = scaling; }
    int MinimumHeight() const { return m_MinimumHeight; }
    int MaximumHeight() const { return m_MaximumHeight; }
    // A minimum above the maximum is taken as the maximum.
    void SetHeightRange(int minimum, int maximum);
    int ManualHeight() const { return m_ManualHeight; }
    void SetManualHeight(int height);

    // Of the current screen; at least 1.
    int ActiveHeight() const;
    // The active height for a screen this high.
    int ActiveHeightFor(int screenHeight) const;
    float PixelSizeAdjustment() const { return PixelSizeAdjustmentFor(ScreenHeight()); }
    float PixelSizeAdjustmentFor(int screenHeight) const;

    // The adjustment of the root above the object, 1 without one.
    static float GetPixelSizeAdjustment(const Engine::GameObject& object);
    // Enabled roots, in the order they were enabled.
    static const std::vector<UIRoot*>& List();

    void ReadFields(Engine::FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    static int ScreenHeight();
    void ApplyScale();

    Scaling m_Scaling = Scaling::PixelPerfect;
    int m_MinimumHeight = c_MinimumHeight;
    int m_MaximumHeight = c_MaximumHeight;
    int m_ManualHeight = 720;
};

}
