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
#include "Platform/Engine/Physics/Collider.h"
#include "Platform/Ui/UISprite.h"
#include "frontend/windows/QORItemIconUtils.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopFeedback.h"
#include "frontend/social/MailAward.h"
#include "frontend/toolkitui/UIManager.h"

// ---- what the pages share --------------------------------------------------

namespace {
constexpr Engine::Color c_Grey{0.5f, 0.5f, 0.5f, 1.0f};

const StrDictionaryProvider& Texts() { return StrDictionaryProvider::Instance(); }

void SetText(Ui::UILabel* label, const std::string& text)
{
    if (label)
        label->SetText(text);
}

void SetButtonLook(Ui::UIButton* button, bool enabled)
{
    if (!button)
        return;
    if (auto* collider = button->GetGameObject().GetComponent<Engine::Collider>())
        collider->SetEnabled(enabled);
    const Engine::Color color = enabled ? Engine::Color::White() : c_Grey;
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
                             if (pressed == 1 && confirmed)
                                 confirmed();
                         }));
}

void RechargeActivityKit::Grey(Ui::UIButton* button) { SetButtonLook(button, false); }

void RechargeActivityKit::Ungrey(Ui::UIButton* button) { SetButtonLook(button, true); }

bool RechargeActivityKit::BitOf(const std::optional<std::vector<std::uint8_t>>& record, int bit)
{
    if (!record || bit < 0 || static_cast<std::size_t>(bit / 8) >= record->size())
        return false;
    return Helper::GetBitValueFromBytes(*record, bit);
}

void RechargeActivityKit::FillVipProgress(const VipProgress& widgets, int vipLevel, int totalRecharge)
{
    SetText(widgets.CurrentVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel)));
    SetText(widgets.CurrentProgressVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel)));
    SetText(widgets.NextProgressVipLabel, Texts().Format(c_VipLevelText, MakeArgs(vipLevel + 1)));
    const VipConfigProvider& vip = VipConfigProvider::Instance();
    const int rows = vip.VipConfigMgr().GetDataCount();
    for (int id = 0; id < rows; ++id) {
        const VipConfig* row = vip.VipConfigMgr().GetDataById(id);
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
    SetText(widgets.NextProgressVipLabel, Texts().GetDictString(c_TopLevelText));
}

// ---- the amount cell -------------------------------------------------------

NewRechargeItem::NewRechargeItem()
{
    bonusLabel.SetPath("Bonus");
    priceLabel.SetPath("Price");
}

void NewRechargeItem::ReadFields(Engine::FieldReader& fields)
{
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
    if (!row)
        return;
    m_price = row->Price;
    std::optional<int> bonus;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        bonus = role.m_RechargeInfo.FirstRechargeRewardState ? row->UnFirstReward : row->FirstReward;
    });
    if (bonus)
        SetText(bonusLabel.Resolve(*this), Texts().Format(c_BonusText, MakeArgs(*bonus)));
    SetText(priceLabel.Resolve(*this), std::to_string(m_price));
    if (auto* button = GetGameObject().GetComponent<Ui::UIButton>())
        button->onClick.Set([price = m_price] {
            // The reply may come after the cell is gone: it holds the price only.
            RechargeActivityKit::Confirm(Texts().Format(c_ConfirmText, MakeArgs(price)),
                                         [price] { RechargePayment::Buy(RechargeType::GeneralRecharge, price); });
        });
}

void NewRechargeItem::Purchase() const { RechargePayment::Buy(RechargeType::GeneralRecharge, m_price); }

// ---- the recharge page -----------------------------------------------------

std::span<const WidgetPath> NewActivityRecharge::WidgetPaths() const
{
    using W = NewActivityRecharge;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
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
    Engine::Transform* items = Items.Resolve(*this);
    if (!items || index < 0 || index >= items->ChildCount())
        return nullptr;
    return items->GetChild(index)->GetGameObject().GetComponent<NewRechargeItem>();
}

void NewActivityRecharge::FillProgress()
{
    int vip = 0;
    int total = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        vip = role.m_Vip;
        total = role.m_RechargeInfo.TotalRecharge;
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
    const bool hasRole = LobbyClient::Instance().ReadRole([](const RoleInfo&) {});
    // The offers are keyed by their price.
    if (hasRole && RechargeConfigProvider::Instacne().GetDataById(price))
        RechargeActivityKit::Tip(RechargeActivityKit::c_PurchasedText);
}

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
    if (!toggle || !toggle->Value())
        return;
    if (auto* page = GetGameObject().GetComponentInParent<NewActivityVip>())
        page->RefreshVipIntro(m_Index + 1);
}

