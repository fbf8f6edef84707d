#include "Common/Shapes/Polygon.h"

#include "Common/Shapes/Geometry.h"

namespace MerrowgateSpatial {

void Polygon::CreateVertexLists()
{
    if (!relation_vertex_)
        relation_vertex_.emplace();
    if (!world_vertex_)
        world_vertex_.emplace();
}

void Polygon::AddVertex(const ScriptRuntime::Vector3& pos)
{
    if (!relation_vertex_)
        relation_vertex_.emplace();
    relation_vertex_->push_back(pos);
    need_recalc_ = true;
}

void Polygon::AddVertex(float x, float y) { AddVertex(ScriptRuntime::Vector3(x, 0.0f, y)); }

float Polygon::GetRadius() const
{
    RecalcCenterAndRadius();
    return radius_;
}

const ScriptRuntime::Vector3& Polygon::GetCenter() const
{
    RecalcCenterAndRadius();
    return center_;
}

const std::vector<ScriptRuntime::Vector3>& Polygon::GetRelationVertex() const
{
    static const std::vector<ScriptRuntime::Vector3> s_None;
    return relation_vertex_ ? *relation_vertex_ : s_None;
}

std::unique_ptr<Shape> Polygon::Clone() const
{
    auto copy = std::make_unique<Polygon>();
    for (const auto& v : GetRelationVertex())
        copy->AddVertex(v);
    return copy;
}

void Polygon::RecalcCenterAndRadius() const
{
    if (!need_recalc_)
        return;
    const auto& vertices = GetRelationVertex();
    center_ = ScriptRuntime::Vector3();
    radius_ = 0.0f;
    if (!vertices.empty()) {
        float x = 0.0f, y = 0.0f, z = 0.0f;
        for (const auto& v : vertices) {
            x += v.X;
            y += v.Y;
            z += v.Z;
        }
        const float n = float(vertices.size());
        center_ = ScriptRuntime::Vector3(x / n, y / n, z / n);
        for (const auto& v : vertices) {
            const float d = Geometry::Distance(center_, v);
            if (d > radius_)
                radius_ = d;
        }
    }
    need_recalc_ = false;
}

}
