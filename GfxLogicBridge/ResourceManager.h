#pragma once
// The main thread's asset cache and instance pool.  Assets load once per
// scene by resource name; instances of a template are reused; an instance
// may be handed out with a recycle time (scaled game seconds), after which
// Tick takes it back.  Scene loading empties both stores.  Main thread only.

#include <cstdint>
#include <deque>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Common/Foundation/IPoolAllocatedObject.h"
#include "Common/Foundation/LinkedListDictionary.h"
#include "Common/Foundation/ObjectPool.h"
#include "Platform/Engine/Core/Asset.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class GameObject;
class AnimationState;
}

class ResourceManager {
public:
    class UsedResourceInfo final : public IPoolAllocatedObject<UsedResourceInfo>,
                                   public std::enable_shared_from_this<UsedResourceInfo> {
    public:
        int m_ObjId = 0;
        Engine::ObjectRef<Engine::GameObject> m_Object;
        int m_ResId = 0;
        float m_RecycleTime = 0.0f;
        std::uint64_t m_HandOutId = 0;
        ObjectPool<UsedResourceInfo>* m_Pool = nullptr;

        void InitPool(ObjectPool<UsedResourceInfo>* pool) override { m_Pool = pool; }
        std::shared_ptr<UsedResourceInfo> Downcast() override { return shared_from_this(); }
        void Recycle()
        {
            m_Object = {};
            if (m_Pool)
                m_Pool->Recycle(this);
        }
    };

    static ResourceManager& Instance();

    std::shared_ptr<Engine::Asset> GetSharedResource(const std::string& res, bool isUseAssetbundle);
    template <class T>
    std::shared_ptr<T> GetSharedResource(const std::string& res, bool isUseAssetbundle);

    Engine::GameObject* NewObject(const std::string& res);
    Engine::GameObject* NewObject(const std::string& res, float timeToRecycle);
    Engine::GameObject* NewObject(const std::shared_ptr<Engine::Asset>& prefab);
    Engine::GameObject* NewObject(const std::shared_ptr<Engine::Asset>& prefab, float timeToRecycle);
    // A copy of a scene object that stands in for a template; the copies
    // are pooled under the original.
    Engine::GameObject* NewObject(const Engine::GameObject* original, float timeToRecycle = 0.0f);
    bool RecycleObject(Engine::GameObject* obj);
    // Names one hand-out of a pooled object: a new number each time
    // NewObject hands it out, 0 while the pool holds it unused or never had
    // it, so a holder can tell its object from the same object handed out again.
    std::uint64_t HandOutId(const Engine::GameObject* obj) const;

    // The object's animation state of that name, its clip loaded from
    // "Animations/" + name on first use; null without an animation
    // component, for an empty name or a clip that cannot be found.
    Engine::AnimationState* PrepareAnimation(Engine::GameObject* obj, const std::string& animName);

    void Tick();
    void CleanupResourcePool();
    static void SetActiveOptim(Engine::GameObject* obj, bool active);

    // Read-back for tools and tests.
    int UsedCount() const { return m_UsedResources.Count(); }
    int UnusedCount(int resId) const;
    bool IsUsed(const Engine::GameObject* obj) const;
    int CachedAssetCount() const { return static_cast<int>(m_LoadedPrefabs.size()); }
    int IdleRecordCount() const { return m_UsedResourceInfoPool.Count(); }

private:
    ResourceManager();

    Engine::GameObject* NewFromUnusedResources(int resId);
    Engine::GameObject* HandOut(Engine::GameObject* obj, int resId, float timeToRecycle);
    void AddToUsedResources(Engine::GameObject* obj, int resId, float recycleTime);
    void RemoveFromUsedResources(int objId);
    void AddToUnusedResources(int resId, Engine::GameObject* obj);
    static void InitializeObject(Engine::GameObject* obj);
    static void FinalizeObject(Engine::GameObject* obj);
    bool Recycle(UsedResourceInfo& info);

    std::unordered_map<std::string, std::shared_ptr<Engine::Asset>> m_LoadedPrefabs;
    LinkedListDictionary<int, std::shared_ptr<UsedResourceInfo>> m_UsedResources;
    // No used object with a recycle time has an earlier one (Tick looks
    // through them only once it has passed).
    float m_EarliestRecycleTime = std::numeric_limits<float>::infinity();
    std::unordered_map<int, std::deque<Engine::ObjectRef<Engine::GameObject>>> m_UnusedResources;
    ObjectPool<UsedResourceInfo> m_UsedResourceInfoPool;
    std::vector<std::string> m_WaitDeleteLoadedPrefabEntrys;
    std::uint64_t m_LastHandOutId = 0;
};

// The public face of the same stores for engine-side code (main thread).
class ResourceSystem {
public:
    static std::shared_ptr<Engine::Asset> GetSharedResource(const std::string& res, bool isUseAssetbundle = true)
    {
        return ResourceManager::Instance().GetSharedResource(res, isUseAssetbundle);
    }
    template <class T>
    static std::shared_ptr<T> GetSharedResource(const std::string& res, bool isUseAssetbundle = true)
    {
        return ResourceManager::Instance().GetSharedResource<T>(res, isUseAssetbundle);
    }
    static Engine::GameObject* NewObject(const std::string& res) { return ResourceManager::Instance().NewObject(res); }
    static Engine::GameObject* NewObject(const std::string& res, float timeToRecycle)
    {
        return ResourceManager::Instance().NewObject(res, timeToRecycle);
    }
    static Engine::GameObject* NewObject(const std::shared_ptr<Engine::Asset>& prefab)
    {
        return ResourceManager::Instance().NewObject(prefab);
    }
    static Engine::GameObject* NewObject(const std::shared_ptr<Engine::Asset>& prefab, float timeToRecycle)
    {
        return ResourceManager::Instance().NewObject(prefab, timeToRecycle);
    }
    static Engine::GameObject* NewObject(const Engine::GameObject* original, float timeToRecycle = 0.0f)
    {
        return ResourceManager::Instance().NewObject(original, timeToRecycle);
    }
    static bool RecycleObject(Engine::GameObject* obj) { return ResourceManager::Instance().RecycleObject(obj); }
    static std::uint64_t HandOutId(const Engine::GameObject* obj) { return ResourceManager::Instance().HandOutId(obj); }
    static Engine::AnimationState* PrepareAnimation(Engine::GameObject* obj, const std::string& animName)
    {
        return ResourceManager::Instance().PrepareAnimation(obj, animName);
    }
};

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/GlobalVariables.h"
#include "GfxLogicBridge/ResUpdateHandler.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Core/Console.h"

template <class T>
std::shared_ptr<T> ResourceManager::GetSharedResource(const std::string& res, bool isUseAssetbundle)
{
    if (res.empty())
        return nullptr;
    std::shared_ptr<Engine::Asset> asset;
    if (auto it = m_LoadedPrefabs.find(res); it != m_LoadedPrefabs.end()) {
        asset = it->second;
    } else {
        if (GlobalVariables::Instance().IsPublish() && isUseAssetbundle)
            asset = ResUpdateHandler::LoadAssetFromABWithoutExtention(res);
        if (!asset)
            asset = Engine::Resources::Load<T>(res);
        if (!asset) {
            Engine::Console::Log("LoadAsset failed:" + res);
            return nullptr;
        }
        m_LoadedPrefabs[res] = asset;
    }
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed)
        throw InvalidCastException("The asset '" + res + "' is not of the kind asked for.");
    return typed;
}
