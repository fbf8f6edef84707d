#pragma once
// The player info bar of the toolkit front-end: portrait, nickname, level
// with its experience bar, fight value, stamina and the currencies of the
// current role, and the buttons that open the bag and the purchase windows.
// Each frame it reads the role inside LobbyClient::ReadRole and writes only
// the labels whose value changed.  A "ge_ui_fightvaluechange" counts the
// shown fight value towards the role's score one step per 0.01 s; one count
// runs at a time, and a change during a count carries it on from the value
// shown to the newer target.  Main thread.
//
// Template fields: "experienceBarBegin" (0), "experienceBarRate" (1).

#include <span>
#include <string>

#include "Platform/Engine/Core/Transform.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIProgressBar.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/toolkitui/PlayerInfoBar.h"
#include "frontend/windows/WindowBase.h"

class UIPlayerInfo : public WindowBase {
public:
    static constexpr float c_FightStepSeconds = 0.01f;

    UIPlayerInfo()
        : WindowBase(WindowFamily::Toolkit)
    { }
    // A copy keeps the widgets and the template's fields; what it has shown
    // is its own.
    UIPlayerInfo(const UIPlayerInfo& other);

    std::span<const WidgetPath> WidgetPaths() const override;

    void SetNickname(const std::string& name);
    void SetCityName(const std::string& name);
    void SetPortrait(const std::string& spriteName);
    void SetPlayerLevel(int level);
    void SetFighting(int value);
    void UpdateEx(int level, int exp);
    void UpdateFightValue();
    void UserLevelUP(int level);
    void TeamNotice(bool show);

    void OnPortraitClick();
    void ButtonShowOption();
    void OnBuyStamina();
    void OnBuyCoin();
    void OnBuyDiamond();

    int ShownFightValue() const { return oldFightValue; }
    bool IsCounting() const { return m_Counting; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool HasNotice() const { return hasNotice; }

    float experienceBarBegin = 0.0f;
    float experienceBarRate = 1.0f;

    Ui::WidgetRef<Ui::UILabel> level;
    Ui::WidgetRef<Ui::UILabel> NickName;
    Ui::WidgetRef<Ui::UILabel> MainCity;
    Ui::WidgetRef<Ui::UILabel> FightingValue;
    Ui::WidgetRef<Ui::UILabel> lblStamina;
    Ui::WidgetRef<Ui::UILabel> lblVagor;
    Ui::WidgetRef<Ui::UILabel> lblMoney;
    Ui::WidgetRef<Ui::UILabel> lblDiamond;
    Ui::WidgetRef<Ui::UILabel> lblVip;
    Ui::WidgetRef<Ui::UISprite> portrait;
    Ui::WidgetRef<Ui::UIButton> portraitButton;
    Ui::WidgetRef<Ui::UIProgressBar> progressBar;
    Ui::WidgetRef<Ui::UISprite> progressBar02;
    Ui::WidgetRef<Engine::Transform> pointing;
    Ui::WidgetRef<Ui::UIButton> btnOption;
    Ui::WidgetRef<Ui::UIButton> btnBuyStamina;
    Ui::WidgetRef<Ui::UIButton> btnBuyCoin;
    Ui::WidgetRef<Ui::UIButton> btnBuyDiamond;

protected:
    void OnInit() override;
    void OnShow() override;
    void OnHide() override;
    void OnFrame() override;
    void OnUnsubscribe() override;
    void ReadWindowFields(Engine::FieldReader& fields) override;

private:
    void SubscribeFightValue();
    // What the frame copies out of the role.
    struct RoleView : PlayerInfoBar::Counts {
        int Diamond = 0;
        int HeroId = 0;
        bool NicknameChanged = false;
    };
    void Bind(Ui::WidgetRef<Ui::UIButton>& button, const char* site, void (UIPlayerInfo::*action)());
    void ShowCounts(const RoleView& role);
    void StepFightValue();

    int preLevel = -1;
    int preFighting = -1;
    bool m_IsInitialized = false;
    int oldFightValue = 0;
    bool hasNotice = false;
    bool m_FightSubscribed = false;
    // The running count: its target and the time since its last step.
    bool m_Counting = false;
    int m_FightTarget = 0;
    float m_StepTime = 0.0f;
    // What the labels show now, so that an unchanged frame writes nothing.
    std::string m_ShownNickname;
    bool m_HasShownCounts = false;
    RoleView m_Shown;
};
