// The corps family's information part: details, members, claimers, notice
// and declaration, the corps list, magic research, god asylum, the altar,
// the shop, training and the corps battle.
//
// The own corps' results fill the role's one CorpsInfo in place and hand the
// windows a copy of it; lists and notices go out as fresh records.  A member
// or claimer list is built aside and swapped in whole, so a bad entry leaves
// the list the windows already show.

#include "Client/Lobby/LobbyCorpsInfoMessages.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "Client/World/WorldSystem.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "GameObjects/Characters/MechaInfo.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using namespace LobbyMessages;

// The shops of the mall's tool and VIP panels.
constexpr std::int32_t c_ToolShopType = 1;
// HandleBuyShopItem compares the m_ShopType of a purchase result with these two values. A match
// means the count of purchases left is also written into the role's own copy of that shop's slot.
// A purchase in another shop is still reported to the window, but no slot count is passed to the
// role.
constexpr std::int32_t c_VipShopType = 5;

// The connection window closes on this.
void HideConnectHint() { GfxSystem::PublishGfxEvent(GfxTopics::GeUiConnectHint, false, false); }

// Gate for the corps list request in Init. It is handed over as a function, not as a result, so
// the answer reflects the moment it is called and not the moment Init ran.
bool HasPlayerSelf() { return WorldSystem::Instance().Characters().GetPlayerSelf() != nullptr; }

// Gate for the queries about the player's own corps. The matching handlers store their results in
// the current role and drop them when there is none, so asking without a role would bring back
// nothing usable.
bool HasRole() { return LobbyClient::Instance().CurrentRole() != nullptr; }

// Turns an absent text field into the empty string, so records and events carry plain strings.
// After this call an absent field and a field sent empty can no longer be told apart.
std::string Text(const std::optional<std::string>& text) { return text.value_or(""); }

// Reads one unsigned number of at most maxDigits digits at pos.
bool ReadNumber(std::string_view text, std::size_t& pos, std::size_t maxDigits, int& value, std::size_t& digits)
{
    // Both outputs are reset first, so a failed read leaves 0 in them and not the values of an
    // earlier call. The caller's pos moves only past digits that were consumed.
    value = 0;
    digits = 0;
    // The digit limit also bounds the value: with maxDigits 4 the largest result is 9999, so the
    // int cannot overflow. A longer run of digits is not skipped. For "20155" the read stops
    // before the last 5, and the caller then meets that digit where it expects a separator.
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < maxDigits) {
        // Builds the number from left to right. For "27" the value goes from 0 to 2 and then to 2
        // * 10 + 7 = 27. Leading zeros are accepted, so "05" gives 5 with a width of 2.
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++digits;
    }
    // No digit at pos counts as failure. This is how an empty text, or one that ends right after a
    // separator, gets rejected in ParseClaimTime.
    return digits > 0;
}

// A claim time as the lobby writes it: "yyyy-MM-dd HH:mm:ss" or
// "yyyy/M/d H:mm[:ss]", also "M/d/yyyy H:mm[:ss]"; the time of day may be
// left out.  Nothing else (the empty text neither) is a time.
std::optional<TableDateTime> ParseClaimTime(std::string_view text)
{
    // The numbers are collected in the order they are written, and only after the loop is it
    // decided which one is the year. Starting from zero matters: a text without seconds, or
    // without any time of day, leaves those places at 0.
    int numbers[6] = {0, 0, 0, 0, 0, 0};
    // Digit counts are kept beside the values because the width, not the size of the number, tells
    // a year from a month or day.
    std::size_t widths[6] = {};
    std::size_t count = 0;
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    // Reads a number, then the separator that may follow it, up to six times. "2015/3/7 9:05"
    // gives 2015, 3, 7, 9 and 5, and ends with count at 5 because the text runs out after the
    // fifth number.
    while (count < 6) {
        if (!ReadNumber(text, pos, 4, numbers[count], widths[count]))
            return std::nullopt;
        // From here on count is the number of values already read, so the separator checks below
        // ask what may stand after the first, second or third value and so on.
        ++count;
        if (pos == text.size())
            break;
        // Reading this character is in bounds because the end of the text has just been ruled out.
        const char sep = text[pos];
        // Which separators are allowed depends on the position: a dash or slash after the first
        // two numbers, a space or T between date and time, a colon inside the time. Because count
        // selects exactly one of the three rules, a text such as "2015:3:7" fails at its first
        // colon.
        const bool dateSep = count < 3 && (sep == '-' || sep == '/');
        const bool middle = count == 3 && (sep == ' ' || sep == 'T');
        const bool timeSep = count > 3 && sep == ':';
        if (!dateSep && !middle && !timeSep)
            return std::nullopt;
        ++pos;
    }
    // Three numbers are a bare date, five a time without seconds, six a full time. Other counts
    // are incomplete: "2015-03" stops at two, and "2015-03-07 9" at four, an hour without minutes.
    if (pos != text.size() || (count != 3 && count != 5 && count != 6))
        return std::nullopt;
    TableDateTime time;
    // A first number four digits wide means the year leads, as in "2015/3/7" with widths 4, 1 and
    // 1. "3/7/2015" has widths 1, 1 and 4, so it takes the second branch and becomes month 3, day
    // 7.
    if (widths[0] == 4) {
        time.Year = numbers[0];
        time.Month = numbers[1];
        time.Day = numbers[2];
    } else if (widths[2] == 4) {
        time.Month = numbers[0];
        time.Day = numbers[1];
        time.Year = numbers[2];
    } else {
        // Without a four-digit number at either end the order of the parts is ambiguous, as in
        // "3/7/15", so the text is refused and no century is assumed.
        return std::nullopt;
    }
    // These places still hold 0 where the text gave no value, so a bare date becomes midnight of
    // that day.
    time.Hour = numbers[3];
    time.Minute = numbers[4];
    time.Second = numbers[5];
    // The steps above check only the form of the text. A well-formed text can still carry numbers
    // that are no date, and the range check is left to the time type itself.
    if (!time.IsValid())
        return std::nullopt;
    return time;
}

