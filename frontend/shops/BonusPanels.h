#pragma once
// "BonusUI": the grow fund page (the fund's purchase, one cell per level
// with its claim) and the cards page (week, month and life card: each
// card's claim while days remain, and its purchase), switched by the
// window's tab toggles.  The pages subscribe their results while shown
// (RechargeActivityPanels.h says how); a purchase goes through the
// platform store first (RechargePayment).  The fills only ever disable
// click areas: a button once greyed stays so for the life of the page.
// Main thread only.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "Client/Lobby/RoleRecords.h"
#include "Platform/Engine/Core/Component.h"
#include "Platform/Engine/Core/MethodTable.h"
#include "Platform/Ui/UIButton.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIToggle.h"
#include "Platform/Ui/WidgetRef.h"
#include "frontend/windows/WindowBase.h"

class HeroRewardConfig;

namespace RechargeActivityKit {
// The reward icons of a row for the hero (1 warrior, 2 rogue, 3 mage):
// every icon under `icons` hidden, then icon i shown and painted with item
// i while there are icons, ids and counts.
void PaintAwardIcons(Engine::Transform* icons, const HeroRewardConfig& row, int hero);
}

// A level cell of the fund: its position in the fund's level list is
// `m_index`.
class NewActivityGrowFundItem final : public Engine::Component {
public:
    NewActivityGrowFundItem();
    NewActivityGrowFundItem(const NewActivityGrowFundItem& other) = default;

    void InitUI();
    int Index() const { return m_index; }
    int Level() const { return m_Level; }
    bool IsGet() const { return m_isGet; }

    void ReadFields(Engine::FieldReader& fields) override;

    Ui::WidgetRef<Ui::UIButton> Button;
    Ui::WidgetRef<Ui::UILabel> LevelLabel;

private:
    int m_index = 0;
    int m_Level = 0;
    bool m_isGet = false;
};

class NewActivityGrowFund final : public WindowBase {
public:
    NewActivityGrowFund()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityGrowFund(const NewActivityGrowFund& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Fill();
    void Buy() const;
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);
    // The level cells under "Items", in list order.
    std::vector<NewActivityGrowFundItem*> Items();

    Ui::WidgetRef<Ui::UIButton> BuyButton;
    Ui::WidgetRef<Engine::Transform> ItemList;

protected:
    void OnInit() override;
    void OnShow() override;
};

// A card's purchase button: `m_type` is its recharge type, `index` its row
// of the card table (week card type 2 with row 2, month card 3 with row 1,
// life card 4 with its own row).
class NewRechargeCard final : public Engine::Component {
public:
    static constexpr int c_ConfirmText = 1427;

    NewRechargeCard() = default;
    NewRechargeCard(const NewRechargeCard& other) = default;

    RechargeType Type() const { return m_type; }
    int Index() const { return index; }

    void OnStart() override;
    void ReadFields(Engine::FieldReader& fields) override;

private:
    RechargeType m_type = RechargeType::MonthCard;
    int index = 1;
};

class NewActivityMonthCard final : public WindowBase {
public:
    static constexpr int c_CardCount = 3;
    static constexpr int c_DaysLeftText = 1432;
    static constexpr int c_ClaimedLabelText = 1431;

    NewActivityMonthCard()
        : WindowBase(WindowFamily::Toolkit)
    { }
    NewActivityMonthCard(const NewActivityMonthCard& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;

    void Fill();
    // Card 0 week, 1 month, 2 life: "ge_get_activity_reward" (card + 1, 0).
    static void Claim(int card);
    void OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price, std::int32_t diamonds);
    void OnActivityReward(std::int32_t result, std::int32_t type, std::int32_t arg);

    // Per card: "Week", "Month", "Life", each with "Claim" (its label
    // "Claim/Label"), "Cost" holding the purchase button "Cost/Buy", and
    // (week and month) "DaysLeft".
    static constexpr std::array<const char*, c_CardCount> c_CardPaths{"Week", "Month", "Life"};
    Engine::GameObject* CardPart(int card, const char* part) const;

protected:
    void OnInit() override;
    void OnShow() override;
};

// The first-recharge tab: the first recharge's reward for the role's hero,
// and one button that goes to the recharge window before any recharge,
// claims (9, 0) after one, and stays disabled once the reward is taken.
// The role's new base values (a recharge) rebuild it while it is shown.
class ShouChongManager final : public WindowBase {
public:
    static constexpr int c_HintText = 1175;
    static constexpr int c_GoRechargeText = 1401;
    static constexpr int c_ClaimText = 1402;
    static constexpr int c_TakenText = 1419;
    static constexpr int c_IconCount = 3;

    ShouChongManager()
        : WindowBase(WindowFamily::Toolkit)
    { }
    ShouChongManager(const ShouChongManager& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    void InitUI();
    void HandleFirstRecharge(std::int32_t result, std::int32_t type, std::int32_t arg);

    Ui::WidgetRef<Ui::UILabel> hint;
    Ui::WidgetRef<Engine::Transform> awardIcons;
    Ui::WidgetRef<Ui::UIButton> vipButton;
    Ui::WidgetRef<Ui::UILabel> buttonLable;

protected:
    void OnInit() override;
    void OnShow() override;
};

// The activity window.  Each toggle "Tabs/<Name>Toggle" shows the page
// "<Name>Page" while it is on: the fund, the cards, the first recharge, the
// sign-in, food, recharge, seven-day, online and lucky draw pages.
class BonusUI final : public WindowBase {
public:
    static constexpr const char* c_WindowName = "BonusUI";

    BonusUI()
        : WindowBase(WindowFamily::Toolkit)
    { }
    BonusUI(const BonusUI& other) = default;

    std::span<const WidgetPath> WidgetPaths() const override;
    // Turns the toggle of that page ("Fund", "Card", "First", "SignIn",
    // "Online", "Draw", ...) on.
    void ShowPage(const std::string& name);
    void ShowCardPage(bool cards) { ShowPage(cards ? "Card" : "Fund"); }
    void OnClose();

    Ui::WidgetRef<Engine::Transform> Tabs;
    Ui::WidgetRef<Ui::UIButton> CloseButton;

protected:
    void OnInit() override;
    void OnShow() override;

private:
    void ShowPages();
};
