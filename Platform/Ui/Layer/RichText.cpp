/*
 * Splits marked-up text into runs of one style each, and builds plain text on the same parse. The
 * parser goes once from left to right with a stack of open tags. Each entry holds the complete
 * style in force inside its tag, so the top of the stack is the current style and closing a tag is
 * just a truncation. Whatever is not accepted as a tag comes out as literal text, so there is no
 * error result.
 */
#include "Platform/Ui/Layer/RichText.h"

#include <array>
#include <optional>

#include "Platform/Text/AsciiCase.h"
#include "Platform/Text/Hex.h"

namespace Ui {

namespace {

constexpr std::string_view c_NoParseOpen = "<noparse>";
constexpr std::string_view c_NoParseClose = "</noparse>";
// The longest tag looked for; a "<" without a ">" this close is text.
constexpr std::size_t c_MaxTagLength = 64;

struct NamedColor {
    std::string_view Name;
    Engine::Color Value;
};

constexpr std::array<NamedColor, 16> c_NamedColors{{
    {"aqua", {0.0f, 1.0f, 1.0f}},
    {"black", {0.0f, 0.0f, 0.0f}},
    {"blue", {0.0f, 0.0f, 1.0f}},
    {"brown", {165 / 255.0f, 42 / 255.0f, 42 / 255.0f}},
    {"cyan", {0.0f, 1.0f, 1.0f}},
    {"green", {0.0f, 128 / 255.0f, 0.0f}},
    {"grey", {128 / 255.0f, 128 / 255.0f, 128 / 255.0f}},
    {"lime", {0.0f, 1.0f, 0.0f}},
    {"magenta", {1.0f, 0.0f, 1.0f}},
    {"navy", {0.0f, 0.0f, 128 / 255.0f}},
    {"orange", {1.0f, 165 / 255.0f, 0.0f}},
    {"purple", {128 / 255.0f, 0.0f, 128 / 255.0f}},
    {"red", {1.0f, 0.0f, 0.0f}},
    {"silver", {192 / 255.0f, 192 / 255.0f, 192 / 255.0f}},
    {"white", {1.0f, 1.0f, 1.0f}},
    {"yellow", {1.0f, 1.0f, 0.0f}},
}};

std::optional<int> ParseSize(std::string_view value)
{
    // Four characters at most keep the sum below far from overflowing. Leading zeros count towards
    // them: "0012" gives 12, but "00012" is refused.
    if (value.empty() || value.size() > 4)
        return std::nullopt;
    int size = 0;
    for (char c : value) {
        if (c < '0' || c > '9')
            return std::nullopt;
        size = size * 10 + (c - '0');
    }
    if (size < 1 || size > RichText::MaxSize)
        return std::nullopt;
    return size;
}

enum class TagKind { Bold, Italic, Color, Size };

// Holds a view of the text, so the source must outlive the parser; the runs own copies. An
// instance serves one Run, which moves its result out.
class Parser {
public:
    explicit Parser(std::string_view text)
        : m_Text(text)
    { }

