// lobbypeer: corps: create, list, join, members and applications; the corps battle and the tavern.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// ---- corps: create, list, join, members and applications.  A role is in
// at most one corps; its creator leads it.
namespace corpspeer {

// Each request is followed by the id of its answer, which is one higher: 187 is answered by 188.
constexpr int c_CheckCorpsName = 187;
constexpr int c_CheckCorpsNameResult = 188;
constexpr int c_CorpsCreate = 189;
constexpr int c_CorpsCreateResult = 190;
constexpr int c_CorpsJoin = 193;
constexpr int c_CorpsJoinResult = 194;
constexpr int c_CorpsQuit = 196;
constexpr int c_CorpsQuitResult = 197;
constexpr int c_CorpsAgreeClaimer = 198;
constexpr int c_CorpsAgreeClaimerResult = 199;
constexpr int c_CorpsRefuseClaimer = 200;
constexpr int c_CorpsRefuseClaimerResult = 201;
constexpr int c_CorpsUpdateNotice = 206;
constexpr int c_CorpsUpdateNoticeResult = 207;
constexpr int c_QueryCorpsInfo = 210;
constexpr int c_SyncCorpsInfo = 211;
constexpr int c_QueryCorpsList = 221;
constexpr int c_SyncCorpsList = 222;
constexpr int c_CorpsGeneralInfo = 258;
constexpr int c_CorpsGeneralInfoResult = 259;
constexpr int c_CorpsMemberInfo = 260;
constexpr int c_CorpsMemberInfoResult = 261;
constexpr int c_CorpsClaimerInfo = 262;
constexpr int c_CorpsClaimerInfoResult = 263;
// Codes: short of diamonds, a name in use, no such corps, already in a corps.
constexpr int c_CorpsShort = 1;
constexpr int c_CorpsNameUsed = 2;
constexpr int c_CorpsMissing = 3;
constexpr int c_CorpsUserInCorps = 110;
// The title is a number in the answers: the leader has 1, and a member with no entry in the
// corps's title map has 3.
constexpr int c_LeaderTitle = 1;
constexpr int c_MemberTitle = 3;
constexpr int c_CorpsCapacity = 20;

// Compares whole names, case included. The name check and the creation both use it, so they agree
// as long as no other corps is made in between.
bool NameUsed(const CorpsBook& book, const std::string& name)
{
    return std::any_of(book.m_Corps.begin(), book.m_Corps.end(),
                       [&](const PeerCorps& corps) { return corps.m_Name == name; });
}

}  // namespace corpspeer

// Sets up what a later create request will meet: its price and the applicants waiting in the new
// corps. For any other verb it returns nullopt and has read nothing, so the next handler gets the
// stream intact.
std::optional<std::string> Server::CorpsCommand(const std::string& verb, std::istream& in)
{
    if (verb == "corpscost") {
        // The new list replaces the old one, and each create request takes one cost from its
        // front. After "corpscost 100 50" the first costs 100, the second 50 and later ones the
        // default; "corpscost" alone brings the default back at once.
        m_CorpsBook.m_CreateCosts.clear();
        int cost = 0;
        while (in >> cost)
            m_CorpsBook.m_CreateCosts.push_back(cost);
        return "ok " + std::to_string(m_CorpsBook.m_CreateCosts.size());
    }
    if (verb == "corpsapply") {
        std::string nickname;
        std::getline(in >> std::ws, nickname);
        // The role has to exist now, but its nickname is what is stored; the guid is looked up
        // when a corps is created.
        if (!FindRoleByNickname(nickname))
            return "error no role " + nickname;
        m_CorpsBook.m_Applicants.push_back(nickname);
        return std::string("ok");
    }
    return std::nullopt;
}

