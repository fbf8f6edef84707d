/*
 * Builds a still, see-through copy of a scene object and carries it from creation to its return to
 * the pool. The constructor calls Start, which takes the copy, silences it, freezes its pose and
 * redraws its materials; Make then puts a ShadowFadeOut on the copy, and that component calls
 * Advance each frame. Advance adds up the time, sets the alpha from CurrentAlpha and ends in
 * Finish. ShadowObject guards the steps after creation, comparing the stored hand-out id so that a
 * copy already passed on is left alone.
 */
#include "GfxModule/Skill/Triggers/ShadowProduct.h"

#include <algorithm>

#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Animation/Animation.h"
#include "Platform/Engine/Animation/AnimationState.h"
#include "Platform/Engine/Assets/Resources.h"
#include "Platform/Engine/Audio/AudioSource.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Engine/Rendering/Shader.h"
#include "Platform/Engine/Rendering/Texture.h"

ShadowProduct::ShadowProduct(Engine::GameObject* origObject, std::string shadowMaterial, std::string shaderName,
                             std::int64_t holdTime, std::int64_t fadeOutTime, float startAlpha,
                             const std::vector<std::string>& ignoreList)
    : m_OrigObject(origObject)
    , m_ShadowMaterial(std::move(shadowMaterial))
    , m_ShaderName(std::move(shaderName))
    , m_HoldTime(holdTime)
    , m_FadeOutTime(fadeOutTime)
    , m_StartAlpha(startAlpha)
    , m_IgnoreList(ignoreList)
{
    Start(origObject);
}

std::shared_ptr<ShadowProduct> ShadowProduct::Make(Engine::GameObject* origObject, std::string shadowMaterial,
                                                   std::string shaderName, std::int64_t holdTime,
                                                   std::int64_t fadeOutTime, float startAlpha,
                                                   const std::vector<std::string>& ignoreList)
{
    auto product = std::make_shared<ShadowProduct>(origObject, std::move(shadowMaterial), std::move(shaderName),
                                                   holdTime, fadeOutTime, startAlpha, ignoreList);
    // This can't be done in the constructor, because the component needs a shared pointer to the
    // product. Holding that pointer keeps the product alive even if the caller drops the returned
    // one.
    if (Engine::GameObject* copy = product->ShadowObject())
        copy->GetOrAddComponent<ShadowFadeOut>()->SetProduct(product);
    return product;
}

void ShadowProduct::Start(Engine::GameObject* obj)
{
    Engine::GameObject* copy = obj ? ResourceSystem::NewObject(static_cast<const Engine::GameObject*>(obj)) : nullptr;
    // Without a copy the product is over from the outset: ShadowObject gives null, Make attaches
    // no component and Advance returns false.
    if (!copy || copy->IsDestroyed()) {
        m_IsOver = true;
        return;
    }
    m_ShadowObject = copy;
    m_ShadowHandOut = ResourceSystem::HandOutId(copy);
    // An afterimage is only seen: it neither blocks nor sounds.
    for (Engine::Collider* collider : copy->GetComponentsInChildren<Engine::Collider>(true))
        collider->SetEnabled(false);
    for (Engine::AudioSource* audio : copy->GetComponentsInChildren<Engine::AudioSource>(true)) {
        audio->Stop();
        audio->SetMute(true);
    }
    copy->GetTransform().SetPositionAndRotation(obj->GetTransform().Position(), obj->GetTransform().Rotation());

    auto* origAnimation = obj->GetComponent<Engine::Animation>();
    auto* copyAnimation = copy->GetComponent<Engine::Animation>();
    if (origAnimation && copyAnimation) {
        for (Engine::AnimationState* state : origAnimation->States()) {
            // Only states that shape the pose at this moment are carried over. Each gets the same
            // normalized time and weight, and speed zero keeps it from moving on.
            if (!state->Enabled() || state->Weight() <= 0.0f)
                continue;
            Engine::AnimationState* frozen = copyAnimation->GetState(state->Name());
            if (!frozen)
                continue;
            frozen->SetNormalizedTime(state->NormalizedTime());
            frozen->SetWeight(state->Weight());
            frozen->SetSpeed(0.0f);
            copyAnimation->Play(state->Name());
        }
    }

    // An empty name or an asset that is not a texture gives null, and that null is still assigned
    // below. A null shader instead leaves the material's own in place.
    auto texture = std::dynamic_pointer_cast<Engine::Texture>(
        m_ShadowMaterial.empty() ? nullptr : Engine::Resources::Load(m_ShadowMaterial));
    std::shared_ptr<Engine::Shader> shader = m_ShaderName.empty() ? nullptr : Engine::Shader::Find(m_ShaderName);
    for (Engine::Renderer* renderer : copy->GetComponentsInChildren<Engine::Renderer>(true)) {
        if (IsInIgnoreList(renderer->GetGameObject().Name())) {
            // Only parts that were visible are remembered, so Finish does not switch on a renderer
            // that was already off.
            if (renderer->Enabled())
                m_Hidden.emplace_back(renderer);
            renderer->SetEnabled(false);
            continue;
        }
        if (!renderer->Enabled())
            continue;
        std::shared_ptr<Engine::Material> material = renderer->GetMaterial();
        if (!material)
            continue;
        if (shader)
            material->SetShader(shader);
        material->SetMainTexture(texture);
        m_Materials.push_back(std::move(material));
    }
    // Applies the start alpha now, so the copy does not show at full strength before the first
    // Advance.
    SetAlpha(m_StartAlpha);
}