// Converts one ranking entry. HandleRequestCorpsBattleInfoResult uses it for the opponent, for the
// own corps and for each row of the ranking, so a field added here appears in all three.
CorpsBattleRankInfo BattleRank(const Msg::Msg_LC_RequestCorpsBattleInfoResult::BattleRankMsg& rank)
{
    CorpsBattleRankInfo info;
    info.Rank = rank.Rank();
    info.CorpsName = Text(rank.CorpsName());
    info.CorpsFightScore = rank.CorpsFightScore();
    info.CorpsSeasonScore = rank.CorpsSeasonScore();
    info.CorpsIconIndex = rank.CorpsIconIndex();
    return info;
}

}  // namespace

// Connects the windows' request topics to the Build methods and the lobby's replies to the
// handlers. The arguments published on a topic become the parameters of its Build method, so a
// change to one of those signatures has to be matched by whoever publishes the topic.
void LobbyCorpsInfoMessages::Init()
{
    using Self = LobbyCorpsInfoMessages;
    // The own corps' queries need a current role, the corps list the player's character.
    SubscribeRequest(LogicTopics::GeQueryCorpsInfo, &Self::BuildQueryCorpsInfo, HasRole);
    SubscribeRequest(LogicTopics::GeQueryCorpsBasementInfo, &Self::BuildQueryCorpsBasementInfo, HasRole);
    SubscribeRequest(LogicTopics::GeQueryCorpsMemberInfo, &Self::BuildQueryCorpsMemberInfo, HasRole);
    SubscribeRequest(LogicTopics::GeQueryCorpsClaimerInfo, &Self::BuildQueryCorpsClaimerInfo, HasRole);
    // No gate is passed here, in contrast to the queries above. The corps is named by the guid in
    // the arguments and not taken from the current role.
    SubscribeRequest(LogicTopics::GeUpdateCorpsNoticeAndDeclaration, &Self::BuildUpdateCorpsNoticeAndDeclaration);
    // The gate differs from that of the other corps queries: this list covers corps in general,
    // and HandleSyncAllCorps passes it on without touching a role.
    SubscribeRequest(LogicTopics::GeRequestAllCorps, &Self::BuildQueryAllCorps, HasPlayerSelf);
    SubscribeRequest(LogicTopics::GeRequestMagicPower, &Self::BuildRequestMagicResearchPower);
    SubscribeRequest(LogicTopics::GeGetMagicResearchReward, &Self::BuildMagicResearchReward);
    SubscribeRequest(LogicTopics::GeRequestGodAsylumInfo, &Self::BuildRequestGodAsylumInfo);
    SubscribeRequest(LogicTopics::GeGodAsylum, &Self::BuildGodAsylum);
    SubscribeRequest(LogicTopics::GeRequestAltarInfo, &Self::BuildRequestAltarInfo);
    SubscribeRequest(LogicTopics::GeRequestShopInfo, &Self::BuildRequestCorpsShopInfo);
    SubscribeRequest(LogicTopics::GeNewBuyItem, &Self::BuildBuyShopItem);
    SubscribeRequest(LogicTopics::GeRefreshShop, &Self::BuildRefreshShop);
    SubscribeRequest(LogicTopics::GeRequestCorpsTrainingInfo, &Self::BuildEnterCorpsTraining);
    SubscribeRequest(LogicTopics::GeRequestCorpsChallengeDetail, &Self::BuildRequestCorpsChallengeDetail);
    SubscribeRequest(LogicTopics::GeCorpsTrainingChallenge, &Self::BuildCorpsTrainingChallenge);
    SubscribeRequest(LogicTopics::GeRequestCorpsBattleInfo, &Self::BuildRequestCorpsBattleInfo);
    SubscribeRequest(LogicTopics::GeRequestBattleRoomInfo, &Self::BuildRequestBattleRoomInfo);
    SubscribeRequest(LogicTopics::GeSignUpCorpsBattle, &Self::BuildSignUpCorpsBattle);
    RegisterHandlers();
}

