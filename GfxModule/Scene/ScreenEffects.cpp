/*
 * Drives screen, material and transform effects from engine callbacks, with per-frame work done in
 * OnUpdate. The components stand alone except for FadeControler, which writes the tint colour of
 * the ScreenBloom on its own object. ScreenBloom's timed fade writes that same colour, and
 * OnRenderImage hands it to the blit, so the last writer before rendering decides the tint.
 * Transparent carries state from frame to frame: the renderers changed last time and the shaders
 * they had before. A missing renderer, projector or referenced object is skipped quietly.
 */
#include "GfxModule/Scene/ScreenEffects.h"

#include <algorithm>
#include <cmath>

#include "Common/Foundation/Helper.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxModule/Scene/SceneCallbackGuard.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/HideFlags.h"
#include "Platform/Engine/Core/LayerMask.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Physics/Physics.h"
#include "Platform/Engine/Rendering/Graphics.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Projector.h"
#include "Platform/Engine/Rendering/Renderer.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Sprite.h"
#include "Platform/Engine/Rendering/SpriteRenderer.h"

using Engine::Color;
using Engine::Vector3;
using GfxModule::Scene::GuardLog;
using GfxModule::Scene::kErrorExceptionFormat;
using GfxModule::Scene::kExceptionFormat;

// ---- ScreenBloom ----

void ScreenBloom::ReadFields(Engine::FieldReader& fields) { fields.Read("m_Color", m_Color); }

void ScreenBloom::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("DimScreen", &ScreenBloom::DimScreen);
    methods.Add("LightScreen", &ScreenBloom::LightScreen);
}

// Uses the shader found by OnEnable, so it has to run after that. The destroyed check matters
// because the shared pointer can outlive the engine object it points to.
std::shared_ptr<Engine::Material> ScreenBloom::material()
{
    if (!m_Material || m_Material->IsDestroyed()) {
        m_Material = std::make_shared<Engine::Material>("ScreenBloom", shader);
        m_Material->SetFlags(Engine::HideFlags::HideAndDontSave);
    }
    return m_Material;
}

void ScreenBloom::OnEnable() { shader = Engine::Shader::Find(kShaderName); }

// The component owns the generated material, so it is destroyed here and the pointer dropped. The
// next material() call then builds a new one. The fade state is left as it is.
void ScreenBloom::OnDisable()
{
    if (m_Material) {
        m_Material->Destroy();
        m_Material.reset();
    }
}

// Stores the fade without touching m_Color, so the tint first changes in the next OnUpdate. A call
// during a running fade replaces it and starts from the given colour, not from the tint then on
// screen.
void ScreenBloom::StartFade(long milliseconds, const Color& from, const Color& to)
{
    m_IsActive = true;
    // Converted before the division to keep fractions: 1500 ms becomes 1.5 s, where integer
    // division would give 1.
    m_TotalTime = static_cast<float>(milliseconds) / 1000.0f;
    m_StartTime = Engine::Time::GameTime();
    m_StartColor = from;
    m_EndColor = to;
}

void ScreenBloom::DimScreen(long milliseconds) { StartFade(milliseconds, Color::White(), Color::Black()); }

void ScreenBloom::LightScreen(long milliseconds) { StartFade(milliseconds, Color::Black(), Color::White()); }

void ScreenBloom::OnUpdate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        if (!m_IsActive)
            return;
        const float elapsed = Engine::Time::GameTime() - m_StartTime;
        // A zero or negative span never enters this branch, so it ends on the end colour.
        if (m_TotalTime > elapsed) {
            // Works from the start time rather than adding up steps, so frame rate doesn't change
            // the length. With a 2 s fade, 0.5 s after the start gives a fraction of 0.25.
            m_Color = Color::Lerp(m_StartColor, m_EndColor, elapsed / m_TotalTime);
        } else {
            m_IsActive = false;
            m_Color = m_EndColor;
        }
    });
}

