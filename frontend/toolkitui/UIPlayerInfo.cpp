/*
 * Drives the player bar of the toolkit UI. Each frame copies the role's values into a view,
 * compares them with what was last shown and rewrites just the labels that differ. The fight score
 * takes another path: an event sets a target, and the frame update then moves the shown number
 * towards it one point at a time. Showing the bar sets the score directly, and hiding it stops the
 * count. The buttons and the level-up event open other windows through UIManager.
 */
#include "frontend/toolkitui/UIPlayerInfo.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/toolkitui/GamePokeyButtonEvent.h"
#include "frontend/toolkitui/PlayerInfoBar.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// Takes a null label, so callers can pass an optional widget's Resolve result straight in.
void SetLabel(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

using PlayerInfoBar::RoleFightScore;

}

// Copies the authored values and widget references. Members left out, such as m_Shown, m_Counting
// and m_FightSubscribed, start from their own initialisers, so a copy doesn't inherit what the
// source has already displayed or subscribed. A new widget field must be added here as well as in
// WidgetPaths.
UIPlayerInfo::UIPlayerInfo(const UIPlayerInfo& other)
    : WindowBase(other)
    , experienceBarBegin(other.experienceBarBegin)
    , experienceBarRate(other.experienceBarRate)
    , level(other.level)
    , NickName(other.NickName)
    , MainCity(other.MainCity)
    , FightingValue(other.FightingValue)
    , lblStamina(other.lblStamina)
    , lblVagor(other.lblVagor)
    , lblMoney(other.lblMoney)
    , lblDiamond(other.lblDiamond)
    , lblVip(other.lblVip)
    , portrait(other.portrait)
    , portraitButton(other.portraitButton)
    , progressBar(other.progressBar)
    , progressBar02(other.progressBar02)
    , pointing(other.pointing)
    , btnOption(other.btnOption)
    , btnBuyStamina(other.btnBuyStamina)
    , btnBuyCoin(other.btnBuyCoin)
    , btnBuyDiamond(other.btnBuyDiamond)
{ }

std::span<const WidgetPath> UIPlayerInfo::WidgetPaths() const
{
    // The path "portrait" appears twice because one object supplies both the sprite and the
    // button. All entries are optional, so each use has to cope with a null widget.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&UIPlayerInfo::level>("level", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::NickName>("NickName", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::MainCity>("MainCity", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::FightingValue>("FightingValue", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::lblStamina>("lblStamina", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::lblVagor>("lblVagor", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::lblMoney>("lblMoney", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::lblDiamond>("lblDiamond", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::lblVip>("lblVip", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::portrait>("portrait", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::portraitButton>("portrait", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::progressBar>("progressBar", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::progressBar02>("progressBar/progressBar02", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::pointing>("pointing", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::btnOption>("btnOption", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::btnBuyStamina>("lblStamina/btnBuy", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::btnBuyCoin>("lblMoney/btnBuy", WidgetNeed::Optional),
        Widget<&UIPlayerInfo::btnBuyDiamond>("lblDiamond/btnBuy", WidgetNeed::Optional),
    };
    return s_Widgets;
}

void UIPlayerInfo::ReadWindowFields(Engine::FieldReader& fields)
{
    fields.Read("experienceBarBegin", experienceBarBegin);
    fields.Read("experienceBarRate", experienceBarRate);
}

// Hooks a button to a member function, run inside Guarded under the site name; a missing button is
// skipped. The pointer in site is kept by the handler, so it must outlive the button, as the
// string literals passed in OnInit do.
void UIPlayerInfo::Bind(Ui::WidgetRef<Ui::UIButton>& button, const char* site, void (UIPlayerInfo::*action)())
{
    if (Ui::UIButton* widget = button.Resolve(*this))
        widget->onClick.Add([this, site, action] { Guarded(site, [this, action] { (this->*action)(); }); });
}

void UIPlayerInfo::OnInit()
{
    Subscribe(GfxTopics::ShowPointingTeamNotice, [this](bool show) { TeamNotice(show); });
    Subscribe(GfxTopics::GeUserLevelup, [this](std::int32_t newLevel) { UserLevelUP(newLevel); });
    Bind(portraitButton, "OnPortraitClick", &UIPlayerInfo::OnPortraitClick);
    Bind(btnOption, "ButtonShowOption", &UIPlayerInfo::ButtonShowOption);
    Bind(btnBuyStamina, "OnBuyStamina", &UIPlayerInfo::OnBuyStamina);
    Bind(btnBuyCoin, "OnBuyCoin", &UIPlayerInfo::OnBuyCoin);
    Bind(btnBuyDiamond, "OnBuyDiamond", &UIPlayerInfo::OnBuyDiamond);
    SubscribeFightValue();
}

