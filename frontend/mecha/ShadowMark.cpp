/*
 * Draws shadows for one view camera in several passes. Light cameras under the marker render depth
 * into one or two maps, a camera under the view camera renders the shadow mask and blurs it, and a
 * component on the view camera blends that mask into the picture. The passes share textures and
 * global shader values, so the maps, light cameras, mask camera and composite are built in that
 * order. A new third-person camera restarts the live marker through a static pointer, and each
 * late update refits the light cameras.
 */
#include "frontend/mecha/ShadowMark.h"

#include <algorithm>

#include "Platform/Engine/Core/ComponentRegistry.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Screen.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Engine/Rendering/Camera.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "frontend/input/cameras/LightCameraHelper.h"
#include "frontend/mecha/BattlePlayerUpdate.h"

namespace {

// The shader names used when the scene sets none.
constexpr const char* c_DepthCaptureShader = "shadow/DepthCapture";
// MakeShadowCamera chooses between this name and the next by the cascade flag, when the scene sets
// no mask shader.
constexpr const char* c_SingleMapShader = "Shadow/SceneShadowCsm";
constexpr const char* c_TwoMapShader = "Shadow/SceneShadowpcf";
constexpr const char* c_BlurShader = "shadow/GaussianBlur";
constexpr const char* c_CompositeShader = "BlitForPost";
// The cascade's first camera covers this far beyond the split.
constexpr float c_SplitMargin = 4.0f;

// The shader set, or the one of that name (null, quietly, when none is registered).
std::shared_ptr<Engine::Shader> ShaderOr(const std::shared_ptr<Engine::Shader>& shader, const char* name)
{
    return shader ? shader : Engine::Shader::Find(name);
}

// A material of the shader, named after it even when it is missing.
std::shared_ptr<Engine::Material> MaterialOf(const std::shared_ptr<Engine::Shader>& shader, const char* name)
{
    if (shader)
        return std::make_shared<Engine::Material>(shader->Name(), shader);
    // The result is never null, so callers such as ScreenShadowRender::Init can use it without a
    // test.
    return std::make_shared<Engine::Material>(name, name);
}

// The cast keeps the bit pattern: -1 from the scene becomes a mask with all 32 bits set.
Engine::LayerMask Mask(std::int32_t bits) { return Engine::LayerMask{static_cast<std::uint32_t>(bits)}; }

// An off camera for the shadow passes: solid black, no multisampling, HDR
// or occlusion culling.
Engine::Camera* MakePassCamera(const char* name, Engine::Transform& parent)
{
    Engine::GameObject* object = Engine::CreateGameObject(name);
    object->GetTransform().SetParent(&parent, false);
    // No offset and no rotation give the camera its parent's pose. The mask camera relies on this
    // to look exactly where the view camera looks.
    object->GetTransform().SetLocalPosition({0, 0, 0});
    object->GetTransform().SetLocalRotation(Engine::Quaternion::Identity());
    auto* camera = object->AddComponent<Engine::Camera>();
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0, 0, 0, 1});
    camera->SetAllowMSAA(false);
    camera->SetAllowHDR(false);
    camera->SetUseOcclusionCulling(false);
    return camera;
}

void SetCameraOn(const Engine::ObjectRef<Engine::Camera>& camera, bool on)
{
    // An empty reference is skipped, so a camera that was not made or is already gone does no
    // harm.
    if (Engine::Camera* c = camera.Get())
        c->SetEnabled(on);
}

}

void ViewShadowRender::Init(std::shared_ptr<Engine::RenderTexture> screenShow,
                            std::shared_ptr<Engine::RenderTexture> bluredShow,
                            std::shared_ptr<Engine::Shader> blurShader, float blurRadius)
{
    // The textures are shared with the marker, which resizes them in place; the mask that the
    // camera renders and the blur reads is the same object.
    _screenShadow = std::move(screenShow);
    _bluredShadow = std::move(bluredShow);
    _blurShader = std::move(blurShader);
    BlurRadius = blurRadius;
    blurMaterial = MaterialOf(_blurShader, c_BlurShader);
}

