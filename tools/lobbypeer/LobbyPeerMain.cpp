// lobbypeer: the command line and the run.

#include "tools/lobbypeer/LobbyPeer.h"

namespace LobbyPeer {

// Turns the command line into options, starts the lobby server with them and runs it until it
// stops. Flags are parsed first and may end the program early with their own exit code. Roles
// given as flags are only collected at that stage, because they are added through the server's own
// text command once it exists. The listening line is printed after that, so whoever waits for it
// finds the port open and the roles in place. Exit code 2 stands for a bad role, 1 for an
// exception while setting up or running, and 0 for a normal end.
void PrintHelp()
{
    // Adjacent literals join into one string, so each line needs its own \n. Several commands
    // steer the session's handlers. After "login queue 3" the log-in is answered with code 6, the
    // queries count 2, 1, 0, and the account is let in. "enter wait" makes a role enter answer
    // code 1 and store nothing. "additem" fills the list that SendEnterGifts walks after a
    // successful enter. "results 116 2" takes a partner at level 3 down to 2, while one at level 1
    // stays there. A change in those handlers has to be matched in this text.
    std::cout << "lobbypeer: a lobby server for tests and local runs (loopback only).\n"
                 "\n"
                 "usage: lobbypeer [--port N] [--role ACCOUNT:HERO:NICKNAME]... [--schema FILE]\n"
                 "                 [--room HOST:PORT [--room-key K] [--room-scene ID]]\n"
                 "                 [--tls-cert FILE --tls-key FILE]\n"
                 "  --port N       listen on 127.0.0.1:N (0, the default: a free port)\n"
                 "  --role R       give the account a role before anyone connects (hero 1-3)\n"
                 "  --schema FILE  the protocol's descriptor set, to show received bodies by\n"
                 "                 field name (default: the build's)\n"
                 "  --room HOST:PORT the room server (a roompeer) a start-game request is sent to\n"
                 "  --room-key K   the room's handshake key (default 0, the roompeer's)\n"
                 "  --room-scene ID  the game's scene (default 4001, the sample arena)\n"
                 "  --tls-cert FILE  TLS mode: every connection (control ones too) is a TLS one,\n"
                 "                 with this PEM certificate (and its chain); clients connect to\n"
                 "                 wss://127.0.0.1:<port>/\n"
                 "  --tls-key FILE   the certificate's PEM private key\n"
                 "\n"
                 "The first line on standard output is \"lobbypeer listening on 127.0.0.1:<port>\".\n"
                 "Game clients connect to ws://127.0.0.1:<port>/ and speak the lobby's text frames\n"
                 "(see README.md for the log-in protocol).  Text commands on\n"
                 "ws://127.0.0.1:<port>/control, one per frame, answered with one text frame:\n"
                 "  clients                  \"clients <connected> <logged in> <role entered>\"\n"
                 "  push <frame>             send the frame text to every client\n"
                 "  pushto <n> <frame>       send the frame text to session n (from 1, as received shows)\n"
                 "  drop                     drop every client's connection without a close\n"
                 "  stall <ms>               answer nothing (heartbeats included) for ms milliseconds\n"
                 "  mute <id>                leave the next request of that id unanswered\n"
                 "  badtext                  send every client a text frame that is not UTF-8\n"
                 "  kick <code> [reason]     close every client's connection with that close code\n"
                 "  slow <ms>                answer each frame ms milliseconds late (0: at once)\n"
                 "  mix <seed> <n> <gap ms>  n link events one gap apart, drawn from the seed: drops,\n"
                 "                           stalls of 200-600 ms, kicks with 1001/1011/1012/1013 and\n"
                 "                           slow answers of 0-80 ms (back to 0 after the last)\n"
                 "  mix                      \"mix <done> <n> drop <k> stall <k> kick <k> slow <k>\"\n"
                 "  malformed <id> [json|body|id]\n"
                 "                           answer the next request of that id with a malformed frame\n"
                 "  reply <id> <frame>|off   answer every request of that id with the frame\n"
                 "  results <id> <code>...|off\n"
                 "                           the next answers of a skill request (42, 44, 46, 50, 252),\n"
                 "                           a strengthen (52), a partner request (114, 116, 118, 133)\n"
                 "                           or a hangar request (327, 331, 342) carry these codes in turn\n"
                 "                           (0: the peer's own answer; 2 on 116 demotes a level)\n"
                 "  receipt <text>           the lobby takes that platform receipt once: a recharge\n"
                 "                           carrying it is answered 0, any other 8\n"
                 "  luckdraw <money s> <free money draws> <diamond s>\n"
                 "                           the lucky draw's state (0 s: a free draw is due); a free\n"
                 "                           draw that is not due is answered 8\n"
                 "  upgradetime <ms>|off     each workshop upgrade the peer starts ends that long\n"
                 "                           after its answer with the success pushed (344); off\n"
                 "                           (the default): it runs until finished now\n"
                 "  additem <item> <count>   every role entered from now on is then given the items\n"
                 "                           (an AddItemResult pushed after its role enter)\n"
                 "  version accept|refuse    the answer to the version check\n"
                 "  login accept|queue <n>|silent|refuse\n"
                 "                           the next log-in: in at once, queued for n queries,\n"
                 "                           never answered, or refused with code 3\n"
                 "  enter accept|wait|fail   the next role enter: the role, code 1 once, or code 2\n"
                 "  addrole <account> <hero> <nickname>\n"
                 "                           \"guid <guid>\" of the new role\n"
                 "  level <n>                every role, held or added later, enters at level n\n"
                 "  received [id]            \"received\", then a line per frame the clients sent:\n"
                 "                           session, id, JSON part, base64 body, body as text\n"
                 "                           (tab-separated)\n"
                 "  room <host:port> [key] [scene]\n"
                 "                           the room server a start-game sends its client to\n"
                 "  startgame [n]            send session n (default: every one with a role) the\n"
                 "                           start-game result of the room, as if it had asked\n"
                 "  rejected                 \"rejected <n>\": requests refused for their identity\n"
                 "  clear                    forget the received frames and the refused count\n"
                 "  corpscost <diamonds>...  what the next corps creations cost, in turn (default 100;\n"
                 "                           a role short of diamonds gets code 1 and pays nothing)\n"
                 "  corpsapply <nickname>    that role applies to the next corps created\n"
                 "  corpsbattle <state> <seconds> [<state> <seconds>]...\n"
                 "                           the next corps battle informations (305) in turn, the\n"
                 "                           last one kept (default state 1, 0 s)\n"
                 "  corpsrank [<name>...]    the season ranking's corps, first rank first (none: the\n"
                 "                           corps the peer keeps)\n"
                 "  corpsresult <room> <result>...\n"
                 "                           push every role a single battle's result (309): the\n"
                 "                           player's room and each room's result\n"
                 "  corpstavern open|closed <seconds>\n"
                 "                           what the tavern answers (280) tell (default open, 1200 s)\n"
                 "  quit                     stop the peer\n";
}


}  // namespace LobbyPeer