void UIPlayerInfo::SubscribeFightValue()
{
    SubscribeWhileShown(GfxTopics::GeUiFightvaluechange, [this] { UpdateFightValue(); });
    // Keeps OnShow from adding a second subscription when the bar is shown for the first time
    // after OnInit.
    m_FightSubscribed = true;
}

void UIPlayerInfo::OnShow()
{
    // The count follows the bar's showing; after a "ge_ui_unsubscribe" a
    // bar shown again listens again.
    if (!m_FightSubscribed)
        SubscribeFightValue();
    int score = 0;
    // Without a score the label and the counting start value stay as they were.
    if (!RoleFightScore(score))
        return;
    SetFighting(score);
    // The score appears without counting, and the next change counts on from here.
    oldFightValue = score;
}

// The number may stop partway; the next OnShow replaces it with the current score.
void UIPlayerInfo::OnHide() { m_Counting = false; }

void UIPlayerInfo::OnUnsubscribe() { m_FightSubscribed = false; }

void UIPlayerInfo::OnFrame()
{
    // The role is read only inside the callback; widgets are updated afterwards from this copy.
    RoleView view;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        PlayerInfoBar::ReadCounts(role, view);
        view.Diamond = role.m_BindDiamond;
        view.HeroId = role.m_HeroId;
        // Compared in place: an unchanged name copies nothing.
        if (role.m_Nickname != m_ShownNickname) {
            m_ShownNickname = role.m_Nickname;
            view.NicknameChanged = true;
        }
    });
    if (hasRole) {
        if (view.NicknameChanged)
            SetNickname(m_ShownNickname);
        // Must come before ShowCounts, which overwrites m_Shown and would hide a change of level
        // or experience.
        if (!m_HasShownCounts || view.Level != m_Shown.Level || view.Exp != m_Shown.Exp)
            UpdateEx(view.Level, view.Exp);
        SetPlayerLevel(view.Level);
        ShowCounts(view);
        if (!m_IsInitialized) {
            // Tried again each frame until the hero has a config row; after that the portrait
            // isn't set here again.
            if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(view.HeroId)) {
                m_IsInitialized = true;
                SetPortrait(hero->m_Portrait);
                SetNickname(m_ShownNickname);
            }
        }
    }
    if (!m_Counting)
        return;
    m_StepTime += Engine::Time::DeltaTime();
    // A small allowance, so that frames of exactly 0.01 s step once each.
    constexpr float c_Allowance = 1e-5f;
    // Long frames catch up and the remainder is carried over: with a 0.01 s step, 0.033 s makes
    // three steps and leaves 0.003 s. The allowance can leave the remainder slightly negative,
    // which the next frame makes up. The m_Counting test ends the loop once the target is reached.
    while (m_Counting && m_StepTime + c_Allowance >= c_FightStepSeconds) {
        m_StepTime -= c_FightStepSeconds;
        StepFightValue();
    }
}

void UIPlayerInfo::ShowCounts(const RoleView& role)
{
    // The first call writes every label, since m_Shown holds nothing displayed yet.
    const bool all = !m_HasShownCounts;
    if (all || role.Stamina != m_Shown.Stamina || role.StaminaMax != m_Shown.StaminaMax)
        SetLabel(lblStamina.Resolve(*this), std::to_string(role.Stamina) + "/" + std::to_string(role.StaminaMax));
    if (all || role.Money != m_Shown.Money)
        SetLabel(lblVagor.Resolve(*this), std::to_string(role.Money));
    if (all || role.Gold != m_Shown.Gold)
        SetLabel(lblMoney.Resolve(*this), std::to_string(role.Gold));
    if (all || role.Diamond != m_Shown.Diamond)
        SetLabel(lblDiamond.Resolve(*this), std::to_string(role.Diamond));
    if (all || role.Vip != m_Shown.Vip)
        SetLabel(lblVip.Resolve(*this), std::to_string(role.Vip));
    // Stores the whole view, including the Level and Exp that OnFrame compares on the next frame.
    m_Shown = role;
    m_HasShownCounts = true;
}

