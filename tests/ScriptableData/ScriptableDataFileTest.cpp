/*
 * Checks loading of script texts from strings and files, from decoding the bytes to the entries a
 * load leaves behind. File tests write their bytes into a temporary directory of their own, while
 * the rest pass text straight to LoadFromString. Failing loads are judged by three things
 * together: the false result, the exact error lines caught by a LogCapture, and entries that are
 * still listed but emptied. Successful loads are mostly compared through the printed tree, so a
 * reference text has to be loaded and printed before the variant it is compared with.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Common/Foundation/ClientException.h"
#include "ScriptTestSupport.h"
#include "ScriptableData/Parser/RuntimeAction.h"
#include "ScriptableData/ScriptableDataFile.h"
#include "ScriptableData/SyntaxTreePrinter.h"
#include "TestPaths.h"

namespace {

using namespace ScriptableData;
namespace fs = std::filesystem;

// The logged string holds two three-byte UTF-8 characters, written as escapes so that the bytes
// don't depend on the encoding of this source.
constexpr const char* s_Story =
    "story(1) {\n  onmessage(\"start\") {\n    log(\"\xe4\xbd\xa0\xe5\xa5\xbd\");\n  };\n};\n";

class ScriptFileTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The running test's name is part of the path, so the tests of this fixture don't find
        // each other's files.
        m_Dir =
            fs::temp_directory_path() /
            ("ScriptableDataFileTest_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::create_directories(m_Dir);
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = m_Dir / name;
        // Binary mode keeps byte order marks and line ends as given. The stream is a temporary
        // that closes at the end of this statement, so the bytes are on disk before the path is
        // handed to a load.
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    fs::path m_Dir;
};

// Puts the byte order mark first and then pairs each character with a zero high byte: 'a' becomes
// 61 00 in little endian and 00 61 in big endian. That is right for ASCII input alone, so s_Story
// with its multi-byte characters can't go through here.
std::string Utf16(const std::string& ascii, bool bigEndian)
{
    std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
    for (char c : ascii) {
        bytes += bigEndian ? '\0' : c;
        bytes += bigEndian ? c : '\0';
    }
    return bytes;
}

// A failed load doesn't shrink the list: each entry stays, but without functions, loaded mark or
// resource name. An empty list would pass unnoticed, so callers check the number of entries
// themselves.
void ExpectAllCleared(const ScriptableDataFile& file)
{
    for (const auto& info : file.ScriptableDatas()) {
        EXPECT_TRUE(info->Functions().empty());
        EXPECT_FALSE(info->IsLoaded());
        EXPECT_EQ(info->GetResourceName(), "");
    }
}

TEST_F(ScriptFileTest, FilesWithAndWithoutByteOrderMarkLoadAlike)
{
    ScriptableDataFile plain;
    ASSERT_TRUE(plain.LoadFromString(s_Story, "story"));
    const std::string expected = SyntaxTreePrinter::Print(*plain.ScriptableDatas().at(0));

    const std::pair<const char*, std::string> files[] = {
        {"utf8.dsl", s_Story},
        {"utf8bom.dsl", std::string("\xEF\xBB\xBF") + s_Story},
        {"utf16le.dsl", Utf16("story(1) { onmessage(\"start\") { log(\"x\"); }; };", false)},
        {"utf16be.dsl", Utf16("story(1) { onmessage(\"start\") { log(\"x\"); }; };", true)},
    };
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        const std::string path = Write(name, bytes);
        ScriptableDataFile file;
        ScriptTest::LogCapture log;
        ASSERT_TRUE(file.Load(path));
        // Nothing at all may be logged here, not even a line below error level.
        EXPECT_TRUE(log.Lines().empty());
        ASSERT_EQ(file.ScriptableDatas().size(), 1u);
        const auto& info = *file.ScriptableDatas()[0];
        EXPECT_EQ(info.GetId(), "story");
        EXPECT_EQ(info.GetResourceName(), path);
        EXPECT_TRUE(info.IsLoaded());
        // The UTF-16 files hold a shorter ASCII story, so their tree differs from the reference
        // and isn't compared.
        if (!std::string_view(name).starts_with("utf16")) {
            EXPECT_EQ(SyntaxTreePrinter::Print(info), expected);
        }
    }
}

TEST_F(ScriptFileTest, IllFormedBytesBecomeReplacementCharacters)
{
    // The literal is split after \xFF because a hex escape takes every hex digit that follows, and
    // 'b' is one.
    const std::string path = Write("bad.dsl", "log(\"a\xFF"
                                              "b\");");
    ScriptableDataFile file;
    ASSERT_TRUE(file.Load(path));
    // The stray byte sits inside a string literal: it turns into U+FFFD (EF BF BD) and the text
    // around it still parses.
    EXPECT_EQ(file.ScriptableDatas().at(0)->First()->GetCall()->GetParamId(0), "a\xEF\xBF\xBD"
                                                                               "b");
}

// The sv suffix matters: it gives the literal its full length, where a plain C string would end at
// the first zero byte of the UTF-16 samples.
TEST(ScriptableDataFile, DecodeText)
{
    using namespace std::string_view_literals;
    EXPECT_EQ(ScriptableDataFile::DecodeText("\xEF\xBB\xBF"
                                             "a"sv),
              "a");
    // After the little endian mark, 61 00 is 'a' and 2D 4E is U+4E2D, which takes the three bytes
    // E4 B8 AD in UTF-8.
    EXPECT_EQ(ScriptableDataFile::DecodeText("\xFF\xFE"
                                             "a\0\x2D\x4E"sv),
              "a\xE4\xB8\xAD");
    EXPECT_EQ(ScriptableDataFile::DecodeText("\xFE\xFF"
                                             "\0a\0"sv),
              "a\xEF\xBF\xBD");  // an odd last byte
    // 00 D8 reads as D800, a high surrogate. The 'b' after it is no low surrogate, so the first
    // unit is replaced and 'b' is kept.
    EXPECT_EQ(ScriptableDataFile::DecodeText("\xFF\xFE"
                                             "\x00\xD8"
                                             "b\0"sv),
              "\xEF\xBF\xBD"
              "b");  // a lone surrogate
    EXPECT_EQ(ScriptableDataFile::DecodeText("a\xC0"
                                             "b"sv),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(ScriptableDataFile::DecodeText(""sv), "");
}

// A path that can't be read raises an exception instead of returning false, and a directory counts
// as such a path just like a missing file.
TEST_F(ScriptFileTest, MissingFileRaises)
{
    ScriptableDataFile file;
    EXPECT_THROW(file.Load((m_Dir / "missing.dsl").string()), IOException);
    EXPECT_THROW(file.Load(m_Dir.string()), IOException);
}

// Comments of all three kinds and bare separators produce no entry, and a load that finds nothing
// still succeeds.
TEST(ScriptableDataFile, EmptyTextsLoadWithNothing)
{
    for (const char* text : {"", "  \n", "// comment\n/* block */ # hash", ";;"}) {
        ScriptableDataFile file;
        EXPECT_TRUE(file.LoadFromString(text, "empty")) << text;
        EXPECT_TRUE(file.ScriptableDatas().empty()) << text;
    }
}

