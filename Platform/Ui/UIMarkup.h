#pragma once
// The inline markup of labels.  A label's text may carry codes in square
// brackets that style what follows; the codes themselves do not print.
//
//   [rrggbb]     colour (six hexadecimal digits, either case), opaque
//   [rrggbbaa]   colour with alpha (eight digits)
//   [-]          back to the colour before the last colour code (or to the
//                label's own colour); nothing happens without one
//   [b] [/b]     bold                 [i] [/i]     italic
//   [u] [/u]     underline            [s] [/s]     strike-through
//   [sub] [/sub] subscript            [sup] [/sup] superscript
//   [c] [/c]     ignore colour codes: the label's own colour shows
//   [url=x] [/url]  a link to x (any text without "]")
//   [[]          a literal "["
//
// Anything else in brackets ("[Error]", "[ff00]", "[u" at the end) is plain
// text and prints as it stands; a parse never fails.  Escape turns any text
// into markup that prints exactly that text: Parse(Escape(x)).Printed == x.
// Outside text (names, chat, notices) goes through Escape before it is put
// into a label beside the game's own codes.
//
// A run is a stretch of printed text of one style.  Runs break at a style
// change and at "\n"; an empty text has no runs.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Color.h"

namespace Ui {

struct TextStyle {
    // The colour of the innermost colour code; none: the label's colour.
    std::optional<Engine::Color> Color;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool Strike = false;
    bool Subscript = false;
    bool Superscript = false;
    bool IgnoreColor = false;
    std::string Url;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string Text;
    TextStyle Style;
    // The line the run is on, from 0.
    int Line = 0;
};

struct MarkupText {
    std::vector<TextRun> Runs;
    // The text without codes, line breaks kept.
    std::string Printed;
};

class Markup {
public:
    // With `encoding` off, codes are not read: the whole text prints as it
    // stands (still split into lines).
    static MarkupText Parse(std::string_view text, bool encoding = true);
    static std::string Escape(std::string_view text);
    // The printed text alone.
    static std::string Strip(std::string_view text) { return Parse(text).Printed; }
    // Six or eight hexadecimal digits as a colour; none for anything else.
    static std::optional<Engine::Color> ParseColor(std::string_view digits);
    // "rrggbb" (or "rrggbbaa" when alpha is below 1) for a colour code.
    static std::string EncodeColor(const Engine::Color& color);
};

}
