#include "frontend/shops/BonusPanels.h"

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
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/toolkitui/UIManager.h"

namespace Kit = RechargeActivityKit;

namespace {
const StrDictionaryProvider& Texts() { return StrDictionaryProvider::Instance(); }

// The fund's one row.
const GrowingConfig* FundRow() { return GrowingConfigProvider::Instacne().GetDataById(1); }

void SetActive(Engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

Ui::UIButton* ButtonOf(Engine::GameObject* object) { return object ? object->GetComponent<Ui::UIButton>() : nullptr; }
}

void RechargeActivityKit::PaintAwardIcons(Engine::Transform* icons, const HeroRewardConfig& row, int hero)
{
    if (!icons)
        return;
    for (int i = 0; i < icons->ChildCount(); ++i)
        icons->GetChild(i)->GetGameObject().SetActive(false);
    const std::vector<int>* ids = hero == 1   ? &row.WarriorItemIdList
                                  : hero == 2 ? &row.RogueItemIdList
                                  : hero == 3 ? &row.MageItemIdList
                                              : nullptr;
    const std::vector<int>* counts = hero == 1   ? &row.WarriorItemCountList
                                     : hero == 2 ? &row.RogueItemCountList
                                     : hero == 3 ? &row.MageItemCountList
                                                 : nullptr;
    if (!ids || !counts)
        return;
    for (std::size_t i = 0; i < ids->size() && i < counts->size() && static_cast<int>(i) < icons->ChildCount(); ++i) {
        Engine::GameObject& icon = icons->GetChild(static_cast<int>(i))->GetGameObject();
        icon.SetActive(true);
        QORItemIconUtils::Instance().SetItemInfo(ItemIconType::Vip_Award, &icon, (*ids)[i], (*counts)[i]);
    }
}

// ---- the fund --------------------------------------------------------------

NewActivityGrowFundItem::NewActivityGrowFundItem()
{
    Button.SetPath("Claim");
    LevelLabel.SetPath("Level");
}

void NewActivityGrowFundItem::ReadFields(Engine::FieldReader& fields)
{
    fields.Read("m_index", m_index);
    Button.Read(fields, "Button");
    LevelLabel.Read(fields, "LevelLabel");
}

void NewActivityGrowFundItem::InitUI()
{
    const GrowingConfig* row = FundRow();
    int roleLevel = 0;
    bool claimed = m_isGet;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        roleLevel = role.m_Level;
        if (row && m_index >= 0 && m_index < static_cast<int>(row->LevelConditionList.size()))
            claimed = Kit::BitOf(role.m_GrowRewardInfo.GrowFundRewardRecord, m_index);
    });
    if (!hasRole || !row)
        return;
    if (m_index >= 0 && m_index < static_cast<int>(row->LevelConditionList.size())) {
        m_Level = row->LevelConditionList[static_cast<std::size_t>(m_index)];
        m_isGet = claimed;
    }
    if (Ui::UILabel* label = LevelLabel.Resolve(*this))
        label->SetText(std::to_string(m_Level));
    Ui::UIButton* button = Button.Resolve(*this);
    if (!button)
        return;
    if (roleLevel < m_Level || m_isGet)
        Kit::Grey(button);
    button->onClick.Set([index = m_index] {
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{5}, std::int32_t{index});
    });
}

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
    std::vector<NewActivityGrowFundItem*> cells;
    if (Engine::Transform* list = ItemList.Resolve(*this))
        for (int i = 0; i < list->ChildCount(); ++i)
            if (auto* cell = list->GetChild(i)->GetGameObject().GetComponent<NewActivityGrowFundItem>())
                cells.push_back(cell);
    return cells;
}

void NewActivityGrowFund::Buy() const
{
    if (const GrowingConfig* row = FundRow())
        RechargePayment::Buy(RechargeType::GrowFund, row->Price);
}

void NewActivityGrowFund::Fill()
{
    bool bought = false;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { bought = role.m_GrowRewardInfo.HasGrowFund; }))
        return;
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
    if (type != 5)
        return;
    Fill();
    Kit::Tip(Kit::c_ClaimedText);
}

// ---- the cards -------------------------------------------------------------

