// A crawl of the running client through its own buttons, from the city and
// from the hall, against the lobby test peer: every window row is reached by
// some press, or stands on the sample list of windows nothing a player
// presses opens, with its reason.
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../ClientRunFixture.h"
#include "TestPaths.h"

namespace {

using namespace clientrun;

// The level at which every city entrance is unlocked.
constexpr int c_AllEntrancesLevel = 30;

// "WINDOW<TAB>reason" lines, "#" starting a comment.
std::map<std::string, std::string> ReadUnreached(const fs::path& path)
{
    std::map<std::string, std::string> rows;
    for (const std::string& line : Lines(ReadText(path))) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0 || tab + 1 >= line.size()) {
            ADD_FAILURE() << path << ": a line without a window and its reason: " << line;
            continue;
        }
        rows[line.substr(0, tab)] = line.substr(tab + 1);
    }
    return rows;
}

std::vector<std::string> Words(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string word; in >> word;)
        if (word != "(none)")
            words.push_back(word);
    return words;
}

// The names the crawl's line "UI crawl PREFIX: ..." lists.
std::vector<std::string> Listed(const ClientRun& run, const std::string& prefix)
{
    for (const std::string& line : Lines(run.Out))
        if (line.rfind("UI crawl " + prefix + ": ", 0) == 0)
            return Words(line.substr(prefix.size() + 11));
    ADD_FAILURE() << "no line \"UI crawl " << prefix << ":\"\n" << run.Out;
    return {};
}

TEST_F(ClientRunTest, ACrawlFromTheCityAndTheHallReachesEveryWindowOrItsListedReason)
{
    const std::map<std::string, std::string> unreached =
        ReadUnreached(fs::path(ClientSourceDir()) / "data/sample/UiScripts/crawl-unreached.txt");
    // Windows whose opener is still to come: each line goes once the crawl reaches it.
    const std::map<std::string, std::string> pending =
        ReadUnreached(fs::path(ClientSourceDir()) / "data/sample/UiScripts/crawl-pending.txt");
    std::set<std::string> all;
    std::set<std::string> reached;
    int presses = 0;
    for (const bool hall : {false, true}) {
        SCOPED_TRACE(hall ? "from the hall" : "from the city");
        fs::remove_all(Log());
        LobbyPeerProcess peer;
        peer.AddRole("local-player", 2, "Ann");
        peer.SetRoleLevel(c_AllEntrancesLevel);
        std::vector<std::string> args = {"--lobby", peer.Url(), "--ui-crawl", "--seconds", "900"};
        if (hall)
            args.push_back("--hall");
        ClientRun run = Run(args);
        EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
        std::smatch counts;
        const std::regex summary("UI crawl: (\\d+) of (\\d+) windows reached, (\\d+) presses\n");
        ASSERT_TRUE(std::regex_search(run.Out, counts, summary)) << run.Out;
        presses += std::stoi(counts[3]);
        for (const std::string& name : Listed(run, "reached")) {
            reached.insert(name);
            all.insert(name);
        }
        for (const std::string& name : Listed(run, "not reached"))
            all.insert(name);
        for (const std::string& line : Lines(LogicLog()))
            if (line.find("[Error]") != std::string::npos)
                ADD_FAILURE() << "an error line in the crawl's log: " << line;
        std::printf("%s", run.Out.c_str());
    }
    std::string listed;
    std::size_t pendingCount = 0;
    for (const std::string& name : all) {
        const auto reason = unreached.find(name);
        const bool isPending = pending.count(name) > 0;
        if (reached.count(name) && reason != unreached.end())
            ADD_FAILURE() << name << " is listed as reached by nothing (" << reason->second << "), but the crawl reached it";
        // Told, not failed: what a bounded crawl reaches can vary with the
        // machine's pace, and a pending line is a note for the next opener.
        if (reached.count(name) && isPending)
            std::printf("%s is reached now: its line in crawl-pending.txt can go\n", name.c_str());
        if (!reached.count(name) && reason == unreached.end() && !isPending)
            ADD_FAILURE() << "nothing the crawl pressed opened " << name << ", and it is not listed with a reason";
        if (!reached.count(name) && reason != unreached.end())
            listed += (listed.empty() ? "" : "; ") + name + " (" + reason->second + ")";
        if (!reached.count(name) && isPending)
            ++pendingCount;
    }
    for (const auto& [name, reason] : unreached)
        EXPECT_TRUE(all.count(name)) << name << " is listed, but the client has no such window";
    for (const auto& [name, reason] : pending)
        EXPECT_TRUE(all.count(name)) << name << " is pending, but the client has no such window";
    const std::string line = "UI crawl from the city and the hall: " + std::to_string(reached.size()) + " of " +
                             std::to_string(all.size()) + " windows reached in " + std::to_string(presses) +
                             " presses; " + std::to_string(pendingCount) +
                             " not reached yet (crawl-pending.txt); the rest, as listed: " +
                             (listed.empty() ? "none" : listed);
    std::printf("%s\n", line.c_str());
    RecordProperty("crawl", line);
}

}  // namespace
