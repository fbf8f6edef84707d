#pragma once

#include "Common/Shapes/Polygon.h"

namespace MerrowgateSpatial {

// A rectangle centred on the owner: width along x, height along z, its four
// corners counter-clockwise in (x, z).
class Rect : public Polygon {
public:
    Rect(float width, float height);

    std::unique_ptr<Shape> Clone() const override;

    float GetWidth() const { return m_Width; }
    float GetHeight() const { return m_Height; }

private:
    float m_Width;
    float m_Height;
};

}
