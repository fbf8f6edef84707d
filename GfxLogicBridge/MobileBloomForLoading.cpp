/*
 * Blurs a shrunken copy of the camera's image and mixes it back over the original. Start looks up
 * the shader, tests the device and then makes the material, in that order, because the test reads
 * the shader. Updates set the strength that the next rendered image uses, and once disabling has
 * dropped the material, the image step returns early.
 */
#include "GfxLogicBridge/MobileBloomForLoading.h"

#include <algorithm>

#include "Platform/Engine/Core/HideFlags.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Math/Vector4.h"
#include "Platform/Engine/Rendering/Graphics.h"

void MobileBloomForLoading::OnStart()
{
    FindShaders();
    // An unsupported device has switched the effect off (and run the disable
    // hook) by now: a material made after that would never be destroyed.
    if (CheckSupport())
        CreateMaterials();
}

void MobileBloomForLoading::OnUpdate()
{
    time += Engine::Time::DeltaTime();
    // The ramp meets the steady value without a jump: 0.5 s gives 1.5, and 1.5 s gives 2.0 - 1.5 =
    // 0.5.
    intensity = time <= c_RampLength ? c_RampStart - time : c_SteadyIntensity;
}

void MobileBloomForLoading::FindShaders()
{
    if (!bloomShader)
        bloomShader = Engine::Shader::Find(c_ShaderName);
}

void MobileBloomForLoading::CreateMaterials()
{
    if (apply || !bloomShader)
        return;
    apply = std::make_shared<Engine::Material>(bloomShader->Name(), bloomShader);
    apply->SetFlags(Engine::HideFlags::DontSave);
}

void MobileBloomForLoading::OnDamage() { agonyTint = 1.0f; }

bool MobileBloomForLoading::Supported()
{
    // Render targets: the device can render into textures of the default format.
    return Engine::Graphics::SupportsImageEffects() &&
           Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::Default) && bloomShader &&
           bloomShader->IsSupported();
}

bool MobileBloomForLoading::CheckSupport()
{
    if (!Supported()) {
        SetEnabled(false);
        return false;
    }
    // Reached only when Default has passed the support test, so the fallback is a usable format.
    rtFormat = Engine::RenderTexture::SupportsFormat(Engine::RenderTextureFormat::RGB565)
                   ? Engine::RenderTextureFormat::RGB565
                   : Engine::RenderTextureFormat::Default;
    return true;
}

void MobileBloomForLoading::OnDisable()
{
    if (apply)
        apply->Destroy();
    apply.reset();
}

void MobileBloomForLoading::OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                                          const std::shared_ptr<Engine::RenderTexture>& destination)
{
    // Fades before the early return, so a flash also runs out while nothing is drawn. From 1 it
    // reaches 0 in about 0.36 s and leaves the flash downsample pass after about 0.18 s.
    agonyTint = std::clamp(agonyTint - c_FlashFade * Engine::Time::DeltaTime(), 0.0f, 1.0f);
    if (!source || !apply)
        return;
    auto a = Engine::RenderTexture::GetTemporary(source->Width() / 4, source->Height() / 4, 0, rtFormat);
    auto b = Engine::RenderTexture::GetTemporary(source->Width() / 4, source->Height() / 4, 0, rtFormat);
    if (a && b) {
        apply->SetColor("_ColorMix", colorMix);
        // The last component falls as the bloom grows: 0.5 at steady strength, -0.5 with a full
        // flash on top.
        apply->SetVector("_Parameter",
                         Engine::Vector4(colorMixBlend * 0.25f, 0.0f, 0.0f, 1.0f - intensity - agonyTint));
        Engine::Graphics::Blit(source, a, apply, agonyTint >= 0.5f ? c_FlashDownsamplePass : c_DownsamplePass);
        Engine::Graphics::Blit(a, b, apply, c_BlurPassA);
        Engine::Graphics::Blit(b, a, apply, c_BlurPassB);
        // The second blur pass wrote back into a, so a holds the result and must stay unreleased
        // until the final pass has sampled it.
        apply->SetTexture("_Bloom", a);
        Engine::Graphics::Blit(source, destination, apply, c_FinalPass);
    }
    if (a)
        Engine::RenderTexture::ReleaseTemporary(a);
    if (b)
        Engine::RenderTexture::ReleaseTemporary(b);
}