bool ShadowProduct::IsInIgnoreList(const std::string& partName) const
{
    // The entry must begin with the part's name, not the other way round: the entry "Blade_L"
    // matches parts "Blade_L" and "Blade", but not "Blade_L2".
    return std::any_of(m_IgnoreList.begin(), m_IgnoreList.end(),
                       [&partName](const std::string& entry) { return entry.starts_with(partName); });
}

Engine::GameObject* ShadowProduct::ShadowObject() const
{
    Engine::GameObject* copy = m_ShadowObject.Get();
    // Once the pool has taken the copy back it may serve another product.
    if (!copy || ResourceSystem::HandOutId(copy) != m_ShadowHandOut)
        return nullptr;
    return copy;
}

float ShadowProduct::CurrentAlpha() const
{
    // With hold 200, fade 400 and start alpha 0.8, the alpha at 300 ms is 0.8 * (1 - 100/400) =
    // 0.6, and it reaches 0 at 600 ms.
    const double elapsedMs = static_cast<double>(m_CurTimeNs) / 1e6;
    if (elapsedMs <= static_cast<double>(m_HoldTime))
        return m_StartAlpha;
    // Also keeps the division below from a zero divisor.
    if (m_FadeOutTime <= 0)
        return 0.0f;
    const double faded = (elapsedMs - static_cast<double>(m_HoldTime)) / static_cast<double>(m_FadeOutTime);
    return static_cast<float>(m_StartAlpha * std::max(0.0, 1.0 - faded));
}

void ShadowProduct::SetAlpha(float alpha)
{
    for (const std::shared_ptr<Engine::Material>& material : m_Materials) {
        Engine::Color color = material->MainColor();
        color.a = alpha;
        material->SetMainColor(color);
    }
}

bool ShadowProduct::Advance(float deltaSeconds)
{
    if (m_IsOver)
        return false;
    // The copy was destroyed or handed out again, so the product ends without Finish and touches
    // nothing on it.
    if (!ShadowObject()) {
        m_IsOver = true;
        return false;
    }
    // Nanoseconds keep the fractions of a millisecond that frame times carry. A negative delta
    // counts as zero, so time never runs backwards.
    m_CurTimeNs += static_cast<std::int64_t>(static_cast<double>(std::max(deltaSeconds, 0.0f)) * 1e9);
    // The times are in milliseconds, so a hold of 200 and a fade of 400 end at 600,000,000 ns. A
    // negative fade adds nothing.
    if (m_CurTimeNs >= (m_HoldTime + std::max<std::int64_t>(m_FadeOutTime, 0)) * 1000000) {
        Finish();
        return false;
    }
    SetAlpha(CurrentAlpha());
    return true;
}

void ShadowProduct::Finish()
{
    m_IsOver = true;
    Engine::GameObject* copy = ShadowObject();
    if (!copy)
        return;
    // The hidden parts must be shown before the copy is recycled, since the pool may hand the same
    // object to another user, who would find them missing.
    for (const auto& hidden : m_Hidden)
        if (Engine::Renderer* renderer = hidden.Get())
            renderer->SetEnabled(true);
    m_Hidden.clear();
    ResourceSystem::RecycleObject(copy);
}

void ShadowFadeOut::OnUpdate()
{
    // Once the product is dropped, later frames do nothing until SetProduct gives the component a
    // new one.
    if (m_Product && !m_Product->Advance(Engine::Time::DeltaTime()))
        m_Product.reset();
}
