// Every lobby answer and push whose handler the protocol names has that
// handler registered once the lobby client is up: an answer without one is
// dropped unread, and what it carries never reaches the role or a window.

#include <gtest/gtest.h>

#include <string>

#include "Client/Lobby/JsonMessageDispatcher.h"
#include "Client/Lobby/JsonMessageID.h"
#include "LobbyLoginTestSupport.h"

namespace {

// Checks a fixed table of message ids against the handlers registered in the
// JsonMessageDispatcher. Each row pairs an id with the method name expected to read it, and a
// single test walks the rows in table order, asking the dispatcher first whether the id has a
// handler and then for the text that describes it. The test delivers no frame and registers
// nothing itself, so registration must be complete when its body starts. A row passes as soon as
// its id leads to a method of the right name, whatever that method does with the message.
struct NamedHandler {
    // Held as the enum so that a renamed or removed message breaks the build here instead of
    // leaving a stale number; the test converts it to the integer the dispatcher is asked with.
    JsonMessageID m_Id;
    // The bare method name, with no class and no argument list. It is compared letter by letter,
    // so it must be spelled as the method is, and renaming a method means changing its row as
    // well. The name often can't be derived from the id: FriendOnline is read by
    // HandleOnFriendOnline, and SyncCorpsList by HandleSyncAllCorps. The pointer refers to a
    // string literal, which lives as long as the program, so no row owns anything.
    const char* m_Handler;
};

// The lobby's messages to the client and the handler that reads each.
// Several carry the request's own id (the Gow prize under RequestGowPrize).
constexpr NamedHandler c_Handlers[] = {
    {JsonMessageID::MatchResult, "HandleMatchResult"},
    {JsonMessageID::StartGameResult, "HandleStartGameResult"},
    {JsonMessageID::AddFriendResult, "HandleAddFriendResult"},
    {JsonMessageID::DelFriendResult, "HandleDelFriendResult"},
    {JsonMessageID::SyncFriendList, "HandleSyncFriendList"},
    {JsonMessageID::DiscardItemResult, "HandleDiscardItemResult"},
    {JsonMessageID::RoleEnterResult, "HandleRoleEnterResult"},
    {JsonMessageID::MountSkillResult, "HandleMountSkillResult"},
    {JsonMessageID::UnmountSkillResult, "HandleUnmountSkillResult"},
    {JsonMessageID::UpgradeSkillResult, "HandleUpgradeSkillResult"},
    {JsonMessageID::UnlockSkillResult, "HandleUnlockSkillResult"},
    {JsonMessageID::SwapSkillResult, "HandleSwapSkillResult"},
    {JsonMessageID::StageClearResult, "HandleStageClearResult"},
    {JsonMessageID::AddAssetsResult, "HandleAddAssetsResult"},
    {JsonMessageID::AddItemResult, "HandleAddItemResult"},
    {JsonMessageID::LiftSkillResult, "HandleLiftSkillResult"},
    {JsonMessageID::BuyStaminaResult, "HandleBuyStaminaResult"},
    {JsonMessageID::FinishMissionResult, "HandleFinishMissionResult"},
    {JsonMessageID::BuyLifeResult, "HandleBuyLifeResult"},
    {JsonMessageID::SyncStamina, "HandleSyncStamina"},
    {JsonMessageID::SyncMailList, "HandleSyncMailList"},
    {JsonMessageID::MidasTouchResult, "HandleMidasTouchResult"},
    {JsonMessageID::QueryFriendInfoResult, "HandleQueryFriendInfoResult"},
    {JsonMessageID::SyncNoticeContent, "HandleSyncNoticeContent"},
    {JsonMessageID::FriendOnline, "HandleOnFriendOnline"},
    {JsonMessageID::FriendOffline, "HandleOnFriendOffline"},
    {JsonMessageID::SyncGroupUsers, "HandleSyncGroupUsers"},
    {JsonMessageID::RequestJoinGroupResult, "HandleRequestJoinGroupResult"},
    {JsonMessageID::ConfirmJoinGroupResult, "HandleConfirmJoinGroupResult"},
    {JsonMessageID::SyncPinviteTeam, "HandleSyncPinviteTeam"},
    {JsonMessageID::SyncLeaveGroup, "HandleSyncLeaveGroup"},
    {JsonMessageID::SelectPartnerResult, "HandleSelectPartnerResult"},
    {JsonMessageID::UpgradePartnerLevelResult, "HandleUpgradePartnerLevelResult"},
    {JsonMessageID::UpgradePartnerStageResult, "HandleUpgradePartnerStageResult"},
    {JsonMessageID::GetPartner, "HandleGetPartner"},
    {JsonMessageID::ChangeCaptain, "HandleChangeCaptain"},
    {JsonMessageID::RequestMpveAwardResult, "HandleMpveAwardResult"},
    {JsonMessageID::RequestUsersResult, "HandleRequestUsersResult"},
    {JsonMessageID::RequestUserPositionResult, "HandleRequestUserPositionResult"},
    {JsonMessageID::MpveResult, "HandleMpveResult"},
    {JsonMessageID::CompoundPartnerResult, "HandleCompoundPartnerResult"},
    {JsonMessageID::ExchangeGoodsResult, "HandleExchangeGoodsResult"},
    {JsonMessageID::SignInAndGetRewardResult, "HandleSignInAndGetRewardResult"},
    {JsonMessageID::SyncSignInCount, "HandleSyncSignInCount"},
    {JsonMessageID::RefreshExchangeResult, "HandleRefreshExchangeResult"},
    {JsonMessageID::ExchangeGiftResult, "HandleExchangeGiftResult"},
    {JsonMessageID::CompoundItemResult, "HandleCompoundItemResult"},
    {JsonMessageID::WeeklyLoginRewardResult, "HandleGetWeeklyRewardResult"},
    {JsonMessageID::QueueingCountResult, "HandleQueueingCountResult"},
    {JsonMessageID::GetOnlineTimeRewardResult, "HandleGetOnlineTimeRewardResult"},
    {JsonMessageID::ResetWeeklyLoginRewardData, "HandleResetWeeklyRewardData"},
    {JsonMessageID::RequestGowPrize, "HandleRequestGowPrizeResult"},
    {JsonMessageID::CorpsOpResult, "HandleCorpsOpResult"},
    {JsonMessageID::CheckCorpsNameResult, "HandleCheckCorpsName"},
    {JsonMessageID::CorpsCreateResult, "HandleCreateCorpsResult"},
    {JsonMessageID::CorpsDissolveResult, "HandleDissloveCorpsResult"},
    {JsonMessageID::CorpsJoinResult, "HandleJoinCorpsResult"},
    {JsonMessageID::CorpsQuitResult, "HandleQuitCorpsResult"},
    {JsonMessageID::CorpsAgreeClaimerResult, "HandleAgreeCorpsClaimerResult"},
    {JsonMessageID::CorpsRefuseClaimerResult, "HandleRefuseCorpsClaimerResult"},
    {JsonMessageID::CorpsRefuseAllClaimerResult, "HandleRefuseCorpsAllClaimerResult"},
    {JsonMessageID::CorpsKickoutResult, "HandleKickoutCorpsMemberResult"},
    {JsonMessageID::CorpsAppointResult, "HandleAppointCorpsMemberResult"},
    {JsonMessageID::SyncCorpsInfo, "HandleSyncCorpsInfo"},
    {JsonMessageID::EquipTalentResult, "HandleEquipTalentResult"},
    {JsonMessageID::ChatResult, "HandleChatResult"},
    {JsonMessageID::SyncCorpsList, "HandleSyncAllCorps"},
    {JsonMessageID::UserCorps, "HandleUserCorps"},
    {JsonMessageID::CorpsInvitation, "HandleCorpsInvitation"},
    {JsonMessageID::ResearchPowerResult, "HandleMagicReserachPowerResult"},
    {JsonMessageID::ObtainResearchRewardResult, "HandleMagicResearchRewardResult"},
    {JsonMessageID::RequestGodAsylumInfoResult, "HandleRequestGodAsylumInfoResult"},
    {JsonMessageID::RequestGodAsylumResult, "HandleGodAsylumResult"},
    {JsonMessageID::RequestAltarInfoResult, "HandleRequestAltarInfoResult"},
    {JsonMessageID::RequestShopInfoResult, "HandleRequestCorpsShopInfoResult"},
    {JsonMessageID::ExchangeItemInShopResult, "HandleBuyShopItem"},
    {JsonMessageID::RefreshShopResult, "HandleRefreshShop"},
    {JsonMessageID::ReplyEnterBattleRoom, "HandleEnterFieldResult"},
    {JsonMessageID::ExtendBagResult, "HandleExtendBagResult"},
    {JsonMessageID::ItemUseResult, "HandleItemUseResult"},
    {JsonMessageID::UnlockSkillSlotResult, "HandleUnlockSkillSlotResult"},
    {JsonMessageID::RequestChangeScenePositionResult, "HandleRequestScenePosResult"},
    {JsonMessageID::AddResearchPower, "HandleAddResearchPower"},
    {JsonMessageID::RequestCorpsGeneralInfoResult, "HandleQueryCorpsBasementInfo"},
    {JsonMessageID::RequestCorpsMemberInfoResult, "HandleQueryCorpsMemberInfo"},
    {JsonMessageID::RequestCorpsRequestInfoResult, "HandleQueryCorpsClaimerInfo"},
    {JsonMessageID::UserJoinCorps, "HandleUserJoinCorps"},
    {JsonMessageID::UserLeaveCorps, "HandleUserLeaveCorps"},
    {JsonMessageID::EnterCorpsTrainingResult, "HandleEnterCorpsTraining"},
    {JsonMessageID::RequestRankListResult, "HandleRequestRankResult"},
    {JsonMessageID::RequestCorpsTavernResult, "HandleRequestCorpsTavern"},
    {JsonMessageID::TavernAddExp, "HandleTavernAddExp"},
    {JsonMessageID::AppearOrDisappearWine, "HandleAppearOrDisappearWine"},
    {JsonMessageID::RequestAchievementRewardResult, "HandleGetAchievementRewardResult"},
    {JsonMessageID::RequestGroupListResult, "HandleRequestGroupList"},
    {JsonMessageID::SyncGroupEnterBattleState, "HandleSyncGroupEnterBattleState"},
    {JsonMessageID::PresentFriendVigorResult, "HandlePresentFriendVigor"},
    {JsonMessageID::ReceiveFriendVigorResult, "HandleReceiveFriendVigor"},
    {JsonMessageID::CommendFriendsResult, "HandleSyncRecommendFriendList"},
    {JsonMessageID::SearchFriendResult, "HandleSearchFriendsResult"},
    {JsonMessageID::RequestCorpsBattleInfoResult, "HandleRequestCorpsBattleInfoResult"},
    {JsonMessageID::RequestBattleRoomInfoResult, "HandleRequestBattleRoomInfoResult"},
    {JsonMessageID::SyncCorpsSingleBattleResult, "HandleSyncSingleBattleResult"},
    {JsonMessageID::SignUpCorpsBattleResult, "HandleSignUpCorpsBattleRoom"},
    {JsonMessageID::GetActiveRewardResult, "HandleGetActivityReward"},
    {JsonMessageID::RequestLuckyDrawResult, "HandleRequestLuckDraw"},
    {JsonMessageID::RechargeResult, "HandleRequestRecharge"},
    {JsonMessageID::SyncUserBaseInfo, "HandleRequestUserBaseInfo"},
    {JsonMessageID::MountEquipResult, "HandleMountEquipResult"},
    {JsonMessageID::MountBattleRobotResult, "HandleMountBattleRobotResult"},
    {JsonMessageID::BuySlotResult, "HandleBuySlotResult"},
    {JsonMessageID::UpgradeSuccess, "HandleUpGradeSuccess"},
    {JsonMessageID::BuyItemResult, "HandleBuyItemResult"},
    {JsonMessageID::ChangeInformationResult, "HandleChangeInformationResult"},
    {JsonMessageID::MSG_LC_GetPersonalInfoResult, "HandleGetPersonalInfoResult"},
    {JsonMessageID::MSG_LC_LotteryResult, "HandleLotteryResult"},
    {JsonMessageID::WatchAdvertisementResult, "HandleWatchAdsResult"},
};

// Adds nothing to LobbyFixture and gives this test its own suite name. The fixture's set-up has to
// bring the lobby client up, because the test body only reads.
class LobbyResultHandlers : public LobbyTests::LobbyFixture { };

// One loop covers the whole table, so a new message is covered by adding a row. The check runs
// from the table to the dispatcher and not back: an id that is registered but has no row here goes
// unnoticed. The order of the rows doesn't matter, since no row changes any state.
TEST_F(LobbyResultHandlers, EveryAnswerWhoseHandlerTheProtocolNamesHasItRegistered)
{
    const JsonMessageDispatcher& dispatcher = JsonMessageDispatcher::Instance();
    for (const NamedHandler& row : c_Handlers) {
        // HasHandler and HandlerText are asked with the plain integer, while JsonMessageIDName
        // below takes the enum itself.
        const auto id = static_cast<std::int32_t>(row.m_Id);
        // The rows share the same two checks, so a failure without this trace would not say which
        // message it concerns. The trace ends with each pass of the loop and gives both the name
        // and the number.
        SCOPED_TRACE(std::string(JsonMessageIDName(row.m_Id)) + " " + std::to_string(id));
        // A missing handler ends the test here, and the rows after it stay unchecked until it is
        // registered. The stop also keeps the next check from asking for the text of a handler
        // that isn't there.
        ASSERT_TRUE(dispatcher.HasHandler(id)) << row.m_Handler << " is not registered";
        // The name is looked for between "::" and a space so that it must match whole. For the row
        // HandleRefreshShop the text searched is "::HandleRefreshShop ", which a method called
        // HandleRefreshShopResult would not satisfy, nor one called OnHandleRefreshShop. The
        // search depends on HandlerText writing a space after the method name. A wrong name fails
        // without stopping the loop, so one run lists the mismatches up to the first missing
        // handler.
        EXPECT_NE(dispatcher.HandlerText(id).find(std::string("::") + row.m_Handler + " "), std::string::npos)
            << dispatcher.HandlerText(id);
    }
}

}  // namespace