void ViewShadowRender::OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                                     const std::shared_ptr<Engine::RenderTexture>& destination)
{
    // The camera's render is the mask; the blur then runs down and across.
    Engine::Graphics::Blit(source, destination);
    // Without both textures and the material the mask simply stays unblurred.
    if (!_screenShadow || !_bluredShadow || !blurMaterial)
        return;
    blurMaterial->SetTexture("_MainTex", _screenShadow);
    blurMaterial->SetVector("_offsets", {0, BlurRadius, 0, 0});
    Engine::Graphics::Blit(_screenShadow, _bluredShadow, blurMaterial);
    // The second pass swaps source and target, so the finished blur ends up in _screenShadow, the
    // texture the composite reads. Stopping after one pass would leave the result in the other
    // texture.
    blurMaterial->SetTexture("_MainTex", _bluredShadow);
    blurMaterial->SetVector("_offsets", {BlurRadius, 0, 0, 0});
    Engine::Graphics::Blit(_bluredShadow, _screenShadow, blurMaterial);
}

int ScreenShadowRender::Uniforms::MainTex()
{
    // The id is looked up on the first call and kept, which spares a name lookup for each image.
    static const int s_Id = Engine::Shader::PropertyToId("_MainTex");
    return s_Id;
}

int ScreenShadowRender::Uniforms::ShadowTex()
{
    static const int s_Id = Engine::Shader::PropertyToId("_ShadowTex");
    return s_Id;
}

int ScreenShadowRender::Uniforms::Intension()
{
    static const int s_Id = Engine::Shader::PropertyToId("_Intension");
    return s_Id;
}

int ScreenShadowRender::Uniforms::Color()
{
    static const int s_Id = Engine::Shader::PropertyToId("_Color");
    return s_Id;
}

void ScreenShadowRender::Init(const Engine::Color& color, std::shared_ptr<Engine::RenderTexture> shadowMap,
                              std::shared_ptr<Engine::Shader> compositeShader, float intensity)
{
    // The values are copied and bound to a new material here. A later change of the marker's
    // colour or intensity shows only after another Init.
    shadowColor = color;
    screenShadowMap = std::move(shadowMap);
    shadowIntensity = intensity;
    m_Material = MaterialOf(compositeShader, c_CompositeShader);
    m_Material->SetTexture(Uniforms::ShadowTex(), screenShadowMap);
    m_Material->SetFloat(Uniforms::Intension(), shadowIntensity);
    m_Material->SetColor(Uniforms::Color(), shadowColor);
}

void ScreenShadowRender::OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                                       const std::shared_ptr<Engine::RenderTexture>& destination)
{
    // Before Init there is no material; the picture is passed on unchanged so that the view camera
    // still shows something.
    if (!m_Material) {
        Engine::Graphics::Blit(source, destination);
        return;
    }
    // The source may differ from call to call, unlike the values bound once in Init.
    m_Material->SetTexture(Uniforms::MainTex(), source);
    Engine::Graphics::Blit(source, destination, m_Material);
}

void ShadowMark::RegisterComponent()
{
    Engine::ComponentRegistry::Register<ShadowMark>("ShadowMark");
    Engine::ComponentRegistry::Register<ViewShadowRender>("ViewShadowRender");
    Engine::ComponentRegistry::Register<ScreenShadowRender>("ScreenShadowRender");
}

void ShadowMark::OnCreate()
{
    // The marker created last becomes the live one and takes over the camera listener.
    s_shadowMarsk = this;
    // Each new third-person camera of the battle restarts the live marker.
    BattlePlayerUpdate::SetThirdCameraListener([](Engine::Camera& camera) {
        if (ShadowMark* live = ShadowMark::Live())
            live->StartWithViewCamera(camera);
    });
}