using namespace LobbyPeer;

// Returns an exit code in each case: the parser's own, 2, 1 or 0.
int main(int argc, char** argv)
{
    // Declared before the flag table, whose handlers capture it by reference and write straight
    // into it.
    Options options;
    // Kept as raw text, since the server that checks and adds the roles isn't built until parsing
    // is over. The flag may be repeated, and the roles are added in the order given.
    std::vector<std::string> roles;
    // Each row pairs a flag name with the handler that receives its value as text. A handler
    // reports a bad value by throwing, as std::stoi and std::stoull do by themselves, so no
    // handler needs a return code.
    const PeerKit::Flag flags[] = {
        {"--port", true, [&](const std::string& v) { options.port = PeerKit::ParsePort(v); }},
        {"--schema", true, [&](const std::string& v) { options.schema = v; }},
        {"--role", true, [&](const std::string& v) { roles.push_back(v); }},
        {"--tls-cert", true, [&](const std::string& v) { options.tls.Certificate = v; }},
        {"--tls-key", true, [&](const std::string& v) { options.tls.Key = v; }},
        {"--room", true,
         [&](const std::string& v) {
             // The parsed address lands in options.room, the same structure the room key and scene
             // flags fill. A false return is turned into the exception type that std::stoi throws
             // for text without a number.
             if (!ParseRoomAddress(v, options.room))
                 throw std::invalid_argument("room");
         }},
        {"--room-key", true,
         [&](const std::string& v) {
             // Parsed in a type wider than the 32-bit key, so a value that is too large can be
             // seen and refused instead of being cut down by the cast.
             const unsigned long long key = std::stoull(v);
             // The range test alone doesn't catch every negative number, because std::stoull
             // accepts a minus sign and wraps the value. With a 64-bit unsigned long long, -1
             // becomes a huge number and fails the range, but -18446744073709551615 becomes 1 and
             // would pass. Looking for the sign itself refuses both. The largest key accepted is
             // 4294967295.
             if (key > 0xFFFFFFFFULL || v.find('-') != std::string::npos)
                 throw std::out_of_range("room key");
             // Lossless, as the check above has already limited the value to 32 bits.
             options.room.m_Key = static_cast<std::uint32_t>(key);
         }},
        {"--room-scene", true, [&](const std::string& v) { options.room.m_SceneId = std::stoi(v); }},
    };
    // An empty optional means carry on. A held value ends the program here, before the log handler
    // is set or a server exists; the test is for presence, so an exit code of 0 also returns.
    if (std::optional<int> exitCode = PeerKit::ParseFlags("lobbypeer", argc, argv, flags, PrintHelp))
        return *exitCode;
    // The frame code's warnings and errors go to standard error, without
    // their stack traces; standard output carries only the first line.
    LogSystem::SetOnOutput([](Log_Type type, const std::string& text) {
        // The comparison relies on the log types being declared in rising severity. When the text
        // has no line break, find returns npos and substr keeps all of it. The handler is set
        // before the server is built, so warnings from its construction are covered too.
        if (type >= Log_Type::LT_Warn)
            std::cerr << "lobbypeer: " << text.substr(0, text.find('\n')) << std::endl;
    });
    // Building the server, adding the roles and running all share one handler, so an exception
    // from any of them ends in a message on standard error and exit code 1.
    try {
        Server server(options);
        for (const std::string& role : roles) {
            // Only the first two colons split the text. For ann:2:Bolt they are at 3 and 5, which
            // gives the account ann, the hero 2 and the nickname Bolt. Any further colon stays in
            // the nickname, so ann:2:a:b yields a:b.
            std::size_t first = role.find(':');
            // If the first colon is missing, npos is passed on instead of searching from npos + 1,
            // which would wrap to 0. One test of second then covers both a missing first and a
            // missing second colon.
            std::size_t second = first == std::string::npos ? first : role.find(':', first + 1);
            if (second == std::string::npos) {
                std::cerr << "lobbypeer: --role wants ACCOUNT:HERO:NICKNAME, not " << role << "\n";
                return 2;
            }
            // Goes through the same text command a control connection uses, so a role from the
            // command line and one added at run time take one path. The middle part's length is
            // second - first - 1, which is 1 for ann:2:Bolt, and the command reads "addrole ann 2
            // Bolt".
            std::string answer =
                server.Command("addrole " + role.substr(0, first) + " " + role.substr(first + 1, second - first - 1) +
                               " " + role.substr(second + 1));
            // rfind with position 0 can match only at the start, so this asks whether the answer
            // begins with "guid ". Any other answer is shown as the reason, and the program stops
            // before it announces a port.
            if (answer.rfind("guid ", 0) != 0) {
                std::cerr << "lobbypeer: --role " << role << ": " << answer << "\n";
                return 2;
            }
        }
        // The port is asked from the server because port 0 in the options means a free one is
        // picked. std::endl flushes, so a parent process reading through a pipe gets the line
        // before Run takes over.
        std::cout << "lobbypeer listening on 127.0.0.1:" << server.Port() << std::endl;
        server.Run();
    } catch (const std::exception& e) {
        std::cerr << "lobbypeer: " << e.what() << "\n";
        return 1;
    }
    // Reached once Run has returned without an exception.
    return 0;
}

