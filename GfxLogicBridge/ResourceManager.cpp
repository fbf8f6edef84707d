/*
 * Loads assets by name and lends out scene objects, reusing returned ones before making new ones.
 * The NewObject overloads that make or reuse an object end in HandOut, which files a record in
 * m_UsedResources under the object's instance id and then activates it. RecycleObject and Tick
 * both go through Recycle, which resets the object, drops its record and queues it in
 * m_UnusedResources under the id of its template or original. CleanupResourcePool forgets both
 * stores and the asset cache.
 */
#include "GfxLogicBridge/ResourceManager.h"

#include <algorithm>
#include <limits>

#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationClip.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/ParticleSystem.h"

ResourceManager& ResourceManager::Instance()
{
    static ResourceManager s_Instance;
    return s_Instance;
}

ResourceManager::ResourceManager() { m_UsedResourceInfoPool.Init(256); }

std::shared_ptr<Engine::Asset> ResourceManager::GetSharedResource(const std::string& res, bool isUseAssetbundle)
{
    if (res.empty())
        return nullptr;
    if (auto it = m_LoadedPrefabs.find(res); it != m_LoadedPrefabs.end())
        return it->second;
    std::shared_ptr<Engine::Asset> asset;
    // The bundle is tried only in a published build when the caller allows it; a miss there still
    // falls through to Resources, so both sources must fail before null is returned.
    if (GlobalVariables::Instance().IsPublish() && isUseAssetbundle)
        asset = ResUpdateHandler::LoadAssetFromABWithoutExtention(res);
    if (!asset)
        asset = Engine::Resources::Load(res);
    if (!asset) {
        // Misses are not cached: the next request tries again, and logs
        // again, so the line is built in a text this thread keeps.
        thread_local std::string t_Line;
        t_Line.assign("LoadAsset failed:").append(res);
        Engine::Console::Log(t_Line);
        return nullptr;
    }
    m_LoadedPrefabs[res] = asset;
    return asset;
}

// A name that fails to load arrives at the prefab overload as a null asset, so the caller gets
// null rather than an exception.
Engine::GameObject* ResourceManager::NewObject(const std::string& res)
{
    return NewObject(GetSharedResource(res, true), 0.0f);
}

Engine::GameObject* ResourceManager::NewObject(const std::string& res, float timeToRecycle)
{
    return NewObject(GetSharedResource(res, true), timeToRecycle);
}

Engine::GameObject* ResourceManager::NewObject(const std::shared_ptr<Engine::Asset>& prefab)
{
    return NewObject(prefab, 0.0f);
}

Engine::GameObject* ResourceManager::NewObject(const std::shared_ptr<Engine::Asset>& prefab, float timeToRecycle)
{
    if (!prefab || prefab->IsDestroyed())
        return nullptr;
    // Only templates of scene objects have instances.
    auto* tmpl = dynamic_cast<Engine::ObjectTemplate*>(prefab.get());
    // A cached asset of another kind, such as an animation clip, fails the cast and yields null.
    if (!tmpl || !tmpl->Root())
        return nullptr;
    const int resId = prefab->InstanceId();
    // The template's instance id is the pool key, so an instance taken here was made from this
    // same template.
    Engine::GameObject* obj = NewFromUnusedResources(resId);
    if (!obj)
        obj = Engine::Instantiate(*tmpl);
    return HandOut(obj, resId, timeToRecycle);
}

Engine::GameObject* ResourceManager::NewObject(const Engine::GameObject* original, float timeToRecycle)
{
    if (!original || original->IsDestroyed())
        return nullptr;
    const int resId = original->InstanceId();
    Engine::GameObject* obj = NewFromUnusedResources(resId);
    if (!obj)
        obj = Engine::Instantiate(*original);
    return HandOut(obj, resId, timeToRecycle);
}

Engine::GameObject* ResourceManager::HandOut(Engine::GameObject* obj, int resId, float timeToRecycle)
{
    if (!obj)
        return nullptr;
    const float now = Engine::Time::GameTime();
    // A positive delay becomes an absolute game time: at 100.0 a delay of 2.5 is stored as 102.5.
    // Zero or a negative delay is stored unchanged, and Tick then leaves the object out until
    // RecycleObject is called.
    AddToUsedResources(obj, resId, timeToRecycle > 0.0f ? now + timeToRecycle : timeToRecycle);
    InitializeObject(obj);
    return obj;
}

