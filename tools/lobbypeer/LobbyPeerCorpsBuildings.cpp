// lobbypeer: the corps's buildings (the altar and its offerings, the training
// ground, the magic research) and its leader's management (dissolve, kick
// out, appoint, refuse every applicant, accept them automatically).

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

namespace corpsbuildings {

// An offering to the altar's god n (1 to 3) costs n times c_OfferingCoins
// coins and brings n times c_OfferingGain contribution, corps experience and
// popularity; one offering to each god a day.
constexpr int c_Gods = 3;
constexpr int c_OfferingCoins = 1000;
// Offering to all three gods costs 1000 + 2000 + 3000 = 6000 coins and brings 10 + 20 + 30 = 60 of
// each gain.
constexpr int c_OfferingGain = 10;
// The altar's functions, the training ground's challenges and the magic
// research's kinds; what research power the peer's corps holds.
constexpr int c_AltarFunctions = 3;
constexpr int c_Challenges = 3;
constexpr int c_ChallengeTries = 3;
constexpr int c_ResearchKinds = 3;
// This limit and the daily one are only reported to the client; no code here adds research power,
// so nothing is ever measured against them.
constexpr int c_ResearchLimit = 100;
constexpr int c_DailyResearchLimit = 20;
// Codes.
constexpr int c_NotInCorps = 204;    // LC_Failure_User_NoInCorpsError
constexpr int c_AsylumLimit = 109;   // LC_Failure_Corps_AsylumLimitError
constexpr int c_NoPower = 206;       // LC_Failure_User_NoPowerError
constexpr int c_NotUnlocked = 3;     // LC_Failure_NotUnLock
constexpr int c_NoSuchCorps = 103;   // LC_Failure_Corps_NoExistsError
constexpr int c_OtherMembers = 108;  // LC_Failure_Corps_ExistOtherMember
constexpr int c_NoSuchMember = 208;  // LC_Failure_User_NotExists
// CorpsAppoint refuses this title and anything below it, so leadership cannot be handed over by an
// appointment.
constexpr int c_LeaderTitle = 1;

}  // namespace corpsbuildings

