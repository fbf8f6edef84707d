#pragma once
// The toolkit's text widget.  It holds the text as set (with its inline
// markup, UIMarkup.h) and, parsed once per change of text, the runs, the
// printed text (without codes) and the printed size; a drawing back end
// reads them from here.  Outside text goes through Markup::Escape first.
//
// Font model (no glyphs are drawn, so sizes follow a fixed rule):
//   - a code point below U+0080 advances FontSize / 2, any other (CJK,
//     symbols, accented letters) advances FontSize; a byte that is not
//     valid UTF-8 counts as one code point of full advance;
//   - SpacingX is added between two code points of a line;
//   - lines break only at "\n" (no wrapping); a line is FontSize high and
//     SpacingY lies between lines;
//   - markup codes take no room, and styles do not change advances.
// The printed width is the widest line; the printed height is
// lines * FontSize + (lines - 1) * SpacingY; an empty text prints 0 by 0.
//
// Template fields (besides the widget's): "text", "font" (the name its
// draw calls share; "Default" when absent), "fontSize", "spacingX",
// "spacingY", "supportEncoding" (false prints codes as text).

#include <string>
#include <string_view>
#include <vector>

#include "Platform/Engine/Math/Vector2.h"
#include "Platform/Ui/Transient.h"
#include "Platform/Ui/UIMarkup.h"
#include "Platform/Ui/UIWidget.h"

namespace Ui {

class UILabel : public UIWidget {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text);

    const std::string& Font() const { return m_Font; }
    void SetFont(std::string font);
    int FontSize() const { return m_FontSize; }
    // At least 1.
    void SetFontSize(int size);
    int SpacingX() const { return m_SpacingX; }
    int SpacingY() const { return m_SpacingY; }
    void SetSpacing(int x, int y);
    bool SupportEncoding() const { return m_SupportEncoding; }
    void SetSupportEncoding(bool encoding);

    const std::string& PrintedText() const { return Parsed().Printed; }
    const std::vector<TextRun>& Runs() const { return Parsed().Runs; }
    Engine::Vector2 PrintedSize() const;
    float PrintedWidth() const { return PrintedSize().x; }

    // The advance of one code point and the width of a line of text (no
    // markup read) under the font model above.
    static float Advance(char32_t codePoint, int fontSize);
    static float LineWidth(std::string_view line, int fontSize, int spacingX);

    std::string_view MaterialKey() const override { return m_Font; }

    void ReadFields(Engine::FieldReader& fields) override;

private:
    const MarkupText& Parsed() const;
    void TextChanged() { m_ParsedValid->Value = m_ParsedValid->SizeValid = false; }
    void LayoutChanged() { m_ParsedValid->SizeValid = false; }

    struct ParseCache {
        bool Value = false;
        bool SizeValid = false;
    };

    std::string m_Text;
    std::string m_Font = "Default";
    int m_FontSize = 20;
    int m_SpacingX = 0;
    int m_SpacingY = 0;
    bool m_SupportEncoding = true;
    // The parse of m_Text: valid until the text or the encoding changes; the
    // size also until the font size or spacing changes.
    mutable MarkupText m_Parsed;
    mutable Engine::Vector2 m_PrintedSize;
    mutable Transient<ParseCache> m_ParsedValid;
};

}
