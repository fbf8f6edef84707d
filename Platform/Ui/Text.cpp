/*
 * Derives the printed text and its styled runs from the stored string on each call, parsing markup
 * only when rich text is on.
 */
#include "Platform/Ui/Text.h"

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

std::string Text::PlainText() const { return m_RichText ? RichText::PlainText(m_Text) : m_Text; }

std::vector<RichTextRun> Text::Runs() const
{
    if (m_RichText)
        return RichText::Parse(m_Text);
    // Empty plain text yields no runs, not one empty run.
    if (m_Text.empty())
        return {};
    RichTextRun run;
    run.Text = m_Text;
    return {run};
}

void Text::ReadFields(Engine::FieldReader& fields)
{
    Graphic::ReadFields(fields);
    fields.Read("text", m_Text);
    fields.Read("fontSize", m_FontSize);
    fields.Read("richText", m_RichText);
    fields.Read("alignment", m_Alignment);
}

}
