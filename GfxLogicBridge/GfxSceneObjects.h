#pragma once
// The bridge's scene objects: the commands that create, attach, move, show,
// hide and destroy them by id, the messages sent to them, the player's own
// object, and each frame's carrying of the shared state records onto them.
// The registry and the terrain are the bridge's; this part reads and fills
// them.  Every command posts its main-thread twin (same name with the suffix
// Impl) and returns at once (any thread); everything else runs on the main
// thread.

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "GfxLogicBridge/EventTopic.h"
#include "GfxLogicBridge/GfxObjectRegistry.h"
#include "GfxLogicBridge/SharedGameObjectInfo.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Math/Vector3.h"

class GfxActionQueue;
class GfxEquipment;
class GfxLogRouter;
class GfxLogicLink;
class GfxTerrainSampler;

class GfxSceneObjects {
public:
    using GameObjectInfo = GfxObjectRegistry::GameObjectInfo;

    GfxSceneObjects(GfxActionQueue& actions, GfxObjectRegistry& objects, GfxTerrainSampler& terrain,
                    GfxEquipment& equipment, const GfxLogicLink& logic, const GfxLogRouter& log,
                    GfxEventChannel& gfxChannel);
    GfxSceneObjects(const GfxSceneObjects&) = delete;
    GfxSceneObjects& operator=(const GfxSceneObjects&) = delete;

    // ---- Registry (main thread) ----
    void RememberGameObject(int id, Engine::GameObject* obj, std::shared_ptr<SharedGameObjectInfo> info)
    {
        m_Objects.Remember(id, obj, std::move(info));
    }
    void RememberGameObject(int id, Engine::GameObject* obj) { RememberGameObject(id, obj, nullptr); }
    void ForgetGameObject(int id, Engine::GameObject* obj) { m_Objects.Forget(id, obj); }
    Engine::GameObject* GetGameObject(int id) const { return m_Objects.GetGameObject(id); }
    std::shared_ptr<GameObjectInfo> GetGameObjectInfo(int id) const { return m_Objects.GetEntry(id); }
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(int id) const { return m_Objects.GetSharedInfo(id); }
    std::shared_ptr<SharedGameObjectInfo> GetSharedGameObjectInfo(const Engine::GameObject* obj) const
    {
        return m_Objects.GetSharedInfo(obj);
    }
    std::shared_ptr<SharedGameObjectInfo> GetGameObjectInfoByObj(const Engine::GameObject* obj) const
    {
        return m_Objects.GetSharedInfo(obj);
    }
    int GetGameObjectId(const Engine::GameObject* obj) const { return m_Objects.GetId(obj); }
    bool ExistGameObject(const Engine::GameObject* obj) const { return GetGameObjectId(obj) > 0; }
    Engine::GameObject* PlayerSelf() const { return m_Objects.PlayerSelf(); }
    std::shared_ptr<SharedGameObjectInfo> PlayerSelfInfo() const { return m_Objects.PlayerSelfInfo(); }
    int RegisteredCount() const { return m_Objects.Count(); }
    // Registered ids in traversal order.
    std::vector<int> RegisteredIds() const { return m_Objects.Ids(); }
    // Gives the renderers of a registered object back their recorded materials.
    void RestoreMaterialImpl(int id) { m_Objects.RestoreMaterials(id); }
    // Carries the shared state records onto the scene objects; one object
    // that fails is logged and the others go on.
    void SyncEntries(float dt);

    // ---- The player's own object (any thread) ----
    void MarkPlayerSelf(int id);
    void MarkPlayerOther(int id);
    void ClearPlayerSelf();
    void SetPlayerSelfVisible(bool visible);

    // ---- Messages to scene objects (any thread) ----
    void SendMessage(const std::string& objname, const std::string& msg, std::any arg, bool needReceiver = false);
    void SendMessage(int objid, const std::string& msg, std::any arg, bool needReceiver = false);
    void SendMessageWithTag(const std::string& objtag, const std::string& msg, std::any arg, bool needReceiver = false);

