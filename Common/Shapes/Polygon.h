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
    void MarkRecalc() { m_NeedRecalc = true; }

    // The largest (x, z) distance from the vertices' mean to a vertex; 0
    // for a polygon without vertices.
    float GetRadius() const override;
    std::unique_ptr<Shape> Clone() const override;

    // The relative vertices; none before the first AddVertex.
    const std::vector<ScriptRuntime::Vector3>& GetRelationVertex() const;
    bool HasVertexList() const { return m_RelationVertex.has_value(); }
    const ScriptRuntime::Vector3& GetCenter() const;
    bool NeedRecalc() const { return m_NeedRecalc; }

protected:
    Polygon(const Polygon&) = default;
    void CreateVertexLists();

private:
    void RecalcCenterAndRadius() const;

    std::optional<std::vector<ScriptRuntime::Vector3>> m_RelationVertex;
    std::optional<std::vector<ScriptRuntime::Vector3>> m_WorldVertex;
    mutable bool m_NeedRecalc = true;
    mutable ScriptRuntime::Vector3 m_Center;
    mutable float m_Radius = 0.0f;
};

}
