// lobbypeer: the game's start: the start-game and single-player answers, the hall's match and the stage
// clear of a battle the client simulated.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

void Session::OnStartGame(const JsonMessage& msg)
{
    if (NoRoleEntered(msg))
        return;
    if (Replied(msg))
        return;
    SendStartGameResult();
}

// A single-player stage starts at once: the client fights it alone, so the
// answer names the stage and no room.  A "reply" set for the request
// answers instead.
void Session::OnSinglePve(const JsonMessage& msg)
{
    if (NoRoleEntered(msg))
        return;
    if (Replied(msg))
        return;
    auto scene = msg.m_JsonData.find("m_SceneType");
    if (scene == msg.m_JsonData.end() || !scene->is_number_integer()) {
        m_Server.Reject(Number(), msg.m_ID, "no stage named");
        return;
    }
    JsonMessage answer(c_StartGameResult);
    auto body = std::make_unique<Msg_LC_StartGameResult>();
    body->set_result(0);
    body->set_scene_id(scene->get<int>());
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    Send(answer, std::move(body));
}

// The chat result goes to the sender; world chat to every entered role as
// well, a private message to its target's session too.

void Session::SendStartGameResult()
{
    const GameRoom& room = m_Server.Room();
    JsonMessage answer(c_StartGameResult);
    auto body = std::make_unique<Msg_LC_StartGameResult>();
    if (room.m_Port == 0) {
        std::cerr << "lobbypeer: session " << Number() << " start-game answered with code " << c_StartGameNoRoom
                  << ": no room server known (--room or the room command)" << std::endl;
        body->set_result(c_StartGameNoRoom);
    } else {
        body->set_result(0);
        body->set_key(room.m_Key);
        body->set_server_ip(room.m_Host);
        body->set_server_port(room.m_Port);
        body->set_camp_id(room.m_CampId);
        body->set_scene_id(room.m_SceneId);
    }
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    Send(answer, std::move(body));
}

// ---- the hall's match: the hall's match request (scene 3001) of the
// entered role is matched at once (MatchResult 4, result 0, or the code a
// "results" control queued); on success the client then asks to start the
// game, which the start-game answer of the room settles.  A "reply" set for
// the request answers instead.  Other matches (the arena's) wait for a
// "reply" as before.

bool Session::HandleMatchRequest(const JsonMessage& msg)
{
    if (msg.m_ID != static_cast<int>(JsonMessageID::RequestMatch))
        return false;
    const auto* request = dynamic_cast<const Msg_CL_RequestMatch*>(msg.m_ProtoData.get());
    if (!request || request->m_SceneType() != c_HallMatchSceneId)
        return false;
    if (NoRoleEntered(msg))
        return true;
    if (Replied(msg))
        return true;
    JsonMessage answer(static_cast<int>(JsonMessageID::MatchResult));
    auto body = std::make_unique<Msg_LC_MatchResult>();
    body->set_m_Result(ResultCode(msg.m_ID, c_ResultSucceed));
    JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
    Send(answer, std::move(body));
    return true;
}