std::uint64_t ResourceManager::HandOutId(const Engine::GameObject* obj) const
{
    if (!obj)
        return 0;
    std::shared_ptr<UsedResourceInfo> info;
    return m_UsedResources.TryGetValue(obj->InstanceId(), info) && info ? info->m_HandOutId : 0;
}

// Returns false for null and for an object with no used record. A second call for the same
// hand-out therefore finds nothing and cannot queue the object twice.
bool ResourceManager::RecycleObject(Engine::GameObject* obj)
{
    if (!obj)
        return false;
    std::shared_ptr<UsedResourceInfo> info;
    if (!m_UsedResources.TryGetValue(obj->InstanceId(), info) || !info)
        return false;
    return Recycle(*info);
}

// If the object was destroyed while in use, m_Object gives null: the record is still removed, but
// nothing is queued for reuse.
bool ResourceManager::Recycle(UsedResourceInfo& info)
{
    Engine::GameObject* obj = info.m_Object.Get();
    // Both ids are copied now because removal hands the record back to its pool, after which its
    // fields may belong to another hand-out.
    const int objId = info.m_ObjId;
    const int resId = info.m_ResId;
    if (obj)
        FinalizeObject(obj);
    RemoveFromUsedResources(objId);
    if (obj)
        AddToUnusedResources(resId, obj);
    return true;
}

void ResourceManager::Tick()
{
    const float now = Engine::Time::GameTime();
    // Nothing is due before the earliest recycle time: no need to look.
    if (!(m_EarliestRecycleTime < now))
        return;
    float earliest = std::numeric_limits<float>::infinity();
    // Objects handed out while recycling lower it again.
    m_EarliestRecycleTime = earliest;
    auto* node = m_UsedResources.FirstValue();
    while (node) {
        // The successor is read first, since recycling removes the current node from the list.
        auto* next = node->Next();
        const std::shared_ptr<UsedResourceInfo>& held = node->Value();
        if (held && held->m_RecycleTime > 0.0f) {
            if (held->m_RecycleTime < now) {
                // Recycling drops the node's own reference.
                std::shared_ptr<UsedResourceInfo> info = held;
                Recycle(*info);
            } else {
                earliest = std::min(earliest, held->m_RecycleTime);
            }
        }
        node = next;
    }
    // The field may have been lowered by hand-outs during the loop, so the smaller of the two
    // values is kept. A value left too early, for instance after a manual recycle, costs only one
    // extra pass, which corrects it.
    m_EarliestRecycleTime = std::min(m_EarliestRecycleTime, earliest);
}

// Forgets objects without finalizing, deactivating or destroying them; an object still held
// elsewhere no longer counts as used, and recycling it returns false.
void ResourceManager::CleanupResourcePool()
{
    // These copies keep the records alive once the dictionary is cleared, so each can then be
    // returned to the record pool.
    std::vector<std::shared_ptr<UsedResourceInfo>> used;
    used.reserve(static_cast<std::size_t>(m_UsedResources.Count()));
    for (auto* node = m_UsedResources.FirstValue(); node; node = node->Next())
        used.push_back(node->Value());
    m_UsedResources.Clear();
    for (auto& info : used)
        if (info)
            info->Recycle();
    for (auto& [resId, queue] : m_UnusedResources)
        queue.clear();
    // Names are gathered first because erasing from the map while iterating over it would
    // invalidate the loop's iterator.
    for (const auto& [name, asset] : m_LoadedPrefabs)
        m_WaitDeleteLoadedPrefabEntrys.push_back(name);
    for (const auto& name : m_WaitDeleteLoadedPrefabEntrys)
        m_LoadedPrefabs.erase(name);
    m_WaitDeleteLoadedPrefabEntrys.clear();
    // Comes last, when the cache no longer holds references to the assets.
    Engine::Resources::UnloadUnusedAssets();
}

void ResourceManager::SetActiveOptim(Engine::GameObject* obj, bool active)
{
    if (obj && !obj->IsDestroyed() && obj->ActiveSelf() != active)
        obj->SetActive(active);
}

// Counts queue entries, including those whose object has been destroyed since it was queued.
int ResourceManager::UnusedCount(int resId) const
{
    auto it = m_UnusedResources.find(resId);
    return it == m_UnusedResources.end() ? 0 : static_cast<int>(it->second.size());
}

bool ResourceManager::IsUsed(const Engine::GameObject* obj) const
{
    return obj && m_UsedResources.Contains(obj->InstanceId());
}

