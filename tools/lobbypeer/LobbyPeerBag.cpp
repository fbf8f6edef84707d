// lobbypeer: the bag's and the hall's other windows: coins bought with
// diamonds, a larger bag, items used or compounded, robots and pieces sold
// or taken off, the treasure boxes, and the player centre's card and name.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

namespace bagpeer {

// A touch of Midas: diamonds for coins.
constexpr int c_MidasDiamonds = 10;
constexpr int c_MidasCoins = 1000;
// A larger bag: coins a level, up to the last level.
constexpr int c_BagLevelCoins = 1000;
constexpr int c_BagLevelLast = 5;
// The treasure boxes of the sample's LotteryConfig: the price (its
// currency, 101 coins or 102 diamonds) and the prize the peer always draws.
struct BoxRow {
    int m_Currency;
    int m_Price;
    int m_RewardIndex;
    int m_ItemId;
    int m_Count;
};
const std::map<int, BoxRow> c_Boxes = {{1, {101, 1000, 2, 2001, 5}}, {2, {102, 50, 2, 40102, 1}}};
constexpr int c_PrizeCategory = 3;
// SellItem's types.
constexpr int c_RobotSale = 1;
constexpr int c_PieceSale = 2;

}  // namespace bagpeer

bool Session::HandleBagRequest(const JsonMessage& msg)
{
    using namespace bagpeer;
    using enum JsonMessageID;
    auto code = [&](int own) { return ResultCode(msg.m_ID, own); };
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case MidasTouch: {
        // c_MidasCoins coins for c_MidasDiamonds diamonds, while the role holds them.
        if (Replied(msg) || NoRoleEntered(msg))
            return true;
        const int result = code(m_Gold >= c_MidasDiamonds ? c_ResultSucceed : c_ResultCost);
        if (result == c_ResultSucceed) {
            m_Gold -= c_MidasDiamonds;
            m_Money += c_MidasCoins;
            ++m_MidasTouches;
        }
        JsonMessage answer = RoleAnswer(static_cast<int>(MidasTouchResult));
        auto body = std::make_unique<Msg_LC_MidasTouchResult>();
        body->set_m_Count(m_MidasTouches);
        body->set_m_CostGlod(result == c_ResultSucceed ? c_MidasDiamonds : 0);
        body->set_m_GainMoney(result == c_ResultSucceed ? c_MidasCoins : 0);
        body->set_m_Result(result);
        Send(answer, std::move(body));
        return true;
    }
    case ExtendBag: {
        // The next bag level for c_BagLevelCoins coins; LC_Failure_Overflow at the last.
        if (Replied(msg) || NoRoleEntered(msg))
            return true;
        int own = c_ResultSucceed;
        if (m_BagLevel >= c_BagLevelLast)
            own = c_ResultOverflow;
        else if (m_Money < c_BagLevelCoins)
            own = c_ResultCost;
        const int result = code(own);
        auto body = std::make_unique<Msg_LC_ExtendBagResult>();
        body->set_m_Result(result);
        if (result == c_ResultSucceed) {
            m_Money -= c_BagLevelCoins;
            ++m_BagLevel;
            body->set_m_CostMoney(c_BagLevelCoins);
            body->set_m_CostGold(0);
            body->set_m_BagLevel(m_BagLevel);
        }
        JsonMessage answer = RoleAnswer(static_cast<int>(ExtendBagResult));
        Send(answer, std::move(body));
        return true;
    }
    case ItemUse:
        // The items leave the bag (the peer's items bring nothing when
        // used); more than the bag holds is LC_Failuer_NotFindItem.
        AnswerWithCode<Msg_CL_ItemUse>(msg, Id(ItemUseResult), "no item-use body", [&](const auto& use) {
            const bool held = use.m_ItemCount() > 0 && m_Bag[use.m_ItemId()] >= use.m_ItemCount();
            const int result = code(held ? c_ResultSucceed : c_ResultNotFindItem);
            Msg_LC_ItemUseResult::ItemInfo cost;
            cost.set_m_ItemId(use.m_ItemId());
            cost.set_m_ItemCount(result == c_ResultSucceed ? use.m_ItemCount() : 0);
            if (result == c_ResultSucceed)
                m_Bag[use.m_ItemId()] -= use.m_ItemCount();
            auto body = std::make_unique<Msg_LC_ItemUseResult>();
            body->set_m_Result(result);
            body->set_m_CostItem(cost);
            return body;
        });
        return true;
    case CompoundItem:
        // The peer knows no compound recipes: parts the bag does not hold
        // are LC_Failuer_NotFindItem, others LC_Failure_Unknown; nothing changes.
        AnswerWithCode<Msg_CL_CompoundItem>(msg, Id(CompoundItemResult), "no compound body", [&](const auto& compound) {
            const bool held = compound.m_Count() > 0 && m_Bag[compound.m_PartId()] >= compound.m_Count();
            auto body = std::make_unique<Msg_LC_CompoundItemResult>();
            body->set_m_Result(code(held ? c_ResultUnknown : c_ResultNotFindItem));
            body->set_m_PartId(compound.m_PartId());
            body->set_m_ItemId(0);
            body->set_m_Count(0);
            return body;
        });
        return true;
    case SellItem:
        // A depot robot (its pieces go back to the bag) or a bag piece of
        // the hangar is sold; one in a battle slot or on a robot is
        // LC_Failure_Position, one the role lacks LC_Failuer_NotFindItem.
        AnswerWithCode<Msg_CL_SellItem>(msg, Id(SellItemResult), "no sale body", [&](const auto& sale) {
            const auto guid = static_cast<std::uint64_t>(sale.m_Id());
            int own = c_ResultNotFindItem;
            if (sale.m_Type() == c_RobotSale) {
                if (auto robot = m_HangarRobots.find(guid); robot != m_HangarRobots.end())
                    own = robot->second == -1 ? c_ResultSucceed : c_ResultPosition;
            } else if (sale.m_Type() == c_PieceSale) {
                if (auto piece = m_HangarPieces.find(guid); piece != m_HangarPieces.end())
                    own = piece->second.m_Robot == 0 ? c_ResultSucceed : c_ResultPosition;
            }
            const int result = code(own);
            if (result == c_ResultSucceed && sale.m_Type() == c_RobotSale) {
                m_HangarRobots.erase(guid);
                for (auto& [pieceGuid, at] : m_HangarPieces)
                    if (at.m_Robot == guid)
                        at = HangarPiece{};
            } else if (result == c_ResultSucceed) {
                m_HangarPieces.erase(guid);
            }
            auto body = std::make_unique<Msg_LC_SellItemResult>();
            body->set_m_Result(result);
            body->set_m_Type(sale.m_Type());
            body->set_m_Id(sale.m_Id());
            return body;
        });
        return true;
    case UnMountEquip:
        // The piece in a robot's weapon slot goes back to the bag; an empty
        // slot or a robot the role lacks is 1, as the workshop's failures.
        AnswerWithCode<Msg_CL_UnMountEquip>(msg, Id(UnMountEquipResult), "no unmount body", [&](const auto& request) {
            const auto robot = static_cast<std::uint64_t>(request.m_RobotGuid());
            auto piece = std::find_if(m_HangarPieces.begin(), m_HangarPieces.end(), [&](const auto& entry) {
                return entry.second.m_Robot == robot && entry.second.m_Slot == request.m_Slot();
            });
            const int result = code(piece != m_HangarPieces.end() ? c_ResultSucceed : 1);
            if (result == c_ResultSucceed)
                piece->second = HangarPiece{};
            auto body = std::make_unique<Msg_LC_UnMountEquipResult>();
            body->set_m_Result(result);
            body->set_m_RobotGuid(request.m_RobotGuid());
            body->set_m_Slot(request.m_Slot());
            return body;
        });
        return true;
    case MSG_CL_Lottery:
        // A box of the sample's table for its price: the prize, always the
        // same one of the box, comes with the answer under a new guid; short
        // of the price is LC_Failure_CostError, another box LC_Failure_Unknown.
        AnswerWithCode<MerrowgateMessage::MSG_CL_Lottery>(
            msg, Id(MSG_LC_LotteryResult), "no box body", [&](const auto& box) {
                auto row = c_Boxes.find(box.m_dataId());
                int own = c_ResultUnknown;
                if (row != c_Boxes.end()) {
                    const int held = row->second.m_Currency == 101 ? m_Money : m_Gold;
                    own = held >= row->second.m_Price ? c_ResultSucceed : c_ResultCost;
                }
                const int result = code(own);
                auto body = std::make_unique<MerrowgateMessage::MSG_LC_LotteryResult>();
                body->set_m_Result(result);
                body->set_m_dataId(box.m_dataId());
                body->set_m_rewardIndex(result == c_ResultSucceed ? row->second.m_RewardIndex : 0);
                if (result == c_ResultSucceed) {
                    (row->second.m_Currency == 101 ? m_Money : m_Gold) -= row->second.m_Price;
                    m_Bag[row->second.m_ItemId] += row->second.m_Count;
                    ItemDataMsg prize;
                    prize.set_Guid(++m_NextItemGuid);
                    prize.set_ItemId(row->second.m_ItemId);
                    prize.set_Level(1);
                    prize.set_ItemCategory(c_PrizeCategory);
                    prize.set_Num(row->second.m_Count);
                    body->set_m_BagItem(std::move(prize));
                }
                return body;
            });
        return true;
    case MSG_CL_GetPersonalInfo:
        // A player's card: its country and renames (the session's own) and
        // no battles fought.
        AnswerWithCode<MerrowgateMessage::MSG_CL_GetPersonalInfo>(
            msg, Id(MSG_LC_GetPersonalInfoResult), "no card body", [&](const auto& request) {
                const bool own = static_cast<std::uint64_t>(request.m_guid()) == m_RoleGuid;
                auto body = std::make_unique<MerrowgateMessage::MSG_LC_GetPersonalInfoResult>();
                body->set_m_Guid(request.m_guid());
                body->set_m_Country(own ? m_Country : std::string());
                body->set_m_ChangeNameNum(own ? m_Renames : 0);
                body->set_m_BattleNum(0);
                body->set_m_MaxDamage(0);
                body->set_m_MaxKillNum(0);
                body->set_m_StraightWin(0);
                body->set_m_TotalWin(0);
                body->set_m_AverageKillNum(0);
                body->set_m_AverageDamage(0);
                body->set_m_WinProbability(0);
                return body;
            });
        return true;
    case ChangeInformation:
        // A new nickname (free among the peer's roles, the role then bears
        // it) and a country; a nickname in use is 1 and changes nothing.
        AnswerWithCode<MerrowgateMessage::MSG_CL_ChangeInformation>(
            msg, Id(ChangeInformationResult), "no change body", [&](const auto& change) {
                const std::string nick = change.m_NickName().value_or(std::string());
                const Role* self = m_Server.FindRoleByGuid(m_RoleGuid);
                const bool rename = !nick.empty() && (!self || self->m_Nickname != nick);
                const int result = code(rename && m_Server.NicknameTaken(nick) ? 1 : c_ResultSucceed);
                if (result == c_ResultSucceed) {
                    if (rename && m_Server.RenameRole(m_RoleGuid, nick))
                        ++m_Renames;
                    if (change.m_Country())
                        m_Country = *change.m_Country();
                }
                auto body = std::make_unique<MerrowgateMessage::MSG_LC_ChangeInformationResult>();
                body->set_m_Result(result);
                body->set_m_NickName(nick);
                body->set_m_Country(m_Country);
                return body;
            });
        return true;
    case EquipTalent:
        // The peer's roles hold no talent cards: none can be put on.
        AnswerWithCode<Msg_CL_EquipTalentCard>(msg, Id(EquipTalentResult), "no talent body", [&](const auto& request) {
            auto body = std::make_unique<Msg_LC_EquipTalentCardResult>();
            body->set_ItemGuid(request.ItemGuid());
            body->set_Result(code(c_ResultNotFindItem));
            return body;
        });
        return true;
    case UnequipTalent:
        // Nor taken off: the answer is the request's own message with its code.
        AnswerWithCode<Msg_CLC_UnequipTalentCard>(msg, Id(UnequipTalent), "no talent body", [&](const auto& request) {
            auto body = std::make_unique<Msg_CLC_UnequipTalentCard>();
            body->set_Slot(request.Slot());
            body->set_Result(code(c_ResultNotFindItem));
            return body;
        });
        return true;
    default:
        return false;
    }
}

}  // namespace LobbyPeer
