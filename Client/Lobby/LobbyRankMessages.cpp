// The lobby client's ranks family: the request for one range of one ranking
// (fighting score, level, corps) and its result, which replaces the role's
// copy of that ranking and tells the rank window which range arrived.

#include "Client/Lobby/LobbyRankMessages.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "Client/Lobby/LobbyClient.h"
#include "Client/Lobby/LobbyMessageSupport.h"
#include "ClientProtoBuf/MerrowgateMessages.h"
#include "Common/Foundation/LogSystem.h"
#include "GfxLogicBridge/GfxSystem.h"
#include "GfxLogicBridge/GfxTopics.h"
#include "GfxLogicBridge/LogicTopics.h"

namespace {

namespace Msg = MerrowgateMessage;
using LobbyMessages::AttachBody;
using LobbyMessages::BodyOf;
using LobbyMessages::Guarded;
using LobbyMessages::MakeRequest;

// Rows keep the order of the entries in the message. The braces fill FightScoreRankInfo by
// position, so their order must follow the order of its fields. An entry without a nickname gives
// a row with an empty name.
std::vector<FightScoreRankInfo> FightScoreRows(const Msg::Msg_LC_RequestRankListResult& body)
{
    std::vector<FightScoreRankInfo> rows;
    for (const auto& entry : body.m_FightScoreList())
        rows.push_back({entry.m_Rank(), entry.m_UserGuid(), entry.m_NickName().value_or(""), entry.m_HeroId(),
                        entry.m_FightScore()});
    return rows;
}

// Same shape as FightScoreRows, but the last value is the level instead of the fighting score.
std::vector<LevelRankInfo> LevelRows(const Msg::Msg_LC_RequestRankListResult& body)
{
    std::vector<LevelRankInfo> rows;
    for (const auto& entry : body.m_LevelSocreList())
        rows.push_back(
            {entry.m_Rank(), entry.m_UserGuid(), entry.m_NickName().value_or(""), entry.m_HeroId(), entry.m_Level()});
    return rows;
}

// A corps row keeps the corps' total fighting score as its score.
std::vector<CorpsRankInfo> CorpsRows(const Msg::Msg_LC_RequestRankListResult& body)
{
    std::vector<CorpsRankInfo> rows;
    for (const auto& entry : body.m_CorpsList())
        rows.push_back({entry.m_Rank(), entry.m_CorpsGuid(), entry.m_CorpsName().value_or(""), entry.m_Level(),
                        entry.m_TotalFightScore()});
    return rows;
}

}  // namespace

// ---- the requests that only copy their arguments, one row each

namespace {
namespace Requests {
using LobbyMessages::FieldRequest;

// The setters stand in the order in which BuildRequestRankList passes its values after the guid:
// type, start, end. Reorder both together, since swapped integers would still compile.
constexpr FieldRequest<&Msg::Msg_CL_RequestRankList::set_m_Type, &Msg::Msg_CL_RequestRankList::set_m_Start,
                       &Msg::Msg_CL_RequestRankList::set_m_End>
    RequestRankList{JsonMessageID::RequestRankList};
}  // namespace Requests
}  // namespace

JsonMessage LobbyRankMessages::BuildRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end) const
{
    // The ranking travels as the enum's number, and HandleRequestRankResult casts the number in
    // the answer back to pick the ranking.
    return Requests::RequestRankList(Guid(), static_cast<std::int32_t>(rankType), start, end);
}

void LobbyRankMessages::OnRequestRankList(RankListType rankType, std::int32_t start, std::int32_t end)
{
    // The range goes out as given. A lost link may send this request again (its row in
    // LobbyRequestKinds is c_Resend), which is harmless because an answer replaces the ranking
    // instead of adding to it.
    Guarded([&] { SendFeatureMessage(BuildRequestRankList(rankType, start, end)); });
}

void LobbyRankMessages::HandleRequestRankResult(const JsonMessage& msg)
{
    const auto* body = BodyOf<Msg::Msg_LC_RequestRankListResult>(msg);
    if (!body)
        return;
    // Logged before the role is looked up, so an answer that comes without a current role still
    // leaves a trace.
    LogSystem::Info("HandleRequestRankResult start :{0}, end :{1} type:{2}", body->m_Start(), body->m_End(),
                    body->m_Type());
    RoleInfo* role = LobbyClient::Instance().CurrentRole();
    if (!role)
        return;
    // Each answer replaces the whole ranking: rows are built before the lock.
    const GfxTopic<std::int32_t, std::int32_t>* topic = nullptr;
    // The type in the answer decides which ranking is replaced; nothing here remembers what was
    // asked.
    switch (static_cast<RankListType>(body->m_Type())) {
    case RankListType::FightScoreRank: {
        std::vector<FightScoreRankInfo> rows = FightScoreRows(*body);
        // Counted before the move, as a moved-from vector has no guaranteed size.
        const std::size_t count = rows.size();
        role->Social().FightScoreRankSynced(std::move(rows));
        LogSystem::Info("FightScoreRank Count {0}", count);
        topic = &GfxTopics::QueryFightscoreRankResult;
        break;
    }
    case RankListType::LevelRank: {
        role->Social().LevelRankSynced(LevelRows(*body));
        topic = &GfxTopics::QueryLevelRankResult;
        break;
    }
    case RankListType::CorpsRank: {
        role->Social().CorpsRankSynced(CorpsRows(*body));
        topic = &GfxTopics::QueryCorpsRankResult;
        break;
    }
    // An unknown type changes no ranking and publishes nothing. Returning here also keeps the null
    // topic from being dereferenced below.
    default:
        return;
    }
    // Published after the rows are stored, so a listener that reads the role finds the new ones.
    // An answer for 1 to 20 of the level ranking publishes 1 and 20 on QueryLevelRankResult.
    GfxSystem::PublishGfxEvent(*topic, body->m_Start(), body->m_End());
}

void LobbyRankMessages::Init()
{
    LobbyMessages::Subscribe(m_Receipts, LogicTopics::GeRequestRankList,
                             [this](RankListType rankType, std::int32_t start, std::int32_t end) {
                                 OnRequestRankList(rankType, start, end);
                             });
    RegisterHandlers();
}

void LobbyRankMessages::RegisterHandlers()
{
    // The body type named here must stay the one HandleRequestRankResult asks BodyOf for.
    RegisterMsgHandler<Msg::Msg_LC_RequestRankListResult>(
        JsonMessageID::RequestRankListResult, &LobbyRankMessages::HandleRequestRankResult, "HandleRequestRankResult");
}
