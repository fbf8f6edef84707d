// The field NPC logics in the built-in registry, and the logic ids that the
// bundled sample data names.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "AiSystem/AiLogicManager.h"
#include "AiSystem/AiLogic_FieldNpc_CommonMelee.h"
#include "AiSystem/AiLogic_FieldNpc_CommonRange.h"
#include "AiSystem/AiLogic_Npc_ActionDrive.h"
#include "Common/Support/DataRoot.h"

namespace {

// Both field NPC tests share this set: the first checks each id in it, the second uses it to
// filter what the sample data names.
const std::set<int> c_FieldNpcLogicIds = {AiLogic_Npc_ActionDrive::c_Id, AiLogic_FieldNpc_CommonMelee::c_Id,
                                          AiLogic_FieldNpc_CommonRange::c_Id};

// Empty cells between tabs are kept, so a cell's index matches its header column. An empty last
// cell is dropped, though: "5\t\t7" gives three cells, "5\t" only one, and an empty line none.
// Callers must therefore check an index against the size.
std::vector<std::string> SplitTabs(const std::string& line)
{
    std::vector<std::string> cells;
    std::stringstream in(line);
    std::string cell;
    while (std::getline(in, cell, '\t'))
        cells.push_back(cell);
    return cells;
}

// Every integer in a column whose name starts with "AiLogic".
void CollectAiLogicIds(const std::filesystem::path& file, std::set<int>& ids)
{
    // A file that can't be opened yields no lines and leaves ids as it was, without an error. Ids
    // are added to the set, so calls for several files accumulate.
    std::ifstream in(file);
    std::string line;
    std::vector<std::size_t> columns;
    bool header = true;
    while (std::getline(in, line)) {
        // With CRLF files read where line ends aren't translated, an empty last cell would
        // otherwise hold "\r", pass the empty check below and make std::stoi throw.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped before the header test, so the header is the first line that is neither blank
        // nor a # comment.
        if (line.empty() || line[0] == '#')
            continue;
        const std::vector<std::string> cells = SplitTabs(line);
        if (header) {
            for (std::size_t i = 0; i < cells.size(); ++i) {
                // Searching backwards from position 0 can match only at the start, which makes
                // this a prefix test.
                if (cells[i].rfind("AiLogic", 0) == 0)
                    columns.push_back(i);
            }
            header = false;
            continue;
        }
        for (const std::size_t i : columns) {
            // A row may be shorter than the header. std::stoi throws on a cell that doesn't begin
            // with a number, which fails the running test.
            if (i < cells.size() && !cells[i].empty())
                ids.insert(std::stoi(cells[i]));
        }
    }
}

TEST(FieldNpcRegistry, TheFieldNpcLogicsAreRegisteredInEveryProcess)
{
    for (const bool isClient : {true, false}) {
        const AiLogicManager manager(AiLogicManager::BuiltInLogics(), isClient);
        for (const int id : c_FieldNpcLogicIds) {
            EXPECT_NE(manager.GetNpcStateLogic(id), nullptr) << id << " client " << isClient;
            // The same id must not resolve through the user lookup, so NPC and user logics stay
            // apart.
            EXPECT_EQ(manager.GetUserStateLogic(id), nullptr) << id;
        }
    }
}

TEST(FieldNpcRegistry, EveryFieldNpcLogicThatTheSampleNamesIsRegistered)
{
    const std::filesystem::path root = DataRoot::Sample();
    std::vector<std::filesystem::path> files = {root / "Public/NpcConfig.txt"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "Scene")) {
        // A scene directory without a unit table is passed over instead of being read as an empty
        // file.
        if (std::filesystem::exists(entry.path() / "Unit.txt"))
            files.push_back(entry.path() / "Unit.txt");
    }
    for (const auto& entry : std::filesystem::directory_iterator(root / "Public/AI"))
        files.push_back(entry.path());
    // The list starts with one fixed entry, so at least two more must come from the directory
    // scans.
    ASSERT_GT(files.size(), 2u);
    std::set<int> named;
    for (const auto& file : files)
        CollectAiLogicIds(file, named);
    const AiLogicManager manager(AiLogicManager::BuiltInLogics(), true);
    for (const int id : named) {
        // Ids outside the set are ignored here; an id that the set has and the manager lacks
        // fails.
        if (c_FieldNpcLogicIds.contains(id)) {
            EXPECT_NE(manager.GetNpcStateLogic(id), nullptr) << id;
        }
    }
}

// Scene units and partners are NPCs: every logic they name (0 means no AI)
// must be found by the NPC tick in every process.
TEST(FieldNpcRegistry, EveryNpcLogicThatTheSampleNamesIsRegistered)
{
    const std::filesystem::path root = DataRoot::Sample();
    std::vector<std::filesystem::path> files = {root / "Public/NpcConfig.txt",
                                                root / "Public/Partner/PartnerConfig.txt"};
    for (const auto& entry : std::filesystem::directory_iterator(root / "Scene")) {
        if (std::filesystem::exists(entry.path() / "Unit.txt"))
            files.push_back(entry.path() / "Unit.txt");
    }
    for (const bool isClient : {true, false}) {
        const AiLogicManager manager(AiLogicManager::BuiltInLogics(), isClient);
        for (const auto& file : files) {
            // A fresh set for each file lets the failure message say which file names the missing
            // logic.
            std::set<int> named;
            CollectAiLogicIds(file, named);
            for (const int id : named) {
                if (id == 0)
                    continue;
                // Either lookup is enough, since a logic may be registered as a normal or as an
                // always-client one.
                EXPECT_TRUE(manager.GetNpcStateLogic(id) || manager.GetAlwaysClientNpcStateLogic(id))
                    << "logic " << id << " named in " << file << ", client " << isClient;
            }
        }
    }
}

// The player table names the logic that drives a player's mecha when an AI
// plays it; the client runs those logics.
TEST(FieldNpcRegistry, EveryUserLogicThatThePlayerTableNamesIsRegisteredOnTheClient)
{
    std::set<int> named;
    CollectAiLogicIds(std::filesystem::path(DataRoot::Sample()) / "Public/PlayerConfig.txt", named);
    // A missing file or column would leave the set empty, and the loop below would then pass
    // without checking anything.
    ASSERT_FALSE(named.empty());
    const AiLogicManager manager(AiLogicManager::BuiltInLogics(), true);
    for (const int id : named) {
        if (id == 0)
            continue;
        EXPECT_TRUE(manager.GetUserStateLogic(id) || manager.GetAlwaysClientUserStateLogic(id)) << "logic " << id;
    }
}

}  // namespace
