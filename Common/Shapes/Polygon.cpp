/*
 * Collects a polygon's vertices and derives its centre and radius on demand. AddVertex marks the
 * derived values stale; GetRadius and GetCenter go through RecalcCenterAndRadius, which does its
 * work once and then returns early until another vertex arrives.
 */
#include "Common/Shapes/Polygon.h"

#include "Common/Shapes/Geometry.h"

namespace MerrowgateSpatial {

void Polygon::CreateVertexLists()
{
    if (!m_RelationVertex)
        m_RelationVertex.emplace();
    if (!m_WorldVertex)
        m_WorldVertex.emplace();
}

void Polygon::AddVertex(const ScriptRuntime::Vector3& pos)
{
    if (!m_RelationVertex)
        m_RelationVertex.emplace();
    m_RelationVertex->push_back(pos);
    m_NeedRecalc = true;
}

void Polygon::AddVertex(float x, float y) { AddVertex(ScriptRuntime::Vector3(x, 0.0f, y)); }

float Polygon::GetRadius() const
{
    RecalcCenterAndRadius();
    return m_Radius;
}

const ScriptRuntime::Vector3& Polygon::GetCenter() const
{
    RecalcCenterAndRadius();
    return m_Center;
}

const std::vector<ScriptRuntime::Vector3>& Polygon::GetRelationVertex() const
{
    // One shared empty list lets the getter return a reference even before a vertex list exists.
    static const std::vector<ScriptRuntime::Vector3> s_None;
    return m_RelationVertex ? *m_RelationVertex : s_None;
}

std::unique_ptr<Shape> Polygon::Clone() const
{
    auto copy = std::make_unique<Polygon>();
    // Only the relation vertices are carried over; AddVertex marks the copy stale, so it works out
    // its own centre and radius.
    for (const auto& v : GetRelationVertex())
        copy->AddVertex(v);
    return copy;
}

void Polygon::RecalcCenterAndRadius() const
{
    // The const getters write the cached members through here, so threads sharing a polygon need
    // their own synchronisation.
    if (!m_NeedRecalc)
        return;
    const auto& vertices = GetRelationVertex();
    m_Center = ScriptRuntime::Vector3();
    m_Radius = 0.0f;
    if (!vertices.empty()) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        for (const auto& v : vertices) {
            x += v.X;
            y += v.Y;
            z += v.Z;
        }
        const float n = float(vertices.size());
        m_Center = ScriptRuntime::Vector3(x / n, y / n, z / n);
        for (const auto& v : vertices) {
            // The centre averages y too, but this distance ignores it. Corners (0, 0), (4, 0), (4,
            // 4), (0, 4) give centre (2, 2) and radius sqrt(8).
            const float d = Geometry::Distance(m_Center, v);
            if (d > m_Radius)
                m_Radius = d;
        }
    }
    m_NeedRecalc = false;
}

}
