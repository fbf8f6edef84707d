/*
 * Pins down how a tab-separated text becomes a table and how typed values are read from its cells.
 * DBC splits the text into a header, rows and an index of keys; DBCUtil then finds a cell by row
 * and column name, converts it, and falls back to a default or an empty list when it can't. Failed
 * conversions are counted on the table, which logs the first few and sums up the rest when it is
 * dropped or loaded again. Several tests swap process-wide hooks, the debug sink and the read
 * handler, and must clear them before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <vector>

#include "Common/DataTable/DBC.h"
#include "Common/DataTable/DBCCutWatch.h"
#include "Common/DataTable/DBCUtil.h"
#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/Converter.h"
#include "Common/Foundation/DebugOutput.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Support/DataRoot.h"
#include "Common/Support/LogCapture.h"

namespace {

std::vector<std::string> Keys(const DBC& table)
{
    std::vector<std::string> keys;
    // Goes by position and not through the key index, so a repeated key would be listed once for
    // each of its rows.
    for (int i = 0; i < table.RowNum(); ++i)
        keys.emplace_back(table.GetRowByIndex(i)->Data()[0]);
    return keys;
}

class DebugLines {
public:
    DebugLines()
    {
        // The sink holds a pointer to this object, so the object must stay where it is and must
        // not be copied while the sink is set.
        DebugOutput::SetSink(DebugOutput::Sink([this](std::string line) { m_Lines.push_back(line); }));
    }
    // Clears the sink instead of putting an earlier one back, so when two of these overlap, the
    // end of one silences the other.
    ~DebugLines() { DebugOutput::SetSink({}); }
    std::vector<std::string> m_Lines;
};

TEST(DBC, LineEndsBomAndCommentsReadAlike)
{
    const std::string body = "Id\tName\n#comment\t1\n1\tone\n2\ttwo\n";
    std::string crlf, cr;
    for (char c : body) {
        crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        cr += c == '\n' ? '\r' : c;
    }
    // The last text lacks its final line feed: a last row without a line end still counts as a
    // row.
    for (const std::string& text : {body, crlf, cr, "\xEF\xBB\xBF" + body, body.substr(0, body.size() - 1)}) {
        DBC table;
        ASSERT_TRUE(table.LoadFromText(text));
        EXPECT_EQ(table.Header(), (std::vector<std::string>{"Id", "Name"}));
        EXPECT_EQ(Keys(table), (std::vector<std::string>{"1", "2"}));
        EXPECT_EQ(table.GetRowByKey("2")->Data()[1], "two");
    }
}

// A text that stops inside its header or its last row is read as the
// format reads it, and the thread's watch hears where it was cut; a text
// that ends as a table does is no cut, whatever its line ends.
TEST(DBC, ATextCutShortIsReadAndSaysWhereItWasCut)
{
    struct Case {
        const char* Name;
        std::string Text;
        std::string Cut;
        int Rows;
    };
    const Case cases[] = {
        {"a header cut", "Id\tPeri", "the header (line 1) ends without its line end", 0},
        {"a header cut after a tab", "Id\tPeriodTime\t", "the header (line 1) ends without its line end", 0},
        {"a last row cut inside its cells", "Id\tA\tB\n1\ta\tb\n#note\n2\ta",
         "line 4 (key 2) ends without its line end after 2 of 3 fields", 2},
        {"a last row cut inside its last cell", "Id\tA\n1\ta\r\n2\tab",
         "line 3 (key 2) ends without its line end after 2 of 2 fields", 2},
        {"a last row cut after its key", "Id\tA\n1\ta\n22",
         "line 3 (key 22) ends without its line end after 1 of 2 fields", 2},
        {"whole, line feeds", "Id\tA\n1\ta\n2\n", "", 2},
        {"whole, carriage returns", "Id\tA\r1\ta\r", "", 1},
        {"whole, header only", "\xEF\xBB\xBFId\tA\r\n", "", 0},
        {"a last comment without its end", "Id\tA\n1\ta\n# the end", "", 1},
        {"a last dropped line without its end", "Id\tA\n1\ta\n\t\t", "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // The watch has to exist before the load, since it hears of a cut while the text is being
        // read.
        DBCCutWatch watch;
        DBC table;
        ASSERT_TRUE(table.LoadFromText(c.Text, "Cut.txt"));
        EXPECT_EQ(table.RowNum(), c.Rows);
        if (c.Cut.empty()) {
            EXPECT_TRUE(watch.Cuts().empty());
        } else {
            ASSERT_EQ(watch.Cuts().size(), 1u);
            EXPECT_EQ(watch.Cuts()[0].m_Source, "Cut.txt");
            EXPECT_EQ(watch.Cuts()[0].m_What, c.Cut);
        }
    }
    // Watches nest: the inner one hears of the cut, the outer one does not.
    DBCCutWatch outer;
    {
        DBCCutWatch inner;
        DBC table;
        // The load still succeeds: a cut is news for the watch, not a failure.
        ASSERT_TRUE(table.LoadFromText("Id\tPeri"));
        EXPECT_EQ(inner.Cuts().size(), 1u);
    }
    EXPECT_TRUE(outer.Cuts().empty());
}

TEST(DBC, RowsArePaddedDroppedAndKeepExtraFields)
{
    DBC table;
    // Three lines go because their first cell is empty: the one of two tabs, the blank one and the
    // one with "lead" in its second cell. Rows 5 and 6 remain.
    ASSERT_TRUE(table.LoadFromText("#Id\tName\n5\n\t\t\n\n\tlead\n6\ta\textra\n"));
    EXPECT_EQ(table.Header(), (std::vector<std::string>{"#Id", "Name"}));  // header even when it starts with "#"
    ASSERT_EQ(table.RowNum(), 2);
    const DBC_Row* five = table.GetRowByIndex(0);
    EXPECT_EQ(std::vector<std::string>(five->Data().begin(), five->Data().end()), (std::vector<std::string>{"5", ""}));
    // The padded cell exists but is empty, and an empty cell gives the default just as a missing
    // one would.
    EXPECT_EQ(DBCUtil::ExtractString(five, "Name", "dflt"), "dflt");
    const DBC_Row* six = table.GetRowByIndex(1);
    // The header names two columns, so the third field has no name and is reachable by position
    // alone.
    EXPECT_EQ(six->Data().size(), 3u);
    EXPECT_EQ(*six->SelectFieldByName("Name"), "a");
    EXPECT_EQ(table.GetRowByIndex(2), nullptr);
    EXPECT_EQ(table.GetRowByIndex(-1), nullptr);
}

TEST(DBC, RepeatedKeyKeepsBothRowsAndIndexesTheFirst)
{
    DebugLines debug;
    DBC table;
    ASSERT_TRUE(table.LoadFromText("Id\tV\n7\ta\n7\tb\n8\tc\n"));
    EXPECT_EQ(table.RowNum(), 3);
    EXPECT_EQ(table.GetRowByKey("7")->Data()[1], "a");
    ASSERT_EQ(debug.m_Lines.size(), 1u);
    // Nothing stands between "FileName:" and "SameKey" because this text was loaded without a
    // name.
    EXPECT_NE(debug.m_Lines[0].find("DBC.CreateIndex FileName: SameKey:7"), std::string::npos);

    // A table read from a bundle has no file; the line names the table it came from.
    DBC named;
    ASSERT_TRUE(named.LoadFromText("Id\tV\n7\ta\n7\tb\n", "MagicResearchConfig"));
    ASSERT_EQ(debug.m_Lines.size(), 2u);
    EXPECT_NE(debug.m_Lines[1].find("DBC.CreateIndex FileName:MagicResearchConfig SameKey:7"), std::string::npos);
}

TEST(DBC, HeaderLookupTakesTheFirstOfSharedNames)
{
    DBC table;
    ASSERT_TRUE(table.LoadFromText("Id\tX\tX\tFlyDown\tFlyDownGround\n1\ta\tb\tc\td\n"));
    EXPECT_EQ(table.GetHeaderIndexByName("X"), 1);
    EXPECT_EQ(table.GetHeaderIndexByName("x"), -1);
    EXPECT_EQ(table.GetHeaderIndexByName(""), -1);
    const DBC_Row* row = table.GetRowByIndex(0);
    EXPECT_EQ(*DBCUtil::ExtractNodeByPrefix(row, "FlyDown"), (std::vector<std::string>{"c", "d"}));
    // Both columns match the prefix, but each value is fetched by the column's name, and a name
    // leads to its first column. The second X therefore gives "a" again and not "b".
    EXPECT_EQ(*DBCUtil::ExtractNodeByPrefix(row, "X"), (std::vector<std::string>{"a", "a"}));
    // An empty prefix matches nothing instead of everything. The result is an empty list, which
    // callers can tell from the missing result that a null row gives.
    EXPECT_TRUE(DBCUtil::ExtractNodeByPrefix(row, "")->empty());
    EXPECT_FALSE(DBCUtil::ExtractNodeByPrefix(nullptr, "X").has_value());
}

TEST(DBC, LoadFromPathThroughTheReadHandler)
{
    namespace fs = std::filesystem;
    fs::path dir = fs::temp_directory_path() / "dbc_test";
    fs::create_directories(dir);
    // Loading by path goes through this process-wide handler, so it has to be registered before
    // the first Load.
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));
    auto write = [&](const std::string& name, const std::string& text) {
        // Binary mode keeps the bytes as given. On Windows, text mode would turn a line feed into
        // two bytes and upset the file size checked below.
        std::ofstream(dir / name, std::ios::binary) << text;
        return (dir / name).string();
    };
    {
        DBC table;
        EXPECT_TRUE(table.Load(write("t.txt", "Id\n1\n")));
        EXPECT_EQ(table.RowNum(), 1);
        // Two letters, a line feed, a digit and a line feed make 5 bytes.
        EXPECT_EQ(table.FileSize(), 5);
    }
    {
        DBC table;  // only a byte-order mark: read, but empty
        EXPECT_TRUE(table.Load(write("bom.txt", "\xEF\xBB\xBF")));
        EXPECT_TRUE(table.Header().empty());
        EXPECT_EQ(table.RowNum(), 0);
    }
    {
        DBC table;
        EXPECT_FALSE(table.Load(write("empty.txt", "")));
        EXPECT_FALSE(table.Load((dir / "missing.txt").string()));
        EXPECT_FALSE(table.Load(std::string()));
    }
    {
        LogCapture capture;
        // The file exists this time and the handler is what fails. That case is logged as a
        // warning, unlike a path that names no file.
        FileReaderProxy::RegisterReadFileHandler(
            delegate_ReadFile([](std::string) -> std::optional<std::vector<std::uint8_t>> { return std::nullopt; }));
        DBC table;
        EXPECT_FALSE(table.Load(write("t2.txt", "Id\n1\n")));
        EXPECT_EQ(capture.CountContaining("[Warn]:DBC, Warning, Load file error or file is empty: "), 1u);
    }
    // Takes the handler out again so that tests run later in the same process do not inherit it.
    FileReaderProxy::RegisterReadFileHandler({});
    fs::remove_all(dir);
}

TEST(DBC, StreamLoad)
{
    std::istringstream in("Id\tA\n3\tx\n");
    DBC table;
    EXPECT_TRUE(table.Load(&in));
    EXPECT_EQ(table.RowNum(), 1);
    // The cast picks the stream form of Load; a bare nullptr would not say which overload is
    // meant.
    EXPECT_FALSE(table.Load(static_cast<std::istream*>(nullptr)));
}

// A stream buffer that hands out its text, then fails the next read.
class FailingBuffer : public std::streambuf {
public:
    explicit FailingBuffer(std::string text)
        : m_Text(std::move(text))
    {
        // The read pointers must point into the member and not into the parameter, which has been
        // moved from and ends with the constructor. For the same reason the buffer must not be
        // copied or moved.
        setg(m_Text.data(), m_Text.data(), m_Text.data() + m_Text.size());
    }

protected:
    // Called when the text handed out above is used up, so the reader gets all of it and then an
    // error where it would expect the end.
    int_type underflow() override { throw std::runtime_error("device gone"); }

private:
    std::string m_Text;
};

// The loads that fail without a word: a path that names no file, or a file
// without bytes, and a stream whose reading raises an error (whether the
// stream passes the error on or only marks itself bad).
TEST(DBC, FailedLoadsSaySoAndLogNothing)
{
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / "dbc_silent_test";
    fs::create_directories(dir / "folder.txt");
    // Opening the stream is enough to create the file; nothing is written to it.
    std::ofstream(dir / "empty.txt", std::ios::binary).flush();
    FileReaderProxy::RegisterReadFileHandler(delegate_ReadFile(&ReadWholeFile));

    struct PathCase {
        const char* m_Name;
        std::string m_Path;
    };
    const PathCase paths[] = {
        {"an empty path", ""},
        {"no such file", (dir / "missing.txt").string()},
        {"a folder", (dir / "folder.txt").string()},
        {"an empty file", (dir / "empty.txt").string()},
    };
    for (const PathCase& c : paths) {
        SCOPED_TRACE(c.m_Name);
        LogCapture capture;
        DebugLines debug;
        DBC table;
        EXPECT_FALSE(table.Load(c.m_Path));
        EXPECT_EQ(table.RowNum(), 0);
        EXPECT_TRUE(table.Header().empty());
        // Both channels are watched, since a message could go to the log or to the debug sink.
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_TRUE(debug.m_Lines.empty());
    }

    for (const bool passesErrorsOn : {false, true}) {
        SCOPED_TRACE(passesErrorsOn ? "a stream that raises" : "a stream that marks itself bad");
        LogCapture capture;
        DebugLines debug;
        // More than one read's worth comes before the error.
        std::string text = "Id\tName\n";
        for (int row = 1; text.size() < 200000; ++row)
            text += std::to_string(row) + "\tname\n";
        FailingBuffer buffer(text);
        std::istream in(&buffer);
        // An input stream catches what its buffer throws and sets its bad bit. It passes the error
        // on only when that bit is in its exception mask, so the two rounds take different ways
        // into Load.
        if (passesErrorsOn)
            in.exceptions(std::ios::badbit);
        DBC table;
        EXPECT_FALSE(table.Load(&in));
        EXPECT_TRUE(capture.Lines().empty());
        EXPECT_TRUE(debug.m_Lines.empty());
    }

    FileReaderProxy::RegisterReadFileHandler({});
    fs::remove_all(dir);
}

// The reader is parsed from where it stands to its end; its failure is an
// error for the caller, which the stream form of Load turns into false.
TEST(DBC, LoadFromStreamParsesAnOpenReader)
{
    std::istringstream in("skipped line\nId\tA\n3\tx\n");
    std::string skipped;
    std::getline(in, skipped);
    DBC table;
    EXPECT_TRUE(table.LoadFromStream(in));
    EXPECT_EQ(table.Header(), (std::vector<std::string>{"Id", "A"}));
    EXPECT_EQ(Keys(table), (std::vector<std::string>{"3"}));

    std::istringstream empty("");
    // A reader with nothing left gives false, whereas a reader that breaks throws. Callers of this
    // form have to handle both.
    EXPECT_FALSE(table.LoadFromStream(empty));

    FailingBuffer buffer("Id\n1\n");
    std::istream failing(&buffer);
    // The readable text forms a whole table, but the error that follows still fails the load.
    EXPECT_THROW(table.LoadFromStream(failing), IOException);
}

class DBCUtilTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each column mixes good cells with edge cases: blanks around a value, a fraction in an
        // integer column, one more than the largest 32-bit integer, a comma inside a number, and
        // lists that are empty or hold nothing but separators. An ASSERT that fails here keeps the
        // test body from running on an empty table.
        ASSERT_TRUE(m_Table.LoadFromText("Id\tInt\tFloat\tBool\tList\tText\n"
                                         "1\t 12 \t1.5\t TRUE \t1,2|3 4\thello\n"
                                         "2\t1.5\t-2.5e3\tyes\t1,a\t\n"
                                         "3\t-7\t1,234.5\t1\t\t x \n"
                                         "4\t2147483648\t.5\tfalse\t, |\tz\n"));
    }
    const DBC_Row* Row(int i) const { return m_Table.GetRowByIndex(i); }
    DBC m_Table;
};

TEST_F(DBCUtilTest, TypedCellsWithDefaults)
{
    struct IntCase {
        int m_Row;
        const char* m_Column;
        int m_Expected;
    };
    // 99 occurs in no cell, so getting it back proves that the default was used. The four causes
    // are a fraction, a number too large for 32 bits, a missing column and an empty cell.
    for (IntCase c : {IntCase{0, "Int", 12}, IntCase{2, "Int", -7}, IntCase{1, "Int", 99}, IntCase{3, "Int", 99},
                      IntCase{0, "Missing", 99}, IntCase{1, "Text", 99}}) {
        SCOPED_TRACE(std::to_string(c.m_Row) + c.m_Column);
        EXPECT_EQ(DBCUtil::ExtractNumeric<int>(Row(c.m_Row), c.m_Column, 99), c.m_Expected);
    }
    // The same cell that is too large for an int converts once 64 bits are asked for.
    EXPECT_EQ(DBCUtil::ExtractNumeric<std::int64_t>(Row(3), "Int", 0), 2147483648LL);
    EXPECT_FLOAT_EQ(DBCUtil::ExtractNumeric<float>(Row(0), "Float", 0.f), 1.5f);
    EXPECT_FLOAT_EQ(DBCUtil::ExtractNumeric<float>(Row(1), "Float", 0.f), -2500.f);
    // In a float cell the comma groups digits, whereas in a list cell it separates parts.
    EXPECT_FLOAT_EQ(DBCUtil::ExtractNumeric<float>(Row(2), "Float", 0.f), 1234.5f);
    EXPECT_FLOAT_EQ(DBCUtil::ExtractNumeric<float>(Row(3), "Float", 0.f), 0.5f);
    EXPECT_FLOAT_EQ(DBCUtil::ExtractNumeric<float>(Row(0), "Text", 9.f), 9.f);

    EXPECT_TRUE(DBCUtil::ExtractBool(Row(0), "Bool", false));
    EXPECT_TRUE(DBCUtil::ExtractBool(Row(1), "Bool", true));  // "yes": the default
    EXPECT_FALSE(DBCUtil::ExtractBool(Row(1), "Bool", false));
    EXPECT_TRUE(DBCUtil::ExtractBool(Row(2), "Bool", false));  // "1"
    EXPECT_FALSE(DBCUtil::ExtractBool(Row(3), "Bool", true));
    EXPECT_TRUE(DBCUtil::ExtractNumeric<bool>(Row(0), "Bool", false));
    EXPECT_FALSE(DBCUtil::ExtractNumeric<bool>(Row(2), "Bool", false));  // the numeric form takes no digits

    EXPECT_EQ(DBCUtil::ExtractString(Row(1), "Text", "d"), "d");
    // Text cells keep their blanks, unlike number and bool cells, which are read without them.
    EXPECT_EQ(DBCUtil::ExtractString(Row(2), "Text", "d"), " x ");
    EXPECT_EQ(DBCUtil::ExtractString(nullptr, "Text", "d"), "d");
    EXPECT_EQ(DBCUtil::ExtractNumeric<std::string>(Row(0), "Text", "d"), "hello");
}

TEST_F(DBCUtilTest, NumberThatDoesNotConvertIsLoggedWithItsPlaceAndNoStack)
{
    LogCapture capture;
    EXPECT_EQ(DBCUtil::ExtractNumeric<int>(Row(1), "Int", 5), 5);
    auto errors = capture.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), 1u);
    // The place after "file:" is empty because the fixture's table has no name.
    EXPECT_EQ(errors[0], "[Error]:ExtractNumeric Error file: line:3 key:2 nodeName:Int ex:Input string '1.5' was not "
                         "in a correct format for Int32.");
    // A single line in all, so no call stack was logged beside the error.
    EXPECT_EQ(capture.Lines().size(), 1u);
}

TEST(DBCUtil, ManyBadCellsLogTheFirstFewAndCountTheRestOnce)
{
    std::string text = "Id\tInt\tFloat\n";
    for (int row = 1; row <= 4; ++row)
        text += std::to_string(row) + "\tx" + std::to_string(row) + "\ty\n";
    // Declared outside the inner block so that it is still listening when the table is destroyed
    // and writes its closing line.
    LogCapture capture;
    {
        DBC table;
        ASSERT_TRUE(table.LoadFromText(text, "Public/Bad.txt"));
        for (int i = 0; i < table.RowNum(); ++i) {
            EXPECT_EQ(DBCUtil::ExtractNumeric<int>(table.GetRowByIndex(i), "Int", -1), -1);
            EXPECT_EQ(DBCUtil::ExtractNumeric<float>(table.GetRowByIndex(i), "Float", -1.f), -1.f);
        }
        EXPECT_EQ(table.BadCellCount(), 8);
        std::vector<std::string> errors = capture.Texts(Log_Type::LT_Error);
        ASSERT_EQ(errors.size(), std::size_t(DBC::c_LoggedBadCells));
        EXPECT_EQ(errors[0], "[Error]:ExtractNumeric Error file:Public/Bad.txt line:2 key:1 nodeName:Int ex:Input "
                             "string 'x1' was not in a correct format for Int32.");
        EXPECT_EQ(errors[1], "[Error]:ExtractNumeric Error file:Public/Bad.txt line:2 key:1 nodeName:Float ex:Input "
                             "string 'y' was not in a correct format for Single.");
        EXPECT_EQ(errors[4].rfind("[Error]:ExtractNumeric Error file:Public/Bad.txt line:4 key:3 nodeName:Int ", 0),
                  0u);
    }
    // Dropping the table counts the cells that were not logged.
    std::vector<std::string> errors = capture.Texts(Log_Type::LT_Error);
    // Eight cells fail and five are logged, which leaves the 3 named in the closing line.
    ASSERT_EQ(errors.size(), std::size_t(DBC::c_LoggedBadCells) + 1);
    EXPECT_EQ(
        errors.back(),
        "[Error]:ExtractNumeric Error file:Public/Bad.txt: 3 more cells that do not convert, not logged one by one");
    EXPECT_EQ(capture.CountContaining("LogCallStack"), 0u);
    EXPECT_TRUE(capture.Texts(Log_Type::LT_Debug).empty());
}

TEST(DBCUtil, OnlyTheLoggedBadCellsHaveTheirErrorTextMade)
{
    // Numbers and lists, the two kinds of cell whose error names the bad text.
    std::string text = "Id\tInt\tFloats\n";
    const int rows = 40;
    for (int row = 1; row <= rows; ++row)
        text += std::to_string(row) + "\tx\t1,y\n";
    LogCapture capture;
    DBC table;
    ASSERT_TRUE(table.LoadFromText(text, "Public/Bad.txt"));
    for (int i = 0; i < table.RowNum(); ++i) {
        EXPECT_EQ(DBCUtil::ExtractNumeric<int>(table.GetRowByIndex(i), "Int", -1), -1);
        EXPECT_TRUE(DBCUtil::ExtractNumericList<float>(table.GetRowByIndex(i), "Floats").empty());
    }
    EXPECT_EQ(table.BadCellCount(), 2 * rows);
    // All 80 failures are counted, but the text of an error is made just for those that get
    // logged. A table full of bad cells thus costs little more than one with a few.
    EXPECT_EQ(table.BadCellMessagesMade(), DBC::c_LoggedBadCells);
    const std::vector<std::string> errors = capture.Texts(Log_Type::LT_Error);
    ASSERT_EQ(errors.size(), std::size_t(DBC::c_LoggedBadCells));
    EXPECT_EQ(errors[1], "[Error]:ExtractNumeric Error file:Public/Bad.txt line:2 key:1 nodeName:Floats ex:'y' is not "
                         "a valid float.");
}

TEST(DBCUtil, LoadingAgainStartsTheCountOfBadCellsAfresh)
{
    LogCapture capture;
    DBC table;
    ASSERT_TRUE(table.LoadFromText("Id\tInt\n1\tx\n2\tx\n3\tx\n4\tx\n5\tx\n6\tx\n", "First.txt"));
    for (int i = 0; i < table.RowNum(); ++i)
        DBCUtil::ExtractNumeric<int>(table.GetRowByIndex(i), "Int", 0);
    // Six cells of the first table failed and five were logged. Loading again has to report the
    // sixth under the old name before the count and the name are replaced.
    ASSERT_TRUE(table.LoadFromText("Id\tInt\n1\tx\n", "Second.txt"));
    EXPECT_EQ(capture.CountContaining("file:First.txt: 1 more cells"), 1u);
    EXPECT_EQ(table.BadCellCount(), 0);
    DBCUtil::ExtractNumeric<int>(table.GetRowByIndex(0), "Int", 0);
    EXPECT_EQ(capture.CountContaining("file:Second.txt line:2 key:1 nodeName:Int"), 1u);
}

TEST(DBCUtil, IntegerCellsTakeOneSignAndFloatCellsReadAnUnderflowAsZero)
{
    struct Case {
        const char* m_Cell;
        std::optional<std::int64_t> m_Integer;
    };
    // An empty m_Integer means that the cell must be refused. The last two cases are the ends of
    // the 32-bit range, the first of them with blanks around it.
    for (const Case& c : {Case{"+-5", {}}, Case{"-+5", {}}, Case{"++5", {}}, Case{"--5", {}}, Case{"- 5", {}},
                          Case{"+", {}}, Case{"-", {}}, Case{"+5", 5}, Case{"-5", -5},
                          Case{" -2147483648 ", -2147483648LL}, Case{"2147483647", 2147483647}}) {
        SCOPED_TRACE(c.m_Cell);
        EXPECT_EQ(DBCUtil::ParseInt32(c.m_Cell),
                  c.m_Integer ? std::optional<std::int32_t>(std::int32_t(*c.m_Integer)) : std::nullopt);
        // Both widths are checked against the same value, so they have to agree on signs and
        // blanks.
        EXPECT_EQ(DBCUtil::ParseInt64(c.m_Cell), c.m_Integer);
    }
    EXPECT_EQ(DBCUtil::ParseInt32("2147483648"), std::nullopt);
    EXPECT_EQ(DBCUtil::ParseInt32("-2147483649"), std::nullopt);
    EXPECT_EQ(DBCUtil::ParseInt64("-9223372036854775808"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(DBCUtil::ParseInt64("9223372036854775808"), std::nullopt);

    // A value too small for a float is still a number and reads as 0, even when the exponent
    // itself is too long for an integer. An empty result would not equal 0.0f, so this also proves
    // that the cell converted. The sign of the zero is not checked, as -0 equals 0.
    for (const char* tiny : {"1e-50", "-1e-50", "0.000001e-40", "12e-99999999999999999999", "1,000e-60"}) {
        SCOPED_TRACE(tiny);
        EXPECT_EQ(DBCUtil::ParseFloat(tiny), 0.0f);
    }
    // Values too large are refused instead of becoming infinity: 1000000e33 is 1e39, beyond the
    // float limit of about 3.4e38. The last four are malformed, with two signs or an exponent
    // without digits.
    for (const char* huge : {"1e50", "-1e39", "1000000e33", "0.1e99999999999999999999", "+-1", "1e", "1e+", "1e-"}) {
        SCOPED_TRACE(huge);
        EXPECT_EQ(DBCUtil::ParseFloat(huge), std::nullopt);
    }
    EXPECT_EQ(DBCUtil::ParseFloat("3.4e38"), 3.4e38f);
    EXPECT_EQ(DBCUtil::ParseFloat("-1,234.5e-1"), -123.45f);

    DBC table;
    ASSERT_TRUE(table.LoadFromText("Id\tInt\tFloat\n1\t+-5\t1e-50\n"));
    // The two cells show the difference: the refused integer gives the default 9, while the tiny
    // float gives 0 and not its default.
    EXPECT_EQ(DBCUtil::ExtractNumeric<int>(table.GetRowByIndex(0), "Int", 9), 9);
    EXPECT_EQ(DBCUtil::ExtractNumeric<float>(table.GetRowByIndex(0), "Float", 9.f), 0.f);
}

TEST_F(DBCUtilTest, ListCells)
{
    // Comma, bar and blank all separate parts, and they may be mixed in one cell.
    EXPECT_EQ(DBCUtil::ExtractNumericList<int>(Row(0), "List"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_TRUE(DBCUtil::ExtractNumericList<int>(Row(1), "List").empty());
    EXPECT_TRUE(DBCUtil::ExtractNumericList<int>(Row(2), "List").empty());
    EXPECT_TRUE(DBCUtil::ExtractNumericList<int>(Row(3), "List").empty());
    // The cell "1,a" gave no integers above, but as strings both of its parts survive.
    EXPECT_EQ(DBCUtil::ExtractStringList(Row(1), "List"), (std::vector<std::string>{"1", "a"}));
    EXPECT_TRUE(DBCUtil::ExtractStringList(Row(0), "Missing").empty());
}

// A list cell's parts are the converter's: the same separators, empty parts
// dropped, one bad part empties the whole list.
TEST(DBCUtil, ListCellsSplitAsTheConverterDoes)
{
    const char* cells[] = {"1,2", "1, 2", "1 |2", ",1,,2,", "3", "1|x", "x", "1,,", "| |", "4 5,6|7", "1;2"};
    for (const char* cell : cells) {
        SCOPED_TRACE(cell);
        DBC table;
        ASSERT_TRUE(table.LoadFromText(std::string("Id\tList\n1\t") + cell + "\n"));
        // The expected list comes from Converter and not from a literal, so the two splitters
        // cannot drift apart unnoticed, whichever of them changes.
        EXPECT_EQ(DBCUtil::ExtractNumericList<int>(table.GetRowByIndex(0), "List"),
                  Converter::ConvertNumericList<int>(cell));
        EXPECT_EQ(DBCUtil::ExtractNumericList<float>(table.GetRowByIndex(0), "List"),
                  Converter::ConvertNumericList<float>(cell));
    }
}

// The format's rules read plainly, one character at a time: header, comment
// lines, padding and dropped rows, with each row's line number.
struct PlainTable {
    std::vector<std::string> m_Header;
    std::vector<std::vector<std::string>> m_Rows;
    // For each row its line in the text, counted from 1 and at the same index as in m_Rows.
    std::vector<int> m_Lines;
};

// A slow second implementation to compare DBC with. It cuts the text into lines first and then the
// lines into fields. When the format's rules change, this has to change with DBC, or the random
// test below fails.
PlainTable ReadPlainly(std::string text)
{
    if (text.rfind("\xEF\xBB\xBF", 0) == 0)
        text.erase(0, 3);
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') {
            line += text[i];
            continue;
        }
        // A carriage return and the line feed after it are one line end. Taken as two, they would
        // add a blank line and shift each later line number by one.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        lines.push_back(line);
        line.clear();
    }
    // Text after the last line end is a line of its own, but an empty rest is not.
    if (!line.empty())
        lines.push_back(line);
    auto split = [](const std::string& l) {
        // Starts with one empty field, so an empty line gives a single empty cell and n tabs give
        // n + 1 fields.
        std::vector<std::string> fields(1);
        for (char c : l) {
            if (c == '\t')
                fields.emplace_back();
            else
                fields.back() += c;
        }
        return fields;
    };
    PlainTable table;
    if (lines.empty())
        return table;
    table.m_Header = split(lines[0]);
    // Starts after the header, which is why a "#" opening the first line does not make it a
    // comment.
    for (std::size_t n = 1; n < lines.size(); ++n) {
        if (!lines[n].empty() && lines[n][0] == '#')
            continue;
        std::vector<std::string> fields = split(lines[n]);
        // Pads short rows only; resizing without this test would cut the extra fields off long
        // ones.
        if (fields.size() < table.m_Header.size())
            fields.resize(table.m_Header.size());
        if (fields[0].empty())
            continue;
        table.m_Rows.push_back(fields);
        // n counts from 0 and includes comments and dropped lines: for "Id\n#x\n5\n" the row 5 has
        // n = 2 and line number 3.
        table.m_Lines.push_back(int(n) + 1);
    }
    return table;
}

TEST(DBC, AgreesWithAPlainReadingOfRandomTexts)
{
    // Short fields with many separators, and long fields that run over the
    // reader's 64-byte blocks.
    const std::string alphabets[] = {"ab1#\t\t\r\n\n",
                                     "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa#\t\r\n"};
    // The seed is fixed and the generator's sequence is set by the C++ standard. Taking remainders
    // instead of a library distribution keeps the texts the same everywhere, so a failing round
    // can be repeated.
    std::mt19937 random(11);
    for (int round = 0; round < 400; ++round) {
        const std::string& alphabet = alphabets[round % 2];
        // Every fifth round starts with a byte-order mark. As 5 is odd, the marked rounds fall on
        // both alphabets.
        std::string text = round % 5 == 0 ? "\xEF\xBB\xBF" : "";
        const std::size_t length = random() % 600;
        for (std::size_t i = 0; i < length; ++i)
            text += alphabet[random() % alphabet.size()];
        SCOPED_TRACE(::testing::PrintToString(text));

        const PlainTable expected = ReadPlainly(text);
        DBC table;
        // Success means that there was a header line. A blank first line counts as one, with a
        // single empty name.
        EXPECT_EQ(table.LoadFromText(text), !expected.m_Header.empty());
        EXPECT_EQ(table.Header(), expected.m_Header);
        // An ASSERT, because the loop below uses the row number as an index into the expected
        // rows.
        ASSERT_EQ(table.RowNum(), int(expected.m_Rows.size()));
        for (int i = 0; i < table.RowNum(); ++i) {
            const DBC_Row* row = table.GetRowByIndex(i);
            EXPECT_EQ(std::vector<std::string>(row->Data().begin(), row->Data().end()),
                      expected.m_Rows[std::size_t(i)]);
            EXPECT_EQ(row->LineNumber(), expected.m_Lines[std::size_t(i)]);
            EXPECT_EQ(row->Key(), expected.m_Rows[std::size_t(i)][0]);
        }
    }
}

TEST(DBC, KeyIndexFindsEveryFirstRowOfALargeTable)
{
    std::string text = "Id\tValue\n";
    // Keys 0 to 1999 come twice and 2000 to 2999 once. The second row of key k holds k + 3000, so
    // a lookup that returned the later row would show in the value.
    for (int i = 0; i < 5000; ++i)
        text += std::to_string(i % 3000) + "\t" + std::to_string(i) + "\n";
    DebugLines debug;
    DBC table;
    ASSERT_TRUE(table.LoadFromText(text));
    EXPECT_EQ(table.RowNum(), 5000);
    EXPECT_EQ(debug.m_Lines.size(), 2000u);  // one per repeated key
    for (int key = 0; key < 3000; ++key) {
        const DBC_Row* row = table.GetRowByKey(std::to_string(key));
        ASSERT_NE(row, nullptr) << key;
        EXPECT_EQ(row->Data()[1], std::to_string(key)) << key;
    }
    EXPECT_EQ(table.GetRowByKey("3000"), nullptr);
    EXPECT_EQ(table.GetRowByKey(""), nullptr);
    DBC empty;
    EXPECT_EQ(empty.GetRowByKey("1"), nullptr);
}

// Thousands of columns, a third of them names used twice: each name finds
// its first column, by name and by prefix, and a table loaded again forgets
// the names it had.
TEST(DBC, ColumnIndexFindsTheFirstColumnOfEveryNameOfAWideHeader)
{
    // The header is Id followed by C1 to C2999, then C0 at column 3000, then C1 to C1499 again. A
    // cell holds the number of its own column, so a value read back tells which column it came
    // from.
    constexpr int c_Columns = 4500;
    std::string header = "Id";
    std::string cells = "1";
    for (int c = 1; c < c_Columns; ++c) {
        header += "\tC" + std::to_string(c % 3000);
        cells += "\t" + std::to_string(c);
    }
    DBC table;
    ASSERT_TRUE(table.LoadFromText(header + "\n" + cells + "\n"));
    ASSERT_EQ(table.ColumNum(), c_Columns);
    const DBC_Row* row = table.GetRowByIndex(0);
    for (int name = 0; name < 3000; ++name) {
        // C0 first turns up at column 3000, where the remainder is 0 for the first time. The other
        // names start at the column of their own number.
        const int first = name == 0 ? 3000 : name;
        EXPECT_EQ(table.GetHeaderIndexByName("C" + std::to_string(name)), first) << name;
        EXPECT_EQ(DBCUtil::ExtractNumeric<int>(row, "C" + std::to_string(name), -1), first) << name;
    }
    EXPECT_EQ(table.GetHeaderIndexByName("Id"), 0);
    // Names must match exactly: letter case, a leading zero and a trailing blank all count.
    for (const char* absent : {"C3000", "C", "c1", "C01", "Id "})
        EXPECT_EQ(table.GetHeaderIndexByName(absent), -1) << absent;
    // "C12" and "C12xx" share the prefix: each column gives its name's first field.
    const std::vector<std::string> byPrefix = *DBCUtil::ExtractNodeByPrefix(row, "C12");
    // The prefix takes in C12, C120 to C129 and C1200 to C1299, 111 names that are each used
    // twice. The list thus has 222 entries, and column 3012, the second C12, gives 12 and not
    // 3012.
    std::vector<std::string> expected;
    for (int c = 1; c < c_Columns; ++c) {
        const std::string name = "C" + std::to_string(c % 3000);
        if (name.starts_with("C12"))
            expected.push_back(std::to_string(c % 3000 == 0 ? 3000 : c % 3000));
    }
    EXPECT_EQ(byPrefix, expected);

    // Loads into the same table on purpose: a name index left over from the wide header would
    // still find C1.
    ASSERT_TRUE(table.LoadFromText("Id\tOther\n1\tx\n"));
    EXPECT_EQ(table.GetHeaderIndexByName("C1"), -1);
    EXPECT_EQ(table.GetHeaderIndexByName("Other"), 1);
    DBC empty;
    EXPECT_EQ(empty.GetHeaderIndexByName("Id"), -1);
}

TEST(DBCUtil, BadListCellsAreReportedLikeBadNumbers)
{
    LogCapture capture;
    DBC table;
    // The bad part sits in the middle of one list and at the end of the other. In the second row
    // the empty part before the comma is dropped and is no error.
    ASSERT_TRUE(table.LoadFromText("Id\tInts\tFloats\n1\t1,x|3\t1.5 y\n2\t4|5\t,2.5\n", "Lists.txt"));
    EXPECT_TRUE(DBCUtil::ExtractNumericList<int>(table.GetRowByIndex(0), "Ints").empty());
    EXPECT_TRUE(DBCUtil::ExtractNumericList<float>(table.GetRowByIndex(0), "Floats").empty());
    EXPECT_EQ(DBCUtil::ExtractNumericList<int>(table.GetRowByIndex(1), "Ints"), (std::vector<int>{4, 5}));
    EXPECT_EQ(DBCUtil::ExtractNumericList<float>(table.GetRowByIndex(1), "Floats"), (std::vector<float>{2.5f}));
    // The message quotes the failing part, 'x', and not the whole cell, and the two good lists add
    // nothing to the log.
    EXPECT_EQ(
        capture.Texts(Log_Type::LT_Error),
        (std::vector<std::string>{
            "[Error]:ExtractNumeric Error file:Lists.txt line:2 key:1 nodeName:Ints ex:'x' is not a valid int.",
            "[Error]:ExtractNumeric Error file:Lists.txt line:2 key:1 nodeName:Floats ex:'y' is not a valid float."}));
    EXPECT_EQ(capture.Lines().size(), 2u);
}

}  // namespace
