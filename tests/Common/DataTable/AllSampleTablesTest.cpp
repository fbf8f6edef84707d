#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "Common/DataTable/DataTableEntry.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/HomePath.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/LogCapture.h"

namespace {

TEST(AllSampleTables, EveryTableLoadsFromTheSampleDataAndHoldsRows)
{
    const std::string root = DataRoot::Sample();
    DataRoot dataRoot(root);
    LogCapture capture;
    std::set<std::string> seen;
    for (const DataTableEntry& entry : AllDataTables()) {
        SCOPED_TRACE(entry.m_File);
        EXPECT_TRUE(std::filesystem::exists(root + "/" + entry.m_File));
        // A file that two tables share (the sound tables) loads once per table.
        seen.insert(entry.m_RootLabel);
        EXPECT_NO_THROW(entry.m_Load(entry.m_File, entry.m_RootLabel));
        EXPECT_GT(entry.m_Count(), 0);
    }
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Error).empty());
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Assert).empty());
}

}  // namespace
