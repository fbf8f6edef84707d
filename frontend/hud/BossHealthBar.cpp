/*
 * Turns a boss's health into one of five stacked layers and animates the loss. UpdateHealthBar
 * gets layer and fill from LayerOf and writes them to the progress bar, the colour and the layer
 * count. It leaves the trailing fill alone: OnFrame has CastAnimation bring that towards the bar's
 * value on later frames. OnInit has to run before ShakeHealthBar, which relies on the home
 * position stored there.
 */
#include "frontend/hud/BossHealthBar.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/ResourceManager.h"
#include "Platform/Engine/Assets/ObjectTemplate.h"
#include "Platform/Engine/Core/Console.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Engine.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/hud/ChainBeat.h"

// ---- BossHealthBar

std::span<const WidgetPath> BossHealthBar::WidgetPaths() const
{
    // "HealthBar" is bound twice, once as the transform whose presence is checked and once as the
    // progress bar on it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&BossHealthBar::goHealthBar>("HealthBar", WidgetNeed::Optional, "goHealthBar"),
        Widget<&BossHealthBar::progress>("HealthBar", WidgetNeed::Optional),
        Widget<&BossHealthBar::fore>("HealthBar/fore", WidgetNeed::Optional),
        Widget<&BossHealthBar::forDel>("HealthBar/forDel", WidgetNeed::Optional),
        Widget<&BossHealthBar::healthValue>("HealthBar/healthValue", WidgetNeed::Optional),
        Widget<&BossHealthBar::nameLabel>("name", WidgetNeed::Optional),
        Widget<&BossHealthBar::itemNum>("itemNum", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void BossHealthBar::OnInit()
{
    // Read once, before a shake can move the object, so that this stays the resting place.
    positionVec3 = GetTransform().LocalPosition();
    if (!goHealthBar.Resolve(*this))
        Engine::Console::LogError("Can Not Find HealthBar");
    SetActive(false);
}

void BossHealthBar::SetActive(bool isActive) { GetGameObject().SetActive(isActive); }

BossHealthBar::Layer BossHealthBar::LayerOf(int curValue, int maxValue)
{
    // Points per layer, rounded down. A maximum below 5 gives 0, which would be a division by zero
    // further on, hence the early return with Index -1.
    const int seg = maxValue / c_Layers;
    if (seg < 1)
        return {};
    // Above the maximum the layer would run past the fifth and show the
    // last, nearly empty: the value counts as the maximum.  An empty bar
    // counts as the last layer, so that its count never reads "-1".
    const int value = std::clamp(curValue, 0, maxValue);
    if (value < 1)
        return {0, 0.0f};
    // With a maximum of 500 a layer has 100 points: 401 is layer 4 with fill 0.01, while 400
    // divides evenly and steps down to layer 3, full. Without that step it would show layer 4
    // empty.
    int layer = value / seg;
    if (value % seg == 0)
        layer -= 1;
    // A maximum that five does not divide leaves a few points above the
    // fifth layer: they belong to the top layer, shown full.
    layer = std::min(layer, c_Layers - 1);
    const float fill = static_cast<float>(value - seg * layer) / static_cast<float>(seg);
    return {layer, std::min(fill, 1.0f)};
}

void BossHealthBar::UpdateHealthBar(int curValue, int maxValue)
{
    // Without this return the invalid layer would empty the bar and write " * -1".
    if (maxValue / c_Layers < 1)
        return;
    const Layer layer = LayerOf(curValue, maxValue);
    if (Ui::UIProgressBar* bar = progress.Resolve(*this))
        bar->SetValue(layer.Fill);
    // An empty bar keeps its last colour, as there is no fill to paint.
    const bool filled = layer.Fill > 0.0f;
    if (filled && goHealthBar.Resolve(*this)) {
        if (Ui::UISprite* sprite = fore.Resolve(*this)) {
            // Colours are listed from the top down and layers counted from the bottom up: layer 4
            // takes entry 0, layer 0 takes entry 4.
            const Engine::Color& colour = c_Colors[static_cast<std::size_t>(c_Layers - 1 - layer.Index)];
            if (!(sprite->GetColor() == colour))
                sprite->SetColor(colour);
        }
    }
    if (Ui::UILabel* label = itemNum.Resolve(*this)) {
        // Written only when it reads otherwise: a hit within a layer costs
        // no text.
        char text[16];
        const int length = std::snprintf(text, sizeof(text), " * %d", layer.Index);
        if (length > 0 && label->Text() != std::string_view(text, static_cast<std::size_t>(length)))
            label->SetText(std::string(text, static_cast<std::size_t>(length)));
    }
}

// Prints both numbers as passed, without the clamping that LayerOf applies.
void BossHealthBar::SetHealthValueText(int current, int max)
{
    if (Ui::UILabel* label = healthValue.Resolve(*this))
        label->SetText(std::to_string(current) + "/" + std::to_string(max));
}

void BossHealthBar::SetName(const std::string& name)
{
    if (Ui::UILabel* label = nameLabel.Resolve(*this))
        label->SetText(Ui::Markup::Escape(name));
}

void BossHealthBar::ShakeHealthBar()
{
    // Starts from and returns to the stored home, not the current position, so a shake that
    // interrupts another does not drift.
    Ui::TweenPosition* shake = Ui::TweenPosition::Begin(GetGameObject(), 0.5f, positionVec3);
    if (!shake)
        return;
    shake->SetFrom(positionVec3 + Engine::Vector3(25.0f, 25.0f, 0.0f));
    shake->SetTo(positionVec3);
    shake->SetCurrentValueToStart();
}

// Takes 20 off a maximum of 500 per call: the first gives 480, layer 4 at fill 0.8. LayerOf clamps
// the value once it drops below 0.
void BossHealthBar::TestButton()
{
    if (!goHealthBar.Resolve(*this))
        return;
    ShakeHealthBar();
    testValue -= testDelta;
    UpdateHealthBar(testValue, 500);
}

void BossHealthBar::CastAnimation(float deltaTime)
{
    Ui::UISprite* trailing = forDel.Resolve(*this);
    Ui::UIProgressBar* bar = progress.Resolve(*this);
    if (!trailing || !bar)
        return;
    // Also the case when a hit breaks into the next layer: the bar goes from 0.1 to 0.9, say, and
    // the trailing fill follows upwards at once.
    if (trailing->FillAmount() <= bar->Value()) {
        if (trailing->FillAmount() != bar->Value())
            trailing->SetFillAmount(bar->Value());
    } else
        trailing->SetFillAmount(std::max(bar->Value(), trailing->FillAmount() - c_DrainPerSecond * deltaTime));
}

void BossHealthBar::OnFrame() { CastAnimation(Engine::Time::UnscaledDeltaTime()); }

// ---- BossEncounter