// Returns false for a request of another group and true once the request is dealt with, be it by a
// scripted reply, by the check for an entered role or by a case below.
bool Session::OnCorpsRequest(const JsonMessage& msg)
{
    using namespace corpspeer;
    // The set has to match the cases of the switch: an id missing here never reaches its case, and
    // one without a case falls to the default and counts as not handled.
    static const std::set<int> s_Ids = {c_CheckCorpsName,   c_CorpsCreate,       c_CorpsJoin,      c_CorpsQuit,
                                        c_CorpsAgreeClaimer, c_CorpsRefuseClaimer, c_CorpsUpdateNotice, c_QueryCorpsInfo,
                                        c_QueryCorpsList,    c_CorpsGeneralInfo,   c_CorpsMemberInfo, c_CorpsClaimerInfo};
    if (!s_Ids.count(msg.m_ID))
        return false;
    // The scripted reply is tried first, so it also answers a session that has entered no role.
    if (Replied(msg) || NoRoleEntered(msg))
        return true;
    CorpsBook& book = m_Server.Corps();
    // Points into the book and is null for a role without a corps, so the cases test it before
    // they use it.
    PeerCorps* mine = book.OfRole(m_RoleGuid);
    auto send = [this](int id, std::unique_ptr<IExtensible> body) {
        JsonMessage answer(id);
        answer.m_ProtoData = std::move(body);
        Send(answer);
    };
    switch (msg.m_ID) {
    case c_CheckCorpsName: {
        const auto* request = dynamic_cast<const Msg_CL_CheckCorpsName*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_CheckCorpsNameResult>();
        // This answer tells a used name by 1, whereas the create answer tells it by
        // c_CorpsNameUsed, which is 2.
        body->set_m_Result(request && NameUsed(book, request->m_CorpsName().value_or(std::string())) ? 1 : 0);
        send(c_CheckCorpsNameResult, std::move(body));
        return true;
    }
    case c_CorpsCreate: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsCreate*>(msg.m_ProtoData.get());
        int cost = book.m_DefaultCost;
        // The cost is taken from the queue before the request is checked, so a refused creation
        // uses one up too: with 100 and 50 queued, a name clash followed by a second try is
        // charged 50.
        if (!book.m_CreateCosts.empty()) {
            cost = book.m_CreateCosts.front();
            book.m_CreateCosts.pop_front();
        }
        auto body = std::make_unique<Msg_LC_CorpsCreateResult>();
        // Zeros are what a refusal reports; the branch that succeeds overwrites the diamond cost
        // and the guid.
        body->set_m_CostBindDiamond(0);
        body->set_m_CostDiamond(0);
        body->set_m_CorpsGuid(0);
        const Role* role = m_Server.FindRole(m_Account, m_RoleGuid);
        // The order of the tests decides the code. A player already in a corps who asks for a name
        // in use gets 110, not 2, and the balance is looked at last.
        if (!request || !role) {
            body->set_m_Result(c_CorpsMissing);
        } else if (mine) {
            body->set_m_Result(c_CorpsUserInCorps);
        } else if (NameUsed(book, request->m_CorpsName().value_or(std::string()))) {
            body->set_m_Result(c_CorpsNameUsed);
        } else if (m_Gold < cost) {
            body->set_m_Result(c_CorpsShort);
        } else {
            // The balance drops by the same amount that the answer reports as m_CostDiamond. A
            // balance equal to the cost is enough and ends at 0.
            m_Gold -= cost;
            PeerCorps corps;
            // The guid comes from a running counter. It must not be 0, because the answers use 0
            // for having no corps.
            corps.m_Guid = book.m_NextGuid++;
            corps.m_Name = request->m_CorpsName().value_or(std::string());
            corps.m_Notice = request->m_Notice().value_or(std::string());
            corps.m_Icon = request->m_IconIdex();
            corps.m_Leader = m_RoleGuid;
            corps.m_LeaderName = role->m_Nickname;
            corps.m_Members.push_back(m_RoleGuid);
            // The nicknames from "corpsapply" become role guids here, and those that match no role
            // are skipped. The list is then cleared, so the next corps starts without these
            // applicants.
            for (const std::string& nickname : book.m_Applicants)
                if (const Role* applicant = m_Server.FindRoleByNickname(nickname))
                    corps.m_Claimers.push_back(applicant->m_Guid);
            book.m_Applicants.clear();
            body->set_m_Result(c_ResultSucceed);
            body->set_m_CostDiamond(cost);
            body->set_m_CorpsGuid(corps.m_Guid);
            book.m_Corps.push_back(std::move(corps));
        }
        send(c_CorpsCreateResult, std::move(body));
        return true;
    }
    case c_QueryCorpsInfo: {
        // Outside a corps the numbers are sent as 0, while the name, leader, notice and
        // declaration are left unset.
        auto body = std::make_unique<Msg_LC_SyncCorpsInfo>();
        body->set_m_Guid(mine ? mine->m_Guid : 0);
        body->set_m_Level(mine ? mine->m_Level : 0);
        body->set_m_Experience(mine ? mine->m_Experience : 0);
        body->set_m_Score(0);
        body->set_m_CorpsRank(mine ? 1 : 0);
        // Runs through pointers to the four setters, which works only while they share one
        // signature. Each level is 1 in a corps and 0 outside one.
        for (auto set : {&Msg_LC_SyncCorpsInfo::set_m_MagicLevel, &Msg_LC_SyncCorpsInfo::set_m_AltarLevel,
                         &Msg_LC_SyncCorpsInfo::set_m_TrainLevel, &Msg_LC_SyncCorpsInfo::set_m_ShopLevel})
            (body.get()->*set)(mine ? 1 : 0);
        body->set_m_IconIndex(mine ? mine->m_Icon : 0);
        if (mine) {
            body->set_m_Name(mine->m_Name);
            body->set_m_CorpsLeaderName(mine->m_LeaderName);
            body->set_m_Notice(mine->m_Notice);
            body->set_m_Declaration(mine->m_Declaration);
        }
        send(c_SyncCorpsInfo, std::move(body));
        return true;
    }
    case c_CorpsGeneralInfo: {
        // A player outside a corps is told of none (guid 0, no name), as the
        // corps information tells it.
        auto body = std::make_unique<Msg_LC_RequestCorpsGeneralInfoResult>();
        // Returns early with each field filled in, so the code after this block can use mine
        // without testing it.
        if (!mine) {
            body->set_m_CorpsGuid(0);
            body->set_m_Name(std::string());
            body->set_m_Notice(std::string());
            body->set_m_Declaration(std::string());
            body->set_m_LeaderName(std::string());
            body->set_m_Level(0);
            body->set_m_Experience(0);
            body->set_m_Score(0);
            body->set_m_IconIndex(0);
            body->set_m_Title(0);
            body->set_m_Contribution(0);
            body->set_m_MemberCount(0);
            send(c_CorpsGeneralInfoResult, std::move(body));
            return true;
        }
        body->set_m_CorpsGuid(mine->m_Guid);
        body->set_m_Name(mine->m_Name);
        body->set_m_Level(mine->m_Level);
        body->set_m_Experience(mine->m_Experience);
        body->set_m_Score(0);
        body->set_m_Notice(mine->m_Notice);
        body->set_m_Declaration(mine->m_Declaration);
        body->set_m_IconIndex(mine->m_Icon);
        // The leader is told by guid before the title map is looked at, so an entry for the leader
        // there has no effect. A role that is neither the leader nor in the map is a plain member.
        const auto title = mine->m_Titles.find(m_RoleGuid);
        body->set_m_Title(mine->m_Leader == m_RoleGuid    ? c_LeaderTitle
                          : title != mine->m_Titles.end() ? title->second
                                                          : c_MemberTitle);
        // This is the asking session's own contribution; the member list sends 0 for everyone.
        body->set_m_Contribution(m_Contribution);
        body->set_m_LeaderName(mine->m_LeaderName);
        body->set_m_MemberCount(static_cast<int>(mine->m_Members.size()));
        send(c_CorpsGeneralInfoResult, std::move(body));
        return true;
    }
    case c_CorpsMemberInfo: {
        const auto* request = dynamic_cast<const Msg_CL_RequestCorpsMemberInfo*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_RequestCorpsMemberInfoResult>();
        body->set_m_CorpsGuid(mine ? mine->m_Guid : 0);
        body->set_m_UiType(request ? request->m_UiType() : 0);
        // The conditional yields a temporary copy that lives as long as the loop. It is empty
        // without a corps, so the loop body never runs with mine null and can use it freely.
        for (std::uint64_t guid : mine ? mine->m_Members : std::vector<std::uint64_t>()) {
            const Role* role = m_Server.FindRoleByGuid(guid);
            Msg_LC_RequestCorpsMemberInfoResult::CorpsMember member;
            member.set_m_Guid(guid);
            // A guid that has no role still gets an entry, with hero 1, level 1, no nickname and
            // score 0. Otherwise the score follows from the level: 30 gives 3000.
            member.set_m_HeroId(role ? role->m_HeroId : 1);
            member.set_m_Nickname(role ? role->m_Nickname : std::string());
            member.set_m_Level(role ? role->m_Level : 1);
            member.set_m_FightScore(role ? role->m_Level * 100 : 0);
            const auto title = mine->m_Titles.find(guid);
            member.set_m_Title(guid == mine->m_Leader          ? c_LeaderTitle
                               : title != mine->m_Titles.end() ? title->second
                                                               : c_MemberTitle);
            member.set_m_Contribution(0);
            // The status is 0 while some session holds this role and 60 otherwise.
            member.set_m_Status(m_Server.SessionOfRole(guid) ? 0 : 60);
            body->m_Members().push_back(std::move(member));
        }
        send(c_CorpsMemberInfoResult, std::move(body));
        return true;
    }
    case c_CorpsClaimerInfo: {
        auto body = std::make_unique<Msg_LC_RequestCorpsRequestInfoResult>();
        body->set_m_CorpsGuid(mine ? mine->m_Guid : 0);
        // The test of mine comes first, so a player outside a corps gets false instead of a null
        // access.
        body->set_m_IsAuto(mine && mine->m_AutoAccept);
        // As with the members, the list is empty without a corps, which is why the body can read
        // mine->m_Guid.
        for (std::uint64_t guid : mine ? mine->m_Claimers : std::vector<std::uint64_t>()) {
            const Role* role = m_Server.FindRoleByGuid(guid);
            Msg_LC_RequestCorpsRequestInfoResult::CorpsClaimer claimer;
            claimer.set_m_Guid(guid);
            claimer.set_m_HeroId(role ? role->m_HeroId : 1);
            claimer.set_m_Nickname(role ? role->m_Nickname : std::string());
            claimer.set_m_Level(role ? role->m_Level : 1);
            claimer.set_m_VipLevel(0);
            claimer.set_m_FightScore(role ? role->m_Level * 100 : 0);
            claimer.set_m_Time("2026/12/29 08:00:00");
            claimer.set_m_CorpsId(mine->m_Guid);
            body->m_Confirms().push_back(std::move(claimer));
        }
        send(c_CorpsClaimerInfoResult, std::move(body));
        return true;
    }
    case c_QueryCorpsList: {
        // Positions from 1; the start is included, the end is not.
        const auto* request = dynamic_cast<const Msg_CL_QueryCorpsList*>(msg.m_ProtoData.get());
        // A start below 1 is raised to 1, because the loop subtracts one to get an index. With no
        // request body, start and end are both 1 and the list stays empty.
        const int start = request ? std::max(1, request->m_Start()) : 1;
        const int end = request ? request->m_End() : 1;
        const std::string keyword = request ? request->m_KeyWord().value_or(std::string()) : std::string();
        // Holds pointers into the book, which stay good because nothing in this case adds or
        // removes a corps. An empty keyword matches each corps, any other one has to occur
        // somewhere in the name.
        std::vector<const PeerCorps*> found;
        for (const PeerCorps& corps : book.m_Corps)
            if (keyword.empty() || corps.m_Name.find(keyword) != std::string::npos)
                found.push_back(&corps);
        auto body = std::make_unique<Msg_LC_SyncCorpsList>();
        // Counts all matches, not just those in the requested range.
        body->set_m_CorpsNumber(static_cast<int>(found.size()));
        body->set_m_Start(start);
        body->set_m_End(end);
        // With five matches, start 1 and end 3 give positions 1 and 2, while start 3 and end 10
        // give 3, 4 and 5. A start past the last match gives an empty list.
        for (int at = start; at < end && at <= static_cast<int>(found.size()); ++at) {
            const PeerCorps& corps = *found[static_cast<std::size_t>(at - 1)];
            Msg_LC_CorpsBrief brief;
            brief.set_m_Guid(corps.m_Guid);
            brief.set_m_Name(corps.m_Name);
            brief.set_m_Level(corps.m_Level);
            brief.set_m_ChiefName(corps.m_LeaderName);
            // The rank is the position among the matches, so a keyword can change the rank of the
            // same corps.
            brief.set_m_Rank(at);
            brief.set_m_FightScore(0);
            brief.set_m_Status(0);
            brief.set_m_ChiefOnline(0);
            brief.set_m_Notice(corps.m_Notice);
            brief.set_m_IconIdex(corps.m_Icon);
            brief.set_m_MemberNum(static_cast<int>(std::max<std::size_t>(1, corps.m_Members.size())));
            // Tells whether the asking role itself has an application waiting in this corps.
            brief.set_m_IsApply(std::find(corps.m_Claimers.begin(), corps.m_Claimers.end(), m_RoleGuid) !=
                                corps.m_Claimers.end());
            body->corpsList().push_back(std::move(brief));
        }
        send(c_SyncCorpsList, std::move(body));
        return true;
    }
    case c_CorpsJoin: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsJoin*>(msg.m_ProtoData.get());
        PeerCorps* corps = request ? book.Find(request->m_CorpsGuid()) : nullptr;
        auto body = std::make_unique<Msg_LC_CorpsJoinResult>();
        // The answer repeats the requested guid even when no such corps exists.
        body->set_m_CorpsGuid(request ? request->m_CorpsGuid() : 0);
        if (!corps)
            body->set_m_Result(c_CorpsMissing);
        else if (mine)
            body->set_m_Result(c_CorpsUserInCorps);
        else if (corps->m_AutoAccept) {
            // A corps that accepts applicants by itself takes the player in at once.
            std::erase(corps->m_Claimers, m_RoleGuid);
            // The role's earlier application has just been removed, so it does not stand as
            // claimer and member at once.
            corps->m_Members.push_back(m_RoleGuid);
            body->set_m_Result(c_ResultSucceed);
        } else {
            // Applying twice keeps a single entry, yet the second request is answered with success
            // as well.
            if (std::find(corps->m_Claimers.begin(), corps->m_Claimers.end(), m_RoleGuid) == corps->m_Claimers.end())
                corps->m_Claimers.push_back(m_RoleGuid);
            body->set_m_Result(c_ResultSucceed);
        }
        send(c_CorpsJoinResult, std::move(body));
        return true;
    }
    case c_CorpsAgreeClaimer:
    case c_CorpsRefuseClaimer: {
        // Both requests share the lookup and the removal of the claimer. They differ in the
        // request and answer types, and only agreeing adds a member.
        const bool agree = msg.m_ID == c_CorpsAgreeClaimer;
        std::uint64_t claimer = 0;
        if (agree) {
            if (const auto* request = dynamic_cast<const Msg_CL_CorpsAgreeClaimer*>(msg.m_ProtoData.get()))
                claimer = request->m_ClaimerGuid();
        } else if (const auto* request = dynamic_cast<const Msg_CL_CorpsRefuseClaimer*>(msg.m_ProtoData.get())) {
            claimer = request->m_ClaimerGuid();
        }
        // This code stands unless the claimer is found. It covers a player without a corps, a guid
        // that never applied and a request body of another type, which leaves the claimer at 0.
        int result = c_CorpsMissing;
        if (mine) {
            auto it = std::find(mine->m_Claimers.begin(), mine->m_Claimers.end(), claimer);
            if (it != mine->m_Claimers.end()) {
                // The claimer may have got into a corps since applying, and a role may be in one
                // at most. Agreeing then gives 110 and keeps the application, which can still be
                // refused and so removed.
                if (agree && book.OfRole(claimer)) {
                    result = c_CorpsUserInCorps;
                } else {
                    mine->m_Claimers.erase(it);
                    if (agree)
                        mine->m_Members.push_back(claimer);
                    result = c_ResultSucceed;
                }
            }
        }
        // Each request has an answer type of its own, though both carry the same result and
        // claimer guid.
        if (agree) {
            auto body = std::make_unique<Msg_LC_CorpsAgreeClaimerResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(claimer);
            send(c_CorpsAgreeClaimerResult, std::move(body));
        } else {
            auto body = std::make_unique<Msg_LC_CorpsRefuseClaimerResult>();
            body->set_m_Result(result);
            body->set_m_UserGuid(claimer);
            send(c_CorpsRefuseClaimerResult, std::move(body));
        }
        return true;
    }
    case c_CorpsUpdateNotice: {
        const auto* request = dynamic_cast<const Msg_CL_CorpsUpdateNotice*>(msg.m_ProtoData.get());
        auto body = std::make_unique<Msg_LC_CorpsUpdateNoticeResult>();
        // The guid in the request has to be that of the player's own corps; naming another one
        // changes nothing and gives c_CorpsMissing.
        const bool ok = request && mine && mine->m_Guid == request->m_CorpsGuid();
        if (ok) {
            mine->m_Notice = request->m_Notice().value_or(std::string());
            mine->m_Declaration = request->m_Declaration().value_or(std::string());
        }
        body->set_m_Result(ok ? c_ResultSucceed : c_CorpsMissing);
        body->set_m_CorpsGuid(request ? request->m_CorpsGuid() : 0);
        // On success the answer repeats the texts as stored, where a text missing from the request
        // has become an empty one. On failure both are empty.
        body->set_m_Notice(ok ? mine->m_Notice : std::string());
        body->set_m_Declaration(ok ? mine->m_Declaration : std::string());
        send(c_CorpsUpdateNoticeResult, std::move(body));
        return true;
    }
    case c_CorpsQuit: {
        auto body = std::make_unique<Msg_LC_CorpsQuitResult>();
        // The leader cannot quit, which keeps each corps with a leader. The answer is then the
        // same c_CorpsMissing that a player without a corps gets.
        if (mine && mine->m_Leader != m_RoleGuid) {
            mine->m_Members.erase(std::remove(mine->m_Members.begin(), mine->m_Members.end(), m_RoleGuid),
                                  mine->m_Members.end());
            body->set_m_Result(c_ResultSucceed);
        } else {
            body->set_m_Result(c_CorpsMissing);
        }
        send(c_CorpsQuitResult, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

// ---- corps battle and tavern: the battle information of the role's corps
// (a state and the time left that "corpsbattle" sets, the season ranking of
// "corpsrank" or of the corps the peer keeps), its six rooms, the sign-up
// (0 for a member of a corps; a state 1, sign-up open, becomes 3, signed up)
// and the tavern (open while the role is in a corps).  "corpsresult" pushes
// one battle's result to every entered role.  A "reply" set for the request
// answers instead.

namespace corpsbattlepeer {

// The six rooms: full, short of one, full at four, won, lost, drawn.
constexpr std::array<std::array<int, 3>, 6> c_Rooms = {{
    {5, 5, 0},
    {5, 6, 0},
    {4, 4, 0},
    {3, 5, 1},
    {5, 5, 2},
    {2, 5, 3},
}};
// A sign-up moves the battle state from 1 to 3. The 3 of c_NotInCorps is a result code in another
// field and has nothing to do with this state.
constexpr int c_SignUpOpen = 1;
constexpr int c_SignedUp = 3;
constexpr int c_NotInCorps = 3;

using RankMsg = Msg_LC_RequestCorpsBattleInfoResult::BattleRankMsg;

// The scores are made up from the rank and fall as it grows: rank 1 gets 3000 and 90, rank 3 gets
// 2800 and 70. Rank 0 stands for unranked and gets 0 for both.
RankMsg Ranked(int rank, const std::string& name, int icon)
{
    RankMsg entry;
    entry.set_Rank(rank);
    entry.set_CorpsName(name);
    entry.set_CorpsFightScore(rank > 0 ? 3100 - 100 * rank : 0);
    entry.set_CorpsSeasonScore(rank > 0 ? 100 - 10 * rank : 0);
    entry.set_CorpsIconIndex(icon);
    return entry;
}

}  // namespace corpsbattlepeer

// Changes the battle state that the server's sessions share, or pushes a result at once. Like
// CorpsCommand it returns nullopt for other verbs without reading from the stream.
std::optional<std::string> Server::CorpsBattleCommand(const std::string& verb, std::istream& in)
{
    if (verb == "corpsbattle") {
        // The pairs are gathered apart, so a line without a complete pair leaves the earlier queue
        // alone. A state without its seconds is dropped: "corpsbattle 1 600 3" queues one pair.
        std::deque<std::pair<int, int>> next;
        int state = 0;
        int seconds = 0;
        while (in >> state >> seconds)
            next.emplace_back(state, seconds);
        if (next.empty())
            return std::string("error corpsbattle takes <state> <seconds> pairs");
        // Only the queue is replaced; the current state stays until the next request for battle
        // information takes the first pair.
        m_CorpsBattle.m_Next = std::move(next);
        return "ok " + std::to_string(m_CorpsBattle.m_Next.size());
    }
    if (verb == "corpsrank") {
        std::vector<std::string> names;
        for (std::string name; in >> name;)
            names.push_back(name);
        // Counted before the names are moved away. With no names the scripted ranking is removed,
        // and the corps in the book are ranked again.
        const std::size_t count = names.size();
        if (names.empty())
            m_CorpsBattle.m_Ranking.reset();
        else
            m_CorpsBattle.m_Ranking = std::move(names);
        return "ok " + std::to_string(count);
    }
    if (verb == "corpsresult") {
        int room = 0;
        if (!(in >> room))
            return std::string("error corpsresult takes <room> <result>...");
        std::vector<int> results;
        for (int result = 0; in >> result;)
            results.push_back(result);
        // The list is taken once, so the number in the reply is the number of sessions that the
        // push was sent to.
        const auto entered = Entered();
        for (const auto& session : entered) {
            JsonMessage push(static_cast<int>(JsonMessageID::SyncCorpsSingleBattleResult));
            auto body = std::make_unique<Msg_LC_SyncCorpsSingleBattleResult>();
            body->set_m_MyBattleIndex(room);
            // The results are copied into each body because the next session needs them too. With
            // no results given, an empty list is pushed.
            body->m_AllBattleStateList() = results;
            push.m_ProtoData = std::move(body);
            session->Send(push);
        }
        return "ok " + std::to_string(entered.size());
    }
    if (verb == "corpstavern") {
        std::string open;
        int seconds = 0;
        // Both values are checked before either is stored, so a bad line changes nothing.
        if (!(in >> open >> seconds) || (open != "open" && open != "closed"))
            return std::string("error corpstavern takes open|closed <seconds>");
        m_CorpsBattle.m_TavernOpen = open == "open";
        m_CorpsBattle.m_TavernSeconds = seconds;
        return std::string("ok");
    }
    return std::nullopt;
}

// Follows the same contract as OnCorpsRequest: false passes the request on, true means that it has
// been dealt with. The four ids tested first have to match the cases of the switch.
bool Session::OnCorpsBattleRequest(const JsonMessage& msg)
{
    using namespace corpsbattlepeer;
    const auto id = static_cast<JsonMessageID>(msg.m_ID);
    if (id != JsonMessageID::RequestCorpsBattleInfo && id != JsonMessageID::RequestBattleRoomInfo &&
        id != JsonMessageID::SignUpCorpsBattle && id != JsonMessageID::RequestCorpsTavern)
        return false;
    if (Replied(msg) || NoRoleEntered(msg))
        return true;
    CorpsBook& book = m_Server.Corps();
    // This is the server's one state, not the session's: a request or a sign-up by one player
    // changes what the others are told.
    CorpsBattleBook& battle = m_Server.m_CorpsBattle;
    const PeerCorps* mine = book.OfRole(m_RoleGuid);
    auto send = [this](JsonMessageID answerId, std::unique_ptr<IExtensible> body) {
        JsonMessage answer(static_cast<int>(answerId));
        answer.m_ProtoData = std::move(body);
        Send(answer);
    };
    switch (id) {
    case JsonMessageID::RequestCorpsBattleInfo: {
        // Each request for battle information uses up one queued pair, and the last one stays
        // current. After "corpsbattle 1 600 2 60" the first request is told 1 and 600, the second
        // and later ones 2 and 60.
        if (!battle.m_Next.empty()) {
            battle.m_Current = battle.m_Next.front();
            battle.m_Next.pop_front();
        }
        std::vector<std::pair<std::string, int>> ranked;
        if (battle.m_Ranking) {
            // Scripted names need not belong to a corps in the book; one that does not gets icon
            // 1.
            for (const std::string& name : *battle.m_Ranking) {
                const auto it = std::find_if(book.m_Corps.begin(), book.m_Corps.end(),
                                             [&](const PeerCorps& corps) { return corps.m_Name == name; });
                ranked.emplace_back(name, it != book.m_Corps.end() ? it->m_Icon : 1);
            }
        } else {
            // Without a scripted ranking the order in the book decides. New corps are added at its
            // end, so the oldest comes first.
            for (const PeerCorps& corps : book.m_Corps)
                ranked.emplace_back(corps.m_Name, corps.m_Icon);
        }
        auto body = std::make_unique<Msg_LC_RequestCorpsBattleInfoResult>();
        body->set_m_BattleState(battle.m_Current.first);
        body->set_m_RemainTime(battle.m_Current.second);
        // The own corps as ranked (rank 0 when unranked), the opponent the
        // best-ranked other corps.
        RankMsg own = Ranked(0, mine ? mine->m_Name : std::string(), mine ? mine->m_Icon : 0);
        std::optional<RankMsg> opponent;
        // The own corps is recognised by its name. With the ranking A, B, C and the player in B,
        // the own entry is B at rank 2 and the opponent is A at rank 1. A player without a corps
        // has the first entry as opponent.
        for (std::size_t at = 0; at < ranked.size(); ++at) {
            RankMsg entry = Ranked(static_cast<int>(at) + 1, ranked[at].first, ranked[at].second);
            if (mine && ranked[at].first == mine->m_Name)
                own = entry;
            else if (!opponent)
                opponent = entry;
            // The entry is moved only here, after own or opponent has taken its copy.
            body->m_BattleRankList().push_back(std::move(entry));
        }
        // The name has to be read before the opponent is moved into the answer below. Without an
        // opponent it is an empty string, and the entry below is an unranked one without a name.
        body->set_m_PreBattleCorpsName(opponent ? opponent->CorpsName() : std::optional<std::string>(""));
        body->set_m_PreBattleResult(battle.m_PreBattleResult);
        body->set_m_MyCorpsInfo(std::move(own));
        body->set_m_CurrentVsCorpsInfo(opponent ? std::move(*opponent) : Ranked(0, std::string(), 0));
        send(JsonMessageID::RequestCorpsBattleInfoResult, std::move(body));
        return true;
    }
    case JsonMessageID::RequestBattleRoomInfo: {
        auto body = std::make_unique<Msg_LC_RequestBattleRoomInfoResult>();
        // A player outside a corps gets an empty room list, not an error.
        if (mine) {
            // The names follow the order of the table's columns: members now, members at most,
            // state.
            for (const auto& [current, most, state] : c_Rooms) {
                Msg_LC_RequestBattleRoomInfoResult::BattleRoomInfo room;
                room.set_CurrentMembers(current);
                room.set_MaxMembers(most);
                room.set_State(state);
                body->m_BattleRoomList().push_back(std::move(room));
            }
        }
        send(JsonMessageID::RequestBattleRoomInfoResult, std::move(body));
        return true;
    }
    case JsonMessageID::SignUpCorpsBattle: {
        auto body = std::make_unique<Msg_LC_SignUpCorpsBattleResult>();
        body->set_m_Result(mine ? c_ResultSucceed : c_NotInCorps);
        // Only an open sign-up changes state, though a member gets success in the other states
        // too. The 3 is what later information requests report, unless a queued pair replaces it
        // first.
        if (mine && battle.m_Current.first == c_SignUpOpen)
            battle.m_Current.first = c_SignedUp;
        send(JsonMessageID::SignUpCorpsBattleResult, std::move(body));
        return true;
    }
    case JsonMessageID::RequestCorpsTavern: {
        auto body = std::make_unique<Msg_LC_RequestCorpsTavernResult>();
        // The tavern is open only if the player has a corps and the command has not closed it;
        // otherwise the time left is 0. The member count is sent even when it is closed.
        const bool open = mine && battle.m_TavernOpen;
        body->set_m_Opened(open);
        body->set_m_LeftTime(open ? battle.m_TavernSeconds : 0);
        body->set_m_MemberCount(mine ? static_cast<int>(mine->m_Members.size()) : 0);
        send(JsonMessageID::RequestCorpsTavernResult, std::move(body));
        return true;
    }
    default:
        return false;
    }
}

}  // namespace LobbyPeer