void ScreenBloom::OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                                const std::shared_ptr<Engine::RenderTexture>& destination)
{
    RunGuarded(GuardLog::ErrorLog, kErrorExceptionFormat, [&] {
        auto tint = material();
        // Set again for every image, since m_Color may have been changed by a fade, by
        // FadeControler or through the public field.
        tint->SetColor("_Color", m_Color);
        Engine::Graphics::Blit(source, destination, tint);
    });
}

// ---- FadeControler ----

void FadeControler::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("SetBlackPercent", &FadeControler::SetBlackPercent);
}

void FadeControler::OnCreate()
{
    // The ScreenBloom is looked up once, so it must already be on this object. Without it
    // SetBlackPercent does nothing.
    RunGuarded(GuardLog::Log, kErrorExceptionFormat,
               [this] { m_ScreenBloom = GetGameObject().GetComponent<ScreenBloom>(); });
}

// Takes a fraction from 0 to 1 despite its name: 0.25 gives a tint a quarter of the way from white
// to black, and 25 is clamped to full black. A fade still running in ScreenBloom overwrites the
// value in its next OnUpdate.
void FadeControler::SetBlackPercent(float darkPercent)
{
    ScreenBloom* bloom = m_ScreenBloom.Get();
    if (!bloom)
        return;
    // NaN is handled first because clamp compares, and each comparison with NaN is false, so it
    // would pass through into the colour.
    const float t = std::isnan(darkPercent) ? 0.0f : std::clamp(darkPercent, 0.0f, 1.0f);
    bloom->m_Color = Color::Lerp(Color::White(), Color::Black(), t);
}

// ---- Transparent ----

void Transparent::OnCreate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        const int layer = Engine::LayerMask::NameToLayer("Default");
        // A negative layer means the name is unknown. Shifting by it would be undefined, so the
        // mask becomes 0 and selects no layer. Layer 0 gives mask 1.
        m_LayerMask = layer >= 0 ? 1 << layer : 0;
        m_TransprentShader = Engine::Shader::Find(kShaderName);
    });
}

// Runs in two passes. The first changes every renderer hit now and takes it out of
// m_LastRenderers; what remains there was hit last time but no longer is, and the second pass
// gives it back its shaders. The swap at the end makes this frame's set the one to compare with
// next time.
void Transparent::OnUpdate()
{
    Engine::GameObject* player = LogicSystem::PlayerSelf();
    if (!player || !m_TransprentShader)
        return;
    const bool done = RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [&] {
        m_CurRenderers.clear();
        const Vector3 origin = GetTransform().Position();
        const float distance = Vector3::Distance(origin, player->GetTransform().Position());
        // The ray follows this object's forward axis; the player only sets its length, so nothing
        // beyond the player's distance is hit.
        const auto hits = Engine::Physics::RaycastAll(Engine::Ray(origin, GetTransform().Forward()), distance,
                                                      Engine::LayerMask{static_cast<std::uint32_t>(m_LayerMask)});
        for (const auto& hit : hits) {
            if (!hit.HitCollider)
                continue;
            auto* renderer = hit.HitCollider->GetGameObject().GetComponent<Engine::Renderer>();
            if (!renderer)
                continue;
            const int key = renderer->InstanceId();
            auto materials = renderer->GetMaterials();
            // Shaders are recorded the first time a renderer is met and kept. On later frames, or
            // when a second collider leads to the same renderer, its materials already carry the
            // see-through shader, and recording again would lose the real ones.
            if (!m_OriginalShaders.contains(key)) {
                std::vector<std::shared_ptr<Engine::Shader>> shaders;
                shaders.reserve(materials.size());
                for (const auto& each : materials)
                    shaders.push_back(each ? each->GetShader() : nullptr);
                m_OriginalShaders.emplace(key, std::move(shaders));
            }
            for (const auto& each : materials) {
                if (!each)
                    continue;
                each->SetShader(m_TransprentShader);
                // Only alpha is replaced, so the material keeps its own red, green and blue.
                Color color = each->GetColor("_Color");
                color.a = kAlpha;
                each->SetColor("_Color", color);
            }
            m_CurRenderers[key] = renderer;
            m_LastRenderers.erase(key);
        }
        for (auto& [key, ref] : m_LastRenderers) {
            Engine::Renderer* renderer = ref.Get();
            if (!renderer)
                continue;
            auto materials = renderer->GetMaterials();
            const auto& shaders = m_OriginalShaders[key];
            // Shaders are matched to materials by position. If the number of materials has changed
            // since recording, the pairs no longer fit and the renderer is left alone.
            if (shaders.size() != materials.size())
                continue;
            for (std::size_t i = 0; i < materials.size(); ++i)
                if (materials[i])
                    materials[i]->SetShader(shaders[i]);
        }
    });
    // Swapped only after a completed pass; otherwise m_CurRenderers may be half filled and
    // renderers still to be restored would be forgotten.
    if (done)
        std::swap(m_LastRenderers, m_CurRenderers);
}

