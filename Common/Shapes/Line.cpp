/*
 * Derives the centre and radius of a segment from its ends, so a clone built from the ends alone
 * gets the same values.
 */
#include "Common/Shapes/Line.h"

#include "Common/Shapes/Geometry.h"

namespace MerrowgateSpatial {

Line::Line(const ScriptRuntime::Vector3& start, const ScriptRuntime::Vector3& end)
    : m_Start(start)
    , m_End(end)
    , m_Center((start.X + end.X) / 2.0f, (start.Y + end.Y) / 2.0f, (start.Z + end.Z) / 2.0f)
    , m_Radius(Geometry::Distance(start, end) / 2.0f)
{ }

std::unique_ptr<Shape> Line::Clone() const { return std::make_unique<Line>(m_Start, m_End); }

}
