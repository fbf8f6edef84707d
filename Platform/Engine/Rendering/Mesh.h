#pragma once
// A mesh: vertices with optional colours, uvs and normals, and triangles as
// index triples.  Meshes are built at run time or copied from another.  A
// change that would leave the mesh inconsistent (triangles that are not
// whole triples or index past the vertices, colours or uvs of another count
// than the vertices) is refused with an error line and changes nothing.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/Core/HideFlags.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Bounds.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"

namespace Engine {

class Mesh final : public Object {
public:
    explicit Mesh(std::string name = {})
        : m_Name(std::move(name))
    { }
    // Every field of the source (a field added later too), with an id of its own.
    Mesh(const Mesh&) = default;
    static std::shared_ptr<Mesh> CopyOf(const Mesh& source, std::string name = {});

    const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }
    std::uint32_t Flags() const { return m_HideFlags; }
    void SetFlags(std::uint32_t flags) { m_HideFlags = flags; }

    const std::vector<Vector3>& Vertices() const { return m_Vertices; }
    // New vertices drop triangles that would index past them.
    void SetVertices(std::vector<Vector3> vertices);
    const std::vector<Color>& Colors() const { return m_Colors; }
    bool SetColors(std::vector<Color> colors);
    const std::vector<Vector2>& Uvs() const { return m_Uvs; }
    bool SetUvs(std::vector<Vector2> uvs);
    const std::vector<Vector3>& Normals() const { return m_Normals; }
    bool SetNormals(std::vector<Vector3> normals);
    const std::vector<int>& Triangles() const { return m_Triangles; }
    bool SetTriangles(std::vector<int> triangles);

    int VertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int TriangleCount() const { return static_cast<int>(m_Triangles.size() / 3); }
    // Of the vertices, in the mesh's own space; empty at the origin.
    const Bounds& GetBounds() const { return m_Bounds; }
    void RecalculateBounds();
    // Face normals averaged per vertex; vertices of degenerate triangles only
    // get a zero normal.
    void RecalculateNormals();
    // Everything goes.
    void Clear();

private:
    template <class T>
    bool SetPerVertex(std::vector<T>& into, std::vector<T> values, const char* what);

    std::string m_Name;
    std::uint32_t m_HideFlags = HideFlagsNone;
    std::vector<Vector3> m_Vertices;
    std::vector<Color> m_Colors;
    std::vector<Vector2> m_Uvs;
    std::vector<Vector3> m_Normals;
    std::vector<int> m_Triangles;
    Bounds m_Bounds;
};

}
