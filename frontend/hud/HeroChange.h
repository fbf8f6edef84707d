#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "GfxLogicBridge/RobotLogicSystem.h"
#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Math/Vector3.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

namespace Engine {
class MethodTable;
}
namespace Ui {
class UITweener;
}

// The switch of the selected hero among three, with the swap of its two
// portraits "Qiangshou" and "SwordMan" (fading and sliding over 0.3 s).  A
// click selects the next hero (1, 2, 3, 1) and exchanges the hero panel: a
// new panel from "UI/HeroPanel" beside the switch, with the selected hero's
// portrait, fades in and rises from 200 below its place while the panel a
// switch made before ("HeroPanel(Clone)" among the switch's siblings) fades
// out, sinks 100 and shrinks.  The switch takes no clicks from the click on
// until the end of the panels' shrink and grow, which destroys the old
// panel; when no panel could be made, until the end of its portrait swap.
// The HUD has one skill bar and no template for another, so the switch
// exchanges none; SetSkillBarTween is the bars' part of an exchange.
// Main thread.
class HeroChange final : public WindowBase {
public:
    static constexpr float c_Duration = 0.3f;
    static constexpr const char* c_PanelTemplate = "UI/HeroPanel";

    HeroChange()
        : WindowBase(WindowFamily::Hud)
    { }
    HeroChange(const HeroChange& other)
        : WindowBase(other)
        , m_HeroPortraitId(other.m_HeroPortraitId)
    { }

    static void DeclareMethods(Engine::MethodTable& methods);
    std::span<const WidgetPath> WidgetPaths() const override;

    void OnClick();
    void ChangeHeroPanel();
    void ChangePortrait();
    void SetPortaitTween(Engine::GameObject* oldPortrait, Engine::GameObject* newPortait);
    // The panels' tweens, 0.3 s: the new one fades in, rises from 200 below
    // the resting place and keeps its scale; the old one fades out, sinks
    // 100 and shrinks to (0.1, 0.1, 1).  The old one is destroyed when the
    // scale tweens end.
    void SetHeroPanelTween(Engine::GameObject* oldHeroPanel, Engine::GameObject* newHeroPanel);
    // The bars' tweens, 0.3 s: the new one fades in and slides in from 100
    // to the right of the resting place; the old one fades out and slides
    // 200 to the left.  The old one is destroyed at the end of a panel switch.
    void SetSkillBarTween(Engine::GameObject* oldSkillBar, Engine::GameObject* newSkillBar);
    // Each replaces the tween of its kind on father with one that plays at
    // once; nothing without father.  The scale tween's end finishes the
    // switch (OnOldTweenFinished).
    void AddTweenAlpha(Engine::GameObject* father, float from, float to, float duration);
    void AddTweenPos(Engine::GameObject* father, const Engine::Vector3& from, const Engine::Vector3& to,
                     float duration);
    void AddTweenScale(Engine::GameObject* father, const Engine::Vector3& from, const Engine::Vector3& to,
                       float duration);
    void OnOldTweenFinished();
    // The panel a switch made, among the switch's siblings; null when none.
    Engine::GameObject* GetHeroPanelById() const;
    // The hero's portrait (m_HeroPortraitId[hero - 1]) on the panel's
    // "HeroPortrait" sprite.
    void SetPortrait(Engine::GameObject& panel) const;

    static constexpr const char* c_PanelName = "HeroPanel(Clone)";

    int HeroId() const { return m_HeroId; }
    bool IsOldPortraitShow() const { return m_IsOldPortraitShow; }
    void SetPortraitTable(std::vector<int> ids) { m_HeroPortraitId = std::move(ids); }
    // Whether the collider takes clicks.
    bool Enabled() const;

    Ui::WidgetRef<Ui::UISprite> qiangshou;
    Ui::WidgetRef<Ui::UISprite> swordMan;

protected:
    void OnInit() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SetColliderEnabled(bool enabled);
    // The tween's end calls OnOldTweenFinished (once, while this lives).
    void FinishSwitchWhenDone(Ui::UITweener& tween);

    int m_HeroId = 1;
    bool m_IsOldPortraitShow = true;
    std::vector<int> m_HeroPortraitId{1, 2, 1};
    // Never recorded: the panels and bars rest at zero.
    Engine::Vector3 m_HeroPanelOriginalPos = Engine::Vector3::Zero();
    Engine::Vector3 m_SkillBarOriginalPos = Engine::Vector3::Zero();
    Engine::ObjectRef<Engine::GameObject> m_OldPanel;
    Engine::ObjectRef<Engine::GameObject> m_OldSkillBar;
    // A scale tween runs: its end, not the portrait swap's, gives the
    // switch its clicks back.
    bool m_PanelSwitching = false;
};
