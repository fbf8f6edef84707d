#pragma once
// The older skill panel's smaller parts:
//   UISkillInfo       the info page: the player's vigor (the shown value rises
//                     by one every 6 s), the level-up button's look for the
//                     selected slot, and the unlock, upgrade and lift
//                     requests of the selected skill;
//   UISkillIntroduce  the introduction list under it;
//   UISkillPoint      a strip of five skill slots;
//   UISkillTitle      the title bar: level, name, portrait, coins,
//                     diamonds, the close button (which saves the preset)
//                     and the coin purchase.
// They read the role inside LobbyClient::ReadRole.  Main thread.

#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/skills/SkillRecord.h"

namespace Engine {
class ObjectTemplate;
}
class UISkillSlot;

enum class UISkillState : int { Unlock = 0, CanLock = 1, CanLevelUp = 2 };

class UISkillInfo : public Engine::Component {
public:
    static constexpr float c_SecondPerVigorPlus = 6.0f;
    static constexpr int c_ActionText = 404;
    static constexpr const char* c_EffectPath = "UI_Fx/7_FX_UI_ShengJi_01";
    using OnVigorChange = std::function<void(int)>;

    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    int SkillId() const { return m_SkillId; }
    void SetSkillId(int skillId) { m_SkillId = skillId; }
    UISkillState SkillState() const { return m_SkillState; }
    void SetSkillState(UISkillState state) { m_SkillState = state; }
    const std::optional<Skills::SkillRecord>& BoundSkill() const { return m_SkillInfo; }
    int PlayerVigor() const { return m_PlayerVigor; }
    bool HasEffect() const { return effect != nullptr; }

    void SetPlayerVigor(int currentVigor);
    void SetActionState(bool isUnlock);
    void SetSkillInfo(int skillId);
    void SetSkillPanelInfo(int) { }
    void SetSkillLevelUpInfo(int, bool) { }
    void SetLiftSkillInfo(int) { }
    void OnLevelUpButtonClick();
    void OnLiftSkillButtonClick();

    Ui::WidgetRef<Ui::UIProgressBar> vigorBar;
    Ui::WidgetRef<Ui::UILabel> vigorLabel;
    Ui::WidgetRef<Ui::UIButton> levelUpButton;
    Ui::WidgetRef<Ui::UIButton> liftButton;
    Ui::WidgetRef<Ui::UISprite> levelUpSprite;
    Ui::WidgetRef<Ui::UILabel> LevelUpActionText0;
    Ui::WidgetRef<Ui::UILabel> LevelUpActionText1;
    Engine::Color AshColor = Engine::Color(0.5f, 0.5f, 0.5f, 1.0f);
    Engine::Color LightColor = Engine::Color::White();
    OnVigorChange onVigorChange;

private:
    int m_SkillId = -1;
    std::optional<Skills::SkillRecord> m_SkillInfo;
    UISkillState m_SkillState = UISkillState::Unlock;
    int m_PlayerVigor = 0;
    float m_PlayerVigorPlus = 0.0f;
    std::shared_ptr<Engine::ObjectTemplate> effect;
};

class UISkillIntroduce : public Engine::Component {
public:
    void SetSkillIntroduce(int) { }
};

class UISkillPoint : public Engine::Component {
public:
    static constexpr int c_SkillPointNum = 5;
    void SetSkillPoint(int) { }
};

class UISkillTitle : public Engine::Component {
public:
    void ReadFields(Engine::FieldReader& fields) override;
    static void DeclareMethods(Engine::MethodTable& methods);
    void OnStart() override;

    void SetLevel(int level);
    void SetMoneyCoin(int amount);
    void SetDiamond(int amount);
    void OnHideButtonClick();
    void HideSelf();
    void OnBuyCoinClick();

    Ui::WidgetRef<Ui::UILabel> lblLevel;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UILabel> lblName;
    Ui::WidgetRef<Ui::UISprite> spPortrait;
    Ui::WidgetRef<Ui::UIButton> closeButton;
    Ui::WidgetRef<Ui::UIButton> buyCoinButton;
};
