/*
 * Bakes a snapshot by copying the shared mesh's arrays into the caller's mesh. The target is
 * cleared first, so no earlier bake remains when there is nothing to copy.
 */
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

#include "Platform/Engine/Core/Console.h"

namespace Engine {

void SkinnedMeshRenderer::BakeMesh(Mesh& into) const
{
    into.Clear();
    if (!m_Mesh) {
        Console::LogWarning("SkinnedMeshRenderer '" + Name() + "': BakeMesh without a mesh");
        return;
    }
    into.SetVertices(m_Mesh->Vertices());
    into.SetColors(m_Mesh->Colors());
    into.SetUvs(m_Mesh->Uvs());
    into.SetNormals(m_Mesh->Normals());
    into.SetTriangles(m_Mesh->Triangles());
}

}
