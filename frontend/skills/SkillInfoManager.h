#pragma once
// The skill info pop-up ("SkillInfoUI"): one skill's kind and level, and one
// of two button bars, the second offering the level-up.  A list cell fills it
// (InitSkillInfo, SetCanUpgrade) and shows it; the level-up button hands the
// skill to the level-up window, which sends the request.  Beside it the card
// filling that the level-up window's cards share, and the close button.
// Main thread.

#include <optional>
#include <span>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/TweenPosition.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"
#include "frontend/windows/WindowBase.h"

namespace Skills {

inline constexpr int c_LevelText = 360;
inline constexpr int c_RageTypeText = 381;
inline constexpr int c_NormalTypeText = 382;

// Fills a skill card: the icon holder of its kind shown (the rage holder for
// kEx) and painted, the type text appended to the emptied type label, the
// level as "<level><text 360>".  Skills never listed keep the holders as they
// are and an empty type.
void FillSkillCard(Ui::UISprite* skillIcon, Ui::UISprite* rageIcon, Ui::UILabel* type, Ui::UILabel* level,
                   const SkillRecord& skill);

}

class SkillInfoManager : public WindowBase {
public:
    static constexpr const char* c_WindowName = "SkillInfoUI";
    // The guides whose end stops the level-up guide on showing.
    static constexpr int c_LevelUpClickGuide = 18;
    static constexpr int c_UnionHintGuide = 68;
    static constexpr float c_HideDelay = 2.0f;

    SkillInfoManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    SkillInfoManager(const SkillInfoManager& other)
        : WindowBase(other)
        , skillIcon(other.skillIcon)
        , skillRageIcon(other.skillRageIcon)
        , name(other.name)
        , type(other.type)
        , level(other.level)
        , info(other.info)
        , effect(other.effect)
        , oneButton(other.oneButton)
        , twoButton(other.twoButton)
        , SkillUnionPanel(other.SkillUnionPanel)
        , UnionLabel(other.UnionLabel)
        , levelUpButton(other.levelUpButton)
    { }

    void InitSkillInfo(const Skills::SkillRecord& skill);
    void SetCanUpgrade(bool canUpgrade);
    void OnLevelUpButtonClick();
    void MovePosition();
    const std::optional<Skills::SkillRecord>& ShownSkill() const { return m_Skillinfo; }

    std::span<const WidgetPath> WidgetPaths() const override;
    static void DeclareMethods(Engine::MethodTable& methods);

    Ui::WidgetRef<Ui::UISprite> skillIcon;
    Ui::WidgetRef<Ui::UISprite> skillRageIcon;
    Ui::WidgetRef<Ui::UILabel> name;
    Ui::WidgetRef<Ui::UILabel> type;
    Ui::WidgetRef<Ui::UILabel> level;
    Ui::WidgetRef<Ui::UILabel> info;
    Ui::WidgetRef<Ui::UILabel> effect;
    Ui::WidgetRef<Engine::Transform> oneButton;
    Ui::WidgetRef<Engine::Transform> twoButton;
    Ui::WidgetRef<Engine::Transform> SkillUnionPanel;
    Ui::WidgetRef<Ui::UILabel> UnionLabel;
    Ui::WidgetRef<Ui::UIButton> levelUpButton;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;

private:
    Ui::TweenPosition* Pos();

    std::optional<Skills::SkillRecord> m_Skillinfo;
    Engine::RoutineHandle m_HideRoutine;
};

// The pop-up's close button.
class SkillInfoButtonEvents : public Engine::Component {
public:
    void OnCloseButtonClick();
    static void DeclareMethods(Engine::MethodTable& methods);
};