void NewRechargeCard::ReadFields(Engine::FieldReader& fields)
{
    int type = static_cast<int>(m_type);
    if (fields.Read("m_type", type)) {
        if (type < static_cast<int>(RechargeType::WeekCard) || type > static_cast<int>(RechargeType::LifeCard))
            fields.Fail("m_type should be a card's recharge type (2 to 4), got " + std::to_string(type));
        else
            m_type = static_cast<RechargeType>(type);
    }
    fields.Read("index", index);
}

void NewRechargeCard::OnStart()
{
    auto* button = GetGameObject().GetComponent<Ui::UIButton>();
    if (!button)
        return;
    button->onClick.Set([type = m_type, row = index] {
        // The reply may come after the button is gone: it holds its values.
        Kit::Confirm(Texts().GetDictString(c_ConfirmText), [type, row] {
            if (const MonthCardConfig* card = MonthCardConfigProvider::Instacne().GetDataById(row))
                RechargePayment::Buy(type, card->Price);
        });
    });
}

std::span<const WidgetPath> NewActivityMonthCard::WidgetPaths() const { return {}; }

Engine::GameObject* NewActivityMonthCard::CardPart(int card, const char* part) const
{
    if (card < 0 || card >= c_CardCount)
        return nullptr;
    Engine::Transform* found =
        GetGameObject().GetTransform().Find(std::string(c_CardPaths[static_cast<std::size_t>(card)]) + "/" + part);
    return found ? &found->GetGameObject() : nullptr;
}

void NewActivityMonthCard::OnInit()
{
    for (int card = 0; card < c_CardCount; ++card)
        if (Ui::UIButton* button = ButtonOf(CardPart(card, "Claim")))
            button->onClick.Set([this, card] { Guarded("Claim", [card] { Claim(card); }); });
    SubscribeWhileShown(GfxTopics::GeRequestRechargeResult,
                        [this](std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds) {
                            OnRechargeResult(result, type, price, diamonds);
                        });
    SubscribeWhileShown(
        GfxTopics::GeGetActivityReward,
        [this](std::int32_t result, std::int32_t type, std::int32_t arg) { OnActivityReward(result, type, arg); });
}

void NewActivityMonthCard::OnShow() { Fill(); }

void NewActivityMonthCard::Claim(int card)
{
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{card + 1}, std::int32_t{0});
}

void NewActivityMonthCard::Fill()
{
    GrowReward cards;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { cards = role.m_GrowRewardInfo; }))
        return;
    const std::array<int, c_CardCount> daysLeft{cards.WeekCardRemainTimes, cards.MonthCardRemainTimes,
                                                cards.LifeCardRemainTimes};
    const std::array<bool, c_CardCount> claimed{cards.WeekCardRewardState, cards.MonthCardRewardState,
                                                cards.LifeCardRewardState};
    for (int card = 0; card < c_CardCount; ++card) {
        const int days = daysLeft[static_cast<std::size_t>(card)];
        SetActive(CardPart(card, "Claim"), days >= 1);
        SetActive(CardPart(card, "Cost"), days < 1);
        // The life card has no days-left label.
        if (Engine::GameObject* label = CardPart(card, "DaysLeft")) {
            label->SetActive(days >= 1);
            if (days >= 1)
                if (auto* text = label->GetComponent<Ui::UILabel>())
                    text->SetText(Texts().Format(c_DaysLeftText, MakeArgs(days)));
        }
        if (!claimed[static_cast<std::size_t>(card)])
            continue;
        if (Engine::GameObject* label = CardPart(card, "Claim/Label"))
            if (auto* text = label->GetComponent<Ui::UILabel>())
                text->SetText(Texts().GetDictString(c_ClaimedLabelText));
        Kit::Grey(ButtonOf(CardPart(card, "Claim")));
        Kit::Grey(ButtonOf(CardPart(card, "Cost/Buy")));
    }
}

void NewActivityMonthCard::OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price,
                                            std::int32_t diamonds)
{
    (void)price;
    (void)diamonds;
    if (result == 0 && type >= static_cast<std::int32_t>(RechargeType::WeekCard) &&
        type <= static_cast<std::int32_t>(RechargeType::LifeCard)) {
        Fill();
        Kit::Tip(Kit::c_PurchasedText);
        return;
    }
    Kit::Tip(Kit::c_PurchaseFailedText);
}

