#pragma once
// The engine's own UI-layer text element (as opposed to the toolkit's
// label): the hall windows' texts and the debug overlays.  With rich text
// on, the text's markup (Layer/RichText.h) styles it; text from outside
// goes through RichText::Escape first.
//
// Fields: "text", "fontSize", "richText", "alignment" (text), and the
// graphic's fields.

#include <string>
#include <vector>

#include "Platform/Ui/Layer/Graphic.h"
#include "Platform/Ui/Layer/RichText.h"

namespace Ui {

class Text : public Graphic {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }
    int FontSize() const { return m_FontSize; }
    void SetFontSize(int size) { m_FontSize = size; }
    bool SupportRichText() const { return m_RichText; }
    void SetSupportRichText(bool value) { m_RichText = value; }
    // As authored ("UpperLeft", "MiddleCenter"...); the drawing back end reads it.
    const std::string& Alignment() const { return m_Alignment; }
    void SetAlignment(std::string alignment) { m_Alignment = std::move(alignment); }

    // What the element prints: the text without its markup when rich text
    // is on, else the text itself.
    std::string PlainText() const;
    // The styled runs it prints (one default run when rich text is off).
    std::vector<RichTextRun> Runs() const;

    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::string m_Text;
    int m_FontSize = 14;
    bool m_RichText = true;
    std::string m_Alignment = "UpperLeft";
};

}
