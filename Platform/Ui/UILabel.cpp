/*
 * Stores a label's text and font settings and works out its printed runs and size on demand. Most
 * setters only drop cached results: a change of text or encoding drops the parse and the size, a
 * change of font size or spacing the size alone. Parsed and PrintedSize fill the caches again at
 * the next read, so a label changed several times between reads is parsed once.
 */
#include "Platform/Ui/UILabel.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void UILabel::SetText(std::string text)
{
    if (m_Text == text)
        return;
    m_Text = std::move(text);
    TextChanged();
}

void UILabel::SetFont(std::string font)
{
    if (m_Font == font)
        return;
    m_Font = std::move(font);
    // The font is the material key by which panels group draw calls, but the size rule does not
    // use it, so both caches stand.
    MarkAsChanged();
}

void UILabel::SetFontSize(int size)
{
    m_FontSize = std::max(1, size);
    LayoutChanged();
}

void UILabel::SetSpacing(int x, int y)
{
    m_SpacingX = x;
    m_SpacingY = y;
    LayoutChanged();
}

void UILabel::SetSupportEncoding(bool encoding)
{
    if (m_SupportEncoding == encoding)
        return;
    m_SupportEncoding = encoding;
    TextChanged();
}

const MarkupText& UILabel::Parsed() const
{
    if (!m_ParsedValid->Value) {
        m_Parsed = Markup::Parse(m_Text, m_SupportEncoding);
        m_ParsedValid->Value = true;
    }
    return m_Parsed;
}

float UILabel::Advance(char32_t codePoint, int fontSize)
{
    float size = static_cast<float>(fontSize);
    // At font size 20 an "a" takes 10 and a CJK character 20.
    return codePoint < 0x80 ? size * 0.5f : size;
}

float UILabel::LineWidth(std::string_view line, int fontSize, int spacingX)
{
    float width = 0.0f;
    int count = 0;
    std::size_t i = 0;
    while (i < line.size()) {
        auto lead = static_cast<unsigned char>(line[i]);
        // The top bits of the lead byte give the length: 110 means two bytes, 1110 three, 11110
        // four. A continuation byte in this place gives 0 and counts as stray.
        std::size_t length = lead < 0x80           ? 1
                             : (lead >> 5) == 0x6  ? 2
                             : (lead >> 4) == 0xE  ? 3
                             : (lead >> 3) == 0x1E ? 4
                                                   : 0;
        // The length is checked first, so that a character broken off at the end of the line is
        // not read past it.
        bool valid = length > 0 && i + length <= line.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(line[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            // One stray byte, full advance.
            width += Advance(0xFFFD, fontSize);
            i += 1;
        } else {
            // All code points from 0x80 up advance alike, so the character need not be decoded.
            width += Advance(lead < 0x80 ? lead : 0x80, fontSize);
            i += length;
        }
        ++count;
    }
    // There is one gap fewer than code points: "abc" at size 20 with spacing 2 is 3 * 10 + 2 * 2 =
    // 34 wide.
    if (count > 1)
        width += static_cast<float>(spacingX) * static_cast<float>(count - 1);
    return width;
}

Engine::Vector2 UILabel::PrintedSize() const
{
    const std::string& printed = Parsed().Printed;
    if (m_ParsedValid->SizeValid)
        return m_PrintedSize;
    // Set before the early return, so the 0 by 0 of an empty text is cached too.
    m_ParsedValid->SizeValid = true;
    m_PrintedSize = {0.0f, 0.0f};
    if (printed.empty())
        return m_PrintedSize;
    float width = 0.0f;
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = printed.find('\n', start);
        // A "\n" at the end opens one more, empty line: "ab\n" at size 20 with a vertical spacing
        // of 4 has two lines and is 2 * 20 + 4 = 44 high.
        std::string_view line(printed.data() + start, (end == std::string::npos ? printed.size() : end) - start);
        width = std::max(width, LineWidth(line, m_FontSize, m_SpacingX));
        ++lines;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    float height = static_cast<float>(lines * m_FontSize + (lines - 1) * m_SpacingY);
    m_PrintedSize = {width, height};
    return m_PrintedSize;
}

void UILabel::ReadFields(Engine::FieldReader& fields)
{
    UIWidget::ReadFields(fields);
    fields.Read("text", m_Text);
    fields.Read("font", m_Font);
    int size = m_FontSize;
    if (fields.Read("fontSize", size))
        SetFontSize(size);
    fields.Read("spacingX", m_SpacingX);
    fields.Read("spacingY", m_SpacingY);
    fields.Read("supportEncoding", m_SupportEncoding);
    // Most fields above are read past their setters, so this one call drops both caches for all of
    // them.
    TextChanged();
}

}
