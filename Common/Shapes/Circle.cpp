/*
 * Makes circles whose relative and world centres start from one point; a clone takes its relative
 * centre for both.
 */
#include "Common/Shapes/Circle.h"

namespace MerrowgateSpatial {

Circle::Circle(const ScriptRuntime::Vector3& centre, float radius)
    : m_RelateCenterPos(centre)
    , m_WorldCenterPos(centre)
    , m_Radius(radius)
{ }

std::unique_ptr<Shape> Circle::Clone() const { return std::make_unique<Circle>(m_RelateCenterPos, m_Radius); }

}
