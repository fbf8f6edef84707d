#pragma once

#include <optional>
#include <vector>

#include "Common/Foundation/ScriptRuntime/Vector3.h"
#include "Common/Shapes/Shape.h"

namespace MerrowgateSpatial {

class Polygon : public Shape {
public:
    Polygon() = default;

    // Appends a vertex relative to the owner.
    void AddVertex(const ScriptRuntime::Vector3& pos);
    // Appends (x, 0, y).
    void AddVertex(float x, float y);
    void MarkRecalc() { need_recalc_ = true; }

    // The largest (x, z) distance from the vertices' mean to a vertex; 0
    // for a polygon without vertices.
    float GetRadius() const override;
    std::unique_ptr<Shape> Clone() const override;

    // The relative vertices; none before the first AddVertex.
    const std::vector<ScriptRuntime::Vector3>& GetRelationVertex() const;
    bool HasVertexList() const { return relation_vertex_.has_value(); }
    const ScriptRuntime::Vector3& GetCenter() const;
    bool NeedRecalc() const { return need_recalc_; }

protected:
    Polygon(const Polygon&) = default;
    void CreateVertexLists();

private:
    void RecalcCenterAndRadius() const;

    std::optional<std::vector<ScriptRuntime::Vector3>> relation_vertex_;
    std::optional<std::vector<ScriptRuntime::Vector3>> world_vertex_;
    mutable bool need_recalc_ = true;
    mutable ScriptRuntime::Vector3 center_;
    mutable float radius_ = 0.0f;
};

}