    std::vector<RichTextRun> Run()
    {
        std::size_t i = 0;
        while (i < m_Text.size()) {
            if (m_Text[i] != '<') {
                const std::size_t next = m_Text.find('<', i);
                const std::size_t end = next == std::string_view::npos ? m_Text.size() : next;
                Append(m_Text.substr(i, end - i));
                i = end;
                continue;
            }
            // Tested before TryTag, which does not know this tag and would let it print as text.
            // The match is case-sensitive, unlike the other tag names. Tags inside the section are
            // not interpreted, and without a closing tag it reaches to the end of the text.
            if (m_Text.substr(i).starts_with(c_NoParseOpen)) {
                const std::size_t start = i + c_NoParseOpen.size();
                const std::size_t close = m_Text.find(c_NoParseClose, start);
                const std::size_t end = close == std::string_view::npos ? m_Text.size() : close;
                Append(m_Text.substr(start, end - start));
                i = close == std::string_view::npos ? end : close + c_NoParseClose.size();
                continue;
            }
            const std::size_t used = TryTag(i);
            if (used == 0) {
                // Only the "<" becomes text and the scan resumes right behind it, so in "<<b>x"
                // the first bracket prints and the x is still bold.
                Append(m_Text.substr(i, 1));
                ++i;
            } else {
                i += used;
            }
        }
        return std::move(m_Runs);
    }

private:
    // The length of the well-formed tag at `at`, applied; 0 when there is none.
    std::size_t TryTag(std::size_t at)
    {
        const std::size_t close = m_Text.find('>', at + 1);
        if (close == std::string_view::npos || close - at > c_MaxTagLength)
            return 0;
        std::string_view body = m_Text.substr(at + 1, close - at - 1);
        const std::size_t length = close - at + 1;
        if (body.starts_with('/'))
            return Close(body.substr(1)) ? length : 0;
        std::string_view name = body;
        std::string_view value;
        const std::size_t equals = body.find('=');
        if (equals != std::string_view::npos) {
            name = body.substr(0, equals);
            value = body.substr(equals + 1);
            // Quotes are dropped only as a matching pair. The length check keeps a lone quote from
            // counting as both ends.
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
                value = value.substr(1, value.size() - 2);
        }
        // At the depth limit a further opening tag prints as text, while closing tags, handled
        // above, still work.
        if (m_Open.size() >= RichText::MaxDepth)
            return 0;
        // Starts from the enclosing style, so a nested tag changes one property and inherits the
        // rest.
        RichTextRun style = Current();
        TagKind kind;
        // Bold and italic take no value: "<b=1>" is not a tag.
        if (AsciiCase::Equals(name, "b") && equals == std::string_view::npos) {
            kind = TagKind::Bold;
            style.Bold = true;
        } else if (AsciiCase::Equals(name, "i") && equals == std::string_view::npos) {
            kind = TagKind::Italic;
            style.Italic = true;
        } else if (AsciiCase::Equals(name, "color") && RichText::ParseColor(value, style.Color)) {
            kind = TagKind::Color;
            style.HasColor = true;
        } else if (AsciiCase::Equals(name, "size")) {
            const std::optional<int> size = ParseSize(value);
            if (!size)
                return 0;
            kind = TagKind::Size;
            style.Size = *size;
        } else {
            return 0;
        }
        style.Text.clear();
        m_Open.push_back({kind, style});
        return length;
    }

    // After "<b><i>x</b>" both tags are closed, so a following "</i>" finds nothing open, returns
    // false and prints as text.
    bool Close(std::string_view name)
    {
        TagKind kind;
        if (AsciiCase::Equals(name, "b"))
            kind = TagKind::Bold;
        else if (AsciiCase::Equals(name, "i"))
            kind = TagKind::Italic;
        else if (AsciiCase::Equals(name, "color"))
            kind = TagKind::Color;
        else if (AsciiCase::Equals(name, "size"))
            kind = TagKind::Size;
        else
            return false;
        // Closes the innermost open tag of its kind and what opened inside it.
        for (std::size_t k = m_Open.size(); k-- > 0;) {
            if (m_Open[k].Kind == kind) {
                m_Open.resize(k);
                return true;
            }
        }
        return false;
    }

    RichTextRun Current() const { return m_Open.empty() ? RichTextRun{} : m_Open.back().Style; }

    void Append(std::string_view text)
    {
        if (text.empty())
            return;
        RichTextRun style = Current();
        // Merging keeps literal pieces together: "a < b" is appended in three parts but yields one
        // run.
        if (!m_Runs.empty() && m_Runs.back().SameStyle(style)) {
            m_Runs.back().Text += text;
            return;
        }
        style.Text = std::string(text);
        m_Runs.push_back(std::move(style));
    }

    struct OpenTag {
        TagKind Kind;
        RichTextRun Style;
    };

    std::string_view m_Text;
    std::vector<OpenTag> m_Open;
    std::vector<RichTextRun> m_Runs;
};

}

std::vector<RichTextRun> RichText::Parse(std::string_view text) { return Parser(text).Run(); }

std::string RichText::PlainText(std::string_view text)
{
    std::string plain;
    for (const RichTextRun& run : Parse(text))
        plain += run.Text;
    return plain;
}

// Only "<" can begin markup, so it alone is wrapped. Parsing the result gives back the input, even
// when that contains a closing noparse tag, because its "<" is wrapped as well.
std::string RichText::Escape(std::string_view text)
{
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            escaped += "<noparse><</noparse>";
        else
            escaped += c;
    }
    return escaped;
}

// Leaves the colour untouched when it returns false. Hex digits need the leading "#"; without it
// the value is looked up as a name, ignoring case.
bool RichText::ParseColor(std::string_view value, Engine::Color& color)
{
    if (value.starts_with('#')) {
        const auto channels = Hex::ParseRgba(value.substr(1));
        if (!channels)
            return false;
        color = {(*channels)[0], (*channels)[1], (*channels)[2], (*channels)[3]};
        return true;
    }
    for (const NamedColor& named : c_NamedColors) {
        if (AsciiCase::Equals(value, named.Name)) {
            color = named.Value;
            return true;
        }
    }
    return false;
}

}
