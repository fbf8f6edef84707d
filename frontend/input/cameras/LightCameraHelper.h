#pragma once
// The real-time shadows' light camera fit: an orthographic light camera,
// a child of the light object, is fitted tightly around the part of the
// view camera's volume that receives shadows, and the matrix from a world
// point to the shadow map's texture coordinates is published as a global
// shader matrix by name.  Main thread only.

#include <span>
#include <string_view>

#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Vector3.h"
#include "frontend/input/cameras/KessaBound3D.h"

namespace Engine {
class Camera;
class Transform;
}

class LightCameraHelper {
public:
    static constexpr const char* c_DefaultProjectionName = "_LightProjection";
    // The nearest light depth kept in front of the light camera.
    static constexpr float c_NearMargin = 0.1f;

    // Maps x and y from -1..1 to 0..1 and leaves z and w alone.
    static const Engine::Matrix4x4& PosToUV();

    // Fits the light camera to the view camera's volume from its near plane
    // to its near plane + shadowDis and publishes the matrix under
    // projectionName ("_LightProjection" when empty).
    static void UpdateLightCamera(Engine::Camera& lightCamera, const Engine::Transform& lightObj,
                                  const Engine::Camera& viewCamera, float shadowDis, std::string_view projectionName);
    static void SetFitToView(Engine::Camera& lightCamera, const Engine::Transform& light,
                             std::span<const Engine::Vector3> points);
    static void SetFitToScene(Engine::Camera& lightCamera, const Engine::Transform& light,
                              std::span<const Engine::Vector3> points);
    // posToUV x device projection x world-to-camera, as a global matrix.
    static void SetProjectionMatrix(const Engine::Camera& lightCamera, std::string_view name, bool setProject);
    static KessaBound3D ConvertToBound(const Engine::Matrix4x4& worldToLocal, std::span<const Engine::Vector3> points);
};