// Pairs each message id with its body type and handler. The type given here is the same one the
// handler asks BodyOf for, so the two have to be changed together. The text repeats the handler's
// name.
void LobbyCorpsInfoMessages::RegisterHandlers()
{
    using Self = LobbyCorpsInfoMessages;
    using Id = JsonMessageID;
    RegisterMsgHandler<Msg::Msg_LC_SyncCorpsOpResult>(Id::CorpsOpResult, &Self::HandleCorpsOpResult,
                                                      "HandleCorpsOpResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncCorpsInfo>(Id::SyncCorpsInfo, &Self::HandleSyncCorpsInfo, "HandleSyncCorpsInfo");
    RegisterMsgHandler<Msg::Msg_LC_CorpsUpdateNoticeResult>(Id::CorpsUpdateNoticeResult,
                                                            &Self::UpdateCorpsNoticeAndDeclarationResult,
                                                            "UpdateCorpsNoticeAndDeclarationResult");
    RegisterMsgHandler<Msg::Msg_LC_SyncCorpsList>(Id::SyncCorpsList, &Self::HandleSyncAllCorps, "HandleSyncAllCorps");
    RegisterMsgHandler<Msg::Msg_LC_ResearchPowerResult>(Id::ResearchPowerResult, &Self::HandleMagicReserachPowerResult,
                                                        "HandleMagicReserachPowerResult");
    RegisterMsgHandler<Msg::Msg_LC_ObtainResearchRewardResult>(
        Id::ObtainResearchRewardResult, &Self::HandleMagicResearchRewardResult, "HandleMagicResearchRewardResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestGodAsylumInfoResult>(
        Id::RequestGodAsylumInfoResult, &Self::HandleRequestGodAsylumInfoResult, "HandleRequestGodAsylumInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestGodAsylumResult>(Id::RequestGodAsylumResult, &Self::HandleGodAsylumResult,
                                                           "HandleGodAsylumResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestAltarInfoResult>(
        Id::RequestAltarInfoResult, &Self::HandleRequestAltarInfoResult, "HandleRequestAltarInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestShopInfoResult>(
        Id::RequestShopInfoResult, &Self::HandleRequestCorpsShopInfoResult, "HandleRequestCorpsShopInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_ExchangeItemInShopResult>(Id::ExchangeItemInShopResult, &Self::HandleBuyShopItem,
                                                             "HandleBuyShopItem");
    RegisterMsgHandler<Msg::Msg_LC_RefreshShopResult>(Id::RefreshShopResult, &Self::HandleRefreshShop,
                                                      "HandleRefreshShop");
    // Nothing in Init requests this message. Like the corps operation result and the single battle
    // result, it arrives without a request of its own in this class.
    RegisterMsgHandler<Msg::Msg_LC_AddResearchPower>(Id::AddResearchPower, &Self::HandleAddResearchPower,
                                                     "HandleAddResearchPower");
    // The protocol's name and the client's differ for this pair: the general info result fills
    // what the client calls basement info. In the same way, the request info result further down
    // carries the claimers.
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsGeneralInfoResult>(
        Id::RequestCorpsGeneralInfoResult, &Self::HandleQueryCorpsBasementInfo, "HandleQueryCorpsBasementInfo");
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsMemberInfoResult>(
        Id::RequestCorpsMemberInfoResult, &Self::HandleQueryCorpsMemberInfo, "HandleQueryCorpsMemberInfo");
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsRequestInfoResult>(
        Id::RequestCorpsRequestInfoResult, &Self::HandleQueryCorpsClaimerInfo, "HandleQueryCorpsClaimerInfo");
    RegisterMsgHandler<Msg::Msg_LC_EnterCorpsTrainingResult>(
        Id::EnterCorpsTrainingResult, &Self::HandleEnterCorpsTraining, "HandleEnterCorpsTraining");
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsChallengeDetailResult>(Id::RequestCorpsChallengeDetailResult,
                                                                      &Self::RequestCorpsChallengeDetailResult,
                                                                      "RequestCorpsChallengeDetailResult");
    RegisterMsgHandler<Msg::Msg_LC_CorpsTrainingChallengeResult>(
        Id::CorpsTrainingChallengeResult, &Self::CorpsTrainingChallengeResult, "CorpsTrainingChallengeResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestCorpsBattleInfoResult>(Id::RequestCorpsBattleInfoResult,
                                                                 &Self::HandleRequestCorpsBattleInfoResult,
                                                                 "HandleRequestCorpsBattleInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_RequestBattleRoomInfoResult>(
        Id::RequestBattleRoomInfoResult, &Self::HandleRequestBattleRoomInfoResult, "HandleRequestBattleRoomInfoResult");
    RegisterMsgHandler<Msg::Msg_LC_SignUpCorpsBattleResult>(
        Id::SignUpCorpsBattleResult, &Self::HandleSignUpCorpsBattleRoom, "HandleSignUpCorpsBattleRoom");
    RegisterMsgHandler<Msg::Msg_LC_SyncCorpsSingleBattleResult>(
        Id::SyncCorpsSingleBattleResult, &Self::HandleSyncSingleBattleResult, "HandleSyncSingleBattleResult");
}

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::BareRequest;
using LobbyMessages::FieldRequest;

// A bare request carries only the player's guid next to its message id. The rows with setters also
// fill a body.
constexpr BareRequest QueryCorpsInfo{JsonMessageID::QueryCorpsInfo};
constexpr BareRequest QueryCorpsBasementInfo{JsonMessageID::RequestCorpsGeneralInfo};
// The setters listed as template arguments are matched by position with the arguments that follow
// the guid in the call. Here the window type goes to m_UiType, and the reply's m_UiType later
// decides which window is told.
constexpr FieldRequest<&Msg::Msg_CL_RequestCorpsMemberInfo::set_m_UiType> QueryCorpsMemberInfo{
    JsonMessageID::RequestCorpsMemberInfo};
constexpr BareRequest QueryCorpsClaimerInfo{JsonMessageID::RequestCorpsRequestInfo};
// Notice and declaration are both strings, so swapping two setters here, or two arguments in the
// Build method, would still compile and would store each text as the other.
constexpr FieldRequest<&Msg::Msg_CL_CorpsUpdateNotice::set_m_CorpsGuid, &Msg::Msg_CL_CorpsUpdateNotice::set_m_Notice,
                       &Msg::Msg_CL_CorpsUpdateNotice::set_m_Declaration>
    UpdateCorpsNoticeAndDeclaration{JsonMessageID::CorpsUpdateNotice};
// Start and end are integers of the same kind, so their order must stay the same as that of from
// and to in BuildQueryAllCorps.
constexpr FieldRequest<&Msg::Msg_CL_QueryCorpsList::set_m_Start, &Msg::Msg_CL_QueryCorpsList::set_m_End,
                       &Msg::Msg_CL_QueryCorpsList::set_m_KeyWord>
    QueryAllCorps{JsonMessageID::QueryCorpsList};
constexpr BareRequest RequestMagicResearchPower{JsonMessageID::RequestResearchPower};
constexpr FieldRequest<&Msg::Msg_CL_ObtainResearchReward::set_m_Index> MagicResearchReward{
    JsonMessageID::ObtainResearchReward};
constexpr BareRequest RequestGodAsylumInfo{JsonMessageID::RequestUserGodAsylumInfo};
constexpr FieldRequest<&Msg::Msg_CL_RequestAltarInfo::set_m_CorpsGuid> RequestAltarInfo{
    JsonMessageID::RequestAltarInfo};
constexpr FieldRequest<&Msg::Msg_CL_RequestShopInfo::set_m_ShopType> RequestCorpsShopInfo{
    JsonMessageID::RequestShopInfo};
// The order is index, item id, shop type. All three are passed as 32-bit integers, so the compiler
// does not notice a swapped pair.
constexpr FieldRequest<&Msg::Msg_CL_ExchangeItemInShop::set_m_Index, &Msg::Msg_CL_ExchangeItemInShop::set_m_ItemId,
                       &Msg::Msg_CL_ExchangeItemInShop::set_m_ShopType>
    BuyShopItem{JsonMessageID::ExchangeItemInShop};
constexpr FieldRequest<&Msg::Msg_CL_RefreshShop::set_m_ShopType> RefreshShop{JsonMessageID::RefreshShop};
constexpr BareRequest EnterCorpsTraining{JsonMessageID::EnterCorpsTraining};
constexpr FieldRequest<&Msg::Msg_CL_RequestCorpsChallengeDetail::set_m_Index> RequestCorpsChallengeDetail{
    JsonMessageID::RequestCorpsChallengeDetail};
constexpr FieldRequest<&Msg::Msg_CL_CorpsTrainingChallenge::set_m_Index> CorpsTrainingChallenge{
    JsonMessageID::CorpsTrainingChallenge};
constexpr BareRequest RequestCorpsBattleInfo{JsonMessageID::RequestCorpsBattleInfo};
constexpr BareRequest RequestBattleRoomInfo{JsonMessageID::RequestBattleRoomInfo};
constexpr BareRequest SignUpCorpsBattle{JsonMessageID::SignUpCorpsBattle};
}  // namespace Requests
}  // namespace

