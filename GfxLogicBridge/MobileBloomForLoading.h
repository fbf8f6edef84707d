#pragma once
// A cheap bloom for the loading screen's camera, computed at a quarter of
// the image's size.  Its strength starts at about 2 when the loading screen
// comes up and eases down to a steady 0.5 within one and a half seconds;
// OnDamage adds a short flash that fades out.  The engine calls it at start,
// every frame, after the camera renders and when it is disabled.

#include <memory>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/ImageEffect.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/RenderTexture.h"
#include "Platform/Engine/Rendering/Shader.h"

class MobileBloomForLoading : public Engine::ImageEffect {
public:
    static constexpr const char* c_ShaderName = "Hidden/MobileBloom";
    static constexpr float c_RampLength = 1.5f;
    static constexpr float c_RampStart = 2.0f;
    static constexpr float c_SteadyIntensity = 0.5f;
    static constexpr float c_FlashFade = 2.75f;
    static constexpr int c_FinalPass = 0;
    static constexpr int c_DownsamplePass = 1;
    static constexpr int c_BlurPassA = 2;
    static constexpr int c_BlurPassB = 3;
    static constexpr int c_FlashDownsamplePass = 5;

    // Settings.
    float intensity = 0.5f;
    Engine::Color colorMix{1.0f, 1.0f, 1.0f, 1.0f};
    float colorMixBlend = 0.25f;

    // State.
    float agonyTint = 0.0f;
    float time = 0.0f;
    std::shared_ptr<Engine::Shader> bloomShader;
    std::shared_ptr<Engine::Material> apply;
    Engine::RenderTextureFormat rtFormat = Engine::RenderTextureFormat::Default;

    void OnStart() override;
    void OnUpdate() override;
    virtual void FindShaders();
    virtual void CreateMaterials();
    virtual void OnDamage();
    virtual bool Supported();
    virtual bool CheckSupport();
    void OnDisable() override;
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override;
};