TEST(ScriptableDataFile, SyntaxErrorEmptiesEveryEntry)
{
    ScriptableDataFile file;
    ScriptTest::LogCapture log;
    // The semicolon after "b(" separates parameters, so c still belongs to the open call. That
    // leaves two entries, a and the unfinished b, and both are emptied although a was complete.
    EXPECT_FALSE(file.LoadFromString("a; b(; c", "bad"));
    EXPECT_EQ(log.ErrorLines(), std::vector<std::string>{"[Error]: expecting ) but found END_OF_SLK_INPUT"});
    EXPECT_EQ(file.ScriptableDatas().size(), 2u);
    ExpectAllCleared(file);
}

TEST(ScriptableDataFile, LoadsAppendAndNameEveryEntry)
{
    ScriptableDataFile file;
    ASSERT_TRUE(file.LoadFromString("a; b", "first"));
    // The second load adds c behind a and b and renames all three entries, so the resource name
    // tells which load came last, not where an entry came from.
    ASSERT_TRUE(file.LoadFromString("c", "second"));
    ASSERT_EQ(file.ScriptableDatas().size(), 3u);
    const char* ids[] = {"a", "b", "c"};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(file.ScriptableDatas()[i]->GetId(), ids[i]);
        EXPECT_EQ(file.ScriptableDatas()[i]->GetResourceName(), "second");
    }
    ScriptTest::LogCapture log;
    // A failure reaches back over earlier loads too: a, b and c had loaded well and are emptied
    // along with d.
    EXPECT_FALSE(file.LoadFromString("d(", "third"));
    EXPECT_EQ(file.ScriptableDatas().size(), 4u);
    ExpectAllCleared(file);
}