// ---- the requests as frames ------------------------------------------------

JsonMessage LobbyCorpsInfoMessages::BuildQueryCorpsInfo() const { return Requests::QueryCorpsInfo(Guid()); }

JsonMessage LobbyCorpsInfoMessages::BuildQueryCorpsBasementInfo() const
{
    return Requests::QueryCorpsBasementInfo(Guid());
}

JsonMessage LobbyCorpsInfoMessages::BuildQueryCorpsMemberInfo(std::int32_t windowType) const
{
    // The window type travels with the query because the member list serves two windows.
    // HandleQueryCorpsMemberInfo publishes a different event for type 0 than for type 1.
    return Requests::QueryCorpsMemberInfo(Guid(), windowType);
}

JsonMessage LobbyCorpsInfoMessages::BuildQueryCorpsClaimerInfo() const
{
    return Requests::QueryCorpsClaimerInfo(Guid());
}

JsonMessage LobbyCorpsInfoMessages::BuildUpdateCorpsNoticeAndDeclaration(std::uint64_t corpsGuid,
                                                                         const std::string& notice,
                                                                         const std::string& declaration) const
{
    return Requests::UpdateCorpsNoticeAndDeclaration(Guid(), corpsGuid, notice, declaration);
}

JsonMessage LobbyCorpsInfoMessages::BuildQueryAllCorps(std::int32_t from, std::int32_t to,
                                                       const std::string& keyword) const
{
    return Requests::QueryAllCorps(Guid(), from, to, keyword);
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestMagicResearchPower() const
{
    return Requests::RequestMagicResearchPower(Guid());
}

JsonMessage LobbyCorpsInfoMessages::BuildMagicResearchReward(std::int32_t index) const
{
    return Requests::MagicResearchReward(Guid(), index);
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestGodAsylumInfo() const { return Requests::RequestGodAsylumInfo(Guid()); }

JsonMessage LobbyCorpsInfoMessages::BuildGodAsylum(std::int32_t index) const
{
    // Built by hand and not from a row above, because the body has a field that does not come from
    // the caller's arguments.
    JsonMessage msg = MakeRequest(JsonMessageID::RequestGodAsylum, Guid());
    auto& body = AttachBody<Msg::Msg_CL_RequestGodAsylum>(msg);
    // The lobby may take diamonds when the money does not cover the offering.
    body.set_m_AllowCostDiamond(true);
    body.set_m_Index(index);
    return msg;
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestAltarInfo(std::uint64_t corpsGuid) const
{
    return Requests::RequestAltarInfo(Guid(), corpsGuid);
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestCorpsShopInfo(std::int32_t shopType) const
{
    // Called by the window's topic and also by HandleRefreshShop, which uses it to fetch the new
    // offer after a refresh. A change to this request therefore affects both paths.
    return Requests::RequestCorpsShopInfo(Guid(), shopType);
}

JsonMessage LobbyCorpsInfoMessages::BuildBuyShopItem(std::int32_t index, std::int32_t itemId,
                                                     std::int32_t shopType) const
{
    return Requests::BuyShopItem(Guid(), index, itemId, shopType);
}

JsonMessage LobbyCorpsInfoMessages::BuildRefreshShop(std::int32_t shopType) const
{
    return Requests::RefreshShop(Guid(), shopType);
}

JsonMessage LobbyCorpsInfoMessages::BuildEnterCorpsTraining() const { return Requests::EnterCorpsTraining(Guid()); }

JsonMessage LobbyCorpsInfoMessages::BuildRequestCorpsChallengeDetail(std::int32_t index) const
{
    return Requests::RequestCorpsChallengeDetail(Guid(), index);
}

JsonMessage LobbyCorpsInfoMessages::BuildCorpsTrainingChallenge(std::int32_t index) const
{
    return Requests::CorpsTrainingChallenge(Guid(), index);
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestCorpsBattleInfo() const
{
    return Requests::RequestCorpsBattleInfo(Guid());
}

JsonMessage LobbyCorpsInfoMessages::BuildRequestBattleRoomInfo() const
{
    return Requests::RequestBattleRoomInfo(Guid());
}

JsonMessage LobbyCorpsInfoMessages::BuildSignUpCorpsBattle() const { return Requests::SignUpCorpsBattle(Guid()); }

// ---- corps information -----------------------------------------------------

CorpsBrief LobbyCorpsInfoMessages::AnalysisCorpsBrief(const Msg::Msg_LC_CorpsBrief& brief)
{
    // Produces a record that holds its own values, so the list can be handed to the windows
    // independently of the message it came from. The protocol spells two fields differently from
    // the client: m_IconIdex fills m_IconIndex, and m_IsApply fills m_IsApplied.
    CorpsBrief info;
    info.m_Guid = brief.m_Guid();
    info.m_Name = Text(brief.m_Name());
    info.m_Level = brief.m_Level();
    info.m_ChiefName = Text(brief.m_ChiefName());
    info.m_Rank = brief.m_Rank();
    info.m_FightScore = brief.m_FightScore();
    info.m_Status = brief.m_Status();
    info.m_ChiefOnline = brief.m_ChiefOnline();
    info.m_Notice = Text(brief.m_Notice());
    info.m_MemberNum = brief.m_MemberNum();
    info.m_IconIndex = brief.m_IconIdex();
    info.m_IsApplied = brief.m_IsApply();
    return info;
}

void LobbyCorpsInfoMessages::HandleCorpsOpResult(const JsonMessage& msg)
{
    // A message without a usable body ends the handler with no event and no change. The other
    // handlers apply the same check before they read a field.
    const auto* body = BodyOf<Msg::Msg_LC_SyncCorpsOpResult>(msg);
    if (!body)
        return;
    // This only reports the outcome. The role's stored corps is left alone, and changes to it come
    // through the sync and query results.
    CorpsOpResult notice;
    notice.m_Result = body->m_Result();
    notice.m_Type = body->m_OpType();
    notice.m_Nickname = Text(body->m_Nickname());
    notice.m_Targetid = body->m_TargetGuid();
    GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsOpResult, std::move(notice));
}

void LobbyCorpsInfoMessages::HandleSyncCorpsInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncCorpsInfo>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // The stored corps is updated before anything is read from it. The reference taken on the next
    // line therefore shows the new name and icon, and the event at the end carries the same state.
    role->Social().ApplyCorpsInfo(*body);
    const CorpsInfo& corps = role->Social().m_Corps;
    // The corps level shown over the character changes only with the asylum's level-up.
    if (MechaInfo* mecha = role->GetPlayerSelfInfo()) {
        // The character keeps its own copy of the corps name and icon, so both are written there
        // too, and the sync call that follows passes them to the display. With no character
        // present this step is skipped, while the corps window is still informed.
        mecha->SetCorpsName(corps.Name);
        mecha->SetCorpsIconIndex(corps.IconIndex);
        WorldSystem::Instance().Characters().SyncGfxMechaInfo(mecha->GetId());
    }
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncMyCorpsInfo, corps);
}

void LobbyCorpsInfoMessages::HandleQueryCorpsBasementInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsGeneralInfoResult>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // Updates the same CorpsInfo as HandleSyncCorpsInfo but announces it under a topic of its own.
    // The name and icon on the character are not touched here.
    role->Social().ApplyCorpsBasementInfo(*body);
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncCorpsBasementInfo, role->Social().m_Corps);
}

