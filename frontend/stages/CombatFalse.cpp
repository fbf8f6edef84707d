/*
 * Runs the defeat window as a small state machine driven by topics, frames and two buttons. Either
 * death topic ends in Died, which starts the count and shows the price of a relive; OnFrame then
 * advances the count while isRun is set. Giving up and asking for a relive both publish
 * GeRequestRelive, with false and true respectively, and OnRoleRelive closes the window on the
 * answer. The pending request is held in m_ReliveRequested, which the hide path also clears.
 */
#include "frontend/stages/CombatFalse.h"

#include <cstdio>
#include <string>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Text/Dict.h"
#include "GameObjects/Partners/ItemDataInfo.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Core/Time.h"
#include "Platform/Ui/Joystick/VirtualJoystick.h"
#include "frontend/hud/PveFightInfo.h"
#include "frontend/stages/StageWindowHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace {

constexpr const char* c_WindowName = "CombatFalse";

// Accepts null because the optional widgets may resolve to nothing in a given layout.
void SetActive(Ui::UIWidget* widget, bool active)
{
    if (widget)
        widget->GetGameObject().SetActive(active);
}

}

std::span<const WidgetPath> CombatFalse::WidgetPaths() const
{
    // Static because the returned span only refers to the array, which must outlive the call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&CombatFalse::timelabel>("Time/Label", WidgetNeed::Required, "timelabel"),
        Widget<&CombatFalse::stoneCount>("FightBack/shiNum", WidgetNeed::Optional, "stoneCount"),
        Widget<&CombatFalse::m_ReliveStoneIcon>("FightBack/StoneIcon", WidgetNeed::Optional, "m_ReliveStoneIcon"),
        Widget<&CombatFalse::m_ReliveStoneNum>("FightBack/StoneNum", WidgetNeed::Optional, "m_ReliveStoneNum"),
        Widget<&CombatFalse::m_DiamondIcon>("FightBack/DiamondIcon", WidgetNeed::Optional, "m_DiamondIcon"),
        Widget<&CombatFalse::m_DiamondNum>("FightBack/DiamondNum", WidgetNeed::Optional, "m_DiamondNum"),
        Widget<&CombatFalse::m_ReLiveButton>("FightBack", WidgetNeed::Required, "m_ReLiveButton"),
        Widget<&CombatFalse::m_GiveUpButton>("GiveUp", WidgetNeed::Optional, "m_GiveUpButton"),
        Widget<&CombatFalse::m_DescLabel>("Desc", WidgetNeed::Optional, "m_DescLabel"),
    };
    return s_Widgets;
}

void CombatFalse::OnInit()
{
    Subscribe(GfxTopics::GeRoleDead, [this] { RoleDead(); });
    Subscribe(GfxTopics::GeOnRoleRelive, [this] { OnRoleRelive(); });
    Subscribe(GfxTopics::GeMpveRoleDead, [this] { MpveRoleDead(); });
    if (Ui::UILabel* label = timelabel.Resolve(*this))
        label->SetText("16:00");
    time = 0.0f;
    if (Ui::UIButton* relive = m_ReLiveButton.Resolve(*this))
        relive->onClick.Add([this] { Guarded("HeroRelive", [this] { HeroRelive(); }); });
    if (Ui::UIButton* giveUp = m_GiveUpButton.Resolve(*this))
        giveUp->onClick.Add([this] { Guarded("GoBack", [this] { GoBack(); }); });
}

void CombatFalse::RoleDead() { Died(false); }

void CombatFalse::MpveRoleDead() { Died(true); }

void CombatFalse::Died(bool mpve)
{
    if (mpve) {
        isInMpve = true;
        // Stays locked until OnFrame sees the count run out and enables it again.
        SetReliveEnabled(false);
        if (Ui::UILabel* desc = m_DescLabel.Resolve(*this))
            desc->SetText(Dict::Get(c_MpveDescText));
        CD = c_MpveCountDown;
    }
    isRun = true;
    UIManager::Instance().ShowWindowByName(c_WindowName);
    LobbyClient::Instance().ReadRole([this](const RoleInfo& role) {
        auto stone = role.Bag().GetItemData(ItemConfigProvider::GetReliveStoneId(), 0);
        // No stack of the item in the bag counts as zero stones.
        const int stones = stone ? stone->ItemNum() : 0;
        // Exactly one price is shown. With 3 stones the stone icon appears beside a "1", the cost,
        // while stoneCount reads 3; with 0 stones the diamond pair appears instead.
        SetDiamondActive(stones < 1);
        SetReliveStoneActive(stones >= 1);
        if (Ui::UILabel* label = stoneCount.Resolve(*this))
            label->SetText(std::to_string(stones));
        if (Ui::UILabel* label = m_ReliveStoneNum.Resolve(*this))
            label->SetText("1");
    });
}

