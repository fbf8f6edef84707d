// The labels' inline markup: runs and their styles, the printed text and
// width under the fixed-advance font model, and the escape that makes
// outside text print as itself.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "Platform/Engine/Engine.h"
#include "Platform/Support/EngineTestSupport.h"
#include "Platform/Ui/UILabel.h"
#include "Platform/Ui/UIMarkup.h"

namespace UiTests {
namespace {

using Ui::Markup;

// A run as "text|colour|flags": colour as the code or "-" for the label's,
// flags from b i u s _ (sub) ^ (sup) c, and "@url" for a link.
std::string Describe(const Ui::TextRun& run)
{
    // Color is optional: a run without one takes the label's colour, which the expected strings
    // write as "-".
    std::string out = run.Text + "|" + (run.Style.Color ? Markup::EncodeColor(*run.Style.Color) : "-") + "|";
    const Ui::TextStyle& s = run.Style;
    // The flags come out in this fixed order, and the expected strings must list them the same
    // way. The leading std::string makes each + join text, since two bare literals can't be added.
    out += std::string(s.Bold ? "b" : "") + (s.Italic ? "i" : "") + (s.Underline ? "u" : "") + (s.Strike ? "s" : "") +
           (s.Subscript ? "_" : "") + (s.Superscript ? "^" : "") + (s.IgnoreColor ? "c" : "");
    if (!s.Url.empty())
        out += "@" + s.Url;
    return out;
}

// Each text goes through the parser directly and through a label, so both must agree on what is
// printed.
TEST(UiMarkupTest, CodesStyleRunsAndDoNotPrint)
{
    struct Case {
        const char* Text;
        std::vector<std::string> Runs;
        const char* Printed;
        float Width;  // font size 20: 10 per ASCII code point, 20 per other
    };
    // Closing a colour goes back to the one around it: after the red 0, "/1)" is 17c700 again. A
    // close with nothing open is swallowed without effect. A line break ends a run but keeps the
    // style, and stands in the printed text though in neither run; the width is then that of the
    // widest line, "next" with 4 x 10 = 40. Inside [c] the colour is still recorded, beside the
    // flag to ignore it.
    const Case cases[] = {
        {"[c9b2ae]Ann:[-]", {"Ann:|c9b2ae|"}, "Ann:", 40},
        {"[17c700][u]Talk ([ff0000]0[-]/1)[-]", {"Talk (|17c700|u", "0|ff0000|u", "/1)|17c700|u"}, "Talk (0/1)", 100},
        {"[ffff00]已取消[-]", {"已取消|ffff00|"}, "已取消", 60},
        {"[FF0000AA]half[-]", {"half|ff0000aa|"}, "half", 40},
        {"[b]B[/b][i]I[/i][s]S[/s][sub]d[/sub][sup]u[/sup]",
         {"B|-|b", "I|-|i", "S|-|s", "d|-|_", "u|-|^"},
         "BISdu",
         50},
        {"[url=task:7]go[/url] on", {"go|-|@task:7", " on|-|"}, "go on", 50},
        {"[c][ff0000]x[/c]", {"x|ff0000|c"}, "x", 10},
        // Not codes: printed as they stand.
        {"[Error] bad [ff00] [-", {"[Error] bad [ff00] [-|-|"}, "[Error] bad [ff00] [-", 210},
        {"[[ff0000]x", {"[|-|", "x|ff0000|"}, "[x", 20},
        {"[-]plain[-]", {"plain|-|"}, "plain", 50},
        {"a[[]b", {"a[b|-|"}, "a[b", 30},
        {"[ff0000]red\nnext[-]", {"red|ff0000|", "next|ff0000|"}, "red\nnext", 40},
        {"", {}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Ui::MarkupText parsed = Markup::Parse(c.Text);
        std::vector<std::string> runs;
        for (const Ui::TextRun& run : parsed.Runs)
            runs.push_back(Describe(run));
        EXPECT_EQ(runs, c.Runs);
        EXPECT_EQ(parsed.Printed, c.Printed);
        // No font size is set, so the widths in the table hold only while a new label starts at
        // 20.
        Ui::UILabel label;
        label.SetText(c.Text);
        EXPECT_EQ(label.PrintedText(), c.Printed);
        EXPECT_FLOAT_EQ(label.PrintedWidth(), c.Width);
    }
}

TEST(UiMarkupTest, RunsKnowTheirLines)
{
    Ui::MarkupText parsed = Markup::Parse("one\n[u]two[/u] three\n\nfour");
    std::vector<std::pair<std::string, int>> lines;
    for (const Ui::TextRun& run : parsed.Runs)
        lines.emplace_back(run.Text, run.Line);
    EXPECT_EQ(lines, (std::vector<std::pair<std::string, int>>{{"one", 0}, {"two", 1}, {" three", 1}, {"four", 3}}));
}

TEST(UiMarkupTest, AnEscapedTextPrintsAsItself)
{
    std::vector<std::string> texts = {"[ff0000]Bob", "[-]",   "[[]",      "[u]x[/u]", "[",           "]",
                                      "[[",          "a]b[c", "[url=x]y", "\n[b]\n",  "名字[00ff00]"};
    // A fixed seed, with plain remainders instead of a library distribution, gives the same texts
    // on every run and platform, so a failure can be repeated.
    std::mt19937 random(46);
    // Mostly characters that codes are made of, so that many texts come close to a real code. The
    // last character takes several bytes in UTF-8 and the loop picks single bytes, so broken
    // sequences occur too and must come back unchanged.
    const std::string alphabet = "[]-/ubf0Ac=\n字";
    for (int i = 0; i < 300; ++i) {
        std::string text;
        // Lengths run from 0 to 23 bytes, so empty texts are covered as well.
        int length = static_cast<int>(random() % 24);
        for (int k = 0; k < length; ++k)
            text += alphabet[random() % alphabet.size()];
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        Ui::MarkupText parsed = Markup::Parse(Markup::Escape(text));
        EXPECT_EQ(parsed.Printed, text);
        // Comparing the printed text alone would not show a style that crept in, so the runs are
        // checked too.
        for (const Ui::TextRun& run : parsed.Runs)
            EXPECT_EQ(run.Style, Ui::TextStyle{});
    }
    // A nickname with a colour code in it: its eleven characters, uncoloured,
    // and as wide as they are.
    Ui::UILabel label;
    label.SetText(Markup::Escape("[ff0000]Bob"));
    EXPECT_EQ(label.PrintedText(), "[ff0000]Bob");
    EXPECT_FLOAT_EQ(label.PrintedWidth(), 11 * 10.0f);
    // The escaped brackets must not split the text into several runs. ASSERT stops the test here
    // if there is none, before the first run is read below.
    ASSERT_EQ(label.Runs().size(), 1u);
    EXPECT_FALSE(label.Runs()[0].Style.Color.has_value());
}

TEST(UiMarkupTest, PrintedSizeFollowsTheFontModel)
{
    struct Case {
        const char* Text;
        int FontSize;
        int SpacingX;
        int SpacingY;
        bool Encoding;
        float Width;
        float Height;
    };
    // Width is the advances of the widest line plus SpacingX between its characters: 4 x 12 + 3 x
    // 2 = 54. Height is the lines times the font size plus SpacingY between them. A closing line
    // break opens one more, empty line, hence 3 x 10 + 2 x 4 = 38. With encoding off the codes
    // count as plain characters, 13 x 5 = 65. Bytes that are not valid UTF-8 take a full advance
    // each, 2 x 10 = 20.
    const Case cases[] = {
        {"X120", 20, 0, 0, true, 40, 20},
        {"X120", 24, 2, 0, true, 4 * 12 + 3 * 2, 24},
        {"金币X5", 20, 0, 0, true, 20 + 20 + 10 + 10, 20},
        {"ab\nabcd\n", 10, 0, 4, true, 20, 3 * 10 + 2 * 4},
        {"[ff0000]ab[-]", 10, 0, 0, false, 13 * 5, 10},
        {"\xff\xfe", 10, 0, 0, true, 20, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Text);
        Ui::UILabel label;
        label.SetFontSize(c.FontSize);
        label.SetSpacing(c.SpacingX, c.SpacingY);
        label.SetSupportEncoding(c.Encoding);
        label.SetText(c.Text);
        EXPECT_FLOAT_EQ(label.PrintedSize().x, c.Width);
        EXPECT_FLOAT_EQ(label.PrintedSize().y, c.Height);
    }
}

TEST(UiMarkupTest, ColoursReadSixOrEightHexDigits)
{
    struct Case {
        const char* Digits;
        bool Valid;
        const char* Encoded;
    };
    // Encoding writes lower case and drops a full alpha, so ff0000ff comes back as ff0000 while
    // ff000080 keeps its last two digits. Encoded is read only for valid digits.
    const Case cases[] = {{"c9b2ae", true, "c9b2ae"},
                          {"C9B2AE", true, "c9b2ae"},
                          {"ff000080", true, "ff000080"},
                          {"ff0000ff", true, "ff0000"},
                          {"ff00", false, ""},
                          {"gg0000", false, ""},
                          {"ff00000", false, ""},
                          {"", false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Digits);
        auto colour = Markup::ParseColor(c.Digits);
        ASSERT_EQ(colour.has_value(), c.Valid);
        if (colour) {
            EXPECT_EQ(Markup::EncodeColor(*colour), c.Encoded);
        }
    }
}

}
}
