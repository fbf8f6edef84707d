/*
 * A segment shape whose centre and radius are worked out at construction and have no setters, so
 * they stay in step with the two ends. The radius is that of the circle around the midpoint that
 * reaches both ends in (x, z).
 */
#pragma once

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

class Line : public Shape {
public:
    // The centre is the midpoint; the radius half the (x, z) length.
    Line(const ScriptRuntime::Vector3& start, const ScriptRuntime::Vector3& end);

    float GetRadius() const override { return m_Radius; }
    std::unique_ptr<Shape> Clone() const override;

    const ScriptRuntime::Vector3& GetStart() const { return m_Start; }
    const ScriptRuntime::Vector3& GetEnd() const { return m_End; }
    // The midpoint averages y as well, although the radius ignores height.
    const ScriptRuntime::Vector3& GetCenter() const { return m_Center; }
    const std::vector<ScriptRuntime::Vector3>& GetWorldVertex() const { return m_WorldVertex; }

private:
    std::vector<ScriptRuntime::Vector3> m_WorldVertex;
    ScriptRuntime::Vector3 m_Start;
    ScriptRuntime::Vector3 m_End;
    ScriptRuntime::Vector3 m_Center;
    float m_Radius;
};

}
