// The scan that collects the window names the code asks for: each way a
// name reaches a window call is followed back to its text.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "WindowNameScan.h"

namespace FrontendTests {
namespace {

// The set drops repeats, order and the Where of each use, so a case compares only which names were
// found for one registry.
std::set<std::string> ScannedNames(const WindowNameScan& scan, WindowRegistry family)
{
    std::set<std::string> names;
    for (const WindowNameUse& use : scan.Uses)
        if (use.Registry == family)
            names.insert(use.Name);
    return names;
}

TEST(WindowNameScanTest, FollowsEachWayANameReachesAWindowCall)
{
    struct Case {
        const char* Way;
        std::map<std::string, std::string> Sources;
        std::set<std::string> Toolkit;
        std::set<std::string> Hall;
    };
    // In the constants case both classes have a c_WindowName, and only "Mail" is expected: one use
    // stands inside a Mail method, the other is qualified with Mail::, and nothing uses Other's.
    // In the table case the row {"B1", "Rank", 1} must give "Rank" and not "B1", because o.Window
    // picks the second column.
    const Case cases[] = {
        {"literals, a choice of two, comments and declarations skipped",
         {{"a/A.cpp", "void F(bool b) {\n  UIManager::Instance().ShowWindowByName(\"Bag\");\n"
                      "  w.GetWindowGoByName(b ? \"Small\" : \"Big\");\n"
                      "  // ShowWindowByName(\"Commented\");\n}\n"
                      "void UIManager::HideWindowByName(const std::string& name) {}\n"}},
         {"Bag", "Small", "Big"},
         {}},
        {"a constant of the class, qualified or beside the call",
         {{"a/Mail.h", "struct Mail { static constexpr const char* c_WindowName = \"Mail\"; };\n"},
          {"a/Mail.cpp", "#include \"a/Mail.h\"\nvoid Mail::Close() { m.HideWindowByName(c_WindowName); }\n"},
          {"a/Other.h", "struct Other { static constexpr const char* c_WindowName = \"Other\"; };\n"},
          {"a/Use.cpp", "void G() { m.ShowWindowByName(Mail::c_WindowName); }\n"}},
         {"Mail"},
         {}},
        {"a wrapper's parameter, through its callers",
         {{"a/W.cpp", "void ShowLater(const char* window, bool& flag) {\n"
                      "  UIManager::Instance().ShowWindowByName(window);\n}\n"
                      "void Go() { ShowLater(\"Countdown\", f); }\n"}},
         {"Countdown"},
         {}},
        {"a local made from a column of a constant table",
         {{"a/T.cpp", "struct Opening { std::string_view Button; std::string_view Window; int Kind; };\n"
                      "constexpr Opening c_Openings[] = {\n  {\"B1\", \"Rank\", 1},\n  {\"B2\", \"\", 2},\n};\n"
                      "void Open() { for (const Opening& o : c_Openings) {\n"
                      "  const std::string window(o.Window);\n  m.ToggleWindowVisible(window); } }\n"}},
         {"Rank"},
         {}},
        {"the hall controller's windows",
         {{"a/H.cpp", "void H() { controller.OpenUI(\"MainWindow\"); }\n"}},
         {},
         {"MainWindow"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Way);
        const WindowNameScan scan = ScanWindowNamesIn(c.Sources);
        // Whole sets are compared for both registries, so a name too many fails just as a missed
        // one does, and a name put in the wrong registry fails both checks.
        EXPECT_EQ(ScannedNames(scan, WindowRegistry::Toolkit), c.Toolkit);
        EXPECT_EQ(ScannedNames(scan, WindowRegistry::Hall), c.Hall);
    }
}

// The name comes from a row that exists only at run time, so the scan must report the argument and
// leave Uses empty.
TEST(WindowNameScanTest, AnArgumentReadFromDataIsListedAsNotFollowed)
{
    const WindowNameScan scan =
        ScanWindowNamesIn({{"a/N.cpp", "void N() { m.ShowWindowByName(row->UIName); }\n"}});
    EXPECT_TRUE(scan.Uses.empty());
    // This stops the test when the list is empty, because the next line reads its first entry.
    ASSERT_EQ(scan.Unfollowed.size(), 1u);
    // Lines count from 1, and the argument is reported as it is written in the source.
    EXPECT_EQ(scan.Unfollowed[0], "a/N.cpp:1: row->UIName");
}

}
}
