/*
 * Holds the button, dialog and VIP progress helpers that the recharge pages share, together with
 * the amount cell and the VIP level toggle. The cell looks up its row in the recharge table, fills
 * its labels and hooks a click that goes through Confirm before RechargePayment::Buy. The toggle
 * only reports its level to the NewActivityVip page above it. Role data is read through
 * LobbyClient callbacks that copy out the few values needed, and the widgets are written
 * afterwards.
 */
#include "frontend/shops/RechargeActivityPanels.h"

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
#include "Platform/Engine/Core/Transform.h"
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/shops/NewActivityVip.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/social/MailAward.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

// ---- what the pages share --------------------------------------------------

namespace {
constexpr Engine::Color c_Grey{0.5f, 0.5f, 0.5f, 1.0f};

// Keeps click area and look together: the collider decides whether the button can be hit, the
// colour shows it. Collider and sprite are each optional, so a button lacking one still gets the
// rest.
void SetButtonLook(Ui::UIButton* button, bool enabled)
{
    if (!button)
        return;
    if (auto* collider = button->GetGameObject().GetComponent<Engine::Collider>())
        collider->SetEnabled(enabled);
    const Engine::Color color = enabled ? Engine::Color::White() : c_Grey;
    // Both the button's default colour and the sprite's present colour are set, so that the two do
    // not disagree.
    button->SetDefaultColor(color);
    if (auto* sprite = button->GetGameObject().GetComponent<Ui::UISprite>())
        sprite->SetColor(color);
}
}

void RechargeActivityKit::Tip(int textId) { ShopFeedback::ScreenTip(Texts().GetDictString(textId)); }

void RechargeActivityKit::Confirm(const std::string& message, MyAction<> confirmed)
{
    ShopFeedback::Dialog(message, std::string(), std::any(Texts().GetDictString(c_DialogConfirmText)),
                         std::any(Texts().GetDictString(c_DialogCancelText)),
                         MyAction<std::int32_t>([confirmed = std::move(confirmed)](std::int32_t pressed) {
                             // The answer counts from zero, so 1 is the second button. Any other
                             // answer, or an empty action, ends the dialog without effect.
                             if (pressed == 1 && confirmed)
                                 confirmed();
                         }));
}

void RechargeActivityKit::Grey(Ui::UIButton* button) { SetButtonLook(button, false); }

void RechargeActivityKit::Ungrey(Ui::UIButton* button) { SetButtonLook(button, true); }

void RechargeActivityKit::DisableClick(Ui::UIButton* button)
{
    if (!button)
        return;
    if (auto* collider = button->GetGameObject().GetComponent<Engine::Collider>())
        collider->SetEnabled(false);
}

void RechargeActivityKit::ShowClaim(Ui::UIButton* button, Engine::Transform* hint, bool taken,
                                    std::function<void()> claim)
{
    if (!button || !hint)
        return;
    // Hint and button are exact opposites, so a row shows one of them, never both.
    hint->GetGameObject().SetActive(taken);
    button->GetGameObject().SetActive(!taken);
    // Clearing matters when a row is filled again: a claim set by an earlier fill would otherwise
    // stay on the button.
    if (!claim) {
        Grey(button);
        button->onClick.Clear();
        return;
    }
    Ungrey(button);
    // Set rather than Add, so refilling a row leaves one claim per click.
    button->onClick.Set(std::move(claim));
}

bool RechargeActivityKit::BitOf(const std::optional<std::vector<std::uint8_t>>& record, int bit)
{
    // The test for a negative bit is needed on its own: -1 / 8 is 0 in C++, which would pass the
    // size check. With a record of 2 bytes, bits 0 to 15 are read, while bit 16 gives byte 2 and
    // returns false.
    if (!record || bit < 0 || static_cast<std::size_t>(bit / 8) >= record->size())
        return false;
    return Helper::GetBitValueFromBytes(*record, bit);
}

