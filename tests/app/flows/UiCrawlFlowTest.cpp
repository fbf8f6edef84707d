// A crawl of the running client through its own buttons, from the city, the
// hall and windows under them, against the lobby test peer: every window row
// is shown by some press (the object the window manager made for it), is open
// at a crawl's start, or stands on the sample list of windows the crawl does
// not open, each with its road (checked by scripts/check-crawl-roads.py) or
// the reason the client has none; and every active button of a window the
// crawl had open presses inside the screen (or a drag of its scroll view or
// a press of the tab that shows its list brings it in).
#include <algorithm>
#include <map>
#include <memory>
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

// "WINDOW<TAB>ROAD<TAB>what opens it" lines, "#" starting a comment; the
// roads are checked against the tree by scripts/check-crawl-roads.py.
std::map<std::string, std::string> ReadUnreached(const fs::path& path)
{
    std::map<std::string, std::string> rows;
    for (const std::string& line : Lines(ReadText(path))) {
        if (line.empty() || line[0] == '#')
            continue;
        const std::size_t tab = line.find('\t');
        const std::size_t second = tab == std::string::npos ? tab : line.find('\t', tab + 1);
        if (tab == 0 || second == std::string::npos || second == tab + 1 || second + 1 >= line.size()) {
            ADD_FAILURE() << path << ": a line without a window, its road and what opens it: " << line;
            continue;
        }
        rows[line.substr(0, tab)] = line.substr(second + 1) + " [" + line.substr(tab + 1, second - tab - 1) + "]";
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

// The entries of the crawl's line "UI crawl PREFIX: a; b; ...".
std::vector<std::string> Entries(const ClientRun& run, const std::string& prefix)
{
    std::vector<std::string> entries;
    for (const std::string& line : Lines(run.Out)) {
        if (line.rfind("UI crawl " + prefix + ": ", 0) != 0)
            continue;
        const std::string text = line.substr(prefix.size() + 11);
        if (text == "(none)")
            return entries;
        for (std::size_t at = 0; at <= text.size();) {
            const std::size_t end = std::min(text.find("; ", at), text.size());
            entries.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return entries;
    }
    ADD_FAILURE() << "no line \"UI crawl " << prefix << ":\"\n" << run.Out;
    return entries;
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

// The city's entrance buttons lie under this path.
constexpr const char* c_Entrances =
    "GfxGameRoot/QORUiRoot(Clone)/MainCityUI(Clone)/UIPanel_1/UIAnchor-BottomRight/Entrance-Button/";

// Where a crawl starts: the city or the hall, and the presses that lead it
// deeper before it explores (each start has the crawl's whole bound).
struct CrawlStart {
    const char* Name;
    bool Hall;
    std::vector<std::string> From;
    // A battle a press walks into is fought by one seed's draws, to one result.
    bool Seeded = false;
};

std::vector<CrawlStart> CrawlStarts()
{
    const std::string e = c_Entrances;
    return {
        {"the city", false, {}},
        {"the hall", true, {}},
        {"the bag", false, {e + "RightBtn/Entrance-Equipment"}},
        {"the stage choice", false, {e + "BottomBtn/Entrance-Pve"}, true},
        {"the PvP entrance", false, {e + "BottomBtn/Entrance-Match"}},
        {"the team hall", false, {"GfxGameRoot/QORUiRoot(Clone)/MainCityTeamUI(Clone)/NoTeam/TeamHall"}},
        {"the store", false, {e + "Entrance-Shop"}},
        {"the world map", false, {e + "BottomBtn02/Entrance-WorldMap"}},
    };
}

// How many crawls run side by side: each is paced by the wall clock, as the
// lobby answers in real time, so they wait more than they work.
constexpr std::size_t c_CrawlsAtOnce = 8;

TEST_F(ClientRunTest, ACrawlFromTheCityTheHallAndTheirWindowsReachesEveryWindowOrItsListedReason)
{
    const std::map<std::string, std::string> unreached =
        ReadUnreached(fs::path(ClientSourceDir()) / "data/sample/UiScripts/crawl-unreached.txt");
    const std::vector<CrawlStart> starts = CrawlStarts();
    std::set<std::string> all;
    std::set<std::string> reached;
    // Open before a crawl's first press: the city's or the hall's own windows.
    std::set<std::string> atStart;
    int presses = 0;
    // Every button (by path) a crawl checked against the screen, and those
    // a drag of their scroll view or a press of a tab brings in.
    std::set<std::string> checked;
    std::set<std::string> broughtIn;
    for (std::size_t first = 0; first < starts.size(); first += c_CrawlsAtOnce) {
        const std::size_t last = std::min(starts.size(), first + c_CrawlsAtOnce);
        std::vector<std::unique_ptr<LobbyPeerProcess>> peers;
        std::vector<pid_t> pids;
        for (std::size_t i = first; i < last; ++i) {
            auto peer = std::make_unique<LobbyPeerProcess>();
            peer->AddRole("local-player", 2, "Ann");
            peer->SetRoleLevel(c_AllEntrancesLevel);
            std::vector<std::string> args = {"--lobby", peer->Url(), "--ui-crawl", "--seconds", "900"};
            if (starts[i].Hall)
                args.push_back("--hall");
            if (starts[i].Seeded)
                args.insert(args.end(), {"--seed", "1"});
            for (const std::string& press : starts[i].From) {
                args.push_back("--crawl-from");
                args.push_back(press);
            }
            pids.push_back(StartIn(m_Folder / std::to_string(i), args));
            peers.push_back(std::move(peer));
        }
        for (std::size_t i = first; i < last; ++i) {
            SCOPED_TRACE(std::string("from ") + starts[i].Name);
            const fs::path folder = m_Folder / std::to_string(i);
            ClientRun run = WaitIn(folder, pids[i - first]);
            EXPECT_EQ(run.Status, ClientExit::Ok) << run.Out << run.Err;
            std::smatch counts;
            const std::regex summary(
                "UI crawl: (\\d+) of (\\d+) windows reached by a press, (\\d+) open at the start, (\\d+) presses\n");
            if (!std::regex_search(run.Out, counts, summary)) {
                ADD_FAILURE() << "no crawl summary\n" << run.Out;
                continue;
            }
            presses += std::stoi(counts[4]);
            for (const std::string& name : Listed(run, "reached")) {
                reached.insert(name);
                all.insert(name);
            }
            for (const std::string& name : Listed(run, "open at the start")) {
                atStart.insert(name);
                all.insert(name);
            }
            for (const std::string& name : Listed(run, "not reached"))
                all.insert(name);
            // A player taps the screen: every active button of a window
            // the crawl had open presses inside it.
            for (const std::string& path : Entries(run, "checked"))
                checked.insert(path);
            for (const std::string& button : Entries(run, "off the screen"))
                ADD_FAILURE() << "a button off the screen, which no finger can press: " << button;
            for (const std::string& button : Entries(run, "brought in"))
                broughtIn.insert(button);
            for (const auto& file : fs::directory_iterator(folder / "log"))
                for (const std::string& line : Lines(ReadText(file.path())))
                    if (line.find("[Error]") != std::string::npos)
                        ADD_FAILURE() << "an error line in the crawl's log: " << line;
            std::printf("---- from %s\n%s", starts[i].Name, run.Out.c_str());
        }
    }
    std::string listed;
    std::string started;
    int listedCount = 0;
    for (const std::string& name : all) {
        const auto reason = unreached.find(name);
        if (reached.count(name) && reason != unreached.end())
            ADD_FAILURE() << name << " is listed as reached by no press (" << reason->second
                          << "), but the crawl reached it";
        if (reached.count(name))
            continue;
        if (atStart.count(name)) {
            if (reason != unreached.end())
                ADD_FAILURE() << name << " is listed (" << reason->second
                              << "), but it is open at a crawl's start: it needs no entry";
            started += (started.empty() ? "" : " ") + name;
            continue;
        }
        if (reason == unreached.end())
            ADD_FAILURE() << "nothing the crawl pressed opened " << name << ", and it is not listed with a reason";
        else {
            listed += (listed.empty() ? "" : "; ") + name + " (" + reason->second + ")";
            ++listedCount;
        }
    }
    for (const auto& [name, reason] : unreached)
        EXPECT_TRUE(all.count(name)) << name << " is listed, but the client has no such window";
    const std::string line =
        "UI crawl from the city, the hall and " + std::to_string(starts.size() - 2) +
        " of their windows: " + std::to_string(reached.size()) + " of " + std::to_string(all.size()) +
        " windows shown by a press in " + std::to_string(presses) +
        " presses; open at the start and shown by no press: " + (started.empty() ? "none" : started) + "; " +
        std::to_string(listedCount) + " listed, each with its opener: " + (listed.empty() ? "none" : listed);
    std::printf("%s\n", line.c_str());
    RecordProperty("crawl", line);
    EXPECT_GT(checked.size(), 0u) << "no button was checked against the screen";
    std::string dragged;
    for (const std::string& button : broughtIn)
        dragged += (dragged.empty() ? "" : "; ") + button;
    const std::string screen = "UI crawl screen check: " + std::to_string(checked.size()) +
                               " buttons checked, each pressed inside the 1136 x 640 screen or counted with the drag "
                               "or tab that brings it in (" +
                               std::to_string(broughtIn.size()) + (dragged.empty() ? "" : ": " + dragged) + ")";
    std::printf("%s\n", screen.c_str());
    RecordProperty("screen", screen);
}

}  // namespace
