// lobbypeer: equipment: wearing and selling bag items, the rune inlay of the artifacts and the forge.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

void Session::OnMountHeroEquipment(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const json& data = msg.m_JsonData;
    auto number = [&](const char* key) {
        auto it = data.find(key);
        return it != data.end() && it->is_number_integer() ? it->get<int>() : -1;
    };
    const int itemId = number("m_ItemId");
    const int propertyId = number("m_PropertyId");
    const int position = number("m_Position");
    int result = c_ResultSucceed;
    auto held = m_Bag.find(itemId);
    if (position < 0 || position >= c_HeroEquipmentPositions) {
        result = c_ResultPosition;
    } else if (held == m_Bag.end() || held->second < 1 || propertyId != 0) {
        result = c_ResultNotFindItem;
    } else {
        if (--held->second == 0)
            m_Bag.erase(held);
        int& worn = m_Worn[static_cast<std::size_t>(position)];
        if (worn > 0)
            ++m_Bag[worn];
        worn = itemId;
    }
    JsonMessage answer = RoleAnswer(c_MountHeroEquipmentResult);
    answer.m_JsonData["m_Result"] = result;
    answer.m_JsonData["m_ItemId"] = itemId;
    answer.m_JsonData["m_PropertyId"] = propertyId;
    answer.m_JsonData["m_Position"] = position;
    Send(answer);
}

// A sale of bag items by id, property and count: every one held (property
// 0) leaves the bag for its coins, or nothing is sold.  A "reply" set for the
// request answers instead.
void Session::OnDiscardItem(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const auto* request = RoleRequest<Msg_CL_DiscardItem>(msg, "no sale body");
    if (!request)
        return;
    const auto& ids = request->m_ItemId();
    const auto& properties = request->m_PropertyId();
    const auto& counts = request->m_Num();
    int result = c_ResultSucceed;
    if (counts.size() != ids.size())
        result = c_ResultNotFindItem;
    std::map<int, int> wanted;
    for (std::size_t i = 0; result == c_ResultSucceed && i < ids.size(); ++i) {
        if ((i < properties.size() && properties[i] != 0) || counts[i] < 1)
            result = c_ResultNotFindItem;
        else
            wanted[ids[i]] += counts[i];
    }
    for (const auto& [itemId, count] : wanted) {
        auto held = m_Bag.find(itemId);
        if (held == m_Bag.end() || held->second < count)
            result = c_ResultNotFindItem;
    }
    int income = 0;
    if (result == c_ResultSucceed) {
        for (const auto& [itemId, count] : wanted) {
            if ((m_Bag[itemId] -= count) == 0)
                m_Bag.erase(itemId);
            income += count * c_SaleCoinsPerItem;
        }
        m_Money += income;
    }
    JsonMessage answer = RoleAnswer(c_DiscardItemResult);
    auto body = std::make_unique<Msg_LC_DiscardItemResult>();
    if (result == c_ResultSucceed) {
        body->m_ItemId() = ids;
        body->m_PropertyId() = properties;
        body->m_Num() = counts;
    }
    body->set_m_TotalIncome(income);
    body->set_m_Gold(m_Gold);
    body->set_m_Money(m_Money);
    body->set_m_Result(result);
    Send(answer, std::move(body));
}

// ---- the rune inlay: a rune goes into an empty slot of an artifact 0 to 2,
// slot 0 to 3 (LC_Succeed), a taken slot or one outside them is
// LC_Failure_Position, an item id below 1 LC_Failuer_NotFindItem; a removal
// takes out the rune the slot holds, another id or an empty slot is
// LC_Failuer_NotFindItem.  The peer's bag holds no runes, so the bag is not
// asked.  A "reply" set for the request answers instead.

namespace {

int LegacyNumber(const json& data, const char* key)
{
    auto it = data.find(key);
    return it != data.end() && it->is_number_integer() ? it->get<int>() : -1;
}

bool ValidLegacySlot(int artifactIndex, int slotIndex)
{
    return artifactIndex >= 0 && artifactIndex < c_LegacyArtifacts && slotIndex >= 0 && slotIndex < c_LegacyRuneSlots;
}

}

