#pragma once
// The engine's own UI-layer text element (as opposed to the toolkit's
// label), used by debug overlays.

#include <string>

#include "Platform/Engine/Core/Component.h"

namespace Ui {

class Text : public Engine::Component {
public:
    const std::string& GetText() const { return m_Text; }
    void SetText(std::string text) { m_Text = std::move(text); }

    // Field: "text".
    void ReadFields(Engine::FieldReader& fields) override;

private:
    std::string m_Text;
};

}