// What the marker made outside its own object goes with it: the shadow
// camera under the view camera and the view camera's composite, which reads
// the marker's mask.
void ShadowMark::OnDestroy()
{
    // Only the live marker clears the pointer and the listener. If marker B was created after A,
    // destroying A must leave B's registration in place.
    if (s_shadowMarsk == this) {
        s_shadowMarsk = nullptr;
        BattlePlayerUpdate::SetThirdCameraListener(nullptr);
    }
    if (Engine::Camera* camera = shadowCamera.Get()) {
        Engine::GameObject& object = camera->GetGameObject();
        // Switched off first, so that the camera stops rendering however late the destruction
        // takes effect.
        object.SetActive(false);
        Engine::Destroy(&object);
    }
    shadowCamera = nullptr;
    if (Engine::Camera* view = viewCamera.Get())
        if (auto* composite = view->GetGameObject().GetComponent<ScreenShadowRender>())
            Engine::Destroy(composite);
}

void ShadowMark::ReadFields(Engine::FieldReader& fields)
{
    // A missing or empty name leaves the shader as it was, and a name that finds nothing leaves it
    // null. ShaderOr later replaces a null shader with the one of the default name.
    const auto shader = [&](const char* name, std::shared_ptr<Engine::Shader>& out) {
        std::string shaderName;
        if (fields.Read(name, shaderName) && !shaderName.empty())
            out = Engine::Shader::Find(shaderName);
    };
    shader("shadowMapShader", shadowMapShader);
    shader("shadowScreenShader", shadowScreenShader);
    shader("blurShader", blurShader);
    shader("blitShaderPost", blitShaderPost);
    fields.Read("shadowMapCulling", shadowMapCulling);
    fields.Read("shadowMapCulling2", shadowMapCulling2);
    fields.Read("shadowScreenCulling", shadowScreenCulling);
    fields.Read("shadowColor", shadowColor);
    fields.Read("blurRadius", blurRadius);
    fields.Read("shadowDistance", shadowDistance);
    fields.Read("shadowDistanceSplit", shadowDistanceSplit);
    fields.Read("shadowIntension", shadowIntension);
    fields.Read("slopeScaleDepthBias", slopeScaleDepthBias);
    fields.Read("depthBias", depthBias);
    fields.Read("cascade", cascade);
    fields.Read("RenderTextureSize", RenderTextureSize);
    fields.Read("SCALE", SCALE);
    // The size becomes a texture side and a divisor in MakeShadowMaps, so 0 or less must not get
    // through.
    if (RenderTextureSize <= 0) {
        Engine::Console::LogError("ShadowMark: RenderTextureSize " + std::to_string(RenderTextureSize) +
                                  " is not a size; 1024 is used");
        RenderTextureSize = 1024;
    }
    if (SCALE <= 0) {
        Engine::Console::LogError("ShadowMark: SCALE " + std::to_string(SCALE) + " is not a divisor; 1 is used");
        SCALE = 1;
    }
}

void ShadowMark::StartWithViewCamera(Engine::Camera& camera)
{
    Engine::Camera* previous = viewCamera.Get();
    viewCamera = &camera;
    // Clearing the flag lets Init run again. It then rebuilds the mask camera and the composite,
    // while existing depth maps and light cameras are kept.
    inited = false;
    // One composite per view camera: the previous camera's goes.
    if (previous != nullptr && previous != &camera)
        if (auto* old = previous->GetGameObject().GetComponent<ScreenShadowRender>())
            Engine::Destroy(old);
    InitShadowMark();
    EnableShowMark();
}

// Stores the camera without building anything; StartWithViewCamera is the call that moves a
// running marker to another camera.
void ShadowMark::SetViewCamera(Engine::Camera* camera) { viewCamera = camera; }

void ShadowMark::InitShadowMark()
{
    if (viewCamera)
        Init();
}

