/*
 * Keeps the ordered table of entries by id in step with two reverse tables keyed by scene object
 * instance id. Remember and Forget update all three together, and the look-ups answer null or 0
 * when nothing matches. Registration also records the renderers' shared materials in the object's
 * state record, so that RestoreMaterials can put them back after a change. The player's entry is
 * held separately and can therefore outlive its place in the table.
 */
#include "GfxLogicBridge/GfxObjectRegistry.h"

#include <utility>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Physics/CharacterController.h"
#include "Platform/Engine/Rendering/MeshRenderer.h"
#include "Platform/Engine/Rendering/SkinnedMeshRenderer.h"

GfxObjectRegistry::GameObjectInfo::GameObjectInfo(Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
    : ObjectInstance(obj)
    , ObjectInfo(std::move(info))
{ }

// A known id reuses its entry object, so whoever holds that entry, m_PlayerSelf included, sees the
// new scene object. A null obj still makes an entry, but one without reverse look-ups.
void GfxObjectRegistry::Remember(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
{
    std::shared_ptr<GameObjectInfo> entry;
    if (m_GameObjects.TryGetValue(id, entry) && entry) {
        // The id is registered again: its old object goes, the entry keeps its place.
        if (Engine::GameObject* old = entry->Object()) {
            ResourceManager::SetActiveOptim(old, false);
            // The reverse keys of the old object go before the new ones are set below. That order
            // also holds when old and obj are the same object: its keys are removed and then added
            // again.
            m_GameObjectIds.Remove(old->InstanceId());
            m_GameObject2ObjInfo.Remove(old->InstanceId());
            if (old != obj)
                Engine::Destroy(old);
        } else {
            // The engine has already destroyed the object, but the reference still knows its
            // instance id, so the stale reverse keys can be found.
            m_GameObjectIds.Remove(entry->ObjectInstance.InstanceId());
            m_GameObject2ObjInfo.Remove(entry->ObjectInstance.InstanceId());
        }
        entry->ObjectInstance = obj;
        entry->ObjectInfo = info;
    } else {
        entry = std::make_shared<GameObjectInfo>(obj, info);
        entry->Id = id;
        m_GameObjects.AddLast(id, entry);
    }
    // Runs after the entry has its new object and record, as it reads both.
    RememberRenderState(*entry);
    if (obj) {
        m_GameObjectIds.Set(obj->InstanceId(), id);
        m_GameObject2ObjInfo.Set(obj->InstanceId(), entry);
    }
}

// The local entry pointer keeps the entry alive past its removal from the table, for the player
// check at the end.
void GfxObjectRegistry::Forget(int id, Engine::GameObject* obj)
{
    std::shared_ptr<GameObjectInfo> entry;
    if (m_GameObjects.TryGetValue(id, entry) && entry && entry->ObjectInfo) {
        // Has to come before the lists are cleared and before the id is removed: it finds the
        // entry by id and reads the materials from those lists.
        RestoreMaterials(id);
        // Emptied because RememberRenderState appends; a record used again would otherwise pair
        // old materials with new renderers.
        entry->ObjectInfo->m_SkinedOriginalMaterials.clear();
        entry->ObjectInfo->m_MeshOriginalMaterials.clear();
    }
    m_GameObjects.Remove(id);
    if (obj) {
        m_GameObjectIds.Remove(obj->InstanceId());
        m_GameObject2ObjInfo.Remove(obj->InstanceId());
    }
    // The player's own entry stays until ClearPlayerSelf, its record still
    // readable.  Its object is let go: a forgotten object may go back to the
    // pool and show another entity, which the player's look-ups must never
    // hand out.
    if (entry && m_PlayerSelf == entry)
        entry->ObjectInstance = nullptr;
}

Engine::GameObject* GfxObjectRegistry::GetGameObject(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry && *entry ? (*entry)->Object() : nullptr;
}

std::shared_ptr<GfxObjectRegistry::GameObjectInfo> GfxObjectRegistry::GetEntry(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry ? *entry : nullptr;
}

std::shared_ptr<SharedGameObjectInfo> GfxObjectRegistry::GetSharedInfo(int id) const
{
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObjects.Find(id);
    return entry && *entry ? (*entry)->ObjectInfo : nullptr;
}

std::shared_ptr<SharedGameObjectInfo> GfxObjectRegistry::GetSharedInfo(const Engine::GameObject* obj) const
{
    if (!obj)
        return nullptr;
    // Searches by instance id, so the object need not know the id it was registered under.
    const std::shared_ptr<GameObjectInfo>* entry = m_GameObject2ObjInfo.Find(obj->InstanceId());
    return entry && *entry ? (*entry)->ObjectInfo : nullptr;
}

int GfxObjectRegistry::GetId(const Engine::GameObject* obj) const
{
    if (!obj)
        return 0;
    const int* id = m_GameObjectIds.Find(obj->InstanceId());
    return id ? *id : 0;
}

std::vector<int> GfxObjectRegistry::Ids() const
{
    std::vector<int> ids;
    // Reads each entry without a null check, relying on Remember to store only real entries.
    for (const auto* node = m_GameObjects.FirstValue(); node; node = node->Next())
        ids.push_back(node->Value()->Id);
    return ids;
}

void GfxObjectRegistry::RememberRenderState(GameObjectInfo& entry)
{
    Engine::GameObject* obj = entry.Object();
    // Refreshed before the early return, so an entry without an object does not keep the
    // controller of its former one.
    entry.CharacterController = obj ? obj->GetComponent<Engine::CharacterController>() : nullptr;
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!obj || !info)
        return;
    // While the changed flag is set the renderers show replacement materials; recording those
    // would lose the originals.
    if (!info->m_SkinedMaterialChanged)
        for (auto* renderer : obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false))
            info->m_SkinedOriginalMaterials.push_back(renderer->SharedMaterials());
    if (!info->m_MeshMaterialChanged)
        for (auto* renderer : obj->GetComponentsInChildren<Engine::MeshRenderer>(false))
            info->m_MeshOriginalMaterials.push_back(renderer->SharedMaterials());
}

// Does nothing without a live object and a record, and then leaves the changed flags as they were.
void GfxObjectRegistry::RestoreMaterials(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetEntry(id);
    Engine::GameObject* obj = entry ? entry->Object() : nullptr;
    SharedGameObjectInfo* info = entry ? entry->ObjectInfo.get() : nullptr;
    if (!obj || !info)
        return;
    if (info->m_SkinedMaterialChanged) {
        auto renderers = obj->GetComponentsInChildren<Engine::SkinnedMeshRenderer>(false);
        // Materials are matched to renderers by position in the child search. The loop stops at
        // the shorter list: with three recorded and two renderers found, two are restored.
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

// Clears the tables without restoring materials, unlike Forget, and also lets go of the player's
// entry.
void GfxObjectRegistry::Reset()
{
    m_GameObjects.Clear();
    m_GameObjectIds.Clear();
    m_GameObject2ObjInfo.Clear();
    m_PlayerSelf.reset();
}
