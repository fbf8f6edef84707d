#pragma once
// Small camera and material effects: the screen tint with its cross-fade and
// darkness control, see-through walls between camera and player, projector
// caustics, wobbling texture offsets, sprite masks, a camera tilt and a beam
// that stops at the first obstacle.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Rendering/ImageEffect.h"

namespace Engine {
class GameObject;
class Material;
class Projector;
class Renderer;
class Shader;
class SpriteRenderer;
class Texture;
}

class ScreenBloom final : public Engine::ImageEffect {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    static constexpr const char* kShaderName = "Hidden/QOR/BloomSimple";
    static void DeclareMethods(Engine::MethodTable& methods);

    // Made from the shader on first use, and again after it was destroyed.
    std::shared_ptr<Engine::Material> material();

    void DimScreen(long milliseconds);
    void LightScreen(long milliseconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnRenderImage(const std::shared_ptr<Engine::RenderTexture>& source,
                       const std::shared_ptr<Engine::RenderTexture>& destination) override;

    Engine::Color m_Color = Engine::Color::White();
    bool IsFading() const { return m_IsActive; }
    bool HasMaterial() const { return m_Material != nullptr; }

private:
    void StartFade(long milliseconds, const Engine::Color& from, const Engine::Color& to);

    std::shared_ptr<Engine::Shader> shader;
    std::shared_ptr<Engine::Material> m_Material;
    bool m_IsActive = false;
    float m_TotalTime = 0.0f;
    float m_StartTime = 0.0f;
    Engine::Color m_StartColor = Engine::Color::Clear();
    Engine::Color m_EndColor = Engine::Color::Clear();
};

// Sets the screen tint from a darkness fraction.
class FadeControler final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCreate() override;
    void SetBlackPercent(float darkPercent);

private:
    Engine::ObjectRef<ScreenBloom> m_ScreenBloom;
};

// Makes what stands between the camera and the player see-through.
class Transparent final : public Engine::Component {
public:
    static constexpr const char* kShaderName = "Transparent/Diffuse";
    static constexpr float kAlpha = 0.3f;

    void OnCreate() override;
    void OnUpdate() override;

    std::size_t SeeThroughCount() const { return m_LastRenderers.size(); }

private:
    int m_LayerMask = 0;
    std::shared_ptr<Engine::Shader> m_TransprentShader;
    std::map<int, std::vector<std::shared_ptr<Engine::Shader>>> m_OriginalShaders;
    std::map<int, Engine::ObjectRef<Engine::Renderer>> m_LastRenderers;
    std::map<int, Engine::ObjectRef<Engine::Renderer>> m_CurRenderers;
};

// Cycles the projector's texture every tenth of a second.
class CausticEffect final : public Engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    std::vector<std::shared_ptr<Engine::Texture>> srcTex;
    int TexIndex = 0;

private:
    Engine::ObjectRef<Engine::Projector> myProjector;
    float timer = 0.0f;
};

// Wobbles the texture offset of the first two materials between limits.
class UVAnimationController final : public Engine::Component {
public:
    struct Axis {
        float Max = 0.3f;
        float Min = -0.3f;
        float Speed = 0.5f;
        float Random = 0.01f;
        float Cur = 0.0f;
    };

    void ReadFields(Engine::FieldReader& fields) override;
    void OnUpdate() override;
    void OnBecameVisible() override { isPlay = true; }
    void OnBecameInvisible() override { isPlay = false; }

    // Turns the axis at its turning points; exposed for its own checks.
    static void Turn(Axis& axis);

    Axis firstX, firstY, secondX, secondY;
    bool isPlay = true;
};

// Hands the sprite's inner texture rectangle to its material.
class SpriteMaskController final : public Engine::Component {
public:
    void OnCreate() override;
    const std::array<float, 4>& Uvs() const { return m_uvs; }

private:
    std::array<float, 4> m_uvs{};
};

// Tilts its object upwards once any instance was started.
class CameraRotateUp final : public Engine::Component {
public:
    static void DeclareMethods(Engine::MethodTable& methods);
    void StartRotate() { m_StartRotate = true; }
    void OnUpdate() override;
    static bool IsRotating() { return m_StartRotate; }
    static void StopForTests() { m_StartRotate = false; }

private:
    static inline bool m_StartRotate = false;
};

// A beam along the forward axis up to the first obstacle, with a hit effect.
class XLine final : public Engine::Component {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    void OnUpdate() override;

    Engine::ObjectRef<Engine::GameObject> Line;
    Engine::ObjectRef<Engine::GameObject> FXef;
    int CLAYER = 0x1010100;
};
