#pragma once

#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

class Line : public Shape {
public:
    // The centre is the midpoint; the radius half the (x, z) length.
    Line(const ScriptRuntime::Vector3& start, const ScriptRuntime::Vector3& end);

    float GetRadius() const override { return radius_; }
    std::unique_ptr<Shape> Clone() const override;

    const ScriptRuntime::Vector3& GetStart() const { return start_; }
    const ScriptRuntime::Vector3& GetEnd() const { return end_; }
    const ScriptRuntime::Vector3& GetCenter() const { return center_; }
    const std::vector<ScriptRuntime::Vector3>& GetWorldVertex() const { return world_vertex_; }

private:
    std::vector<ScriptRuntime::Vector3> world_vertex_;
    ScriptRuntime::Vector3 start_;
    ScriptRuntime::Vector3 end_;
    ScriptRuntime::Vector3 center_;
    float radius_;
};

}
