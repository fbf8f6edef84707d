// The client interface tables: window rows, guide steps with their float
// arrays, notification times, the server list and the version text.

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "Common/DataTable/DataTableError.h"
#include "Common/DataTable/Ui/NewbieGuideProvider.h"
#include "Common/DataTable/Ui/NotificationConfigProvider.h"
#include "Common/DataTable/Ui/ServerConfigProvider.h"
#include "Common/DataTable/Ui/SystemGuideConfigProvider.h"
#include "Common/DataTable/Ui/UiConfigProvider.h"
#include "Common/DataTable/Ui/VersionConfigProvider.h"
#include "Common/Support/LogCapture.h"

namespace {

// Works for any provider whose Load takes a stream pointer. The stream ends with this call, so
// later lookups rely on what the provider stored. Tests that expect an exception build their own
// stream and call Load directly.
template <class Provider>
void LoadText(Provider& provider, const std::string& text)
{
    std::istringstream stream(text);
    provider.Load(&stream);
}

TEST(UiConfig, ARowWithOnlyItsNameAndPathTakesTheDefaults)
{
    UiConfigProvider windows;
    // The header has thirteen columns and the first row only three cells. A short row is accepted,
    // and its missing trailing cells act like absent values.
    LoadText(windows, "Id\tWindowName\tWindowPath\tOffsetLeft\tOffsetRight\tOffsetBottom\tOffsetTop\tIsExclusion\tIsDyn"
                      "amic\tIsDelayClose\tShowType\tSceneType\tGroup\n"
                      "1\tGamePokey\tUI/Bag/GamePokey\n"
                      "2\tFightUI\tUI/Battle/FightUI\t0\t10\t20\t0\t1\tTRUE\ttrue\t-1\t1,3\t4\n");
    const UiConfig& bag = *windows.GetDataById(1);
    EXPECT_EQ(bag.m_WindowName, "GamePokey");
    EXPECT_EQ(bag.m_WindowPath, "UI/Bag/GamePokey");
    // An unset offset is -1, which keeps it distinct from a real offset of 0 such as the left and
    // top ones of the second row.
    EXPECT_EQ((std::array<int, 4>{bag.m_OffsetLeft, bag.m_OffsetRight, bag.m_OffsetBottom, bag.m_OffsetTop}),
              (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_FALSE(bag.m_IsExclusion);
    EXPECT_FALSE(bag.m_IsDynamic);
    EXPECT_FALSE(bag.m_IsDelayClose);
    EXPECT_EQ(bag.m_ShowType, 0);
    EXPECT_TRUE(bag.m_OwnToSceneList.empty());
    EXPECT_EQ(bag.m_Group, 0);

    const UiConfig& fight = *windows.GetDataById(2);
    EXPECT_EQ((std::array<int, 4>{fight.m_OffsetLeft, fight.m_OffsetRight, fight.m_OffsetBottom, fight.m_OffsetTop}),
              (std::array<int, 4>{0, 10, 20, 0}));
    // The three cells are "1", "TRUE" and "true": these flags accept the digit as well as the word
    // in either case.
    EXPECT_TRUE(fight.m_IsExclusion && fight.m_IsDynamic && fight.m_IsDelayClose);
    EXPECT_EQ(fight.m_ShowType, UiConfig::c_ShowTypeDontLoad);
    EXPECT_EQ(fight.m_OwnToSceneList, (std::vector<int>{1, 3}));
    // The scene list is 1,3, so of the kinds 0 to 4 just those two belong to the window.
    for (int kind : {0, 1, 2, 3, 4})
        EXPECT_EQ(fight.IsOwnedByScene(kind), kind == 1 || kind == 3) << kind;

    std::vector<std::string> names;
    for (const auto& entry : windows.GetData())
        names.push_back(entry.Value->m_WindowName);
    EXPECT_EQ(names, (std::vector<std::string>{"GamePokey", "FightUI"}));
}

// Loads a one-row table with id 1 and returns that row. The columns and cells are tab-separated
// and must correspond. The reference points into the caller's manager, so the manager has to
// outlive it.
const NewbieGuideConfig& OnlyGuide(DataDictionaryMgr<NewbieGuideConfig>& mgr, const std::string& columns,
                                   const std::string& cells)
{
    EXPECT_TRUE(mgr.CollectDataFromText("Id\t" + columns + "\n1\t" + cells + "\n"));
    return *mgr.GetDataById(1);
}

TEST(NewbieGuideConfig, DefaultsOfAnEmptyRow)
{
    DataDictionaryMgr<NewbieGuideConfig> mgr;
    const NewbieGuideConfig& guide = OnlyGuide(mgr, "Words", "Tap the bag.");
    // Both ends of the trigger level range default to the same 100000, whereas the scene and
    // window ids use -1 for unset.
    EXPECT_EQ(guide.m_TriggerLevelMini, 100000);
    EXPECT_EQ(guide.m_TriggerLevelMax, 100000);
    EXPECT_EQ(guide.m_TriggerSceneId, -1);
    EXPECT_EQ(guide.m_TriggerUiId, -1);
    EXPECT_TRUE(guide.m_NeedGuideDlg);
    EXPECT_TRUE(guide.m_IsSpeakerAtLeft);
    EXPECT_FALSE(guide.m_AlwaysNeedGuideDlg);
    EXPECT_FALSE(guide.m_Visible);
    EXPECT_EQ(guide.m_Scale, (std::array<float, 3>{1, 1, 1}));
    EXPECT_EQ(guide.m_Words, "Tap the bag.");
}

TEST(NewbieGuideConfig, FloatArraysTakeTheFirstEntriesOfTheirLists)
{
    struct Case {
        const char* screen;
        const char* rotate;
        const char* scale;
        std::array<float, 2> screenPos;
        std::array<float, 3> rotation;
        std::array<float, 3> scaling;
    };
    // Short lists are treated in two ways. A screen position needs both numbers, so "0.5" alone
    // leaves {0, 0}. Rotation and scale take what is there and keep defaults for the rest: "10"
    // gives {10, 0, 0} and "2,3" gives {2, 3, 1}. Surplus entries are dropped, so "10 20 30 40"
    // ends at 30.
    const Case cases[] = {
        {"0.5", "10", "2,3", {0, 0}, {10, 0, 0}, {2, 3, 1}},
        {"0.5,0.25", "10 20 30 40", "", {0.5f, 0.25f}, {10, 20, 30}, {1, 1, 1}},
        {"0.1|0.2|0.3", "", "4,5,6", {0.1f, 0.2f}, {0, 0, 0}, {4, 5, 6}},
        // A list with a part that does not convert counts as empty.
        {"0.5,x", "1,y", "2,z", {0, 0}, {0, 0, 0}, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        DataDictionaryMgr<NewbieGuideConfig> mgr;
        const NewbieGuideConfig& guide = OnlyGuide(mgr, "ScreenPosition\tRotate\tScale\tLocalPosition",
                                                   std::string(c.screen) + "\t" + c.rotate + "\t" + c.scale + "\t7");
        EXPECT_EQ(guide.m_RelativeScreenPos, c.screenPos) << c.screen;
        EXPECT_EQ(guide.m_RotateThree, c.rotation) << c.rotate;
        EXPECT_EQ(guide.m_Scale, c.scaling) << c.scale;
        // Local position also accepts a partial list: the single 7 sets the first component and
        // leaves the others at 0.
        EXPECT_EQ(guide.m_LocalPosition, (std::array<float, 3>{7, 0, 0}));
    }
}

TEST(NewbieGuideConfig, VisibleReadsOnlyTheWords)
{
    struct Case {
        const char* cell;
        bool visible;
        bool logged;
    };
    // Case and surrounding spaces do not matter for the words. Both digits fail to convert, so "0"
    // is false because of the default and is logged just like "1". An empty cell gives false
    // without a message.
    const Case cases[] = {{"True", true, false}, {"false", false, false}, {" TRUE ", true, false},
                          {"1", false, true},    {"0", false, true},      {"", false, false}};
    for (const Case& c : cases) {
        // A new capture for each case keeps a message from an earlier cell out of this count.
        LogCapture capture;
        DataDictionaryMgr<NewbieGuideConfig> mgr;
        // NeedGuideDlg defaults to true, so finding it false below proves that its "0" was read.
        const NewbieGuideConfig& guide = OnlyGuide(mgr, "Visible\tNeedGuideDlg", std::string(c.cell) + "\t0");
        EXPECT_EQ(guide.m_Visible, c.visible) << '"' << c.cell << '"';
        EXPECT_EQ(capture.CountContaining("ExtractNumeric Error") > 0, c.logged) << '"' << c.cell << '"';
        // The other flags take the digits.
        EXPECT_FALSE(guide.m_NeedGuideDlg);
    }
}

TEST(NewbieGuideProvider, AllConfigIsAFreshListInFileOrder)
{
    NewbieGuideProvider guides;
    EXPECT_TRUE(guides.GetAllConfig().empty());
    LoadText(guides, "Id\tGroupId\n5\t1\n2\t1\n9\t2\n");
    // The ids run 5, 2, 9, so an order sorted by id would fail the checks on the first and last
    // entries.
    std::vector<const NewbieGuideConfig*> all = guides.GetAllConfig();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0]->Id, 5);
    EXPECT_EQ(all[2]->Id, 9);
    // Emptying the returned vector must leave the provider's rows untouched, which the next call
    // confirms.
    all.clear();
    EXPECT_EQ(guides.GetAllConfig().size(), 3u);
}

TEST(SystemGuideConfig, OperationsFromTheSingularColumn)
{
    SystemGuideConfigProvider guides;
    // The column is named Operation while the field is Operations. The blank cell of row 2 gives
    // an empty list and not a list holding 0.
    LoadText(guides, "Id\tOperation\n1\t1,2,5\n2\t\n");
    EXPECT_EQ(guides.GetDataById(1)->Operations, (std::vector<int>{1, 2, 5}));
    EXPECT_TRUE(guides.GetDataById(2)->Operations.empty());
}

TEST(Data_NotificationConfig, TimeOfDayOnTheLoadDay)
{
    // The day is passed in, so these results do not depend on the clock.
    const TableDateTime day{2024, 5, 17, 0, 0, 0};
    struct Case {
        const char* cell;
        bool ok;
        int hour, minute;
    };
    // The accepted form is exactly two digits, a slash and two digits, with hours up to 23 and
    // minutes up to 59. Nothing is trimmed or padded: "9/30", " 21/30" and "21/30x" all give no
    // value.
    const Case cases[] = {{"21/30", true, 21, 30}, {"00/00", true, 0, 0},  {"23/59", true, 23, 59},
                          {"9:30", false, 0, 0},   {"09/5", false, 0, 0},  {"9/30", false, 0, 0},
                          {"24/00", false, 0, 0},  {"12/60", false, 0, 0}, {" 21/30", false, 0, 0},
                          {"21/30x", false, 0, 0}, {"", false, 0, 0}};
    for (const Case& c : cases) {
        auto time = Data_NotificationConfig::ParseTime(c.cell, day);
        // This has to be a fatal check, because the optional is dereferenced below whenever a time
        // is expected.
        ASSERT_EQ(time.has_value(), c.ok) << '"' << c.cell << '"';
        if (c.ok) {
            EXPECT_EQ(*time, (TableDateTime{2024, 5, 17, c.hour, c.minute, 0})) << c.cell;
        }
    }
}

TEST(NotificationConfigProvider, ABadTimeIsLoggedAndTheRowKept)
{
    LogCapture capture;
    NotificationConfigProvider notifications;
    // Row 1 has a valid time, row 2 uses a colon and a one-digit hour, and row 3 leaves the cell
    // empty.
    LoadText(notifications, "Id\tTitle\tContent\tDate\tInterval\n1\tLunch\tEat.\t21/30\tDay\n2\tDinner\tEat "
                            "again.\t9:30\tWeek\n3\tNone\t\t\t\n");
    ASSERT_EQ(notifications.NotificationConfigMgr().GetDataCount(), 3);
    const Data_NotificationConfig& lunch = *notifications.GetDataById(1);
    const TableDateTime today = TableDateTime::Today();
    // The cell supplies only hour and minute; the date part is the current day and the seconds are
    // 0.
    EXPECT_EQ(lunch.m_Date, (TableDateTime{today.Year, today.Month, today.Day, 21, 30, 0}));
    const Data_NotificationConfig& dinner = *notifications.GetDataById(2);
    // MinValue marks a date that could not be parsed. The cells after it are still read, as the
    // interval shows.
    EXPECT_EQ(dinner.m_Date, TableDateTime::MinValue());
    EXPECT_EQ(dinner.m_Interval, "Week");
    EXPECT_EQ(notifications.GetDataById(3)->m_Date, TableDateTime::MinValue());
    const std::vector<std::string> errors = capture.Texts(Log_Type::LT_Error);
    // The empty time of row 3 counts as a parse error too, so there is one message for each of the
    // rows 2 and 3, in file order.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_EQ(errors[0], "[Error]:NotificationConfig.txt date parse error Id:2 Format:HH/mm ex:String '9:30' was not "
                         "recognized as a valid DateTime.");
    EXPECT_NE(errors[1].find("Id:3 Format:HH/mm"), std::string::npos);
}

TEST(ServerConfigProvider, ListInFileOrderAndLookUpById)
{
    ServerConfigProvider servers;
    // Before any load the provider answers as an empty list and does not fail.
    EXPECT_EQ(servers.GetDataCount(), 0);
    EXPECT_EQ(servers.GetDataByIndex(0), nullptr);
    LoadText(servers, "ServerId\tServerName\tNodeIp\tNodePort\tServerState\n7\tSeven\t10.0.0.7\t9007\t1\n2\tTwo\t10.0."
                      "0.2\t\t0\n5\tFive\t\t9005\t\n");
    EXPECT_EQ(servers.GetDataCount(), 3);
    ASSERT_NE(servers.GetDataByIndex(0), nullptr);
    EXPECT_EQ(servers.GetDataByIndex(0)->ServerName, "Seven");
    // The index counts rows and is unrelated to the id: index 2 is the third row, whose id is 5.
    // An index past the end or below 0 gives null.
    EXPECT_EQ(servers.GetDataByIndex(2)->ServerId, 5);
    EXPECT_EQ(servers.GetDataByIndex(3), nullptr);
    EXPECT_EQ(servers.GetDataByIndex(-1), nullptr);
    // -1 stands for a number that is not there, whether the cell is empty, as the port and state
    // here, or the whole column is absent, as with LogicServerId.
    EXPECT_EQ(servers.GetDataById(2)->NodePort, -1);
    EXPECT_EQ(servers.GetDataById(5)->ServerState, -1);
    EXPECT_EQ(servers.GetDataById(5)->LogicServerId, -1);
    EXPECT_EQ(servers.GetData().Count(), 3);
}

TEST(ServerConfigProvider, ARepeatedIdKeepsTheListInStepWithTheLookUp)
{
    ServerConfigProvider servers;
    std::istringstream text("ServerId\tServerName\n1\tOne\n2\tTwo\n1\tAgain\n3\tThree\n");
    // The third row repeats id 1 and stops the load, so the rows One and Two are held and Three is
    // never reached.
    EXPECT_THROW(servers.Load(&text), DataTableError);
    EXPECT_EQ(servers.GetDataCount(), 2);
    // The pointers are compared, not the contents: the list and the lookup must lead to the same
    // record.
    EXPECT_EQ(servers.GetDataByIndex(1), servers.GetDataById(2));
    EXPECT_EQ(servers.GetDataById(1)->ServerName, "One");
    EXPECT_EQ(servers.GetDataById(3), nullptr);
}

TEST(VersionConfigProvider, VersionTextOfTheFirstRow)
{
    struct Case {
        const char* table;
        const char* version;
    };
    // The five parts are joined with hyphens. Missing numbers become 0 and a missing Greek symbol
    // becomes "base", so a lone 2 gives 2-0-0-0-base. In the second table the row with 3 is used
    // because it comes first, not the one with the lower key. Without a row the text is just "0",
    // even for empty input.
    const Case cases[] = {
        {"MainNum\tSubNum\tStepNum\tDateNum\tGreekSymbols\n2\n", "2-0-0-0-base"},
        {"MainNum\tSubNum\tStepNum\tDateNum\tGreekSymbols\n3\t1\t4\t20240601\tbeta\n1\t9\t9\t9\talpha\n",
         "3-1-4-20240601-beta"},
        {"MainNum\tSubNum\n", "0"},
        {"", "0"},
    };
    for (const Case& c : cases) {
        VersionConfigProvider versions;
        LoadText(versions, c.table);
        EXPECT_EQ(versions.GetVersionNum(), c.version) << c.table;
    }
    VersionConfigProvider keyed;
    LoadText(keyed, "MainNum\tSubNum\n3\t1\n");
    // MainNum doubles as the row's id, while the parts are kept as text, so SubNum compares with
    // "1".
    ASSERT_NE(keyed.GetDataById(3), nullptr);
    EXPECT_EQ(keyed.GetDataById(3)->m_SubNum, "1");
}

TEST(VersionConfigProvider, AMainNumberThatIsNoIntegerCannotKeyTheRow)
{
    LogCapture capture;
    VersionConfigProvider versions;
    std::istringstream text("MainNum\tSubNum\n1.2\t0\n");
    // The id must be an integer, and "1.2" cannot be converted to one. The row is not held, and
    // the version text falls back to the "0" of an empty table.
    EXPECT_THROW(versions.Load(&text), DataTableError);
    EXPECT_EQ(versions.GetCount(), 0);
    EXPECT_EQ(versions.GetVersionNum(), "0");
    // With no usable id, the message names the row by the raw text of its key cell.
    EXPECT_EQ(capture.CountContaining("<stream> row 1.2: bad cell \"MainNum\" '1.2'"), 1u);
}

}  // namespace
