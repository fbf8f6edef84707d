/*
 * Turns one battle result event into a filled result panel. OnInit subscribes to the event and
 * binds the button; PvpResult then switches the joystick off, opens the window and writes the
 * labels from the event and the player's own role. PvpResult and OnHide share m_JoyStickOff, which
 * records whether this panel has a joystick to give back. ReturnMainCity closes the panel and asks
 * the logic side for the main city.
 */
#include "frontend/pvp/MarsVictory.h"

#include <optional>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/PlayerConfigProvider.h"
#include "Common/Foundation/TimeUtility.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/UIMarkup.h"
#include "frontend/input/JoyStickInputProvider.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

// A label that did not resolve is skipped, so PvpResult can pass each one unchecked.
void SetText(Ui::UILabel* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

void SetPortrait(Ui::UISprite* sprite, int heroId)
{
    if (!sprite)
        return;
    // A hero id with no row keeps the portrait the sprite already has.
    if (const Data_PlayerConfig* hero = PlayerConfigProvider::Instance().GetPlayerConfigById(heroId))
        sprite->SetSpriteName(hero->m_Portrait);
}

void SetShown(Ui::UISprite* sprite, bool shown)
{
    // Switches the whole game object, so anything below the sprite goes with it.
    if (sprite)
        sprite->GetGameObject().SetActive(shown);
}

}

std::span<const WidgetPath> MarsVictory::WidgetPaths() const
{
    using W = MarsVictory;
    // All widgets are optional: a layout without one still shows the rest.
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::win>("go_mainRect/sp_win", O, "win"),
        Widget<&W::lose>("go_mainRect/sp_lose", O, "lose"),
        Widget<&W::lblNameMe>("sp_headMeBottom/lb_nameMe", O),
        Widget<&W::spHeadMe>("sp_headMeBottom/sp_headMe", O),
        Widget<&W::spHeadYou>("sp_headYouBottom/sp_headYou", O),
        // The opponent's name label bears the player's label name.
        Widget<&W::lblNameYou>("sp_headYouBottom/lb_nameMe", O),
        Widget<&W::lblScoreMe>("go_mainRect/go_jifen/lb_jifenMe", O),
        Widget<&W::lblScoreMeChange>("go_mainRect/go_jifen/lb_jifenMeJia", O),
        Widget<&W::lblScoreYou>("go_mainRect/go_jifen/lb_jifenYou", O),
        Widget<&W::lblScoreYouChange>("go_mainRect/go_jifen/lb_jifenYouJia", O),
        Widget<&W::lblHurtMe>("go_mainRect/go_hurt/lb_hurtMe", O),
        Widget<&W::lblHurtYou>("go_mainRect/go_hurt/lb_hurtYou", O),
        Widget<&W::lblComboMe>("go_mainRect/go_lianji/lb_lianjiMe", O),
        Widget<&W::lblComboYou>("go_mainRect/go_lianji/lb_lianjiYou", O),
        Widget<&W::btnReturn>("btn_return", O, "btnReturn"),
    };
    return s_Widgets;
}

void MarsVictory::DeclareMethods(Engine::MethodTable& methods)
{
    // The one method of this window that can be called by name through the table.
    methods.Add("ReturnMainCity", &MarsVictory::ReturnMainCity);
}

std::string MarsVictory::ChangeText(std::int32_t oldScore, std::int32_t newScore)
{
    // Widened to 64 bits before subtracting, since two 32-bit scores can differ by more than 32
    // bits hold. From 1500 to 1532 gives "+32", from 1500 to 1485 gives "-15", and no change gives
    // "+0".
    const long long change = static_cast<long long>(newScore) - oldScore;
    return change >= 0 ? "+" + std::to_string(change) : std::to_string(change);
}