void NewActivityMonthCard::OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg)
{
    (void)arg;
    if (type < 1 || type > 3)
        return;
    if (result != 0) {
        Kit::Tip(Kit::c_ClaimFailedText);
        return;
    }
    Kit::Tip(Kit::c_ClaimedText);
    Fill();
}

// ---- the first recharge -----------------------------------------------------

std::span<const WidgetPath> ShouChongManager::WidgetPaths() const
{
    using W = ShouChongManager;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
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
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            hero = role.m_HeroId;
            total = role.m_RechargeInfo.TotalRecharge;
            taken = role.m_RechargeInfo.FirstRechargeRewardState;
        }))
        return;
    const FirstRechargeRewardConfig* row = FirstRechargeRewardConfigProvider::Instacne().GetDataById(1);
    if (!row)
        return;
    if (Ui::UILabel* label = hint.Resolve(*this))
        label->SetText(Texts().GetDictString(c_HintText));
    Kit::PaintAwardIcons(awardIcons.Resolve(*this), *row, hero);
    Ui::UIButton* button = vipButton.Resolve(*this);
    Ui::UILabel* label = buttonLable.Resolve(*this);
    if (!button || !label)
        return;
    if (total < 1) {
        label->SetText(Texts().GetDictString(c_GoRechargeText));
        Kit::Ungrey(button);
        button->onClick.Set([] {
            UIManager& windows = UIManager::Instance();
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
        Kit::Ungrey(button);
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
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
            total = role.m_RechargeInfo.TotalRecharge;
            taken = role.m_RechargeInfo.FirstRechargeRewardState;
        }))
        return;
    Ui::UIButton* button = vipButton.Resolve(*this);
    Ui::UILabel* label = buttonLable.Resolve(*this);
    if (!button || !label || total <= 0 || !taken)
        return;
    Kit::Grey(button);
    label->SetText(Texts().GetDictString(c_TakenText));
}

// ---- the window ------------------------------------------------------------

std::span<const WidgetPath> BonusUI::WidgetPaths() const
{
    using W = BonusUI;
    constexpr WidgetNeed R = WidgetNeed::Required;
    constexpr WidgetNeed O = WidgetNeed::Optional;
    static constexpr WidgetPath s_Widgets[] = {
        Widget<&W::Tabs>("Tabs", R, "Tabs"),
        Widget<&W::CloseButton>("Close", O, "CloseButton"),
    };
    return s_Widgets;
}

namespace {
constexpr std::string_view c_ToggleSuffix = "Toggle";

// The tab toggles, each with the name of its page.
template <class Visit>
void EachTab(Engine::Transform* tabs, Visit&& visit)
{
    if (!tabs)
        return;
    for (int i = 0; i < tabs->ChildCount(); ++i) {
        Engine::GameObject& child = tabs->GetChild(i)->GetGameObject();
        const std::string& name = child.Name();
        auto* toggle = child.GetComponent<Ui::UIToggle>();
        if (!toggle || name.size() <= c_ToggleSuffix.size() || !name.ends_with(c_ToggleSuffix))
            continue;
        visit(*toggle, name.substr(0, name.size() - c_ToggleSuffix.size()));
    }
}
}

void BonusUI::OnInit()
{
    EachTab(Tabs.Resolve(*this), [this](Ui::UIToggle& toggle, const std::string&) {
        toggle.onChange.Add([this] { Guarded("Tabs", [this] { ShowPages(); }); });
    });
    if (Ui::UIButton* button = CloseButton.Resolve(*this))
        button->onClick.Set([this] { Guarded("OnClose", [this] { OnClose(); }); });
}

void BonusUI::OnShow() { ShowPages(); }

void BonusUI::ShowPage(const std::string& name)
{
    EachTab(Tabs.Resolve(*this), [&](Ui::UIToggle& toggle, const std::string& page) { toggle.SetValue(page == name); });
    ShowPages();
}

void BonusUI::ShowPages()
{
    EachTab(Tabs.Resolve(*this), [this](Ui::UIToggle& toggle, const std::string& name) {
        if (Engine::Transform* page = GetGameObject().GetTransform().Find(name + "Page"))
            page->GetGameObject().SetActive(toggle.Value());
    });
}

void BonusUI::OnClose() { UIManager::Instance().HideWindowByName(c_WindowName); }