// ---- CausticEffect ----

void CausticEffect::OnCreate() { myProjector = GetGameObject().GetComponent<Engine::Projector>(); }

// Advances by at most one texture per frame and drops the time beyond 0.1 s. With 0.04 s frames
// the texture changes on every third frame, at 0.12 s.
void CausticEffect::OnUpdate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        timer += Engine::Time::DeltaTime();
        if (timer >= 0.1f) {
            ++TexIndex;
            timer = 0.0f;
        }
        // Checked every frame, not just after a step, so the index also returns to 0 when srcTex
        // has become shorter. An empty list gives 0 too, which is why the empty check below must
        // come before the access.
        if (TexIndex >= static_cast<int>(srcTex.size()))
            TexIndex = 0;
        Engine::Projector* projector = myProjector.Get();
        if (!projector || !projector->GetMaterial() || srcTex.empty())
            return;
        projector->GetMaterial()->SetMainTexture(srcTex[static_cast<std::size_t>(TexIndex)]);
    });
}

// ---- UVAnimationController ----

namespace {

// A draw of 0 gives from, and draws nearer 1 move towards to.
float RandomBetween(float from, float to) { return from + (to - from) * Helper::Random::NextFloat(); }

}

void UVAnimationController::Turn(Axis& axis)
{
    // Equal limits switch turning off, but OnUpdate still moves Cur, so the texture scrolls
    // steadily in one direction.
    if (axis.Min == axis.Max)
        return;
    if (axis.Speed > 0.0f && axis.Random < axis.Cur) {
        axis.Random = RandomBetween(axis.Min, (axis.Random + axis.Min) * 0.125f);
        axis.Speed = -axis.Speed;
    }
    if (axis.Speed < 0.0f && axis.Random > axis.Cur) {
        axis.Random = RandomBetween((axis.Random + axis.Max) * 7.0f * 0.125f, axis.Max);
        axis.Speed = -axis.Speed;
    }
}

void UVAnimationController::ReadFields(Engine::FieldReader& fields)
{
    struct Named {
        const char* channel;
        const char* axis;
        Axis* into;
    };
    // The stored names are flat, built from channel, quantity and axis: "firstMaxX" fills
    // firstX.Max and "secondSpeedY" fills secondY.Speed. Renaming a part here would lose touch
    // with stored data.
    for (const Named& each : {Named{"first", "X", &firstX}, Named{"first", "Y", &firstY},
                              Named{"second", "X", &secondX}, Named{"second", "Y", &secondY}}) {
        const std::string c = each.channel;
        const std::string a = each.axis;
        fields.Read(c + "Max" + a, each.into->Max);
        fields.Read(c + "Min" + a, each.into->Min);
        fields.Read(c + "Speed" + a, each.into->Speed);
        fields.Read(c + "Random" + a, each.into->Random);
        fields.Read(c + "Cur" + a, each.into->Cur);
    }
    fields.Read("isPlay", isPlay);
}