void MarsVictory::OnInit()
{
    // The event carries ten numbers in a row, which the compiler can't tell apart; their order
    // here has to match both the publisher and PvpResult.
    Subscribe(GfxTopics::GePvpResult,
              [this](std::int32_t result, std::int32_t enemyheroid, std::int32_t oldelo, std::int32_t elo,
                     std::int32_t enemyoldelo, std::int32_t enemyelo, std::int32_t damage, std::int32_t enemydamage,
                     std::int32_t maxhitcount, std::int32_t enemyhitcount, const std::string& enemynickname) {
                  PvpResult(result, enemyheroid, oldelo, elo, enemyoldelo, enemyelo, damage, enemydamage, maxhitcount,
                            enemyhitcount, enemynickname);
              });
    // The click runs through Guarded under the method's name.
    if (Ui::UIButton* button = btnReturn.Resolve(*this))
        button->onClick.Add([this] { Guarded("ReturnMainCity", [this] { ReturnMainCity(); }); });
}

void MarsVictory::PvpResult(std::int32_t result, std::int32_t enemyheroid, std::int32_t oldelo, std::int32_t elo,
                            std::int32_t enemyoldelo, std::int32_t enemyelo, std::int32_t damage,
                            std::int32_t enemydamage, std::int32_t maxhitcount, std::int32_t enemyhitcount,
                            const std::string& enemynickname)
{
    // The flag is set only if the joystick was on, so a joystick that was already off is not
    // turned on later. A second result before the panel hides finds it off and leaves the flag
    // set.
    if (JoyStickInputProvider::JoyStickEnable()) {
        JoyStickInputProvider::SetJoyStickEnable(false);
        m_JoyStickOff = true;
    }
    UIManager::Instance().ShowWindowByName(c_WindowName);
    Ui::UISprite* winSprite = win.Resolve(*this);
    Ui::UISprite* loseSprite = lose.Resolve(*this);
    // Result 0 is a victory, anything else a defeat. The banners change only if the one to be
    // shown exists; with result 1 and no defeat sprite, both stay as they were.
    if (result != 0 && loseSprite) {
        SetShown(winSprite, false);
        SetShown(loseSprite, true);
    } else if (result == 0 && winSprite) {
        SetShown(winSprite, true);
        SetShown(loseSprite, false);
    }
    std::optional<std::string> nick;
    int heroId = 0;
    // The return value is not needed: nick stays empty if the callback did not run, and the
    // player's own name and portrait are then left alone.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        nick = role.m_Nickname;
        heroId = role.m_HeroId;
    });
    if (nick) {
        SetText(lblNameMe.Resolve(*this), Ui::Markup::Escape(*nick));
        SetPortrait(spHeadMe.Resolve(*this), heroId);
    }
    // The opponent's data comes with the event, so it is filled in even without a role.
    SetPortrait(spHeadYou.Resolve(*this), enemyheroid);
    // Escaped like the player's own name, so markup in a nickname shows as plain text.
    SetText(lblNameYou.Resolve(*this), Ui::Markup::Escape(enemynickname));
    // The score labels show the values from before the battle; the new scores appear only as
    // changes. With oldelo 1500 and elo 1532 the panel reads "1500" and "+32".
    SetText(lblScoreMe.Resolve(*this), std::to_string(oldelo));
    SetText(lblScoreYou.Resolve(*this), std::to_string(enemyoldelo));
    SetText(lblScoreMeChange.Resolve(*this), ChangeText(oldelo, elo));
    SetText(lblScoreYouChange.Resolve(*this), ChangeText(enemyoldelo, enemyelo));
    SetText(lblHurtMe.Resolve(*this), std::to_string(damage));
    SetText(lblHurtYou.Resolve(*this), std::to_string(enemydamage));
    SetText(lblComboMe.Resolve(*this), std::to_string(maxhitcount));
    SetText(lblComboYou.Resolve(*this), std::to_string(enemyhitcount));
}

void MarsVictory::OnHide()
{
    // Hiding the panel when no result had turned the joystick off changes nothing.
    if (!m_JoyStickOff)
        return;
    // Cleared so that a second hide does not enable the joystick again.
    m_JoyStickOff = false;
    JoyStickInputProvider::SetJoyStickEnable(true);
}

void MarsVictory::ReturnMainCity()
{
    // Hiding the window brings OnHide, which gives the joystick back.
    UIManager::Instance().HideWindowByName(c_WindowName);
    LogicSystem::PublishLogicEvent(LogicTopics::GeReturnMaincity);
}

// ---- UIPvpDelay
