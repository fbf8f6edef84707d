/*
 * Drives ConfigFile over ini text, held in memory for the parsing rules and in files of a fresh
 * folder for loading and saving. The parsing cases go through FromText and look the result up with
 * GetSetting. Its answer takes three forms that the cases keep apart: a value, an empty string for
 * a key that is absent, and nullopt for a line that has no value. The saving cases read the
 * written file back as raw text, and one of them also through a second ConfigFile.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Common/Foundation/ClientException.h"
#include "Platform/Support/FileMaker.h"
#include "frontend/FrontendTestSupport.h"
#include "frontend/resupdate/ConfigFile.h"

namespace {
ConfigFile FromText(const std::string& text) { return ConfigFile("mem.ini", text); }
}

TEST(ConfigFileTest, NamesMatchWhateverTheirCaseAndValuesKeepTheirs)
{
    // The blank after the equals sign survives and the one at the line's end does not: "Name=
    // Mixed Case " reads as " Mixed Case".
    ConfigFile file = FromText("[AppSetting]\nVersion=1.2.3\nName= Mixed Case \n");
    EXPECT_EQ(file.GetSetting("appsetting", "VERSION"), "1.2.3");
    EXPECT_EQ(file.GetSetting("APPSETTING", "name"), " Mixed Case");
    EXPECT_EQ(file.GetSetting("AppSetting", "Missing"), "");
}

TEST(ConfigFileTest, LinesSplitAtTheFirstEqualsSignOnly)
{
    struct Case {
        const char* line;
        const char* key;
        std::optional<std::string> value;
    };
    // The key is everything before the first equals sign, blanks included, so "Key = value" gives
    // "KEY " and " value". "[Open" lacks its closing bracket and becomes a key without a value,
    // not a header. Neither a leading semicolon nor a # inside a line starts a comment.
    const Case cases[] = {
        {"Key = value", "KEY ", std::string(" value")},
        {"Url=http://h/?a=1&b=2", "URL", std::string("http://h/?a=1&b=2")},
        {"[Open", "[OPEN", std::nullopt},
        {"NoValue", "NOVALUE", std::nullopt},
        {";Semicolon=1", ";SEMICOLON", std::string("1")},
        {"Hash=a#b", "HASH", std::string("a#b")},
    };
    for (const Case& c : cases) {
        ConfigFile file = FromText(std::string("[S]\n") + c.line + "\n");
        EXPECT_EQ(file.GetSetting("S", c.key), c.value) << c.line;
    }
    // Without its trailing blank the name is a different, absent key, hence an empty string and
    // not nullopt.
    EXPECT_EQ(FromText("[S]\nKey = value\n").GetSetting("S", "Key"), "");
}

TEST(ConfigFileTest, EntriesBeforeAnyHeaderBelongToRoot)
{
    ConfigFile file = FromText("# comment\nTop=1\n[Later]\nX=2\n");
    EXPECT_EQ(file.GetSetting("ROOT", "Top"), "1");
    // ROOT is written out as a section of its own although the text had no such header, and a
    // blank line closes it.
    EXPECT_NE(file.ToText().find("[ROOT]\r\nTOP=1\r\n\r\n"), std::string::npos);
}

TEST(ConfigFileTest, SectionNamesKeepBlanksInsideTheBrackets)
{
    ConfigFile file = FromText("[ Spaced ]\nA=1\n");
    EXPECT_EQ(file.GetSetting(" spaced ", "a"), "1");
    EXPECT_EQ(file.GetSetting("spaced", "a"), "");
}

TEST(ConfigFileTest, ARepeatedKeyFailsTheWholeRead)
{
    // Keys are compared without regard to case, so Version and VERSION collide, and the
    // constructor throws instead of keeping either value.
    EXPECT_THROW(FromText("[S]\nVersion=1\nVERSION=2\n"), ClientException);
    // The same key in two sections is no repeat.
    EXPECT_NO_THROW(FromText("[A]\nK=1\n[B]\nK=2\n"));
}

TEST(ConfigFileTest, AnyLineEndAndAByteOrderMarkAreRead)
{
    // The three texts are a byte order mark with CR LF, a lone CR, and LF, the last two without a
    // final line end. A mark left in place would hide the opening bracket of the first header.
    for (const char* text : {"\xEF\xBB\xBF[S]\r\nA=1\r\nB=2\r\n", "[S]\rA=1\rB=2", "[S]\nA=1\nB=2"}) {
        ConfigFile file = FromText(text);
        EXPECT_EQ(file.GetSetting("S", "A"), "1");
        EXPECT_EQ(file.GetSetting("S", "B"), "2");
    }
}

TEST(ConfigFileTest, AnEmptyBufferOrAMissingFileIsUnableToLocate)
{
    auto folder = FrontendTests::FreshFolder("ini");
    std::string path = (folder / "present.ini").string();
    EngineTests::WriteFile(path, "[S]\nA=1\n");
    try {
        // A readable file exists at this path, so the throw shows that an empty buffer does not
        // fall back to reading the file.
        ConfigFile file(path, std::string_view());
        FAIL() << "an empty buffer was read";
    } catch (const ClientException& e) {
        EXPECT_EQ(e.Message(), "Unable to locate " + path);
    }
    std::string missing = (folder / "missing.ini").string();
    try {
        ConfigFile file(missing);
        FAIL() << "a missing file was read";
    } catch (const ClientException& e) {
        EXPECT_EQ(e.Message(), "Unable to locate " + missing);
    }
}

TEST(ConfigFileTest, SavingWritesUpperCaseNamesWithCrLfAndReadsBackTheSame)
{
    auto folder = FrontendTests::FreshFolder("ini");
    std::string path = (folder / "v.ini").string();
    EngineTests::WriteFile(path, "# kept out\n[AppSetting]\nVersion=1.0.0\n\nbare\n");
    ConfigFile file(path);
    file.AddSetting("Runtime", "CurChapter", "3");
    // Deleting a key that is not there must pass quietly, whereas the addition above makes the
    // section it names.
    file.DeleteSetting("appsetting", "missing");
    file.SaveSettings();
    std::string text = EngineTests::ReadFile(path);
    EXPECT_EQ(text.find('#'), std::string::npos);
    EXPECT_NE(text.find("[APPSETTING]\r\n"), std::string::npos);
    EXPECT_NE(text.find("VERSION=1.0.0\r\n"), std::string::npos);
    // A key without a value is written without an equals sign, so the second read gives nullopt
    // for it again.
    EXPECT_NE(text.find("BARE\r\n"), std::string::npos);
    EXPECT_NE(text.find("[RUNTIME]\r\nCURCHAPTER=3\r\n\r\n"), std::string::npos);
    EXPECT_FALSE(text.starts_with("\xEF\xBB\xBF"));
    ConfigFile again(path);
    EXPECT_EQ(again.Size(), file.Size());
    EXPECT_EQ(again.GetSetting("runtime", "curchapter"), "3");
    EXPECT_EQ(again.GetSetting("AppSetting", "bare"), std::nullopt);
    // Only the target remains: the temporary file was renamed over it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST(ConfigFileTest, OnlyCommentsGiveAnEmptyTableThatSavesAsAnEmptyFile)
{
    auto folder = FrontendTests::FreshFolder("ini");
    std::string path = (folder / "c.ini").string();
    // No file exists at this path yet: the buffer supplies the text and the path is only the
    // target of the save. The line of blanks counts as empty, not as a key.
    ConfigFile file(path, std::string_view("# a\n\n   \n# b\n"));
    EXPECT_EQ(file.Size(), 0u);
    file.SaveSettings();
    EXPECT_EQ(EngineTests::ReadFile(path), "");
}

TEST(ConfigFileTest, EnumSectionListsTheUpperCaseKeysOfOneSection)
{
    ConfigFile file = FromText("[A]\nx=1\ny=2\n[B]\nz=3\n");
    std::vector<std::string> keys = file.EnumSection("a");
    // Sorted so that the check does not depend on the order in which EnumSection lists the keys.
    std::sort(keys.begin(), keys.end());
    EXPECT_EQ(keys, (std::vector<std::string>{"X", "Y"}));
    EXPECT_TRUE(file.EnumSection("none").empty());
}
