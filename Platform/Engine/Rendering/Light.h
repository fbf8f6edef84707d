#pragma once
// A light: lights what lies in its reach (a sun, a lamp, a spot).  Only the
// state is kept.

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Math/Color.h"

namespace Engine {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

class Light final : public Component {
public:
    LightType Type() const { return m_Type; }
    void SetType(LightType type) { m_Type = type; }
    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color) { m_Color = color; }
    float Intensity() const { return m_Intensity; }
    void SetIntensity(float intensity) { m_Intensity = intensity; }

private:
    LightType m_Type = LightType::Point;
    Color m_Color{1.0f, 1.0f, 1.0f, 1.0f};
    float m_Intensity = 1.0f;
};

}
