/*
 * Builds a rectangle as four corner vertices around the owner; cloning reconstructs it from the
 * stored width and height, so its vertex list is made afresh.
 */
#include "Common/Shapes/Rect.h"

namespace MerrowgateSpatial {

Rect::Rect(float width, float height)
    : m_Width(width)
    , m_Height(height)
{
    CreateVertexLists();
    AddVertex(-width / 2.0f, height / 2.0f);
    AddVertex(-width / 2.0f, -height / 2.0f);
    AddVertex(width / 2.0f, -height / 2.0f);
    AddVertex(width / 2.0f, height / 2.0f);
}

std::unique_ptr<Shape> Rect::Clone() const { return std::make_unique<Rect>(m_Width, m_Height); }

}