void LobbyCorpsInfoMessages::HandleQueryCorpsMemberInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsMemberInfoResult>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // Built aside: a list that names a member twice leaves the last whole list
    // (stopping in place would keep only the members before the repeat).
    InsertionOrderedMap<std::uint64_t, CorpsMemberInfo> members;
    // The container keeps insertion order, so members stay in the order the lobby sent them while
    // guids are still checked for repeats. An empty list passes through the loop and replaces the
    // stored one with an empty one.
    for (const auto& entry : body->m_Members()) {
        CorpsMemberInfo member;
        member.Guid = entry.m_Guid();
        member.HeroId = entry.m_HeroId();
        member.Nickname = Text(entry.m_Nickname());
        member.Level = entry.m_Level();
        member.FightScore = entry.m_FightScore();
        // The number from the lobby is taken over as the enum value without a range check, so code
        // that switches on the title has to cope with values it does not list.
        member.Title = static_cast<LegionTitle>(entry.m_Title());
        member.Contribution = entry.m_Contribution();
        member.Status = entry.m_Status();
        // The key is copied out first, so it stays usable whatever happens to the record, which is
        // moved in the same call. For the same reason the error text below reads the guid from the
        // message entry and not from member.
        const std::uint64_t guid = member.Guid;
        if (!members.TryAdd(guid, std::move(member))) {
            LogSystem::Error("HandleQueryCorpsMemberInfo: member {0} appears twice; the member list stays as it was",
                             entry.m_Guid());
            return;
        }
    }
    // Reached only when every entry was accepted. The role's list is replaced in one step and
    // before the event, so the copy sent to a window already contains the new members.
    role->Social().CorpsMembersSynced(std::move(members));
    // Type 0 and type 1 each have their own topic. With another value the list is still stored in
    // the role, but no window is told.
    const std::int32_t window = body->m_UiType();
    if (window == 0)
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncCorpsMemberInfo, role->Social().m_Corps);
    else if (window == 1)
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncCorpsMemberInfoTeam, role->Social().m_Corps);
}