// The level labels come from vipLevel and the bar from totalRecharge; the two are not compared
// here. The search takes the first id whose requirement is above the total, so the rows must rise
// with their ids.
void RechargeActivityKit::FillVipProgress(const VipProgress& widgets, int vipLevel, int totalRecharge)
{
    SetText(widgets.CurrentVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel)));
    SetText(widgets.CurrentProgressVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel)));
    SetText(widgets.NextProgressVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel + 1)));
    const VipConfigProvider& vip = VipConfigProvider::Instance();
    const int rows = vip.VipConfigMgr().GetDataCount();
    for (int id = 0; id < rows; ++id) {
        const VipConfig* row = vip.VipConfigMgr().GetDataById(id);
        // A total equal to the requirement counts as reached and moves on to the next row. With
        // requirements of 100 and 300 and a total of 150, the second row is taken: the bar is at
        // 0.5, the label reads "150/300" and 150 is still needed.
        if (!row || totalRecharge >= row->m_DiamondsRequired)
            continue;
        const int need = row->m_DiamondsRequired;
        if (widgets.ProgressBar)
            widgets.ProgressBar->SetValue(static_cast<float>(static_cast<double>(totalRecharge) / need));
        SetText(widgets.ProgressLabel, std::to_string(totalRecharge) + "/" + std::to_string(need));
        SetText(widgets.NextVipLevelNeedDiamond, std::to_string(need - totalRecharge));
        return;
    }
    if (widgets.ProgressBar)
        widgets.ProgressBar->SetValue(1.0f);
    SetText(widgets.ProgressLabel, "1/1");
    SetText(widgets.NextVipLevelNeedDiamond, "0");
    // Replaces the "next level" text written at the top of the method, so this has to come after
    // it.
    SetText(widgets.NextProgressVipLabel, Texts().GetDictString(c_TopLevelText));
}

void RechargeActivityKit::FillRoleVipProgress(const VipProgress& widgets)
{
    int vip = 0;
    int total = 0;
    // The lambda writes to locals by reference, so it has to run before ReadRole returns. If it is
    // not run, the widgets are filled for level 0 and a total of 0.
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        vip = role.m_Vip;
        total = role.Progress().m_RechargeInfo.TotalRecharge;
    });
    FillVipProgress(widgets, vip, total);
}

// ---- the amount cell -------------------------------------------------------

NewRechargeItem::NewRechargeItem()
{
    bonusLabel.SetPath("Bonus");
    priceLabel.SetPath("Price");
}

void NewRechargeItem::ReadFields(Engine::FieldReader& fields)
{
    // The key is the template's field name, though the value is a row id. Renaming the key to
    // match the member would lose the id set in the template.
    fields.Read("m_price", m_RowId);
    bonusLabel.Read(fields, "bonusLabel");
    priceLabel.Read(fields, "priceLabel");
}

void NewRechargeItem::InitRechargeItem()
{
    const RechargeConfig* row = nullptr;
    for (const auto& entry : RechargeConfigProvider::Instacne().Manager().GetData())
        if (entry.Value && entry.Value->Id == m_RowId) {
            row = entry.Value;
            break;
        }
    // Without a row the labels, the price and any click handler stay as they were.
    if (!row)
        return;
    m_price = row->Price;
    // Stays empty when no role is read; the bonus label then keeps its text while price and click
    // are still set.
    std::optional<int> bonus;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        bonus = role.Progress().m_RechargeInfo.FirstRechargeRewardState ? row->UnFirstReward : row->FirstReward;
    });
    if (bonus)
        SetText(bonusLabel.Resolve(*this), Texts().Format(c_BonusText, MakeArgs(*bonus)));
    SetText(priceLabel.Resolve(*this), std::to_string(m_price));
    // Set replaces the handler of an earlier fill, so a click opens one confirmation. m_price must
    // be assigned before this point, because the handler takes a copy of it.
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Set([price = m_price] {
            // The reply may come after the cell is gone: it holds the price only.
            RechargeActivityKit::Confirm(Texts().Format(c_ConfirmText, MakeArgs(price)),
                                         [price] { RechargePayment::Buy(RechargeType::GeneralRecharge, price); });
        });
}

// Pays at once, without the dialog. m_price is 0 until InitRechargeItem has found the row, so that
// call has to come first.
void NewRechargeItem::Purchase() const { RechargePayment::Buy(RechargeType::GeneralRecharge, m_price); }

// ---- the recharge page -----------------------------------------------------

// ---- the VIP page ----------------------------------------------------------

void NewActivityVipToggle::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("OnToggleClick", &NewActivityVipToggle::OnToggleClick);
}

void NewActivityVipToggle::ReadFields(Engine::FieldReader& fields) { fields.Read("m_Index", m_Index); }

void NewActivityVipToggle::OnStart()
{
    if (auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>())
        toggle->onChange.Set([this] { OnToggleClick(); });
}

void NewActivityVipToggle::OnToggleClick()
{
    auto* toggle = GetGameObject().GetComponent<Ui::UIToggle>();
    // Turning a toggle off can raise a change too; only the one that is now on may fill the page.
    if (!toggle || !toggle->Value())
        return;
    // The page is looked up at each change, and without one above the toggle nothing happens.
    // Index 0 asks for level 1.
    if (auto* page = GetGameObject().GetComponentInParent<NewActivityVip>())
        page->RefreshVipIntro(m_Index + 1);
}

// ---- the window ------------------------------------------------------------
