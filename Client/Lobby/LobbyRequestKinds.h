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
// learns it failed ("ge_lobby_request_failed" with the request's id: the
// windows and the wait hint stop waiting), the player is told once that the
// last action may not have been carried out, and the role's data comes
// afresh with the role enter.  Requests missing from the
// table (pushes, position updates, requests without an answer) are not
// tracked.  Every request the families send that has an answer is a row:
// the link catches one without it where it is sent (LacksItsRow), and the
// lobby client's tests read every request the families build against this
// table.

#include <cstddef>
#include <cstdint>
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
    {RequestShopInfo, RequestShopInfoResult, c_Resend},
    {RequestAltarInfo, RequestAltarInfoResult, c_Resend},
    {RequestCorpsMemberInfo, RequestCorpsMemberInfoResult, c_Resend},
    {RequestCorpsChallengeDetail, RequestCorpsChallengeDetailResult, c_Resend},
    {RequestResearchPower, ResearchPowerResult, c_Resend},
    {SyncLuckyDrawInfo, SyncLuckyDrawInfoResult, c_Resend},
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
    {BuyItem, BuyItemResult, c_Once},
    {ItemUse, ItemUseResult, c_Once},
    {CompoundItem, CompoundItemResult, c_Once},
    {UpgradeItem, UpgradeItemResult, c_Once},
    {SweepStage, SweepStageResult, c_Once},
    {UnlockSkillSlot, UnlockSkillSlotResult, c_Once},
    {Recharge, RechargeResult, c_Once},
    {GetOnlineTimeReward, GetOnlineTimeRewardResult, c_Once},
    {RequestAchievementReward, RequestAchievementRewardResult, c_Once},
    {CompoundPartner, CompoundPartnerResult, c_Once},
    {UpgradePartnerLevel, UpgradePartnerLevelResult, c_Once},
    {UpgradePartnerStage, UpgradePartnerStageResult, c_Once},
    {ObtainResearchReward, ObtainResearchRewardResult, c_Once},
    {RequestGodAsylum, RequestGodAsylumResult, c_Once},
    {WatchAdvertisement, WatchAdvertisementResult, c_Once},
    {AddAssets, AddAssetsResult, c_Once},
    {AddItem, AddItemResult, c_Once},
    {StageClear, StageClearResult, c_Once},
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
    {SelectPartner, SelectPartnerResult, c_Once},
    {MountLegacyStone, MountLegacyStoneResult, c_Once},
    {UnMountLegacyStone, UnMountLegacyStoneResult, c_Once},
    {MountHeroEquipment, MountHeroEquipmentResult, c_Once},
    // the lobby answers a taken-off talent card on the request's own id
    {UnequipTalent, UnequipTalent, c_Once},
    {StartGame, StartGameResult, c_Once},
    // the corps, the team and a dare
    {CorpsDissolve, CorpsDissolveResult, c_Once},
    {CorpsKickout, CorpsKickoutResult, c_Once},
    {CorpsAppoint, CorpsAppointResult, c_Once},
    {CorpsAgreeClaimer, CorpsAgreeClaimerResult, c_Once},
    {CorpsRefuseClaimer, CorpsRefuseClaimerResult, c_Once},
    {CorpsRefuseAllClaimer, CorpsRefuseAllClaimerResult, c_Once},
    {CorpsUpdateNotice, CorpsUpdateNoticeResult, c_Once},
    {SetCorpsAutoAccept, SetCorpsAutoAcceptResult, c_Once},
    {SignUpCorpsBattle, SignUpCorpsBattleResult, c_Once},
    {EnterCorpsTraining, EnterCorpsTrainingResult, c_Once},
    {CorpsTrainingChallenge, CorpsTrainingChallengeResult, c_Once},
    {RequestJoinGroup, RequestJoinGroupResult, c_Once},
    {ConfirmJoinGroup, ConfirmJoinGroupResult, c_Once},
    {RequestDare, RequestDareResult, c_Once},
};

// The log-in's own requests: the link watches each with its step's time-out
// and logs in again when it runs out, so none of them is a row above.
inline constexpr JsonMessageID c_LoginSteps[] = {
    VersionVerify, DirectLogin, QueryQueueingCount, RoleList, CreateNickname, CreateRole, RoleEnter, Heartbeat,
};

constexpr bool IsLoginStep(std::int32_t request)
{
    for (JsonMessageID step : c_LoginSteps)
        if (static_cast<std::int32_t>(step) == request)
            return true;
    return false;
}

// The answer the client's own ids pair with a request: the id named as the
// request with "Result" after it ("BuyItem" 345, "BuyItemResult" 346; the
// "MSG_CL_" requests answered by "MSG_LC_"); nothing when no id is so named.
// Rows may name another answer (a read answered by a "Sync" push).
std::optional<JsonMessageID> PairedAnswer(std::int32_t request);

// A request with an answer that the link does not track: no row, not a
// log-in step, and an answer that PairedAnswer finds and the client handles
// (a handler is registered for it).  Such a request would be lost without a
// word on a drop; the link refuses to let one pass unseen.
bool LacksItsRow(std::int32_t request);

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
