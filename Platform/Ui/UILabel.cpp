#include "Platform/Ui/UILabel.h"

#include "Platform/Engine/Core/FieldReader.h"

namespace Ui {

void UILabel::ReadFields(Engine::FieldReader& fields) { fields.Read("text", m_Text); }

}