void LobbyCorpsInfoMessages::HandleQueryCorpsClaimerInfo(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsRequestInfoResult>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // Passed along to the window with the claimers. It is not stored in the role here, so the
    // event is the only way it leaves this handler.
    const bool automatic = body->m_IsAuto();
    std::vector<CorpsClaimerInfo> claimers;
    claimers.reserve(body->m_Confirms().size());
    for (const auto& entry : body->m_Confirms()) {
        const std::string timeText = Text(entry.m_Time());
        const std::optional<TableDateTime> time = ParseClaimTime(timeText);
        // One unreadable time rejects the whole list, not just the entry, so a window does not
        // show a list with claimers silently missing. An absent time becomes the empty text and is
        // rejected in the same way.
        if (!time) {
            LogSystem::Error(
                "HandleQueryCorpsClaimerInfo: claimer {0} has the claim time \"{1}\", not a date and time; the "
                "claimer list stays as it was",
                entry.m_Guid(), timeText);
            return;
        }
        CorpsClaimerInfo claimer;
        claimer.Guid = entry.m_Guid();
        claimer.HeroId = entry.m_HeroId();
        claimer.Nickname = Text(entry.m_Nickname());
        claimer.Level = entry.m_Level();
        claimer.FightScore = entry.m_FightScore();
        claimer.Time = *time;
        claimer.CorpsId = entry.m_CorpsId();
        claimer.Vip = entry.m_VipLevel();
        claimers.push_back(std::move(claimer));
    }
    // As with the members, an empty list is valid and clears the stored claimers. The list is
    // stored before the event because the event carries a copy of the role's corps.
    role->Social().CorpsClaimersSynced(std::move(claimers));
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncCorpsClaimerInfo, role->Social().m_Corps, automatic);
}

void LobbyCorpsInfoMessages::UpdateCorpsNoticeAndDeclarationResult(const JsonMessage& msg)
{
    // The work runs inside a lambda, so the returns in it leave only the lambda and not the
    // handler itself.
    Guarded([&] {
        const auto* body = BodyOf<Msg::Msg_LC_CorpsUpdateNoticeResult>(msg);
        if (!body)
            return;
        // The texts are copied once and used twice, for the stored corps and for the event. After
        // an accepted change the window and the role therefore hold the same words.
        const std::string notice = Text(body->m_Notice());
        const std::string declaration = Text(body->m_Declaration());
        RoleInfo* role = LobbyClient::Instance().CurrentRole();
        // A refused change leaves the texts the corps has: writing the refused
        // texts would show the player a notice the corps does not have.
        if (role && body->m_Result() == 0)
            role->Social().CorpsNoticeChanged(notice, declaration);
        // Published for accepted and refused changes alike, and also without a current role. A
        // receiver has to look at the result first, because after a refusal the two texts are not
        // what the corps now has.
        GfxSystem::PublishGfxEvent(GfxTopics::GeUpdateCorpsNoticeAndDeclarationResult, body->m_Result(),
                                   body->m_CorpsGuid(), notice, declaration);
    });
}

void LobbyCorpsInfoMessages::HandleSyncAllCorps(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_SyncCorpsList>(msg);
    if (!body)
        return;
    std::vector<CorpsBrief> list;
    list.reserve(body->corpsList().size());
    for (const auto& brief : body->corpsList())
        list.push_back(AnalysisCorpsBrief(brief));
    // The corps number comes from the message and is not the length of the list. The query asks
    // for a range from start to end, so the two can differ.
    GfxSystem::PublishGfxEvent(GfxTopics::GeSyncAllCorps, body->m_CorpsNumber(), std::move(list));
}

// ---- magic research, god asylum, altar -------------------------------------

void LobbyCorpsInfoMessages::HandleMagicReserachPowerResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ResearchPowerResult>(msg);
    if (!body)
        return;
    // The progress of each research goes out as its own event before the totals, so a receiver of
    // the totals event has already been sent the individual values. An empty research list leaves
    // just the totals.
    for (const auto& research : body->m_MagicResearchList())
        GfxSystem::PublishGfxEvent(GfxTopics::GeUpdateMagicReserachProcess, research.m_MagicResearchType(),
                                   Text(research.m_Process()));
    GfxSystem::PublishGfxEvent(GfxTopics::GeMagicReserachPowerResult, body->m_DailyResearchPower(),
                               body->m_LimitDailyResearchPower(), body->m_TotalResearchPower(),
                               body->m_LimitTotalResearchPower());
}

void LobbyCorpsInfoMessages::HandleMagicResearchRewardResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_ObtainResearchRewardResult>(msg);
    if (!body)
        return;
    // The result code is forwarded together with the item and its number, and no role data changes
    // here. A non-zero code is not filtered out, so the receiver has to tell success from refusal.
    CorpsMagicLearnResult reward;
    reward.result = body->m_Result();
    reward.itemid = body->m_ItemId();
    reward.itemnum = body->m_ItemNum();
    GfxSystem::PublishGfxEvent(GfxTopics::GeMagicReserachRewardResult, std::move(reward));
}

void LobbyCorpsInfoMessages::HandleAddResearchPower(const JsonMessage& msg)
{
    // Carries the research type and the power value from the message as they are. Nothing is added
    // up or stored here.
    if (const auto* body = BodyOf<Msg::Msg_LC_AddResearchPower>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeAddResearchPowerResult, body->m_MagicResearchType(),
                                   body->m_ResearchPower());
}

