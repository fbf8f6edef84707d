#pragma once
// A camera: where the view is seen from, its projection (perspective with a
// vertical field of view, or orthographic with a half height), what it
// clears to, which layers it sees, and its place among cameras (depth).
// Conversions between world, viewport (0 to 1 across the camera's rectangle,
// z the distance in front of the camera) and screen (pixels) follow its
// transform and projection; the camera looks along its transform's forward
// axis.  Rendering draws nothing: it runs the image-effect chain and notes
// the render on the target texture.
//
// The main camera is the first enabled camera on an object tagged
// "MainCamera".
//
// Template fields: "fieldOfView", "nearClipPlane", "farClipPlane", "depth",
// "orthographic", "orthographicSize", "cullingMask" (number),
// "clearFlags" (number), "backgroundColor".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Matrix4x4.h"
#include "Platform/Engine/Math/Ray.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Sprite.h"

namespace Engine {

// The numbers are the engine's own.
enum class CameraClearFlags : std::uint8_t { Skybox = 1, SolidColor = 2, Depth = 3, Nothing = 4 };

class Shader;

class Camera final : public Component {
public:
    ~Camera() override;

    static Camera* Main();
    // Every enabled camera in the scene, by depth (then scene order).
    static std::vector<Camera*> AllCameras();

    float FieldOfView() const { return m_FieldOfView; }
    // Clamped to 1 to 179 degrees.
    void SetFieldOfView(float degrees);
    float NearClipPlane() const { return m_Near; }
    void SetNearClipPlane(float distance) { m_Near = distance; }
    float FarClipPlane() const { return m_Far; }
    void SetFarClipPlane(float distance) { m_Far = distance; }
    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float halfHeight) { m_OrthographicSize = halfHeight; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    LayerMask CullingMask() const { return m_CullingMask; }
    void SetCullingMask(LayerMask mask) { m_CullingMask = mask; }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    Color BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& color) { m_Background = color; }
    // The part of the screen or target drawn into, 0 to 1.
    SpriteRect ViewportRect() const { return m_Rect; }
    void SetViewportRect(const SpriteRect& rect) { m_Rect = rect; }

    // Null renders to the screen.
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    // A shader every object is drawn with in place of its own material
    // (objects whose shader lacks the tag's value are skipped; an empty tag
    // takes every object); none by default.
    void SetReplacementShader(std::shared_ptr<Shader> shader, std::string replacementTag);
    void ResetReplacementShader();
    const std::shared_ptr<Shader>& ReplacementShader() const { return m_Replacement; }
    const std::string& ReplacementTag() const { return m_ReplacementTag; }
    // Render features a camera may go without (all on by default).
    bool AllowHDR() const { return m_AllowHDR; }
    void SetAllowHDR(bool allow) { m_AllowHDR = allow; }
    bool AllowMSAA() const { return m_AllowMSAA; }
    void SetAllowMSAA(bool allow) { m_AllowMSAA = allow; }
    bool UseOcclusionCulling() const { return m_UseOcclusionCulling; }
    void SetUseOcclusionCulling(bool use) { m_UseOcclusionCulling = use; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> texture) { m_Target = std::move(texture); }
    // The size of the rectangle in pixels, at least 1 each.
    float PixelWidth() const;
    float PixelHeight() const;
    // Width over height, unless set.
    float Aspect() const;
    void SetAspect(float aspect) { m_Aspect = aspect; }
    void ResetAspect() { m_Aspect.reset(); }

    // Every setting, the transform's world pose and the object's layer.
    void CopyFrom(const Camera& other);

    // World to camera space: the camera at the origin looking down -z.
    Matrix4x4 WorldToCameraMatrix() const;
    // The pose itself with z flipped: no inversion.
    Matrix4x4 CameraToWorldMatrix() const;
    // OpenGL convention, clip depth -1 to 1; a set matrix wins until reset.
    Matrix4x4 ProjectionMatrix() const;
    void SetProjectionMatrix(const Matrix4x4& matrix) { m_Projection = matrix; }
    void ResetProjectionMatrix() { m_Projection.reset(); }
    // The projection as the device wants it (Graphics::DeviceProjection).
    Matrix4x4 DeviceProjectionMatrix(bool renderIntoTexture) const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (z ignored).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // The pixel rectangle the screen conversions use, as it stands.
    struct ScreenFrame {
        float FullWidth = 1.0f;
        float FullHeight = 1.0f;
        float PixelWidth = 1.0f;
        float PixelHeight = 1.0f;
        SpriteRect Rect;
    };
    // WorldToScreenPoint for many points in a row: the camera's matrices
    // and rectangle are taken once, when it is made, and each point gives
    // exactly what the camera's own call gives while the camera, its
    // transform and the screen stay as they were.
    class WorldToScreenMap {
    public:
        explicit WorldToScreenMap(const Camera& camera);
        Vector3 operator()(const Vector3& world) const;

    private:
        Matrix4x4 m_WorldToCamera;
        Matrix4x4 m_Projection;
        ScreenFrame m_Frame;
    };
    // The same for ScreenToWorldPoint.
    class ScreenToWorldMap {
    public:
        explicit ScreenToWorldMap(const Camera& camera);
        Vector3 operator()(const Vector3& screen) const;

    private:
        enum class Kind : std::uint8_t { Custom, Orthographic, Perspective };
        Kind m_Kind = Kind::Perspective;
        Matrix4x4 m_CameraToWorld;
        // A set projection and its inverse.
        Matrix4x4 m_Projection;
        Matrix4x4 m_InverseProjection;
        float m_OrthographicSize = 0.0f;
        float m_TanHalfFieldOfView = 0.0f;
        float m_Aspect = 1.0f;
        ScreenFrame m_Frame;
    };

    // Renders once: the image effects on the object run in component order,
    // and the target texture (or the screen) notes the render; without
    // effects a target texture keeps the camera's record of what it saw.
    void Render();
    int RenderCount() const { return m_RenderCount; }

    void ReadFields(FieldReader& fields) override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderRecord Record() const;
    ScreenFrame Frame() const;

    float m_FieldOfView = 60.0f;
    float m_Near = 0.3f;
    float m_Far = 1000.0f;
    bool m_Orthographic = false;
    float m_OrthographicSize = 5.0f;
    float m_Depth = 0.0f;
    LayerMask m_CullingMask{0xFFFFFFFFu};
    CameraClearFlags m_ClearFlags = CameraClearFlags::Skybox;
    Color m_Background{0.19f, 0.3f, 0.47f, 0.0f};
    SpriteRect m_Rect{0.0f, 0.0f, 1.0f, 1.0f};
    std::shared_ptr<RenderTexture> m_Target;
    std::shared_ptr<Shader> m_Replacement;
    std::string m_ReplacementTag;
    bool m_AllowHDR = true;
    bool m_AllowMSAA = true;
    bool m_UseOcclusionCulling = true;
    std::optional<float> m_Aspect;
    std::optional<Matrix4x4> m_Projection;
    int m_RenderCount = 0;
};

}
