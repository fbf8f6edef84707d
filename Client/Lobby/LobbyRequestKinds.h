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

// How long the link waits for the answer before it reports the request
// failed: a request's time-out, or for as long as the session lasts (a
// match is answered when the lobby has found the other players).
enum class LobbyRequestWait {
    Timed,
    WhileTheSessionLasts,
};

struct LobbyRequestKind {
    JsonMessageID m_Request;
    JsonMessageID m_Answer;
    LobbyRequestRepeat m_Repeat;
    LobbyRequestWait m_Wait = LobbyRequestWait::Timed;
};

// A request and the answer that settles it.
struct LobbyAnswer {
    JsonMessageID m_Request;
    JsonMessageID m_Answer;
};

namespace LobbyRequestKinds {

using enum JsonMessageID;
constexpr LobbyRequestRepeat c_Resend = LobbyRequestRepeat::Resend;
constexpr LobbyRequestRepeat c_Once = LobbyRequestRepeat::ReportFailed;

// The answer the lobby gives each request, as its protocol names it: a read
// is often answered by a push of another name ("FriendList" by
// "SyncFriendList"), a match by "MatchResult", a taken-off talent card on
// the request's own id.  Requests missing here have no answer of their own.
// The link's check (LacksItsRow), the rows below and the tests pair
// requests through this table alone.
inline constexpr LobbyAnswer c_Answers[] = {
    // the log-in
    {VersionVerify, VersionVerifyResult},
    {DirectLogin, AccountLoginResult},
    {QueryQueueingCount, QueueingCountResult},
    {RoleList, RoleListResult},
    {CreateNickname, CreateNicknameResult},
    {CreateRole, CreateRoleResult},
    {RoleEnter, RoleEnterResult},
    {Heartbeat, HeartbeatResult},
    // the requests the link tracks
    {FriendList, SyncFriendList},
    {RequestVigor, SyncVigor},
    {GetMailList, SyncMailList},
    {GetGowStarList, SyncGowStarList},
    {QueryFriendInfo, QueryFriendInfoResult},
    {RequestUserPosition, RequestUserPositionResult},
    {QueryCorpsInfo, SyncCorpsInfo},
    {QueryCorpsList, SyncCorpsList},
    {RequestCorpsGeneralInfo, RequestCorpsGeneralInfoResult},
    {RequestCorpsRequestInfo, RequestCorpsRequestInfoResult},
    {RequestCorpsTavern, RequestCorpsTavernResult},
    {RequestRankList, RequestRankListResult},
    {RequestGroupList, RequestGroupListResult},
    {CommendFriends, CommendFriendsResult},
    {SearchFriend, SearchFriendResult},
    {RequestCorpsBattleInfo, RequestCorpsBattleInfoResult},
    {RequestBattleRoomInfo, RequestBattleRoomInfoResult},
    {RequestUserBaseInfo, SyncUserBaseInfo},
    {RequestUserGodAsylumInfo, RequestGodAsylumInfoResult},
    {CheckCorpsName, CheckCorpsNameResult},
    {MSG_CL_GetPersonalInfo, MSG_LC_GetPersonalInfoResult},
    {RequestUserInfo, RequestUserInfoResult},
    {RequestShopInfo, RequestShopInfoResult},
    {RequestAltarInfo, RequestAltarInfoResult},
    {RequestCorpsMemberInfo, RequestCorpsMemberInfoResult},
    {RequestCorpsChallengeDetail, RequestCorpsChallengeDetailResult},
    {RequestResearchPower, ResearchPowerResult},
    {SyncLuckyDrawInfo, SyncLuckyDrawInfoResult},
    {DiscardItem, DiscardItemResult},
    {ReceiveMail, ReceiveMailResult},
    {UpgradeSkill, UpgradeSkillResult},
    {UnlockSkill, UnlockSkillResult},
    {BuyStamina, BuyStaminaResult},
    {BuyLife, BuyLifeResult},
    {MidasTouch, MidasTouchResult},
    {ExchangeGoods, ExchangeGoodsResult},
    {SignInAndGetReward, SignInAndGetRewardResult},
    {RequestRefreshExchange, RefreshExchangeResult},
    {ExchangeGift, ExchangeGiftResult},
    {WeeklyLoginReward, WeeklyLoginRewardResult},
    {CorpsCreate, CorpsCreateResult},
    {ExchangeItemInShop, ExchangeItemInShopResult},
    {RefreshShop, RefreshShopResult},
    {ExtendBag, ExtendBagResult},
    {PresentFriendVigor, PresentFriendVigorResult},
    {ReceiveFriendVigor, ReceiveFriendVigorResult},
    {GetChapterReward, GetChapterRewardResult},
    {GetActiveReward, GetActiveRewardResult},
    {RequestLuckyDraw, RequestLuckyDrawResult},
    {BuySlot, BuySlotResult},
    {SellItem, SellItemResult},
    {UpgradeEquipAndRobot, UpgradeEquipAndRobotResult},
    {MSG_CL_Lottery, MSG_LC_LotteryResult},
    {RequestMpveAward, RequestMpveAwardResult},
    {BuyItem, BuyItemResult},
    {ItemUse, ItemUseResult},
    {CompoundItem, CompoundItemResult},
    {UpgradeItem, UpgradeItemResult},
    {SweepStage, SweepStageResult},
    {UnlockSkillSlot, UnlockSkillSlotResult},
    {Recharge, RechargeResult},
    {GetOnlineTimeReward, GetOnlineTimeRewardResult},
    {RequestAchievementReward, RequestAchievementRewardResult},
    {CompoundPartner, CompoundPartnerResult},
    {UpgradePartnerLevel, UpgradePartnerLevelResult},
    {UpgradePartnerStage, UpgradePartnerStageResult},
    {ObtainResearchReward, ObtainResearchRewardResult},
    {RequestGodAsylum, RequestGodAsylumResult},
    {WatchAdvertisement, WatchAdvertisementResult},
    {AddAssets, AddAssetsResult},
    {AddItem, AddItemResult},
    {StageClear, StageClearResult},
    {MountSkill, MountSkillResult},
    {UnmountSkill, UnmountSkillResult},
    {SwapSkill, SwapSkillResult},
    {LiftSkill, LiftSkillResult},
    {AddFriend, AddFriendResult},
    {DelFriend, DelFriendResult},
    {MountEquip, MountEquipResult},
    {UnMountEquip, UnMountEquipResult},
    {MountBattleRobot, MountBattleRobotResult},
    {ChangeInformation, ChangeInformationResult},
    {CorpsJoin, CorpsJoinResult},
    {CorpsQuit, CorpsQuitResult},
    {EquipTalent, EquipTalentResult},
    {FinishMission, FinishMissionResult},
    {SelectPartner, SelectPartnerResult},
    {MountLegacyStone, MountLegacyStoneResult},
    {UnMountLegacyStone, UnMountLegacyStoneResult},
    {MountHeroEquipment, MountHeroEquipmentResult},
    {UnequipTalent, UnequipTalent},
    {StartGame, StartGameResult},
    {CorpsDissolve, CorpsDissolveResult},
    {CorpsKickout, CorpsKickoutResult},
    {CorpsAppoint, CorpsAppointResult},
    {CorpsAgreeClaimer, CorpsAgreeClaimerResult},
    {CorpsRefuseClaimer, CorpsRefuseClaimerResult},
    {CorpsRefuseAllClaimer, CorpsRefuseAllClaimerResult},
    {CorpsUpdateNotice, CorpsUpdateNoticeResult},
    {SetCorpsAutoAccept, SetCorpsAutoAcceptResult},
    {SignUpCorpsBattle, SignUpCorpsBattleResult},
    {EnterCorpsTraining, EnterCorpsTrainingResult},
    {CorpsTrainingChallenge, CorpsTrainingChallengeResult},
    {RequestJoinGroup, RequestJoinGroupResult},
    {ConfirmJoinGroup, ConfirmJoinGroupResult},
    {RequestDare, RequestDareResult},
    // the match, the scene position, and requests this client does not send
    {RequestMatch, MatchResult},
    {RequestChangeScenePosition, RequestChangeScenePositionResult},
    {EnterBattleRoom, ReplyEnterBattleRoom},
    {RecieveMission, RecieveMissionResult},
};

// The answer of a request; nothing for one without an answer of its own.
constexpr std::optional<JsonMessageID> AnswerOf(JsonMessageID request)
{
    for (const LobbyAnswer& pair : c_Answers)
        if (pair.m_Request == request)
            return pair.m_Answer;
    return std::nullopt;
}

// A row of the table below: the request, the answer c_Answers gives it, and
// what a lost link does with it.  A request without an answer cannot be a
// row: the table fails to compile.
constexpr LobbyRequestKind Row(JsonMessageID request, LobbyRequestRepeat repeat,
                               LobbyRequestWait wait = LobbyRequestWait::Timed)
{
    const std::optional<JsonMessageID> answer = AnswerOf(request);
    if (!answer)
        throw "a lobby request without an answer in c_Answers has a row";
    return LobbyRequestKind{request, *answer, repeat, wait};
}

inline constexpr LobbyRequestKind c_Table[] = {
    // reads
    Row(FriendList, c_Resend),
    Row(RequestVigor, c_Resend),
    Row(GetMailList, c_Resend),
    Row(GetGowStarList, c_Resend),
    Row(QueryFriendInfo, c_Resend),
    Row(RequestUserPosition, c_Resend),
    Row(QueryCorpsInfo, c_Resend),
    Row(QueryCorpsList, c_Resend),
    Row(RequestCorpsGeneralInfo, c_Resend),
    Row(RequestCorpsRequestInfo, c_Resend),
    Row(RequestCorpsTavern, c_Resend),
    Row(RequestRankList, c_Resend),
    Row(RequestGroupList, c_Resend),
    Row(CommendFriends, c_Resend),
    Row(SearchFriend, c_Resend),
    Row(RequestCorpsBattleInfo, c_Resend),
    Row(RequestBattleRoomInfo, c_Resend),
    Row(RequestUserBaseInfo, c_Resend),
    Row(RequestUserGodAsylumInfo, c_Resend),
    Row(CheckCorpsName, c_Resend),
    Row(MSG_CL_GetPersonalInfo, c_Resend),
    Row(RequestUserInfo, c_Resend),
    Row(RequestShopInfo, c_Resend),
    Row(RequestAltarInfo, c_Resend),
    Row(RequestCorpsMemberInfo, c_Resend),
    Row(RequestCorpsChallengeDetail, c_Resend),
    Row(RequestResearchPower, c_Resend),
    Row(SyncLuckyDrawInfo, c_Resend),
    Row(RequestChangeScenePosition, c_Resend),
    // a match: the lobby of a new session has no match of the old one
    Row(RequestMatch, c_Resend, LobbyRequestWait::WhileTheSessionLasts),
    // spends
    Row(DiscardItem, c_Once),
    Row(ReceiveMail, c_Once),
    Row(UpgradeSkill, c_Once),
    Row(UnlockSkill, c_Once),
    Row(BuyStamina, c_Once),
    Row(BuyLife, c_Once),
    Row(MidasTouch, c_Once),
    Row(ExchangeGoods, c_Once),
    Row(SignInAndGetReward, c_Once),
    Row(RequestRefreshExchange, c_Once),
    Row(ExchangeGift, c_Once),
    Row(WeeklyLoginReward, c_Once),
    Row(CorpsCreate, c_Once),
    Row(ExchangeItemInShop, c_Once),
    Row(RefreshShop, c_Once),
    Row(ExtendBag, c_Once),
    Row(PresentFriendVigor, c_Once),
    Row(ReceiveFriendVigor, c_Once),
    Row(GetChapterReward, c_Once),
    Row(GetActiveReward, c_Once),
    Row(RequestLuckyDraw, c_Once),
    Row(BuySlot, c_Once),
    Row(SellItem, c_Once),
    Row(UpgradeEquipAndRobot, c_Once),
    Row(MSG_CL_Lottery, c_Once),
    Row(RequestMpveAward, c_Once),
    Row(BuyItem, c_Once),
    Row(ItemUse, c_Once),
    Row(CompoundItem, c_Once),
    Row(UpgradeItem, c_Once),
    Row(SweepStage, c_Once),
    Row(UnlockSkillSlot, c_Once),
    // a paid receipt goes again with the same frame: the lobby takes a
    // receipt once, so it cannot be credited twice (RechargeReceipts.h)
    Row(Recharge, c_Resend),
    Row(GetOnlineTimeReward, c_Once),
    Row(RequestAchievementReward, c_Once),
    Row(CompoundPartner, c_Once),
    Row(UpgradePartnerLevel, c_Once),
    Row(UpgradePartnerStage, c_Once),
    Row(ObtainResearchReward, c_Once),
    Row(RequestGodAsylum, c_Once),
    Row(WatchAdvertisement, c_Once),
    Row(AddAssets, c_Once),
    Row(AddItem, c_Once),
    Row(StageClear, c_Once),
    // changes of the role made once
    Row(MountSkill, c_Once),
    Row(UnmountSkill, c_Once),
    Row(SwapSkill, c_Once),
    Row(LiftSkill, c_Once),
    Row(AddFriend, c_Once),
    Row(DelFriend, c_Once),
    Row(MountEquip, c_Once),
    Row(UnMountEquip, c_Once),
    Row(MountBattleRobot, c_Once),
    Row(ChangeInformation, c_Once),
    Row(CorpsJoin, c_Once),
    Row(CorpsQuit, c_Once),
    Row(EquipTalent, c_Once),
    Row(FinishMission, c_Once),
    Row(RecieveMission, c_Once),
    Row(SelectPartner, c_Once),
    Row(MountLegacyStone, c_Once),
    Row(UnMountLegacyStone, c_Once),
    Row(MountHeroEquipment, c_Once),
    // the lobby answers a taken-off talent card on the request's own id
    Row(UnequipTalent, c_Once),
    Row(StartGame, c_Once),
    // the corps, the team and a dare
    Row(CorpsDissolve, c_Once),
    Row(CorpsKickout, c_Once),
    Row(CorpsAppoint, c_Once),
    Row(CorpsAgreeClaimer, c_Once),
    Row(CorpsRefuseClaimer, c_Once),
    Row(CorpsRefuseAllClaimer, c_Once),
    Row(CorpsUpdateNotice, c_Once),
    Row(SetCorpsAutoAccept, c_Once),
    Row(SignUpCorpsBattle, c_Once),
    Row(EnterCorpsTraining, c_Once),
    Row(CorpsTrainingChallenge, c_Once),
    Row(RequestJoinGroup, c_Once),
    Row(ConfirmJoinGroup, c_Once),
    Row(RequestDare, c_Once),
};

// A request that takes another back: the one it withdraws waits no more for
// its answer, and is not sent again after a lost link (a cancelled match).
struct LobbyWithdrawal {
    JsonMessageID m_Request;
    JsonMessageID m_Withdrawn;
};
inline constexpr LobbyWithdrawal c_Withdrawals[] = {
    {CancelMatch, RequestMatch},
};

// The request a request id withdraws; nothing for most.
constexpr std::optional<JsonMessageID> Withdraws(std::int32_t request)
{
    for (const LobbyWithdrawal& withdrawal : c_Withdrawals)
        if (static_cast<std::int32_t>(withdrawal.m_Request) == request)
            return withdrawal.m_Withdrawn;
    return std::nullopt;
}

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

// The answer c_Answers pairs with a request id; nothing for an id without
// one, or outside the ids.
std::optional<JsonMessageID> PairedAnswer(std::int32_t request);

// A request with an answer that the link does not track: no row, not a
// log-in step, and an answer that c_Answers gives it and the client handles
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

// One answer a request.
constexpr bool AnswersAreUnique()
{
    constexpr std::size_t n = std::size(c_Answers);
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (c_Answers[i].m_Request == c_Answers[j].m_Request)
                return false;
    return true;
}
static_assert(AnswersAreUnique(), "a lobby request has two answers in c_Answers");

}  // namespace LobbyRequestKinds
