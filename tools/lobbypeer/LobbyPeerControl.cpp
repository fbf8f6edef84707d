// lobbypeer: the server: accepting sessions, the control commands, kicks and the scripted mix of link events.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

std::optional<std::string> Server::TakeMalformed(int requestId)
{
    auto it = m_Malformed.find(requestId);
    if (it == m_Malformed.end())
        return std::nullopt;
    // The kind is copied before the erase, because erasing the entry destroys the string it points
    // to. The entry serves one request: a second call for the same id finds nothing and returns
    // nullopt.
    std::string kind = it->second;
    m_Malformed.erase(it);
    std::string id = std::to_string(AnswerIdOf(requestId));
    // The letter in front keeps the id field from being a number: an answer id of 43 gives
    // "x43|{}".
    if (kind == "id")
        return "x" + id + "|{}";
    if (kind == "body")
        return id + "|{\"m_Result\":0}|////";  // valid base64 of bytes no body decodes
    // The kind left over is "json", since the "malformed" command accepts no other: the id is
    // good, but the object breaks off after a comma.
    return id + "|{\"m_Result\":0,";
}

void Server::Run()
{
    // The command handler and the session factory are handed over before the host runs. Both
    // capture this, so the server has to outlive the host's use of them.
    m_Host.StopOnSignals();
    m_Host.Serve([this](const std::string& line) { return Command(line); },
                 [this](std::weak_ptr<PeerKit::Link> link, int number) {
                     auto session = std::make_shared<Session>(*this, std::move(link), number);
                     m_Sessions.push_back(session);
                     return session;
                 });
    m_Host.Run();
}

// One line per frame: session, id, JSON part, body (base64) and body text, tab-separated.
std::string Server::ReceivedText(std::optional<int> id) const
{
    // Without an id each frame is listed, with one just the frames that carry it. No line break
    // follows the last entry, so an empty result is the bare word "received".
    std::ostringstream out;
    out << "received";
    for (const ReceivedFrame& frame : m_Received) {
        if (id && frame.m_Id != *id)
            continue;
        out << '\n'
            << frame.m_Session << '\t' << frame.m_Id << '\t' << frame.m_Json << '\t' << frame.m_Body << '\t'
            << frame.m_BodyText;
    }
    return out.str();
}