void LobbyCorpsInfoMessages::HandleRequestGodAsylumInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestGodAsylumInfoResult>(msg);
    if (!body)
        return;
    // Corps experience, level and contribution are stored before the window is told, so a receiver
    // that reads the role sees the new values. Without a role the event still goes out, since its
    // own data comes from the message.
    if (RoleInfo* role = LobbyClient::Instance().CurrentRole())
        role->Social().CorpsAsylumSynced(body->m_CorpsExp(), body->m_CorpsLevel(), body->m_Contribution());
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestGodAsylumInfoResult, body->m_AsylumedNum(), body->m_AsylumLimit(),
                               body->m_AsylumList());
}

void LobbyCorpsInfoMessages::HandleGodAsylumResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestGodAsylumResult>(msg);
    if (!body)
        return;
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // A refused offering costs nothing and changes no corps value: a refusal
    // carries no corps values, and taking its zeros would set the corps'
    // experience, level and the player's contribution to 0.
    if (role && body->m_Result() == 0) {
        // The return value says whether the offering changed the corps level. Only then is the
        // level on the character rewritten, and an offering that adds just experience leaves it as
        // it is.
        const bool levelChanged = role->GodAsylumOffered(*body);
        if (levelChanged) {
            if (MechaInfo* mecha = role->GetPlayerSelfInfo())
                mecha->SetCorpsLevel(body->m_CorpsLevel());
        }
    }
    // Sent for refusals as well, so the window can show why nothing happened. The figures come
    // straight from the message, which means that after a refusal they must not be read as the
    // state of the corps.
    GfxSystem::PublishGfxEvent(GfxTopics::GeGodAsylumResult, body->m_Result(), body->m_CostMoney(),
                               body->m_CostDiamond(), body->m_CostBindDiamond(), body->m_RewardCorpsPopularity(),
                               body->m_CorpsLevel(), body->m_CorpsExp(), body->m_CorpsUserContribution());
}

void LobbyCorpsInfoMessages::HandleRequestAltarInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestAltarInfoResult>(msg);
    if (!body)
        return;
    std::vector<AltarInfo> functions;
    functions.reserve(body->m_FunctionInfo().size());
    // The record is filled by position, the opened flag first and the level second. Entries keep
    // the lobby's order, which is the only thing that identifies them, because no id is copied.
    for (const auto& function : body->m_FunctionInfo())
        functions.push_back(AltarInfo{function.m_IsOpened(), function.m_Level()});
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestAltarInfoResult, body->m_Result(), body->m_AltarLevel(),
                               std::move(functions));
}

// ---- shop ------------------------------------------------------------------

void LobbyCorpsInfoMessages::HandleRequestCorpsShopInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestShopInfoResult>(msg);
    LobbyClient& client = LobbyClient::Instance();
    RoleInfo* role = client.CurrentRole();
    if (!body || !role)
        return;
    // The shop's contents go into the role, while the event carries only the shop type, the
    // refresh time and the refreshes left. Storing has to come first, because a window that reacts
    // to the event finds the offer in the role.
    role->CorpsShopSynced(*body);
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestShopInfoResult, body->m_ShopType(), body->m_NextRefreshTime(),
                               body->m_RemainRefreshCount());
}

void LobbyCorpsInfoMessages::HandleBuyShopItem(const JsonMessage& msg)
{
    // Done before the body is checked, so the connection window closes on an unusable reply too.
    // Moved below the check, it would stay open in that case.
    HideConnectHint();
    const auto* body = BodyOf<Msg::Msg_LC_ExchangeItemInShopResult>(msg);
    if (!body)
        return;
    const std::int32_t result = body->result();
    // A refused purchase reports 0 for both values. Position 0 then does not mean the first slot,
    // so receivers have to check the result before using it.
    std::int32_t position = 0;
    std::int32_t remaining = 0;
    if (result == 0) {
        position = body->m_ItemIndex();
        remaining = body->m_ItemCanBuyTimes();
        if (RoleInfo* role = LobbyClient::Instance().CurrentRole()) {
            // A purchase may cost several currencies, so each entry becomes a pair of type and
            // amount. The complete list goes to the role in a single call together with the slot.
            std::vector<std::pair<int, int>> costs;
            for (const auto& cost : body->m_CostList())
                costs.emplace_back(cost.CurrentType(), cost.CostCount());
            // The tool and VIP panels repaint a bought slot from BuyTimes and
            // would record it there themselves, on the main thread, after any
            // shop list the logic thread took meanwhile: that slot of the new
            // list would get the old list's count.  Recorded here, in the
            // lobby's order; the other shops' tables stay as listed.
            const std::int32_t shop = body->m_ShopType();
            // Empty means that no slot count is to be recorded. With shop type 5, position 2 and
            // remaining 1 it becomes {2, 1}. With shop type 3 it stays empty, although the event
            // below still reports 2 and 1.
            std::optional<RoleInfo::ShopSlotLeft> slotLeft;
            if (shop == c_ToolShopType || shop == c_VipShopType)
                slotLeft = RoleInfo::ShopSlotLeft{position, remaining};
            role->CorpsShopItemBought(costs, slotLeft);
        }
    }
    // The role has been updated by this point, so a receiver that reads costs or slots from it
    // sees the state after the purchase.
    GfxSystem::PublishGfxEvent(GfxTopics::GeNewBuyItemResult, result, position, remaining);
}

