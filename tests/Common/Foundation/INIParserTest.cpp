/*
 * Feeds INI text to the parser, from a string or through the file reader proxy, and checks the
 * number of entries and the value found for each key. The parser reads its stream when it is
 * constructed, and lookups afterwards use the stored entries.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "Common/Foundation/ClientException.h"
#include "Common/Foundation/FileReaderProxy.h"
#include "Common/Foundation/INIParser.h"
#include "Common/Support/LogCapture.h"

namespace {

INIParser Parse(const std::string& text)
{
    std::istringstream stream(text);
    return INIParser(stream);
}

TEST(INIParser, LinesFollowTheFirstEqualsAndTheFirstComment)
{
    struct Case {
        const char* name;
        std::string text;
        std::size_t count;
        std::vector<std::pair<std::string, std::string>> expected;
    };
    // For "A = 1" the key is "A " with its blank and the value is " 1", so looking up "A" finds
    // nothing. In "a//b=c" the comment starts before the equals sign, which leaves no entry.
    const Case cases[] = {
        {"comment after value", "A=1//note", 1, {{"A", "1"}}},
        {"blanks are kept", "A = 1", 1, {{"A", ""}, {"A ", " 1"}}},
        {"first of equal keys", "A=1\nA=2", 2, {{"A", "1"}}},
        {"value holds equals", "A=b=c", 1, {{"A", "b=c"}}},
        {"empty value", "A=\nB=//x", 2, {{"A", ""}, {"B", ""}}},
        {"nothing from headers, comments and leading equals",
         "[Main]\n// c=d\n=x\n\nplain\nK=v",
         1,
         {{"K", "v"}, {"[Main]", ""}}},
        {"comment before equals adds nothing", "a//b=c\nN=1", 1, {{"a//b", ""}, {"a", ""}, {"N", "1"}}},
        {"all line ends", "A=1\r\nB=2\rC=3\nD=4", 4, {{"A", "1"}, {"B", "2"}, {"C", "3"}, {"D", "4"}}},
        {"byte-order mark skipped", "\xEF\xBB\xBFKey=v\r\n", 1, {{"Key", "v"}}},
        {"keys match exactly", "Key=v", 1, {{"key", ""}, {"Key", "v"}}},
        {"utf-8 kept", "名字=机甲", 1, {{"名字", "机甲"}}},
        {"ill-formed bytes replaced", "K=a\xFF", 1, {{"K", "a\xEF\xBF\xBD"}}},
        {"empty text", "", 0, {{"A", ""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const INIParser parser = Parse(c.text);
        // Get gives empty text both for a missing key and for an empty value, so only the count
        // tells them apart. Repeated keys are counted too, though Get returns the first.
        EXPECT_EQ(parser.Count(), c.count);
        for (const auto& [key, value] : c.expected)
            EXPECT_EQ(parser.Get(key), value) << key;
    }
}

TEST(INIParser, ReadsAndReleasesAFileStream)
{
    LogCapture log;
    const std::string text = "ServerUrl=ws://host:9001\nChannel=7\n";
    // The handler refers to the local text, so it must be unregistered before this test returns.
    FileReaderProxy::RegisterReadFileHandler(
        delegate_ReadFile([&text](std::string) -> std::optional<std::vector<std::uint8_t>> {
            return std::vector<std::uint8_t>(text.begin(), text.end());
        }));
    const INIParser parser(FileReaderProxy::ReadFileAsMemoryStream("Config.ini"));
    // The parser already has its entries, so the lookups below work without the handler.
    FileReaderProxy::RegisterReadFileHandler({});
    // "//" starts a comment even inside a URL, as the format says.
    EXPECT_EQ(parser.Get("ServerUrl"), "ws:");
    EXPECT_EQ(parser.Get("Channel"), "7");
    EXPECT_TRUE(log.Lines().empty());

    // A null stream is refused with an exception and not treated as empty text.
    EXPECT_THROW(INIParser(std::unique_ptr<std::istream>()), ArgumentException);
}

}
