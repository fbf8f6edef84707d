#include "frontend/input/cameras/BoundVertexsDetector2.h"

#include <cmath>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Math/Mathf.h"
#include "Platform/Engine/Rendering/Camera.h"

namespace {

void AddPlane(std::vector<Engine::Vector3>& out, const Engine::Transform& eye, float fov, float aspect, float depth)
{
    const float halfHeight = depth * std::tan(fov * 0.5f * Engine::Mathf::Deg2Rad);
    const float halfWidth = halfHeight * aspect;
    out.push_back(eye.TransformPoint({-halfWidth, -halfHeight, depth}));
    out.push_back(eye.TransformPoint({-halfWidth, halfHeight, depth}));
    out.push_back(eye.TransformPoint({halfWidth, halfHeight, depth}));
    out.push_back(eye.TransformPoint({halfWidth, -halfHeight, depth}));
}

}

const std::vector<Engine::Vector3>&
BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(const Engine::Camera& camera, float shadowDis)
{
    static std::vector<Engine::Vector3> s_Corners;
    s_Corners.clear();
    const Engine::Transform& eye = camera.GetTransform();
    const float nearPlane = camera.NearClipPlane();
    const float farPlane = shadowDis == -1.0f ? camera.FarClipPlane() : nearPlane + shadowDis;
    AddPlane(s_Corners, eye, camera.FieldOfView(), camera.Aspect(), nearPlane);
    AddPlane(s_Corners, eye, camera.FieldOfView(), camera.Aspect(), farPlane);
    return s_Corners;
}