void LobbyCorpsInfoMessages::HandleRefreshShop(const JsonMessage& msg)
{
    // Closes the connection window for every outcome, including a refusal and a reply without a
    // body.
    HideConnectHint();
    const auto* body = BodyOf<Msg::Msg_LC_RefreshShopResult>(msg);
    if (!body)
        return;
    // Only a refusal is announced under this topic. After a success the window hears through the
    // shop info event, once the follow-up query has been answered.
    if (body->m_Result() != 0) {
        GfxSystem::PublishGfxEvent(GfxTopics::GeRefreshShopResult, body->m_Result());
        return;
    }
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    // The cost is optional in the message, so it is tested before it is read. A refresh without a
    // cost, or without a current role, books nothing but still asks for the new offer.
    if (role && body->m_Cost())
        role->CorpsShopRefreshed(body->m_Cost()->CurrentType(), body->m_Cost()->CostCount());
    // The new offer reaches the window through the shop info result.
    Guarded([&] { SendFeatureMessage(BuildRequestCorpsShopInfo(body->m_ShopType())); });
}

// ---- training and corps battle ---------------------------------------------

void LobbyCorpsInfoMessages::HandleEnterCorpsTraining(const JsonMessage& msg)
{
    // Both lists are forwarded as they came, with no check that they have the same length. Nothing
    // is stored in the role.
    if (const auto* body = BodyOf<Msg::Msg_LC_EnterCorpsTrainingResult>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeRequestCorpsTrainingInfoResult, body->m_IsOpenedList(),
                                   body->m_CurrentProcessList());
}

void LobbyCorpsInfoMessages::RequestCorpsChallengeDetailResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsChallengeDetailResult>(msg);
    if (!body)
        return;
    // Each row is filled by position as rank, name and damage. The protocol spells the last field
    // m_Damge, and that name has to stay as the message class defines it.
    std::vector<CorpsDamageRank> ranks;
    ranks.reserve(body->m_RankList().size());
    for (const auto& rank : body->m_RankList())
        ranks.push_back(CorpsDamageRank{rank.m_Rank(), Text(rank.m_Name()), rank.m_Damge()});
    GfxSystem::PublishGfxEvent(GfxTopics::GeRequestCorpsChallengeDetailResult, body->m_Index(), body->m_CDTime(),
                               body->m_RemainCount(), body->m_TotalCount(), body->m_Stat(), std::move(ranks));
}

void LobbyCorpsInfoMessages::CorpsTrainingChallengeResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_CorpsTrainingChallengeResult>(msg);
    if (!body)
        return;
    if (body->m_Result() != 0) {
        // A refused challenge starts no scene: the bosses of the one under way keep their health.
        GfxSystem::PublishGfxEvent(GfxTopics::GeCorpsTrainingChallengeResult, body->m_Result());
        return;
    }
    // The two lists are set together, because the health values belong to the bosses named in the
    // id list. An accepted challenge publishes no event from here and only updates the scene data.
    SceneContextInfo& scene = WorldSystem::Instance().SceneContext();
    scene.SetBossIdList(body->m_BossIdList());
    scene.SetBossHpList(body->m_BossHpList());
}

void LobbyCorpsInfoMessages::HandleRequestCorpsBattleInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestCorpsBattleInfoResult>(msg);
    if (!body)
        return;
    // An absent opponent or own corps becomes a default record, so the event has the same
    // arguments in every case. Its name is then simply empty, which is also what an entry sent
    // without a name looks like.
    const CorpsBattleRankInfo opponent =
        body->m_CurrentVsCorpsInfo() ? BattleRank(*body->m_CurrentVsCorpsInfo()) : CorpsBattleRankInfo{};
    const CorpsBattleRankInfo own = body->m_MyCorpsInfo() ? BattleRank(*body->m_MyCorpsInfo()) : CorpsBattleRankInfo{};
    std::vector<CorpsBattleRankInfo> ranking;
    ranking.reserve(body->m_BattleRankList().size());
    for (const auto& rank : body->m_BattleRankList())
        ranking.push_back(BattleRank(rank));
    // The opponent and the own corps are both of the same record type and stand next to each other
    // in the event. Swapping them would compile and would show each corps in the other's place.
    GfxSystem::PublishGfxEvent(GfxTopics::GeHandleRequestCorpsBattleInfo, body->m_BattleState(),
                               Text(body->m_PreBattleCorpsName()), body->m_PreBattleResult(), opponent, own,
                               std::move(ranking), body->m_RemainTime());
}

void LobbyCorpsInfoMessages::HandleRequestBattleRoomInfoResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestBattleRoomInfoResult>(msg);
    if (!body)
        return;
    // Rooms carry no number of their own in this record, so the order of the list is the order the
    // lobby sent. Current members come before maximum members, and both have to stay in that order
    // because the record is filled by position.
    std::vector<CorpsBattleRoomInfo> rooms;
    rooms.reserve(body->m_BattleRoomList().size());
    for (const auto& room : body->m_BattleRoomList())
        rooms.push_back(CorpsBattleRoomInfo{room.CurrentMembers(), room.MaxMembers(), room.State()});
    GfxSystem::PublishGfxEvent(GfxTopics::GeHandleRequestBattleRoomInfo, std::move(rooms));
}

void LobbyCorpsInfoMessages::HandleSyncSingleBattleResult(const JsonMessage& msg)
{
    // Passes on the own battle's index together with the states of all battles, without checking
    // the index against the list. Code that uses it to look up a state has to do that itself.
    if (const auto* body = BodyOf<Msg::Msg_LC_SyncCorpsSingleBattleResult>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeSyncSingleBattleResult, body->m_MyBattleIndex(),
                                   body->m_AllBattleStateList());
}

void LobbyCorpsInfoMessages::HandleSignUpCorpsBattleRoom(const JsonMessage& msg)
{
    // Only the result code is passed on. The battle and room data a window shows are not updated
    // by this reply; they come with the battle info and room info results.
    if (const auto* body = BodyOf<Msg::Msg_LC_SignUpCorpsBattleResult>(msg))
        GfxSystem::PublishGfxEvent(GfxTopics::GeSignUpBattleResult, body->m_Result());
}
