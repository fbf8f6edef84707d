#pragma once
// The UI layer's rich-text markup: <b>...</b>, <i>...</i>,
// <color=#RRGGBB>, <color=#RRGGBBAA> or <color=name>...</color>,
// <size=N>...</size>, and <noparse>...</noparse>, whose content is never
// markup.  Whatever is not a well-formed tag prints as text: a "<" that
// starts no known tag, a bad colour or size, a closing tag with nothing of
// its kind open.  A tag left open styles the text to the end.
//
// Text from outside (player names, server texts) goes through Escape, so
// that its "<" prints as itself: PlainText(Escape(s)) == s for every s.

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Color.h"

namespace Ui {

struct RichTextRun {
    std::string Text;
    bool Bold = false;
    bool Italic = false;
    bool HasColor = false;
    Engine::Color Color;
    // 0: the element's own size.
    int Size = 0;

    bool SameStyle(const RichTextRun& other) const
    {
        return Bold == other.Bold && Italic == other.Italic && HasColor == other.HasColor &&
               (!HasColor || Color == other.Color) && Size == other.Size;
    }
};

class RichText {
public:
    // Tags nest at most this deep; a deeper opening tag prints as text.
    static constexpr std::size_t MaxDepth = 32;
    static constexpr int MaxSize = 1000;

    // The text in runs of one style each, neighbours of one style merged.
    static std::vector<RichTextRun> Parse(std::string_view text);
    // What prints: the text without its tags.
    static std::string PlainText(std::string_view text);
    // The text made to print as itself.
    static std::string Escape(std::string_view text);
    // "#RRGGBB", "#RRGGBBAA" or a colour name; false for anything else.
    static bool ParseColor(std::string_view value, Engine::Color& color);
};

}