void ShadowMark::Init()
{
    if (inited || !viewCamera)
        return;
    // A split at or below 0 leaves no near range for a second map. This has to be settled first,
    // because the steps below read cascade to decide what to create.
    if (shadowDistanceSplit <= 0)
        cascade = false;
    // Each step uses what an earlier one made: the light cameras render into the depth maps, and
    // the composite reads the mask texture that MakeShadowCamera creates.
    MakeShadowMaps();
    MakeLightCameras();
    MakeShadowCamera();
    MakeComposite();
    inited = true;
}

bool ShadowMark::IsAviable() const { return viewCamera && inited; }

void ShadowMark::EnableShowMark()
{
    // The cameras are made switched off, so nothing renders until this runs after a completed
    // Init.
    if (!IsAviable())
        return;
    SetCameraOn(lightCamera, true);
    SetCameraOn(shadowCamera, true);
    if (cascade)
        SetCameraOn(lightCamera2, true);
    if (ScreenShadowRender* composite = screenShadowRender.Get())
        composite->SetEnabled(true);
}

void ShadowMark::DisableShowMark()
{
    if (!IsAviable())
        return;
    SetCameraOn(lightCamera, false);
    SetCameraOn(shadowCamera, false);
    if (cascade)
        SetCameraOn(lightCamera2, false);
    // The composite goes off together with the cameras; left on, it would keep blending the last
    // mask into the picture.
    if (ScreenShadowRender* composite = screenShadowRender.Get())
        composite->SetEnabled(false);
}

void ShadowMark::InitCullingMask(std::int32_t mapCulling, std::int32_t screenCulling, bool setCamera)
{
    shadowMapCulling = mapCulling;
    shadowScreenCulling = screenCulling;
    // Without setCamera the masks are only stored, for cameras made later. The second light camera
    // keeps its own mask, shadowMapCulling2, in either case.
    if (!setCamera)
        return;
    if (Engine::Camera* light = lightCamera.Get())
        light->SetCullingMask(Mask(shadowMapCulling));
    if (Engine::Camera* screen = shadowCamera.Get())
        screen->SetCullingMask(Mask(shadowScreenCulling));
}

void ShadowMark::SetAABBOBJ(Engine::GameObject* box) { sceneAABB = box; }

void ShadowMark::OnLateUpdate() { UpdateLightCamera(); }

void ShadowMark::UpdateLightCamera()
{
    // Nothing is fitted before Init has finished or once the view camera is gone.
    if (inited && viewCamera)
        FitLightCameras();
}

void ShadowMark::MakeShadowMaps()
{
    const auto make = [&](const char* name) {
        auto texture = std::make_shared<Engine::RenderTexture>(name, RenderTextureSize, RenderTextureSize, 16,
                                                               Engine::RenderTextureFormat::ARGB32);
        // Point filtering gives the shaders single texels instead of blends of neighbouring
        // depths.
        texture->SetFilter(Engine::FilterMode::Point);
        return texture;
    };
    if (!depthTexture) {
        depthTexture = make("depthTexture");
        // The width of one texel in texture coordinates: a size of 1024 gives 1/1024, about
        // 0.00098. The second map has the same size, so one pair of values serves both.
        const float pixel = 1.0f / static_cast<float>(RenderTextureSize);
        Engine::Shader::SetGlobalFloat("_shadowMapPixelWidth", pixel);
        Engine::Shader::SetGlobalFloat("_shadowMapPixelHeight", pixel);
    }
    if (cascade && !depthTexture2)
        depthTexture2 = make("depthTexture2");
}

