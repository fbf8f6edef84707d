#pragma once

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

class Circle : public Shape {
public:
    // centre is relative to the owner; it is also taken as the world centre.
    Circle(const ScriptRuntime::Vector3& centre, float radius);

    float GetRadius() const override { return radius_; }
    std::unique_ptr<Shape> Clone() const override;

    const ScriptRuntime::Vector3& GetRelateCenterPos() const { return relate_center_pos_; }
    const ScriptRuntime::Vector3& GetWorldCenterPos() const { return world_center_pos_; }

private:
    ScriptRuntime::Vector3 relate_center_pos_;
    ScriptRuntime::Vector3 world_center_pos_;
    float radius_;
};

}