// Endings that the parser alone lets pass with the statements before them
// fail the load, with one line that says where.
TEST(ScriptableDataFile, AStatementKeepsItsParseAfterTheTextAndTheFileAreGone)
{
    std::shared_ptr<ScriptableDataInfo> kept;
    std::string printed;
    {
        auto text =
            std::make_unique<std::string>("a(\"a long string literal that needs the heap\", x = -5, f.g(1)) { h; };");
        ScriptableDataFile file;
        ASSERT_TRUE(file.LoadFromString(*text, "kept"));
        kept = file.ScriptableDatas().at(0);
        printed = SyntaxTreePrinter::Print(*kept);
        // Overwriting the caller's string with '#' of the same length, before it is freed, makes a
        // leftover view into it show up as wrong text rather than by chance still reading the old
        // bytes.
        text->assign(text->size(), '#');
    }
    // The ids are views: into the parse's own copy of the text, and for the
    // folded -5 into its arena.
    EXPECT_EQ(SyntaxTreePrinter::Print(*kept), printed);
    const CallData& call = *kept->First()->GetCall();
    EXPECT_EQ(call.GetParamId(0), "a long string literal that needs the heap");
    // The second parameter is the call "x = -5", whose own parameter 1 is the folded number.
    const auto& assign = static_cast<const CallData&>(*call.GetParam(1));
    EXPECT_EQ(assign.GetParamId(1), "-5");
    EXPECT_EQ(kept->First()->GetStatement(0)->GetId(), "h");
    EXPECT_EQ(kept->GetResourceName(), "kept");
}

TEST(ScriptableDataFile, ParsesOneAfterAnotherReuseMemoryWithoutSharingIt)
{
    // Trees of many blocks each, loaded and dropped in turn while one is
    // kept: the later parses take the dropped ones' blocks, never the kept one's.
    std::string text;
    while (text.size() < 512 * 1024)
        text += "story(1) { onmessage(\"start\") { @x = @x + 1 * 2; log(\"{0}\", @x); }; };\n";
    ScriptableDataFile first;
    ASSERT_TRUE(first.LoadFromString(text, "first"));
    const std::string expected = SyntaxTreePrinter::Print(*first.ScriptableDatas().back());
    // Each pass drops its file before the next parse begins, which is what gives later parses
    // blocks to take over.
    for (int i = 0; i < 3; ++i) {
        ScriptableDataFile file;
        ASSERT_TRUE(file.LoadFromString(text, "again"));
        EXPECT_EQ(SyntaxTreePrinter::Print(*file.ScriptableDatas().back()), expected);
    }
    // The kept tree is printed once more at the end: if a later parse had written into its blocks,
    // the text would no longer match.
    EXPECT_EQ(SyntaxTreePrinter::Print(*first.ScriptableDatas().back()), expected);
}