void UVAnimationController::OnUpdate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        if (!isPlay)
            return;
        auto* renderer = GetGameObject().GetComponent<Engine::Renderer>();
        if (!renderer)
            return;
        const float delta = Engine::Time::DeltaTime();
        auto advance = [delta](Axis& axis) {
            // The turn is tested before the move, so Cur can pass its turning point by one frame's
            // step before it comes back.
            Turn(axis);
            axis.Cur += delta * axis.Speed;
        };
        auto materials = renderer->GetMaterials();
        advance(firstX);
        advance(firstY);
        if (!materials.empty() && materials[0])
            materials[0]->SetTextureOffset("_MainTex", {firstX.Cur, firstY.Cur});
        // The second pair of axes stands still while the renderer has fewer than two materials.
        if (materials.size() >= 2) {
            advance(secondX);
            advance(secondY);
            if (materials[1])
                materials[1]->SetTextureOffset("_MainTex", {secondX.Cur, secondY.Cur});
        }
    });
}

// ---- SpriteMaskController ----

void SpriteMaskController::OnCreate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        auto* renderer = GetGameObject().GetComponent<Engine::SpriteRenderer>();
        if (!renderer || !renderer->GetSprite())
            return;
        const auto& sprite = *renderer->GetSprite();
        const auto& rect = sprite.Rect();
        const auto& texture = sprite.GetTexture();
        // Without a usable texture size the divisor is 1, which avoids dividing by zero and leaves
        // the rectangle in pixels.
        const float width = texture && texture->Width() > 0 ? static_cast<float>(texture->Width()) : 1.0f;
        const float height = texture && texture->Height() > 0 ? static_cast<float>(texture->Height()) : 1.0f;
        // Stored as low x, low y, high x, high y in fractions of the texture. A 32 by 32 rectangle
        // at (64, 0) in a 256 by 128 texture gives 0.25, 0, 0.375, 0.25. This happens once, at
        // creation, so a sprite assigned later is not picked up.
        m_uvs = {rect.x / width, rect.y / height, (rect.x + rect.width) / width, (rect.y + rect.height) / height};
        if (auto mat = renderer->GetMaterial())
            mat->SetVector("_CustomUVS", {m_uvs[0], m_uvs[1], m_uvs[2], m_uvs[3]});
    });
}

// ---- CameraRotateUp ----

void CameraRotateUp::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("StartRotate", &CameraRotateUp::StartRotate);
}

void CameraRotateUp::OnUpdate()
{
    // The flag is static, so one StartRotate call turns every instance. The rate is per second: a
    // 0.02 s frame rotates by -0.2 about x.
    if (m_StartRotate)
        GetTransform().Rotate({-10.0f * Engine::Time::DeltaTime(), 0.0f, 0.0f});
}

// ---- XLine ----

void XLine::ReadFields(Engine::FieldReader& fields) { fields.Read("CLAYER", CLAYER); }

// Casts up to 1000 along the forward axis and stretches the beam's y scale to the hit distance, or
// to 500 when nothing is hit. CLAYER is used as a mask of layer bits, not as a layer index.
void XLine::OnUpdate()
{
    RunGuarded(GuardLog::ErrorLog, kExceptionFormat, [this] {
        Engine::RaycastHit hit;
        float length = 500.0f;
        const Vector3 origin = GetTransform().Position();
        Engine::GameObject* effect = FXef.Get();
        if (Engine::Physics::Raycast(origin, GetTransform().Forward(), hit, 1000.0f,
                                     Engine::LayerMask{static_cast<std::uint32_t>(CLAYER)})) {
            if (effect) {
                effect->GetTransform().SetPosition(hit.Point);
                effect->SetActive(true);
            }
            length = hit.Distance;
        } else if (effect) {
            effect->SetActive(false);
        }
        if (Engine::GameObject* beam = Line.Get())
            beam->GetTransform().SetLocalScale({0.5f, length, 0.5f});
    });
}
