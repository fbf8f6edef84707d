#pragma once

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

class Circle : public Shape {
public:
    // centre is relative to the owner; it is also taken as the world centre.
    Circle(const ScriptRuntime::Vector3& centre, float radius);

    float GetRadius() const override { return m_Radius; }
    std::unique_ptr<Shape> Clone() const override;

    const ScriptRuntime::Vector3& GetRelateCenterPos() const { return m_RelateCenterPos; }
    const ScriptRuntime::Vector3& GetWorldCenterPos() const { return m_WorldCenterPos; }

private:
    ScriptRuntime::Vector3 m_RelateCenterPos;
    ScriptRuntime::Vector3 m_WorldCenterPos;
    float m_Radius;
};

}