// Takes the first word as the verb and leaves the arguments in the stream, where each branch reads
// its own in order. The returned text is the whole reply; refused input gives a line that starts
// with "error".
std::string Server::Command(const std::string& line)
{
    std::istringstream in(line);
    std::string verb;
    in >> verb;
    // A local list, so sessions that come or go while a verb sends, drops or kicks do not disturb
    // its loop. The counts in the replies are taken from it.
    auto live = Live();
    // Takes what is left of the line without its leading blanks but with its inner ones, which
    // frames, nicknames and close reasons need. It yields an empty string when nothing is left.
    auto rest = [&in] {
        std::string text;
        std::getline(in >> std::ws, text);
        return text;
    };
    // Nullopt means that the verb belongs to another group, and the next one is tried. Text of any
    // kind, an error too, ends the command.
    if (std::optional<std::string> corps = CorpsCommand(verb, in))
        return *corps;
    if (std::optional<std::string> battle = CorpsBattleCommand(verb, in))
        return *battle;
    if (std::optional<std::string> recharge = RechargeCommand(verb, in))
        return *recharge;
    if (std::optional<std::string> draw = LuckDrawCommand(verb, in))
        return *draw;
    if (std::optional<std::string> upgrade = UpgradeCommand(verb, in))
        return *upgrade;
    // Three sessions, two of them logged in and one with a role entered, give "clients 3 2 1".
    if (verb == "clients") {
        int loggedIn = 0;
        int entered = 0;
        for (auto& s : live) {
            loggedIn += s->LoggedIn() ? 1 : 0;
            entered += s->RoleGuid() != 0 ? 1 : 0;
        }
        return "clients " + std::to_string(live.size()) + " " + std::to_string(loggedIn) + " " +
               std::to_string(entered);
    }
    if (verb == "push") {
        std::string frame = rest();
        if (frame.empty())
            return "error push needs a frame";
        for (auto& s : live)
            s->Send(frame);
        return "ok " + std::to_string(live.size());
    }
    if (verb == "pushto") {
        int number = 0;
        if (!(in >> number))
            return "error pushto needs a session number";
        std::string frame = rest();
        if (frame.empty())
            return "error pushto needs a frame";
        for (auto& s : live)
            if (s->Number() == number) {
                s->Send(frame);
                return "ok 1";
            }
        return "error no session " + std::to_string(number);
    }
    if (verb == "drop") {
        for (auto& s : live)
            s->Drop();
        return "ok " + std::to_string(live.size());
    }
    if (verb == "mute") {
        int id = -1;
        if (!(in >> id) || id < 0)
            return "error mute needs a request id";
        m_Muted.insert(id);
        return "ok";
    }
    if (verb == "badtext") {
        // Two bytes that are no UTF-8: the client must refuse the frame.
        for (auto& s : live)
            s->Send(std::string("\xff\xfe"));
        return "ok " + std::to_string(live.size());
    }
    if (verb == "kick") {
        int code = 0;
        // The range also makes the cast to 16 bits in Kick lossless.
        if (!(in >> code) || code < 1000 || code > 4999)
            return "error kick needs a close code from 1000 to 4999";
        return Kick(code, rest());
    }
    if (verb == "slow") {
        long ms = -1;
        if (!(in >> ms) || ms < 0)
            return "error slow needs milliseconds";
        // A mix shares this setting: its slow events overwrite it and its end sets it to zero, so
        // a delay set here does not outlast a mix.
        m_Slow = std::chrono::milliseconds(ms);
        return "ok";
    }
    if (verb == "mix") {
        unsigned seed = 0;
        int events = 0;
        long gap = 0;
        // A missing seed is what tells the query from the start: "mix" alone reports, while "mix 7
        // 20 250" starts 20 events from seed 7, 250 ms apart.
        if (!(in >> seed))
            return m_Mix ? MixText() : "error no mix has run";
        if (!(in >> events >> gap) || events < 1 || gap < 1)
            return "error mix <seed> <events> <gap ms>";
        // A new mix discards the previous one with its counts. The first event has already
        // happened when "ok" is returned.
        m_Mix.emplace();
        m_Mix->m_Total = events;
        m_Mix->m_Gap = std::chrono::milliseconds(gap);
        m_Mix->m_Random.seed(seed);
        m_MixTimer = m_Host.MakeTimer();
        RunMixEvent();
        return "ok";
    }
    if (verb == "stall") {
        long ms = -1;
        if (!(in >> ms) || ms < 0)
            return "error stall needs milliseconds";
        // The steady clock keeps the deadline independent of changes to the wall clock. A later
        // stall replaces the deadline rather than adding to it.
        m_StallUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        return "ok";
    }
    if (verb == "malformed") {
        int id = -1;
        // The kind is optional: reading at the end of the line leaves the string as it is, so
        // "malformed 42" means json.
        std::string kind = "json";
        if (!(in >> id) || id < 0)
            return "error malformed needs a request id";
        in >> kind;
        if (kind != "json" && kind != "body" && kind != "id")
            return "error malformed kinds are json, body and id";
        m_Malformed[id] = kind;
        return "ok";
    }
    if (verb == "reply") {
        int id = -1;
        if (!(in >> id) || id < 0)
            return "error reply needs a request id";
        std::string frame = rest();
        // "reply" and "replynext" share one entry per request id, so the later command replaces
        // the earlier. An entry made here holds -1 where "replynext" holds its positive count.
        if (frame.empty() || frame == "off")
            m_Replies.erase(id);
        else
            m_Replies[id] = ScriptedReply{frame, -1};
        return "ok";
    }
    if (verb == "replynext") {
        int id = -1;
        int count = 0;
        if (!(in >> id >> count) || id < 0 || count <= 0)
            return "error replynext needs a request id and a count from 1";
        std::string frame = rest();
        if (frame.empty())
            return "error replynext needs a frame";
        m_Replies[id] = ScriptedReply{frame, count};
        return "ok";
    }
    if (verb == "results") {
        int id = -1;
        if (!(in >> id) || (!c_SkillRequests.count(id) && !c_PartnerRequests.count(id) &&
                            !c_HangarRequests.count(id) && id != static_cast<int>(JsonMessageID::UpgradeItem)))
            return "error results <request id: 42, 44, 46, 50, 52, 114, 116, 118, 133, 252, 327, 331 or 342> "
                   "<code>...|off";
        std::string word;
        std::deque<int> codes;
        while (in >> word) {
            // "off" counts at any position and also drops the codes read before it, because they
            // reach the queue only after the whole line has been read: "results 42 0 off" leaves
            // no queue.
            if (word == "off") {
                m_ResultCodes.erase(id);
                return "ok";
            }
            int code = -1;
            // from_chars stops at the first character that is no digit and still reports success,
            // so the end is checked as well: "12x" is refused. One bad word leaves the queue
            // unchanged.
            const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), code);
            if (error != std::errc() || end != word.data() + word.size() || code < 0)
                return "error results codes are numbers from 0";
            codes.push_back(code);
        }
        if (codes.empty())
            return "error results needs a code";
        auto& queued = m_ResultCodes[id];
        // Codes are appended: "results 42 1" and then "results 42 0 0" leave 1, 0, 0 if none was
        // used in between.
        queued.insert(queued.end(), codes.begin(), codes.end());
        return "ok";
    }
    if (verb == "additem") {
        int itemId = 0;
        int count = 0;
        if (!(in >> itemId >> count) || itemId <= 0 || count <= 0)
            return "error additem <item id> <count from 1>";
        m_EnterGifts.emplace_back(itemId, count);
        return "ok";
    }
    if (verb == "version") {
        std::string mode;
        in >> mode;
        if (mode != "accept" && mode != "refuse")
            return "error version accept|refuse";
        m_VersionAccepted = mode == "accept";
        return "ok";
    }
    if (verb == "login") {
        std::string mode;
        in >> mode;
        if (mode == "accept") {
            m_LoginMode = LoginMode::Accept;
        } else if (mode == "silent") {
            m_LoginMode = LoginMode::Silent;
        } else if (mode == "refuse") {
            m_LoginMode = LoginMode::Refuse;
        } else if (mode == "queue") {
            int count = 0;
            // The count is checked before the mode is set, so a bad count leaves the previous
            // login mode in force.
            if (!(in >> count) || count < 1)
                return "error login queue needs a count of at least 1";
            m_LoginMode = LoginMode::Queue;
            m_QueueCount = count;
        } else {
            return "error login accept|queue <n>|silent|refuse";
        }
        return "ok";
    }
    if (verb == "enter") {
        std::string mode;
        in >> mode;
        if (mode == "accept")
            m_EnterMode = EnterMode::Accept;
        else if (mode == "wait")
            m_EnterMode = EnterMode::WaitOnce;
        else if (mode == "fail")
            m_EnterMode = EnterMode::Fail;
        else
            return "error enter accept|wait|fail";
        return "ok";
    }
    if (verb == "addrole") {
        std::string account;
        int hero = 0;
        if (!(in >> account >> hero) || !c_HeroSkills.count(hero))
            return "error addrole <account> <hero 1-3> <nickname>";
        std::string nickname = rest();
        // The nickname is the rest of the line and may hold blanks. It has to be unique because
        // the corps commands find a role by nickname alone.
        if (nickname.empty() || NicknameTaken(nickname))
            return "error nickname empty or taken";
        return "guid " + std::to_string(AddRole(account, hero, nickname).m_Guid);
    }
    if (verb == "level") {
        int level = 0;
        if (!(in >> level) || level < 1 || level > 200)
            return "error level <1-200>";
        SetRoleLevel(level);
        // An entered role levels up where it stands: the lobby tells its client.
        for (const auto& session : Entered()) {
            // Each session needs a message of its own: the guid in the JSON part differs, and the
            // body is moved into the message.
            JsonMessage push(c_SyncUserBaseInfo);
            auto body = std::make_unique<Msg_LC_SyncUserBaseInfo>();
            body->set_m_Level(level);
            JsonDataExtensions::Set(push.m_JsonData, "m_Guid", session->RoleGuid());
            push.m_ProtoData = std::move(body);
            session->Send(push);
        }
        return "ok";
    }
    if (verb == "received") {
        int id = -1;
        if (in >> id)
            return ReceivedText(id);
        return ReceivedText(std::nullopt);
    }
    if (verb == "room") {
        std::string address;
        // The changes go to a copy that is stored at the end, so a bad key after a good address
        // leaves the room as it was.
        GameRoom room = m_Room;
        long long key = 0;
        if (!(in >> address) || !ParseRoomAddress(address, room))
            return "error room <host:port> [key] [scene]";
        if (in >> key) {
            // The key is read into a wider signed type so that negative and oversized values can
            // be told before the cast to 32 bits.
            if (key < 0 || key > 0xFFFFFFFFLL)
                return "error room key is 0 to 4294967295";
            room.m_Key = static_cast<std::uint32_t>(key);
            if (int scene = 0; in >> scene)
                room.m_SceneId = scene;
        }
        m_Room = room;
        return "ok";
    }
    if (verb == "startgame") {
        // Without a number this stays 0, which stands for each session that has entered a role.
        // Finding none is an error just when a number was given; otherwise the reply is "ok 0".
        int number = 0;
        in >> number;
        int sent = 0;
        for (auto& s : live)
            if (s->RoleGuid() != 0 && (number == 0 || s->Number() == number)) {
                s->SendStartGameResult();
                ++sent;
            }
        if (number != 0 && sent == 0)
            return "error no session " + std::to_string(number) + " with a role";
        return "ok " + std::to_string(sent);
    }
    if (verb == "rejected")
        return "rejected " + std::to_string(m_Rejected);
    // Clears the record of what arrived; scripted replies, modes and queued codes stay in force.
    if (verb == "clear") {
        m_Received.clear();
        m_Rejected = 0;
        return "ok";
    }
    if (verb == "quit")
        return "ok";
    return "error unknown command: " + verb;
}

