/*
 * Builds the cube mesh in code and assembles scene objects around it. CreatePrimitive asks
 * CubeMesh for the mesh, which is made on the first call and then handed to each later cube, so a
 * change to that mesh shows on all of them.
 */
#include "Platform/Engine/Primitive.h"

#include <cmath>
#include <memory>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"

namespace Engine {

namespace {

std::shared_ptr<Mesh> MakeCubeMesh()
{
    auto mesh = std::make_shared<Mesh>("Cube");
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;
    std::vector<int> triangles;
    // Four corners per face, so that each face has its own normal.
    const Vector3 axes[6] = {Vector3::Right(), Vector3::Left(),    Vector3::Up(),
                             Vector3::Down(),  Vector3::Forward(), Vector3::Back()};
    for (const Vector3& n : axes) {
        // The helper axis must not be parallel to the normal, or the cross product would be zero
        // and the face would collapse. Crossing this way also makes u x v equal n, so both
        // triangles wind the same way about their normal.
        const Vector3 u = std::abs(n.y) > 0.5f ? Vector3::Right() : Vector3::Up();
        const Vector3 v = Vector3::Cross(n, u);
        // Taken before the pushes: the faces start at 0, 4, 8 and so on up to 20.
        const int base = static_cast<int>(vertices.size());
        const Vector3 center = n * 0.5f;
        vertices.push_back(center - u * 0.5f - v * 0.5f);
        vertices.push_back(center + u * 0.5f - v * 0.5f);
        vertices.push_back(center + u * 0.5f + v * 0.5f);
        vertices.push_back(center - u * 0.5f + v * 0.5f);
        for (int i = 0; i < 4; ++i)
            normals.push_back(n);
        triangles.insert(triangles.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    mesh->SetVertices(std::move(vertices));
    mesh->SetNormals(std::move(normals));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

const std::shared_ptr<Mesh>& CubeMesh()
{
    static const std::shared_ptr<Mesh> s_Mesh = MakeCubeMesh();
    return s_Mesh;
}

}

GameObject* CreatePrimitive(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Cube: {
        GameObject* cube = CreateGameObject("Cube");
        cube->AddComponent<MeshFilter>()->SetSharedMesh(CubeMesh());
        cube->AddComponent<MeshRenderer>();
        cube->AddComponent<BoxCollider>();
        return cube;
    }
    }
    // Reached only by a value outside the enum.
    return nullptr;
}

}