// ---- the role's place and a game master's grant: a position report (126)
// is kept, unanswered; the request for the role's place in a city scene
// (255) is answered 256 with result 0 and the place last reported (0, 0
// facing 0 before any); a grant of assets (61) is answered 62 with the
// amounts granted and result 0.  A "reply" set for 255 or 61 answers instead.
bool Session::HandlePlaceAndGrantRequest(const JsonMessage& msg)
{
    switch (static_cast<JsonMessageID>(msg.m_ID)) {
    case JsonMessageID::UpdatePosition:
        if (const auto* report = dynamic_cast<const Msg_CL_UpdatePosition*>(msg.m_ProtoData.get())) {
            m_PlaceX = report->m_X();
            m_PlaceZ = report->m_Z();
            m_PlaceFaceDir = report->m_FaceDir();
        }
        return true;
    case JsonMessageID::RequestChangeScenePosition: {
        if (Replied(msg) || !RoleRequest<Msg_CL_RequestChangeScenePosition>(msg, "no scene position body"))
            return true;
        JsonMessage answer(static_cast<int>(JsonMessageID::RequestChangeScenePositionResult));
        auto body = std::make_unique<Msg_LC_RequestChangeScenePositionResult>();
        body->set_m_Result(c_ResultSucceed);
        PositionMsg place;
        place.set_m_X(m_PlaceX);
        place.set_m_Z(m_PlaceZ);
        place.set_m_FaceDir(m_PlaceFaceDir);
        body->set_m_Position(place);
        JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
        Send(answer, std::move(body));
        return true;
    }
    case JsonMessageID::AddAssets: {
        if (Replied(msg))
            return true;
        const auto* grant = RoleRequest<Msg_CL_AddAssets>(msg, "no assets body");
        if (!grant)
            return true;
        JsonMessage answer(static_cast<int>(JsonMessageID::AddAssetsResult));
        auto body = std::make_unique<Msg_LC_AddAssetsResult>();
        body->set_m_Money(grant->m_Money());
        body->set_m_Gold(grant->m_Gold());
        body->set_m_Exp(grant->m_Exp());
        body->set_m_Stamina(grant->m_Stamina());
        body->set_m_BindDiamond(grant->m_BindDiamond());
        body->set_m_Result(c_ResultSucceed);
        JsonDataExtensions::Set(answer.m_JsonData, "m_Guid", m_RoleGuid);
        Send(answer, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

// ---- the stage clear: the client simulates the hall's match (the training
// grounds, scene 3001) itself and reports its end (StageClear 59).  The
// answer (StageClearResult 60) gives back each user's figures in the
// request's order; the player's own line (the first, self index 0) carries
// the scene's drop when its camp won, as the sample tables give it (scene
// 3001's drop 3001: GoldSum 200 coins, Exp 100, one item slot of 2001 x 1
// for every class), and the drop is the role's in the peer.  The training
// keeps no ranks: the pilot's rank points and costs stay 0.  A "reply" set
// for 59 answers instead.
constexpr int c_StageClearMoney = 200;
constexpr int c_StageClearExp = 100;
constexpr std::pair<int, int> c_StageClearItems[] = {{2001, 1}};

bool Session::HandleStageClear(const JsonMessage& msg)
{
    if (static_cast<JsonMessageID>(msg.m_ID) != JsonMessageID::StageClear)
        return false;
    if (Replied(msg))
        return true;
    const auto* request = dynamic_cast<const Msg_CL_StageClear*>(msg.m_ProtoData.get());
    if (m_RoleGuid == 0 || !request) {
        m_Server.Reject(Number(), msg.m_ID, request ? "no role entered" : "no stage-clear body");
        return true;
    }
    auto body = std::make_unique<Msg_LC_StageClearResult>();
    body->set_m_WinCampId(request->m_WinCampId());
    body->set_m_SelfIndex(0);
    Msg_LC_PilotInfo pilot;
    pilot.set_m_DanIntegral(0);
    pilot.set_m_MaintenanceCosts(0);
    body->set_m_Pilot(pilot);
    const auto& users = request->m_UserStatist();
    for (std::size_t i = 0; i < users.size(); ++i) {
        const Msg_CL_UserSingleStatistic& user = users[i];
        Msg_LC_UserStatisticInfo line;
        line.set_m_CampId(user.m_CampId());
        line.set_m_NickName(user.m_NickName().value_or(""));
        line.set_m_KillMechaCount(user.m_KillMechaCount());
        line.set_m_TotalDamageFromMyself(user.m_TotalDamageFromMyself());
        line.set_m_HoldTowerCount(user.m_HoldTowerCount());
        Msg_LC_BattleRewards rewards;
        if (i == 0 && user.m_CampId() == request->m_WinCampId()) {
            rewards.set_m_Money(c_StageClearMoney);
            rewards.set_m_Exp(c_StageClearExp);
            m_Money += c_StageClearMoney;
            for (const auto& [itemId, count] : c_StageClearItems) {
                Msg_LC_RewardInfo item;
                item.set_m_ItemId(itemId);
                item.set_m_ItemCount(count);
                rewards.m_DamageRewards().push_back(item);
                m_Bag[itemId] += count;
            }
        }
        line.set_m_Rewards(rewards);
        body->m_UserStatistics().push_back(std::move(line));
    }
    JsonMessage answer = RoleAnswer(static_cast<int>(JsonMessageID::StageClearResult));
    Send(answer, std::move(body));
    return true;
}

}  // namespace LobbyPeer
