#pragma once
// The toolkit's text widget.  Holds the text it shows; a drawing back end
// reads it from here.

#include <string>

#include "Platform/Engine/Core/Component.h"

namespace Ui {

class UILabel : public Engine::Component {
public:
    const std::string& Text() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    // Field: "text".
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::string m_Text;
};

}
