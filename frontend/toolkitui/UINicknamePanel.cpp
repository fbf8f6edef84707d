/*
 * Writes a character's name and colour onto the panel's label, and changes neither when the label
 * doesn't resolve.
 */
#include "frontend/toolkitui/UINicknamePanel.h"

#include "Platform/Engine/Math/Color.h"
#include "Platform/Ui/UIMarkup.h"

void UINicknamePanel::SetNameAndStyle(const std::string& name, float r, float g, float b, float a)
{
    Ui::UILabel* label = lblName.Resolve(*this);
    if (!label)
        return;
    label->SetText(Ui::Markup::Escape(name));
    label->SetColor(Engine::Color(r, g, b, a));
}
