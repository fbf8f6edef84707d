#pragma once
// What sprites and texture widgets share: how the picture fills the
// rectangle.
//
//   Simple   the picture stretched over the rectangle;
//   Sliced   nine-sliced by the picture's borders;
//   Tiled    repeated at its own size;
//   Filled   only the part `FillAmount` (0 to 1) shows, growing in the
//            fill direction (left to right, bottom to top, or around the
//            centre by 90, 180 or 360 degrees); `Invert` grows it the other
//            way.
// `DrawRegion` limits drawing to part of the rectangle (left, bottom,
// right, top, each 0 to 1; the whole rectangle is 0, 0, 1, 1).
//
// Template fields (besides the widget's): "type" (0 simple, 1 sliced, 2
// tiled, 3 filled), "fillDirection" (0 horizontal, 1 vertical, 2 radial 90,
// 3 radial 180, 4 radial 360), "fillAmount", "invert", "drawRegion".

#include <cstdint>

#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

class UIBasicSprite : public UIWidget {
public:
    enum class Type : std::uint8_t { Simple, Sliced, Tiled, Filled };
    enum class FillDirection : std::uint8_t { Horizontal, Vertical, Radial90, Radial180, Radial360 };

    Type GetType() const { return m_Type; }
    void SetType(Type type) { m_Type = type; }
    FillDirection GetFillDirection() const { return m_FillDirection; }
    void SetFillDirection(FillDirection direction) { m_FillDirection = direction; }
    float FillAmount() const { return m_FillAmount; }
    // Clamped to 0..1; not a number counts as 0.
    void SetFillAmount(float amount);
    bool Invert() const { return m_Invert; }
    void SetInvert(bool invert) { m_Invert = invert; }
    Engine::Vector4 DrawRegion() const { return m_DrawRegion; }
    // Each value clamped to 0..1, right not left of left, top not below
    // bottom.
    void SetDrawRegion(const Engine::Vector4& region);

    void ReadFields(Engine::FieldReader& fields) override;

protected:
    UIBasicSprite() = default;
    UIBasicSprite(const UIBasicSprite&) = default;

private:
    Type m_Type = Type::Simple;
    FillDirection m_FillDirection = FillDirection::Radial360;
    float m_FillAmount = 1.0f;
    bool m_Invert = false;
    Engine::Vector4 m_DrawRegion{0.0f, 0.0f, 1.0f, 1.0f};
};

}
