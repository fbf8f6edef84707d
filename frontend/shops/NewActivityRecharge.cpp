/*
 * Runs a recharge page that shows the player's VIP progress and a fixed set of offer cells. Each
 * showing goes through Fill, which paints the progress from the lobby's role data and has the
 * cells set themselves up. Two lobby topics can follow: a recharge result produces a tip, while a
 * user base info result repaints the progress and leaves the cells alone. The privilege button
 * leads to the VIP page by way of the enclosing window.
 */
#include "frontend/shops/NewActivityRecharge.h"

#include <any>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/RoleInfo.h"
#include "Common/DataTable/Item/ItemConfigProvider.h"
#include "Common/DataTable/Recharge/RechargeConfigProvider.h"
#include "Common/DataTable/Recharge/VipConfigProvider.h"
#include "Common/DataTable/Scene/SceneConfigProvider.h"
#include "Common/DataTable/Text/StrDictionaryProvider.h"
#include "Common/Foundation/Helper.h"
#include "Common/Foundation/ObjectArray.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicSystem.h"
#include "GfxLogicBridge/LogicTopics.h"
#include "Platform/Engine/Core/FieldReader.h"
#include "Platform/Engine/Core/GameObject.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/NewRechargeUI.h"
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/social/MailAward.h"
#include "frontend/toolkitui/UIManager.h"

std::span<const WidgetPath> NewActivityRecharge::WidgetPaths() const
{
    using W = NewActivityRecharge;
    // Items is the one required widget, since the offer cells are its children. The rest are
    // optional, so code that resolves them must be ready for null.
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    // The returned span only points at this table, so the table has to be static to outlive the
    // call.
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::CurrentVipLabel>("Vip/Level", O, "CurrentVipLabel"),
        Widget<&W::CurrentProgressVipLabel>("Progress/Current", O, "CurrentProgressVipLabel"),
        Widget<&W::NextProgressVipLabel>("Progress/Next", O, "NextProgressVipLabel"),
        Widget<&W::ProgressBar>("Progress/Bar", O, "ProgressBar"),
        Widget<&W::ProgressLabel>("Progress/Bar/Label", O, "ProgressLabel"),
        Widget<&W::NextVipLevelNeedDiamond>("Progress/Need", O, "NextVipLevelNeedDiamond"),
        Widget<&W::PrivilegeButton>("Privilege", O, "PrivilegeButton"),
        Widget<&W::Items>("Items", R, "Items"),
    };
    return s_Widgets;
}

void NewActivityRecharge::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("CheckPrivilege", &NewActivityRecharge::CheckPrivilege);
}

void NewActivityRecharge::OnInit()
{
    if (Ui::UIButton* button = PrivilegeButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("CheckPrivilege", [this] { CheckPrivilege(); }); });
    SubscribeWhileShown(GfxTopics::GeRequestRechargeResult,
                        [this](std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds) {
                            OnRechargeResult(result, type, price, diamonds);
                        });
    SubscribeWhileShown(GfxTopics::GeRequestUserBaseInfoResult, [this] { FillProgress(); });
}

void NewActivityRecharge::OnShow() { Fill(); }

NewRechargeItem* NewActivityRecharge::Cell(int index)
{
    // Cells are found by child order under Items. With four children, indexes 4 and 5 give null
    // and Fill passes over them.
    Engine::Transform* items = Items.Resolve(*this);
    if (!items || index < 0 || index >= items->ChildCount())
        return nullptr;
    return items->GetChild(index)->GetGameObject().GetComponent<NewRechargeItem>();
}

void NewActivityRecharge::FillProgress()
{
    // Both stay 0 when there is no role to read, so the progress is then painted as VIP 0 with
    // nothing recharged.
    int vip = 0;
    int total = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        vip = role.m_Vip;
        total = role.Progress().m_RechargeInfo.TotalRecharge;
    });
    RechargeActivityKit::FillVipProgress({CurrentVipLabel.Resolve(*this), CurrentProgressVipLabel.Resolve(*this),
                                          NextProgressVipLabel.Resolve(*this), ProgressBar.Resolve(*this),
                                          ProgressLabel.Resolve(*this), NextVipLevelNeedDiamond.Resolve(*this)},
                                         vip, total);
}

void NewActivityRecharge::Fill()
{
    FillProgress();
    for (int i = 0; i < c_CellCount; ++i)
        if (NewRechargeItem* cell = Cell(i))
            cell->InitRechargeItem();
}

void NewActivityRecharge::CheckPrivilege()
{
    // The window is searched for among the parents; without a NewRechargeUI there the press does
    // nothing.
    if (auto* window = GetGameObject().GetComponentInParent<NewRechargeUI>())
        window->ShowVipPage();
}

void NewActivityRecharge::OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price,
                                           std::int32_t diamonds)
{
    (void)diamonds;
    if (result != 0 || type != static_cast<std::int32_t>(RechargeType::GeneralRecharge)) {
        RechargeActivityKit::Tip(RechargeActivityKit::c_PurchaseFailedText);
        return;
    }
    // The empty callback is enough here, because only the return value is wanted: whether there is
    // role data at all.
    const bool hasRole = LobbyClient::Instance().ReadRole([](const RoleInfo&) {});
    // The offers are keyed by their price.
    if (hasRole && RechargeConfigProvider::Instacne().GetDataById(price))
        RechargeActivityKit::Tip(RechargeActivityKit::c_PurchasedText);
}
