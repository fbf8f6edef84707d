// Scene object commands: create, attach, move, show, hide, destroy by id.

#include <cmath>
#include <numbers>

#include "Common/Foundation/ExceptionBoundary.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"

namespace {
using CreateWithInfo = void (GfxSystem::*)(int, std::string, std::shared_ptr<SharedGameObjectInfo>);
using CreateAt = void (GfxSystem::*)(int, std::string, float, float, float, float, float, float, bool);

// Logs a caught exception's line on the graphics side's error log.
template <class... Context>
void GfxErrorCaught(GfxSystem& gfx, const std::exception& e, std::string_view format, const Context&... context)
{
    Boundary::LogCaughtTo([&gfx](const std::string& line) { gfx.CallGfxErrorLog("{0}", MakeArgs(line)); }, e, format,
                          context...);
}

Engine::Vector3 DegreesOf(float rx, float ry, float rz)
{
    return {GfxSystem::RadianToDegree(rx), GfxSystem::RadianToDegree(ry), GfxSystem::RadianToDegree(rz)};
}
}

// ---- Helpers ----

float GfxSystem::RadianToDegree(float dir)
{
    return static_cast<float>(static_cast<double>(dir) * 180.0 / std::numbers::pi);
}

float GfxSystem::FixAngle(float angle)
{
    if (angle > 180.0f)
        return angle - 360.0f;
    if (angle < -180.0f)
        return angle + 360.0f;
    return angle;
}

Engine::Vector3 GfxSystem::FixVector3Angle(float vAngle_x, float vAngle_y, float vAngle_z)
{
    return {FixAngle(vAngle_x), FixAngle(vAngle_y), FixAngle(vAngle_z)};
}

bool GfxSystem::IsSameVector(const Engine::Vector3& a, const Engine::Vector3& b)
{
    auto same = [](float x, float y) { return std::fabs(x - y) < 0.0001f; };
    return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z);
}

Engine::Transform* GfxSystem::FindChildRecursive(Engine::Transform* parent, std::string_view bonePath)
{
    if (!parent)
        return nullptr;
    if (Engine::Transform* found = parent->Find(bonePath))
        return found;
    for (Engine::Transform* child : parent->Children()) {
        if (Engine::Transform* found = FindChildRecursive(child, bonePath))
            return found;
    }
    return nullptr;
}

Engine::GameObject* GfxSystem::TakeInstance(const std::string& resource, float recycleTime)
{
    ResourceManager& resources = ResourceManager::Instance();
    return resources.NewObject(resources.GetSharedResource(resource, true), recycleTime);
}

// ---- Public commands ----

void GfxSystem::CreateGameObject(int id, const std::string& resource, std::shared_ptr<SharedGameObjectInfo> info)
{
    Post<static_cast<CreateWithInfo>(&GfxSystem::CreateGameObjectImpl)>("CreateGameObjectImpl", id, resource,
                                                                        std::move(info));
}

void GfxSystem::CreateGameObject(int id, const std::string& resource, float x, float y, float z, float rx, float ry,
                                 float rz, bool attachTerrain)
{
    Post<static_cast<CreateAt>(&GfxSystem::CreateGameObjectImpl)>("CreateGameObjectImpl", id, resource, x, y, z, rx, ry,
                                                                  rz, attachTerrain);
}

void GfxSystem::CreateGameObjectWithMeshData(int id, std::shared_ptr<const std::vector<float>> vertices,
                                             std::shared_ptr<const std::vector<int>> triangles,
                                             const std::string& matRes, bool attachTerrain)
{
    Post<&GfxSystem::CreateGameObjectWithMeshDataImpl>("CreateGameObjectWithMeshDataImpl", id, std::move(vertices),
                                                       std::move(triangles), matRes, attachTerrain);
}

void GfxSystem::CreateGameObjectForAttach(int id, const std::string& resource)
{
    Post<&GfxSystem::CreateGameObjectForAttachImpl>("CreateGameObjectForAttachImpl", id, resource);
}