std::span<const WidgetPath> NewActivityVip::WidgetPaths() const
{
    using W = NewActivityVip;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::CurrentVipLabel>("Vip/Level", O, "CurrentVipLabel"),
        Widget<&W::CurrentProgressVipLabel>("Progress/Current", O, "CurrentProgressVipLabel"),
        Widget<&W::NextProgressVipLabel>("Progress/Next", O, "NextProgressVipLabel"),
        Widget<&W::ProgressBar>("Progress/Bar", O, "ProgressBar"),
        Widget<&W::ProgressLabel>("Progress/Bar/Label", O, "ProgressLabel"),
        Widget<&W::NextVipLevelNeedDiamond>("Progress/Need", O, "NextVipLevelNeedDiamond"),
        Widget<&W::ClaimButton>("Privilege/Claim", O, "ClaimButton"),
        Widget<&W::privilegeVipLevelLabel>("Privilege/Level", O, "privilegeVipLevelLabel"),
        Widget<&W::VipContentLabel>("Privilege/Content", O, "VipContentLabel"),
        Widget<&W::ItemIcons>("Privilege/Icons", O, "ItemIcons"),
    };
    return s_Widgets;
}

void NewActivityVip::OnInit()
{
    if (Ui::UIButton* button = ClaimButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("Claim", [this] { Claim(); }); });
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { OnActivityReward(result, type, arg); });
}

void NewActivityVip::OnShow()
{
    // The first showing introduces the level the page starts on; later
    // ones keep the player's choice.
    if (!m_Introduced) {
        m_Introduced = true;
        RefreshVipIntro(m_SelectedVipLevel);
    }
    Fill();
}

void NewActivityVip::Fill()
{
    int vip = 0;
    int total = 0;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        vip = role.m_Vip;
        total = role.m_RechargeInfo.TotalRecharge;
    });
    RechargeActivityKit::FillVipProgress({CurrentVipLabel.Resolve(*this), CurrentProgressVipLabel.Resolve(*this),
                                          NextProgressVipLabel.Resolve(*this), ProgressBar.Resolve(*this),
                                          ProgressLabel.Resolve(*this), NextVipLevelNeedDiamond.Resolve(*this)},
                                         vip, total);
    RefreshBtn();
}

void NewActivityVip::Claim() const
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{4}, m_SelectedVipLevel);
}

void NewActivityVip::RefreshBtn()
{
    int vip = 0;
    bool hasRecord = false;
    bool claimed = false;
    LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        vip = role.m_Vip;
        hasRecord = role.m_GrowRewardInfo.VipRewardRecord.has_value();
        claimed = RechargeActivityKit::BitOf(role.m_GrowRewardInfo.VipRewardRecord, m_SelectedVipLevel);
    });
    if (!hasRecord)
        return;
    if (Ui::UIButton* button = ClaimButton.Resolve(*this)) {
        button->GetGameObject().SetActive(vip >= m_SelectedVipLevel);
        if (vip >= m_SelectedVipLevel) {
            if (claimed)
                RechargeActivityKit::Grey(button);
            else
                RechargeActivityKit::Ungrey(button);
        }
    }
    SetText(privilegeVipLevelLabel.Resolve(*this),
            Texts().Format(RechargeActivityKit::c_VipLevelText, MakeArgs(m_SelectedVipLevel)));
}

Engine::GameObject* NewActivityVip::Icon(int index)
{
    Engine::Transform* icons = ItemIcons.Resolve(*this);
    if (!icons || index < 0 || index >= icons->ChildCount())
        return nullptr;
    return &icons->GetChild(index)->GetGameObject();
}

