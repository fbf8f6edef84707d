/*
 * Reads bracket codes out of a label's text and splits what is left into styled runs. Parse scans
 * for brackets, passes plain stretches to a RunBuilder and gives the inside of a bracket pair to
 * ApplyCode, which changes the builder's style or reports that it is no code. Plain text must be
 * appended before the code behind it is applied, because characters take the style of the moment.
 * Colour codes keep the colours they replace on a stack for "[-]"; the other styles do not nest,
 * so one "[/b]" ends bold however often "[b]" came before.
 */
#include "Platform/Ui/UIMarkup.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "Platform/Text/Hex.h"

namespace Ui {

namespace {

// Builds the runs while the parser walks the text.
class RunBuilder {
public:
    explicit RunBuilder(MarkupText& out)
        : m_Out(out)
    { }

    void Append(std::string_view text)
    {
        for (char c : text) {
            // A line break goes into the printed text but into no run; the next character opens a
            // run on the next line in the same style.
            if (c == '\n') {
                m_Out.Printed.push_back('\n');
                ++m_Line;
                m_Open = false;
                continue;
            }
            // A run is opened only when a character needs it, so codes in a row or at the end
            // leave no empty runs: "[b][i]x" gives a single one.
            if (!m_Open || m_Out.Runs.empty()) {
                m_Out.Runs.push_back({{}, Style, m_Line});
                m_Open = true;
            }
            m_Out.Runs.back().Text.push_back(c);
            m_Out.Printed.push_back(c);
        }
    }
    // The style changes: the next printed character starts a new run.
    void Restyle() { m_Open = false; }

    TextStyle Style;

private:
    MarkupText& m_Out;
    int m_Line = 0;
    // Whether the last run may take more characters; false after a line break or a change of
    // style.
    bool m_Open = false;
};

struct Toggle {
    std::string_view Name;
    // Points to the member of TextStyle that the code switches, so one loop in ApplyCode serves
    // the whole table.
    bool TextStyle::*Flag;
};

constexpr std::array<Toggle, 7> c_Toggles{{{"b", &TextStyle::Bold},
                                           {"i", &TextStyle::Italic},
                                           {"u", &TextStyle::Underline},
                                           {"s", &TextStyle::Strike},
                                           {"sub", &TextStyle::Subscript},
                                           {"sup", &TextStyle::Superscript},
                                           {"c", &TextStyle::IgnoreColor}}};

// Applies the code between the brackets; false when it is no code.
bool ApplyCode(std::string_view code, RunBuilder& runs, std::vector<std::optional<Engine::Color>>& colours)
{
    if (code == "-") {
        // An entry without a colour stands for the label's own. After "[ff0000]a[00ff00]b[-]c" the
        // c is red again, and a second "[-]" brings back the label's colour. With an empty stack
        // the code is still consumed and does not print.
        if (!colours.empty()) {
            runs.Style.Color = colours.back();
            colours.pop_back();
            runs.Restyle();
        }
        return true;
    }
    if (std::optional<Engine::Color> colour = Markup::ParseColor(code)) {
        colours.push_back(runs.Style.Color);
        runs.Style.Color = colour;
        runs.Restyle();
        return true;
    }
    bool closing = !code.empty() && code.front() == '/';
    std::string_view name = closing ? code.substr(1) : code;
    // The whole name must match, so "sub" is not taken for "s".
    for (const Toggle& toggle : c_Toggles) {
        if (name == toggle.Name) {
            runs.Style.*toggle.Flag = !closing;
            runs.Restyle();
            return true;
        }
    }
    if (code == "/url") {
        runs.Style.Url.clear();
        runs.Restyle();
        return true;
    }
    if (code.starts_with("url=")) {
        runs.Style.Url = std::string(code.substr(4));
        runs.Restyle();
        return true;
    }
    return false;
}

}

std::optional<Engine::Color> Markup::ParseColor(std::string_view digits)
{
    const auto channels = Hex::ParseRgba(digits);
    if (!channels)
        return std::nullopt;
    return Engine::Color{(*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]};
}

std::string Markup::EncodeColor(const Engine::Color& color)
{
    static constexpr char c_Digits[] = "0123456789abcdef";
    auto byte = [](float channel) {
        // NaN would pass through clamp unchanged, and lround gives no usable number for it.
        float clamped = std::isnan(channel) ? 0.0f : std::clamp(channel, 0.0f, 1.0f);
        return static_cast<int>(std::lround(clamped * 255.0f));
    };
    const bool opaque = byte(color.a) == 255;
    std::string out;
    for (float channel : {color.r, color.g, color.b, color.a}) {
        // Six digits are the three colour channels. Alpha is left out when it rounds to 255, not
        // just at 1: 0.999 * 255 is 254.7 and counts as opaque.
        if (out.size() == 6 && opaque)
            break;
        int value = byte(channel);
        // High digit first: 0.5 * 255 = 127.5 rounds to 128, which is written as "80".
        out.push_back(c_Digits[value / 16]);
        out.push_back(c_Digits[value % 16]);
    }
    return out;
}

MarkupText Markup::Parse(std::string_view text, bool encoding)
{
    MarkupText out;
    out.Printed.reserve(text.size());
    RunBuilder runs(out);
    std::vector<std::optional<Engine::Color>> colours;
    // The start of the plain text not yet appended; it reaches up to i.
    std::size_t plainStart = 0;
    std::size_t i = 0;
    while (encoding && i < text.size()) {
        if (text[i] != '[') {
            ++i;
            continue;
        }
        // Checked before the bracket pairs, because the search below would take the inner "[]" as
        // an empty code and print all three characters.
        if (text.substr(i, 3) == "[[]") {
            runs.Append(text.substr(plainStart, i - plainStart));
            runs.Append("[");
            i += 3;
            plainStart = i;
            continue;
        }
        std::size_t close = text.find(']', i + 1);
        // Without a further "]" no later bracket can be a code, so the rest is plain.
        if (close == std::string_view::npos)
            break;
        // The shortest bracket pair: "[[ff0000]" is a "[" and then a code.
        std::size_t open = text.rfind('[', close);
        if (open != i) {
            i = open;
            continue;
        }
        std::string_view code = text.substr(i + 1, close - i - 1);
        runs.Append(text.substr(plainStart, i - plainStart));
        // If the pair proves to be no code, or holds a line break, its "[" begins the next plain
        // stretch and so prints.
        plainStart = i;
        if (code.find('\n') == std::string_view::npos && ApplyCode(code, runs, colours)) {
            i = close + 1;
            plainStart = i;
            continue;
        }
        ++i;
    }
    // With encoding off the loop does not run, and the whole text is appended here.
    runs.Append(text.substr(plainStart));
    return out;
}

std::string Markup::Escape(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (char c : text) {
        // Only "[" needs a change, since no code begins without it: "[b]" becomes "[[]b]", which
        // prints as "[b]".
        if (c == '[')
            out += "[[]";
        else
            out.push_back(c);
    }
    return out;
}

}
