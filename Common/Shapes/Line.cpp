#include "Common/Shapes/Line.h"

#include "Common/Shapes/Geometry.h"

namespace MerrowgateSpatial {

Line::Line(const ScriptRuntime::Vector3& start, const ScriptRuntime::Vector3& end)
    : start_(start)
    , end_(end)
    , center_((start.X + end.X) / 2.0f, (start.Y + end.Y) / 2.0f, (start.Z + end.Z) / 2.0f)
    , radius_(Geometry::Distance(start, end) / 2.0f)
{ }

std::unique_ptr<Shape> Line::Clone() const { return std::make_unique<Line>(start_, end_); }

}