// Takes the oldest entry, one per call. With a destroyed entry ahead of a live one, the first call
// returns null and the caller instantiates; the next call gets the live one.
Engine::GameObject* ResourceManager::NewFromUnusedResources(int resId)
{
    auto it = m_UnusedResources.find(resId);
    if (it == m_UnusedResources.end() || it->second.empty())
        return nullptr;
    // An entry whose object was destroyed meanwhile is consumed and counts as none.
    Engine::GameObject* obj = it->second.front().Get();
    it->second.pop_front();
    return obj;
}

void ResourceManager::AddToUsedResources(Engine::GameObject* obj, int resId, float recycleTime)
{
    const int objId = obj->InstanceId();
    // An object already on record keeps its first recycle time and hand-out number.
    if (m_UsedResources.Contains(objId))
        return;
    std::shared_ptr<UsedResourceInfo> info = m_UsedResourceInfoPool.Alloc();
    info->m_ObjId = objId;
    info->m_Object = obj;
    info->m_ResId = resId;
    info->m_RecycleTime = recycleTime;
    if (recycleTime > 0.0f)
        m_EarliestRecycleTime = std::min(m_EarliestRecycleTime, recycleTime);
    // Incremented before use, so numbering starts at 1 and 0 stays free to mean "not handed out".
    info->m_HandOutId = ++m_LastHandOutId;
    m_UsedResources.AddLast(objId, std::move(info));
}

void ResourceManager::RemoveFromUsedResources(int objId)
{
    // This reference keeps the record alive past the removal, so it can still be returned to the
    // pool.
    std::shared_ptr<UsedResourceInfo> info;
    if (!m_UsedResources.TryGetValue(objId, info))
        return;
    m_UsedResources.Remove(objId);
    if (info)
        info->Recycle();
}

void ResourceManager::AddToUnusedResources(int resId, Engine::GameObject* obj)
{
    m_UnusedResources[resId].emplace_back(obj);
}

void ResourceManager::InitializeObject(Engine::GameObject* obj)
{
    if (!obj || obj->IsDestroyed())
        return;
    if (!obj->ActiveSelf())
        SetActiveOptim(obj, true);
    if (auto* particles = obj->GetComponent<Engine::ParticleSystem>(); particles && particles->PlayOnAwake())
        particles->Play();
}

// Undoes what a holder may have left behind: running particles, a parent and the active state.
// Deactivation comes last, after the child particle systems have been collected and cleared.
void ResourceManager::FinalizeObject(Engine::GameObject* obj)
{
    if (!obj || obj->IsDestroyed())
        return;
    if (auto* particles = obj->GetComponent<Engine::ParticleSystem>(); particles && particles->PlayOnAwake())
        particles->Stop();
    // The list's room is kept for the next object (a call made meanwhile
    // finds none and makes its own).
    thread_local std::vector<Engine::ParticleSystem*> t_Kept;
    std::vector<Engine::ParticleSystem*> children;
    children.swap(t_Kept);
    obj->GetComponentsInChildren(children, false);
    for (auto* particles : children)
        particles->Clear(false);
    // Emptied before the swap, so the kept list holds capacity but no pointers to particle systems
    // that may be destroyed later.
    children.clear();
    t_Kept.swap(children);
    if (obj->GetTransform().Parent())
        obj->GetTransform().SetParent(nullptr, true);
    if (obj->ActiveSelf())
        SetActiveOptim(obj, false);
}

Engine::AnimationState* ResourceManager::PrepareAnimation(Engine::GameObject* obj, const std::string& animName)
{
    if (!obj || obj->IsDestroyed() || animName.empty())
        return nullptr;
    auto* animation = obj->GetComponent<Engine::Animation>();
    if (!animation)
        return nullptr;
    if (Engine::AnimationState* state = animation->GetState(animName))
        return state;
    // The resource's path is built in a text this thread keeps (a look-up
    // made meanwhile, while a clip loads, finds none kept and makes its own).
    thread_local std::string t_Path;
    std::string path = std::move(t_Path);
    path.assign("Animations/").append(animName);
    auto clip = std::dynamic_pointer_cast<Engine::AnimationClip>(GetSharedResource(path, true));
    // Given back before the checks below, so the buffer is kept whether or not a clip was found.
    t_Path = std::move(path);
    if (!clip || !animation->AddClip(clip, animName))
        return nullptr;
    return animation->GetState(animName);
}
