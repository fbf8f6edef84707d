/*
 * Sets a data root, joins it with a path and compares the result, row by row from a table.
 */
#include <gtest/gtest.h>

#include "Common/Foundation/HomePath.h"

namespace {

class HomePathTest : public ::testing::Test {
protected:
    // The root is shared by the whole process, so it is cleared even after a failed test.
    void TearDown() override { HomePath::SetCurHomePath(""); }
};

TEST_F(HomePathTest, JoinsRootAndPath)
{
    struct Case {
        const char* root;
        const char* path;
        const char* expected;
    };
    // A path that starts with a slash, a backslash or a drive letter and colon replaces the root;
    // "1:a.txt" has no drive letter and is joined. A separator is added only when the root does
    // not already end in one.
    const Case cases[] = {
        {"", "Public/a.txt", "Public/a.txt"},
        {"", "", ""},
        {"/data/DataFile", "", "/data/DataFile"},
        {"/data/DataFile", "Public/a.txt", "/data/DataFile/Public/a.txt"},
        {"/data/DataFile/", "Public/a.txt", "/data/DataFile/Public/a.txt"},
        {"C:\\Data\\", "a.txt", "C:\\Data\\a.txt"},
        {"/data", "/etc/a.txt", "/etc/a.txt"},
        {"/data", "\\\\server\\a.txt", "\\\\server\\a.txt"},
        {"/data", "C:/a.txt", "C:/a.txt"},
        {"/data", "d:a.txt", "d:a.txt"},
        {"/data", "1:a.txt", "/data/1:a.txt"},
        {"/data", "a", "/data/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.root) + " + " + c.path);
        HomePath::SetCurHomePath(c.root);
        EXPECT_EQ(HomePath::GetAbsolutePath(c.path), c.expected);
    }
}

}
