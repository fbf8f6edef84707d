// Scene object commands: create, attach, move, show, hide, destroy by id;
// the player's own object, the per-frame sync and messages to objects.

#include "GfxLogicBridge/GfxSceneObjects.h"

#include <numbers>

#include "Common/Foundation/ExceptionBoundary.h"
#include "Common/Foundation/Format.h"
#include "GfxLogicBridge/GfxActionQueue.h"
#include "GfxLogicBridge/GfxEquipment.h"
#include "GfxLogicBridge/GfxLogRouter.h"
#include "GfxLogicBridge/GfxLogicLink.h"
#include "GfxLogicBridge/GfxPostedCall.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTerrainSampler.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/IGameLogicNotification.h"
#include "GfxLogicBridge/NotificationReceiver.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Math/Quaternion.h"

namespace {
using CreateWithInfo = void (GfxSceneObjects::*)(int, std::string, std::shared_ptr<SharedGameObjectInfo>);
using CreateAt = void (GfxSceneObjects::*)(int, std::string, float, float, float, float, float, float, bool);

// Logs a caught exception's line on the graphics side's error log.
template <class... Context>
void GfxErrorCaught(const std::exception& e, std::string_view format, const Context&... context)
{
    // The finished line goes in as an argument of "{0}" and not as the format itself, so braces
    // inside a resource name or an exception text are not read as placeholders. The single context
    // value the callers pass fills {0}, which leaves {1} and {2} of their formats to the
    // exception.
    Boundary::LogCaughtTo(
        [](const std::string& line) { GfxLogRouter::ToErrorConsole(StringFormat("{0}", MakeArgs(line))); }, e, format,
        context...);
}

// Commands carry angles in radians while Quaternion::Euler takes degrees, so every rotation that
// comes as three angles passes through here first. For example (0, pi/2, 0) becomes (0, 90, 0).
Engine::Vector3 DegreesOf(float rx, float ry, float rz)
{
    return {GfxSystem::RadianToDegree(rx), GfxSystem::RadianToDegree(ry), GfxSystem::RadianToDegree(rz)};
}
}

// Keeps references only, so everything passed in must outlive this object. The commands also post
// the this pointer, so the object has to stay alive until its queued calls have run.
GfxSceneObjects::GfxSceneObjects(GfxActionQueue& actions, GfxObjectRegistry& objects, GfxTerrainSampler& terrain,
                                 GfxEquipment& equipment, const GfxLogicLink& logic, const GfxLogRouter& log,
                                 GfxEventChannel& gfxChannel)
    : m_Actions(actions)
    , m_Objects(objects)
    , m_Terrain(terrain)
    , m_Equipment(equipment)
    , m_Logic(logic)
    , m_Log(log)
    , m_GfxChannel(gfxChannel)
{ }

// Looks up the shared resource and makes an instance of it. The result may be null, which each
// caller checks before touching the object. A recycleTime of 0 is what the creators that register
// an id pass; the attach and particle commands hand on their caller's value.
Engine::GameObject* GfxSceneObjects::TakeInstance(const std::string& resource, float recycleTime)
{
    ResourceManager& resources = ResourceManager::Instance();
    return resources.NewObject(resources.GetSharedResource(resource, true), recycleTime);
}

// ---- Public commands ----

void GfxSceneObjects::CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info)
{
    // The main-thread twin is overloaded and a template argument needs one exact function, so the
    // cast picks the version that takes the shared record.
    GfxPostedCall::Post<static_cast<CreateWithInfo>(&GfxSceneObjects::CreateGameObjectImpl)>(
        m_Actions, this, "CreateGameObjectImpl", id, resource, std::move(info));
}

// The angles are radians. With attachTerrain set, the given y is ignored and the terrain height at
// (x, z) takes its place when the call runs on the main thread.
void GfxSceneObjects::CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx,
                                       float ry, float rz, bool attachTerrain)
{
    GfxPostedCall::Post<static_cast<CreateAt>(&GfxSceneObjects::CreateGameObjectImpl)>(
        m_Actions, this, "CreateGameObjectImpl", id, resource, x, y, z, rx, ry, rz, attachTerrain);
}

