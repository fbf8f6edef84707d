#pragma once
// The mecha battle's screen-space shadows.  `ShadowMark` sits on the scene
// object that stands for the shadow-casting light (its orientation is the
// light's direction).  Given the player's view camera it builds one or two
// orthographic light cameras that render the casters' light-space depth
// into square shadow maps, a shadow camera at the view camera that renders
// the receivers' shadow term into a screen-sized mask (blurred twice by
// `ViewShadowRender`), and a composite on the view camera
// (`ScreenShadowRender`) that darkens its image by the mask.  Every frame it
// refits the light cameras to the view.
//
// The battle player update announces each new third-person camera; the
// live marker restarts on it.  A view camera has one composite: a camera
// that already carries one keeps it, and the previous view camera's goes.
// The marker owns what it makes; the shadow camera is made anew with each
// view camera.  Main thread only.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/ImageEffect.h"
#include "Platform/Engine/Rendering/RenderTexture.h"

namespace Engine {
class Camera;
class GameObject;
class Material;
class Shader;
}

// On the shadow camera: after each render of the mask, a vertical and then
// a horizontal pass of the blur through the intermediate texture, ending in
// the mask.
class ViewShadowRender final : public Engine::ImageEffect {
public:
    void Init(std::shared_ptr<Engine::RenderTexture> screenShow, std::shared_ptr<Engine::RenderTexture> bluredShow,
              std::shared_ptr<Engine::Shader> blurShader, float blurRadius);
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override;

    const std::shared_ptr<Engine::Material>& BlurMaterial() const { return blurMaterial; }

    std::shared_ptr<Engine::Shader> _blurShader;
    std::shared_ptr<Engine::RenderTexture> _screenShadow;
    std::shared_ptr<Engine::RenderTexture> _bluredShadow;
    std::shared_ptr<Engine::Material> blurMaterial;
    float BlurRadius = 1.0f;
};

// On the view camera: the final image step, one full-screen pass through
// the composite material, which mixes the shadow colour in by the mask.
class ScreenShadowRender final : public Engine::ImageEffect {
public:
    void Init(const Engine::Color& color, std::shared_ptr<Engine::RenderTexture> shadowMap,
              std::shared_ptr<Engine::Shader> compositeShader, float intensity);
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override;

    const std::shared_ptr<Engine::Material>& CompositeMaterial() const { return m_Material; }

    // The composite's property ids, looked up once.
    struct Uniforms {
        static int MainTex();
        static int ShadowTex();
        static int Intension();
        static int Color();
    };

    Engine::Color shadowColor{0, 0, 0, 1};
    float shadowIntensity = 0.6f;
    std::shared_ptr<Engine::RenderTexture> screenShadowMap;

private:
    std::shared_ptr<Engine::Material> m_Material;
};

class ShadowMark final : public Engine::Component {
public:
    static constexpr int MAX_VALUE = 2048;

    static void RegisterComponent();
    // The live marker, or null.
    static ShadowMark* Live() { return s_shadowMarsk; }

    void StartWithViewCamera(Engine::Camera& camera);
    void SetViewCamera(Engine::Camera* camera);
    void InitShadowMark();
    void Init();
    bool IsAviable() const;
    void EnableShowMark();
    void DisableShowMark();
    void InitCullingMask(std::int32_t mapCulling, std::int32_t screenCulling, bool setCamera);
    void SetAABBOBJ(Engine::GameObject* box);
    // The per-frame refit of the light cameras.
    void UpdateLightCamera();

    // The screen textures' size for a screen: the longer side capped at
    // MAX_VALUE (the height counts as longer when both are equal), then
    // divided by the scale.
    static void ScreenTextureSize(int screenWidth, int screenHeight, int scale, int& width, int& height);
    // The smallest colour format the device supports, one 8-bit channel first.
    static Engine::RenderTextureFormat ScreenTextureFormat();

    void OnCreate() override;
    void OnDestroy() override;
    void OnLateUpdate() override;
    void ReadFields(Engine::FieldReader& fields) override;

    // Made by the marker.
    Engine::ObjectRef<Engine::Camera> lightCamera;
    Engine::ObjectRef<Engine::Camera> lightCamera2;
    Engine::ObjectRef<Engine::Camera> viewCamera;
    Engine::ObjectRef<Engine::Camera> shadowCamera;
    Engine::ObjectRef<Engine::GameObject> sceneAABB;
    // Scene settings.
    std::shared_ptr<Engine::Shader> shadowMapShader;
    std::int32_t shadowMapCulling = 0;
    std::int32_t shadowMapCulling2 = 0;
    std::shared_ptr<Engine::Shader> shadowScreenShader;
    std::int32_t shadowScreenCulling = 0;
    std::shared_ptr<Engine::Shader> blurShader;
    Engine::Color shadowColor{0, 0, 0, 1};
    float blurRadius = 1.0f;
    float shadowDistance = 30.0f;
    float shadowDistanceSplit = 10.0f;
    float shadowIntension = 0.5f;
    float slopeScaleDepthBias = 0.001f;
    float depthBias = 1.0f;
    std::shared_ptr<Engine::Shader> blitShaderPost;
    Engine::ObjectRef<ScreenShadowRender> screenShadowRender;
    bool cascade = false;
    std::shared_ptr<Engine::RenderTexture> depthTexture;
    std::shared_ptr<Engine::RenderTexture> depthTexture2;
    int RenderTextureSize = 1024;
    std::shared_ptr<Engine::RenderTexture> screenShadowTexture;
    std::shared_ptr<Engine::RenderTexture> bluredShadowTexture;
    int SCALE = 1;
    bool inited = false;

private:
    void MakeShadowMaps();
    void MakeLightCameras();
    void FitLightCameras();
    void MakeShadowCamera();
    void SizeScreenTextures();
    void MakeComposite();

    static inline ShadowMark* s_shadowMarsk = nullptr;
};