void GfxSystem::CreateAndAttachGameObject(const std::string& resource, int parentId, const std::string& path,
                                          float recycleTime)
{
    Post<&GfxSystem::CreateAndAttachGameObjectImpl>("CreateAndAttachGameObjectImpl", resource, parentId, path,
                                                    recycleTime);
}

void GfxSystem::CreateAndAttachParticle(const std::string& resource, int parentId, const std::string& path, float scale,
                                        float recycleTime)
{
    Post<&GfxSystem::CreateAndAttachParticleImpl>("CreateAndAttachParticleImpl", resource, parentId, path, scale,
                                                  recycleTime);
}

void GfxSystem::CreateAndAttachParticleByPosition(const std::string& resource, float scale, float x, float y, float z,
                                                  float recycleTime)
{
    Post<&GfxSystem::CreateAndAttachParticleByPositionImpl>("CreateAndAttachParticleByPositionImpl", resource, scale, x,
                                                            y, z, recycleTime);
}

void GfxSystem::DestroyGameObject(int id) { Post<&GfxSystem::DestroyGameObjectImpl>("DestroyGameObjectImpl", id); }

void GfxSystem::UpdateGameObjectLocalPosition2D(int id, float x, float z, bool attachTerrain)
{
    Post<&GfxSystem::UpdateGameObjectLocalPosition2DImpl>("UpdateGameObjectLocalPosition2DImpl", id, x, z,
                                                          attachTerrain);
}

void GfxSystem::AttachGameObject(int id, int parentId, float x, float y, float z, float rx, float ry, float rz)
{
    Post<&GfxSystem::AttachGameObjectImpl>("AttachGameObjectImpl", id, parentId, x, y, z, rx, ry, rz);
}

void GfxSystem::SetGameObjectVisible(int id, bool visible)
{
    Post<&GfxSystem::SetGameObjectVisibleImpl>("SetGameObjectVisibleImpl", id, visible);
}

void GfxSystem::SetLayer(int id, const std::string& layer)
{
    Post<&GfxSystem::SetLayerImpl>("SetLayerImpl", id, layer);
}

// ---- Main-thread operations ----

