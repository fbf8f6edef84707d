#pragma once
// The player info bar that the main-city screen carries: portrait,
// nickname, level with its experience bar, stamina, coins, diamonds, VIP
// level and fight value of the current role, and the three purchase buttons
// (stamina, coins, recharge).  Each frame it reads the role inside
// LobbyClient::ReadRole, copies out the handful of values it shows and
// rewrites only the labels whose value changed; the VIP child is looked up
// once.  "ge_ui_fightvaluechange" counts the shown fight value towards the
// role's score in steps of |target - start| x 0.01 / fightChangeDuration
// (at least 1), one step every 0.01 s; a change during a count shows the
// previous target and counts on from there.  Subscribed while shown.  Main
// thread.
//
// Template fields: "experienceBarBegin" (0), "experienceBarRate" (1),
// "fightChangeDuration" (0.5 s).

#include <cstdint>
#include <span>
#include <string>

#include "Platform/Engine/Core/Object.h"
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/toolkitui/PlayerInfoBar.h"
#include "frontend/windows/WindowBase.h"

class CommonPlayerInfo : public WindowBase {
public:
    static constexpr float c_StepSeconds = 0.01f;
    // Under the bar's object.
    static constexpr const char* c_VipPath = "UIAnchor-TopLeft/top/PlayerInfo-VipIcon/Sprite";

    CommonPlayerInfo()
        : WindowBase(WindowFamily::Toolkit)
    { }
    CommonPlayerInfo(const CommonPlayerInfo& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetPortrait(const std::string& name);
    void UpdateEx(int level, int exp);
    void UpdateFightValue();

    bool IsValueChangeComplete() const { return isValueChangeComplete; }
    int OldFightValue() const { return oldFightValue; }
    // Label writes since the bar was made (what an unchanged frame must not add to).
    std::uint64_t LabelWrites() const { return m_LabelWrites; }

    float experienceBarBegin = 0.0f;
    float experienceBarRate = 1.0f;
    float fightChangeDuration = 0.5f;

    Ui::WidgetRef<Ui::UILabel> level;
    Ui::WidgetRef<Ui::UILabel> NickName;
    Ui::WidgetRef<Ui::UILabel> FightingValue;
    Ui::WidgetRef<Ui::UILabel> lblStamina;
    Ui::WidgetRef<Ui::UILabel> lblVigor;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UISprite> portrait;
    Ui::WidgetRef<Ui::UIButton> portraitButton;
    Ui::WidgetRef<Ui::UISprite> progressBar02;
    Ui::WidgetRef<Ui::UIButton> btnStamina;
    Ui::WidgetRef<Ui::UIButton> btnVigor;
    Ui::WidgetRef<Ui::UIButton> btnMoney;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    // What a frame copies out of the role.
    using RoleView = PlayerInfoBar::Counts;
    void SetPlayerInfo();
    void StartCount();
    void StepCount();
    void FinishCount();
    void ShowFight(int value);
    void Write(Ui::UILabel* label, const std::string& text);
    void Wire(Ui::WidgetRef<Ui::UIButton>& button, const char* window);

    int oldFightValue = 0;
    bool isValueChangeComplete = true;
    // The running count.
    int m_Start = 0;
    int m_Shown = 0;
    int m_Target = 0;
    int m_Step = 1;
    float m_StepTime = 0.0f;
    // What the labels show now; an unchanged value is not written again.
    bool m_HasShown = false;
    RoleView m_View;
    std::string m_Nickname;
    bool m_NicknameShown = false;
    int m_ShownFight = 0;
    bool m_FightShown = false;
    // The VIP child, looked up once at init.
    Engine::ObjectRef<Ui::UILabel> m_VipLabel;
    std::uint64_t m_LabelWrites = 0;
};
