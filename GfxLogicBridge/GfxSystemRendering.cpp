// The parts of the bridge that query the engine's renderers, physics and
// character controllers.

#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/CharacterController.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/MeshRenderer.h"
#include "Platform/Engine/Physics.h"
#include "Platform/Engine/SkinnedMeshRenderer.h"

float GfxSystem::SampleTerrainHeight(float x, float z)
{
    if (m_TerrainLayerMask <= 0)
        m_TerrainLayerMask = static_cast<int>(1u << (static_cast<unsigned>(Engine::LayerMask::NameToLayer("Terrains")) % 32u));
    Engine::RaycastHit hit;
    const Engine::Vector3 origin(x, c_MinTerrainHeight, z);
    if (Engine::Physics::Raycast(origin, Engine::Vector3::Down(), hit, 3.0f * c_MinTerrainHeight,
                                 Engine::LayerMask{static_cast<std::uint32_t>(m_TerrainLayerMask)}))
        return hit.Point.y;
    return c_MinTerrainHeight;
}

void GfxSystem::CreateGameObjectWithMeshDataImpl(int id, std::shared_ptr<const std::vector<float>>,
                                                 std::shared_ptr<const std::vector<int>>, std::string matRes, bool)
{
    // Meshes built from data are not made on this engine yet: say so rather than fail silently.
    CallGfxErrorLog("CreateGameObjectWithMeshData {0} {1} is not supported", id, matRes);
}

void GfxSystem::SetGameObjectVisibleImpl(int id, bool visible)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj)
        return;
    for (Engine::Renderer* renderer : obj->GetComponentsInChildren<Engine::Renderer>(false))
        renderer->SetEnabled(visible);
}

bool GfxSystem::MoveByController(GameObjectInfo& entry, const Engine::Vector3& motion, bool* sidesOnly)
{
    Engine::CharacterController* controller = entry.CharacterController.Get();
    if (!controller || !controller->Enabled())
        return false;
    const std::uint8_t flags = controller->Move(motion);
    if (sidesOnly)
        *sidesOnly = flags == Engine::CollidedSides;
    return true;
}

void GfxSystem::RememberRenderState(GameObjectInfo& entry)
{
    Engine::GameObject* obj = entry.Object();
    entry.CharacterController = obj ? obj->GetComponent<Engine::CharacterController>() : nullptr;
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!obj || !info)
        return;
    if (!info->m_SkinedMaterialChanged)
        for (auto* renderer : obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false))
            info->m_SkinedOriginalMaterials.push_back(renderer->SharedMaterials());
    if (!info->m_MeshMaterialChanged)
        for (auto* renderer : obj->GetComponentsInChildren<Engine::MeshRenderer>(false))
            info->m_MeshOriginalMaterials.push_back(renderer->SharedMaterials());
}

void GfxSystem::RestoreMaterialImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    Engine::GameObject* obj = entry ? entry->Object() : nullptr;
    SharedGameObjectInfo* info = entry ? entry->ObjectInfo.get() : nullptr;
    if (!obj || !info)
        return;
    if (info->m_SkinedMaterialChanged) {
        auto renderers = obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false);
        for (std::size_t i = 0; i < renderers.size() && i < info->m_SkinedOriginalMaterials.size(); ++i)
            renderers[i]->SetSharedMaterials(info->m_SkinedOriginalMaterials[i]);
        info->m_SkinedMaterialChanged = false;
    }
    if (info->m_MeshMaterialChanged) {
        auto renderers = obj->GetComponentsInChildren<Engine::MeshRenderer>(false);
        for (std::size_t i = 0; i < renderers.size() && i < info->m_MeshOriginalMaterials.size(); ++i)
            renderers[i]->SetSharedMaterials(info->m_MeshOriginalMaterials[i]);
        info->m_MeshMaterialChanged = false;
    }
}

void GfxSystem::SetLayerWithSkinnedMesh(Engine::GameObject& obj, int layer)
{
    obj.SetLayer(layer);
    if (auto* skinned = obj.GetComponentInChildren<Engine::SkinnedMeshRenderer>(false))
        skinned->GetGameObject().SetLayer(layer);
}

void GfxSystem::SetEquipmentLayer(Engine::GameObject& weapon, int layer)
{
    weapon.SetLayer(layer);
    if (auto* mesh = weapon.GetComponentInChildren<Engine::MeshRenderer>(false))
        mesh->GetGameObject().SetLayer(layer);
}