void GfxSystem::CreateGameObjectImpl(int id, std::string resource, std::shared_ptr<SharedGameObjectInfo> info)
{
    try {
        if (!info)
            return;
        const float x = info->X;
        const float z = info->Z;
        const Engine::Vector3 pos(x, SampleTerrainHeight(x, z), z);
        const Engine::Quaternion rot = Engine::Quaternion::Euler(0.0f, RadianToDegree(info->FaceDir), 0.0f);
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            CallLogicErrorLog("CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        info->Y = pos.y;
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetLocalRotation(rot);
        const float sx = info->Sx, sy = info->Sy, sz = info->Sz;
        if (sx > 0.0f && sy > 0.0f && sz > 0.0f)
            obj->GetTransform().SetLocalScale(Engine::Vector3(sx, sy, sz));
        RememberGameObject(id, obj, info);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::CreateGameObjectImpl(int id, std::string resource, float x, float y, float z, float rx, float ry,
                                     float rz, bool attachTerrain)
{
    try {
        Engine::Vector3 pos(x, y, z);
        if (attachTerrain)
            pos.y = SampleTerrainHeight(x, z);
        const Engine::Quaternion rot = Engine::Quaternion::Euler(DegreesOf(rx, ry, rz));
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            CallLogicErrorLog("CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        obj->GetTransform().SetPosition(pos);
        obj->GetTransform().SetLocalRotation(rot);
        RememberGameObject(id, obj, nullptr);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::CreateGameObjectForAttachImpl(int id, std::string resource)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, 0.0f);
        if (!obj) {
            CallLogicErrorLog("CreateGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        RememberGameObject(id, obj, nullptr);
        ResourceManager::SetActiveOptim(obj, true);
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::CreateAndAttachGameObjectImpl(std::string resource, int parentId, std::string path, float recycleTime)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        Engine::GameObject* parent = GetGameObject(parentId);
        if (!obj) {
            CallLogicErrorLog("CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        ResourceManager::SetActiveOptim(obj, true);
        if (!parent)
            return;
        Engine::Transform* root = &parent->GetTransform();
        Engine::Transform* node = path.empty() ? root : FindChildRecursive(root, path);
        if (node) {
            obj->GetTransform().SetParent(node, true);
            obj->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        } else {
            CallLogicErrorLog("Obj {0} CreateAndAttachGameObject {1} can't find bone {2}",
                              MakeArgs(resource, parentId, path));
        }
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::CreateAndAttachParticleImpl(std::string resource, int parentId, std::string path, float scale,
                                            float recycleTime)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        Engine::GameObject* parent = GetGameObject(parentId);
        if (!obj) {
            CallLogicErrorLog("CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        obj->SetActive(true);
        obj->SendMessage("SetParticleScaler", std::any(scale), Engine::MessageOptions::DontRequireReceiver);
        if (!parent)
            return;
        Engine::Transform* root = &parent->GetTransform();
        Engine::Transform* node = path.empty() ? root : FindChildRecursive(root, path);
        if (node) {
            obj->GetTransform().SetParent(node, true);
            obj->GetTransform().SetLocalPosition(Engine::Vector3::Zero());
        } else {
            obj->GetTransform().SetPosition(Engine::Vector3(108.0f, 9.0f, 7.0f));
            CallLogicErrorLog("Obj {0} CreateAndAttachGameObject {1} can't find bone {2}",
                              MakeArgs(resource, parentId, path));
        }
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::CreateAndAttachParticleByPositionImpl(std::string resource, float scale, float x, float y, float z,
                                                      float recycleTime)
{
    try {
        Engine::GameObject* obj = TakeInstance(resource, recycleTime);
        if (!obj) {
            CallLogicErrorLog("CreateAndAttachGameObject {0} can't load resource", MakeArgs(resource));
            return;
        }
        obj->SetActive(true);
        obj->SendMessage("SetParticleScaler", std::any(scale), Engine::MessageOptions::DontRequireReceiver);
        obj->GetTransform().SetPosition(Engine::Vector3(x, y, z));
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "CreateAndAttachGameObject {0} throw exception:{1}\n{2}", resource);
    }
}

void GfxSystem::DestroyGameObjectImpl(int id)
{
    try {
        Engine::GameObject* obj = GetGameObject(id);
        if (!obj)
            return;
        ForgetGameObject(id, obj);
        if (ResourceManager::Instance().RecycleObject(obj))
            ResourceManager::SetActiveOptim(obj, false);
        else
            Engine::Destroy(obj);
    } catch (const std::exception& e) {
        GfxErrorCaught(*this, e, "DestroyGameObject:{0} failed:{1}\n{2}", id);
    }
}

void GfxSystem::UpdateGameObjectLocalPosition2DImpl(int id, float x, float z, bool attachTerrain)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj)
        return;
    Engine::Transform& t = obj->GetTransform();
    const float h = attachTerrain ? SampleTerrainHeight(x, z) : t.LocalPosition().y;
    t.SetLocalPosition(Engine::Vector3(x, h, z));
}

void GfxSystem::AttachGameObjectImpl(int id, int parentId, float x, float y, float z, float rx, float ry, float rz)
{
    Engine::GameObject* obj = GetGameObject(id);
    Engine::GameObject* parent = GetGameObject(parentId);
    if (!obj || !parent)
        return;
    Engine::Transform& t = obj->GetTransform();
    t.SetParent(&parent->GetTransform(), true);
    t.SetLocalPosition(Engine::Vector3(x, y, z));
    t.SetLocalRotation(Engine::Quaternion::Euler(DegreesOf(rx, ry, rz)));
}

void GfxSystem::SetLayerImpl(int id, std::string layer)
{
    Engine::GameObject* obj = GetGameObject(id);
    if (!obj) {
        CallLogicErrorLog("id={0} obj can't find!", MakeArgs(id));
        return;
    }
    obj->SetLayer(Engine::LayerMask::NameToLayer(layer));
}
