#include "Common/Shapes/Circle.h"

namespace MerrowgateSpatial {

Circle::Circle(const ScriptRuntime::Vector3& centre, float radius)
    : relate_center_pos_(centre)
    , world_center_pos_(centre)
    , radius_(radius)
{ }

std::unique_ptr<Shape> Circle::Clone() const { return std::make_unique<Circle>(relate_center_pos_, radius_); }

}
