#pragma once
// What the link does with a request that was sent and not yet answered when
// the connection was lost: the requests it tracks, the answer that settles
// each, and whether it may go again once the role is back in.
//
// A request that only reads (a list, a record, a count) is sent again: the
// answer the window waits for then comes from the new session.  A request
// that spends (coins, diamonds, stamina, items) or changes the role once
// (mounting, joining, befriending) is not: the lobby may have carried it out
// before the link fell, so a second one could spend twice.  Its caller
// learns it failed ("ge_lobby_request_failed" with the request's id) and the
// role's data comes afresh with the role enter.  Requests missing from the
// table (pushes, position updates, requests without an answer) are not
// tracked.

#include <cstddef>
#include <optional>

#include "Client/Lobby/JsonMessageID.h"

enum class LobbyRequestRepeat {
    Resend,        // safe to repeat: sent again on the new session
    ReportFailed,  // spends or changes state once: reported failed, never repeated
};

struct LobbyRequestKind {
    JsonMessageID m_Request;
    JsonMessageID m_Answer;
    LobbyRequestRepeat m_Repeat;
};

namespace LobbyRequestKinds {

using enum JsonMessageID;
constexpr LobbyRequestRepeat c_Resend = LobbyRequestRepeat::Resend;
constexpr LobbyRequestRepeat c_Once = LobbyRequestRepeat::ReportFailed;

inline constexpr LobbyRequestKind c_Table[] = {
    // reads
    {FriendList, SyncFriendList, c_Resend},
    {RequestVigor, SyncVigor, c_Resend},
    {GetMailList, SyncMailList, c_Resend},
    {GetGowStarList, SyncGowStarList, c_Resend},
    {QueryFriendInfo, QueryFriendInfoResult, c_Resend},
    {RequestUserPosition, RequestUserPositionResult, c_Resend},
    {QueryCorpsInfo, SyncCorpsInfo, c_Resend},
    {QueryCorpsList, SyncCorpsList, c_Resend},
    {RequestCorpsGeneralInfo, RequestCorpsGeneralInfoResult, c_Resend},
    {RequestCorpsRequestInfo, RequestCorpsRequestInfoResult, c_Resend},
    {RequestCorpsTavern, RequestCorpsTavernResult, c_Resend},
    {RequestRankList, RequestRankListResult, c_Resend},
    {RequestGroupList, RequestGroupListResult, c_Resend},
    {CommendFriends, CommendFriendsResult, c_Resend},
    {SearchFriend, SearchFriendResult, c_Resend},
    {RequestCorpsBattleInfo, RequestCorpsBattleInfoResult, c_Resend},
    {RequestBattleRoomInfo, RequestBattleRoomInfoResult, c_Resend},
    {RequestUserBaseInfo, SyncUserBaseInfo, c_Resend},
    {RequestUserGodAsylumInfo, RequestGodAsylumInfoResult, c_Resend},
    {CheckCorpsName, CheckCorpsNameResult, c_Resend},
    {MSG_CL_GetPersonalInfo, MSG_LC_GetPersonalInfoResult, c_Resend},
    {RequestUserInfo, RequestUserInfoResult, c_Resend},
    // spends
    {DiscardItem, DiscardItemResult, c_Once},
    {ReceiveMail, ReceiveMailResult, c_Once},
    {UpgradeSkill, UpgradeSkillResult, c_Once},
    {UnlockSkill, UnlockSkillResult, c_Once},
    {BuyStamina, BuyStaminaResult, c_Once},
    {BuyLife, BuyLifeResult, c_Once},
    {MidasTouch, MidasTouchResult, c_Once},
    {ExchangeGoods, ExchangeGoodsResult, c_Once},
    {SignInAndGetReward, SignInAndGetRewardResult, c_Once},
    {RequestRefreshExchange, RefreshExchangeResult, c_Once},
    {ExchangeGift, ExchangeGiftResult, c_Once},
    {WeeklyLoginReward, WeeklyLoginRewardResult, c_Once},
    {CorpsCreate, CorpsCreateResult, c_Once},
    {ExchangeItemInShop, ExchangeItemInShopResult, c_Once},
    {RefreshShop, RefreshShopResult, c_Once},
    {ExtendBag, ExtendBagResult, c_Once},
    {PresentFriendVigor, PresentFriendVigorResult, c_Once},
    {ReceiveFriendVigor, ReceiveFriendVigorResult, c_Once},
    {GetChapterReward, GetChapterRewardResult, c_Once},
    {GetActiveReward, GetActiveRewardResult, c_Once},
    {RequestLuckyDraw, RequestLuckyDrawResult, c_Once},
    {BuySlot, BuySlotResult, c_Once},
    {SellItem, SellItemResult, c_Once},
    {UpgradeEquipAndRobot, UpgradeEquipAndRobotResult, c_Once},
    {MSG_CL_Lottery, MSG_LC_LotteryResult, c_Once},
    {RequestMpveAward, RequestMpveAwardResult, c_Once},
    // changes of the role made once
    {MountSkill, MountSkillResult, c_Once},
    {UnmountSkill, UnmountSkillResult, c_Once},
    {SwapSkill, SwapSkillResult, c_Once},
    {LiftSkill, LiftSkillResult, c_Once},
    {AddFriend, AddFriendResult, c_Once},
    {DelFriend, DelFriendResult, c_Once},
    {MountEquip, MountEquipResult, c_Once},
    {UnMountEquip, UnMountEquipResult, c_Once},
    {MountBattleRobot, MountBattleRobotResult, c_Once},
    {ChangeInformation, ChangeInformationResult, c_Once},
    {CorpsJoin, CorpsJoinResult, c_Once},
    {CorpsQuit, CorpsQuitResult, c_Once},
    {EquipTalent, EquipTalentResult, c_Once},
    {FinishMission, FinishMissionResult, c_Once},
};

// The row of a request id; nothing for a request the link does not track.
constexpr std::optional<LobbyRequestKind> Find(std::int32_t request)
{
    for (const LobbyRequestKind& kind : c_Table)
        if (static_cast<std::int32_t>(kind.m_Request) == request)
            return kind;
    return std::nullopt;
}

// One row a request, and no answer settles two kinds of request.
constexpr bool IsWellFormed()
{
    constexpr std::size_t n = std::size(c_Table);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (c_Table[i].m_Request == c_Table[j].m_Request || c_Table[i].m_Answer == c_Table[j].m_Answer)
                return false;
    return true;
}
static_assert(IsWellFormed(), "a lobby request is listed twice, or two requests share an answer");

}  // namespace LobbyRequestKinds
