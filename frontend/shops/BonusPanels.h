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
