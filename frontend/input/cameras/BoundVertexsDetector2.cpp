/*
 * Computes corner points of a camera's view volume or of a scene box and returns them in lists
 * kept per class. Both classes build on the same file-local helpers and differ in the depth they
 * hand to AddSquare and in how they treat a box collider. A camera query measures a near and a far
 * section, then puts each square through the camera's matrix. The returned reference stays valid,
 * but the same class's next query of that kind replaces its contents.
 */
#include "frontend/input/cameras/BoundVertexsDetector2.h"

#include <cmath>

#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace {

// pi / 180 as the float the angle conversion has always used.
constexpr float c_Deg2Rad = 0.017453292f;

// With a 90 degree field of view t is 1, so z = 10 and aspect 2 give about (10, 20, 10). AddSquare
// takes these as full edge lengths and halves them, reaching 5 and 10 from the axis.
Engine::Vector3 SectionSize(const Engine::Camera& camera, float z)
{
    const float t = std::tan(camera.FieldOfView() * 0.5f * c_Deg2Rad);
    return {t * z, t * z * camera.Aspect(), z};
}

// Appends without clearing, and uses the depth as given. Sizes 4 and 2 at depth 3 give (-2,-1,3),
// (-2,1,3), (2,-1,3), (2,1,3) before trans is applied.
void AddSquare(std::vector<Engine::Vector3>& list, const Engine::Matrix4x4& trans, float xSize, float ySize,
               float depth)
{
    const float x = xSize / 2.0f;
    const float y = ySize / 2.0f;
    list.push_back(trans.MultiplyPoint({-x, -y, depth}));
    list.push_back(trans.MultiplyPoint({-x, y, depth}));
    list.push_back(trans.MultiplyPoint({x, -y, depth}));
    list.push_back(trans.MultiplyPoint({x, y, depth}));
}

// Exactly -1 selects the far plane; any other value counts from the near plane and is not limited
// to the far one. Near 0.3 with 50 gives 50.3.
float FarDistance(const Engine::Camera& camera, float shadowDis)
{
    return shadowDis == -1.0f ? camera.FarClipPlane() : camera.NearClipPlane() + shadowDis;
}

}

// Scene and camera points have separate lists, so a caller can hold one result of each kind at
// once.
std::vector<Engine::Vector3>& BoundVertexsDetector2::SceneBoundvertexs()
{
    static std::vector<Engine::Vector3> s_List;
    return s_List;
}

std::vector<Engine::Vector3>& BoundVertexsDetector2::CameraBoundvertexs()
{
    static std::vector<Engine::Vector3> s_List;
    return s_List;
}

Engine::Vector3 BoundVertexsDetector2::GetFrustumSectionSize(const Engine::Camera& camera, float z)
{
    return SectionSize(camera, z);
}

void BoundVertexsDetector2::AddOriginCenteredSquare(std::vector<Engine::Vector3>& list,
                                                    const Engine::Matrix4x4& trans, float xSize, float ySize,
                                                    float zSize)
{
    // Halving happens here, not in AddSquare, which the other class uses at full depth.
    AddSquare(list, trans, xSize, ySize, zSize * 0.5f);
}

const std::vector<Engine::Vector3>& BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(
    const Engine::Camera& camera, float shadowDis)
{
    std::vector<Engine::Vector3>& list = CameraBoundvertexs();
    list.clear();
    const float nearDistance = camera.NearClipPlane();
    const float farDistance = FarDistance(camera, shadowDis);
    const Engine::Vector3 nearSection = SectionSize(camera, nearDistance);
    const Engine::Vector3 farSection = SectionSize(camera, farDistance);
    const Engine::Matrix4x4 trans = camera.GetTransform().LocalToWorldMatrix();
    // Near 1 and far 11 put the squares at depths 0.5 and 5.5. The sections are still measured at
    // 1 and 11, so halved size and halved depth stay in proportion.
    AddOriginCenteredSquare(list, trans, nearSection.x, nearSection.y, nearDistance);
    AddOriginCenteredSquare(list, trans, farSection.x, farSection.y, farDistance);
    return list;
}

