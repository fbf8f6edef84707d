/*
 * Gives the base shape a fixed radius of 1 and a plain copy.
 */
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

float Shape::GetRadius() const { return 1.0f; }

std::unique_ptr<Shape> Shape::Clone() const { return std::make_unique<Shape>(); }

}
