#include "Common/Shapes/Rect.h"

namespace MerrowgateSpatial {

Rect::Rect(float width, float height)
    : width_(width)
    , height_(height)
{
    CreateVertexLists();
    AddVertex(-width / 2.0f, height / 2.0f);
    AddVertex(-width / 2.0f, -height / 2.0f);
    AddVertex(width / 2.0f, -height / 2.0f);
    AddVertex(width / 2.0f, height / 2.0f);
}

std::unique_ptr<Shape> Rect::Clone() const { return std::make_unique<Rect>(width_, height_); }

}
