#pragma once
// The boss pieces of the battle HUD:
//
//   BossHealthBar   the boss's bar in five stacked layers, on "FightUI"
//                   ("BossHpBar"): the current layer fills the progress bar
//                   of "HealthBar", whose fill "HealthBar/fore" takes the
//                   layer's colour (top layer red, then blue, gray, green,
//                   the last black); the trailing fill "HealthBar/forDel"
//                   drains to the bar at half a bar per second of unscaled
//                   time and jumps up at once on a heal; "itemNum" reads
//                   " * " and the layer, "name" the boss's name (escaped),
//                   "HealthBar/healthValue" current "/" maximum.  A value is
//                   clamped to 0 to the maximum: 0 is an empty fill and
//                   " * 0", a value above the maximum the full top layer.
//                   Hidden from its start until SetActive(true); the boss
//                   fight's code drives it;
//   BossEncounter   the boss warning ("UI/Battle/BossEncounter"): its sprite
//                   zooms in from 2.5 times its size, shakes, pulses, flares
//                   out faded, and the banner destroys itself at key frame
//                   25 (after about 0.735 s of unscaled time).  The shake is
//                   always an offset from the home position.
//
// Missing children make the step that needs them do nothing.  Main thread.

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

class BossHealthBar final : public WindowBase {
public:
    static constexpr int c_Layers = 5;
    static constexpr float c_DrainPerSecond = 0.5f;
    static constexpr std::array<Engine::Color, c_Layers> c_Colors = {
        Engine::Color(1.0f, 0.0f, 0.0f, 1.0f), Engine::Color(0.0f, 0.0f, 1.0f, 1.0f),
        Engine::Color(0.5f, 0.5f, 0.5f, 1.0f), Engine::Color(0.0f, 1.0f, 0.0f, 1.0f),
        Engine::Color(0.0f, 0.0f, 0.0f, 1.0f)};

    BossHealthBar()
        : WindowBase(WindowFamily::Hud)
    { }
    BossHealthBar(const BossHealthBar& other)
        : WindowBase(other)
        , goHealthBar(other.goHealthBar)
        , progress(other.progress)
        , fore(other.fore)
        , forDel(other.forDel)
        , healthValue(other.healthValue)
        , nameLabel(other.nameLabel)
        , itemNum(other.itemNum)
    { }

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetActive(bool isActive);
    void UpdateHealthBar(int curValue, int maxValue);
    void SetHealthValueText(int current, int max);
    void SetName(const std::string& name);
    void ShakeHealthBar();
    void TestButton();
    // The drain step of the trailing fill (each frame).
    void CastAnimation(float deltaTime);

    // The layer a value stands on (clamped), and the fill of that layer.
    struct Layer {
        int Index = -1;
        float Fill = 0.0f;
    };
    static Layer LayerOf(int curValue, int maxValue);
    int TestValue() const { return testValue; }

    Ui::WidgetRef<Engine::Transform> goHealthBar;
    Ui::WidgetRef<Ui::UIProgressBar> progress;
    Ui::WidgetRef<Ui::UISprite> fore;
    Ui::WidgetRef<Ui::UISprite> forDel;
    Ui::WidgetRef<Ui::UILabel> healthValue;
    Ui::WidgetRef<Ui::UILabel> nameLabel;
    Ui::WidgetRef<Ui::UILabel> itemNum;

protected:
    void OnInit() override;
    void OnFrame() override;

private:
    Engine::Vector3 positionVec3;
    int testValue = 500;
    int testDelta = 20;
};