void ShadowMark::MakeLightCameras()
{
    // The light cameras are made once per marker. They hang on the marker and not on the view
    // camera, so a restart keeps them and FitLightCameras adjusts them to the new view.
    if (lightCamera)
        return;
    Engine::Camera* first = MakePassCamera("Light Camera", GetTransform());
    first->SetTargetTexture(depthTexture);
    first->SetOrthographic(true);
    first->SetCullingMask(Mask(shadowMapCulling));
    // The depths order the passes, lowest first: the second map at -4, this one at -3 and the mask
    // at -2. Both maps are thus drawn before the mask shader reads them.
    first->SetDepth(-3);
    lightCamera = first;
    if (cascade) {
        Engine::Camera* second = MakePassCamera("Light Camera2", GetTransform());
        // CopyFrom takes over the first camera's settings, so the second camera's own depth,
        // target and mask have to be set after it.
        second->CopyFrom(*first);
        second->SetDepth(-4);
        second->SetTargetTexture(depthTexture2);
        second->SetCullingMask(Mask(shadowMapCulling2));
        second->SetEnabled(false);
        lightCamera2 = second;
    }
    first->SetEnabled(false);
    const std::shared_ptr<Engine::Shader> capture = ShaderOr(shadowMapShader, c_DepthCaptureShader);
    first->SetReplacementShader(capture, "");
    if (Engine::Camera* second = lightCamera2.Get())
        second->SetReplacementShader(capture, "");
    Engine::Shader::SetGlobalTexture("_ShadowDepthMap", depthTexture);
    if (cascade)
        Engine::Shader::SetGlobalTexture("_ShadowDepthMap2", depthTexture2);
    // Global shader values outlive a marker, so 0 is sent explicitly when there is one map;
    // otherwise an earlier split could remain in force.
    Engine::Shader::SetGlobalFloat("_SplitDistance", cascade ? shadowDistanceSplit : 0.0f);
    // Called directly, because UpdateLightCamera does nothing until Init has set inited.
    FitLightCameras();
}

void ShadowMark::FitLightCameras()
{
    Engine::Camera* view = viewCamera.Get();
    Engine::Camera* first = lightCamera.Get();
    if (view == nullptr || first == nullptr)
        return;
    Engine::Camera* second = cascade ? lightCamera2.Get() : nullptr;
    // With one map the light camera covers the whole shadow distance.
    if (second == nullptr) {
        LightCameraHelper::UpdateLightCamera(*first, GetTransform(), *view, shadowDistance, "_LightProjection");
        return;
    }
    // The first map reaches a little past the split, so the two ranges overlap where the shader
    // changes maps: a split of 10 is fitted to 14. The second map is fitted to the full distance.
    LightCameraHelper::UpdateLightCamera(*first, GetTransform(), *view, shadowDistanceSplit + c_SplitMargin,
                                         "_LightProjection");
    LightCameraHelper::UpdateLightCamera(*second, GetTransform(), *view, shadowDistance, "_LightProjection2");
}

void ShadowMark::ScreenTextureSize(int screenWidth, int screenHeight, int scale, int& width, int& height)
{
    width = screenWidth;
    height = screenHeight;
    // The longer side is cut to MAX_VALUE and the other shrinks in proportion: a landscape screen
    // twice MAX_VALUE wide has its height halved.
    if (width > MAX_VALUE || height > MAX_VALUE) {
        if (height >= width) {
            // The shorter side is worked out first, since the ratio needs the longer side's old
            // value.
            width = static_cast<int>(static_cast<float>(width) * (static_cast<float>(MAX_VALUE) / height));
            height = MAX_VALUE;
        } else {
            height = static_cast<int>(static_cast<float>(height) * (static_cast<float>(MAX_VALUE) / width));
            width = MAX_VALUE;
        }
    }
    // Guards the division for callers that pass 0 or less. Within the limit, 1280 by 720 at scale
    // 2 gives 640 by 360.
    const int divisor = std::max(scale, 1);
    width /= divisor;
    height /= divisor;
}

Engine::RenderTextureFormat ShadowMark::ScreenTextureFormat()
{
    // The first supported format wins, so the order is the preference, starting with the single
    // 8-bit channel.
    for (Engine::RenderTextureFormat format :
         {Engine::RenderTextureFormat::R8, Engine::RenderTextureFormat::RG16, Engine::RenderTextureFormat::RG32,
          Engine::RenderTextureFormat::RGB565})
        if (Engine::RenderTexture::SupportsFormat(format))
            return format;
    return Engine::RenderTextureFormat::Default;
}

