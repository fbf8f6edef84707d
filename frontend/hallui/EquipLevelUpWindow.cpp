/*
 * Shows one piece of equipment with its next level and sends the upgrade requests for it. Opening
 * stores the piece's identity, and a refresh turns that identity into the current item row and
 * fills the widgets from it. A click only publishes a request; the window changes when the result
 * event arrives and triggers another refresh. Between refreshes the frame handler keeps the
 * countdown texts current.
 */
#include "frontend/hallui/EquipLevelUpWindow.h"

#include <cmath>
#include <cstdio>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/EquipConfig.h"
#include "Common/DataTable/Item/EquipConfigProvider.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/hallui/Extensions.h"
#include "frontend/hallui/FloatTipsWindow.h"
#include "frontend/hallui/HallShortfall.h"
#include "frontend/hallui/UIController.h"
#include "frontend/hallui/UpgradeCountdown.h"

namespace {

void LevelUpShow(Engine::Component* widget, bool shown)
{
    // A widget that did not resolve is skipped, so callers can pass the result of Resolve
    // directly.
    if (widget)
        widget->GetGameObject().SetActive(shown);
}

void LevelUpText(Ui::Text* label, std::string text)
{
    if (label)
        label->SetText(std::move(text));
}

}

std::span<const WidgetPath> EquipLevelUpWindow::WidgetPaths() const
{
    using W = EquipLevelUpWindow;
    constexpr WidgetNeed R = WidgetNeed::Required;
    // Static storage keeps the table alive after the return, since the span only points at it.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::icon>("levelUpPanel/icon", R),
        Widget<&W::successTips>("levelUpPanel/success", R),
        Widget<&W::equipNameTxt>("levelUpPanel/contentPanel/name", R),
        Widget<&W::hurtNum>("levelUpPanel/contentPanel/hurt/num", R),
        Widget<&W::hurtSlider>("levelUpPanel/contentPanel/hurt/slider/propSlider", R),
        Widget<&W::hurtAddSlider>("levelUpPanel/contentPanel/hurt/slider/propSliderAdd", R),
        Widget<&W::levelUpCostMoneyTxt>("levelUpPanel/LevelUpBtn/money/Text", R),
        Widget<&W::levelUpCostTimeTxt>("levelUpPanel/time", R),
        Widget<&W::needMoneyTxt>("levelUpPanel/finishedBtn/num", R),
        Widget<&W::finishedBtn>("levelUpPanel/finishedBtn", R),
        Widget<&W::levelUpBtn>("levelUpPanel/LevelUpBtn", R),
        Widget<&W::closeBtn>("levelUpPanel/closeBtn", R),
    };
    return s_Widgets;
}

float EquipLevelUpWindow::BonusOf(const EquipConfig& row) { return row.m_AttrData.GetAddAd(0.0f, 0); }

std::string EquipLevelUpWindow::GeneralFloat(float value)
{
    char text[32];
    // Seven significant digits hide the noise of widening a float: 0.1f prints as "0.1", not
    // 0.1000000015. Trailing zeros are dropped, and the longest result fits well within the 32
    // characters.
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
    return text;
}

void EquipLevelUpWindow::OnInitMenu()
{
    if (Ui::Button* button = levelUpBtn.Resolve(*this))
        button->OnClick().AddListener([this] { Guarded("OnClickLevelUpBtn", [this] { OnClickLevelUpBtn(); }); });
    if (Ui::Button* button = finishedBtn.Resolve(*this))
        button->OnClick().AddListener([this] { Guarded("OnClickFinishedBtn", [this] { OnClickFinishedBtn(); }); });
    if (Ui::Button* button = closeBtn.Resolve(*this))
        button->OnClick().AddListener([this] { Close(); });
    // Clicks do not refresh the window after publishing; this subscription is how it learns that
    // the level has changed.
    Subscribe(GfxTopics::GeUpgradeItemResult, [this](std::int32_t result, OperationItemType type, std::int64_t guid) {
        OnEquipLevelUpResult(result, type, guid);
    });
}

