/*
 * Runs the growth fund page: a button that buys the fund and a list of level cells that draw
 * themselves. Fill is the single way to refresh, called at each showing and after a matching
 * purchase or claim answer. It takes the state from the role and not from the message, so the role
 * must already be up to date when an answer is published. Both subscriptions work only while the
 * page is shown.
 */
#include "frontend/shops/NewActivityGrowFund.h"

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
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace Kit = RechargeActivityKit;

std::span<const WidgetPath> NewActivityGrowFund::WidgetPaths() const
{
    using W = NewActivityGrowFund;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::BuyButton>("Buy", O, "BuyButton"),
        Widget<&W::ItemList>("Items", R, "Items"),
    };
    return s_Widgets;
}

void NewActivityGrowFund::OnInit()
{
    // The click goes through Guarded like the other window callbacks, and Set leaves exactly one
    // handler on the button.
    if (Ui::UIButton* button = BuyButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("Buy", [this] { Buy(); }); });
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { OnActivityReward(result, type, arg); });
    SubscribeWhileShown(GfxTopics::GeRequestRechargeResult,
                        [this](std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds) {
                            OnRechargeResult(result, type, price, diamonds);
                        });
}

void NewActivityGrowFund::OnShow() { Fill(); }

std::vector<NewActivityGrowFundItem*> NewActivityGrowFund::Items()
{
    // Gathered anew at each call, so cells added or removed since are respected. Children without
    // the cell component are skipped, and a missing list gives an empty result.
    std::vector<NewActivityGrowFundItem*> cells;
    if (Engine::Transform* list = ItemList.Resolve(*this))
        for (int i = 0; i < list->ChildCount(); ++i)
            if (auto* cell = list->GetChild(i)->GetGameObject().GetComponent<NewActivityGrowFundItem>())
                cells.push_back(cell);
    return cells;
}

void NewActivityGrowFund::Buy() const
{
    // The price comes from the fund's table row; without that row no purchase is started.
    if (const GrowingConfig* row = FundRow())
        RechargePayment::Buy(RechargeType::GrowFund, row->Price);
}

void NewActivityGrowFund::Fill()
{
    bool bought = false;
    // Without a role the page stays as it was, since neither the button nor the cells could be
    // judged.
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { bought = role.Progress().m_GrowRewardInfo.HasGrowFund; }))
        return;
    // The fund is bought once, so an owner gets a grey button; the cells below are refreshed in
    // both cases.
    if (bought)
        Kit::Grey(BuyButton.Resolve(*this));
    for (NewActivityGrowFundItem* cell : Items())
        cell->InitUI();
}

void NewActivityGrowFund::OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price,
                                           std::int32_t diamonds)
{
    (void)price;
    (void)diamonds;
    if (result == 0 && type == static_cast<std::int32_t>(RechargeType::GrowFund)) {
        // Refreshes first, so the button is already grey and the cells show the purchase when the
        // tip appears.
        Fill();
        Kit::Tip(Kit::c_PurchasedText);
        return;
    }
    Kit::Tip(Kit::c_PurchaseFailedText);
}

void NewActivityGrowFund::OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    if (result != 0) {
        Kit::Tip(Kit::c_ClaimFailedText);
        return;
    }
    // Claims of other activities are answered on the same topic; only type 5 concerns the level
    // cells here.
    if (type != 5)
        return;
    Fill();
    Kit::Tip(Kit::c_ClaimedText);
}
