/*
 * Paints the first-recharge page from the role's recharge record and gives its single button one
 * of three states. InitUI does the full paint on each showing and again when new base values
 * arrive, while HandleFirstRecharge only moves the button to its taken state after a successful
 * claim. Neither method keeps state of its own: both read the role afresh, so the role's data
 * decides what is shown.
 */
#include "frontend/shops/ShouChongManager.h"

#include <string_view>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Character/GrowingConfigProvider.h"
#include "Common/DataTable/Recharge/FirstRechargeRewardConfigProvider.h"
#include "Common/DataTable/Recharge/MonthCardConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/BonusPanels.h"
#include "frontend/shops/BonusUI.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace Kit = RechargeActivityKit;

std::span<const WidgetPath> ShouChongManager::WidgetPaths() const
{
    using W = ShouChongManager;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // Only the icon row is required; without the hint or the button the page still shows the
    // reward.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::hint>("Hint", O, "hint"),
        Widget<&W::awardIcons>("Icons", R, "awardIcons"),
        Widget<&W::vipButton>("Button", O, "vipButton"),
        Widget<&W::buttonLable>("Button/Label", O, "buttonLable"),
    };
    return s_Widgets;
}

void ShouChongManager::OnInit()
{
    // The reward topic carries answers for other activity types too, so the handler has to filter
    // them by type.
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { HandleFirstRecharge(result, type, arg); });
    // A recharge made while the page is open turns its button at once.
    SubscribeWhileShown(GfxTopics::GeRequestUserBaseInfoResult, [this] { InitUI(); });
}

void ShouChongManager::OnShow() { InitUI(); }

void ShouChongManager::InitUI()
{
    int hero = 0;
    int total = 0;
    bool taken = false;
    // The values are copied out inside the callback and used after it. Without a role the page
    // stays as it was.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hero = role.m_HeroId;
            total = role.Progress().m_RechargeInfo.TotalRecharge;
            taken = role.Progress().m_RechargeInfo.FirstRechargeRewardState;
        }))
        return;
    const FirstRechargeRewardConfig* row = FirstRechargeRewardConfigProvider::Instacne().GetDataById(1);
    if (!row)
        return;
    if (Ui::UILabel* label = hint.Resolve(*this))
        label->SetText(Texts().GetDictString(c_HintText));
    // Painted before the button and label are checked, so the icons appear even when either of
    // those is missing.
    Kit::PaintAwardIcons(awardIcons.Resolve(*this), *row, hero);
    Ui::UIButton* button = vipButton.Resolve(*this);
    Ui::UILabel* label = buttonLable.Resolve(*this);
    if (!button || !label)
        return;
    // The total is tested before the taken flag. For example, total 0 offers the way to the
    // recharge window, total 6 with the flag unset offers the claim, and total 6 with it set greys
    // the button.
    if (total < 1) {
        label->SetText(Texts().GetDictString(c_GoRechargeText));
        Kit::Ungrey(button);
        button->onClick.Set([] {
            UIManager& windows = UIManager::Instance();
            // The bonus window is hidden before the recharge window is looked up and shown.
            windows.HideWindowByName(BonusUI::c_WindowName);
            // Loaded hidden first when no scene made it.
            windows.TryGetWindowGameObject(NewRechargeUI::c_WindowName);
            windows.ShowWindowByName(NewRechargeUI::c_WindowName);
        });
    } else if (taken) {
        Kit::Grey(button);
        label->SetText(Texts().GetDictString(c_TakenText));
    } else {
        label->SetText(Texts().GetDictString(c_ClaimText));
        // Grey and Ungrey are paired across the states because the same button is repainted while
        // the page is open. The click handler is likewise set anew, since a recharge turns "go to
        // recharge" into "claim".
        Kit::Ungrey(button);
        // 9 is the activity type that HandleFirstRecharge expects back in the answer.
        button->onClick.Set(
            [] { LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{9}, std::int32_t{0}); });
    }
}

void ShouChongManager::HandleFirstRecharge(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    if (result != 0 || type != 9)
        return;
    int total = 0;
    bool taken = false;
    // The answer alone does not turn the button: the role must already record the reward as taken
    // when this runs. Otherwise the button keeps its current state.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            total = role.Progress().m_RechargeInfo.TotalRecharge;
            taken = role.Progress().m_RechargeInfo.FirstRechargeRewardState;
        }))
        return;
    Ui::UIButton* button = vipButton.Resolve(*this);
    Ui::UILabel* label = buttonLable.Resolve(*this);
    if (!button || !label || total <= 0 || !taken)
        return;
    Kit::Grey(button);
    label->SetText(Texts().GetDictString(c_TakenText));
}