// Escaped so that markup typed in a name shows as plain text.
void UIPlayerInfo::SetNickname(const std::string& name) { SetLabel(NickName.Resolve(*this), Ui::Markup::Escape(name)); }

void UIPlayerInfo::SetCityName(const std::string& name) { SetLabel(MainCity.Resolve(*this), name); }

void UIPlayerInfo::SetPortrait(const std::string& spriteName)
{
    PlayerInfoBar::SetPortrait(portrait.Resolve(*this), portraitButton.Resolve(*this), spriteName);
}

void UIPlayerInfo::SetPlayerLevel(int newLevel)
{
    // OnFrame calls this every frame, so an unchanged level must return before a string is built.
    if (newLevel == preLevel)
        return;
    preLevel = newLevel;
    SetLabel(level.Resolve(*this), "Lv." + std::to_string(newLevel));
}

void UIPlayerInfo::SetFighting(int value)
{
    if (value == preFighting)
        return;
    preFighting = value;
    SetLabel(FightingValue.Resolve(*this), std::to_string(value));
}

void UIPlayerInfo::UpdateEx(int playerLevel, int exp)
{
    int previous = 0;
    int span = 0;
    PlayerInfoBar::LevelExp(playerLevel, previous, span);
    // Avoids dividing by zero; the bar keeps its last value.
    if (span == 0)
        return;
    // With previous 1000, span 500 and exp 1200 the fraction is 0.4.
    const float fraction = static_cast<float>(exp - previous) / static_cast<float>(span);
    if (Ui::UIProgressBar* bar = progressBar.Resolve(*this))
        bar->SetValue(fraction);
    // Maps the fraction onto the authored part of the sprite, ignoring the signs of both values:
    // begin 0.1 and rate 0.8 turn 0.4 into 0.42.
    if (Ui::UISprite* fill = progressBar02.Resolve(*this))
        fill->SetFillAmount(std::fabs(experienceBarBegin) + std::fabs(experienceBarRate) * fraction);
}

void UIPlayerInfo::UpdateFightValue()
{
    int target = 0;
    if (!RoleFightScore(target))
        return;
    // An event during a count only moves the target, so the running count turns towards it and no
    // second one starts.
    m_FightTarget = target;
    if (m_Counting)
        return;
    m_Counting = true;
    m_StepTime = 0.0f;
    // The first step is at once; the next ones follow every 0.01 s.
    StepFightValue();
}

// Moves one point per call in either direction. From 100 to 103 it shows 101 at once, then 102 and
// 103 in the next two steps, so a large change takes proportionally longer.
void UIPlayerInfo::StepFightValue()
{
    if (oldFightValue < m_FightTarget)
        ++oldFightValue;
    else if (oldFightValue > m_FightTarget)
        --oldFightValue;
    // Tested after the move, so the step that reaches the target also ends the count, as does one
    // that starts on it.
    if (oldFightValue == m_FightTarget)
        m_Counting = false;
    SetFighting(oldFightValue);
}

void UIPlayerInfo::UserLevelUP(int /*level*/)
{
    UIManager& windows = UIManager::Instance();
    // Another level gained while the window is up changes nothing here.
    if (windows.IsWindowVisible("LevelUp"))
        return;
    if (windows.IsWindowVisible("GameTask"))
        windows.HideWindowByName("GameTask");
    windows.ShowWindowByName("LevelUp");
}

void UIPlayerInfo::TeamNotice(bool show)
{
    // Recorded even when the marker widget is missing.
    hasNotice = show;
    if (Engine::Transform* marker = pointing.Resolve(*this))
        marker->GetGameObject().SetActive(show);
}

void UIPlayerInfo::OnPortraitClick() { UIManager::Instance().ShowWindowByName("GamePokey"); }

void UIPlayerInfo::ButtonShowOption()
{
    // A static shared with the window's code, so the page is chosen before the window is shown.
    // OnPortraitClick opens the same window and leaves the page as last set.
    GamePokeyButtonEvent::type = GamePokeyPage::roleInfo;
    UIManager::Instance().ShowWindowByName("GamePokey");
}

// The buy buttons differ only in the name they pass, which must match a row of the window table.
void UIPlayerInfo::OnBuyStamina() { UIManager::Instance().ShowWindowByName("TiliBuy"); }

void UIPlayerInfo::OnBuyCoin() { UIManager::Instance().ShowWindowByName("GoldBuy"); }

void UIPlayerInfo::OnBuyDiamond() { UIManager::Instance().ShowWindowByName("NewRechargeUI"); }