void NewActivityVip::RefreshVipIntro(int level)
{
    m_SelectedVipLevel = level;
    if (const VipConfig* row = VipConfigProvider::Instance().VipConfigMgr().GetDataById(level)) {
        int hero = 0;
        LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { hero = role.m_HeroId; });
        const std::vector<int>* ids = hero == 1   ? &row->m_WarriorItemIdList
                                      : hero == 2 ? &row->m_RogueItemIdList
                                      : hero == 3 ? &row->m_MageItemIdList
                                                  : nullptr;
        std::string content;
        int number = 0;
        auto line = [&](const std::string& phrase) { content += std::to_string(++number) + "、" + phrase + "\n"; };
        for (int i = 0; i < c_IconCount; ++i)
            if (Engine::GameObject* icon = Icon(i))
                icon->SetActive(false);
        if (ids) {
            const std::vector<int>& counts = row->GetRewardItemCountList();
            for (std::size_t i = 0; i < ids->size(); ++i) {
                const ItemConfig* item = ItemConfigProvider::Instance().GetDataById((*ids)[i]);
                if (!item)
                    continue;
                const int count = i < counts.size() ? counts[i] : 0;
                line(Texts().Format(c_ItemLineText, MakeArgs(item->m_ItemName, count)));
                // The page has three icons; further items only have a line.
                if (Engine::GameObject* icon = Icon(static_cast<int>(i))) {
                    QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Vip_Award, icon, (*ids)[i], count);
                    if (auto* award = icon->GetComponent<MailAward>())
                        award->InitInfo((*ids)[i]);
                    icon->SetActive(true);
                }
            }
        }
        if (row->m_Stamina >= 1)
            line(Texts().Format(c_StaminaText, MakeArgs(row->m_Stamina)));
        if (row->m_BuyGold >= 1)
            line(Texts().Format(c_GoldText, MakeArgs(row->m_BuyGold)));
        for (std::size_t i = 0; i < row->m_RelationSceneIdList.size() && i < row->m_RelationSceneTimeList.size(); ++i) {
            const int times = row->m_RelationSceneTimeList[i];
            const Data_SceneConfig* scene =
                SceneConfigProvider::Instance().GetSceneConfigById(row->m_RelationSceneIdList[i]);
            if (times >= 1 && scene)
                line(Texts().Format(c_SceneText, MakeArgs(scene->m_SceneName, times)));
        }
        if (row->m_EliteTime >= 1)
            line(Texts().Format(c_EliteText, MakeArgs(row->m_EliteTime)));
        if (row->m_IsOpenVipSweep)
            line(Texts().GetDictString(c_SweepText));
        if (row->m_isOpenVipTenSweep)
            line(Texts().GetDictString(c_TenSweepText));
        line(Texts().GetDictString(c_LastLineText));
        SetText(VipContentLabel.Resolve(*this), content);
    }
    RefreshBtn();
}

void NewActivityVip::OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    if (type != 4)
        return;
    if (result != 0) {
        RechargeActivityKit::Tip(RechargeActivityKit::c_ClaimFailedText);
        return;
    }
    RechargeActivityKit::Tip(RechargeActivityKit::c_ClaimedText);
    Fill();
}

// ---- the window ------------------------------------------------------------

std::span<const WidgetPath> NewRechargeUI::WidgetPaths() const
{
    using W = NewRechargeUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::RechargeToggle>("Tabs/RechargeToggle", O, "RechargeToggle"),
        Widget<&W::VipToggle>("Tabs/VipToggle", R, "VipToggle"),
        Widget<&W::RechargePage>("RechargePage", R, "RechargePage"),
        Widget<&W::VipPage>("VipPage", R, "VipPage"),
        Widget<&W::CloseButton>("Close", O, "CloseButton"),
    };
    return s_Widgets;
}

void NewRechargeUI::DeclareMethods(Engine::MethodTable& methods)
{
    methods.Add("ShowVipPage", &NewRechargeUI::ShowVipPage);
    methods.Add("OnClose", &NewRechargeUI::OnClose);
}

void NewRechargeUI::OnInit()
{
    if (Ui::UIToggle* toggle = VipToggle.Resolve(*this))
        toggle->onChange.Add([this] { Guarded("VipToggle", [this] { ShowPages(); }); });
    if (Ui::UIToggle* toggle = RechargeToggle.Resolve(*this))
        toggle->onChange.Add([this] { Guarded("RechargeToggle", [this] { ShowPages(); }); });
    if (Ui::UIButton* button = CloseButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("OnClose", [this] { OnClose(); }); });
}

void NewRechargeUI::OnShow() { ShowPages(); }

void NewRechargeUI::ShowVipPage()
{
    if (Ui::UIToggle* toggle = VipToggle.Resolve(*this))
        toggle->SetValue(true);
    ShowPages();
}

void NewRechargeUI::ShowPages()
{
    const Ui::UIToggle* toggle = VipToggle.Resolve(*this);
    const bool vip = toggle && toggle->Value();
    if (Engine::Transform* page = VipPage.Resolve(*this))
        page->GetGameObject().SetActive(vip);
    if (Engine::Transform* page = RechargePage.Resolve(*this))
        page->GetGameObject().SetActive(!vip);
}

void NewRechargeUI::OnClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
