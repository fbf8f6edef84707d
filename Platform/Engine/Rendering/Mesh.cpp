/*
 * Keeps a mesh's arrays consistent with each other as they are replaced. Vertices come first: the
 * setters for colours, uvs, normals and triangles check against the current vertex count, and
 * SetVertices drops whatever no longer matches. Bounds follow SetVertices by themselves, while
 * normals change only when set, dropped or recalculated.
 */
#include "Platform/Engine/Rendering/Mesh.h"

#include "Platform/Engine/Core/Console.h"

namespace Engine {

std::shared_ptr<Mesh> Mesh::CopyOf(const Mesh& source, std::string name)
{
    auto copy = std::make_shared<Mesh>(source);
    if (!name.empty())
        copy->m_Name = std::move(name);
    return copy;
}

void Mesh::SetVertices(std::vector<Vector3> vertices)
{
    m_Vertices = std::move(vertices);
    auto count = static_cast<int>(m_Vertices.size());
    bool fits = true;
    // Only the upper end is tested, as SetTriangles lets no negative index in. One bad index drops
    // the whole list: triangles 0 1 2 and 0 2 3 both go when three vertices remain.
    for (int index : m_Triangles)
        fits = fits && index < count;
    if (!fits) {
        Console::LogWarning("Mesh '" + m_Name + "': fewer vertices than the triangles index; triangles dropped");
        m_Triangles.clear();
    }
    // Only counts are compared, so an equal number of new vertices keeps the old colours, uvs and
    // normals; after moving vertices, call RecalculateNormals if the normals should follow.
    if (m_Colors.size() != m_Vertices.size())
        m_Colors.clear();
    if (m_Uvs.size() != m_Vertices.size())
        m_Uvs.clear();
    if (m_Normals.size() != m_Vertices.size())
        m_Normals.clear();
    RecalculateBounds();
}

// An empty list passes for any vertex count and removes the attribute.
template <class T>
bool Mesh::SetPerVertex(std::vector<T>& into, std::vector<T> values, const char* what)
{
    if (!values.empty() && values.size() != m_Vertices.size()) {
        Console::LogError("Mesh '" + m_Name + "': " + std::to_string(values.size()) + " " + what + " for " +
                          std::to_string(m_Vertices.size()) + " vertices; refused");
        return false;
    }
    into = std::move(values);
    return true;
}

bool Mesh::SetColors(std::vector<Color> colors) { return SetPerVertex(m_Colors, std::move(colors), "colours"); }
bool Mesh::SetUvs(std::vector<Vector2> uvs) { return SetPerVertex(m_Uvs, std::move(uvs), "uvs"); }
bool Mesh::SetNormals(std::vector<Vector3> normals) { return SetPerVertex(m_Normals, std::move(normals), "normals"); }

bool Mesh::SetTriangles(std::vector<int> triangles)
{
    if (triangles.size() % 3 != 0) {
        Console::LogError("Mesh '" + m_Name + "': " + std::to_string(triangles.size()) +
                          " triangle indices are not whole triangles; refused");
        return false;
    }
    // Every index is checked before the list is moved in, so a refusal leaves the old triangles
    // whole.
    for (int index : triangles) {
        if (index < 0 || index >= VertexCount()) {
            Console::LogError("Mesh '" + m_Name + "': triangle index " + std::to_string(index) + " is outside the " +
                              std::to_string(VertexCount()) + " vertices; refused");
            return false;
        }
    }
    m_Triangles = std::move(triangles);
    return true;
}

void Mesh::RecalculateBounds()
{
    if (m_Vertices.empty()) {
        m_Bounds = {};
        return;
    }
    // Starts at the first vertex because a box begun at the origin would stay stretched to it: x
    // from 5 to 7 would become 0 to 7.
    Bounds bounds(m_Vertices.front(), Vector3::Zero());
    for (const Vector3& vertex : m_Vertices)
        bounds.Encapsulate(vertex);
    m_Bounds = bounds;
}

void Mesh::RecalculateNormals()
{
    std::vector<Vector3> normals(m_Vertices.size());
    // Written as i + 2 < size because the size is unsigned: size - 2 would wrap round for an empty
    // list.
    for (std::size_t i = 0; i + 2 < m_Triangles.size(); i += 3) {
        auto a = static_cast<std::size_t>(m_Triangles[i]);
        auto b = static_cast<std::size_t>(m_Triangles[i + 1]);
        auto c = static_cast<std::size_t>(m_Triangles[i + 2]);
        // The cross product is left at its full length, twice the triangle's area, so larger faces
        // weigh more in the sum. Doubling both edges of a triangle gives it four times the pull.
        // Swapping b and c would turn the normal round.
        Vector3 face = Vector3::Cross(m_Vertices[b] - m_Vertices[a], m_Vertices[c] - m_Vertices[a]);
        normals[a] += face;
        normals[b] += face;
        normals[c] += face;
    }
    for (Vector3& normal : normals)
        normal = normal.Normalized();
    m_Normals = std::move(normals);
}

void Mesh::Clear()
{
    m_Vertices.clear();
    m_Colors.clear();
    m_Uvs.clear();
    m_Normals.clear();
    m_Triangles.clear();
    m_Bounds = {};
}

}
