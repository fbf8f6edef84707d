#include "Platform/Ui/UILabel.h"

#include "Platform/Engine/Assets/FieldReader.h"

namespace Ui {

void UILabel::ReadFields(Engine::FieldReader& fields) { fields.Read("text", m_Text); }

}
