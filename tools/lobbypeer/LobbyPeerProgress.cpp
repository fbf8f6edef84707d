// lobbypeer: the stage and progress windows: chapter and trial awards, sweeps,
// a bought life, tasks handed in, achievement rewards, the PvP star list, and
// the skill window's unlock and lift.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

namespace progresspeer {

// What a sweep brings a ticket, what a life costs in diamonds, what a task
// handed in pays.
constexpr int c_SweepTicket = 105;
constexpr int c_SweepMoney = 100;
constexpr int c_SweepExp = 50;
constexpr int c_SweepDrop = 2001;
constexpr int c_SweepDropCategory = 3;
constexpr int c_LifeDiamonds = 10;
constexpr int c_TaskMoney = 100;
constexpr int c_TaskExp = 50;
// The role enter's tasks and achievement; of the tasks, the one not yet taken on.
const std::set<int> c_RoleMissions = {1, 101};
constexpr int c_UnreceivedMission = 101;
constexpr int c_MissionReceived = 1;  // MissionStateType RECEIVE
const std::set<int> c_RoleAchievements = {1};
// A star's score from the role's level.
constexpr int c_StarBaseElo = 1000;

}  // namespace progresspeer

void Session::WindowsEntered()
{
    m_ChapterAwards.clear();
    m_MissionsDone.clear();
    m_MissionsReceived.clear();
    m_AchievementsRewarded.clear();
    m_MidasTouches = 0;
    m_BagLevel = 1;
    m_Renames = 0;
    m_Country.clear();
    m_Offerings.clear();
    m_Contribution = 0;
    m_OnlineRewards.clear();
    m_EnteredAt = std::chrono::steady_clock::now();
}

