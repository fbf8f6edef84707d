/*
 * Declares the boss warning as a window that carries its own clock, applied scale and applied
 * offset, while the look of each key frame comes from a static function that needs no banner.
 */
#pragma once

#include <array>
#include <span>
#include <string>

#include "Platform/Engine/Math/Color.h"
#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class BossEncounter final : public WindowBase {
public:
    static constexpr const char* c_Template = "UI/Battle/BossEncounter";
    static constexpr int c_EndKeyFrame = 25;

    // Shake and Alpha count only when Shakes or Fades is set; otherwise OnFrame leaves position or
    // alpha as it was.
    struct KeyFrame {
        float Zoom = 1.0f;
        bool Shakes = false;
        Engine::Vector2 Shake;
        bool Fades = false;
        float Alpha = 1.0f;
    };
    // Key frames 0 to 24; from 25 on the banner goes.
    static KeyFrame At(int keyFrame);

    BossEncounter()
        : WindowBase(WindowFamily::Hud)
    { }
    // Copies the sprite reference but no running state, so a copy starts with a fresh clock, scale
    // 1 and m_Gone false.
    BossEncounter(const BossEncounter& other)
        : WindowBase(other)
        , sprite(other.sprite)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;
    // A banner from its template under parent; null (with one log line)
    // without it.
    static BossEncounter* Create(Engine::Transform& parent);

    void Zoom(float wantscale);
    void PositionShake(float x, float y);
    void SetAlpha(float alpha);
    const Engine::Vector2& AlreadyShake() const { return alreadyshake; }

    Ui::WidgetRef<Ui::UISprite> sprite;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    float nowscale = 1.0f;
    float time = 0.0f;
    // The offset now contained in the local position, not a position itself.
    Engine::Vector2 alreadyshake;
    bool m_Gone = false;
};