void Session::SendLegacyStoneResult(int answerId, int result, int artifactIndex, int slotIndex, int itemId)
{
    JsonMessage answer = RoleAnswer(answerId);
    answer.m_JsonData["m_Result"] = result;
    answer.m_JsonData["m_ArtifactIndex"] = artifactIndex;
    answer.m_JsonData["m_SlotIndex"] = slotIndex;
    answer.m_JsonData["m_ItemId"] = itemId;
    Send(answer);
}

void Session::OnMountLegacyStone(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const int artifactIndex = LegacyNumber(msg.m_JsonData, "m_ArtifactIndex");
    const int slotIndex = LegacyNumber(msg.m_JsonData, "m_SlotIndex");
    const int itemId = LegacyNumber(msg.m_JsonData, "m_ItemId");
    int result = c_ResultSucceed;
    if (!ValidLegacySlot(artifactIndex, slotIndex) || m_Runes.count({artifactIndex, slotIndex}))
        result = c_ResultPosition;
    else if (itemId < 1)
        result = c_ResultNotFindItem;
    else
        m_Runes[{artifactIndex, slotIndex}] = itemId;
    SendLegacyStoneResult(c_MountLegacyStoneResult, result, artifactIndex, slotIndex, itemId);
}

void Session::OnUnmountLegacyStone(const JsonMessage& msg)
{
    if (Replied(msg))
        return;
    const int artifactIndex = LegacyNumber(msg.m_JsonData, "m_ArtifactIndex");
    const int slotIndex = LegacyNumber(msg.m_JsonData, "m_SlotIndex");
    const int itemId = LegacyNumber(msg.m_JsonData, "m_ItemId");
    int result = c_ResultSucceed;
    auto held = m_Runes.find({artifactIndex, slotIndex});
    if (!ValidLegacySlot(artifactIndex, slotIndex))
        result = c_ResultPosition;
    else if (held == m_Runes.end() || held->second != itemId)
        result = c_ResultNotFindItem;
    else
        m_Runes.erase(held);
    SendLegacyStoneResult(c_UnMountLegacyStoneResult, result, artifactIndex, slotIndex, itemId);
}

// ---- the forge: strengthening the piece worn on a hero position (0 to 8)
// costs 100 coins a level and raises it by one; a position that wears
// nothing, or another item, is LC_Failuer_NotFindItem and coins short of the
// price LC_Failure_CostError.  A code a "results" control queued for the
// request id answers instead of the peer's own and changes nothing; a
// "reply" set for it answers instead of both.
constexpr int c_UpgradeItemCoinsPerLevel = 100;

bool Session::HandleForgeRequest(const JsonMessage& msg)
{
    if (static_cast<JsonMessageID>(msg.m_ID) != JsonMessageID::UpgradeItem)
        return false;
    OnUpgradeItem(msg);
    return true;
}

void Session::OnUpgradeItem(const JsonMessage& msg)
{
    const int answerId = static_cast<int>(JsonMessageID::UpgradeItemResult);
    AnswerWithCode<Msg_CL_UpgradeItem>(msg, answerId, "no upgrade body", [&](const auto& request) {
        const int position = request.m_Position();
        const int itemId = request.m_ItemId();
        const bool worn = position >= 0 && position < static_cast<int>(m_Worn.size()) &&
                          m_Worn[static_cast<std::size_t>(position)] == itemId && itemId > 0;
        auto& [levelOf, levelItem] = m_WornLevels[position];
        if (levelItem != itemId) {
            levelItem = itemId;
            levelOf = 1;
        }
        int own = c_ResultSucceed;
        if (!worn)
            own = c_ResultNotFindItem;
        else if (m_Money < levelOf * c_UpgradeItemCoinsPerLevel)
            own = c_ResultCost;
        const int result = ResultCode(msg.m_ID, own);
        if (result == c_ResultSucceed) {
            m_Money -= levelOf * c_UpgradeItemCoinsPerLevel;
            ++levelOf;
        }
        auto body = std::make_unique<Msg_LC_UpgradeItemResult>();
        body->set_m_Result(result);
        body->set_m_Position(position);
        body->set_m_ItemId(itemId);
        body->set_m_ItemLevel(levelOf);
        body->set_m_RandomProperty(0);
        body->set_m_Money(m_Money);
        return body;
    });
}

}  // namespace LobbyPeer