void EquipLevelUpWindow::OpenRobotLevelUpWindow(const ItemDataInfo& info, bool isSuccess)
{
    ShownEquip shown;
    shown.ItemId = info.ItemId();
    shown.Guid = info.ItemGuid();
    // The dynamic type decides where the piece is looked up later. An item that is neither kind
    // stays None, for which Refresh sets just the icon and the buttons request nothing.
    if (const auto* robotEquip = dynamic_cast<const RobotEquipInfo*>(&info)) {
        shown.Kind = EquipKind::Robot;
        shown.RobotId = robotEquip->robotId;
    } else if (dynamic_cast<const RoleEquipInfo*>(&info)) {
        shown.Kind = EquipKind::Role;
    }
    // Must be stored before Open(), because OnOpened refreshes from it.
    m_CurEquip = shown;
    if (IsOpen())
        Refresh();
    else
        Open();
    // Set in both directions, because Refresh leaves the mark alone and an earlier success would
    // otherwise stay visible.
    LevelUpShow(successTips.Resolve(*this), isSuccess);
}

void EquipLevelUpWindow::OnOpened() { Refresh(); }

void EquipLevelUpWindow::OnClosed() { m_Countdown.Forget(); }

int EquipLevelUpWindow::CurrentItemId() const
{
    if (!m_CurEquip)
        return 0;
    const ShownEquip shown = *m_CurEquip;
    int itemId = shown.ItemId;
    // The guid stays the key while the item id changes with each level. If the role no longer
    // holds the piece, the last known id is returned. The id is copied out inside the callback, so
    // no record pointer outlives the read.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        const ItemDataInfo* held = nullptr;
        if (shown.Kind == EquipKind::Robot)
            held = role.Bag().GetRobotEquipByGuid(shown.Guid, shown.RobotId);
        else if (shown.Kind == EquipKind::Role)
            held = role.Bag().GetRoleEquipByGuid(shown.Guid);
        if (held)
            itemId = held->ItemId();
    });
    return itemId;
}

void EquipLevelUpWindow::Refresh()
{
    if (!m_CurEquip)
        return;
    const int itemId = CurrentItemId();
    // Written back so that the fallback in CurrentItemId is the latest level seen, not the one the
    // window was opened with.
    m_CurEquip->ItemId = itemId;
    const ItemConfig* item = ItemConfigProvider::Instance().GetDataById(itemId);
    if (Ui::Image* image = icon.Resolve(*this))
        Extensions::SetSprite(*image, item ? item->m_ItemTrueName : std::string(), false);
    if (m_CurEquip->Kind == EquipKind::None)
        return;
    const EquipConfig* row = EquipChain::EquipOf(itemId);
    // Without a row the icon is already updated, but the texts, bars and buttons keep what they
    // showed before.
    if (!row) {
        LogicSystem::LogicLog("EquipLevelUpWindow: no equipment row for item {0}", itemId);
        return;
    }
    const EquipConfig* next = EquipChain::NextOf(row);
    const EquipConfig* max = EquipChain::MaxOf(row);
    const float bonus = BonusOf(*row);
    Ui::Image* current = hurtSlider.Resolve(*this);
    Ui::Image* added = hurtAddSlider.Resolve(*this);
    // With bonuses of 15 now, 17.5 next and 30 at the top, the text reads 15 followed by a green
    // +2.5, and the two bars get 15 and 17.5 out of 30. Without a top row both bars get a maximum
    // of 0.
    if (next) {
        const char* format = m_CurEquip->Kind == EquipKind::Role ? c_RoleNameFormat : c_RobotNameFormat;
        LevelUpText(
            equipNameTxt.Resolve(*this),
            Extensions::ToLocalization(format, MakeArgs(item ? item->m_ItemName : std::string(), next->m_Level)));
        const float nextBonus = BonusOf(*next);
        LevelUpText(hurtNum.Resolve(*this),
                    GeneralFloat(bonus) + c_Green + "+" + GeneralFloat(nextBonus - bonus) + "</color>");
        const float maxBonus = max ? BonusOf(*max) : 0.0f;
        UpgradeCountdown::Fill(current, bonus, maxBonus);
        UpgradeCountdown::Fill(added, nextBonus, maxBonus);
    } else {
        // At the last level there is no gain to show: a fixed title replaces the item name, and
        // both bars get 1 out of 1.
        LevelUpText(equipNameTxt.Resolve(*this), c_TopLevelName);
        LevelUpText(hurtNum.Resolve(*this), GeneralFloat(bonus));
        UpgradeCountdown::Fill(current, 1.0f, 1.0f);
        UpgradeCountdown::Fill(added, 1.0f, 1.0f);
    }
    // The flag covers an upgrade of any item, so the finish button can replace the upgrade button
    // while a different piece is being upgraded.
    bool running = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { running = role.GetCurIsHaveUpGradeItem(); });
    LevelUpShow(levelUpBtn.Resolve(*this), !running);
    LevelUpShow(finishedBtn.Resolve(*this), running);
    // The countdown writes to the same time label as the lines below, so its remembered values are
    // dropped before the label can change under it.
    m_Countdown.Forget();
    if (running)
        return;
    LevelUpText(levelUpCostMoneyTxt.Resolve(*this), Extensions::ToNumString(row->m_UpgradePrice));
    // The row's time is divided by 1000 and the remainder dropped: 90500 becomes 90 seconds, shown
    // as one minute and thirty.
    LevelUpText(levelUpCostTimeTxt.Resolve(*this), Extensions::SecondsToShortString(row->m_UpgradeTime / 1000));
}