    // ---- Scene object commands (any thread) ----
    void CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info);
    void CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx, float ry, float rz,
                          bool attachTerrain);
    void CreateGameObjectWithMeshData(int id, std::shared_ptr<const std::vector<float>> vertices,
                                      std::shared_ptr<const std::vector<int>> triangles, const std::string& matRes,
                                      bool attachTerrain);
    void CreateGameObjectForAttach(int id, const std::string& resource);
    void CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                   float recycleTime);
    void CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path, float scale,
                                 float recycleTime);
    void CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y, float z,
                                           float recycleTime);
    void DestroyGameObject(int id);
    void UpdateGameObjectLocalPosition2D(int id, float x, float z, bool attachTerrain = true);
    void AttachGameObject(int id, int parentId) { AttachGameObject(id, parentId, 0, 0, 0, 0, 0, 0); }
    void AttachGameObject(int id, int parentId, float x, float y, float z, float rx, float ry, float rz);
    void SetGameObjectVisible(int id, bool visible);
    void SetLayer(int id, const std::string& layer);

private:
    void SyncEntry(GameObjectInfo& entry, float dt);
    // A collision-aware move through the entry's enabled character controller;
    // false when it has none.  sidesOnly: the move collided on its sides only.
    bool MoveByController(GameObjectInfo& entry, const Engine::Vector3& motion, bool* sidesOnly = nullptr);
    // Puts the object, and the one carrying its first skinned mesh, on the layer.
    static void SetLayerWithSkinnedMesh(Engine::GameObject& obj, int layer);
    void MarkPlayerSelfImpl(int id);
    void MarkPlayerOtherImpl(int id);
    void ClearPlayerSlef();
    void SetPlayerSelfVisibleImpl(bool visible);

    void SendMessageImpl(const std::string& objname, const std::string& msg, std::any arg, bool needReceiver);
    void SendMessageByIdImpl(int objid, const std::string& msg, std::any arg, bool needReceiver);
    void SendMessageWithTagImpl(const std::string& objtag, const std::string& msg, std::any arg, bool needReceiver);

    void CreateGameObjectImpl(int id, std::string resource, std::shared_ptr<SharedGameObjectInfo> info);
    void CreateGameObjectImpl(int id, std::string resource, float x, float y, float z, float rx, float ry, float rz,
                              bool attachTerrain);
    void CreateGameObjectWithMeshDataImpl(int id, std::shared_ptr<const std::vector<float>> vertices,
                                          std::shared_ptr<const std::vector<int>> triangles, std::string matRes,
                                          bool attachTerrain);
    void CreateGameObjectForAttachImpl(int id, std::string resource);
    void CreateAndAttachGameObjectImpl(std::string resource, int parentId, std::string path, float recycleTime);
    void CreateAndAttachParticleImpl(std::string resource, int parentId, std::string path, float scale,
                                     float recycleTime);
    void CreateAndAttachParticleByPositionImpl(std::string resource, float scale, float x, float y, float z,
                                               float recycleTime);
    void DestroyGameObjectImpl(int id);
    void UpdateGameObjectLocalPosition2DImpl(int id, float x, float z, bool attachTerrain);
    void AttachGameObjectImpl(int id, int parentId, float x, float y, float z, float rx, float ry, float rz);
    void SetGameObjectVisibleImpl(int id, bool visible);
    void SetLayerImpl(int id, std::string layer);
    Engine::GameObject* TakeInstance(const std::string& resource, float recycleTime);

    GfxActionQueue& m_Actions;
    GfxObjectRegistry& m_Objects;
    GfxTerrainSampler& m_Terrain;
    GfxEquipment& m_Equipment;
    const GfxLogicLink& m_Logic;
    const GfxLogRouter& m_Log;
    GfxEventChannel& m_GfxChannel;
};