std::string Server::Kick(int code, const std::string& reason)
{
    auto live = Live();
    // The payload of a close frame is limited to 125 bytes and the code takes two, which leaves
    // 123 for the reason. The cut counts bytes, not characters.
    for (auto& s : live)
        s->Kick(static_cast<std::uint16_t>(code), reason.substr(0, 123));  // a close frame holds no more
    return "ok " + std::to_string(live.size());
}

// Drops, stalls, kicks with a code that asks the client back, and slow
// answers; the first event goes at once, the rest one gap apart.
void Server::RunMixEvent()
{
    if (!m_Mix || m_Mix->m_Done >= m_Mix->m_Total)
        return;
    Mix& mix = *m_Mix;
    // Both ends are included. All choices come from the one seeded generator, so adding, removing
    // or reordering draws changes what a given seed plays.
    auto draw = [&mix](int low, int high) { return std::uniform_int_distribution<int>(low, high)(mix.m_Random); };
    static const int c_RetryableCodes[] = {1001, 1011, 1012, 1013};
    switch (draw(0, 3)) {
    case 0:
        for (auto& s : Live())
            s->Drop();
        ++mix.m_Counts["drop"];
        break;
    case 1:
        m_StallUntil = std::chrono::steady_clock::now() + std::chrono::milliseconds(draw(200, 600));
        ++mix.m_Counts["stall"];
        break;
    case 2:
        // The drawn index has to match the size of the code table, here 0 to 3 for four codes.
        Kick(c_RetryableCodes[draw(0, 3)], "mix");
        ++mix.m_Counts["kick"];
        break;
    default:
        m_Slow = std::chrono::milliseconds(draw(0, 80));
        ++mix.m_Counts["slow"];
        break;
    }
    ++mix.m_Done;
    if (mix.m_Done >= mix.m_Total) {
        // Answers are no longer delayed once the mix is over. A slow event that comes last is
        // counted but undone at once.
        m_Slow = std::chrono::milliseconds(0);
        return;
    }
    // The timer is started again after each event but the last: three events with a gap of 250 ms
    // run at 0, 250 and 500 ms.
    m_MixTimer->Start(mix.m_Gap, [this] { RunMixEvent(); });
}

// Needs a mix to exist, which Command checks before the call. The kinds come in a fixed order and
// one that was not drawn shows as 0, as in "mix 3 10 drop 1 stall 0 kick 2 slow 0".
std::string Server::MixText() const
{
    std::ostringstream out;
    out << "mix " << m_Mix->m_Done << " " << m_Mix->m_Total;
    for (const char* kind : {"drop", "stall", "kick", "slow"}) {
        auto it = m_Mix->m_Counts.find(kind);
        out << " " << kind << " " << (it == m_Mix->m_Counts.end() ? 0 : it->second);
    }
    return out.str();
}

}  // namespace LobbyPeer
