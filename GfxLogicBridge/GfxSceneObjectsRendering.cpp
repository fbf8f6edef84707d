// The objects the bridge builds from mesh data, and the operations that
// reach the engine's renderers and character controllers.

#include <array>
#include <cmath>

#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxSceneObjects.h"
#include "GfxLogicBridge/GfxTerrainSampler.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Mesh.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

namespace {
// Why a mesh cannot be built from the data, or empty when it can.  The data
// comes from the logic side: a bad index or a NaN must not reach the engine.
std::string MeshDataFault(const std::vector<float>& vertices, std::size_t vertexCount,
                          const std::vector<int>& triangles)
{
    // Only whole vertices are checked, so values of a trailing incomplete one never cause a fault.
    // Dividing the component index by 3 gives the vertex: component 7 belongs to vertex 2.
    for (std::size_t i = 0; i < vertexCount * 3; ++i) {
        if (!std::isfinite(vertices[i]))
            return StringFormat("vertex {0} is not a finite position", static_cast<int>(i / 3));
    }
    // An empty list passes here and skips the loop below, so a mesh without triangles is accepted.
    if (triangles.size() % 3 != 0)
        return StringFormat("{0} triangle indices are not whole triangles", static_cast<int>(triangles.size()));
    for (std::size_t i = 0; i < triangles.size(); ++i) {
        const int index = triangles[i];
        // The sign is tested before the cast, since a negative int turns into a huge unsigned
        // value. With 4 vertices, indices 0 to 3 pass, while 4 and -1 are reported.
        if (index < 0 || static_cast<std::size_t>(index) >= vertexCount)
            return StringFormat("triangle index {0} at {1} is outside the {2} vertices", index, static_cast<int>(i),
                                static_cast<int>(vertexCount));
    }
    return {};
}
}

// All checks and the material lookup come before the first engine object is made, so an early
// return leaves nothing half built and no id registered. Both lists are shared and const, so they
// are only read here.
void GfxSceneObjects::CreateGameObjectWithMeshDataImpl(int id, std::shared_ptr<const std::vector<float>> vertices,
                                                       std::shared_ptr<const std::vector<int>> triangles,
                                                       std::string matRes, bool attachTerrain)
{
    // Fewer than three floats hold no vertex; this case returns without a log line, unlike the
    // failures below.
    if (!vertices || vertices->size() < 3)
        return;
    static const std::vector<int> s_NoTriangles;
    // A null list counts as no triangles. The reference stays valid either way: the parameter
    // keeps the caller's list alive, and the fallback is static.
    const std::vector<int>& indices = triangles ? *triangles : s_NoTriangles;
    // A trailing incomplete vertex is ignored.
    const std::size_t vertexCount = vertices->size() / 3;
    if (const std::string fault = MeshDataFault(*vertices, vertexCount, indices); !fault.empty()) {
        GfxLogRouter::ToErrorConsole(StringFormat("CreateGameObjectWithMeshData {0} bad mesh data: {1}", id, fault));
        return;
    }
    // The cast yields null both for a missing resource and for one that is not a material, so both
    // end in the same log line.
    auto material =
        std::dynamic_pointer_cast<Engine::Material>(ResourceManager::Instance().GetSharedResource(matRes, true));
    if (!material) {
        m_Log.ToLogic(true, "CreateGameObjectWithMeshData {0} can't load resource", MakeArgs(matRes));
        return;
    }
    // Vertices take these corners in turn: vertices 0 to 3 get one each and vertex 4 starts again
    // at (0, 0). Each group of four should therefore list its corners in this order for the
    // texture to cover it once.
    static const std::array<Engine::Vector2, 4> s_UvCycle = {Engine::Vector2(0.0f, 0.0f), Engine::Vector2(0.0f, 1.0f),
                                                             Engine::Vector2(1.0f, 0.0f), Engine::Vector2(1.0f, 1.0f)};
    std::vector<Engine::Vector3> positions;
    std::vector<Engine::Vector2> uvs;
    positions.reserve(vertexCount);
    uvs.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        const float x = (*vertices)[i * 3];
        // With attachTerrain the y from the data is replaced, though MeshDataFault has still
        // required it to be finite.
        const float z = (*vertices)[i * 3 + 2];
        // Slightly above the ground, so that the surface does not flicker into it.
        const float y = attachTerrain ? m_Terrain.SampleTerrainHeight(x, z) + 0.01f : (*vertices)[i * 3 + 1];
        positions.emplace_back(x, y, z);
        uvs.push_back(s_UvCycle[i % s_UvCycle.size()]);
    }
    auto mesh = std::make_shared<Engine::Mesh>();
    mesh->SetVertices(std::move(positions));
    mesh->SetUvs(std::move(uvs));
    mesh->SetTriangles(indices);

    // A new object of its own, not a pooled instance: destroying it destroys it.
    Engine::GameObject* obj = Engine::CreateGameObject(StringFormat("MeshData {0}", id));
    obj->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
    obj->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    RememberGameObject(id, obj, nullptr);
    ResourceManager::SetActiveOptim(obj, true);
}

// Switches the renderers and leaves the object's own active state alone.
void GfxSceneObjects::SetGameObjectVisibleImpl(int id, bool visible)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj)
        return;
    for (Engine::Renderer* renderer : obj->GetComponentsInChildren<Engine::Renderer>(false))
        renderer->SetEnabled(visible);
}

// The result tells whether a controller took the motion, not whether the object got anywhere. On
// false, sidesOnly is left unwritten, so a caller must not read it without a value of its own.
bool GfxSceneObjects::MoveByController(GameObjectInfo& entry, const Engine::Vector3& motion, bool* sidesOnly)
{
    Engine::CharacterController* controller = entry.CharacterController.Get();
    if (!controller || !controller->Enabled())
        return false;
    const std::uint8_t flags = controller->Move(motion);
    // The whole flag value is compared, not one bit: touching the sides together with anything
    // else gives false.
    if (sidesOnly)
        *sidesOnly = flags == Engine::CollidedSides;
    return true;
}

// Besides the object itself, a single skinned mesh renderer's object gets the layer; other
// children keep theirs.
void GfxSceneObjects::SetLayerWithSkinnedMesh(Engine::GameObject& obj, int layer)
{
    obj.SetLayer(layer);
    if (auto* skinned = obj.GetComponentInChildren<Engine::SkinnedMeshRenderer>(false))
        skinned->GetGameObject().SetLayer(layer);
}