const std::vector<Engine::Vector3>& BoundVertexsDetector2::GetSceneBoundVertexs(const Engine::GameObject* sceneAABB)
{
    std::vector<Engine::Vector3>& list = SceneBoundvertexs();
    list.clear();
    if (sceneAABB == nullptr)
        return list;
    const Engine::Matrix4x4 trans = sceneAABB->GetTransform().LocalToWorldMatrix();
    if (const auto* box = sceneAABB->GetComponent<Engine::BoxCollider>()) {
        const Engine::Vector3 size = box->Size();
        // Full depths go in because the callee halves them: a size.z of 4 gives faces at -2 and 2,
        // centred on the object's origin.
        AddOriginCenteredSquare(list, trans, size.x, size.y, -size.z);
        AddOriginCenteredSquare(list, trans, size.x, size.y, size.z);
    } else {
        // These are halved as well, so the faces lie at -0.25 and 0.25.
        AddOriginCenteredSquare(list, trans, 1, 1, -0.5f);
        AddOriginCenteredSquare(list, trans, 1, 1, 0.5f);
    }
    return list;
}

std::vector<Engine::Vector3>& BoundVertexsDetector::SceneBoundvertexs()
{
    static std::vector<Engine::Vector3> s_List;
    return s_List;
}

std::vector<Engine::Vector3>& BoundVertexsDetector::CameraBoundvertexs()
{
    static std::vector<Engine::Vector3> s_List;
    return s_List;
}

Engine::Vector3 BoundVertexsDetector::GetFrustumSectionSize(const Engine::Camera& camera, float z)
{
    return SectionSize(camera, z);
}

void BoundVertexsDetector::AddOriginCenteredSquare(std::vector<Engine::Vector3>& list, const Engine::Matrix4x4& trans,
                                                   float xSize, float ySize, float z)
{
    AddSquare(list, trans, xSize, ySize, z);
}

// Rotation and scale do not enter. Position (10,0,0) with size (2,4,6) gives (9,-2,-3) and
// (11,2,3). The unit size serves only direct callers, since GetSceneBoundVertexs comes here only
// with a collider.
void BoundVertexsDetector::AddWorldSceneBox(std::vector<Engine::Vector3>& list, const Engine::GameObject& box)
{
    const Engine::Vector3 position = box.GetTransform().Position();
    const auto* collider = box.GetComponent<Engine::BoxCollider>();
    const Engine::Vector3 half = (collider != nullptr ? collider->Size() : Engine::Vector3::One()) * 0.5f;
    list.push_back(position - half);
    list.push_back(position + half);
}

const std::vector<Engine::Vector3>& BoundVertexsDetector::GetPerspectiveCameraFrustumVertexs(
    const Engine::Camera& camera, float shadowDis)
{
    std::vector<Engine::Vector3>& list = CameraBoundvertexs();
    list.clear();
    const float nearDistance = camera.NearClipPlane();
    const float farDistance = FarDistance(camera, shadowDis);
    const Engine::Vector3 nearSection = SectionSize(camera, nearDistance);
    const Engine::Vector3 farSection = SectionSize(camera, farDistance);
    const Engine::Matrix4x4 trans = camera.GetTransform().LocalToWorldMatrix();
    // Depth is passed on unhalved, so with near 1 and far 11 the squares lie at 1 and 11.
    AddOriginCenteredSquare(list, trans, nearSection.x, nearSection.y, nearDistance);
    AddOriginCenteredSquare(list, trans, farSection.x, farSection.y, farDistance);
    return list;
}

// The list holds no points without an object, two with a collider and eight otherwise, so callers
// must go by its size.
const std::vector<Engine::Vector3>& BoundVertexsDetector::GetSceneBoundVertexs(const Engine::GameObject* sceneAABB)
{
    std::vector<Engine::Vector3>& list = SceneBoundvertexs();
    list.clear();
    if (sceneAABB == nullptr)
        return list;
    if (sceneAABB->GetComponent<Engine::BoxCollider>() != nullptr) {
        AddWorldSceneBox(list, *sceneAABB);
        return list;
    }
    // Unlike the collider case, this cube goes through the matrix and follows the object's
    // rotation and scale.
    const Engine::Matrix4x4 trans = sceneAABB->GetTransform().LocalToWorldMatrix();
    AddOriginCenteredSquare(list, trans, 1, 1, -0.5f);
    AddOriginCenteredSquare(list, trans, 1, 1, 0.5f);
    return list;
}