void EquipLevelUpWindow::OnFrame()
{
    // With no time left to report, nothing is written and the texts set by Refresh stand.
    if (const std::optional<std::int64_t> left = UpgradeCountdown::MillisecondsLeft())
        m_Countdown.Show(*left, levelUpCostTimeTxt.Resolve(*this), needMoneyTxt.Resolve(*this));
}

void EquipLevelUpWindow::Publish(bool isFastUpgrade) const
{
    // Dereferences the stored piece without a test; both click handlers return early when there is
    // none. For a piece worn by the role, the robot id is sent as 0.
    const ShownEquip& shown = *m_CurEquip;
    const bool isRobot = shown.Kind == EquipKind::Robot;
    LogicSystem::PublishLogicEvent(LogicTopics::GeUpgradeItemRobot, OperationItemType::equip,
                                   static_cast<std::int64_t>(shown.Guid), isRobot,
                                   static_cast<std::int64_t>(isRobot ? shown.RobotId : 0), isFastUpgrade);
}

void EquipLevelUpWindow::OnClickLevelUpBtn()
{
    if (!m_CurEquip)
        return;
    LevelUpShow(successTips.Resolve(*this), false);
    if (m_CurEquip->Kind == EquipKind::None)
        return;
    // Looked up again at the click, since the role's record may have moved to another level after
    // the last refresh.
    const int itemId = CurrentItemId();
    const EquipConfig* row = EquipConfigProvider::Instance().GetEquipConfigById(itemId);
    if (!row) {
        LogicSystem::LogicLog("EquipLevelUpWindow: no equipment row {0}; no upgrade", itemId);
        return;
    }
    if (row->m_NextLevelId < 1) {
        FloatTipsWindow::AddMessage(m_CurEquip->Kind == EquipKind::Role ? "Top Level" : "Top level");
        return;
    }
    // The count is copied out so that publishing or showing the shortfall happens after the role
    // read has ended. Holding exactly the price is enough: 500 held covers a price of 500, 499
    // does not.
    int held = 0;
    LobbyClient::Instance().ReadRole(
        [&](const RoleInfo& role) { held = role.Bag().GetItemNumByItemId(row->m_UpgradeCurrency); });
    if (held >= row->m_UpgradePrice)
        Publish(false);
    else
        HallShortfall::Show(row->m_UpgradeCurrency);
}

void EquipLevelUpWindow::OnClickFinishedBtn()
{
    if (!m_CurEquip)
        return;
    LevelUpShow(successTips.Resolve(*this), false);
    if (m_CurEquip->Kind == EquipKind::None)
        return;
    // Sends the same event as a normal upgrade, with the fast flag set.
    if (UpgradeCountdown::GoldCoversFinish())
        Publish(true);
}

void EquipLevelUpWindow::OnEquipLevelUpResult(std::int32_t result, OperationItemType type, std::int64_t guid)
{
    (void)guid;
    // The guid need not match: Refresh looks up the shown piece by its own guid, so a result for
    // another piece just redraws this one. Failures and other item types leave the window as it
    // is.
    if (result == 0 && type == OperationItemType::equip)
        Refresh();
}
