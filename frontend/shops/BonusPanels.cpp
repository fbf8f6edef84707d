/*
 * Paints a hero's reward icons and drives two kinds of button: the claim of a fund cell and the
 * purchase of a card. A fund cell combines the fund's table row with the role's level and claim
 * record, then publishes a claim for its own index. A card button asks for confirmation and hands
 * the price to RechargePayment only after the answer. Cell indexes, card types and card rows are
 * serialized fields, so ReadFields has to run before InitUI or OnStart, or the defaults are used.
 */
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
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"

namespace Kit = RechargeActivityKit;

void RechargeActivityKit::PaintAwardIcons(Engine::Transform* icons, const HeroRewardConfig& row, int hero)
{
    if (!icons)
        return;
    // Hiding comes first because a repaint with fewer items would otherwise leave icons of the
    // previous row showing.
    for (int i = 0; i < icons->ChildCount(); ++i)
        icons->GetChild(i)->GetGameObject().SetActive(false);
    // Ids and counts are chosen by the same hero number, so they pair up by position. Any number
    // other than 1 to 3, such as the 0 callers start from, gives null and leaves the whole icon
    // area hidden.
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
    // The shortest of the three bounds wins: 5 icons, 4 ids and 3 counts paint three icons.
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

// Level and claimed bit share one position: m_index 2 takes the third level of the list and bit 2
// of the record. Without a role or a fund row the cell stays untouched.
void NewActivityGrowFundItem::InitUI()
{
    const GrowingConfig* row = FundRow();
    int roleLevel = 0;
    bool claimed = m_isGet;
    const bool hasRole = LobbyClient::Instance().ReadRole([&](const RoleInfo& role) {
        roleLevel = role.m_Level;
        if (row && m_index >= 0 && m_index < static_cast<int>(row->LevelConditionList.size()))
            claimed = Kit::BitOf(role.Progress().m_GrowRewardInfo.GrowFundRewardRecord, m_index);
    });
    if (!hasRole || !row)
        return;
    // An index outside the list keeps the cell's previous level and claimed flag, which are 0 and
    // false on a new cell.
    if (m_index >= 0 && m_index < static_cast<int>(row->LevelConditionList.size())) {
        m_Level = row->LevelConditionList[static_cast<std::size_t>(m_index)];
        m_isGet = claimed;
    }
    if (Ui::UILabel* label = LevelLabel.Resolve(*this))
        label->SetText(std::to_string(m_Level));
    Ui::UIButton* button = Button.Resolve(*this);
    if (!button)
        return;
    // For a level of 30, a role at 29 gets a greyed button, while one at 30 can claim until the
    // bit is set.
    if (roleLevel < m_Level || m_isGet)
        Kit::Grey(button);
    button->onClick.Set([index = m_index] {
        LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{5}, std::int32_t{index});
    });
}

// ---- the cards -------------------------------------------------------------

void NewRechargeCard::ReadFields(Engine::FieldReader& fields)
{
    int type = static_cast<int>(m_type);
    // Read as a plain int so that a value outside the card types is reported and m_type keeps its
    // default instead of holding an invalid enum value.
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
            // The price is looked up at the confirmation, not when the button is set up; a row the
            // table does not hold buys nothing.
            if (const MonthCardConfig* card = MonthCardConfigProvider::Instacne().GetDataById(row))
                RechargePayment::Buy(type, card->Price);
        });
    });
}

// ---- the first recharge -----------------------------------------------------

// ---- the window ------------------------------------------------------------