bool Session::HandleProgressRequest(const JsonMessage& msg)
{
    using namespace progresspeer;
    using enum JsonMessageID;
    const auto id = static_cast<JsonMessageID>(msg.m_ID);
    auto code = [&](int own) { return ResultCode(msg.m_ID, own); };
    switch (id) {
    case GetChapterReward:
        // Each chapter award (chapter, type, index) once a session, then LC_Failure_Code_Used.
        AnswerWithCode<Msg_CL_GetChapterReward>(
            msg, Id(GetChapterRewardResult), "no chapter-award body", [&](const auto& request) {
                const bool first =
                    m_ChapterAwards.insert({request.m_ChapterId(), request.m_Type(), request.m_Index()}).second;
                auto body = std::make_unique<Msg_LC_GetChapterRewardResult>();
                body->set_m_Result(code(first ? c_ResultSucceed : c_ResultCodeUsed));
                body->set_m_ChapterId(request.m_ChapterId());
                body->set_m_Type(request.m_Type());
                body->set_m_Index(request.m_Index());
                return body;
            });
        return true;
    case RequestMpveAward: {
        // The role enter brings no trial award records, so there is none to
        // take: MpveAwardResult Nothing.
        auto answer = [&](const auto& request) {
            auto body = std::make_unique<Msg_LC_MpveAwardResult>();
            body->set_m_SceneType(request.m_Type());
            body->set_m_Result(code(c_MpveAwardNothing));
            body->set_m_AwardIndex(request.m_Index());
            body->set_m_AddMoney(0);
            body->set_m_AddGold(0);
            body->set_m_DareCount(0);
            return body;
        };
        AnswerWithCode<Msg_CL_RequestMpveAward>(msg, Id(RequestMpveAwardResult), "no trial-award body", answer);
        return true;
    }
    case SweepStage:
        // A sweep of n times takes n sweep tickets and brings n times the
        // coins and experience, and each sweep the stage's drop (one
        // c_SweepDrop under a new guid); short of tickets is
        // LC_Failure_CostError.
        AnswerWithCode<Msg_CL_SweepStage>(msg, Id(SweepStageResult), "no sweep body", [&](const auto& request) {
            const int times = request.m_SweepTime();
            const bool paid = times > 0 && m_Bag[c_SweepTicket] >= times;
            const int result = code(paid ? c_ResultSucceed : c_ResultCost);
            auto body = std::make_unique<Msg_LC_SweepStageResult>();
            body->set_m_Result(result);
            body->set_m_SceneId(request.m_SceneId());
            const bool swept = result == c_ResultSucceed;
            body->set_m_SweepItemCost(swept ? times : 0);
            body->set_m_Gold(swept ? times * c_SweepMoney : 0);
            body->set_m_Exp(swept ? times * c_SweepExp : 0);
            if (swept) {
                m_Bag[c_SweepTicket] -= times;
                m_Money += times * c_SweepMoney;
                m_Bag[c_SweepDrop] += times;
            }
            for (int sweep = 0; swept && sweep < times; ++sweep) {
                ItemDataMsg drop;
                drop.set_Guid(++m_NextItemGuid);
                drop.set_ItemId(c_SweepDrop);
                drop.set_Level(1);
                drop.set_ItemCategory(c_SweepDropCategory);
                drop.set_Num(1);
                body->m_ItemInfo().push_back(std::move(drop));
            }
            return body;
        });
        return true;
    case BuyLife: {
        // A life for c_LifeDiamonds diamonds while the role holds them.
        if (Replied(msg) || NoRoleEntered(msg))
            return true;
        const bool bought = code(m_Gold >= c_LifeDiamonds ? c_ResultSucceed : c_ResultCost) == c_ResultSucceed;
        if (bought)
            m_Gold -= c_LifeDiamonds;
        JsonMessage answer = RoleAnswer(static_cast<int>(BuyLifeResult));
        auto body = std::make_unique<Msg_LC_BuyLifeResult>();
        body->set_m_Succeed(bought);
        body->set_m_CurDiamond(m_Gold);
        Send(answer, std::move(body));
        return true;
    }
    case RecieveMission:
        // The role enter's task not yet taken on, once: it is then taken on
        // with no progress; any other task, or the same one again, is refused.
        AnswerWithCode<Msg_CL_ReceiveMssion>(
            msg, Id(RecieveMissionResult), "no mission body", [&](const auto& request) {
                const int mission = request.m_MissionId();
                const int result =
                    code(mission == c_UnreceivedMission && !m_MissionsReceived.contains(mission) ? c_ResultSucceed
                                                                                                 : c_ResultUnknown);
                const bool taken = result == c_ResultSucceed;
                if (taken)
                    m_MissionsReceived.insert(mission);
                auto body = std::make_unique<Msg_LC_ReceiveMssionResult>();
                body->set_m_MissionId(mission);
                body->set_m_Result(result);
                body->set_m_MissionState(c_MissionReceived);
                body->set_m_Progress("0");
                return body;
            });
        return true;
    case FinishMission:
        // A task of the role enter handed in, once: it pays coins and
        // experience and unlocks nothing; another task is refused.
        AnswerWithCode<Msg_CL_FinishMission>(msg, Id(FinishMissionResult), "no hand-in body", [&](const auto& request) {
            const int mission = request.m_MissionId();
            const bool done = code(c_RoleMissions.contains(mission) && !m_MissionsDone.contains(mission)
                                       ? c_ResultSucceed
                                       : c_ResultUnknown) == c_ResultSucceed;
            if (done) {
                m_MissionsDone.insert(mission);
                m_Money += c_TaskMoney;
            }
            auto body = std::make_unique<Msg_LC_FinishMissionResult>();
            body->set_m_Success(done);
            body->set_m_FinishMissionId(mission);
            body->set_m_Gold(done ? c_TaskMoney : 0);
            body->set_m_Exp(done ? c_TaskExp : 0);
            body->set_m_Diamond(0);
            body->set_m_BindDiamond(0);
            return body;
        });
        return true;
    case RequestAchievementReward:
        // The role enter's achievement's reward once; another is LC_Failure_Unknown.
        AnswerWithCode<Msg_CL_RequestAchievementReward>(
            msg, Id(RequestAchievementRewardResult), "no achievement body", [&](const auto& request) {
                const int achievement = request.m_AchievementId();
                const bool own =
                    c_RoleAchievements.contains(achievement) && !m_AchievementsRewarded.contains(achievement);
                const int result = code(own ? c_ResultSucceed : c_ResultUnknown);
                if (result == c_ResultSucceed)
                    m_AchievementsRewarded.insert(achievement);
                auto body = std::make_unique<Msg_LC_RequestAchievementRewardResult>();
                body->set_m_AchievementId(achievement);
                body->set_m_Result(result);
                return body;
            });
        return true;
    case GetGowStarList:
        // The stars: every role the peer holds, the highest level first (the
        // earlier made first among equals), from the start asked for.
        AnswerWithCode<Msg_CL_GetGowStarList>(msg, Id(SyncGowStarList), "no star-list body", [&](const auto& request) {
            std::vector<const Role*> roles = m_Server.AllRoles();
            std::stable_sort(roles.begin(), roles.end(),
                             [](const Role* a, const Role* b) { return a->m_Level > b->m_Level; });
            auto body = std::make_unique<Msg_LC_SyncGowStarList>();
            const int start = std::max(0, request.m_Start());
            for (int rank = start; rank < static_cast<int>(roles.size()) && rank - start < request.m_Count(); ++rank) {
                const Role& role = *roles[static_cast<std::size_t>(rank)];
                Msg_LC_SyncGowStarList::GowStarInfoForMessage star;
                star.set_m_Guid(role.m_Guid);
                star.set_m_GowElo(c_StarBaseElo + role.m_Level * 10);
                star.set_m_Nick(role.m_Nickname);
                star.set_m_HeroId(role.m_HeroId);
                star.set_m_Level(role.m_Level);
                star.set_m_FightingScore(role.m_Level * 100);
                star.set_m_RankId(rank + 1);
                star.set_m_Point(c_StarBaseElo + role.m_Level * 10);
                star.set_m_CriticalTotalMatches(0);
                star.set_m_CriticalAmassWinMatches(0);
                star.set_m_CriticalAmassLossMatches(0);
                body->m_Stars().push_back(std::move(star));
            }
            return body;
        });
        return true;
    case UnlockSkill:
        // A skill of the role's hero that it has not learned joins it at
        // level 1; a skill it knows, or another hero's, is LC_Failure_Unknown.
        AnswerWithCode<Msg_CL_UnlockSkill>(msg, Id(UnlockSkillResult), "no unlock body", [&](const auto& request) {
            const Role* role = m_Server.FindRoleByGuid(m_RoleGuid);
            const int skill = request.m_SkillID();
            const std::vector<int>* heroSkills =
                role && c_HeroSkills.contains(role->m_HeroId) ? &c_HeroSkills.at(role->m_HeroId) : nullptr;
            const bool learnable = heroSkills &&
                                   std::find(heroSkills->begin(), heroSkills->end(), skill) != heroSkills->end() &&
                                   !m_Skills.contains(skill);
            const int result = code(learnable ? c_ResultSucceed : c_ResultUnknown);
            if (result == c_ResultSucceed)
                m_Skills[skill] = SkillState{};
            auto body = std::make_unique<Msg_LC_UnlockSkillResult>();
            body->set_m_PresetIndex(request.m_PresetIndex());
            body->set_m_SkillID(skill);
            body->set_m_Result(result);
            return body;
        });
        return true;
    case LiftSkill:
        // A lift of a skill the role knows goes through (it changes nothing
        // the peer keeps); another skill is LC_Failure_Unknown.
        AnswerWithCode<Msg_CL_LiftSkill>(msg, Id(LiftSkillResult), "no lift body", [&](const auto& request) {
            auto body = std::make_unique<Msg_LC_LiftSkillResult>();
            body->set_m_SkillID(request.m_SkillId());
            body->set_m_Result(code(m_Skills.contains(request.m_SkillId()) ? c_ResultSucceed : c_ResultUnknown));
            return body;
        });
        return true;
    case RequestUserPosition:
        // Where a role stands, as its session last said (126); the origin
        // for a role no session has entered.
        AnswerWithCode<Msg_CL_RequestUserPosition>(
            msg, Id(RequestUserPositionResult), "no position body", [&](const auto& request) {
                std::shared_ptr<Session> there = m_Server.SessionOfRole(request.m_User());
                const Session* at = request.m_User() == m_RoleGuid ? this : there.get();
                auto body = std::make_unique<Msg_LC_RequestUserPositionResult>();
                body->set_m_User(request.m_User());
                body->set_m_X(at ? at->m_PlaceX : 0.0f);
                body->set_m_Z(at ? at->m_PlaceZ : 0.0f);
                body->set_m_FaceDir(at ? at->m_PlaceFaceDir : 0.0f);
                return body;
            });
        return true;
    case RequestUserBaseInfo: {
        // The role's base values as the peer keeps them.
        if (Replied(msg) || NoRoleEntered(msg))
            return true;
        const Role* role = m_Server.FindRoleByGuid(m_RoleGuid);
        JsonMessage answer = RoleAnswer(static_cast<int>(SyncUserBaseInfo));
        auto body = std::make_unique<Msg_LC_SyncUserBaseInfo>();
        body->set_m_Money(m_Money);
        body->set_m_Gold(m_Gold);
        body->set_m_Stamina(m_Vigor);
        body->set_m_Level(role ? role->m_Level : 1);
        body->set_m_BagLevel(m_BagLevel);
        body->set_m_Vip(0);
        Send(answer, std::move(body));
        return true;
    }
    case GetOnlineTimeReward:
        // Each online-time reward once a role enter, with the seconds online since.
        AnswerWithCode<Msg_CL_GetOnlineTimeReward>(
            msg, Id(GetOnlineTimeRewardResult), "no online-reward body", [&](const auto& request) {
                const bool first = m_OnlineRewards.insert(request.m_Index()).second;
                const auto online =
                    std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - m_EnteredAt);
                auto body = std::make_unique<Msg_LC_GetOnlineTimeRewardResult>();
                body->set_m_ResultCode(code(first ? c_ResultSucceed : c_ResultCodeUsed));
                body->set_m_OnlineTime(static_cast<int>(online.count()));
                body->set_m_Index(request.m_Index());
                return body;
            });
        return true;
    case AddItem: {
        // A game master's grant ("m_ItemId", "m_ItemNum" in the JSON part):
        // the items join the bag under a new guid.
        if (Replied(msg) || NoRoleEntered(msg))
            return true;
        const json& data = msg.m_JsonData;
        const int item =
            data.contains("m_ItemId") && data["m_ItemId"].is_number_integer() ? data["m_ItemId"].get<int>() : 0;
        const int count =
            data.contains("m_ItemNum") && data["m_ItemNum"].is_number_integer() ? data["m_ItemNum"].get<int>() : 1;
        const bool granted = item > 0 && count > 0;
        if (granted)
            m_Bag[item] += count;
        JsonMessage answer = RoleAnswer(static_cast<int>(AddItemResult));
        auto body = std::make_unique<Msg_LC_AddItemResult>();
        body->set_m_ItemGuid(granted ? ++m_NextItemGuid : 0);
        body->set_m_ItemId(item);
        body->set_m_RandomProperty(0);
        body->set_m_Result(code(granted ? c_ResultSucceed : c_ResultNotFindItem));
        body->set_m_ItemCount(granted ? count : 0);
        Send(answer, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace LobbyPeer
