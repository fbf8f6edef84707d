#pragma once
// The registry of scene objects by the logic's object id: each entry holds
// the live scene object and its shared state record, in registration order,
// with reverse look-ups by scene object, and which entry is the player's own.
// Main thread only.

#include <memory>
#include <vector>

#include "Common/Foundation/LinkedListDictionary.h"
#include "Common/Foundation/MyDictionary.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/Object.h"

namespace Engine {
class CharacterController;
class GameObject;
}

class GfxObjectRegistry {
public:
    // One registered scene object.
    class GameObjectInfo {
    public:
        GameObjectInfo(Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info);
        Engine::ObjectRef<Engine::GameObject> ObjectInstance;
        std::shared_ptr<SharedGameObjectInfo> ObjectInfo;
        // Taken from the scene object whenever it is registered.
        Engine::ObjectRef<Engine::CharacterController> CharacterController;
        // The id it is registered under.
        int Id = 0;
        // The live scene object, or null.
        Engine::GameObject* Object() const { return ObjectInstance.Get(); }
    };

    GfxObjectRegistry() = default;
    GfxObjectRegistry(const GfxObjectRegistry&) = delete;
    GfxObjectRegistry& operator=(const GfxObjectRegistry&) = delete;

    // Registers obj under id and records its original materials.  An id
    // registered again keeps its place; its old object is destroyed.
    void Remember(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info);
    // Gives the object back its recorded materials and drops the entry.
    void Forget(int id, Engine::GameObject* obj);

    Engine::GameObject* GetGameObject(int id) const;
    std::shared_ptr<GameObjectInfo> GetEntry(int id) const;
    std::shared_ptr<SharedGameObjectInfo> GetSharedInfo(int id) const;
    std::shared_ptr<SharedGameObjectInfo> GetSharedInfo(const Engine::GameObject* obj) const;
    // 0 for an object that is not registered.
    int GetId(const Engine::GameObject* obj) const;
    int Count() const { return m_GameObjects.Count(); }
    // Registered ids in traversal order.
    std::vector<int> Ids() const;
    // Calls visit with each entry in registration order; the visit may
    // register and forget objects (see LinkedListDictionary).
    template <class Visitor>
    void VisitEntries(Visitor&& visit)
    {
        m_GameObjects.VisitValues([&visit](std::shared_ptr<GameObjectInfo>& entry) {
            if (entry)
                visit(*entry);
        });
    }

    void SetPlayerSelf(std::shared_ptr<GameObjectInfo> entry) { m_PlayerSelf = std::move(entry); }
    void ClearPlayerSelf() { m_PlayerSelf.reset(); }
    bool IsPlayerSelf(const GameObjectInfo& entry) const { return m_PlayerSelf.get() == &entry; }
    Engine::GameObject* PlayerSelf() const { return m_PlayerSelf ? m_PlayerSelf->Object() : nullptr; }
    std::shared_ptr<SharedGameObjectInfo> PlayerSelfInfo() const
    {
        return m_PlayerSelf ? m_PlayerSelf->ObjectInfo : nullptr;
    }

    // Gives the renderers of a registered object back their recorded materials.
    void RestoreMaterials(int id);

    // Forgets every entry; the scene objects stay with the engine.  Safe
    // during a visit.
    void Reset();

private:
    // Takes the entry's character controller and records its original materials.
    static void RememberRenderState(GameObjectInfo& entry);

    LinkedListDictionary<int, std::shared_ptr<GameObjectInfo>> m_GameObjects;
    // Keyed by the scene object's instance id, which the engine never reuses.
    MyDictionary<int, int> m_GameObjectIds;
    MyDictionary<int, std::shared_ptr<GameObjectInfo>> m_GameObject2ObjInfo;
    std::shared_ptr<GameObjectInfo> m_PlayerSelf;
};