void ShadowMark::SizeScreenTextures()
{
    int width = 0;
    int height = 0;
    ScreenTextureSize(Engine::Screen::Width(), Engine::Screen::Height(), SCALE, width, height);
    // The integer division can end at 0, for example a side of 1 at scale 2, and a texture needs
    // at least one pixel each way.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const Engine::RenderTextureFormat format = ScreenTextureFormat();
    Engine::Console::LogError(std::string("used rcb formart: ") + Engine::RenderTextureFormatName(format));
    // An existing texture is resized in place, so whatever already holds it keeps a valid object.
    if (screenShadowTexture)
        screenShadowTexture->Resize(width, height);
    else
        screenShadowTexture = std::make_shared<Engine::RenderTexture>("screenShadowTexture", width, height, 16, format);
    // The blurred copy is filled by blits alone and needs no depth buffer; the mask has one
    // because a camera renders into it.
    if (bluredShadowTexture)
        bluredShadowTexture->Resize(width, height);
    else
        bluredShadowTexture = std::make_shared<Engine::RenderTexture>("bluredShadowTexture", width, height, 0, format);
}

void ShadowMark::MakeShadowCamera()
{
    // After a restart the old camera may still hang under the previous view camera. It goes, so
    // that one camera writes the mask.
    if (Engine::Camera* old = shadowCamera.Get()) {
        Engine::GameObject& object = old->GetGameObject();
        object.SetActive(false);
        Engine::Destroy(&object);
    }
    // Used without a null test, as Init has already checked the view camera.
    Engine::Camera* view = viewCamera.Get();
    Engine::Camera* camera = MakePassCamera("Shadow Camera", view->GetTransform());
    camera->SetDepth(-2);
    camera->SetCullingMask(Mask(shadowScreenCulling));
    // The same field of view and near plane as the view camera make the mask line up with its
    // picture.
    camera->SetFieldOfView(view->FieldOfView());
    camera->SetNearClipPlane(view->NearClipPlane());
    float far = view->FarClipPlane();
    // A distance of -1 means no limit. With the near plane at 0.3 and a distance of 50, a far
    // plane of 1000 becomes 50.3, while one of 40 stays.
    if (shadowDistance != -1.0f && far > view->NearClipPlane() + shadowDistance)
        far = view->NearClipPlane() + shadowDistance;
    camera->SetFarClipPlane(far);
    // Must come before the target and the blur are set, as both take the textures made here.
    SizeScreenTextures();
    camera->SetTargetTexture(screenShadowTexture);
    const std::shared_ptr<Engine::Shader> screen = ShaderOr(shadowScreenShader, cascade ? c_TwoMapShader : c_SingleMapShader);
    Engine::Shader::SetGlobalFloat("_slopeScaleDepthBias", slopeScaleDepthBias);
    Engine::Shader::SetGlobalFloat("_depthBias", depthBias);
    camera->SetReplacementShader(screen, "");
    camera->SetEnabled(false);
    // Sits on the mask camera's own object, so its image step follows that camera's render.
    auto* blur = camera->GetGameObject().AddComponent<ViewShadowRender>();
    blur->Init(screenShadowTexture, bluredShadowTexture, ShaderOr(blurShader, c_BlurShader), blurRadius);
    shadowCamera = camera;
}

void ShadowMark::MakeComposite()
{
    Engine::GameObject& object = viewCamera->GetGameObject();
    // Restarting on the same view camera finds the composite already there and sets it up again; a
    // second one would darken the picture twice.
    ScreenShadowRender* composite = object.GetComponent<ScreenShadowRender>();
    if (composite == nullptr)
        composite = object.AddComponent<ScreenShadowRender>();
    composite->Init(shadowColor, screenShadowTexture, ShaderOr(blitShaderPost, c_CompositeShader), shadowIntension);
    // Kept so that EnableShowMark and DisableShowMark can switch the composite with the cameras.
    screenShadowRender = composite;
}