// The mesh arrays travel by shared pointer and are read later on another thread, so a caller that
// still holds a writable handle to them must leave them unchanged after this call.
void GfxSceneObjects::CreateGameObjectWithMeshData(int id, std::shared_ptr<const std::vector<float>> vertices,
                                                   std::shared_ptr<const std::vector<int>> triangles,
                                                   const std::string& matRes, bool attachTerrain)
{
    GfxPostedCall::Post<&GfxSceneObjects::CreateGameObjectWithMeshDataImpl>(
        m_Actions, this, "CreateGameObjectWithMeshDataImpl", id, std::move(vertices), std::move(triangles), matRes,
        attachTerrain);
}

void GfxSceneObjects::CreateGameObjectForAttach(int id, const std::string& resource)
{
    GfxPostedCall::Post<&GfxSceneObjects::CreateGameObjectForAttachImpl>(m_Actions, this,
                                                                         "CreateGameObjectForAttachImpl", id, resource);
}

// Takes no id for the new object, and its main-thread twin registers none, so DestroyGameObject
// can't reach the instance later. How long it lasts is left to recycleTime.
void GfxSceneObjects::CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                                float recycleTime)
{
    GfxPostedCall::Post<&GfxSceneObjects::CreateAndAttachGameObjectImpl>(
        m_Actions, this, "CreateAndAttachGameObjectImpl", resource, parentId, path, recycleTime);
}

void GfxSceneObjects::CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path,
                                              float scale, float recycleTime)
{
    GfxPostedCall::Post<&GfxSceneObjects::CreateAndAttachParticleImpl>(m_Actions, this, "CreateAndAttachParticleImpl",
                                                                       resource, parentId, path, scale, recycleTime);
}

void GfxSceneObjects::CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y,
                                                        float z, float recycleTime)
{
    GfxPostedCall::Post<&GfxSceneObjects::CreateAndAttachParticleByPositionImpl>(
        m_Actions, this, "CreateAndAttachParticleByPositionImpl", resource, scale, x, y, z, recycleTime);
}

// Returns before the object is gone: the id still resolves in the registry until the posted call
// has run on the main thread.
void GfxSceneObjects::DestroyGameObject(int id)
{
    GfxPostedCall::Post<&GfxSceneObjects::DestroyGameObjectImpl>(m_Actions, this, "DestroyGameObjectImpl", id);
}

void GfxSceneObjects::UpdateGameObjectLocalPosition2D(int id, float x, float z, bool attachTerrain)
{
    GfxPostedCall::Post<&GfxSceneObjects::UpdateGameObjectLocalPosition2DImpl>(
        m_Actions, this, "UpdateGameObjectLocalPosition2DImpl", id, x, z, attachTerrain);
}

void GfxSceneObjects::AttachGameObject(int id, int parentId, float x, float y, float z, float rx, float ry, float rz)
{
    GfxPostedCall::Post<&GfxSceneObjects::AttachGameObjectImpl>(m_Actions, this, "AttachGameObjectImpl", id, parentId,
                                                                x, y, z, rx, ry, rz);
}

void GfxSceneObjects::SetGameObjectVisible(int id, bool visible)
{
    GfxPostedCall::Post<&GfxSceneObjects::SetGameObjectVisibleImpl>(m_Actions, this, "SetGameObjectVisibleImpl", id,
                                                                    visible);
}

void GfxSceneObjects::SetLayer(int id, const std::string& layer)
{
    GfxPostedCall::Post<&GfxSceneObjects::SetLayerImpl>(m_Actions, this, "SetLayerImpl", id, layer);
}

// ---- Main-thread operations ----