TEST(ScriptableDataFile, EarlyEndsFailTheLoad)
{
    struct Case {
        std::string Text;
        std::vector<std::string> Errors;
    };
    const std::string deep = std::string(26, '(') + "x" + std::string(26, ')');
    const Case cases[] = {
        {"a;\nb;\n}\nc;",
         {"[Error]:input left.",
          "[Error]:Script s.dsl not loaded: stray \"}\" at line 3 closes nothing and would end the script there"}},
        {"a; b) ",
         {"[Error]:input left.",
          "[Error]:Script s.dsl not loaded: stray \")\" at line 1 closes nothing and would end the script there"}},
        {"a;\n\n" + deep + ";",
         {"[Error]:DslParse: stack overflow\n",
          "[Error]:Script s.dsl not loaded: nesting too deep at line 3 (the parser's stack holds 512 symbols)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        ScriptableDataFile file;
        ScriptTest::LogCapture log;
        EXPECT_FALSE(file.LoadFromString(c.Text, "s.dsl"));
        EXPECT_EQ(log.ErrorLines(), c.Errors);
        // The statements before the bad ending were already added, so there has to be something
        // for ExpectAllCleared to look at.
        EXPECT_FALSE(file.ScriptableDatas().empty());
        ExpectAllCleared(file);
    }
}

// Repeats link behind first, so Chain("a", " - a", 2) gives "a - a - a": two operators over three
// operands.
std::string Chain(const std::string& first, const std::string& link, int links)
{
    std::string text = first;
    for (int i = 0; i < links; ++i)
        text += link;
    return text;
}

// Operator and call chains nest without filling the parser's stack; the
// depth of the tree is bounded instead, so that nothing that walks a tree
// recursively (its reduction, its readers, its destruction) can run out of
// stack.
TEST(ScriptableDataFile, TreeDepthIsBounded)
{
    constexpr int limit = Parser::RuntimeAction::MaxSyntaxDepth;
    struct Case {
        const char* Name;
        std::string Text;
        bool Loads;
    };
    // The first two cases differ by a single link and pin the exact limit: limit - 1 operators
    // load, limit operators fail. The chains of 100000 links would nest far deeper than a
    // recursive walk can bear, so the bound has to take hold while the tree is being built. The
    // last case has three chains of 300 links, 900 together, and loads because depth counts per
    // expression and not per script.
    const Case cases[] = {
        {"operators at the limit", Chain("a", " - a", limit - 1), true},
        {"operators past the limit", Chain("a", " - a", limit), false},
        {"nested operators past the limit", "x = (" + Chain("a", " - a", limit) + ")", false},
        {"prefix operators", Chain("", "- ", 100000) + "x", false},
        {"assignments", Chain("a", " = a", 100000), false},
        {"conditionals", Chain("a", " ? a : a", 100000), false},
        {"high-order calls", Chain("f", "(1)", 100000), false},
        {"member chain", Chain("a", ".b", 100000), false},
        {"short chains", Chain("a", " + b", 300) + ";" + Chain("f", "[1]", 300) + ";" + Chain("a", ".b", 300), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        ScriptableDataFile file;
        ScriptTest::LogCapture log;
        EXPECT_EQ(file.LoadFromString(c.Text, "chain"), c.Loads);
        if (!c.Loads) {
            // One line exactly: passing the limit is reported once, however many links follow. The
            // assertion also guards the index below.
            ASSERT_EQ(log.ErrorLines().size(), 1u);
            EXPECT_EQ(
                log.ErrorLines()[0],
                "[Error]:Script chain not loaded: expression nested or chained more than 512 levels deep at line 1");
        }
    }
}

TEST(ScriptableDataFile, TruncatedScriptsFail)
{
    const std::string text = s_Story;
    // The story is 61 bytes long, so the cuts fall at 7, 20, 30 and 57: inside the first parameter
    // list, inside the word onmessage, before the ")" that follows "start", and after the inner
    // block with the outer brace still open.
    for (std::size_t cut : {std::size_t(7), text.size() / 3, text.size() / 2, text.size() - 4}) {
        ScriptableDataFile file;
        ScriptTest::LogCapture log;
        EXPECT_FALSE(file.LoadFromString(text.substr(0, cut), "cut")) << cut;
        EXPECT_FALSE(log.ErrorLines().empty()) << cut;
    }
}

// The bundled sample scripts (skill, story and GM scripts) all parse.
TEST(ScriptableDataFile, SampleScriptsParse)
{
    const fs::path root = fs::path(ClientSourceDir()) / "data" / "sample";
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".dsl")
            continue;
        SCOPED_TRACE(entry.path().string());
        ++count;
        ScriptableDataFile file;
        ScriptTest::LogCapture log;
        EXPECT_TRUE(file.Load(entry.path().string()));
        EXPECT_TRUE(log.ErrorLines().empty()) << testing::PrintToString(log.ErrorLines());
        EXPECT_FALSE(file.ScriptableDatas().empty());
    }
    // Without a lower bound the test would pass on a folder that holds no scripts.
    EXPECT_GE(count, 3);
}

// The sample scripts hold the forms their readers expect: a skill with
// sections and its message, stop and interrupt handlers; stories with local
// variables and message handlers; a GM script whose story 1 starts on "start".
TEST(ScriptableDataFile, SampleScriptsHaveTheirForms)
{
    struct Sample {
        const char* Path;
        const char* Header;
        std::vector<std::string> Sections;
    };
    const Sample samples[] = {
        {"Public/SkillDsl/Skill_1001.dsl",
         "skill",
         {"section", "section", "section", "onmessage", "onmessage", "onstop", "oninterrupt"}},
        {"Public/Story/Scene_1001/Story_1001.dsl",
         "story",
         {"local", "onmessage", "onmessage", "onmessage", "onmessage", "onmessage"}},
        {"Public/Gm/GmScript.dsl", "script", {"onmessage"}},
    };
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.Path);
        ScriptableDataFile file;
        ASSERT_TRUE(file.Load((fs::path(ClientSourceDir()) / "data" / "sample" / sample.Path).string()));
        ASSERT_FALSE(file.ScriptableDatas().empty());
        // The checks look at the first function of the first entry: its id is the header word, its
        // call holds the single parameter, and its statements are the sections in file order.
        const FunctionData& block = *file.ScriptableDatas()[0]->First();
        EXPECT_EQ(block.GetId(), sample.Header);
        EXPECT_EQ(block.GetCall()->GetParamNum(), 1);
        std::vector<std::string> sections;
        for (const auto& statement : block.Statements()) {
            sections.emplace_back(statement->GetId());
            // A section with a body is reduced to a bare function node, without a statement around
            // it, and readers can tell it by this kind.
            EXPECT_EQ(statement->GetSyntaxKind(), SyntaxKind::Function) << statement->GetId();
        }
        EXPECT_EQ(sections, sample.Sections);
    }
}

}