void CombatFalse::ShowRemaining()
{
    // The cast drops the fraction: a length of 16 with 0.5 s counted leaves 15.5 and shows 15
    // seconds. The clamp below keeps an overshoot from showing a negative time.
    const int remaining = static_cast<int>(CD - time);
    const int shown = remaining > 0 ? remaining : 0;
    if (Ui::UILabel* label = timelabel.Resolve(*this))
        label->SetText(TwoDigits(shown / 60) + ":" + TwoDigits(shown % 60));
}

void CombatFalse::OnFrame()
{
    if (!isRun)
        return;
    // Unscaled time keeps the count moving when the game's time scale is slowed or zero.
    time += Engine::Time::UnscaledDeltaTime();
    ShowRemaining();
    // Uses the same truncation as the label, so the count ends when the label reaches zero, with
    // up to a second left: a length of 11 ends once more than 10 s are counted.
    if (static_cast<int>(CD - time) > 0)
        return;
    // Cleared before acting, so the end of the count is handled once and not on every later frame.
    isRun = false;
    if (!isInMpve)
        GoBack();
    else
        SetReliveEnabled(true);
}

void CombatFalse::GoBack()
{
    isRun = false;
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRelive, false);
    UIManager::Instance().HideWindowByName(c_WindowName);
}

void CombatFalse::HeroRelive()
{
    // A second press before the answer would buy a second life: the button
    // stays disabled until the window closes.
    if (m_ReliveRequested)
        return;
    int stones = 0;
    int diamonds = 0;
    // Stones and diamonds are read afresh, since they may have changed since Died filled the
    // labels. If the role can't be read, nothing is requested and no state changes.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            auto stone = role.Bag().GetItemData(ItemConfigProvider::GetReliveStoneId(), 0);
            stones = stone ? stone->ItemNum() : 0;
            diamonds = role.m_Gold;
        }))
        return;
    GfxEventChannel& channel = GfxSystem::Instance().EventChannelForGfx();
    // Refused only when both means fall short: 0 stones with 49 diamonds is refused, while 0
    // stones with 50, or 1 stone with none, goes on. Nothing is deducted here.
    if (stones < 1 && diamonds < c_ReliveDiamonds) {
        channel.Publish(GfxTopics::GeShowDialog, Dict::Get(c_NotPayableText), Dict::Get(c_OkText), std::any(),
                        std::any(), MyAction<std::int32_t>(), false);
        return;
    }
    if (Engine::GameObject* fight = UIManager::Instance().GetWindowGoByName("FightUI"))
        if (PveFightInfo* info = fight->GetComponent<PveFightInfo>())
            info->AboutHeroDead();
    // The count-down starts again from its length while the answer is awaited.
    time = 0.0f;
    // Recorded before the request is published, so that the answer or a hide finds the wait
    // pending.
    m_ReliveRequested = true;
    SetReliveEnabled(false);
    LogicSystem::PublishLogicEvent(LogicTopics::GeRequestRelive, true);
    channel.Publish(GfxTopics::GeUiConnectHint, true, true);
}

// Clears the wait before hiding, so EndReliveWait, called from OnHide, finds nothing left to do.
// The hint is withdrawn even when no request was pending here.
void CombatFalse::OnRoleRelive()
{
    if (m_ReliveRequested) {
        m_ReliveRequested = false;
        SetReliveEnabled(true);
    }
    UIManager::Instance().HideWindowByName(c_WindowName);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, false);
}

void CombatFalse::OnShow()
{
    // Only controls that are active are put away and remembered, so hiding the window won't switch
    // on controls that were already off. A repeated showing keeps the earlier reference.
    if (Ui::VirtualJoystick* controls = Ui::VirtualJoystick::Current();
        controls && controls->GetGameObject().ActiveSelf()) {
        m_HiddenControls = &controls->GetGameObject();
        controls->GetGameObject().SetActive(false);
    }
}

void CombatFalse::OnHide()
{
    EndReliveWait();
    if (Engine::GameObject* controls = m_HiddenControls.Get())
        controls->SetActive(true);
    // Forgotten after use, so a later hide doesn't reactivate controls that this window did not
    // put away again.
    m_HiddenControls = nullptr;
}

void CombatFalse::EndReliveWait()
{
    if (!m_ReliveRequested)
        return;
    m_ReliveRequested = false;
    // Closed before the answer (given up): the waiting hint goes with it, and
    // the button is usable again at the next death.
    SetReliveEnabled(true);
    GfxSystem::Instance().EventChannelForGfx().Publish(GfxTopics::GeUiConnectHint, true, false);
}

void CombatFalse::SetReliveEnabled(bool enabled)
{
    if (Ui::UIButton* relive = m_ReLiveButton.Resolve(*this))
        relive->SetIsEnabled(enabled);
}

void CombatFalse::SetDiamondActive(bool active)
{
    SetActive(m_DiamondNum.Resolve(*this), active);
    SetActive(m_DiamondIcon.Resolve(*this), active);
}

// Leaves stoneCount alone, so the number held stays visible whichever price is shown.
void CombatFalse::SetReliveStoneActive(bool active)
{
    SetActive(m_ReliveStoneIcon.Resolve(*this), active);
    SetActive(m_ReliveStoneNum.Resolve(*this), active);
}