void GfxSceneObjects::CreateGameObjectImpl(int id, std::string resource, std::shared_ptr<SharedGameObjectInfo> info)
{
    try {
        // A null record ends the command without a log line, before any instance is taken.
        if (!info)
            return;
        const float x = info->X;
        const float z = info->Z;
        // The height comes from the terrain and the record's own Y is not read. With X = 10, Z =
        // 20 and ground at 3.5 there, the object is placed at (10, 3.5, 20).
        const Engine::Vector3 pos(x, m_Terrain.SampleTerrainHeight(x, z), z);
        const Engine::Quaternion rot = Engine::Quaternion::Euler(0.0f, GfxSystem::RadianToDegree(info->FaceDir), 0.0f);
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            m_Log.ToLogic(true, "CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        // Writes the sampled height back, so the record agrees with where the object stands. A
        // later sync of a logic change places the object at the record's Y, and would move it off
        // the ground if this were left stale.
        info->Y = pos.y;
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetLocalRotation(rot);
        // The scale is applied only when all three factors are positive. A record with (1, 1, 0)
        // leaves the instance with the scale it came with, and does not flatten it.
        const float sx = info->Sx, sy = info->Sy, sz = info->Sz;
        if (sx > 0.0f && sy > 0.0f && sz > 0.0f)
            obj->GetTransform().SetLocalScale(Engine::Vector3(sx, sy, sz));
        // Registration comes before activation, so whatever runs when the object becomes active
        // can already find it by id. Passing the record along is what makes SyncEntries carry its
        // changes onto the object.
        RememberGameObject(id, obj, info);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSceneObjects::CreateGameObjectImpl(int id, std::string resource, float x, float y, float z, float rx, float ry,
                                           float rz, bool attachTerrain)
{
    try {
        Engine::Vector3 pos(x, y, z);
        if (attachTerrain)
            pos.y = m_Terrain.SampleTerrainHeight(x, z);
        const Engine::Quaternion rot = Engine::Quaternion::Euler(DegreesOf(rx, ry, rz));
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            m_Log.ToLogic(true, "CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetLocalRotation(rot);
        // No shared record goes with this entry, so SyncEntry returns at once for it and the
        // object moves only through explicit commands.
        RememberGameObject(id, obj, nullptr);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

// Leaves position and rotation as the instance has them, because AttachGameObject is expected to
// set both relative to a parent afterwards.
void GfxSceneObjects::CreateGameObjectForAttachImpl(int id, std::string resource)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            m_Log.ToLogic(true, "CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        RememberGameObject(id, obj, nullptr);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSceneObjects::CreateAndAttachGameObjectImpl(std::string resource, int parentId, std::string path,
                                                    float recycleTime)
{
    try {
        // The instance is taken before the parent is checked. With an unknown parentId it is still
        // activated, and stays unattached where it was created.
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        Engine::GameObject* parent = GetGameObject(parentId);
        if (!obj) {
            m_Log.ToLogic(true, "CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        ResourceManager::SetActiveOptim(obj, true);
        if (!parent)
            return;
        Engine::Transform* root = &parent->GetTransform();
        // An empty path means the parent's own root; any other path is searched for through the
        // parent's whole hierarchy.
        Engine::Transform* node = path.empty() ? root : GfxSystem::FindChildRecursive(root, path);
        if (node) {
            obj->GetTransform().SetParent(node, true);
            // Must follow SetParent, since a local position is measured from the parent: zero puts
            // the object exactly on the node. Set earlier, it would refer to the old parent.
            obj->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        } else {
            m_Log.ToLogic(true, "Obj {0} CreateAndAttachGameObject {1} can't find bone {2}",
                          MakeArgs(resource, parentId, path));
        }
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSceneObjects::CreateAndAttachParticleImpl(std::string resource, int parentId, std::string path, float scale,
                                                  float recycleTime)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        Engine::GameObject* parent = GetGameObject(parentId);
        if (!obj) {
            m_Log.ToLogic(true, "CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        obj->SetActive(true);
        // The scale is handed over as a message and not written to the transform.
        // DontRequireReceiver lets an effect without a handler for it pass without complaint.
        obj->SendMessage("SetParticleScaler", std::any(scale), Engine::MessageOptions::DontRequireReceiver);
        if (!parent)
            return;
        Engine::Transform* root = &parent->GetTransform();
        Engine::Transform* node = path.empty() ? root : GfxSystem::FindChildRecursive(root, path);
        if (node) {
            obj->GetTransform().SetParent(node, true);
            obj->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        } else {
            // A particle is already active at this point, so when the node is not found it is
            // moved to a fixed spot and does not go on playing where it was created. A missing
            // parent returned earlier and does not get here.
            obj->GetTransform().SetPosition(Engine::Vector3(108.0f, 9.0f, 7.0f));
            m_Log.ToLogic(true, "Obj {0} CreateAndAttachGameObject {1} can't find bone {2}",
                          MakeArgs(resource, parentId, path));
        }
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSceneObjects::CreateAndAttachParticleByPositionImpl(std::string resource, float scale, float x, float y,
                                                            float z, float recycleTime)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        if (!obj) {
            m_Log.ToLogic(true, "CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        // The position is set last and in world space. There is no parent and no id, so the
        // instance stays there until its recycling.
        obj->SetActive(true);
        obj->SendMessage("SetParticleScaler", std::any(scale), Engine::MessageOptions::DontRequireReceiver);
        obj->GetTransform().SetPosition(Engine::Vector3(x, y, z));
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSceneObjects::DestroyGameObjectImpl(int id)
{
    try {
        // An unknown id, or a second destroy of the same one, finds nothing here and is ignored.
        Engine::GameObject* obj = GetGameObject(id);
        if (!obj)
            return;
        // The registry entry goes first, so the id no longer leads to an object that is about to
        // be pooled or destroyed. Left in place, a pooled instance given out again could be
        // reached through its old id as well.
        ForgetGameObject(id, obj);
        // An instance the resource manager takes back is only deactivated, because it will be
        // reused; destroying it would leave the pool with a dead object. One it doesn't take back
        // is destroyed.
        if (ResourceManager::Instance().RecycleObject(obj))
            ResourceManager::SetActiveOptim(obj, false);
        else
            Engine::Destroy(obj);
    } catch (const std::exception& e) {
        GfxErrorCaught(e, "DestroyGameObject:{0} failed:{1}\n{2}", id);
    }
}

void GfxSceneObjects::UpdateGameObjectLocalPosition2DImpl(int id, float x, float z, bool attachTerrain)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj)
        return;
    Engine::Transform& t = obj->GetTransform();
    // Without attachTerrain the present local height is kept, so an object at local y = 2 moved to
    // (5, 7) ends at (5, 2, 7).
    const float h = attachTerrain ? m_Terrain.SampleTerrainHeight(x, z) : t.LocalPosition().y;
    t.SetLocalPosition(Engine::Vector3(x, h, z));
}

void GfxSceneObjects::AttachGameObjectImpl(int id, int parentId, float x, float y, float z, float rx, float ry,
                                           float rz)
{
    Engine::GameObject* obj = GetGameObject(id);
    Engine::GameObject* parent = GetGameObject(parentId);
    // Both ends must be registered, otherwise nothing changes and the object keeps its former
    // parent.
    if (!obj || !parent)
        return;
    Engine::Transform& t = obj->GetTransform();
    // The parent is set first because the offset and the angles that follow are relative to it.
    // The angles arrive in radians.
    t.SetParent(&parent->GetTransform(), true);
    t.SetLocalPosition(Engine::Vector3(x, y, z));
    t.SetLocalRotation(Engine::Quaternion::Euler(DegreesOf(rx, ry, rz)));
}

void GfxSceneObjects::SetLayerImpl(int id, std::string layer)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj) {
        // An unknown id is reported to the logic side here, where the position and attach commands
        // ignore it silently.
        m_Log.ToLogic(true, "id={0} obj can't find!", MakeArgs(id));
        return;
    }
    // Changes the layer of this object alone; the player marks below go through
    // SetLayerWithSkinnedMesh, which also covers the object with the skinned mesh.
    obj->SetLayer(Engine::LayerMask::NameToLayer(layer));
}

// ---- The player's own object ----

void GfxSceneObjects::MarkPlayerSelf(int id)
{
    GfxPostedCall::Post<&GfxSceneObjects::MarkPlayerSelfImpl>(m_Actions, this, "MarkPlayerSelfImpl", id);
}

void GfxSceneObjects::MarkPlayerOther(int id)
{
    GfxPostedCall::Post<&GfxSceneObjects::MarkPlayerOtherImpl>(m_Actions, this, "MarkPlayerOtherImpl", id);
}

void GfxSceneObjects::ClearPlayerSelf()
{
    GfxPostedCall::Post<&GfxSceneObjects::ClearPlayerSlef>(m_Actions, this, "ClearPlayerSlef");
}

void GfxSceneObjects::SetPlayerSelfVisible(bool visible)
{
    GfxPostedCall::Post<&GfxSceneObjects::SetPlayerSelfVisibleImpl>(m_Actions, this, "SetPlayerSelfVisibleImpl",
                                                                    visible);
}

void GfxSceneObjects::MarkPlayerSelfImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    if (!entry)
        return;
    // The entry is recorded before its object is looked up, so it counts as the player's own even
    // when the object is already gone; only the layer change and the event are then left out.
    m_Objects.SetPlayerSelf(entry);
    Engine::GameObject* obj = entry->Object();
    if (!obj)
        return;
    const int layer = Engine::LayerMask::NameToLayer("Player");
    // A name that is not among the project's layers gives a negative number; the object then keeps
    // its layer and the event below is still published.
    if (layer >= 0)
        SetLayerWithSkinnedMesh(*obj, layer);
    // An object registered without a shared record has no maximum to report, so listeners receive
    // 0.
    const float maxBlood = entry->ObjectInfo ? entry->ObjectInfo->MaxBlood.load() : 0.0f;
    m_GfxChannel.Publish(GfxTopics::GeOnMechaSelected, maxBlood);
}

// Changes only the layer. It does not clear the player's own mark, even when the id is the one
// marked; ClearPlayerSelf does that.
void GfxSceneObjects::MarkPlayerOtherImpl(int id)
{
    std::shared_ptr<GameObjectInfo> entry = GetGameObjectInfo(id);
    if (!entry)
        return;
    Engine::GameObject* obj = entry->Object();
    if (!obj)
        return;
    const int layer = Engine::LayerMask::NameToLayer("OtherRobot");
    if (layer >= 0)
        SetLayerWithSkinnedMesh(*obj, layer);
}

void GfxSceneObjects::ClearPlayerSlef() { m_Objects.ClearPlayerSelf(); }

void GfxSceneObjects::SetPlayerSelfVisibleImpl(bool visible)
{
    // Without a marked player, or when its object is gone, the request is dropped and not
    // remembered for a later player.
    if (Engine::GameObject* obj = PlayerSelf())
        obj->SetActive(visible);
}

// ---- Per-frame sync ----

void GfxSceneObjects::SyncEntries(float dt)
{
    m_Objects.VisitEntries([this, dt](GameObjectInfo& entry) {
        // One bad object must not stop the others, nor the actions of this
        // frame: one that threw every frame would otherwise hold back every
        // graphic action for good, the command that destroys it among them.
        try {
            SyncEntry(entry, dt);
        } catch (const std::exception& e) {
            // Looked up again because the failure may have come with the object's loss; the log
            // line then carries an empty name.
            Engine::GameObject* obj = entry.Object();
            Boundary::LogCaughtTo(
                [](const std::string& line) { GfxLogRouter::ToErrorConsole(StringFormat("{0}", MakeArgs(line))); }, e,
                "GfxSystem.HandleSync {0} throw exception:{1}\n{2}", obj ? obj->Name() : std::string());
        }
    });
}

// The cases are tried in a fixed order and at most one applies per frame: equipment, then a change
// made by logic, then movement carried on here between logic updates. A logic change thus wins
// even while a skill or impact effect controls the movement.
void GfxSceneObjects::SyncEntry(GameObjectInfo& entry, float dt)
{
    SharedGameObjectInfo* info = entry.ObjectInfo.get();
    if (!info)
        return;
    // Most entries have nothing to sync this frame (the same tests as below,
    // before the object's look-up, which only the syncs need).
    if (!info->IsEquip && !info->DataChangedByLogic &&
        (info->IsSkillGfxMoveControl || info->IsImpactGfxMoveControl || !info->IsLogicMoving))
        return;
    Engine::GameObject* obj = entry.Object();
    if (!obj)
        return;
    if (info->IsEquip) {
        // Equipment is placed entirely by its own part; the position, facing and change flag of
        // the record are not handled here for it.
        m_Equipment.UpdateEquipInfo(entry);
        return;
    }
    Engine::Transform& transform = obj->GetTransform();
    if (info->DataChangedByLogic) {
        const Engine::Vector3 target(info->X, info->Y, info->Z);
        // The controller takes a displacement and not a destination: from (10, 0, 5) to a target
        // of (12, 0, 5) it gets (2, 0, 0). Collisions may stop it short, and the record keeps the
        // target all the same. Without a controller the object is put straight on the target.
        if (!MoveByController(entry, target - transform.Position()))
            transform.SetPosition(target);
        // FaceDir is in radians and turns the object about the vertical axis only, so pi/2 gives
        // 90 degrees and any tilt is reset to zero.
        const float degrees = static_cast<float>(static_cast<float>(info->FaceDir * 180.0f) / std::numbers::pi);
        transform.SetRotation(Engine::Quaternion::Euler(0.0f, degrees, 0.0f));
        // Cleared only after the whole pose is applied. If a call above throws, the flag stays set
        // and the change is tried again next frame.
        info->DataChangedByLogic = false;
        return;
    }
    if (info->IsSkillGfxMoveControl || info->IsImpactGfxMoveControl || !info->IsLogicMoving)
        return;
    // The step is compared as a square, which avoids a root. At speed 6 and dt 0.05 the step is
    // 0.3 and its square 0.09; with 0.04 left (a distance of 0.2) the object doesn't move, since
    // the step would overshoot. An equal distance, or a value that is not a number, stops it too.
    const float step = info->MoveSpeed * dt;
    if (!(step * step < info->MoveTargetDistanceSqr))
        return;
    // Sine goes to x and cosine to z, so direction 0 points along +z. The move is level; a change
    // of height can come only from the controller.
    Engine::Vector3 move(info->MoveSin * step, 0.0f, info->MoveCos * step);
    const float totalTime = info->TotalTime;
    // While time remains, a correction is spread over the frames in proportion to dt: with
    // AdjustDx = 1, TotalTime = 0.5 and dt = 0.1 a frame adds 0.2 to x. Given times that aren't
    // negative, this test also keeps the division away from a zero TotalTime.
    if (info->CurTime + dt < totalTime) {
        info->CurTime = info->CurTime + dt;
        move.x += info->AdjustDx * dt / totalTime;
        move.z += info->AdjustDz * dt / totalTime;
    } else {
        // The frame that reaches the end adds no correction, and zero keeps the later frames on
        // this branch, moving straight on, until a new TotalTime is set.
        info->TotalTime = 0.0f;
    }
    Engine::Vector3 pos;
    bool sidesOnly = false;
    if (MoveByController(entry, move, &sidesOnly)) {
        // Read back from the transform because a collision may have shortened or turned the move;
        // the sum of old position and move would then be wrong.
        pos = transform.Position();
        // Only the player's own object reports an obstacle, and only for a hit purely on the
        // sides, so touching the ground does not count. The report is posted to logic and not
        // called here, and carries the logic-side id.
        if (sidesOnly && m_Objects.IsPlayerSelf(entry)) {
            if (IGameLogicNotification* notification =
                    NotificationReceiver(m_Logic.Notification(), "OnGfxMoveMeetObstacle"))
                m_Logic.Post(MyAction<int>::Bind(notification, &IHitNotification::OnGfxMoveMeetObstacle,
                                                 "OnGfxMoveMeetObstacle"),
                             ObjectArray{std::any(info->m_LogicObjectId.load())});
        }
    } else {
        pos = transform.Position() + move;
        transform.SetPosition(pos);
    }
    // Logic gets the position actually reached, not the one intended. The flag is set after the
    // coordinates it announces.
    info->X = pos.x;
    info->Y = pos.y;
    info->Z = pos.z;
    info->DataChangedByGfx = true;
}

// ---- Messages to scene objects ----

void GfxSceneObjects::SendMessage(const std::string& objname, const std::string& msg, std::any arg, bool needReceiver)
{
    GfxPostedCall::Post<&GfxSceneObjects::SendMessageImpl>(m_Actions, this, "SendMessageImpl", objname, msg,
                                                           std::move(arg), needReceiver);
}

void GfxSceneObjects::SendMessage(int objid, const std::string& msg, std::any arg, bool needReceiver)
{
    GfxPostedCall::Post<&GfxSceneObjects::SendMessageByIdImpl>(m_Actions, this, "SendMessageByIdImpl", objid, msg,
                                                               std::move(arg), needReceiver);
}

void GfxSceneObjects::SendMessageWithTag(const std::string& objtag, const std::string& msg, std::any arg,
                                         bool needReceiver)
{
    GfxPostedCall::Post<&GfxSceneObjects::SendMessageWithTagImpl>(m_Actions, this, "SendMessageWithTagImpl", objtag,
                                                                  msg, std::move(arg), needReceiver);
}

namespace {
// Catches everything, also what doesn't derive from std::exception, so in a send by tag one
// failing receiver does not keep the message from the rest.
void Deliver(Engine::GameObject& obj, const std::string& msg, const std::any& arg, bool needReceiver)
{
    // A failing receiver is dropped without a line.
    try {
        obj.SendMessage(msg, arg,
                        needReceiver ? Engine::MessageOptions::RequireReceiver
                                     : Engine::MessageOptions::DontRequireReceiver);
    } catch (...) { }
}
}

void GfxSceneObjects::SendMessageImpl(const std::string& objname, const std::string& msg, std::any arg,
                                      bool needReceiver)
{
    // Reaches at most one object, the one the engine finds under that name, whether or not it is
    // registered here. No match means the message is dropped, even with needReceiver set.
    if (Engine::GameObject* obj = Engine::GameObject::FindActive(objname))
        Deliver(*obj, msg, arg, needReceiver);
}

void GfxSceneObjects::SendMessageByIdImpl(int objid, const std::string& msg, std::any arg, bool needReceiver)
{
    if (Engine::GameObject* obj = GetGameObject(objid))
        Deliver(*obj, msg, arg, needReceiver);
}

void GfxSceneObjects::SendMessageWithTagImpl(const std::string& objtag, const std::string& msg, std::any arg,
                                             bool needReceiver)
{
    for (Engine::GameObject* obj : Engine::GameObject::FindAllWithTag(objtag)) {
        // The list is gathered before the first delivery, and a receiver may destroy objects
        // further along in it, so each is checked just before its turn.
        if (obj && !obj->IsDestroyed())
            Deliver(*obj, msg, arg, needReceiver);
    }
}
