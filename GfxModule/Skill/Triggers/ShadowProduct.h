#pragma once
// An afterimage of a scene object: a pooled copy standing where the
// original stands, frozen in its current animation pose and redrawn with a
// given shader, texture and transparency, with chosen parts hidden.  The
// copy holds its alpha for the hold time, fades out over the fade-out time
// and then goes back to the pool, driven by a ShadowFadeOut on the copy.
// The copy neither collides nor sounds.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "GfxModule/Skill/GfxSkillSystem.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Rendering/Material.h"
#include "Platform/Engine/Rendering/Renderer.h"

class ShadowProduct final : public ISkillProduct {
public:
    // Stores the values and makes the copy at once (Start).
    ShadowProduct(Engine::GameObject* origObject, std::string shadowMaterial, std::string shaderName,
                  std::int64_t holdTime, std::int64_t fadeOutTime, float startAlpha,
                  const std::vector<std::string>& ignoreList);
    // A product whose copy fades out and returns to the pool by itself.
    static std::shared_ptr<ShadowProduct> Make(Engine::GameObject* origObject, std::string shadowMaterial,
                                               std::string shaderName, std::int64_t holdTime, std::int64_t fadeOutTime,
                                               float startAlpha, const std::vector<std::string>& ignoreList);

    void Start(Engine::GameObject* obj);
    // True when some entry of the ignore list begins with the part's name.
    bool IsInIgnoreList(const std::string& partName) const;
    // One frame of the copy's life; false once it is over (the copy back in the pool).
    bool Advance(float deltaSeconds);

    bool IsOver() const { return m_IsOver; }
    // Null when there is none, or once the pool has taken it back.
    Engine::GameObject* ShadowObject() const;
    float CurrentAlpha() const;

private:
    void SetAlpha(float alpha);
    void Finish();

    bool m_IsOver = false;
    Engine::ObjectRef<Engine::GameObject> m_OrigObject;
    Engine::ObjectRef<Engine::GameObject> m_ShadowObject;
    std::uint64_t m_ShadowHandOut = 0;
    std::string m_ShadowMaterial;
    std::string m_ShaderName;
    // Milliseconds.
    std::int64_t m_HoldTime = 0;
    std::int64_t m_FadeOutTime = 0;
    float m_StartAlpha = 0.0f;
    std::int64_t m_CurTimeNs = 0;
    std::vector<std::string> m_IgnoreList;
    // The copy's redrawn materials, faded together, and the parts hidden on it,
    // shown again when the copy goes back to the pool.
    std::vector<std::shared_ptr<Engine::Material>> m_Materials;
    std::vector<Engine::ObjectRef<Engine::Renderer>> m_Hidden;
};

// Steps the product of the copy it sits on, once per frame.
class ShadowFadeOut final : public Engine::Component {
public:
    void SetProduct(std::shared_ptr<ShadowProduct> product) { m_Product = std::move(product); }
    const std::shared_ptr<ShadowProduct>& Product() const { return m_Product; }
    void OnUpdate() override;

private:
    std::shared_ptr<ShadowProduct> m_Product;
};
