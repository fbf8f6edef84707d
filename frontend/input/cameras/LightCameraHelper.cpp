/*
 * Fits an orthographic light camera around a set of world points and publishes the matrix that
 * leads from world space to shadow map coordinates. The points are first boxed in the light's
 * local space, then the box sets the camera's position, size and clip planes. The fit has to come
 * before the matrix, which is read from the camera's new state.
 */
#include "frontend/input/cameras/LightCameraHelper.h"

#include <algorithm>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "frontend/input/cameras/BoundVertexsDetector2.h"

const Engine::Matrix4x4& LightCameraHelper::PosToUV()
{
    static const Engine::Matrix4x4 s_PosToUV = [] {
        Engine::Matrix4x4 m = Engine::Matrix4x4::Identity();
        m.Set(0, 0, 0.5f);
        m.Set(0, 3, 0.5f);
        m.Set(1, 1, 0.5f);
        m.Set(1, 3, 0.5f);
        return m;
    }();
    return s_PosToUV;
}

void LightCameraHelper::UpdateLightCamera(Engine::Camera& lightCamera, const Engine::Transform& lightObj,
                                          const Engine::Camera& viewCamera, float shadowDis,
                                          std::string_view projectionName)
{
    const std::vector<Engine::Vector3>& corners =
        BoundVertexsDetector2::GetPerspectiveCameraFrustumVertexs(viewCamera, shadowDis);
    SetFitToView(lightCamera, lightObj, corners);
    SetProjectionMatrix(lightCamera, projectionName.empty() ? c_DefaultProjectionName : projectionName, false);
}

void LightCameraHelper::SetFitToView(Engine::Camera& lightCamera, const Engine::Transform& light,
                                     std::span<const Engine::Vector3> points)
{
    const KessaBound3D bound = ConvertToBound(light.WorldToLocalMatrix(), points);
    // No points: nothing to fit, and an empty bound would place the camera
    // at the largest float.
    if (bound.IsEmpty())
        return;
    // With depths 5 to 20 the camera stays at 0 with planes 5 and 20. With -3 to 7 it moves back
    // to -3.1, giving planes 0.1 and 10.1, so the near plane stays in front of the camera.
    const float z0 = bound.zMin > c_NearMargin ? 0.0f : bound.zMin - c_NearMargin;
    lightCamera.GetTransform().SetLocalPosition({bound.xCenter(), bound.yCenter(), z0});
    // Orthographic size is half the view's height, so the larger half extent is taken: a box of 10
    // by 6 gives 5.
    lightCamera.SetOrthographicSize(std::max(bound.xSize() * 0.5f, bound.ySize() * 0.5f));
    lightCamera.SetNearClipPlane(bound.zMin - z0);
    lightCamera.SetFarClipPlane(bound.zMax - z0);
}

void LightCameraHelper::SetFitToScene(Engine::Camera& lightCamera, const Engine::Transform& light,
                                      std::span<const Engine::Vector3> points)
{
    SetFitToView(lightCamera, light, points);
}

void LightCameraHelper::SetProjectionMatrix(const Engine::Camera& lightCamera, std::string_view name, bool)
{
    const Engine::Matrix4x4 projection = lightCamera.DeviceProjectionMatrix(false);
    // The rightmost matrix acts first: world to camera, then projection, then the shift to 0..1.
    Engine::Shader::SetGlobalMatrix(name, PosToUV() * projection * lightCamera.WorldToCameraMatrix());
}

KessaBound3D LightCameraHelper::ConvertToBound(const Engine::Matrix4x4& worldToLocal,
                                               std::span<const Engine::Vector3> points)
{
    KessaBound3D bound;
    for (const Engine::Vector3& point : points)
        bound.Update(worldToLocal.MultiplyPoint(point));
    return bound;
}
