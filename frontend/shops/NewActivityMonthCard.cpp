/*
 * Runs the page of the week, month and life cards, which are handled alike by an index from 0 to
 * 2. Fill reads the role and switches each card between its claim button and its cost display;
 * Claim sends the request, and the two answer handlers call Fill again after a success. The parts
 * of a card are looked up by path at each use, so a card may lack any of them. The subscriptions
 * work only while the page is shown.
 */
#include "frontend/shops/NewActivityMonthCard.h"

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
#include "frontend/shops/RechargeActivityPanels.h"
#include "frontend/shops/RechargePayment.h"
#include "frontend/shops/ShopHelpers.h"
#include "frontend/toolkitui/UIManager.h"
#include "frontend/windows/QORItemIconUtils.h"

namespace Kit = RechargeActivityKit;

namespace {

// Accepts null so that Fill can pass the result of CardPart straight on when a card lacks the
// part.
void SetActive(Engine::GameObject* object, bool active)
{
    if (object)
        object->SetActive(active);
}

Ui::UIButton* ButtonOf(Engine::GameObject* object) { return object ? object->GetComponent<Ui::UIButton>() : nullptr; }

}

// Empty because the cards repeat the same part names; CardPart finds them by card and name
// instead.
std::span<const WidgetPath> NewActivityMonthCard::WidgetPaths() const { return {}; }

Engine::GameObject* NewActivityMonthCard::CardPart(int card, const char* part) const
{
    // Checked before the index reaches c_CardPaths, so an index outside 0 to 2 gives null and not
    // a read past the array.
    if (card < 0 || card >= c_CardCount)
        return nullptr;
    // The part may itself be a path: "Claim/Label" finds the label inside the claim button of the
    // chosen card.
    Engine::Transform* found =
        GetGameObject().GetTransform().Find(std::string(c_CardPaths[static_cast<std::size_t>(card)]) + "/" + part);
    return found ? &found->GetGameObject() : nullptr;
}

void NewActivityMonthCard::OnInit()
{
    // The card index is captured by value, so each button keeps its own card after the loop has
    // ended.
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
    // Reward types count from 1 and cards from 0: the week card, index 0, is claimed as type 1 and
    // the life card, index 2, as type 3. OnActivityReward accepts the same range.
    LogicSystem::PublishLogicEvent(LogicTopics::GeGetActivityReward, std::int32_t{card + 1}, std::int32_t{0});
}

void NewActivityMonthCard::Fill()
{
    // A copy of the record, so the role is needed only during the read and the arrays below are
    // built afterwards.
    GrowReward cards;
    if (!LobbyClient::Instance().ReadRole([&](const RoleInfo& role) { cards = role.Progress().m_GrowRewardInfo; }))
        return;
    // The order week, month, life is the card index; this array, the next one and c_CardPaths must
    // agree, or one card would show another's state.
    const std::array<int, c_CardCount> daysLeft{cards.WeekCardRemainTimes, cards.MonthCardRemainTimes,
                                                cards.LifeCardRemainTimes};
    const std::array<bool, c_CardCount> claimed{cards.WeekCardRewardState, cards.MonthCardRewardState,
                                                cards.LifeCardRewardState};
    for (int card = 0; card < c_CardCount; ++card) {
        const int days = daysLeft[static_cast<std::size_t>(card)];
        // Exactly one of the two parts is shown: with 3 days left the claim button, with 0 days
        // the cost.
        SetActive(CardPart(card, "Claim"), days >= 1);
        SetActive(CardPart(card, "Cost"), days < 1);
        // The life card has no days-left label.
        if (Engine::GameObject* label = CardPart(card, "DaysLeft")) {
            label->SetActive(days >= 1);
            if (days >= 1)
                if (auto* text = label->GetComponent<Ui::UILabel>())
                    text->SetText(Texts().Format(c_DaysLeftText, MakeArgs(days)));
        }
        // Only a card whose reward is already taken goes on to get the claimed caption and its
        // buttons disabled.
        if (!claimed[static_cast<std::size_t>(card)])
            continue;
        if (Engine::GameObject* label = CardPart(card, "Claim/Label"))
            if (auto* text = label->GetComponent<Ui::UILabel>())
                text->SetText(Texts().GetDictString(c_ClaimedLabelText));
        Kit::DisableClick(ButtonOf(CardPart(card, "Claim")));
        Kit::DisableClick(ButtonOf(CardPart(card, "Cost/Buy")));
    }
}

void NewActivityMonthCard::OnRechargeResult(std::int32_t result, std::int32_t type, std::int32_t price,
                                            std::int32_t diamonds)
{
    (void)price;
    (void)diamonds;
    // The range test relies on the card types having consecutive values in RechargeType, from
    // WeekCard to LifeCard; another type placed between them would be taken for a card.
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
    // The type is checked before the result, so a failed claim from another activity shows no tip
    // on this page.
    if (type < 1 || type > 3)
        return;
    if (result != 0) {
        Kit::Tip(Kit::c_ClaimFailedText);
        return;
    }
    Kit::Tip(Kit::c_ClaimedText);
    // Reads the role again, which marks the claimed card and disables its buttons.
    Fill();
}