// Returns false only for an id outside s_Ids, which leaves the message to other handlers. True
// means the message is dealt with, and that includes a set reply, a role that has not entered and
// a rejected body.
bool Session::HandleCorpsBuildingRequest(const JsonMessage& msg)
{
    using namespace corpsbuildings;
    using enum JsonMessageID;
    // This set is the gate to the switch below: a new case needs its id here too, or it is never
    // reached. Testing it first also keeps Replied and NoRoleEntered from acting on a message that
    // belongs to another handler.
    static const std::set<JsonMessageID> s_Ids = {RequestUserGodAsylumInfo,
                                                  RequestGodAsylum,
                                                  RequestAltarInfo,
                                                  EnterCorpsTraining,
                                                  RequestCorpsChallengeDetail,
                                                  CorpsTrainingChallenge,
                                                  RequestResearchPower,
                                                  ObtainResearchReward,
                                                  CorpsDissolve,
                                                  CorpsKickout,
                                                  CorpsAppoint,
                                                  CorpsRefuseAllClaimer,
                                                  SetCorpsAutoAccept};
    const auto id = static_cast<JsonMessageID>(msg.m_ID);
    if (!s_Ids.contains(id))
        return false;
    // Replied comes first, so a reply set for the request answers even when no role has entered.
    if (Replied(msg) || NoRoleEntered(msg))
        return true;
    CorpsBook& book = m_Server.Corps();
    // Null for a role without a corps, so each case must test it, or a value derived from it,
    // before reading through it.
    PeerCorps* mine = book.OfRole(m_RoleGuid);
    const bool leader = mine && mine->m_Leader == m_RoleGuid;
    // A leader's order over the role's own corps: who may give it.
    auto leaderOf = [&](std::uint64_t corpsGuid) {
        // No corps and a guid of some other corps give the same code. A plain member of the right
        // corps gets c_ResultUnknown. Success from this check therefore implies that mine is not
        // null, which the member checks in the cases below rely on.
        if (!mine || mine->m_Guid != corpsGuid)
            return c_NoSuchCorps;
        return leader ? c_ResultSucceed : c_ResultUnknown;
    };
    auto send = [this](JsonMessageID answerId, std::unique_ptr<IExtensible> body) {
        JsonMessage answer = RoleAnswer(static_cast<int>(answerId));
        Send(answer, std::move(body));
    };
    // The pointer argument only carries the request type for template deduction; callers pass a
    // null one and it is never read. The result points into msg, which keeps ownership. When it is
    // null the rejection has already been sent to the server's log of the request, so the caller
    // just returns true.
    auto bodyOf = [&]<class Request>(const Request*) -> const Request* {
        const auto* request = dynamic_cast<const Request*>(msg.m_ProtoData.get());
        if (!request)
            m_Server.Reject(Number(), msg.m_ID, "no body");
        return request;
    };
    switch (id) {
    case RequestUserGodAsylumInfo: {
        // This answer has no result code: a role without a corps still gets its own offerings and
        // contribution, with corps experience and level at 0.
        auto body = std::make_unique<Msg_LC_RequestGodAsylumInfoResult>();
        body->set_m_AsylumedNum(static_cast<int>(m_Offerings.size()));
        body->m_AsylumList().assign(m_Offerings.begin(), m_Offerings.end());
        body->set_m_AsylumLimit(c_Gods);
        body->set_m_Contribution(m_Contribution);
        body->set_m_CorpsExp(mine ? mine->m_Experience : 0);
        body->set_m_CorpsLevel(mine ? mine->m_Level : 0);
        send(RequestGodAsylumInfoResult, std::move(body));
        return true;
    }
    case RequestGodAsylum: {
        const auto* request = bodyOf(static_cast<const Msg_CL_RequestGodAsylum*>(nullptr));
        if (!request)
            return true;
        const int god = request->m_Index();
        const int cost = god * c_OfferingCoins;
        int own = c_ResultSucceed;
        // The order decides which code is sent: a missing corps hides a bad god, and a bad god
        // hides a lack of coins. An index outside 1 to 3 and a second offering to the same god
        // share one code.
        if (!mine)
            own = c_NotInCorps;
        else if (god < 1 || god > c_Gods || m_Offerings.count(god))
            own = c_AsylumLimit;
        else if (m_Money < cost)
            own = c_ResultCost;
        // ResultCode has the last word over the peer's own verdict, and the changes below depend
        // on its value rather than on own, so the code sent and the state agree.
        const int result = ResultCode(msg.m_ID, own);
        const bool offered = result == c_ResultSucceed;
        // With 3500 coins, an offering to god 3 leaves 500 and adds 30 to the role's contribution
        // and popularity and to the corps's experience. Recording the god is what makes the next
        // offering to it fail.
        if (offered) {
            m_Offerings.insert(god);
            m_Money -= cost;
            m_Contribution += god * c_OfferingGain;
            m_Popularity += god * c_OfferingGain;
            mine->m_Experience += god * c_OfferingGain;
        }
        auto body = std::make_unique<Msg_LC_RequestGodAsylumResult>();
        body->set_m_Result(result);
        body->set_m_CostMoney(offered ? cost : 0);
        body->set_m_CostBindDiamond(0);
        body->set_m_CostDiamond(0);
        // Contribution and the corps's experience are totals read after the change, so they
        // already include this offering.
        body->set_m_CorpsUserContribution(m_Contribution);
        body->set_m_CorpsLevel(mine ? mine->m_Level : 0);
        body->set_m_CorpsExp(mine ? mine->m_Experience : 0);
        // Unlike those totals, this is the gain of this one offering: 20 for god 2, and 0 when it
        // was refused.
        body->set_m_RewardCorpsPopularity(offered ? god * c_OfferingGain : 0);
        send(RequestGodAsylumResult, std::move(body));
        return true;
    }
    case RequestAltarInfo: {
        // The altar of the role's corps: its level is the corps's, the first
        // function open.
        const auto* request = bodyOf(static_cast<const Msg_CL_RequestAltarInfo*>(nullptr));
        if (!request)
            return true;
        const bool own = mine && mine->m_Guid == request->m_CorpsGuid();
        auto body = std::make_unique<Msg_LC_RequestAltarInfoResult>();
        body->set_m_Result(own ? c_ResultSucceed : c_NoSuchCorps);
        body->set_m_AltarLevel(own ? mine->m_Level : 0);
        // Testing own in the loop condition leaves the list empty for a foreign or missing corps
        // and keeps mine from being read when it is null. For a corps of level 4 the entries are
        // open at 4, closed at 0, closed at 0.
        for (int function = 0; own && function < c_AltarFunctions; ++function) {
            Msg_LC_RequestAltarInfoResult::AltarFunctionInfo info;
            info.set_m_IsOpened(function == 0);
            info.set_m_Level(function == 0 ? mine->m_Level : 0);
            body->m_FunctionInfo().push_back(std::move(info));
        }
        send(RequestAltarInfoResult, std::move(body));
        return true;
    }
    case EnterCorpsTraining: {
        // The first challenge open for a member of a corps, none beyond it;
        // no progress ("done|all").
        auto body = std::make_unique<Msg_LC_EnterCorpsTrainingResult>();
        // The two lists run in parallel: challenge n sits at index n - 1 in both. Without a corps
        // they keep their full length, with every challenge closed.
        for (int challenge = 1; challenge <= c_Challenges; ++challenge) {
            body->m_IsOpenedList().push_back(mine && challenge == 1);
            // Gives "0|3", since no try is ever counted as done.
            body->m_CurrentProcessList().push_back("0|" + std::to_string(c_ChallengeTries));
        }
        send(EnterCorpsTrainingResult, std::move(body));
        return true;
    }
    case RequestCorpsChallengeDetail: {
        const auto* request = bodyOf(static_cast<const Msg_CL_RequestCorpsChallengeDetail*>(nullptr));
        if (!request)
            return true;
        auto body = std::make_unique<Msg_LC_RequestCorpsChallengeDetailResult>();
        // The index is echoed as asked, and the figures are the same for every challenge.
        body->set_m_Index(request->m_Index());
        body->set_m_Stat(0);
        body->set_m_CDTime(0);
        // No tries are used up here, so a member always has all 3 left; without a corps it is 0
        // while the total stays 3.
        body->set_m_RemainCount(mine ? c_ChallengeTries : 0);
        body->set_m_TotalCount(c_ChallengeTries);
        send(RequestCorpsChallengeDetailResult, std::move(body));
        return true;
    }
    case CorpsTrainingChallenge: {
        // The peer runs no training battle: a challenge is refused, by the
        // reason that holds (no corps, a challenge not open, else unknown).
        const auto* request = bodyOf(static_cast<const Msg_CL_CorpsTrainingChallenge*>(nullptr));
        if (!request)
            return true;
        // This start value is what challenge 1 ends with for a member of a corps; none of the
        // branches sets success.
        int own = c_ResultUnknown;
        if (!mine)
            own = c_NotInCorps;
        else if (request->m_Index() != 1)
            own = c_NotUnlocked;
        auto body = std::make_unique<Msg_LC_CorpsTrainingChallengeResult>();
        body->set_m_Result(ResultCode(msg.m_ID, own));
        body->set_m_ChallengeIndex(request->m_Index());
        send(CorpsTrainingChallengeResult, std::move(body));
        return true;
    }
    case RequestResearchPower: {
        // The corps has gathered no research power yet: every kind at 0.
        auto body = std::make_unique<Msg_LC_ResearchPowerResult>();
        body->set_m_TotalResearchPower(0);
        body->set_m_LimitTotalResearchPower(c_ResearchLimit);
        body->set_m_DailyResearchPower(0);
        body->set_m_LimitDailyResearchPower(c_DailyResearchLimit);
        // Kinds are numbered from 1, unlike the altar's functions, which start at 0. Without a
        // corps the list is empty, but the totals and limits above are still sent.
        for (int kind = 1; mine && kind <= c_ResearchKinds; ++kind) {
            Msg_LC_ResearchPowerResult::MagicResearchInfo info;
            info.set_m_MagicResearchType(kind);
            // Progress is written with a slash here, "0/100", whereas the training ground uses a
            // bar.
            info.set_m_Process("0/" + std::to_string(c_ResearchLimit));
            body->m_MagicResearchList().push_back(std::move(info));
        }
        send(ResearchPowerResult, std::move(body));
        return true;
    }
    case ObtainResearchReward: {
        // With no research power, no reward can be taken.
        const auto* request = bodyOf(static_cast<const Msg_CL_ObtainResearchReward*>(nullptr));
        if (!request)
            return true;
        auto body = std::make_unique<Msg_LC_ObtainResearchRewardResult>();
        body->set_m_Result(ResultCode(msg.m_ID, mine ? c_NoPower : c_NotInCorps));
        body->set_m_CostResearchPower(0);
        send(ObtainResearchRewardResult, std::move(body));
        return true;
    }
    case CorpsDissolve: {
        // The leader dissolves a corps that has no other member.
        const auto* request = bodyOf(static_cast<const Msg_CL_CorpsDissolve*>(nullptr));
        if (!request)
            return true;
        int own = leaderOf(request->m_CorpsGuid());
        // The leader counts among the members, so a size of 1 means the leader is alone. The test
        // on own must come first because mine may be null otherwise.
        if (own == c_ResultSucceed && mine->m_Members.size() > 1)
            own = c_OtherMembers;
        const int result = ResultCode(msg.m_ID, own);
        // mine may point into this container, so it must not be used once the corps is erased; the
        // answer needs only the result.
        if (result == c_ResultSucceed)
            std::erase_if(book.m_Corps, [&](const PeerCorps& corps) { return corps.m_Guid == request->m_CorpsGuid(); });
        auto body = std::make_unique<Msg_LC_CorpsDissolveResult>();
        body->set_m_Result(result);
        send(CorpsDissolveResult, std::move(body));
        return true;
    }
    case CorpsKickout:
    case CorpsAppoint: {
        // The leader's orders over another member of the corps.
        std::uint64_t target = 0;
        std::uint64_t corpsGuid = 0;
        int title = 0;
        if (id == CorpsKickout) {
            const auto* request = bodyOf(static_cast<const Msg_CL_CorpsKickout*>(nullptr));
            if (!request)
                return true;
            target = request->m_TargetGuid();
            corpsGuid = request->m_CorpsGuid();
        } else {
            const auto* request = bodyOf(static_cast<const Msg_CL_CorpsAppoint*>(nullptr));
            if (!request)
                return true;
            target = request->m_TargetGuid();
            corpsGuid = request->m_CorpsGuid();
            title = request->m_Title();
        }
        int own = leaderOf(corpsGuid);
        const bool member =
            mine && std::find(mine->m_Members.begin(), mine->m_Members.end(), target) != mine->m_Members.end();
        // The leader as target gets the same code as a stranger, so a leader can neither kick out
        // nor retitle themselves. For an appointment, titles of 1 and below are then refused,
        // while 2 and above pass.
        if (own == c_ResultSucceed && (target == m_RoleGuid || !member))
            own = c_NoSuchMember;
        else if (own == c_ResultSucceed && id == CorpsAppoint && title <= c_LeaderTitle)
            own = c_ResultUnknown;
        const int result = ResultCode(msg.m_ID, own);
        if (id == CorpsKickout) {
            if (result == c_ResultSucceed) {
                // Membership and title go together, so that no title stays behind for someone who
                // has left.
                std::erase(mine->m_Members, target);
                mine->m_Titles.erase(target);
            }
            auto body = std::make_unique<Msg_LC_CorpsKickoutResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(target);
            send(CorpsKickoutResult, std::move(body));
        } else {
            if (result == c_ResultSucceed)
                mine->m_Titles[target] = title;
            auto body = std::make_unique<Msg_LC_CorpsAppointResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(target);
            // The title is echoed as requested, even when the appointment was refused.
            body->set_m_Title(title);
            send(CorpsAppointResult, std::move(body));
        }
        return true;
    }
    case CorpsRefuseAllClaimer: {
        // This request is judged without a corps guid, so leaderOf does not fit: a role without a
        // corps gets c_NotInCorps here, not c_NoSuchCorps.
        const int result = ResultCode(msg.m_ID, !mine ? c_NotInCorps : leader ? c_ResultSucceed : c_ResultUnknown);
        if (result == c_ResultSucceed)
            mine->m_Claimers.clear();
        auto body = std::make_unique<Msg_LC_CorpsRefuseAllClaimerResult>();
        body->set_m_Result(result);
        send(CorpsRefuseAllClaimerResult, std::move(body));
        return true;
    }
    case SetCorpsAutoAccept: {
        const auto* request = bodyOf(static_cast<const Msg_CL_SetCorpsAutoAccept*>(nullptr));
        if (!request)
            return true;
        const int result = ResultCode(msg.m_ID, leaderOf(request->m_CorpsGuid()));
        if (result == c_ResultSucceed)
            mine->m_AutoAccept = request->m_Auto();
        auto body = std::make_unique<Msg_LC_SetCorpsAutoAcceptResult>();
        body->set_m_Result(result);
        // This is the setting now stored for the role's own corps, not the one asked for: a
        // refused change shows the old value, and a role without a corps sees false.
        body->set_m_Auto(mine ? mine->m_AutoAccept : false);
        send(SetCorpsAutoAcceptResult, std::move(body));
        return true;
    }
    // Not reached while every id in s_Ids has its own case.
    default:
        return false;
    }
}

}  // namespace LobbyPeer
